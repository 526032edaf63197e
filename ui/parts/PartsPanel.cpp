/*
 * Shows and hides the floating parts grid beside the estimate sheet, with its department and page
 * bars and two floating editors, and copies the chosen part into the sheet. The constructor builds
 * the model over the estimate's parts grid first, then the grid, bars, editors and menu, because
 * each later piece is parented to, or coloured with, an earlier one. An application-wide event
 * filter routes the grid's keys, focus and mouse, the bars' mouse and Edit2's keys to their
 * handlers. Switching departments or pages goes through the catalogue, whose step result drives
 * afterSwitch and report. editMode_ and gridEditing_ decide whether Enter, Space and double clicks
 * copy a part or move within the grid.
 */
#include "ui/parts/PartsPanel.h"

#include "core/document/Estimate.h"
#include "core/document/PartsTransfer.h"
#include "core/document/RowOps.h"
#include "controls/edits/LeftEdit.h"
#include "controls/numedit/SaNumEdit.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/parts/PartsHost.h"
#include "ui/parts/PartsMessages.h"
#include "ui/sheet/SheetModel.h"
#include "ui/sheet/SheetView.h"
#include "ui/colors/WinColor.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include <algorithm>
#include <stdexcept>

namespace yorozu {

namespace {

// The grid is 656 by 496 pixels, with its top 147 pixels down and its right edge 10 pixels in from
// the client's right. place sets the two bars 108 and 54 pixels above the grid's top,
// right-aligned with it.
constexpr int kGridTop = 147;
constexpr int kGridHeight = 496;
constexpr int kGridWidth = 656;
constexpr int kGridRightMargin = 10;

} // namespace

PartsPanel::PartsPanel(QWidget* client, Estimate& estimate, Dialogs& dialogs, std::filesystem::path programDir,
                       PartsHost& host, const Colors& colors, Start start)
    : QObject(client), estimate_(estimate), dialogs_(dialogs), programDir_(std::move(programDir)), host_(host),
      colors_(colors), catalogue_(programDir_), autoClose_(start.autoClose), insertMode_(start.insertMode), barWidth_(start.barWidth)
{
    static const char* const placeholders[] = {"部門－Ⅰ", "部門－Ⅱ", "部門－Ⅲ", "部門－Ⅳ", "部門－Ⅴ", "部門－Ⅵ", "部門－Ⅶ",
                                               "部門－Ⅷ", "部門－Ⅸ", "部門－Ⅹ"};
    // The first ten department captions come from the table; any further ones read 部門－ followed by
    // their number, so index 10 gives 部門－11.
    for (int i = 0; i < kPartsDepartments; ++i)
        captions_.departments[static_cast<std::size_t>(i)] =
            i < 10 ? placeholders[i] : "部門－" + std::to_string(i + 1);
    model_ = new SheetModel(estimate_, estimate_.SG2, SheetModel::Look::Parts, colors, this);
    buildGrid(client);
    buildBars(client);
    buildEditors();
    buildMenu();
    refreshCaptions();
    pressButtons();
    layOutBars();
    place();
    applyColours();
    // Ahead of the window's own key handling (Enter moving the focus, Home
    // and End going to the sheet), which the grid and its editors do not take.
    qApp->installEventFilter(this);
}

PartsPanel::~PartsPanel() = default;

void PartsPanel::buildGrid(QWidget* client)
{
    SG2 = new SheetView(*model_, client);
    SG2->setObjectName(QStringLiteral("SG2"));
    SG2->setToolTip(QStringLiteral("ENTER/スペースキー/Wクリックで見積書へコピー"));
    SG2->setSelectionBehavior(QAbstractItemView::SelectRows);
    SG2->setSelectionMode(QAbstractItemView::SingleSelection);
    SG2->setContextMenuPolicy(Qt::CustomContextMenu);
    // Hiding an editor that holds the focus must not step the cursor on, as
    // the view's Tab navigation would.
    SG2->setTabKeyNavigation(false);
    SG2->hide();
    connect(SG2, &SheetView::currentCellChanged, this, [this](int c, int row) {
        // Any move of the current cell ends gridEditing_; in edit mode it also opens the editor of
        // the new cell.
        gridEditing_ = false;
        if (!editMode_)
            return;
        // The computed columns cannot be selected.
        if (c >= col::Amount && c <= col::Rate) {
            setCurrent(col::CostPrice, row);
            return;
        }
        openEditor();
    });
    connect(SG2, &QAbstractItemView::doubleClicked, this, [this] { copyByDoubleClick(); });
    connect(SG2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu->popup(SG2->viewport()->mapToGlobal(at)); });
}

