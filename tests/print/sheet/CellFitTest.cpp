// Texts of the detail table stay inside the cells they are centred in: a
// label that is wider than its column at the row size is shrunk into it
// instead of running over the column lines.
#include "core/copies/PrintCopy.h"
#include "core/document/Estimate.h"
#include "print/images/PrintImages.h"
#include "print/page/TextMeasure.h"
#include "print/page/PageGeometry.h"
#include "print/sheet/EstimateSheet.h"
#include "print/support/FixedMeasure.h"
#include "print/support/PageQuery.h"
#include "print/support/Sheets.h"

#include "../../files/support/TempFolder.h"

#include <gtest/gtest.h>

namespace yorozu {
namespace {

class CellFit : public ::testing::Test {
protected:
    test::TempFolder dir;
    Estimate doc;
    PrintImages images;
    test::FixedMeasure measure;

    // The sheet as the print command prepares and lays it out, one device
    // pixel per page unit, so that x positions read as page units.
    PageList sheet(bool landscape, int lineCode)
    {
        doc.setMUKI(landscape ? OrientationChoice::Landscape : OrientationChoice::Portrait);
        doc.setGYOUKAN(lineCode == 100 ? LineSpacing::Middle : lineCode == 80 ? LineSpacing::Small : LineSpacing::Large);
        doc.recalculateAll();
        EXPECT_TRUE(SYOKEI_MAKE(doc, {}).completed);
        const PrintArea area{landscape ? kPageLong : kPageShort, landscape ? kPageShort : kPageLong, 600};
        return layoutEstimateSheet(doc, dir.path(), images, lineCode, {}, area, measure);
    }

    // Whether the text item lies between the two column lines.
    void expectInside(const PageItem& item, int left, int right)
    {
        const int width = measure.width(item.text, item.font);
        EXPECT_GE(item.x, left) << item.text << " starts left of its column at size " << item.font.size;
        EXPECT_LE(item.x + width, right) << item.text << " ends right of its column at size " << item.font.size;
    }
};

struct Layout {
    const char* name;
    bool landscape;
    int lineCode;
    int unit, price; // the unit / unit-price and unit-price / amount boundaries
};

const Layout kLayouts[] = {
    {"portrait, large spacing", false, 118, 2122, 2428},
    {"portrait, small spacing", false, 80, 2122, 2428},
    {"landscape, middle spacing", true, 100, 3150, 3530},
};

// The subtotal rows of the kind "小計" centre their labels in the unit-price
// column; the labels are wider than that column at the row size, so they
// shrink into it.
TEST_F(CellFit, SubtotalLabelsShrinkIntoTheUnitPriceColumn)
{
    doc.setPRN_S(PrintKind::Subtotal);
    test::fillLines(doc, {{"A", "仮設工事", "1", "式", "1000"},
                          {"", "足場", "1", "式", "1000"},
                          {"", "枠組足場", "1", "式", "1000"},
                          {"", "養生", "1", "式", "1000"}});
    doc.SG1.setCell(col::Cyu, 2, "a");
    doc.SG1.setCell(col::Syo, 3, "s");
    for (const auto& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        const PageList pages = sheet(layout.landscape, layout.lineCode);
        ASSERT_FALSE(pages.pages.empty());
        int labels = 0;
        for (const char* label : {"【　小　計　】", "【　中　計　】", "【　大　計　】"}) {
            for (const PageItem* item : test::textsOf(pages.pages[0], label)) {
                expectInside(*item, layout.unit, layout.price);
                ++labels;
            }
        }
        EXPECT_EQ(labels, 3) << "one subtotal row of each level";
    }
}

// The cost copy writes a second line under each line: the margin under the
// quantity and the rate under the unit. A margin of six figures and a rate
// with its decimal and "%" are wider than their columns at 11 points; they
// shrink into them and keep their colours.
TEST_F(CellFit, CostLineFiguresShrinkIntoTheirColumns)
{
    struct CostLayout {
        const char* name;
        bool landscape;
        int shape, qty, unit; // shape / quantity, quantity / unit, unit / unit price
    };
    // The cost copy is always printed at the large spacing.
    const CostLayout layouts[] = {{"portrait", false, 1792, 1982, 2122}, {"landscape", true, 2700, 2980, 3150}};
    doc.setGENKA_P(true);
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.name);
        test::fillLines(doc, {{"", "外壁塗装", "410", "m2", "3650"}});
        doc.SG1.setCell(col::CostPrice, 1, "2600");
        const PageList pages = sheet(layout.landscape, 118);
        ASSERT_FALSE(pages.pages.empty());
        const std::string rate = doc.SGP.cell(col::Rate, 1);
        ASSERT_FALSE(rate.empty());
        // The line and the total rows under it carry the same figures.
        const struct {
            std::string text;
            int left, right;
            std::uint32_t colour;
        } figures[] = {{"430,500", layout.shape, layout.qty, 255u}, {rate + "%", layout.qty, layout.unit, 16711680u}};
        for (const auto& figure : figures) {
            const auto items = test::textsOf(pages.pages[0], figure.text);
            ASSERT_FALSE(items.empty()) << figure.text;
            for (const PageItem* item : items) {
                expectInside(*item, figure.left, figure.right);
                EXPECT_EQ(item->colour, figure.colour) << figure.text;
            }
        }
    }
}

