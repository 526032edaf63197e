/*
 * Handles the keys of the sheet's text editor, its unit combo and the sheet view, turning Enter,
 * Left, Right, Tab, Home and End into a CellMove from the sheetkeys functions (textEditorMove,
 * unitComboMove, sheetMove) and carrying it out in applyMove. Before a move, the text editor and
 * the combo store their text in SG1 and report it through written. Home, End and a Tab that leaves
 * the numeric editor first complete any pending arithmetic through ENZAN; a failure leaves the
 * cursor where it is. The KeyDown handlers return true when they consumed the key and false to
 * leave it to the control. loading_ is raised while the code itself sets an editor's text, so the
 * change handlers ignore that change.
 */
#include "ui/sheet/SheetEditor.h"

#include "controls/edits/LeftEdit.h"
#include "controls/numedit/SaNumEdit.h"
#include "core/document/Estimate.h"
#include "ui/sheet/SheetEditorText.h"
#include "ui/sheet/SheetKeys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <algorithm>

// The keys of the text editor, the unit combo and the sheet.
namespace yorozu {

using namespace sheetkeys;

// Appends a numbered row before moving, so that setCurrent can reach a row that did not exist yet.
// An editor of the kind given by keep is reopened on the new cell only when the move keeps the
// editor; None never opens one.
void SheetEditor::applyMove(const CellMove& move, SheetEditorKind keep)
{
    if (move.appendRow) {
        appendNumberedRow(estimate_.SG1);
        written(0);
    }
    setCurrent(move.col, move.row);
    if (!move.keepEditor)
        return;
    if (keep == SheetEditorKind::Text)
        INP_EDIT(move.col, move.row);
    else if (keep == SheetEditorKind::Numeric)
        INP_NUMERIC(move.col, move.row);
}

// fromNumeric tells the parts panel which editor the line was finished in.
void SheetEditor::finishLine(bool fromNumeric)
{
    // Both hooks are checked for being set before either is called. The sheet takes the focus back
    // unless the widget handed back is both visible and focused.
    if (partsPanelInUse && partsPanelInUse() && handToParts) {
        // The panel may have closed itself on the way: the focus never stays
        // on a control that is not shown, nor wanders to another field.
        QWidget* taker = handToParts(fromNumeric);
        if (taker && taker->isVisible() && taker->hasFocus())
            return;
    }
    focusSheet();
}

// Home goes to grid row 1 and End to rowCount() - 1, since grid row 0 holds the headings. For
// example, 11 grid rows put End on row 10 in column Dai.
void SheetEditor::FormKeyDown(bool home)
{
    if (!ENZAN())
        return; // the operation failed: the cursor stays with it
    moveTo(col::Dai, home ? 1 : estimate_.SG1.rowCount() - 1);
}

// ---- text editor

void SheetEditor::Edit1Change()
{
    if (loading_)
        return;
    const QString typed = Edit1->text();
    // The typed text is converted to cell form and back, column Dai also passing through
    // column1Text. When the result differs, the editor shows it and the cursor is clamped to the
    // new length: a cursor at 8 in text cut to 5 characters lands at 5.
    std::string cellText = editorToCell(typed);
    if (editCol_ == col::Dai)
        cellText = column1Text(cellText);
    const QString shown = cellToEditor(cellText);
    if (shown != typed) {
        const int pos = Edit1->cursorPosition();
        loading_ = true;
        Edit1->setText(shown);
        loading_ = false;
        Edit1->setCursorPosition(std::min<int>(pos, static_cast<int>(shown.size())));
    }
    // Only columns that textEditorStores accepts are written on each keystroke.
    if (textEditorStores(editCol_)) {
        estimate_.SG1.setCell(editCol_, editRow_, cellText);
        written(editRow_);
    }
    fitTextEditor(true);
}

bool SheetEditor::Edit1KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return tabMove(key == Qt::Key_Tab);
    if (key == Qt::Key_Home || key == Qt::Key_End) {
        FormKeyDown(key == Qt::Key_Home);
        return true;
    }
    const auto ek = editKeyOf(key);
    if (!ek || !plain(modifiers))
        return false;
    const int c = currentCol();
    const int row = currentRow();
    const SheetShape shape = sheetShapeOf(estimate_);
    // Right leaves the cell only with the cursor at the end of the text, and Left only at position
    // 0 with nothing selected. Otherwise the line edit moves its own cursor.
    if (*ek == EditKey::Right && Edit1->cursorPosition() != Edit1->text().size())
        return false;
    if (*ek == EditKey::Left && (Edit1->cursorPosition() != 0 || Edit1->hasSelectedText()))
        return false;

    int from = c;
    // When Enter on Dai fills a discount line, the line is recalculated first and the move is
    // worked out as if from the Unit column.
    if (*ek == EditKey::Enter && c == col::Dai && fillDiscountLine(estimate_.SG1, row)) {
        estimate_.recalculateLine(row);
        from = col::Unit; // and on from the unit to the unit price
    }
    const auto move = textEditorMove(*ek, from, row, shape);
    // Even with no move, the key is consumed.
    if (!move)
        return true;
    applyMove(*move, SheetEditorKind::Text);
    // An open editor keeps the focus; a finished line goes to finishLine, and any other move goes
    // to the sheet.
    if (move->keepEditor)
        return true;
    if (move->endOfLine)
        finishLine(false);
    else
        focusSheet();
    return true;
}