void PartsPanel::place()
{
    QWidget* client = SG2->parentWidget();
    // For a 1000-pixel-wide client, right is 990 and the grid spans x 334 to 990.
    const int right = client->width() - kGridRightMargin;
    SG2->setGeometry(right - kGridWidth, kGridTop, kGridWidth, kGridHeight);
    SG2->applyWidths();
    BUMON_Bar->move(right - BUMON_Bar->width(), kGridTop - 108);
    BUHIN_Bar->move(right - BUHIN_Bar->width(), kGridTop - 54);
}

bool PartsPanel::isShown() const
{
    return SG2->isVisible();
}

bool PartsPanel::hasFocus() const
{
    QWidget* f = QApplication::focusWidget();
    // Any widget inside the grid, the editors on its viewport included, counts as the panel having
    // the focus.
    return f && (f == SG2 || SG2->isAncestorOf(f) || f == Edit2 || f == NumEdit2);
}

int PartsPanel::currentRow() const
{
    return SG2->currentGridRow();
}

int PartsPanel::currentCol() const
{
    return SG2->currentCol();
}

void PartsPanel::setCurrent(int c, int row)
{
    // Row 0 is never made current: rows are clamped to 1 through the last.
    row = std::clamp(row, 1, estimate_.SG2.rowCount() - 1);
    SG2->setCurrentCell(c, row);
}

void PartsPanel::gridChanged()
{
    model_->cellsChanged();
}

// ---- opening and closing

void PartsPanel::SpeedButton23Click()
{
    // Toggles the panel. Only the first showing opens the catalogue, which loads the page and its
    // captions and may raise warnings through report.
    if (isShown()) {
        host_.focusSheet();
        hidePanel();
        inUse_ = false;
        return;
    }
    place();
    host_.hideTotalsGrid();
    showPanel();
    inUse_ = true;
    if (!catalogue_.opened()) {
        const auto step = catalogue_.open(estimate_.SG2, captions_);
        refreshCaptions();
        afterSwitch(step);
        report(step);
    }
    SG2->setFocus(Qt::OtherFocusReason);
}

void PartsPanel::showPanel()
{
    for (QWidget* w : {static_cast<QWidget*>(SG2), static_cast<QWidget*>(BUMON_Bar), static_cast<QWidget*>(BUHIN_Bar)}) {
        w->show();
        w->raise();
    }
    EditP2->raise();
    NumP2->raise();
}

void PartsPanel::hidePanel()
{
    hideEditors();
    SG2->hide();
    BUMON_Bar->hide();
    BUHIN_Bar->hide();
}

QWidget* PartsPanel::takeOverFromSheet(bool fromNumeric)
{
    // From a text cell of the sheet this acts as the toggle and may even close the panel; from a
    // numeric cell it only shows the panel. A null result means the panel ended up hidden.
    if (!fromNumeric) {
        SpeedButton23Click();
    } else {
        place();
        showPanel();
        SG2->setFocus(Qt::OtherFocusReason);
    }
    if (!isShown())
        return nullptr;
    gridEditing_ = false;
    return SG2;
}

void PartsPanel::resetAfterSettings()
{
    hidePanel();
    catalogue_.reset();
    pressButtons();
}