// A quantity with decimals or a nine-digit price is wider than its column
// at the row size; it is drawn smaller, still right-aligned, instead of
// running over the column line into the next cell. A figure that fits keeps
// the row size.
TEST_F(CellFit, WideFiguresShrinkIntoTheirColumns)
{
    struct FigureLayout {
        const char* name;
        bool landscape;
        int shape, qty, unit, price, amount;
    };
    const FigureLayout layouts[] = {{"portrait", false, 1792, 1982, 2122, 2428, 2758},
                                    {"landscape", true, 2700, 2980, 3150, 3530, 3920}};
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.name);
        test::fillLines(doc, {{"", "配線", "120.25", "m", "987654321"}, {"", "スイッチ", "14", "個", "75"}});
        const PageList pages = sheet(layout.landscape, 118);
        ASSERT_FALSE(pages.pages.empty());
        const auto& page = pages.pages[0];
        const auto* wideQuantity = test::onlyText(page, "120.25");
        const auto* widePrice = test::onlyText(page, "987,654,321");
        // 120.25 x 987,654,321 truncated to the yen, with its separators.
        const auto* wideAmount = test::onlyText(page, "118,765,432,100");
        ASSERT_TRUE(wideQuantity && widePrice && wideAmount);
        expectInside(*wideQuantity, layout.shape, layout.qty);
        expectInside(*widePrice, layout.unit, layout.price);
        expectInside(*wideAmount, layout.price, layout.amount);
        const auto* narrow = test::onlyText(page, "75");
        ASSERT_TRUE(narrow);
        EXPECT_EQ(narrow->font.size, 12) << "a figure that fits keeps the row size";
        EXPECT_LT(wideQuantity->font.size, 12);
    }
}

// A description too long for its column even at the smallest size is split
// in two lines; both lines stay between the row's rules at every spacing,
// measured with the printer's real font metrics on an A4 page at 600 dpi.
TEST_F(CellFit, SplitDescriptionsStayBetweenTheirRowsRules)
{
    QtTextMeasure real{600};
    const std::string longText = "ガルバリウム鋼板縦ハゼ葺き（遮熱塗装品・ｔ０．４）既存撤去後新設工事一式、"
                                 "役物・水切り・雨押え共、足場仮設及び養生費別途";
    for (const auto& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        test::fillLines(doc, {{"", longText, "1", "式", "1000"}, {"", "棟包み", "1", "式", "1000"}});
        doc.setMUKI(layout.landscape ? OrientationChoice::Landscape : OrientationChoice::Portrait);
        doc.setGYOUKAN(layout.lineCode == 100 ? LineSpacing::Middle
                       : layout.lineCode == 80 ? LineSpacing::Small
                                               : LineSpacing::Large);
        doc.recalculateAll();
        ASSERT_TRUE(SYOKEI_MAKE(doc, {}).completed);
        const PrintArea area{layout.landscape ? 7015 : 4960, layout.landscape ? 4960 : 7015, 600};
        const PageList pages = layoutEstimateSheet(doc, dir.path(), images, layout.lineCode, {}, area, real);
        ASSERT_FALSE(pages.pages.empty());
        const Page& page = pages.pages[0];
        // The two lines of the split, in order, and the rules across the table.
        std::vector<const PageItem*> lines;
        std::vector<int> rules;
        for (const auto& item : page) {
            if (item.kind == ItemKind::Text && !item.text.empty() && longText.rfind(item.text, 0) == 0)
                lines.push_back(&item);
            if (item.kind == ItemKind::Line && item.y == item.y2 && item.x2 - item.x > 1000)
                rules.push_back(item.y);
        }
        ASSERT_EQ(lines.size(), 1u) << "the first line of the split";
        const PageItem* first = lines.front();
        const PageItem* second = nullptr;
        for (const auto& item : page)
            if (item.kind == ItemKind::Text && item.x == first->x && item.y > first->y && !item.text.empty() &&
                longText.find(item.text) != std::string::npos && item.text != first->text)
                second = &item;
        ASSERT_NE(second, nullptr) << "the description splits in two lines";
        int above = 0, below = 1 << 30;
        for (int y : rules) {
            if (y <= first->y)
                above = std::max(above, y);
            if (y > first->y)
                below = std::min(below, y);
        }
        EXPECT_GE(first->y, above) << "the first line starts below the rule above its row";
        EXPECT_LE(second->y + real.emHeight(second->font), below)
            << "the second line ends above the rule under its row";
    }
}

} // namespace
} // namespace yorozu
