// The printed estimate's pages as the print command makes them: the print
// copy, its continuation rows, the page breaks, the remarks box, the range
// of the page prompts, the colours of negative figures and the tax note.
#include "core/document/Estimate.h"
#include "print/dispatch/PrintDispatch.h"
#include "print/images/PrintImages.h"
#include "print/sheet/SheetLayouts.h"
#include "print/support/Sheets.h"
#include "ui/dialogs/ScriptedDialogs.h"

#include "../../files/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace yorozu {
namespace {

constexpr std::uint32_t kDiscountColour = 0x0000C0; // a dark red, as Windows writes it (red in the low byte)
constexpr const char* kContinued = "次頁へつづく";

class EstimatePagesTest : public ::testing::Test {
protected:
    test::TempFolder dir;
    Estimate doc;
    PrintImages images;
    ScriptedDialogs dialogs;
    ReferencePrinter printer{600, Paper::A4};
    SheetLayouts layouts;
    PrintDispatch dispatch{{doc, dir.path(), images}, dialogs, printer, layouts};

    void settings(std::vector<std::string> lines) { test::writeSettings(dir.path(), "SET3.INI", lines); }

    const PageList& print(const char* start = "1", const char* end = "9999")
    {
        dialogs.printSetups = {true};
        dialogs.inputs = {QString::fromUtf8(start), QString::fromUtf8(end)};
        dispatch.print();
        EXPECT_EQ(printer.jobs, 1);
        return printer.printed;
    }

