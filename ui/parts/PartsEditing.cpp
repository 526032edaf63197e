// Editing the parts grid: the edit mode with its two floating editors, the
// row commands, the sort and the column widths.
#include "ui/parts/PartsPanel.h"

#include "controls/edits/LeftEdit.h"
#include "controls/numedit/SaNumEdit.h"
#include "core/calc/RateConversion.h"
#include "core/document/CommaText.h"
#include "core/document/Estimate.h"
#include "core/document/PartsSort.h"
#include "core/document/RowOps.h"
#include "files/parts/PartsWidths.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/parts/PartsHost.h"
#include "ui/parts/PartsMessages.h"
#include "ui/sheet/SheetModel.h"
#include "ui/sheet/SheetView.h"

#include <QApplication>
#include <QClipboard>
#include <QCollator>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>

#include <limits>

namespace yorozu {

namespace {

// Builds a hidden, boxed holder for one floating editor inside the grid's viewport. Auto-filling
// the background is what makes the yellow Window colour paint; applyColours later replaces that
// colour with the editor colour from the table.
QFrame* makeEditorPanel(QWidget* parent, const char* name)
{
    auto* p = new QFrame(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setFrameStyle(QFrame::Box | QFrame::Plain);
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 0));
    p->setPalette(pal);
    p->hide();
    return p;
}

// Columns whose cells open Edit2. openEditor and Edit2Change both test this set, so changing it
// changes both which editor opens and which cells its typing may write.
bool isTextColumn(int c)
{
    return c == col::Dai || c == col::Description || c == col::TaxExempt || c == col::Shape || c == col::Unit;
}

// Columns whose cells open NumEdit2; openEditor gives Quantity three decimals and the other two
// columns two. A column in neither set opens no editor.
bool isNumericColumn(int c)
{
    return c == col::Quantity || c == col::UnitPrice || c == col::CostPrice;
}

// The rows an editor's vertical key moves the parts cursor by; 0 for any other key.
int verticalStep(int key)
{
    // Both editor key handlers ask this first, so Up, Down and the page keys always move the
    // editor by one row or by 23 rows and never reach the editor itself.
    switch (key) {
    case Qt::Key_Up: return -1;
    case Qt::Key_Down: return 1;
    case Qt::Key_PageUp: return -23;
    case Qt::Key_PageDown: return 23;
    default: return 0;
    }
}

} // namespace

// Both editors sit at (1,1) inside their boxed panels, leaving the one-pixel frame visible, and
// placeEditor keeps them two pixels smaller than the panel. textEdited fires only for typing, not
// for setText, so loading a cell never writes it back. When NumEdit2KeyDown handles a key, the
// control is handed key 0 in its place.
void PartsPanel::buildEditors()
{
    EditP2 = makeEditorPanel(SG2->viewport(), "EditP2");
    Edit2 = new TLeftEdit(EditP2);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setFrame(false);
    Edit2->setMaxLength(std::numeric_limits<int>::max());
    Edit2->move(1, 1);
    QPalette pal = Edit2->palette();
    pal.setColor(QPalette::Base, QColor(255, 255, 0));
    Edit2->setPalette(pal);
    connect(Edit2, &QLineEdit::textEdited, this, [this] { Edit2Change(); });

    NumP2 = makeEditorPanel(SG2->viewport(), "NumP2");
    NumEdit2 = new TSaNumEdit(NumP2);
    NumEdit2->setObjectName(QStringLiteral("NumEdit2"));
    NumEdit2->setBorderStyle(TSaNumEdit::bsNone);
    NumEdit2->setAutoSize(false);
    NumEdit2->setIntegerLength(9);
    NumEdit2->setDecimalLength(2);
    NumEdit2->setMinus(true);
    NumEdit2->setAutoSelect(true);
    NumEdit2->setErrorBeep(false);
    NumEdit2->setColor(QColor(255, 255, 0));
    NumEdit2->setAttribute(Qt::WA_InputMethodEnabled, false);
    NumEdit2->move(1, 1);
    connect(NumEdit2, &TSaNumEdit::changed, this, [this] { NumEdit2Change(); });
    connect(NumEdit2, &TSaNumEdit::keyDown, this, [this](int& key, Qt::KeyboardModifiers) {
        if (NumEdit2KeyDown(key))
            key = 0;
    });
}

