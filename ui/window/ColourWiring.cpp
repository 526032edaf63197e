// The colour commands and the print copies in the window.
#include "ui/window/ColourWiring.h"

#include "ui/colors/ColourHost.h"
#include "ui/colors/ColourRoom.h"
#include "ui/colors/WinColor.h"
#include "ui/header/OptionControls.h"
#include "ui/parts/PartsPanel.h"
#include "ui/sheet/CopyGrid.h"
#include "ui/sheet/SheetEditor.h"
#include "ui/sheet/SheetView.h"
#include "ui/sheet/TotalsGrid.h"
#include "ui/window/Yorozu1.h"

#include <QPushButton>

namespace yorozu {

namespace {

// Implements the callbacks ColourRoom makes when colours change, turning each into focus moves or
// repaints on the window's grids and panels; it keeps references to the window and to
// WindowColours, so both must outlive it.
class WindowColourHost final : public ColourHost {
public:
    WindowColourHost(TYorozu& w, WindowColours& colours) : w_(w), colours_(colours) {}

    // Converts the editor entry of the shared colour table from its Windows form for the sheet
    // editor, then lets the parts panel reapply its colours when one has been built.
    void editorColourChanged() override
    {
        const QColor c = fromWinColor(w_.state().colors[ColorTable::Editor]);
        w_.sheetEditor().setEditorColor(c);
        if (PartsPanel* parts = w_.partsPanel())
            parts->applyColours();
    }
    // Only the fixed cells are handed colours directly; the sheet, the totals grid and both copy
    // grids are just repainted.
    void sheetColoursChanged() override
    {
        const auto& c = w_.state().colors;
        w_.sheet().setFixedColors(fromWinColor(c[ColorTable::Fixed]), fromWinColor(c[ColorTable::FixedFont]));
        w_.sheet().viewport()->update();
        w_.totalsGrid().view().viewport()->update();
        // Relies on installColours having built both copies before it created this host.
        for (CopyGrid* copy : {colours_.printCopy, colours_.surveyCopy})
            copy->view().viewport()->update();
    }
    void partsColoursChanged() override
    {
        if (PartsPanel* parts = w_.partsPanel())
            parts->applyColours();
    }
    void focusSheet() override { w_.focusSheet(); }
    // Focus goes to the parts grid SG2 only when the panel exists and is shown.
    void focusParts() override
    {
        if (PartsPanel* parts = w_.partsPanel(); parts && parts->isShown())
            parts->SG2->setFocus();
    }
    // A failed settings write comes back as false instead of an exception; only std::exception is
    // caught, anything else still propagates.
    bool storeColours() override
    {
        try {
            w_.SET2_KAKIDASI();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    // Puts the menu just below SpeedButton2: for a button at x 40 whose bottom is 23, the point
    // (40, 24) in its parent panel is mapped to screen coordinates.
    QPoint colourMenuPosition() override
    {
        QWidget* button = w_.options().SpeedButton2;
        QWidget* panel = button->parentWidget();
        return panel->mapToGlobal(QPoint(button->x(), button->geometry().bottom() + 1));
    }

private:
    TYorozu& w_;
    WindowColours& colours_;
};

} // namespace

WindowColours::WindowColours() = default;
WindowColours::~WindowColours() = default;

// The copies come first because the host's repaint loop reads them, and the host before the room,
// which is given *colours.host; the toggle handlers capture colours by reference, so it must
// outlive the command table.
void installColours(TYorozu& w, WindowColours& colours)
{
    QWidget* client = w.sheet().parentWidget();
    auto& e = w.estimate();
    const auto& table = w.state().colors.values;
    colours.printCopy = new CopyGrid(e, e.SGP, "SGP", table, client, &w.sheet());
    colours.surveyCopy = new CopyGrid(e, e.SGS, "SGS", table, client, &w.sheet());
    w.commands().set(Command::PrintCopyDisplay, [&colours] { colours.printCopy->toggle(); });
    w.commands().set(Command::SurveyCopyDisplay, [&colours] { colours.surveyCopy->toggle(); });

    colours.host = std::make_unique<WindowColourHost>(w, colours);
    colours.room = std::make_unique<ColourRoom>(w.roomContext(), w.state().colors, *colours.host);
}

} // namespace yorozu
