// The painting rules of the five grids: fills, text colours, placement and
// the text a cell shows, read from the rules the models paint by.
#include "ui/sheet/CellLook.h"

#include "ui/colors/ColorTable.h"
#include "ui/colors/WinColor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace yorozu::test {
namespace {

const QColor kWhite(255, 255, 255), kLime(0, 255, 0), kRed(255, 0, 0), kMagenta(255, 0, 255), kNavy(0, 0, 128),
    kAqua(0, 255, 255), kBlack(0, 0, 0), kBlue(0, 0, 255);

// A grid of the sheet's columns with four data rows, the table's start colours.
struct LookFixture : ::testing::Test {
    StringGrid grid{5};
    ColorTable colors;

    CellSource source(GridLook look, MemoMode memo = MemoMode::Text, int decimals = 2) const
    {
        return CellSource{grid, look, colors.values, memo, decimals};
    }
    QColor slot(int s) const { return fromWinColor(colors[s]); }
};

using CellFill = LookFixture;

TEST_F(CellFill, EvenRowsAreStripedAndTheSheetsCodeColumnsNever)
{
    const QColor sheetStripe(209, 211, 254);
    ASSERT_EQ(slot(ColorTable::Stripe), sheetStripe) << "the start value of the stripe";
    colors.values[ColorTable::Stripe] = toWinColor(QColor(1, 2, 3)); // the print copies follow the user's stripe
    const QColor userStripe(1, 2, 3);
    const QColor partsStripe(244, 243, 242);
    struct Case {
        GridLook look;
        int col;
        QColor odd, even; // rows 1 and 3, row 2
    };
    const Case cases[] = {
        {GridLook::Sheet, col::Description, kWhite, userStripe},
        {GridLook::Sheet, col::Amount, kWhite, userStripe},
        {GridLook::Sheet, col::Dai, kWhite, kWhite},
        {GridLook::Sheet, col::Cyu, QColor(157, 255, 255), QColor(157, 255, 255)},
        {GridLook::Sheet, col::Syo, kWhite, kWhite},
        {GridLook::Totals, col::Description, kWhite, QColor(209, 211, 254)},
        {GridLook::Totals, col::Dai, kWhite, QColor(209, 211, 254)},
        {GridLook::PrintCopy, col::Description, kWhite, userStripe},
        {GridLook::PrintCopy, col::Cyu, kWhite, userStripe},
        {GridLook::Parts, col::Description, kWhite, partsStripe},
        {GridLook::Parts, col::Cyu, kWhite, partsStripe},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "look " << static_cast<int>(c.look) << " col " << c.col);
        EXPECT_EQ(cellFill(source(c.look), c.col, 1), c.odd);
        EXPECT_EQ(cellFill(source(c.look), c.col, 2), c.even);
        EXPECT_EQ(cellFill(source(c.look), c.col, 3), c.odd);
    }
}

TEST_F(CellFill, ATaxExemptRowIsLimeExceptTheSheetsCodeColumns)
{
    grid.setCell(col::TaxExempt, 2, "1");
    for (int c = 1; c < StringGrid::kColumns; ++c) {
        SCOPED_TRACE(c);
        const bool code = c >= col::Dai && c <= col::Syo;
        EXPECT_EQ(cellFill(source(GridLook::Sheet), c, 2) == kLime, !code);
        EXPECT_EQ(cellFill(source(GridLook::Totals), c, 2), kLime);
        EXPECT_EQ(cellFill(source(GridLook::PrintCopy), c, 2), kLime);
        EXPECT_NE(cellFill(source(GridLook::Parts), c, 2), kLime) << "the parts grid knows no tax-exempt rows";
    }
    // Only "1" marks the row.
    grid.setCell(col::TaxExempt, 3, "0");
    EXPECT_EQ(cellFill(source(GridLook::Sheet), col::Description, 3), kWhite);
}