void PartsPanel::buildMenu()
{
    // The grid's menu and its editors' menu carry the same commands. From an
    // editor the open editor is placed again afterwards; after inserting,
    // copying or pasting a row, and after switching edit mode on, one row
    // lower (on the last row it stays).
    enum class After { Nothing, Place, StepDown };
    using Handler = void (PartsPanel::*)();
    // One row per command. A row with a null grid name becomes a separator on both menus, a null
    // editor name keeps the command off the editors' menu, and a null handler leaves the action
    // unconnected.
    const struct {
        const char* gridName;
        const char* editorName; // nullptr: not on the editors' menu
        const char* gridText;
        const char* editorText;
        Handler handler;
        After after;
    } items[] = {
        {"N35", "N42", "行挿入", "行挿入", &PartsPanel::N35Click, After::StepDown},
        {"N36", "N43", "行削除", "行削除", &PartsPanel::N36Click, After::Place},
        {"N37", "N44", "行複写", "行複写", &PartsPanel::N37Click, After::StepDown},
        {"N38", "N45", "行貼り付け", "行貼り付け", &PartsPanel::N38Click, After::StepDown},
        {nullptr, nullptr, nullptr, nullptr, nullptr, After::Nothing},
        {"ON1", "ON2", "編集モードON", "編集モードON", &PartsPanel::ON1Click, After::StepDown},
        {"OFF1", "OFF2", "編集モードOFF", "編集モードOFF", &PartsPanel::OFF1Click, After::Nothing},
        {"N73", nullptr, "部品ソート", nullptr, &PartsPanel::N73Click, After::Nothing},
        {nullptr, nullptr, nullptr, nullptr, nullptr, After::Nothing},
        {"N46", "N47", "セル幅設定保存（起動用）", "セル幅設定保存（起動用）", &PartsPanel::N46Click, After::Place},
        {"N48", "N50", "セル幅設定呼出（起動用）", "セル幅設定呼出（起動用）", &PartsPanel::N48Click, After::Place},
        {nullptr, nullptr, nullptr, nullptr, nullptr, After::Nothing},
        {"N49", "N51", "グリッド色設定", "グリッド色設定", &PartsPanel::N49Click, After::Place},
        {nullptr, nullptr, nullptr, nullptr, nullptr, After::Nothing},
        {"DB1", "DB3", "DB部品登録", "DB部品登録", nullptr, After::Nothing},
        {"DB2", "DB4", "DB部品削除", "DB部品削除", nullptr, After::Nothing},
        {nullptr, nullptr, nullptr, nullptr, nullptr, After::Nothing},
        {"N39", "N52", "部品ｸﾞﾘｯﾄﾞ閉じる", "部品グリッド閉じる", &PartsPanel::SpeedButton23Click, After::Nothing},
    };
    PopupMenu = new QMenu(SG2);
    PopupMenu->setObjectName(QStringLiteral("PartsMenu"));
    EditorMenu = new QMenu(SG2);
    EditorMenu->setObjectName(QStringLiteral("PartsEditorMenu"));
    for (const auto& item : items) {
        if (!item.gridName) {
            PopupMenu->addSeparator();
            EditorMenu->addSeparator();
            continue;
        }
        QAction* a = PopupMenu->addAction(QString::fromUtf8(item.gridText));
        a->setObjectName(QString::fromLatin1(item.gridName));
        if (item.handler)
            connect(a, &QAction::triggered, this, [this, h = item.handler] { (this->*h)(); });
        if (!item.editorName)
            continue;
        QAction* e = EditorMenu->addAction(QString::fromUtf8(item.editorText));
        e->setObjectName(QString::fromLatin1(item.editorName));
        if (item.handler)
            connect(e, &QAction::triggered, this, [this, h = item.handler, after = item.after] {
                (this->*h)();
                // The command may have turned edit mode off or closed the panel (OFF2, N52); in
                // that case no editor comes back.
                if (!editMode_ || !isShown())
                    return;
                // StepDown goes through rowStep, which refuses to move past the last row, so there
                // the editor stays where it is. Place only reopens the editor when one was still
                // showing.
                if (after == After::StepDown)
                    rowStep(1);
                else if (after == After::Place && (EditP2->isVisible() || NumP2->isVisible()))
                    openEditor(); // loaded too: a deleted row brings the next one under it
            });
    }
    // Edit2's own context menu gives way to the shared editors' menu; NumEdit2 takes the same menu
    // through setPopupMenu.
    Edit2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Edit2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { EditorMenu->popup(Edit2->mapToGlobal(at)); });
    NumEdit2->setPopupMenu(EditorMenu);
}

