// The row commands themselves: each changes the sheet through the document's
// row routines and recalculates what it changed.
#include "ui/rows/RowRoom.h"

#include "controls/numedit/NumEditText.h"
#include "core/document/CommaText.h"
#include "core/document/Headings.h"
#include "core/document/RowOps.h"
#include "files/settings/WidthProfile.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/rows/LineDrag.h"
#include "ui/sheet/SheetEditRules.h"
#include "ui/sheet/SheetEditor.h"
#include "ui/sheet/SheetEditorText.h"
#include "ui/sheet/SheetView.h"
#include "ui/window/WindowServices.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>

#include <algorithm>

namespace yorozu {

namespace {

// Whether a pasted cell in column c goes through the number filter: the quantity, every column
// from unit price through rate, and the memo only in numeric memo mode.
bool takesNumber(int c, MemoMode memoMode)
{
    // The computed columns too: a pasted figure there is replaced by the
    // recalculation, but never by a text.
    return c == col::Quantity || (c >= col::UnitPrice && c <= col::Rate)
           || (c == col::Memo && memoMode == MemoMode::Numeric);
}

} // namespace

// Every row command reports its edit to the estimate's listeners as a cell change.
void RowRoom::sheetChanged()
{
    context_.estimate.notify(Change::Cells);
}

void RowRoom::insertRow()
{
    auto& e = context_.estimate;
    // An empty row changes no total.
    SG_INS(e.SG1, sheet_.currentGridRow());
    sheetChanged();
    editor_.focusSheet();
}

void RowRoom::deleteRow()
{
    auto& e = context_.estimate;
    SG_DEL(e.SG1, sheet_.currentGridRow());
    sheetChanged();
    // A deleted row can take figures out of the totals, so unlike insertRow this recalculates the
    // whole sheet.
    context_.window.recalculateAll();
    editor_.focusSheet();
}

void RowRoom::copyRow()
{
    // The current row goes to the system clipboard as comma text; pasteRow reads the same form
    // back.
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(rowCommaText(context_.estimate.SG1, sheet_.currentGridRow())));
    editor_.reloadOpenEditor();
}

void RowRoom::pasteRow()
{
    auto& e = context_.estimate;
    const int row = sheet_.currentGridRow();
    // Whatever the clipboard holds goes into the current row; the open editor is reloaded before
    // the recalculation so it shows the pasted cell.
    pasteRowText(e.SG1, row, QGuiApplication::clipboard()->text().toStdString());
    sheetChanged();
    editor_.reloadOpenEditor();
    context_.window.recalculateAll();
}

void RowRoom::blockCopy()
{
    // Without a selection wider or taller than one cell, the block is the current cell alone.
    int left = sheet_.currentCol(), right = left;
    int top = sheet_.currentGridRow(), bottom = top;
    const auto ranges = sheet_.selectionModel() ? sheet_.selectionModel()->selection() : QItemSelection();
    if (!ranges.isEmpty()) {
        // The rectangle the user dragged over (the selection is contiguous).
        const auto& r = ranges.first();
        if (r.width() > 1 || r.height() > 1) {
            left = r.left();
            right = r.right();
            // Selection rows are view rows and the block uses grid rows, which are one higher
            // because grid row 0 holds the headings; for example, view rows 2 to 4 become grid
            // rows 3 to 5.
            top = r.top() + 1;
            bottom = r.bottom() + 1;
        }
    }
    // block_ keeps the cells as stored, for blockPaste; only the clipboard copy goes through
    // cellToEditor.
    block_ = copyBlock(context_.estimate.SG1, left, top, right, bottom);
    // The same cells as a spreadsheet takes them.
    RowBlock shown = block_;
    for (auto& cells : shown.cells)
        for (auto& c : cells)
            c = cellToEditor(c).toStdString();
    QGuiApplication::clipboard()->setText(QString::fromStdString(blockToTabText(shown)));
    editor_.reloadOpenEditor();
}

RowBlock RowRoom::clipboardBlock(int col) const
{
    RowBlock b;
    const auto rows = splitTabText(QGuiApplication::clipboard()->text().toStdString());
    // Clipboard text that splits into no rows gives an empty block, which blockPaste answers with
    // a beep.
    if (rows.empty())
        return b;
    const MemoMode memo = context_.estimate.memoMode;
    size_t width = 0;
    for (const auto& cells : rows) {
        std::vector<std::string> converted;
        converted.reserve(cells.size());
        for (size_t k = 0; k < cells.size(); ++k) {
            // Cell k of a row lands in column col + k; with col 8, the third cell goes to column
            // 10 and is filtered by that column's rule.
            const int c = col + static_cast<int>(k);
            std::string text = editorToCell(QString::fromStdString(cells[k]));
            // Each cell as typing into its column would have stored it.
            if (takesNumber(c, memo))
                text = filterNumberText(text, NumLimits{9, numericDecimals(c), true});
            else if (c == col::Dai)
                text = column1Text(text);
            converted.push_back(std::move(text));
        }
        // Rows may differ in length; the block is as wide as its longest row.
        width = std::max(width, converted.size());
        b.cells.push_back(std::move(converted));
    }
    // Taken as if copied from the columns it lands on: the cells are already
    // what their columns accept.
    b.left = col;
    b.right = col + static_cast<int>(width) - 1;
    b.top = 1;
    b.bottom = static_cast<int>(rows.size());
    return b;
}

