/*
 * Drives KEISAN, rateFigure and N54Click on a fresh Estimate in each test, then checks the cells
 * they write in SG1 and the tax sum ZEI_GAKU. Each test fills a row's input cells through the
 * fixture's line helper, runs the calculation and reads the output columns back with at. The
 * table-driven tests reuse one document across their cases, so every case rewrites all input cells
 * and the settings it varies before calling KEISAN.
 */
#include "core/document/Estimate.h"
#include "core/calc/Keisan.h"

#include <gtest/gtest.h>

using namespace yorozu;

namespace {

class KeisanTest : public ::testing::Test {
protected:
    Estimate doc;

    // Writes the four input cells of one row. The mark defaults to empty, which leaves the line
    // taxable, so a row reused by a later case loses any earlier mark.
    void line(int row, const char* quantity, const char* price, const char* cost, const char* mark = "")
    {
        doc.SG1.setCell(col::Quantity, row, quantity);
        doc.SG1.setCell(col::UnitPrice, row, price);
        doc.SG1.setCell(col::CostPrice, row, cost);
        doc.SG1.setCell(col::TaxExempt, row, mark);
    }
    // Reads a cell of SG1, from row 1 unless another row is given.
    std::string at(int column, int row = 1) const { return doc.SG1.cell(column, row); }
};

} // namespace