// ---- edit mode

void PartsPanel::setEditMode(bool on)
{
    // Edit mode selects single cells so that each cell can carry an editor; outside it, whole rows
    // are selected. Leaving edit mode always hides both editors.
    editMode_ = on;
    SG2->setSelectionBehavior(on ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    if (!on)
        hideEditors();
}

void PartsPanel::ON1Click()
{
    setEditMode(true);
    // gridEditing_ stops Enter, Space and double clicks from copying the part to the sheet. It
    // stays set until the current cell changes or the grid loses the focus.
    gridEditing_ = true;
    openEditor();
}

void PartsPanel::OFF1Click()
{
    setEditMode(false);
    SG2->setFocus(Qt::OtherFocusReason);
}

void PartsPanel::hideEditors()
{
    // When the panel held the focus through a visible editor, the focus goes back to the grid
    // first, so hiding the focused editor keeps the focus inside the panel.
    if (hasFocus() && SG2->isVisible() && (EditP2->isVisible() || NumP2->isVisible()))
        SG2->setFocus(Qt::OtherFocusReason);
    EditP2->hide();
    NumP2->hide();
}

void PartsPanel::placeEditor()
{
    // The text panel widens to the text plus 20 pixels when that is wider than the cell, with 2
    // more for its frame. In a 100-pixel cell, text 150 wide gives w 170, a 172 panel and a 170
    // editor; text 60 wide keeps w at 100 with a 98 editor. The numeric panel always covers the
    // cell exactly.
    const QRect r = SG2->cellRect(editCol_, editRow_);
    if (EditP2->isVisible()) {
        const int textWidth = Edit2->fontMetrics().horizontalAdvance(Edit2->text()) + 20;
        const int w = std::max(r.width(), textWidth);
        EditP2->setGeometry(r.x(), r.y(), w + (w > r.width() ? 2 : 0), r.height());
        Edit2->resize(std::max(1, EditP2->width() - 2), std::max(1, r.height() - 2));
    }
    if (NumP2->isVisible()) {
        NumP2->setGeometry(r);
        NumEdit2->resize(std::max(1, r.width() - 2), std::max(1, r.height() - 2));
    }
}

void PartsPanel::openEditor()
{
    if (!editMode_ || !isShown())
        return;
    // The change handlers and key handlers work on editCol_ and editRow_, not on the grid's
    // current cell. loading_ stays set while the cell's text is loaded, so the change handlers
    // ignore that load.
    editCol_ = currentCol();
    editRow_ = currentRow();
    const std::string& text = estimate_.SG2.cell(editCol_, editRow_);
    loading_ = true;
    if (isTextColumn(editCol_)) {
        // Before the other panel hides, the focus moves to the grid, so it does not leave the
        // panel along with the hidden editor.
        if (NumP2->isVisible())
            SG2->setFocus(Qt::OtherFocusReason);
        NumP2->hide();
        Edit2->setText(QString::fromStdString(text));
        // The Dai column takes no input method and starts with its whole text selected; the other
        // text columns start with the caret at the end.
        Edit2->setAttribute(Qt::WA_InputMethodEnabled, editCol_ != col::Dai);
        EditP2->show();
        EditP2->raise();
        placeEditor();
        Edit2->setFocus(Qt::OtherFocusReason);
        if (editCol_ == col::Dai)
            Edit2->selectAll();
        else
            Edit2->end(false);
    } else if (isNumericColumn(editCol_)) {
        if (EditP2->isVisible())
            SG2->setFocus(Qt::OtherFocusReason);
        EditP2->hide();
        NumEdit2->setDecimalLength(editCol_ == col::Quantity ? 3 : 2);
        NumEdit2->setText(QString::fromStdString(text));
        NumP2->show();
        NumP2->raise();
        placeEditor();
        NumEdit2->setFocus(Qt::OtherFocusReason);
        NumEdit2->selectAll();
    } else {
        hideEditors();
    }
    loading_ = false;
}

void PartsPanel::Edit2Change()
{
    if (loading_ || !isTextColumn(editCol_))
        return;
    // Each keystroke is written straight into the parts grid, and the panel is placed again
    // because its width follows the text.
    estimate_.SG2.setCell(editCol_, editRow_, Edit2->text().toStdString());
    model_->rowChanged(editRow_);
    placeEditor();
}

void PartsPanel::NumEdit2Change()
{
    if (loading_ || !isNumericColumn(editCol_))
        return;
    estimate_.SG2.setCell(editCol_, editRow_, NumEdit2->Text().toStdString());
    // After the text is stored, SG2_GENKARITU runs on the row before the row repaints, as in
    // NumEdit2KeyDown's setCell.
    SG2_GENKARITU(estimate_.SG2, editRow_);
    model_->rowChanged(editRow_);
}

void PartsPanel::editorMove(int c, int row)
{
    auto& g = estimate_.SG2;
    // Moving below the last row appends one row, numbered by its index. With rowCount 5 (rows 1 to
    // 4 reachable), row 5 makes rowCount 6 and its No cell "5".
    if (row > g.rowCount() - 1) {
        g.setRowCount(row + 1);
        g.setCell(col::No, row, std::to_string(row));
        gridChanged();
    }
    setCurrent(c, row);
    openEditor();
}

void PartsPanel::rowStep(int rows)
{
    const int last = estimate_.SG2.rowCount() - 1;
    // Clamped to rows 1 through the last. From row 20 of 30, PageDown asks for 43 and lands on 30;
    // on row 30 the target equals the current row and nothing happens.
    const int target = std::clamp(currentRow() + rows, 1, last);
    if (target == currentRow())
        return; // past the last row: refused without a word
    setCurrent(currentCol(), target);
    openEditor();
}

bool PartsPanel::Edit2KeyDown(int key)
{
    const int c = editCol_;
    const int row = editRow_;
    const bool shape = estimate_.Sunpou;
    if (const int step = verticalStep(key)) {
        rowStep(step);
        return true;
    }
    // Enter, and Right with the caret at the end, step forward: Description goes to Shape when
    // Sunpou is set and to Unit otherwise, Shape goes to Unit, and any other column goes to the
    // next one. Left with the caret at the start and nothing selected steps back; from Dai or
    // Description it goes to the previous row's CostPrice, except on row 1, where the key is
    // swallowed. A true result makes the event filter consume the key.
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        editorMove(c == col::Description ? (shape ? col::Shape : col::Unit) : c == col::Shape ? col::Unit : c + 1, row);
        return true;
    case Qt::Key_Right:
        if (Edit2->cursorPosition() < Edit2->text().size())
            return false;
        editorMove(c == col::Description ? (shape ? col::Shape : col::Unit) : c == col::Shape ? col::Unit : c + 1, row);
        return true;
    case Qt::Key_Left:
        if (Edit2->cursorPosition() > 0 || Edit2->hasSelectedText())
            return false;
        if ((c == col::Dai || c == col::Description) && row == 1)
            return true;
        if (c == col::Dai || c == col::Description)
            editorMove(col::CostPrice, row - 1);
        else if (c == col::Shape)
            editorMove(col::Description, row);
        else if (c == col::Unit)
            editorMove(shape ? col::Shape : col::Description, row);
        else
            editorMove(c - 1, row);
        return true;
    default:
        return false;
    }
}

