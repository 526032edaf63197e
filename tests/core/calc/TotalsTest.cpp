/*
 * Checks the totals an Estimate derives from its line grid: the sums held as values scaled by
 * 10000, the TOTALKIN string and the KEISAN_DISP panel strings. The fixture writes lines from row
 * 1 down. Each test then runs recalculateAll, recalculateLine, KEISAN_ALL or a check-box handler
 * and compares the results. Cases cover the three fraction modes at 5 per cent tax, outer,
 * included and exempt tax, cost and profit ratios, sums beyond 32 bits, and the change
 * notifications a view repaints from.
 */
#include "core/document/Estimate.h"
#include "core/calc/Format.h"
#include "core/calc/Totals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace yorozu;

namespace {

// Money is held scaled by 10000, so yen(3) is 30000.
constexpr std::int64_t yen(std::int64_t v) { return v * 10000; }

// One line as cell texts; a mark of 1 in TaxExempt leaves the line out of the taxable sum.
struct Line {
    const char* quantity;
    const char* price;
    const char* cost;
    const char* mark;
};

class TotalsTest : public ::testing::Test {
protected:
    Estimate doc;

    // Only as many rows as given are written; rows below keep whatever text they had.
    void lines(const std::vector<Line>& ls)
    {
        int row = 1;
        for (const auto& l : ls) {
            doc.SG1.setCell(col::Quantity, row, l.quantity);
            doc.SG1.setCell(col::UnitPrice, row, l.price);
            doc.SG1.setCell(col::CostPrice, row, l.cost);
            doc.SG1.setCell(col::TaxExempt, row, l.mark);
            ++row;
        }
    }
};

} // namespace

TEST_F(TotalsTest, EmptySheet)
{
    doc.recalculateAll();
    EXPECT_EQ(doc.KINGAKU_KEI, 0);
    EXPECT_EQ(doc.TOTALKIN, "\\0-");
    EXPECT_EQ(KEISAN_DISP(doc)[2], "消費税 = 0");
    EXPECT_EQ(KEISAN_DISP(doc)[3], "税込合計 = 0");
    EXPECT_EQ(KEISAN_DISP(doc)[4], "原価計 = 0");
    EXPECT_EQ(KEISAN_DISP(doc)[5], "粗利計 = 0");
    // With no cost the ratio panel shows only its label, panels 0 and 1 stay empty, and panel 7
    // names the fraction mode.
    EXPECT_EQ(KEISAN_DISP(doc)[6], "原価率 = ");
    EXPECT_EQ(KEISAN_DISP(doc)[7], "切捨て");
    EXPECT_EQ(KEISAN_DISP(doc)[0], "");
    EXPECT_EQ(KEISAN_DISP(doc)[1], "");
}

TEST_F(TotalsTest, OuterTaxByFractionMode)
{
    struct Case {
        const char* taxable;
        int mode;
        std::int64_t tax;
        const char* panel2;
        const char* panel7;
    } cases[] = {
        {"12345", 0, 617, "消費税 = 617", "切捨て"},   {"12345", 1, 618, "消費税 = 618", "切り上げ"},
        {"12345", 2, 617, "消費税 = 617", "四捨五入"}, {"12350", 0, 617, "消費税 = 617", "切捨て"},
        {"12350", 1, 618, "消費税 = 618", "切り上げ"}, {"12350", 2, 618, "消費税 = 618", "四捨五入"},
        // 5 per cent of 12340 is 617 exactly; the product must not lose the yen.
        {"12340", 0, 617, "消費税 = 617", "切捨て"},   {"12340", 1, 617, "消費税 = 617", "切り上げ"},
    };
    // 5 per cent of 12345 is 617.25: truncation and half-up give 617, ceiling gives 618. 12350
    // gives 617.5, so half-up gives 618.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.taxable) + " mode " + std::to_string(c.mode));
        doc.HASU_MODE = fractionModeOf(c.mode);
        lines({{"1", c.taxable, "", ""}});
        doc.recalculateAll();
        EXPECT_EQ(doc.ZEI_GAKU, yen(c.tax));
        EXPECT_EQ(KEISAN_DISP(doc)[2], c.panel2);
        // Under outer tax the inclusive total is the sum plus the tax.
        EXPECT_EQ(doc.ZEIKOMI_KEI, doc.KINGAKU_KEI + doc.ZEI_GAKU);
        EXPECT_EQ(KEISAN_DISP(doc)[7], c.panel7);
    }
}

