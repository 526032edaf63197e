/*
 * Checks the Estimate document: its thirty-row new sheet, the last-used-row rule, option setters
 * that clear conflicting options, and the column widths moved by the shape and memo switches on
 * SG1 and SG2. It also checks clear, and the SG_INS and SG_DEL row operations on a StringGrid,
 * both of which renumber the No column.
 */
#include "core/document/Estimate.h"
#include "core/document/RowOps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace yorozu;

TEST(Estimate, NewSheetHasThirtyNumberedEmptyRows)
{
    Estimate e;
    ASSERT_EQ(e.SG1.rowCount(), 31);
    for (int r = 1; r <= 30; ++r)
        EXPECT_EQ(e.SG1.cell(col::No, r), std::to_string(r));
    EXPECT_EQ(e.SG1.cell(col::Description, 0), "摘要");
    EXPECT_EQ(e.SG1_END(), 0);
}

// SG1_END returns the last row with content outside No and Memo, or 0 when there is none; column 4
// has no name but still counts.
TEST(Estimate, LastUsedRowIgnoresNumberAndMemo)
{
    Estimate e;
    e.SG1.setCell(col::Memo, 12, "memo only");
    EXPECT_EQ(e.SG1_END(), 0) << "a row holding only its number and a memo is empty";
    e.SG1.setCell(col::Quantity, 5, "-");
    EXPECT_EQ(e.SG1_END(), 5);
    e.SG1.setCell(4, 9, "reserved");
    EXPECT_EQ(e.SG1_END(), 9) << "reserved columns count as content";
}

// Setting an option clears those it conflicts with: SEIQ clears GAISAN, GENKA_P clears SEIQ and
// turns a Middle GYOUKAN into Large, and Small GYOUKAN clears GENKA_P. TANKA and NOHIN clear each
// other, GAISAN clears TANKA, and UTIZEI and HIKAZEI clear each other, with UTIZEIClick sending
// one TaxInclusion change.
TEST(Estimate, OptionRulesRunAsClicksDo)
{
    Estimate e;
    e.setGAISAN(true);
    e.setSEIQ(true);
    EXPECT_FALSE(e.GAISAN);
    EXPECT_TRUE(e.SEIQ);
    e.setGYOUKAN(LineSpacing::Middle);
    e.setGENKA_P(true);
    EXPECT_FALSE(e.SEIQ);
    EXPECT_EQ(e.GYOUKAN, LineSpacing::Large);
    e.setGYOUKAN(LineSpacing::Small);
    EXPECT_FALSE(e.GENKA_P);

    e.setTANKA(true);
    e.setNOHIN(true);
    EXPECT_FALSE(e.TANKA);
    e.setTANKA(true);
    EXPECT_FALSE(e.NOHIN);
    e.setGAISAN(true);
    EXPECT_FALSE(e.TANKA);
    e.setSEIQ(false);
    EXPECT_TRUE(e.GAISAN) << "clearing a box runs no rule";

    e.HIKAZEIClick(true);
    std::vector<Change> seen;
    const auto listener = e.addListener([&](const DocumentChange& c) { seen.push_back(c.kind); });
    e.UTIZEIClick(true);
    e.removeListener(listener);
    EXPECT_FALSE(e.HIKAZEI);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), Change::TaxInclusion), 1) << "the totals grid closes";
    e.HIKAZEIClick(true);
    EXPECT_FALSE(e.UTIZEI);
}

// Showing the shape splits SG1's description of 405 into 203 and 201. Hiding it restores the
// stored 405, sets the shape width to -1 and sets SG2's description to 406.
TEST(Estimate, ShapeColumnWidthRule)
{
    Estimate e;
    e.SunpouClick(false);
    e.SG1.setColWidth(col::Description, 405);
    e.SunpouClick(true);
    EXPECT_EQ(e.SG1.colWidth(col::Description), 203);
    EXPECT_EQ(e.SG1.colWidth(col::Shape), 201);
    EXPECT_EQ(e.SG2.colWidth(col::Description), 225);
    EXPECT_EQ(e.SG2.colWidth(col::Shape), 180);
    e.SunpouClick(false);
    EXPECT_EQ(e.SG1.colWidth(col::Description), 405);
    EXPECT_EQ(e.SG1.colWidth(col::Shape), -1);
    EXPECT_EQ(e.SG2.colWidth(col::Description), 406);
    EXPECT_EQ(e.SG2.colWidth(col::Shape), -1);
    e.SunpouClick(false);
    EXPECT_EQ(e.SG1.colWidth(col::Description), 405) << "clearing twice changes nothing";
}

