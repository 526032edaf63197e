/*
 * Checks the survey print's page layout: each test fills estimate rows, then runs the same steps
 * the print command does and inspects the resulting page items by text, position, colour and font.
 * SetUp writes the settings files into a temporary folder that the layout reads, so the company
 * name and the two tag colours asserted below come from there. `fill` must run before `survey`.
 * `survey` sets the print kind and spacing, recalculates, runs SYUKEI_MAKE and SEKISAN_MAKE, and
 * only then lays out the sheet. Tests that loop over cases reset `doc` or overwrite the same rows
 * before each run.
 */
#include "core/copies/Survey.h"
#include "core/document/Estimate.h"
#include "print/images/PrintImages.h"
#include "print/sheet/EstimateSheet.h"
#include "print/support/FixedMeasure.h"
#include "print/support/PageQuery.h"
#include "print/support/Sheets.h"

#include "../../files/support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>

namespace yorozu {
namespace {

// Must equal the "[小計色]" value written in SetUp; tags and figures are compared against it.
constexpr std::uint32_t kSubtotalColour = 255;  // "[小計色]="
// Must equal the "[合計色]" value written in SetUp.
constexpr std::uint32_t kTotalColour = 65280;   // "[合計色]="

// A sheet line with its classification codes; quantity 1, so the price is the amount.
struct Line {
    // Each field goes into its grid cell as written; an empty code leaves that classification
    // column blank.
    std::string dai, cyu, syo, description, price, cost;
};

class SurveySheet : public ::testing::Test {
protected:
    test::TempFolder dir;
    Estimate doc;
    PrintImages images;
    test::FixedMeasure measure;

    // Runs before every test, so each test starts with a fresh folder holding the same lines in
    // both settings files.
    void SetUp() override
    {
        for (const char* file : {"SET3.INI", "SET.INI"})
            test::writeSettings(dir.path(), file,
                                {"[社名]=山田建設", "[小計色]=255", "[合計色]=65280", "[最下行]=0"});
    }

    // Rows are written from row 1 onward; a second call overwrites the earlier rows with the new
    // lines.
    void fill(const std::vector<Line>& lines)
    {
        // Without the shape column the descriptions fit and keep their row's height.
        doc.SunpouClick(false);
        // Keeps at least two spare rows and never fewer than 31 rows: 25 lines give 31 rows and 30
        // lines give 32.
        doc.SG1.setRowCount(std::max<int>(31, static_cast<int>(lines.size()) + 2));
        doc.SG1.renumber();
        int r = 1;
        for (const auto& l : lines) {
            doc.SG1.setCell(col::Dai, r, l.dai);
            doc.SG1.setCell(col::Cyu, r, l.cyu);
            doc.SG1.setCell(col::Syo, r, l.syo);
            doc.SG1.setCell(col::Description, r, l.description);
            doc.SG1.setCell(col::Quantity, r, "1");
            doc.SG1.setCell(col::Unit, r, "式");
            doc.SG1.setCell(col::UnitPrice, r, l.price);
            doc.SG1.setCell(col::CostPrice, r, l.cost);
            ++r;
        }
    }