TEST_F(CellFill, FixedCellsTakeTheirGridsColours)
{
    EXPECT_EQ(cellFill(source(GridLook::Sheet), col::No, 2), QColor(128, 128, 255));
    EXPECT_EQ(cellInk(source(GridLook::Sheet), col::No, 2), kWhite);
    EXPECT_EQ(cellFill(source(GridLook::Parts), col::No, 2), slot(ColorTable::Fixed2));
    EXPECT_EQ(cellInk(source(GridLook::Parts), col::No, 2), kBlack);
    for (const auto look : {GridLook::Totals, GridLook::PrintCopy}) {
        EXPECT_EQ(cellFill(source(look), col::No, 1), kAqua);
        EXPECT_EQ(cellInk(source(look), col::No, 1), kNavy);
        EXPECT_EQ(fixedColors(look, colors.values).fill, kAqua);
    }
    // A changed table shows at once: the rules read it on every paint.
    colors.values[ColorTable::Fixed] = toWinColor(QColor(10, 20, 30));
    EXPECT_EQ(cellFill(source(GridLook::Sheet), col::No, 1), QColor(10, 20, 30));
    EXPECT_EQ(fixedColors(GridLook::Sheet, colors.values).fill, QColor(10, 20, 30));
}

using CellInk = LookFixture;