// Returns true to drop the whole text when any printable character in it is refused. Control
// characters are skipped, so "\t" alone returns false.
bool SheetEditor::Edit1KeyPress(const QString& text)
{
    if (text.isEmpty())
        return false;
    const int c = currentCol();
    for (const char32_t ch : text.toUcs4()) {
        if (ch < 0x20 || ch == 0x7F)
            continue; // editing keys, not characters
        if (!acceptsTypedChar(c, ch))
            return true; // dropped without a sound
    }
    return false;
}

// ---- unit combo

void SheetEditor::CB1Change()
{
    // Ignores changes made while loading_ is set and changes made while the combo is hidden.
    if (loading_ || !CB1->isVisible())
        return;
    estimate_.SG1.setCell(col::Unit, editRow_, editorToCell(CB1->currentText()));
    written(editRow_);
}

// While the drop-down list is open, every key goes to the list.
bool SheetEditor::CB1KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // Ctrl alone toggles the list on its release (keyEvent).
    if (CB1->view()->isVisible())
        return false;
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Tab stores the combo's text in the current row before moving.
        estimate_.SG1.setCell(col::Unit, currentRow(), editorToCell(CB1->currentText()));
        written(currentRow());
        return tabMove(key == Qt::Key_Tab);
    // Escape and PageUp/PageDown are swallowed, so the combo does not act on them.
    case Qt::Key_Escape:
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        FormKeyDown(key == Qt::Key_Home);
        return true;
    default:
        break;
    }
    const auto ek = editKeyOf(key);
    if (!ek || !plain(modifiers))
        return false;
    const int row = currentRow();
    // Only Enter, Right and Left store the choice; Up and Down are consumed without storing.
    if (*ek == EditKey::Enter || *ek == EditKey::Right || *ek == EditKey::Left) {
        estimate_.SG1.setCell(col::Unit, row, editorToCell(CB1->currentText()));
        written(row);
    }
    if (const auto move = unitComboMove(*ek, currentCol(), row, sheetShapeOf(estimate_))) {
        applyMove(*move, SheetEditorKind::None);
        focusSheet();
    }
    return true; // Up and Down never change the combo's choice
}

// ---- the sheet

bool SheetEditor::SG1KeyDown(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // Tab is handled before the printable-text check.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return tabMove(key == Qt::Key_Tab);
    // Typing on a computed column changes nothing; the view's own search by
    // the typed letters would jump to another row.
    if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier)) && !text.isEmpty() && text.at(0).isPrint())
        return true;
    if (key == Qt::Key_Home || key == Qt::Key_End) {
        FormKeyDown(key == Qt::Key_Home);
        return true;
    }
    const auto ek = editKeyOf(key);
    if (!ek || !plain(modifiers))
        return false;
    // Up, Down and the page keys go back to the view, whose own moves handle them.
    if (*ek != EditKey::Enter && *ek != EditKey::Right && *ek != EditKey::Left)
        return false; // the view's own row and page moves
    if (const auto move = sheetMove(*ek, currentCol(), currentRow(), sheetShapeOf(estimate_))) {
        applyMove(*move, SheetEditorKind::None);
        focusSheet();
    }
    return true;
}

bool SheetEditor::tabMove(bool forward)
{
    const int c = currentCol();
    const int row = currentRow();
    // A pending operation is completed first; when it fails, the key is consumed and the cursor
    // stays. A numeric cell's value is stored and any stale line recalculated before written.
    if (QApplication::focusWidget() == NumEdit1) {
        if (!ENZAN())
            return true;
        if (isNumericCell(c)) {
            estimate_.SG1.setCell(c, row, NumEdit1->Text().toStdString());
            settleStaleLine();
            written(row);
        }
    }
    const SheetShape shape = sheetShapeOf(estimate_);
    auto move = sheetMove(forward ? EditKey::Right : EditKey::Left, c, row, shape);
    // When the move would pass an end of the line, forward Tab goes to Dai on the next row if the
    // row is before the last one. Backward Tab goes to the previous row, scanning down from Memo
    // to the last shown column but stopping at Dai. On the first row going back, or the last row
    // going forward, the cursor stays.
    if (!move) {
        // Past either end of the line: on to the neighbouring line.
        if (forward && row < shape.lastRow()) {
            move = CellMove{col::Dai, row + 1};
        } else if (!forward && row > 1) {
            int last = col::Memo;
            while (last > col::Dai && !shape.shown[static_cast<size_t>(last)])
                --last;
            move = CellMove{last, row - 1};
        }
    }
    if (move)
        applyMove(*move, SheetEditorKind::None);
    // The focus always returns to the sheet, and Tab is always consumed.
    focusSheet();
    return true;
}

} // namespace yorozu