    // The survey print as the print command prepares and lays it out, one
    // device pixel per page unit.
    PageList survey(int lineCode = 118, PageRange range = {})
    {
        doc.setPRN_S(PrintKind::Survey);
        // Only 100 and 80 select a different spacing (indices 1 and 2); 118 and any other code use
        // index 0.
        doc.setGYOUKAN(lineSpacingOf(lineCode == 100 ? 1 : lineCode == 80 ? 2 : 0));
        doc.recalculateAll();
        // A non-fatal check, so the layout below still runs and its own assertions still report
        // when the tally does not complete.
        EXPECT_TRUE(SYUKEI_MAKE(doc, {}).completed);
        SEKISAN_MAKE(doc, {});
        const bool landscape = doc.MUKI == OrientationChoice::Landscape;
        // Landscape swaps the long and short sides of the page area.
        const PrintArea area{landscape ? kPageLong : kPageShort, landscape ? kPageShort : kPageLong, 600};
        return layoutSurveySheet(doc, dir.path(), images, lineCode, range, area, measure);
    }
};

// Number texts are right-aligned in a fixed width: compared without their padding.
std::vector<const PageItem*> numbersOf(const Page& page, std::string_view digits)
{
    std::vector<const PageItem*> out;
    for (const auto& item : page) {
        std::string_view t = item.text;
        // Only leading spaces are dropped; trailing spaces would still make the comparison fail.
        while (!t.empty() && t.front() == ' ')
            t.remove_prefix(1);
        if (item.kind == ItemKind::Text && t == digits)
            out.push_back(&item);
    }
    return out;
}

// Headings of every level; the tables below drop the lower codes.
std::vector<Line> headings(bool middle, bool small)
{
    // The group under B adds up to 2000 + 3000 + 400 + 500 + 600 = 6500. With `middle` and `small`
    // false, only A and B carry a code.
    return {{"A", "", "", "仮設工事", "1000", "600"},
            {"B", "", "", "本体工事", "2000", ""},
            {"", middle ? "R" : "", "", "屋根工事", "3000", ""},
            {"", "", small ? "S" : "", "瓦", "400", ""},
            {"", middle ? "W" : "", "", "外壁工事", "500", ""},
            {"", "", small ? "T" : "", "塗装", "600", ""}};
}

TEST_F(SurveySheet, HeadingsCarryTheTagOfTheirLevelByTheLevelsInUse)
{
    const struct {
        const char* name;
        bool middle, small;
        std::map<std::string, std::string> tags; // description -> tag
    } cases[] = {
        {"large only", false, false, {}},
        {"large and middle", true, false, {{"屋根工事", "[小計]"}, {"外壁工事", "[小計]"}}},
        {"all three", true, true, {{"屋根工事", "[中計]"}, {"外壁工事", "[中計]"}, {"瓦", "[小計]"}, {"塗装", "[小計]"}}},
    };
    // Every case fills the same six rows of the shared document, so no rows from an earlier case
    // remain.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fill(headings(c.middle, c.small));
        const auto pages = survey();
        ASSERT_EQ(pages.pages.size(), 1u);
        const Page& page = pages.pages[0];
        std::map<std::string, std::string> found;
        for (const auto& item : page) {
            if (item.text != "[中計]" && item.text != "[小計]")
                continue;
            // The tag sits 4 units below its row's text, centred in the unit-price column.
            const PageItem* description = nullptr;
            // Looks for the text at the tag's height minus 4 and at x 270; if several match, the
            // last one is used.
            for (const auto& d : page)
                if (d.kind == ItemKind::Text && d.y == item.y - 4 && d.x == 252 + 18)
                    description = &d;
            ASSERT_NE(description, nullptr) << item.text << " at " << item.y;
            found[description->text] = item.text;
            EXPECT_EQ(item.colour, item.text == "[中計]" ? kTotalColour : kSubtotalColour);
            EXPECT_EQ(item.font.size, 12);
            // Centred in a 306-unit column starting at 2122 and truncated. For example, a tag 100
            // units wide gives (306 - 100) * 0.5 + 2122 = 2225.
            EXPECT_EQ(item.x, truncate((306 - measure.width(item.text, item.font)) * 0.5L + 2122));
        }
        // Comparing the whole map fails on a missing tag, an extra tag, or a tag on the wrong row.
        EXPECT_EQ(found, c.tags);
    }
}

TEST_F(SurveySheet, TheTableListsTheSurveyCopyWithItsSubtotalsAndCosts)
{
    fill(headings(true, true));
    doc.setGENKA_P(true);
    const auto pages = survey();
    const Page& page = pages.pages[0];
    // 本体工事 stands for its whole group: 2000 + 3000 + 400 + 500 + 600.
    const PageItem* large = test::onlyText(page, "本体工事");
    ASSERT_NE(large, nullptr);
    // Its amount, raised for the cost line; under the quantity the margin in red (no cost given).
    const auto figures = numbersOf(page, "6,500");
    // Exactly two "6,500" texts: the amount 25 above the heading's text and the red margin 25
    // below it.
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(figures[0]->y, large->y - 25);
    EXPECT_EQ(figures[0]->colour, 0u);
    EXPECT_EQ(figures[1]->y, large->y + 25);
    EXPECT_EQ(figures[1]->colour, 255u);
    // The cost line under 仮設工事: its cost total in red.
    const PageItem* temporary = test::onlyText(page, "仮設工事");
    ASSERT_NE(temporary, nullptr);
    bool costShown = false;
    // "600" appears more than once (塗装's price and 仮設工事's cost), so any one red item 25 below 仮設工事
    // is accepted.
    for (const auto* cost : numbersOf(page, "600"))
        costShown = costShown || (cost->y == temporary->y + 25 && cost->colour == 255);
    EXPECT_TRUE(costShown);
}

TEST_F(SurveySheet, OnlyAnEstimatesFirstPageReferToTheSeparateSheet)
{
    const struct {
        const char* kind;
        int MUKI;
        bool note;
        int x, y;
    } cases[] = {
        {"estimate", 0, true, 252, 3900}, {"rough", 0, true, 252, 3900},   {"unit-price", 0, true, 252, 3900},
        {"cost", 0, true, 252, 3900},     {"invoice", 0, false, 0, 0},     {"delivery", 0, false, 0, 0},
        {"estimate", 1, true, 320, 2746}, {"invoice", 1, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.MUKI ? " landscape" : " portrait"));
        // A fresh document each case, so print flags set by the previous case do not carry over.
        doc = Estimate();
        fill(headings(true, false));
        doc.setMUKI(orientationChoiceOf(c.MUKI));
        const std::string kind = c.kind;
        doc.setSEIQ(kind == "invoice");
        doc.setNOHIN(kind == "delivery");
        doc.setGAISAN(kind == "rough");
        doc.setTANKA(kind == "unit-price");
        doc.setGENKA_P(kind == "cost");
        const auto pages = survey();
        const PageItem* note = test::onlyText(pages.pages[0], "◎見積明細は別紙参照ください。");
        EXPECT_EQ(note != nullptr, c.note);
        // The position is checked only when the note is expected and found; the presence check
        // above already reports a mismatch.
        if (note && c.note) {
            EXPECT_EQ(note->x, c.x);
            EXPECT_EQ(note->y, c.y);
        }
    }
}