void RowRoom::blockPaste(bool insert)
{
    const int c = sheet_.currentCol();
    const int row = sheet_.currentGridRow();
    // The block store wins over the clipboard: once a block was copied here, text copied from
    // elsewhere is not read, and the clipboard is parsed only while the store is empty.
    const RowBlock fromClipboard = block_.empty() ? clipboardBlock(c) : RowBlock();
    const RowBlock& b = block_.empty() ? fromClipboard : block_;
    if (b.empty()) {
        doBeep(); // nothing copied yet: the sheet stays as it is
        return;
    }
    editor_.hideEditors();
    auto& e = context_.estimate;
    // insert is true for the insert paste and false for the overwrite paste, the two menu items
    // both calling this.
    pasteBlock(e.SG1, b, c, row, insert);
    sheetChanged();
    editor_.focusSheet();
    context_.window.recalculateAll();
}

void RowRoom::dragMode()
{
    // The sheet, and the editor that serves the current cell: a press on
    // the one the user sees starts the drag.
    lineDrag_->sheetAuto = true;
    // Only the editor that the current column uses is armed, so a press on the other editor later
    // starts no drag.
    switch (editorForColumn(sheet_.currentCol(), context_.estimate.memoMode)) {
    case SheetEditorKind::Text:
        lineDrag_->textAuto = true;
        break;
    case SheetEditorKind::Numeric:
        lineDrag_->numericAuto = true;
        break;
    default:
        break;
    }
}

void RowRoom::rowMoved(int from, int to)
{
    moveSheetRow(context_.estimate.SG1, from, to);
    sheetChanged();
    // The cursor goes with the row it was on.
    sheet_.setCurrentCell(sheet_.currentCol(), to);
    // A finished row move takes the sheet out of automatic drag mode but leaves the editors' modes
    // set.
    lineDrag_->sheetAuto = false;
    editor_.focusSheet();
}

void RowRoom::numbering()
{
    numberDescriptions(context_.estimate.SG1);
    sheetChanged();
    editor_.reloadOpenEditor();
    doBeep();
}

void RowRoom::indent()
{
    editor_.hideEditors();
    if (focusCustomer_)
        focusCustomer_();
    auto& e = context_.estimate;
    // indentDescriptions gets the last used row and tells whether to beep, while unindent beeps on
    // every run.
    const bool beeps = indentDescriptions(e.SG1, e.SG1_END());
    sheetChanged();
    if (beeps)
        doBeep();
}

void RowRoom::unindent()
{
    editor_.hideEditors();
    if (focusCustomer_)
        focusCustomer_();
    unindentDescriptions(context_.estimate.SG1);
    sheetChanged();
    doBeep();
}

void RowRoom::memoAttribute()
{
    auto& e = context_.estimate;
    // With the memo column hidden, the command neither asks nor changes anything.
    if (!e.memoVisible())
        return;
    // The question names the memo column by its current heading, held in row 0.
    const QString question = QStringLiteral("変更すると「 ") + QString::fromStdString(e.SG1.cell(col::Memo, 0))
                             + QStringLiteral(" 」の入力値は全て消去されます。\r\n");
    if (!context_.dialogs.question(question))
        return;
    editor_.hideEditors();
    // Clearing starts at row 1 so the heading in row 0 stays; every memo value goes, whichever
    // mode it was entered in.
    for (int r = 1; r < e.SG1.rowCount(); ++r)
        e.SG1.setCell(col::Memo, r, std::string());
    e.memoMode = e.memoMode == MemoMode::Text ? MemoMode::Numeric : MemoMode::Text;
    refreshMemoCaption();
    // The new heading goes to both SG1 and SG2 so the two grids show the same memo heading.
    const auto heading = context_.settings().memoHeading(e.memoMode);
    e.SG1.setCell(col::Memo, 0, heading);
    e.SG2.setCell(col::Memo, 0, heading);
    e.notify(Change::Layout);
    sheetChanged();
    editor_.moveTo(col::Memo, sheet_.currentGridRow());
}

void RowRoom::memoDisplay()
{
    auto& e = context_.estimate;
    editor_.hideEditors();
    // Toggles the memo column, then offers to store the resulting column widths.
    e.setMemoVisible(!e.memoVisible());
    saveWidthProfiles();
    editor_.focusSheet();
}

void RowRoom::saveWidthProfiles()
{
    auto& e = context_.estimate;
    const std::pair<const char*, const char*> profiles[] = {
        {kWidthProfile2, kSaveWidthProfile2Question},
        {kWidthProfile1, kSaveWidthProfile1Question},
    };
    // Profile 2 is offered first, then profile 1; each is asked about separately and can be
    // declined alone.
    for (const auto& [file, question] : profiles) {
        if (context_.dialogs.question(QString::fromUtf8(question))) {
            const auto written = writeWidthProfile(context_.programDir, file, e.Sunpou, e.SG1.colWidths());
            if (written.ok)
                context_.dialogs.information(QString::fromUtf8(kWidthProfileSavedMessage));
            else
                context_.dialogs.warning(QStringLiteral("設定ファイルは保存できませんでした。\r\n"));
        }
        // The layout change is announced after each question, whether the profile was written,
        // failed or was declined.
        e.notify(Change::Layout);
    }
}

} // namespace yorozu