bool PartsPanel::NumEdit2KeyDown(int key)
{
    const int c = editCol_;
    const int row = editRow_;
    auto& g = estimate_.SG2;
    const bool lastRow = row >= g.rowCount() - 1;
    const auto setCell = [&](const std::string& text) {
        g.setCell(c, row, text);
        SG2_GENKARITU(g, row);
        model_->rowChanged(row);
    };
    const auto store = [&] { setCell(NumEdit2->Text().toStdString()); };
    if (const int step = verticalStep(key)) {
        rowStep(step);
        return true;
    }
    // Every key handled here stores the typed text first. From CostPrice, Enter goes on to the
    // next row's Description, appending a row on the last one, while Right on the last row only
    // stores. Quantity goes forward to Unit and back to Shape or Description; UnitPrice moves
    // between Unit and CostPrice.
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Right:
        store();
        if (c == col::CostPrice) {
            if (key != Qt::Key_Right || !lastRow)
                editorMove(col::Description, row + 1);
        } else if (c == col::Quantity) {
            editorMove(col::Unit, row);
        } else if (c == col::UnitPrice) {
            editorMove(col::CostPrice, row);
        }
        return true;
    case Qt::Key_Left:
        store();
        if (c == col::Quantity)
            editorMove(estimate_.Sunpou ? col::Shape : col::Description, row);
        else if (c == col::UnitPrice)
            editorMove(col::Unit, row);
        else if (c == col::CostPrice)
            editorMove(col::UnitPrice, row);
        return true;
    case Qt::Key_Delete:
        NumEdit2->setText(QString());
        setCell("");
        return true;
    case Qt::Key_Backspace:
        setCell("");
        return false; // the control removes its character, and the cell follows
    default:
        return false;
    }
}