TEST_F(SurveySheet, TheNoteFollowsTheFooterOfTheLineSpacing)
{
    fill(headings(true, false));
    // The sheet is laid out again for each code on the same filled rows.
    for (const auto& [code, y] : {std::pair{118, 3900}, std::pair{100, 3950}, std::pair{80, 3970}}) {
        SCOPED_TRACE(code);
        const auto pages = survey(code);
        const PageItem* note = test::onlyText(pages.pages[0], "◎見積明細は別紙参照ください。");
        ASSERT_NE(note, nullptr);
        // The smaller spacings lift the whole sheet by a fixed number of pixels.
        EXPECT_EQ(note->y, y + (code == 100 ? -50 : code == 80 ? -75 : 0));
    }
}

TEST_F(SurveySheet, LaterPagesAreLabelledAsTheStatementsPages)
{
    for (int MUKI : {0, 1}) {
        SCOPED_TRACE(MUKI);
        doc = Estimate();
        std::vector<Line> lines;
        // Twenty-five large headings overflow the first page; the assertion below requires at
        // least two pages.
        for (int i = 1; i <= 25; ++i)
            lines.push_back({"K" + std::to_string(i), "", "", "工種" + std::to_string(i), "100", ""});
        fill(lines);
        doc.setMUKI(orientationChoiceOf(MUKI));
        const auto pages = survey();
        ASSERT_GE(pages.pages.size(), 2u);
        EXPECT_EQ(test::textsOf(pages.pages[0], "次頁へつづく").size(), 1u);
        const std::string label = MUKI ? "明細-【 2 】" : "明細 【 2 】";
        const PageItem* footer = test::onlyText(pages.pages[1], label);
        ASSERT_NE(footer, nullptr);
        const int left = MUKI ? 320 : 252, right = MUKI ? 3920 : 2758;
        // The label is centred between the page's left and right edges for the orientation and
        // truncated, as the tag is above.
        EXPECT_EQ(footer->x, truncate((right - left - measure.width(label, footer->font)) * 0.5L + left));
        EXPECT_EQ(footer->y, MUKI ? 2746 : 3900);
        // "【 2 】" on its own, as an exact text, must not appear on any page.
        EXPECT_FALSE(test::anyPageHas(pages, "【 2 】")) << "the estimate sheet's label is not used";
        EXPECT_TRUE(test::textsOf(pages.pages[1], "◎見積明細は別紙参照ください。").empty());
        EXPECT_NE(test::onlyText(pages.pages[1], "山田建設"), nullptr) << "the company name stays at the left";
    }
}

TEST_F(SurveySheet, AStartPageBeyondTheStatementGivesNoPage)
{
    fill(headings(true, true));
    // Six heading rows cannot reach a third page, so a range starting at 3 yields an empty list,
    // not an error.
    EXPECT_TRUE(survey(118, {3, 9999}).pages.empty());
    const auto second = survey(118, {1, 1});
    EXPECT_EQ(second.pages.size(), 1u);
}

} // namespace
} // namespace yorozu