TEST_F(CellInk, FiguresAreRedWhenNegativeAndMagentaWithADecimalPoint)
{
    struct Case {
        const char* cell;
        QColor ink;
    };
    const Case cases[] = {
        {"-1500", kRed},     {"-", kRed},           {"1500", kBlack},
        {"12.5", kMagenta},  {"-12.5", kMagenta},   // magenta wins over red
        {"2.00", kBlack},    // shown as "2": no point to see
        {"0.001", kBlack},   // shown as "0" with two decimals
        {"", kBlack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        grid.setCell(col::UnitPrice, 1, c.cell);
        EXPECT_EQ(cellInk(source(GridLook::Sheet), col::UnitPrice, 1), c.ink);
        EXPECT_EQ(cellInk(source(GridLook::PrintCopy), col::UnitPrice, 1), c.ink);
    }
    // Text columns keep their own colour whatever they hold.
    grid.setCell(col::Description, 1, "-12.5");
    EXPECT_EQ(cellInk(source(GridLook::Sheet), col::Description, 1), kBlack);
    // The rate is a percentage, not a figure: it keeps its column's colour.
    grid.setCell(col::Rate, 1, "-12.5");
    EXPECT_EQ(cellInk(source(GridLook::Sheet), col::Rate, 1), kBlack);
}

TEST_F(CellInk, EachColumnTakesItsSlot)
{
    // Every slot a different colour, so a column reading its neighbour's slot shows.
    for (int s = ColorTable::FirstColumnFont; s <= ColorTable::MemoFont; ++s)
        colors.values[static_cast<size_t>(s)] = toWinColor(QColor(s, 100, 100));
    const std::vector<std::pair<int, int>> columnSlots = {
        {col::Dai, 9},       {col::Description, 10}, {col::TaxExempt, 11}, {col::Shape, 12},
        {col::Quantity, 13}, {col::Unit, 14},        {col::UnitPrice, 15}, {col::CostPrice, 16},
        {col::Amount, 17},   {col::CostTotal, 18},   {col::Rate, 19},      {col::Memo, 20},
    };
    for (const auto look : {GridLook::Sheet, GridLook::Totals, GridLook::PrintCopy, GridLook::Parts}) {
        for (const auto& [c, s] : columnSlots) {
            SCOPED_TRACE(testing::Message() << "look " << static_cast<int>(look) << " col " << c);
            EXPECT_EQ(cellInk(source(look), c, 1), QColor(s, 100, 100));
        }
    }
    // The middle and small codes: navy, but the parts grid's own text colour.
    for (const int c : {col::Cyu, col::Syo}) {
        EXPECT_EQ(cellInk(source(GridLook::Sheet), c, 1), kNavy);
        EXPECT_EQ(cellInk(source(GridLook::Totals), c, 1), kNavy);
        EXPECT_EQ(cellInk(source(GridLook::Parts), c, 1), kBlack);
    }
}

TEST_F(CellInk, StartColoursOfTheTable)
{
    // A first start: yellow editors, white fixed text, black columns and a blue memo.
    EXPECT_EQ(slot(ColorTable::Editor), QColor(255, 255, 0));
    EXPECT_EQ(slot(ColorTable::Fixed), QColor(128, 128, 255));
    EXPECT_EQ(slot(ColorTable::FixedFont), kWhite);
    EXPECT_EQ(slot(ColorTable::Stripe2), QColor(244, 243, 242));
    EXPECT_EQ(slot(ColorTable::FixedFont2), kBlack);
    EXPECT_EQ(slot(ColorTable::ColorBar), kLime);
    EXPECT_EQ(slot(ColorTable::ColorBarStored), kLime);
    EXPECT_LT(colors[ColorTable::Fixed2], 0) << "the system's button face";
    EXPECT_EQ(cellInk(source(GridLook::Sheet), col::Rate, 1), kBlack);
    EXPECT_EQ(cellInk(source(GridLook::Sheet), col::Memo, 1), kBlue);
}

using CellText = LookFixture;

TEST_F(CellText, FiguresRatesAndTextsAsShown)
{
    struct Case {
        int col;
        const char* cell;
        const char* shown;
    };
    const Case cases[] = {
        {col::Quantity, "1234.5", "1,234.5"},
        {col::Amount, "-1500", "-1,500"},
        {col::UnitPrice, "1234.567", "1,234.57"},
        {col::UnitPrice, "7", "7"},
        {col::UnitPrice, "-", "-"},
        {col::UnitPrice, "abc", "abc"},   // no number: shown as it stands
        {col::UnitPrice, "\\12", "¥12"},
        {col::Rate, "66.666", "66.7%"},
        {col::Rate, "5", "5.0%"},
        {col::Rate, "", ""},
        {col::Rate, "x", "x"},
        {col::Description, "\\ 値引き", "¥ 値引き"},
        {col::Memo, "1500", "1500"},      // text memo
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        grid.setCell(c.col, 1, c.cell);
        EXPECT_EQ(cellText(source(GridLook::Sheet), c.col, 1), QString::fromUtf8(c.shown));
    }
}

TEST_F(CellText, ThreeDecimalsFollowTheNumericEditor)
{
    grid.setCell(col::UnitPrice, 1, "1.2345");
    EXPECT_EQ(cellText(source(GridLook::Sheet, MemoMode::Text, 2), col::UnitPrice, 1), "1.23");
    EXPECT_EQ(cellText(source(GridLook::Sheet, MemoMode::Text, 3), col::UnitPrice, 1), "1.235");
    EXPECT_EQ(cellText(source(GridLook::Parts, MemoMode::Text, 3), col::UnitPrice, 1), "1.235");
}

TEST_F(CellText, TheMemoColumnByGridAndMode)
{
    grid.setCell(col::Memo, 1, "12500");
    grid.setCell(col::Memo, 2, "現場渡し");
    // Numeric memo mode: a figure, and a memo that is no number shows nothing.
    EXPECT_EQ(placementOf(GridLook::Sheet, col::Memo, MemoMode::Numeric), Placement::Figure);
    EXPECT_EQ(cellText(source(GridLook::Sheet, MemoMode::Numeric), col::Memo, 1), "12,500");
    EXPECT_EQ(cellText(source(GridLook::Sheet, MemoMode::Numeric), col::Memo, 2), "");
    EXPECT_EQ(grid.cell(col::Memo, 2), "現場渡し") << "the cell keeps its memo";
    EXPECT_EQ(placementOf(GridLook::Sheet, col::Memo, MemoMode::Text), Placement::Left);
    // The totals grid keeps the gross profit there; the others show the text.
    EXPECT_EQ(placementOf(GridLook::Totals, col::Memo, MemoMode::Text), Placement::Figure);
    EXPECT_EQ(cellText(source(GridLook::Totals), col::Memo, 1), "12,500");
    EXPECT_EQ(cellText(source(GridLook::PrintCopy, MemoMode::Numeric), col::Memo, 2), "現場渡し");
    EXPECT_EQ(placementOf(GridLook::Parts, col::Memo, MemoMode::Numeric), Placement::Left);
}

TEST(CellPlacement, ColumnsByGrid)
{
    using P = Placement;
    // Per column 0..17: sheet, totals, print copy, parts.
    const std::vector<std::array<P, 4>> table = {
        {P::Centre, P::Centre, P::Centre, P::Centre},   // 0
        {P::Centre, P::Centre, P::Centre, P::Centre},   // 1
        {P::Centre, P::Centre, P::Centre, P::Left},     // 2
        {P::Centre, P::Centre, P::Centre, P::Left},     // 3
        {P::Centre, P::Centre, P::Centre, P::Left},     // 4
        {P::Centre, P::Centre, P::Centre, P::Left},     // 5
        {P::Left, P::Left, P::Left, P::Left},           // 6
        {P::Left, P::Left, P::Left, P::Left},           // 7
        {P::Left, P::Left, P::Left, P::Left},           // 8
        {P::Left, P::Left, P::Left, P::Left},           // 9
        {P::Figure, P::Figure, P::Figure, P::Figure},   // 10
        {P::Centre, P::Centre, P::Centre, P::Centre},   // 11
        {P::Figure, P::Figure, P::Figure, P::Figure},   // 12
        {P::Figure, P::Figure, P::Figure, P::Figure},   // 13
        {P::Figure, P::Figure, P::Figure, P::Figure},   // 14
        {P::Figure, P::Figure, P::Figure, P::Figure},   // 15
        {P::Percent, P::Percent, P::Percent, P::Percent}, // 16
        {P::Left, P::Figure, P::Left, P::Left},         // 17 (text memo)
    };
    const GridLook looks[] = {GridLook::Sheet, GridLook::Totals, GridLook::PrintCopy, GridLook::Parts};
    for (int c = 0; c < 18; ++c)
        for (int l = 0; l < 4; ++l)
            EXPECT_EQ(placementOf(looks[l], c, MemoMode::Text), table[static_cast<size_t>(c)][static_cast<size_t>(l)])
                << "col " << c << " look " << l;
}

TEST(CellRowKind, HeadingsAndTotalsStandOut)
{
    StringGrid g(12);
    const std::vector<std::array<const char*, 3>> rows = {
        {"", "", ""},      // 1 ordinary line
        {"A", "", ""},     // 2 large heading
        {"", "B", ""},     // 3 middle heading
        {"", "", "C"},     // 4 small heading
        {"#", "", ""},     // 5 heading outside the groups
        {"\\", "", ""},    // 6 discount line
        {"@", "", ""},     // 7 closing line
        {"*", "", ""},     // 8 the user's subtotal line
        {"$", "", ""},     // 9 large subtotal of a copy
        {"A", "$", ""},    // 10 middle subtotal of a copy
        {"%", "", ""},     // 11 total row of a copy
    };
    for (size_t i = 0; i < rows.size(); ++i)
        for (int c = 0; c < 3; ++c)
            g.setCell(c + 1, static_cast<int>(i) + 1, rows[i][static_cast<size_t>(c)]);
    using K = RowKind;
    const std::vector<K> sheet = {K::Ordinary, K::Heading, K::Heading, K::Heading, K::Heading, K::Ordinary,
                                  K::Ordinary, K::Total,   K::Heading, K::Heading, K::Heading};
    // The copies carry the codes down every line: only the marks count.
    const std::vector<K> copy = {K::Ordinary, K::Ordinary, K::Ordinary, K::Ordinary, K::Heading, K::Ordinary,
                                 K::Ordinary, K::Total,    K::Total,    K::Total,    K::Total};
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        EXPECT_EQ(rowKind(GridLook::Sheet, g, r), sheet[i]) << "row " << r;
        EXPECT_EQ(rowKind(GridLook::PrintCopy, g, r), copy[i]) << "row " << r;
    }
    EXPECT_EQ(rowKind(GridLook::Totals, g, 2), K::Heading);
    EXPECT_EQ(rowKind(GridLook::Totals, g, 11), K::Total);
    EXPECT_EQ(rowKind(GridLook::Totals, g, 6), K::Ordinary);
}

} // namespace
} // namespace yorozu::test