void PartsPanel::BUHIN_KAKIDASI()
{
    const auto r = catalogue_.save(estimate_.SG2);
    // A failed save of the current page surfaces as an exception carrying the catalogue's error
    // text.
    if (!r)
        throw std::runtime_error(r.error);
}

// ---- switching

void PartsPanel::afterSwitch(const PartsCatalogue::Step& step)
{
    // Nothing changes unless the page really switched. Then edit mode ends and the cursor lands on
    // the step's row, in Shape when that column has a width and in Description otherwise.
    if (!step.switched)
        return;
    setEditMode(false);
    gridChanged();
    SG2->applyWidths();
    pressButtons();
    SG2->setFocus(Qt::OtherFocusReason);
    setCurrent(estimate_.SG2.colWidth(col::Shape) > 0 ? col::Shape : col::Description, step.row);
    gridEditing_ = false;
}

void PartsPanel::report(const PartsCatalogue::Step& step)
{
    // Unsaved data and unreadable files are reported separately, so one step can raise two
    // warnings.
    if (!step.write)
        dialogs_.warning(QString::fromUtf8(kPartsNotSaved) + QString::fromStdString(step.write.unmappable));
    if (!step.unreadable.empty())
        dialogs_.warning(QString::fromStdString(partsUnreadableMessage(step.unreadable)));
}

void PartsPanel::BUHIN_BTNClick(int k)
{
    const auto step = catalogue_.switchPage(estimate_.SG2, currentRow(), k);
    afterSwitch(step);
    pressButtons();
    report(step);
}

void PartsPanel::BUMON_BTNClick(int k)
{
    const auto step = catalogue_.switchDepartment(estimate_.SG2, captions_, currentRow(), k);
    refreshCaptions();
    afterSwitch(step);
    pressButtons();
    report(step);
}

// ---- copying into the sheet

void PartsPanel::SG1toSG2()
{
    // Copies the current part into the sheet row at the host's cursor, then recalculates that
    // line.
    const int row = host_.sheetRow();
    copyPartToSheetRow(estimate_.SG2, currentRow(), estimate_.SG1, row);
    host_.recalculateLine(row);
    host_.sheetChanged();
}

void PartsPanel::copyByKey()
{
    // The key copy always inserts a fresh sheet row at the cursor and fills it. With auto close
    // on, the sheet cursor then goes to the quantity and the panel hides.
    SG_INS(estimate_.SG1, host_.sheetRow());
    host_.sheetChanged();
    host_.focusSheet();
    SG1toSG2();
    if (autoClose_) {
        host_.moveSheetCursor(col::Quantity, host_.sheetRow());
        hidePanel();
    }
}

void PartsPanel::copyByDoubleClick()
{
    if (gridEditing_ || editMode_)
        return;
    auto& sheet = estimate_.SG1;
    int row = host_.sheetRow();
    // Insert mode inserts at the cursor row. Otherwise the part goes to the row below, appended
    // when the cursor is on the last row: with rowCount 10 and the cursor on row 9, rowCount
    // becomes 11 and row 10 is numbered "10", while from row 4 a row is inserted at 5.
    if (insertMode_) {
        SG_INS(sheet, row);
    } else if (row >= sheet.rowCount() - 1) {
        sheet.setRowCount(sheet.rowCount() + 1);
        row = sheet.rowCount() - 1;
        sheet.setCell(col::No, row, std::to_string(row));
    } else {
        ++row;
        SG_INS(sheet, row);
    }
    host_.sheetChanged();
    host_.setSheetCursor(host_.sheetCol(), row);
    SG1toSG2();
    host_.moveSheetCursor(col::Quantity, row);
    if (autoClose_)
        hidePanel();
}