TEST_F(TotalsTest, TaxTreatments)
{
    struct Case {
        const char* name;
        bool UTIZEI, HIKAZEI;
        std::vector<Line> ls;
        std::int64_t kingaku, kazei, tax, zeikomi;
        const char* totalkin;
        const char* panel2;
        const char* panel3;
    } cases[] = {
        {"outer tax leaves the exempt line out", false, false,
         {{"1", "10000", "", "1"}, {"1", "20000", "", ""}},
         30000, 20000, 1000, 31000, "\\30,000-", "消費税 = 1,000", "税込合計 = 31,000"},
        {"tax included", true, false,
         {{"1", "10500", "", ""}, {"2", "10500", "", ""}},
         31500, 31500, 1500, 31500, "\\30,000-", "消費税 = 1,500", "税込合計 = 31,500"},
        {"tax included with an exempt line", true, false,
         {{"1", "10500", "", ""}, {"1", "5000", "", "1"}},
         15500, 10500, 500, 15500, "\\15,000-", "消費税 = 500", "税込合計 = 15,500"},
        {"tax exempt estimate whatever the marks", false, true,
         {{"1", "10000", "", "1"}, {"1", "20000", "", ""}},
         30000, 20000, 0, 30000, "\\30,000-", "消費税 = 0", "税込合計 = 30,000"},
    };
    // Tax-included trace: 31500 - 31500 / 1.05 = 1500, and TOTALKIN shows 30000, the sum net of
    // tax. The exempt 5000 line stays out of KAZEI_KEI, so only 10500 yields tax, 500. With
    // HIKAZEI the tax is 0, though KAZEI_KEI still follows the marks.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Estimate per case, so no line or flag of an earlier case remains.
        doc = Estimate();
        doc.UTIZEI = c.UTIZEI;
        doc.HIKAZEI = c.HIKAZEI;
        lines(c.ls);
        doc.recalculateAll();
        EXPECT_EQ(doc.KINGAKU_KEI, yen(c.kingaku));
        EXPECT_EQ(doc.KAZEI_KEI, yen(c.kazei));
        EXPECT_EQ(doc.ZEI_GAKU, yen(c.tax));
        EXPECT_EQ(doc.ZEIKOMI_KEI, yen(c.zeikomi));
        EXPECT_EQ(doc.TOTALKIN, c.totalkin);
        EXPECT_EQ(KEISAN_DISP(doc)[3], c.panel3);
        EXPECT_EQ(KEISAN_DISP(doc)[2], c.panel2);
    }
}

TEST_F(TotalsTest, CostProfitAndRatioPanels)
{
    lines({{"1", "10000", "7000", ""}});
    doc.recalculateAll();
    EXPECT_EQ(doc.GENKA_KEI, yen(7000));
    EXPECT_EQ(KEISAN_DISP(doc)[4], "原価計 = 7,000");
    EXPECT_EQ(KEISAN_DISP(doc)[5], "粗利計 = 3,000");
    EXPECT_EQ(KEISAN_DISP(doc)[6], "原価率 = 70.0%");

    // Switching to the profit ratio shows 100 - 70 = 30.0% and also rewrites the line's rate cell
    // as profit, 30.
    doc.RIEKI_RITUMouseUp(true);
    EXPECT_EQ(KEISAN_DISP(doc)[6], "利益率 = 30.0%");
    EXPECT_EQ(doc.SG1.cell(col::Rate, 1), "30");

    // Tax included: the gross profit takes the whole sum as tax-inclusive,
    // the ratio does not.
    doc.UTIZEIClick(true);
    EXPECT_EQ(KEISAN_DISP(doc)[5], "粗利計 = 2,524"); // Ceil_New2(10000 / 1.05 - 7000) = 2523.8...
    EXPECT_EQ(KEISAN_DISP(doc)[6], "利益率 = 30.0%");

    // Only the label when there is no cost.
    doc.SG1.setCell(col::CostPrice, 1, "");
    doc.recalculateAll();
    EXPECT_EQ(KEISAN_DISP(doc)[6], "利益率 = ");
}

