// The parts panel in the window: what it may ask of the window, the
// commands that reach it and the sheet's side of the drags.
#include "ui/window/PartsWiring.h"

#include "core/document/Estimate.h"
#include "files/settings/Set2File.h"
#include "ui/header/HeaderFields.h"
#include "ui/parts/PartsHost.h"
#include "ui/parts/PartsPanel.h"
#include "ui/rows/RowRoom.h"
#include "ui/sheet/SheetDrop.h"
#include "ui/sheet/SheetEditor.h"
#include "ui/sheet/SheetView.h"
#include "ui/sheet/TotalsGrid.h"
#include "controls/edits/LeftEdit.h"
#include "ui/window/CommandTable.h"
#include "ui/window/Yorozu1.h"

#include <QApplication>
#include <QComboBox>

namespace yorozu {

namespace {

// Answers what the parts panel may ask of the window by forwarding each call to the sheet, its
// editor, the estimate, the header or the row room.
class WindowPartsHost final : public PartsHost {
public:
    explicit WindowPartsHost(TYorozu& w) : w_(w) {}

    int sheetCol() const override { return w_.sheet().currentCol(); }
    int sheetRow() const override { return w_.sheet().currentGridRow(); }
    void setSheetCursor(int col, int row) override { w_.sheet().setCurrentCell(col, row); }
    void moveSheetCursor(int col, int row) override { w_.sheetEditor().moveTo(col, row); }
    void focusSheet() override { w_.sheetEditor().focusSheet(); }
    void sheetChanged() override { w_.estimate().notify(Change::Cells); }
    void recalculateLine(int row) override
    {
        w_.estimate().recalculateLine(row);
    }
    void focusCustomer() override { w_.header().KNAME->setFocus(Qt::OtherFocusReason); }
    // The totals grid is hidden only when it is shown.
    void hideTotalsGrid() override
    {
        if (w_.totalsGrid().isShown())
            w_.totalsGrid().hide();
    }
    void beep() override { QApplication::beep(); }

    // dropPartOnSheet returns 0 when nothing was inserted, and the drop is then refused; otherwise
    // the cursor moves down one row, kept on the last row: with 10 rows, row 4 becomes 5, but row
    // 9 stays 9.
    bool dropPart(QPoint globalPos, int partRow) override
    {
        auto& e = w_.estimate();
        const int row = dropPartOnSheet(w_.sheet(), e.SG1, e.SG2, partRow, globalPos);
        if (row == 0)
            return false;
        e.notify(Change::Cells);
        // The cursor follows the line it was on, which moved down.
        auto& sheet = w_.sheet();
        sheet.setCurrentCell(sheet.currentCol(), std::min(sheet.currentGridRow() + 1, e.SG1.rowCount() - 1));
        return true;
    }
    // True while any of the three sheet drag modes is active.
    bool sheetLineDragged() const override
    {
        const RowRoom& rows = w_.rowRoom();
        return rows.sheetDragAuto() || rows.textDragAuto() || rows.numericDragAuto();
    }
    void endSheetLineDrag() override { w_.rowRoom().endDrags(); }

private:
    TYorozu& w_;
};

} // namespace

// The panel keeps a reference to *host, so the caller must keep the host that is moved into keep
// for as long as the panel lives.
PartsPanel* installPartsPanel(TYorozu& w, QWidget* client, std::unique_ptr<PartsHost>& keep)
{
    auto host = std::make_unique<WindowPartsHost>(w);
    const auto& st = w.state();
    PartsPanel::Start start;
    // Shutdown writes autoClose() back to partsAutoOpen, so these two names carry one stored
    // setting.
    start.autoClose = st.settings.partsAutoOpen;
    start.insertMode = st.settings.partsInsertMode;
    // The bar width is read from the program folder, apart from the settings in state.
    start.barWidth = startupPartsBarWidth(w.programDir());
    auto* panel = new PartsPanel(client, w.estimate(), w.dialogs(), w.programDir(), *host, w.state().colors.values,
                                 start);
    panel->setDefaultPageCaptions(st.partsCaptions);

    auto& hooks = w.hooks();
    w.commands().set(Command::PartsPanel, [panel] { panel->SpeedButton23Click(); });
    // The parts grid's colour button goes through trigger, so an error stops that command and does
    // not reach the panel.
    panel->gridColour = [&w] { w.commands().trigger(Command::PartsGridColour); };
    // partsSave is the last step FormClose runs when the window closes.
    hooks.partsSave = [panel] { panel->BUHIN_KAKIDASI(); };
    hooks.partsReset = [panel] { panel->resetAfterSettings(); };

    // These editor callbacks capture the raw panel pointer and stay valid only while the panel
    // exists.
    auto& editor = w.sheetEditor();
    editor.partsPanelInUse = [panel] { return panel->inUse(); };
    editor.handToParts = [panel](bool fromNumeric) { return panel->takeOverFromSheet(fromNumeric); };
    editor.partsHasFocus = [panel] { return panel->hasFocus(); };
    editor.partsWheel = [panel](int step) { panel->wheel(step); };

    // A line of the sheet dragged onto the grid.
    w.rowRoom().setLineDrop([panel] { return panel->isShown(); },
                            [panel](QPoint at, int row) { panel->dropSheetLine(at, row); });
    // Ownership is handed over last, after every callback that uses the host has been wired.
    keep = std::move(host);
    return panel;
}

} // namespace yorozu