void PartsPanel::enterMove()
{
    auto& g = estimate_.SG2;
    const int c = currentCol();
    const int row = currentRow();
    // CostPrice and Rate end a line: Enter goes to the next row's Description, appending a
    // numbered row on the last one. Otherwise it skips TaxExempt, Quantity and columns with no
    // width, and stays put when the next column found lies past Rate.
    if (c == col::CostPrice || c == col::Rate) {
        if (row >= g.rowCount() - 1) {
            g.setRowCount(g.rowCount() + 1);
            g.setCell(col::No, g.rowCount() - 1, std::to_string(g.rowCount() - 1));
            gridChanged();
        }
        setCurrent(col::Description, row + 1);
        return;
    }
    int next = c + 1;
    while (next == col::TaxExempt || next == col::Quantity || g.colWidth(next) <= 0)
        ++next;
    if (next <= col::Rate)
        setCurrent(next, row);
}

bool PartsPanel::gridKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Ctrl and Alt combinations go on to the window's own handling.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Outside grid editing, Enter and Space copy the part, and Enter then also moves the grid
    // cursor unless auto close has hidden the panel. While editing, Enter only moves, and Escape
    // is left to the grid.
    if ((enter || key == Qt::Key_Space) && !gridEditing_) {
        copyByKey();
        if (enter && isShown())
            enterMove();
        return true;
    }
    if (enter) {
        enterMove();
        return true;
    }
    if (key == Qt::Key_Home || key == Qt::Key_End) {
        // The grid's own: the window's Home and End leave the grid alone.
        setCurrent(currentCol(), key == Qt::Key_Home ? 1 : estimate_.SG2.rowCount() - 1);
        return true;
    }
    if (key == Qt::Key_Escape && !gridEditing_) {
        host_.focusSheet();
        hidePanel();
        return true;
    }
    return false;
}

void PartsPanel::wheel(int step)
{
    // The wheel moves the cursor only while an editor shows.
    if (!EditP2->isVisible() && !NumP2->isVisible())
        return;
    setCurrent(currentCol(), currentRow() + step);
}

// ---- modes

void PartsPanel::AUTOBTNClick()
{
    autoClose_ = !autoClose_;
    AUTOBTN->setText(autoClose_ ? QStringLiteral("入") : QStringLiteral("切"));
}

void PartsPanel::INSBTNClick()
{
    insertMode_ = !insertMode_;
    INSBTN->setText(insertMode_ ? QStringLiteral("挿") : QStringLiteral("次"));
}

bool PartsPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    if (watched == SG2 && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        return gridKey(k->key(), k->modifiers());
    }
    // Focus events are passed on after being handled here, so the grid still gets its usual focus
    // processing.
    if (watched == SG2 && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // The colour bar marks the current part while the grid has the
        // focus; a pale one stands in for it meanwhile.
        const bool in = event->type() == QEvent::FocusIn;
        if (!in)
            gridEditing_ = false;
        SG2->setSelectionColor(in ? fromWinColor(colors_[7]) : QColor(193, 252, 253));
        // Coming back to the grid in edit mode brings the editor of its
        // current cell back, as the cell's painting with the focus does.
        if (in && editMode_ && !EditP2->isVisible() && !NumP2->isVisible())
            openEditor();
        return false;
    }
    if ((watched == Edit2 || watched == NumEdit2) && event->type() == QEvent::FocusOut) {
        // An editor left for a control outside the panel (the sheet, a
        // header field) closes, as the sheet's own editors do, so that only
        // the editor being typed into shows; the grid and the menus keep it.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Popup and window-activation reasons keep the editor, so opening a menu or switching
        // windows leaves it in place; a null focus widget keeps it too.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && QApplication::focusWidget() &&
            !hasFocus()) {
            EditP2->hide();
            NumP2->hide();
        }
        return false;
    }
    if (watched == SG2->viewport())
        return gridMouse(event);
    if (watched == BUMON_Bar || watched == BUHIN_Bar)
        return barMouse(static_cast<QFrame*>(watched), event);
    // Only Edit2's keys come through here; NumEdit2's keys arrive through its keyDown signal.
    if (watched == Edit2 && event->type() == QEvent::KeyPress)
        return Edit2KeyDown(static_cast<QKeyEvent*>(event)->key());
    return false;
}

} // namespace yorozu