TEST_F(TotalsTest, CheckBoxesExcludeEachOtherAndRecalculate)
{
    lines({{"1", "10500", "", ""}});
    // HIKAZEIClick and UTIZEIClick clear each other, and each click recalculates the totals at
    // once.
    doc.HIKAZEIClick(true);
    EXPECT_EQ(doc.ZEI_GAKU, 0);
    std::vector<Change> seen;
    const auto listener = doc.addListener([&](const DocumentChange& c) { seen.push_back(c.kind); });
    doc.UTIZEIClick(true);
    doc.removeListener(listener);
    EXPECT_TRUE(doc.UTIZEI);
    EXPECT_FALSE(doc.HIKAZEI);
    // The window closes the totals grid on this one.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), Change::TaxInclusion), 1);
    EXPECT_EQ(doc.ZEI_GAKU, yen(500));
    doc.HIKAZEIClick(true);
    EXPECT_FALSE(doc.UTIZEI);
    EXPECT_EQ(doc.ZEI_GAKU, 0);
    doc.HIKAZEIClick(false);
    // Back to outer tax: 5 per cent of 10500 is 525.
    EXPECT_EQ(doc.ZEI_GAKU, yen(525));
}

TEST_F(TotalsTest, KeisanAllSumsOnlyLinesWithTheirInputs)
{
    lines({{"2", "100", "40", ""}});
    // Stale computed cells on a line without quantity: KEISAN_ALL clears
    // them and adds nothing; URI_KEISAN adds what stands in the cells.
    doc.SG1.setCell(col::Amount, 2, "999");
    doc.SG1.setCell(col::CostTotal, 2, "111");
    // URI_KEISAN sums Amount and CostTotal as they stand, so row 2's stale 999 and 111 count,
    // while row 1, never computed, adds nothing.
    EXPECT_EQ(URI_KEISAN(doc), yen(999));
    EXPECT_EQ(doc.GENKA_KEI, yen(111));
    // KEISAN_ALL computes row 1 as 2 x 100 and 2 x 40, clears row 2 for lacking a quantity, and
    // sums 200 and 80.
    EXPECT_EQ(KEISAN_ALL(doc), yen(200));
    EXPECT_EQ(doc.GENKA_KEI, yen(80));
    EXPECT_EQ(doc.SG1.cell(col::Amount, 2), "");
    EXPECT_EQ(URI_KEISAN(doc), yen(200));
}

TEST_F(TotalsTest, LineRecalculationRecomputesOnlyTheChangedRow)
{
    lines({{"2", "100", "40", ""}, {"3", "100", "", ""}});
    doc.recalculateAll();
    // A row the line recalculation must not touch: its text stays and counts.
    doc.SG1.setCell(col::Amount, 2, "1000");
    doc.SG1.setCell(col::Quantity, 1, "5");
    // Only row 1 is recomputed, to 5 x 100. The sums take row 2's 1000 as written: 500 + 1000 =
    // 1500, cost 5 x 40 = 200, tax 75, ratio 200 / 1500 = 13.3%.
    doc.recalculateLine(1);
    EXPECT_EQ(doc.SG1.cell(col::Amount, 1), "500");
    EXPECT_EQ(doc.SG1.cell(col::Amount, 2), "1000");
    EXPECT_EQ(doc.KINGAKU_KEI, yen(1500));
    EXPECT_EQ(doc.GENKA_KEI, yen(200));
    EXPECT_EQ(doc.ZEI_GAKU, yen(75));
    EXPECT_EQ(doc.TOTALKIN, "\\1,500-");
    EXPECT_EQ(KEISAN_DISP(doc)[6], "原価率 = 13.3%");
}