// ---- row commands

void PartsPanel::N35Click()
{
    SG_INS(estimate_.SG2, currentRow());
    gridChanged();
}

void PartsPanel::N36Click()
{
    SG_DEL(estimate_.SG2, currentRow());
    gridChanged();
    SG2->setFocus(Qt::OtherFocusReason);
}

void PartsPanel::N37Click()
{
    // The row travels as comma text, the form N38 reads back.
    QApplication::clipboard()->setText(QString::fromStdString(rowCommaText(estimate_.SG2, currentRow())));
}

void PartsPanel::N38Click()
{
    const int row = currentRow();
    setRowFromCommaText(estimate_.SG2, row, QApplication::clipboard()->text().toStdString());
    // Whatever the pasted text held, the No cell is set to the row's own index.
    estimate_.SG2.setCell(col::No, row, std::to_string(row));
    SG2_GENKARITU(estimate_.SG2, row);
    gridChanged();
}

void PartsPanel::N73Click()
{
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    sortParts(estimate_.SG2, [&collator](const std::string& a, const std::string& b) {
        return collator.compare(QString::fromStdString(a), QString::fromStdString(b)) < 0;
    });
    gridChanged();
}

// ---- column widths

void PartsPanel::N46Click()
{
    if (!dialogs_.question(QString::fromUtf8(kSavePartsWidthsQuestion)))
        return;
    const auto r = writePartsWidths(programDir_, estimate_.SG2);
    if (!r) {
        dialogs_.warning(QString::fromUtf8(kPartsNotSaved));
        return;
    }
    dialogs_.information(QString::fromUtf8(kPartsWidthsSaved));
}

void PartsPanel::N48Click()
{
    host_.beep();
    if (!dialogs_.question(QString::fromUtf8(kLoadPartsWidthsQuestion)))
        return;
    readPartsWidths(programDir_, estimate_.SG2);
    // The shape column counts as shown unless its loaded width is -1, and the estimate's shape
    // setting follows that before the widths are applied.
    estimate_.SunpouClick(estimate_.SG2.colWidth(col::Shape) != -1);
    SG2->applyWidths();
    host_.focusCustomer();
}

void PartsPanel::SpeedButton24Click()
{
    if (!dialogs_.question(QString::fromUtf8(kDefaultPartsWidthsQuestion)))
        return;
    setPartsGridWidths(estimate_.SG2, estimate_.Sunpou);
    SG2->applyWidths();
    host_.focusCustomer();
}

void PartsPanel::shapeChanged()
{
    SG2->applyWidths();
}

} // namespace yorozu