// Amount is quantity times price and cost total is quantity times cost, each rounded by HASU_MODE.
// The rate depends on price and cost alone, so it stays 60.6 (1200 / 1980 = 0.606) even when the
// quantity is 0 or empty. Mode 0 writes a zero amount as empty, while modes 1 and 2 write 0.
TEST_F(KeisanTest, AmountCostTotalAndRateOfALine)
{
    struct Case {
        const char* name;
        const char* quantity;
        const char* price;
        const char* cost;
        int mode;
        const char* amount;
        const char* costTotal;
        const char* rate;
    } cases[] = {
        {"plain line", "3", "1980", "1200", 0, "5940", "3600", "60.6"},
        {"quantity 0 in mode 0", "0", "1980", "1200", 0, "", "", "60.6"},
        {"quantity 0 in mode 1", "0", "1980", "1200", 1, "0", "0", "60.6"},
        {"quantity 0 in mode 2", "0", "1980", "1200", 2, "0", "0", "60.6"},
        {"0.53 x 100 in mode 0", "0.53", "100", "", 0, "53", "", ""},
        {"1.1 x 100 in mode 1", "1.1", "100", "", 1, "110", "", ""},
        {"0.07 x 100 in mode 1", "0.07", "100", "", 1, "7", "", ""},
        {"quantity emptied", "", "1980", "1200", 0, "", "", "60.6"},
        {"price 0. excludes the rate", "2", "0.", "100", 0, "", "200", ""},
        {"price - excludes the rate", "2", "-", "100", 2, "0", "200", ""},
        {"cost . excludes the rate", "2", "100", ".", 0, "200", "", ""},
        {"cost 0 excludes the rate", "2", "100", "0", 0, "200", "", ""},
        {"cost 5000 on 400 is kept", "1", "400", "5000", 0, "400", "5000", "1250"},
        {"cost 5001 on 400 is too long", "1", "400", "5001", 0, "400", "5001", ""},
        {"price 00 reads as zero", "1", "00", "5", 0, "", "5", ""},
        {"price 0.0 reads as zero", "1", "0.0", "5", 0, "", "5", ""},
        {"price . reads as zero", "1", ".", "5", 0, "", "5", ""},
        {"cost 0.0 gives the empty zero ratio", "1", "100", "0.0", 0, "100", "", ""},
        {"bad text counts as 0", "abc", "100", "50", 1, "0", "0", "50"},
        {"negative line", "-2", "1500", "1000", 0, "-3000", "-2000", "66.7"},
        {"beyond 32 bits in mode 2", "3", "1000000000", "", 2, "3000000000", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode is set before line and KEISAN on every pass, since the loop keeps one document
        // for all cases.
        doc.HASU_MODE = fractionModeOf(c.mode);
        line(1, c.quantity, c.price, c.cost);
        KEISAN(doc, 1);
        EXPECT_EQ(at(col::Amount), c.amount);
        EXPECT_EQ(at(col::CostTotal), c.costTotal);
        EXPECT_EQ(at(col::Rate), c.rate);
    }
}

TEST_F(KeisanTest, RateFigureByTaxTreatmentAndRatioKind)
{
    struct Case {
        const char* name;
        bool UTIZEI, HIKAZEI, RIEKI_RITU;
        const char* mark;
        const char* rate;
    } cases[] = {
        {"cost ratio", false, false, false, "", "60.6"},
        {"profit ratio", false, false, true, "", "39.4"},
        {"tax inclusive cost ratio on the net price 1886", true, false, false, "", "63.6"},
        {"tax inclusive profit ratio", true, false, true, "", "36.4"},
        {"exempt line uses the plain formula", true, false, false, "1", "60.6"},
        {"exempt line profit ratio", true, false, true, "1", "39.4"},
        {"other mark text is not exempt", true, false, false, "x", "63.6"},
        {"tax exempt estimate uses the plain formula", true, true, false, "", "60.6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case goes through rateFigure directly and then through KEISAN, so both paths must
        // give the same text.
        EXPECT_EQ(rateFigure("1980", "1200", std::string_view(c.mark) == "1", {c.UTIZEI, c.HIKAZEI, c.RIEKI_RITU}),
                  c.rate);
        doc.UTIZEI = c.UTIZEI;
        doc.HIKAZEI = c.HIKAZEI;
        doc.RIEKI_RITU = c.RIEKI_RITU;
        line(1, "3", "1980", "1200", c.mark);
        KEISAN(doc, 1);
        EXPECT_EQ(at(col::Rate), c.rate);
    }
}

TEST_F(KeisanTest, RateFigureEdges)
{
    // A default RateOptions has all three flags off. The brace lists give them in the order
    // UTIZEI, HIKAZEI, RIEKI_RITU.
    const RateOptions plain;
    const RateOptions profit{false, false, true};
    const RateOptions inclusive{true, false, false};
    // 5000 / 400 is exactly 1250 per cent and is kept. 5001 / 400 = 1250.25, which the case table
    // calls too long, so it comes out empty.
    EXPECT_EQ(rateFigure("400", "5000", false, plain), "1250");
    EXPECT_EQ(rateFigure("400", "5001", false, plain), "");       // 1250.3
    EXPECT_EQ(rateFigure("100", "200.5", false, profit), "");     // -100.5
    EXPECT_EQ(rateFigure("100", "150", false, profit), "-50");
    EXPECT_EQ(rateFigure("1000", "0.5", false, plain), ".1");     // 0.05 per cent
    EXPECT_EQ(rateFigure("0.0", "5", false, inclusive), "");      // net price 0
    EXPECT_EQ(rateFigure("0.01", "5", false, inclusive), "500"); // net price rounds up to 1 yen
    EXPECT_EQ(rateFigure("", "5", false, plain), "");
    EXPECT_EQ(rateFigure("5", "", false, plain), "");
}

// KEISAN writes only the output cells of the row it is given: another row's stale amount and this
// row's memo stay as they were.
TEST_F(KeisanTest, KeisanTouchesOnlyItsRow)
{
    line(1, "2", "100", "50");
    line(2, "3", "100", "50");
    doc.SG1.setCell(col::Amount, 2, "stale");
    doc.SG1.setCell(col::Memo, 1, "memo");
    KEISAN(doc, 1);
    EXPECT_EQ(at(col::Amount, 2), "stale");
    EXPECT_EQ(at(col::Memo, 1), "memo");
    // Rows outside the sheet are ignored.
    KEISAN(doc, 0);
    // rowCount is one past the last row, so this row and row 0 are both outside the sheet, and row
    // 0 must keep its header text.
    KEISAN(doc, doc.SG1.rowCount());
    EXPECT_EQ(at(col::Amount, 0), "見積金額");
}

// ZEI_GAKU is held in yen times 10,000. The full tax is 1,500 on 30,000 yen; with row 1 marked
// exempt, only the 20,000 yen line is taxed, giving 1,000.
TEST_F(KeisanTest, N54ClickTogglesTheExemptMark)
{
    line(1, "1", "10000", "");
    line(2, "1", "20000", "");
    doc.recalculateAll();
    ASSERT_EQ(doc.ZEI_GAKU, 1500 * 10000);

    // N54Click updates ZEI_GAKU itself, with no recalculateAll between clicks.
    N54Click(doc, 1);
    EXPECT_EQ(at(col::TaxExempt), "1");
    EXPECT_EQ(doc.ZEI_GAKU, 1000 * 10000);
    N54Click(doc, 1);
    EXPECT_EQ(at(col::TaxExempt), "");
    EXPECT_EQ(doc.ZEI_GAKU, 1500 * 10000);

    // A line without an amount is not marked.
    line(3, "", "500", "");
    doc.recalculateAll();
    // Row 3 has no quantity, so its amount is empty and the click leaves it unmarked.
    N54Click(doc, 3);
    EXPECT_EQ(at(col::TaxExempt, 3), "");
    // Any mark text is cleared.
    doc.SG1.setCell(col::TaxExempt, 3, "x");
    N54Click(doc, 3);
    EXPECT_EQ(at(col::TaxExempt, 3), "");
}