    static std::vector<std::string> texts(const Page& page)
    {
        std::vector<std::string> out;
        for (const auto& item : page)
            if (item.kind == ItemKind::Text)
                out.push_back(item.text);
        return out;
    }
    static bool has(const Page& page, const std::string& text)
    {
        const auto t = texts(page);
        return std::find(t.begin(), t.end(), text) != t.end();
    }
    static const PageItem* find(const Page& page, const std::string& text)
    {
        for (const auto& item : page)
            if (item.kind == ItemKind::Text && item.text == text)
                return &item;
        return nullptr;
    }
    // Print-copy rows of the sheet lines alone: the copy adds its own total
    // rows, so the tests count what the copy holds, not what was typed.
    int printCopyRows() const { return doc.SGP.rowCount() - 1; }
};

// A first page holds 19 rows of the print copy; a 20th opens page 2, with
// the continuation row as the 19th row of page 1.
TEST_F(EstimatePagesTest, NineteenRowsFitOnePageTwentyContinueOnPageTwo)
{
    // Find the sheet that makes a copy of exactly 19 rows, then add a line.
    int lines = 1;
    for (; lines < 30; ++lines) {
        test::fillLines(doc, test::numberedLines(lines));
        print();
        if (printCopyRows() >= 19)
            break;
        printer.jobs = 0;
    }
    ASSERT_EQ(printCopyRows(), 19) << "no sheet gave a print copy of 19 rows";
    EXPECT_EQ(printer.printed.pages.size(), 1u);
    EXPECT_FALSE(has(printer.printed.pages[0], kContinued));

    printer.jobs = 0;
    test::fillLines(doc, test::numberedLines(lines + 1));
    const PageList& pages = print();
    ASSERT_EQ(pages.pages.size(), 2u);
    EXPECT_EQ(doc.SGP.cell(col::Dai, 19), "~");
    EXPECT_EQ(doc.SGP.cell(col::Description, 19), kContinued);
    EXPECT_TRUE(has(pages.pages[0], kContinued));
    EXPECT_TRUE(has(pages.pages[0], "品目18"));
    EXPECT_FALSE(has(pages.pages[0], "品目19"));
    EXPECT_TRUE(has(pages.pages[1], "品目19"));
    EXPECT_TRUE(has(pages.pages[1], "【 2 】"));
    EXPECT_FALSE(has(pages.pages[0], "【 1 】"));
}

// Three rows kept for the remarks box: at most 16 copy rows on page 1, and
// the closing "@" lines in the box on page 1, not on page 2.
TEST_F(EstimatePagesTest, RemarksBoxTakesItsRowsAndKeepsTheClosingLinesOnPageOne)
{
    settings({"[備考枠]=3"});
    auto lines = test::numberedLines(10);
    lines.push_back({"@", "納期はご相談ください。", "", "", ""});
    lines.push_back({"@", "有効期限は30日です。", "", "", ""});
    test::fillLines(doc, lines);
    const PageList& pages = print();
    ASSERT_GE(pages.pages.size(), 1u);
    EXPECT_TRUE(has(pages.pages[0], "納期はご相談ください。"));
    EXPECT_TRUE(has(pages.pages[0], "有効期限は30日です。"));
    for (size_t p = 1; p < pages.pages.size(); ++p)
        EXPECT_FALSE(has(pages.pages[p], "納期はご相談ください。"));
    // The box lies below the detail rows: the remark is lower than every item line.
    const PageItem* remark = find(pages.pages[0], "納期はご相談ください。");
    const PageItem* last = find(pages.pages[0], "品目10");
    ASSERT_TRUE(remark && last);
    EXPECT_GT(remark->y, last->y);

    // With more lines the continuation comes as the 16th row of page 1.
    printer.jobs = 0;
    test::fillLines(doc, test::numberedLines(30));
    const PageList& longer = print();
    ASSERT_GE(longer.pages.size(), 2u);
    EXPECT_EQ(doc.SGP.cell(col::Description, 16), kContinued);
    EXPECT_TRUE(has(longer.pages[0], "品目15"));
    EXPECT_FALSE(has(longer.pages[0], "品目16"));
    EXPECT_TRUE(has(longer.pages[1], "品目16"));
}

// Start page 2 in portrait with the middle line spacing: the first row
// drawn is row 24 of the copy, on a later page without the first header.
TEST_F(EstimatePagesTest, StartPageTwoAtMiddleSpacingBeginsWithRowTwentyFour)
{
    doc.setGYOUKAN(LineSpacing::Middle); // "中"
    test::fillLines(doc, test::numberedLines(60));
    const PageList& pages = print("2", "2");
    ASSERT_EQ(pages.pages.size(), 1u);
    // Page 1 holds 22 lines and its continuation row, the 23rd.
    EXPECT_EQ(doc.SGP.cell(col::Description, 23), kContinued);
    EXPECT_EQ(doc.SGP.cell(col::Description, 24), "品目23");
    EXPECT_FALSE(has(pages.pages[0], "品目22"));
    // Row 24 is the first line drawn: no line of the page stands above it.
    const PageItem* first = find(pages.pages[0], "品目23");
    ASSERT_NE(first, nullptr);
    for (int n = 24; n <= 60; ++n) {
        if (const PageItem* other = find(pages.pages[0], "品目" + std::to_string(n))) {
            EXPECT_GT(other->y, first->y) << n;
        }
    }
    EXPECT_TRUE(has(pages.pages[0], "【 2 】"));
    // The first page's title is not drawn on a later page.
    EXPECT_FALSE(has(pages.pages[0], "御　見　積　書"));
}

// Negative figures print with "▲"; a discount line's amount takes the
// discount colour.
TEST_F(EstimatePagesTest, NegativeFiguresAndTheDiscountColour)
{
    settings({"[値引き色]=" + std::to_string(kDiscountColour)});
    test::fillLines(doc, {{"", "撤去費", "1", "式", "-1500"},
                          {"", "工事費", "1", "式", "50000"},
                          {"\\", "出精値引き", "1", "式", "-20000"}});
    const PageList& pages = print();
    ASSERT_FALSE(pages.pages.empty());
    const Page& page = pages.pages[0];
    EXPECT_TRUE(has(page, "▲1,500"));
    const PageItem* discount = nullptr;
    for (const auto& item : page)
        if (item.kind == ItemKind::Text && item.text == "▲20,000" && item.colour == kDiscountColour)
            discount = &item;
    EXPECT_NE(discount, nullptr) << "the discount's amount is not drawn as ▲20,000 in the discount colour";
    const PageItem* label = find(page, "出精値引き");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->colour, kDiscountColour);
}

// The tax note belongs to an estimate's first page: an invoice never has
// it, whatever the bottom-line key says.
TEST_F(EstimatePagesTest, TheTaxNoteIsAnEstimatesNeverAnInvoices)
{
    const std::string note = "※上記金額は消費税を含みません。";
    settings({"[最下行]=0"});
    test::fillLines(doc, test::numberedLines(3));
    EXPECT_TRUE(has(print().pages[0], note));

    struct Case {
        const char* name;
        std::string setting;
        bool invoice;
        bool expected;
    };
    const Case cases[] = {
        {"estimate, bottom line kept", "[最下行]=1", false, false},
        {"invoice, bottom line free", "[最下行]=0", true, false},
        {"invoice, bottom line kept", "[最下行]=1", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings({c.setting});
        doc.setSEIQ(c.invoice);
        printer.jobs = 0;
        const PageList& pages = print();
        ASSERT_FALSE(pages.pages.empty());
        EXPECT_EQ(has(pages.pages[0], note), c.expected);
        EXPECT_FALSE(has(pages.pages[0], "※上記金額は消費税を含みます。"));
    }
}

} // namespace
} // namespace yorozu
