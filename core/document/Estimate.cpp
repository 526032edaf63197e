/*
 * Sets up the estimate's five grids (sheet, print copy, survey copy, totals list and parts) with
 * shared headings and column widths, and keeps the print and tax options consistent. Each option
 * setter writes its field, turns off the options it excludes, and then calls notify so listeners
 * learn of the change. The tax option clicks recalculate every figure before notifying. The shape
 * and memo toggles move width between columns. SG1_END finds the last used sheet line, and clear
 * empties the lines and the header fields.
 */
#include "core/document/Estimate.h"

#include <algorithm>

namespace yorozu {

namespace {

// The heading row plus 30 lines.
constexpr int kSheetRows = 31;

void setHeadings(StringGrid& grid)
{
    static const char* const headings[StringGrid::kColumns] = {
        "№", "大", "中", "小", "", "", "", "摘要", "", "形状・寸法", "数量", "単位", "単価", "原単価", "見積金額", "原価計", "率", ""};
    for (int c = 0; c < StringGrid::kColumns; ++c)
        grid.setCell(c, 0, headings[c]);
}

void setSheetWidths(StringGrid& grid, bool shapeShown)
{
    // A width of -1 hides a column. The shape and memo toggles test for it.
    static const int widths[StringGrid::kColumns] = {25, 20, 20, 20, -1, -1, -1, 223, -1, 128, 50, 40, 60, 60, 70, 70, 39, 60};
    for (int c = 0; c < StringGrid::kColumns; ++c)
        grid.setColWidth(c, widths[c]);
    grid.setColWidth(col::Description, shapeShown ? 223 : 494);
    grid.setColWidth(col::Shape, shapeShown ? 128 : -1);
}

void setUpCommon(StringGrid& grid, int rows, bool shapeShown)
{
    grid.setColCount(StringGrid::kColumns);
    grid.setRowCount(rows);
    setHeadings(grid);
    setSheetWidths(grid, shapeShown);
    // Numbering runs after the row count is set, so every row gets its number.
    grid.renumber();
}

} // namespace

void setUpSheetGrid(StringGrid& grid, bool shapeShown)
{
    setUpCommon(grid, kSheetRows, shapeShown);
}

void setUpPrintCopyGrid(StringGrid& grid, bool shapeShown)
{
    setUpCommon(grid, kSheetRows, shapeShown);
    grid.setColWidth(col::Description, shapeShown ? 284 : 433);
}

void setUpSurveyGrid(StringGrid& grid, bool shapeShown)
{
    setUpCommon(grid, kSheetRows, shapeShown);
    grid.setColWidth(col::Description, shapeShown ? 223 : 433);
    grid.setColWidth(col::Shape, shapeShown ? 189 : -1);
}

void setUpTotalsGrid(StringGrid& grid, bool shapeShown)
{
    // The totals list starts with the heading and one line; SEKI_MIDASI later replaces its rows.
    setUpCommon(grid, 2, shapeShown);
    grid.setCell(col::Amount, 0, "金　額");
    grid.setCell(col::CostTotal, 0, "原価計");
    grid.setCell(col::Rate, 0, "率");
    grid.setCell(col::Memo, 0, "粗　利");
    grid.setColWidth(col::Description, shapeShown ? 284 : 494);
    grid.setColWidth(col::Shape, shapeShown ? 189 : -1);
    grid.setColWidth(col::UnitPrice, -1);
    grid.setColWidth(col::CostPrice, -1);
    grid.setColWidth(col::Amount, 80);
    grid.setColWidth(col::CostTotal, 80);
    grid.setColWidth(col::Memo, 80);
    grid.setColWidth(col::Rate, 39);
}

void setPartsGridWidths(StringGrid& grid, bool shapeShown)
{
    // Only the part's name, shape, unit, prices and cost ratio are shown.
    static const int widths[StringGrid::kColumns] = {25, -1, -1, -1, -1, -1, -1, 225, -1, 180, -1, 40, 60, 60, -1, -1, 39, -1};
    for (int c = 0; c < StringGrid::kColumns; ++c)
        grid.setColWidth(c, widths[c]);
    grid.setColWidth(col::Description, shapeShown ? 225 : 406);
    grid.setColWidth(col::Shape, shapeShown ? 180 : -1);
}

void setUpPartsGrid(StringGrid& grid, bool shapeShown)
{
    setUpCommon(grid, kSheetRows, shapeShown);
    grid.setDefaultRowHeight(18);
    setPartsGridWidths(grid, shapeShown);
}

Estimate::Estimate()
{
    // Every grid is set up with the initial Sunpou value, so the widths match the option from the
    // start.
    setUpSheetGrid(SG1, Sunpou);
    setUpPrintCopyGrid(SGP, Sunpou);
    setUpSurveyGrid(SGS, Sunpou);
    setUpTotalsGrid(SG_KEI, Sunpou);
    setUpPartsGrid(SG2, Sunpou);
}

void Estimate::notify(const DocumentChange& change) const
{
    // Empty listener slots are skipped.
    for (const auto& l : listeners_)
        if (l)
            l(change);
}

void Estimate::setSEIQ(bool on)
{
    SEIQ = on;
    // Turning the invoice option on clears the other print kinds and the cost option. Turning it
    // off leaves them as they are.
    if (on)
        GAISAN = TANKA = NOHIN = GENKA_P = false;
    notify(Change::Options);
}

void Estimate::setNOHIN(bool on)
{
    NOHIN = on;
    if (on)
        GAISAN = TANKA = SEIQ = GENKA_P = false;
    notify(Change::Options);
}

void Estimate::setTANKA(bool on)
{
    TANKA = on;
    // Unlike the invoice and delivery options, TANKA and GAISAN leave GENKA_P as it is.
    if (on)
        GAISAN = SEIQ = NOHIN = false;
    notify(Change::Options);
}

void Estimate::setGAISAN(bool on)
{
    GAISAN = on;
    if (on)
        TANKA = SEIQ = NOHIN = false;
    notify(Change::Options);
}

void Estimate::setGENKA_P(bool on)
{
    GENKA_P = on;
    if (on) {
        // Turning GENKA_P on forces large spacing, and setGYOUKAN turns it off for middle or small
        // spacing. Through these setters, GENKA_P never sits with those two spacings.
        GYOUKAN = LineSpacing::Large;
        SEIQ = NOHIN = false;
    }
    notify(Change::Options);
}

void Estimate::setGYOUKAN(LineSpacing spacing)
{
    GYOUKAN = spacing;
    if (GYOUKAN == LineSpacing::Middle || GYOUKAN == LineSpacing::Small)
        GENKA_P = false;
    notify(Change::Options);
}

void Estimate::setPRN_S(PrintKind kind)
{
    PRN_S = kind;
    notify(Change::Options);
}

void Estimate::setMUKI(OrientationChoice choice)
{
    MUKI = choice;
    notify(Change::Options);
}

void Estimate::UTIZEIClick(bool on)
{
    UTIZEI = on;
    if (on)
        HIKAZEI = false;
    // The totals are recalculated before listeners are told, so they read the new figures.
    recalculateAll();
    notify(Change::TaxInclusion);
    notify(Change::Options);
}

void Estimate::HIKAZEIClick(bool on)
{
    HIKAZEI = on;
    if (on)
        UTIZEI = false;
    recalculateAll();
    notify(Change::Options);
}

void Estimate::RIEKI_RITUMouseUp(bool on)
{
    RIEKI_RITU = on;
    recalculateAll();
    notify(Change::Options);
}

void Estimate::SunpouClick(bool on)
{
    Sunpou = on;
    if (on) {
        // The split happens only while the shape column is hidden, so a repeated click does not
        // split again. A description of 494 becomes 247, and the shape column gets 245.
        if (SG1.colWidth(col::Shape) == -1) {
            const int w = SG1.colWidth(col::Description);
            const int d = w - w / 2;
            SG1.setColWidth(col::Description, d);
            SG1.setColWidth(col::Shape, d - 2);
        }
        if (SG2.colWidth(col::Shape) == -1) {
            SG2.setColWidth(col::Description, 225);
            SG2.setColWidth(col::Shape, 180);
        }
    } else {
        if (SG1.colWidth(col::Shape) != -1) {
            // The hidden column's width and one grid line go back to the description: 247 + 245 +
            // 1 gives 493.
            SG1.setColWidth(col::Description, SG1.colWidth(col::Description) + SG1.colWidth(col::Shape) + 1);
            SG1.setColWidth(col::Shape, -1);
        }
        if (SG2.colWidth(col::Shape) != -1) {
            SG2.setColWidth(col::Description, 406);
            SG2.setColWidth(col::Shape, -1);
        }
    }
    notify(Change::Options);
    notify(Change::Layout);
}

void Estimate::setMemoVisible(bool show)
{
    if (show == memoVisible())
        return;
    // The memo column's room comes from the shape column; while that column
    // is hidden it comes from the description instead, so the hidden column
    // stays at -1 and shows again properly when the shape box is ticked.
    const int donor = SG1.colWidth(col::Shape) > 0 ? col::Shape : col::Description;
    if (show) {
        // Showing the memo takes 60 for the column plus one grid line from the donor: a shape
        // width of 128 becomes 67. Hiding gives back 67 + 60 + 1 = 128.
        SG1.setColWidth(donor, SG1.colWidth(donor) - 61);
        SG1.setColWidth(col::Memo, 60);
    } else {
        SG1.setColWidth(donor, SG1.colWidth(donor) + SG1.colWidth(col::Memo) + 1);
        SG1.setColWidth(col::Memo, 0);
    }
    notify(Change::Layout);
}

bool Estimate::rowIsEmpty(int row) const
{
    // Column 0 and column 17 are not checked, so a row with text only there counts as empty.
    for (int c = 1; c <= 16; ++c)
        if (!SG1.cell(c, row).empty())
            return false;
    return true;
}

int Estimate::SG1_END() const
{
    // Walks upward from the bottom and returns the first used line, or 0 when every line is empty.
    for (int r = SG1.rowCount() - 1; r >= 1; --r)
        if (!rowIsEmpty(r))
            return r;
    return 0;
}

void Estimate::clear()
{
    // Shrinking to the heading row alone drops every line before the sheet grows back to its 31
    // rows.
    SG1.setRowCount(1);
    SG1.setRowCount(kSheetRows);
    SG1.renumber();
    KNAME.clear();
    Kouji.clear();
    TITLE.clear();
    Bangou.clear();
    DTP1 = Date::today();
    Nouki.clear();
    Basyo.clear();
    Joken.clear();
    Kigen.clear();
    notify(Change::Header);
    notify(Change::Cells);
}

} // namespace yorozu