TEST_F(TotalsTest, AmountsBeyondThirtyTwoBits)
{
    doc.HASU_MODE = FractionMode::RoundHalf;
    lines({{"3", "1000000000", "", ""}, {"2", "1000000000", "", ""}});
    doc.recalculateAll();
    // 3 x 1e9 + 2 x 1e9 = 5e9 exceeds 32 bits, and scaled by 10000 it needs 64-bit arithmetic all
    // the way to the formatted strings.
    EXPECT_EQ(doc.KINGAKU_KEI, yen(5000000000));
    EXPECT_EQ(doc.ZEI_GAKU, yen(250000000));
    EXPECT_EQ(doc.TOTALKIN, "\\5,000,000,000-");
    EXPECT_EQ(KEISAN_DISP(doc)[3], "税込合計 = 5,250,000,000");
}

// The full recalculation may touch any row; the line recalculation names its
// row, so a view repaints that one row and not the sheet.
TEST_F(TotalsTest, RecalculationNotifiesTheViewsOfTheRowsItTouched)
{
    doc.SG1.setCell(col::Quantity, 3, "2");
    doc.SG1.setCell(col::UnitPrice, 3, "50");
    std::vector<DocumentChange> seen;
    doc.addListener([&](const DocumentChange& c) { seen.push_back(c); });

    // A full pass announces one whole-sheet cell change, then Totals.
    doc.recalculateAll();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].kind, Change::Cells);
    EXPECT_TRUE(seen[0].wholeSheet());
    EXPECT_EQ(seen[1].kind, Change::Totals);

    seen.clear();
    // A line pass names row 3 as both first and last row, so a view repaints only that row.
    doc.recalculateLine(3);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].kind, Change::Cells);
    EXPECT_FALSE(seen[0].wholeSheet());
    EXPECT_EQ(seen[0].firstRow, 3);
    EXPECT_EQ(seen[0].lastRow, 3);
    EXPECT_EQ(seen[1].kind, Change::Totals);
}

TEST_F(TotalsTest, TaxOfExactMultiplesLosesNoYen)
{
    // In binary floating point 31,500 - 31,500 / 1.05 lands below 1,500 and
    // 10,500 / 1.05 above 10,000 (a gross profit of 10,001 once rounded away
    // from zero); every one of these must come out exact.
    for (std::int64_t k = 1; k <= 3000; ++k) {
        SCOPED_TRACE(k);
        doc = Estimate();
        doc.HASU_MODE = FractionMode::RoundUp;
        lines({{"1", std::to_string(21 * k).c_str(), "", ""}});
        doc.UTIZEIClick(true);
        ASSERT_EQ(doc.ZEI_GAKU, yen(k));
        ASSERT_EQ(KEISAN_DISP(doc)[5], "粗利計 = " + formatMoney(yen(20 * k)));
        doc.UTIZEIClick(false);
        lines({{"1", std::to_string(20 * k).c_str(), "", ""}});
        doc.recalculateAll();
        ASSERT_EQ(doc.ZEI_GAKU, yen(k));
    }
}

TEST_F(TotalsTest, AZeroPriceThatIsNoExcludedTextDoesNotStopTheSheet)
{
    // "00" and "0.0" read as zero and reach the ratio's division; that line
    // gets no rate, and the lines after it are computed as usual.
    doc.UTIZEI = true;
    lines({{"1", "00", "50", ""}, {"1", "0.0", "50", ""}, {"2", "1050", "500", ""}});
    // Row 3 with tax included: amount 2 x 1050 = 2100, tax 2100 - 2000 = 100, and cost 500 against
    // the net unit price 1000 gives rate 50. GENKA_KEI sums 50 + 50 + 1000.
    doc.recalculateAll();
    EXPECT_EQ(doc.SG1.cell(col::Rate, 1), "");
    EXPECT_EQ(doc.SG1.cell(col::Rate, 2), "");
    EXPECT_EQ(doc.SG1.cell(col::CostTotal, 1), "50");
    EXPECT_EQ(doc.SG1.cell(col::Amount, 3), "2100");
    EXPECT_EQ(doc.SG1.cell(col::Rate, 3), "50");
    EXPECT_EQ(doc.KINGAKU_KEI, yen(2100));
    EXPECT_EQ(doc.GENKA_KEI, yen(1100));
    EXPECT_EQ(doc.ZEI_GAKU, yen(100));
}