// Showing the memo takes 61 from the shape column, 128 to 67, and the memo gets 60. Hiding it
// gives the room back and sets the memo width to 0.
TEST(Estimate, MemoColumnWidthRule)
{
    Estimate e;
    e.setMemoVisible(false);
    e.SG1.setColWidth(col::Shape, 128);
    e.setMemoVisible(true);
    EXPECT_EQ(e.SG1.colWidth(col::Shape), 67);
    EXPECT_EQ(e.SG1.colWidth(col::Memo), 60);
    e.setMemoVisible(false);
    EXPECT_EQ(e.SG1.colWidth(col::Shape), 128);
    EXPECT_EQ(e.SG1.colWidth(col::Memo), 0);
}

// With the shape column hidden, taking the memo's room from it would leave it
// at -62, and ticking the shape box would then never show it again.
TEST(Estimate, MemoColumnWithShapeHiddenTakesRoomFromDescription)
{
    Estimate e;
    e.setMemoVisible(false);
    e.SunpouClick(false);
    const int description = e.SG1.colWidth(col::Description);
    e.setMemoVisible(true);
    EXPECT_EQ(e.SG1.colWidth(col::Shape), -1);
    EXPECT_EQ(e.SG1.colWidth(col::Description), description - 61);
    e.setMemoVisible(false);
    EXPECT_EQ(e.SG1.colWidth(col::Shape), -1);
    EXPECT_EQ(e.SG1.colWidth(col::Description), description);
    e.setMemoVisible(true);
    e.SunpouClick(true);
    EXPECT_GT(e.SG1.colWidth(col::Shape), 0) << "the shape column shows again";
}

// clear shrinks the grid back to 31 rows, empties the cells and KNAME, and renumbers the rows.
TEST(Estimate, ClearGoesBackToThirtyRows)
{
    Estimate e;
    SG_INS(e.SG1, 3);
    e.SG1.setCell(col::Description, 40, "x");
    e.KNAME = "顧客";
    e.clear();
    EXPECT_EQ(e.SG1.rowCount(), 31);
    EXPECT_EQ(e.SG1.cell(col::Description, 3), "");
    EXPECT_EQ(e.SG1.cell(col::No, 31 - 1), "30");
    EXPECT_EQ(e.KNAME, "");
}

namespace {

// rows counts heading row 0, so data rows 1..rows-1 are each numbered and named rowN.
StringGrid numberedGrid(int rows)
{
    StringGrid g(rows);
    g.renumber();
    for (int r = 1; r < rows; ++r)
        g.setCell(col::Description, r, "row" + std::to_string(r));
    return g;
}

} // namespace

// Inserting at 5 moves row5 to 6 and row30 to 31, grows the grid by one and renumbers every row.
TEST(RowOps, InsertMovesRowsDownAndRenumbers)
{
    auto g = numberedGrid(31);
    SG_INS(g, 5);
    ASSERT_EQ(g.rowCount(), 32);
    EXPECT_EQ(g.cell(col::Description, 5), "");
    EXPECT_EQ(g.cell(col::No, 5), "5");
    EXPECT_EQ(g.cell(col::Description, 6), "row5");
    EXPECT_EQ(g.cell(col::Description, 31), "row30");
    for (int r = 1; r < g.rowCount(); ++r)
        EXPECT_EQ(g.cell(col::No, r), std::to_string(r));
}

// Deleting keeps a grid of 27 or more rows at its count and grows a smaller one by one, so 26
// gives 27 and 10 gives 11. In each case the last row comes out empty.
TEST(RowOps, DeleteKeepsCountFromTwentySevenRows)
{
    struct Case {
        int rows;
        int expectedRows;
    } cases[] = {{31, 31}, {27, 27}, {26, 27}, {10, 11}, {2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        auto g = numberedGrid(c.rows);
        SG_DEL(g, 1);
        ASSERT_EQ(g.rowCount(), c.expectedRows);
        // With 2 rows the only data row is deleted, so there is no row2 to move up.
        if (c.rows > 2) {
            EXPECT_EQ(g.cell(col::Description, 1), "row2");
        }
        EXPECT_EQ(g.cell(col::Description, g.rowCount() - 1), "") << "the last row becomes empty";
        for (int r = 1; r < g.rowCount(); ++r)
            EXPECT_EQ(g.cell(col::No, r), std::to_string(r));
    }
}
