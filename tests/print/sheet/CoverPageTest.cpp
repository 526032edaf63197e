/*
 * Checks the cover page layout. Each test sets estimate fields and settings keys in a temporary
 * folder, lays the cover out with layoutCoverPage against a fixed-width measure, and checks where
 * the drawn items sit and their fonts and colours. The settings helper rewrites both settings
 * files with the honorific key first, so a test can swap keys between layouts. The cover helper
 * picks the page area from the orientation at call time. Tests that loop over cases reset every
 * switch they use on each pass, so one case's settings never carry into the next.
 */
#include "core/document/Estimate.h"
#include "print/images/PrintImages.h"
#include "print/sheet/CoverPage.h"
#include "print/support/FixedMeasure.h"
#include "print/support/PageQuery.h"
#include "print/support/Sheets.h"

#include "../../files/support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>

namespace yorozu {
namespace {

class CoverPage : public ::testing::Test {
protected:
    test::TempFolder dir;
    Estimate doc;
    PrintImages images;
    test::FixedMeasure measure;

    void SetUp() override
    {
        doc.Bangou = "42";
        doc.KNAME = "青空商事";
        doc.Kouji = "倉庫改修";
        doc.DTP1 = Date{2026, 12, 1};
        // Every test starts from files that hold only the honorific; a later settings call
        // replaces them, and the honorific is kept.
        settings({});
    }

    // Both orientations' files with the honorific and the given keys.
    void settings(std::vector<std::string> lines)
    {
        // Put in front so the given keys follow it; the customer test expects the name with this
        // honorific after a space.
        lines.insert(lines.begin(), "[敬称]=様");
        test::writeSettings(dir.path(), "SET3.INI", lines);
        test::writeSettings(dir.path(), "SET.INI", lines);
    }

    // One device pixel per page unit unless an area is given.
    PageList cover(PrintArea area = {})
    {
        // A zero width marks the default argument. The orientation is read here, not at setup, so
        // a setMUKI call just before cover gets the rotated page.
        if (area.width == 0)
            area = doc.MUKI == OrientationChoice::Landscape ? PrintArea{kPageLong, kPageShort, 600} : PrintArea{kPageShort, kPageLong, 600};
        // The same fixed measure is kept in the fixture so tests can recompute expected widths
        // exactly as the layout measured them.
        return layoutCoverPage(doc, dir.path(), images, area, measure);
    }

    const Page& page(const PageList& pages)
    {
        // A wrong page count is only recorded, but at() then throws on an empty list instead of
        // reading past it.
        EXPECT_EQ(pages.pages.size(), 1u);
        return pages.pages.at(0);
    }
};

// Returns null when no item has the kind. The title test relies on the outer frame being the first
// rounded rectangle drawn.
const PageItem* firstOfKind(const Page& page, ItemKind kind)
{
    for (const auto& item : page)
        if (item.kind == kind)
            return &item;
    return nullptr;
}

TEST_F(CoverPage, TheOffsetsMoveTheWholeCoverByFourteenPixelsAStepOnAnyPrinter)
{
    // With images set, the image items are part of the compared lists and must move with the
    // offsets too.
    images.LogoImage = QImage(20, 10, QImage::Format_RGB32);
    images.InImage = QImage(8, 8, QImage::Format_RGB32);
    const std::vector<std::string> block = {"[社名]=山田建設", "[TEXT1]=地域密着", "[TEXT2]=安心の施工",
                                            "[住所]=東京都", "[KOUJI_CHK]=1", "[平成]=1"};
    for (int MUKI : {0, 1}) {
        doc.setMUKI(orientationChoiceOf(MUKI));
        // The second area has twice the dpi and about twice the pixels. The expected shift is the
        // same on both, so the offset steps do not scale with resolution.
        for (const PrintArea area : {PrintArea{4960, 7015, 600}, PrintArea{9917, 14033, 1200}}) {
            // MUKI 1 swaps the sides so the page is laid out rotated.
            const PrintArea oriented = MUKI ? PrintArea{area.height, area.width, area.dpi} : area;
            SCOPED_TRACE(std::to_string(MUKI) + " at " + std::to_string(area.dpi));
            settings(block);
            const PageList plain = cover(oriented);
            // A copy of the block with only the two offset keys added, so the offsets are the only
            // difference between the layouts.
            auto moved = block;
            moved.push_back("[表紙LEFT]=10");
            moved.push_back("[表紙TOP]=-3");
            settings(moved);
            const PageList shifted = cover(oriented);
            ASSERT_EQ(plain.pages.size(), 1u);
            ASSERT_EQ(shifted.pages.size(), 1u);
            const Page& a = plain.pages[0];
            const Page& b = shifted.pages[0];
            // Items are paired by index, so both layouts must draw the same items in the same
            // order. More than 20 items keeps the check from passing on a near-empty page.
            ASSERT_EQ(a.size(), b.size());
            ASSERT_GT(a.size(), 20u);
            for (size_t i = 0; i < a.size(); ++i) {
                SCOPED_TRACE(a[i].text);
                // 10 steps of 14 give 140 to the right; -3 steps give -42, upwards.
                EXPECT_EQ(b[i].x - a[i].x, 140);
                EXPECT_EQ(b[i].y - a[i].y, -42);
                // Non-text items carry a second point, which must shift equally so lines and boxes
                // keep their size.
                if (a[i].kind != ItemKind::Text) {
                    EXPECT_EQ(b[i].x2 - a[i].x2, 140);
                    EXPECT_EQ(b[i].y2 - a[i].y2, -42);
                }
            }
        }
    }
}

TEST_F(CoverPage, TheTitleAndTheFrameFollowTheKindOfDocument)
{
    settings({"[枠色]=1", "[請求書枠色]=2", "[納品書枠色]=3", "[控枠色]=4", "[固定色]=10", "[請求書固定文字色]=20",
              "[納品書固定文字色]=30", "[明細枠]=5", "[角]=40", "[DATAfont名]=ＭＳ 明朝"});
    const struct {
        const char* kind;
        const char* title;
        std::uint32_t frame, fixed;
    } cases[] = {
        {"estimate", "御　見　積　書", 1, 10}, {"invoice", "請　　求　　書", 2, 20},
        {"delivery", "納　　品　　書", 3, 30}, {"cost", "御　見　積　書", 4, 10},
        {"rough", "概", 1, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string kind = c.kind;
        // All four switches are set on every pass, so only this case's kind is on.
        doc.setSEIQ(kind == "invoice");
        doc.setNOHIN(kind == "delivery");
        doc.setGAISAN(kind == "rough");
        doc.setGENKA_P(kind == "cost");
        const PageList pages = cover();
        const Page& p = page(pages);
        const PageItem* frame = firstOfKind(p, ItemKind::RoundRect);
        ASSERT_NE(frame, nullptr);
        // The frame's corners do not change with the kind; only its colour does.
        EXPECT_EQ((std::array{frame->x, frame->y, frame->x2, frame->y2}), (std::array{260, 260, 2640, 3840}));
        EXPECT_EQ(frame->penWidth, 7);
        EXPECT_EQ(frame->corner, 40);
        EXPECT_EQ(frame->colour, c.frame);
        const PageItem* title = test::onlyText(p, c.title);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->y, 1000);
        EXPECT_EQ(title->font, (PrintFont{"ＭＳ 明朝", 28, true}));
        EXPECT_EQ(title->colour, c.fixed);
        if (kind != "rough") {
            // The title is centred in a span 2506 wide that starts at 252. A title 1000 wide gives
            // (2506 - 1000) x 0.5 + 252 = 1005.
            EXPECT_EQ(title->x, truncate((2506 - measure.width(c.title, title->font)) * 0.5L + 252));
        }
        // The double underline under the title, in the frame colour.
        int underlines = 0;
        // A line in the frame colour counts 1 and any other colour 100. A total of exactly 2 means
        // both rules are there, both in the frame colour.
        for (const auto& item : p)
            if (item.kind == ItemKind::Line && (item.y == 1160 || item.y == 1168) && item.penWidth == 3)
                underlines += item.colour == c.frame ? 1 : 100;
        EXPECT_EQ(underlines, 2);
    }
}

TEST_F(CoverPage, TheDatePrintsTheEraItBelongsTo)
{
    const struct {
        const char* name;
        Date date;
        bool eraKey, noDate;
        std::vector<std::pair<std::string, int>> texts; // text and x, all at y 730
    } cases[] = {
        {"western year", {2026, 12, 1}, false, false, {{"2026", 1980}, {"12", 2210}, {"1", 2380}, {"年", 2120}}},
        {"Reiwa", {2026, 9, 15}, true, false, {{"令和", 1900}, {"8", 2040}, {"9", 2230}, {"15", 2360}}},
        {"last Heisei day", {2019, 4, 30}, true, false, {{"平成", 1900}, {"31", 2040}}},
        {"first Reiwa day", {2019, 5, 1}, true, false, {{"令和", 1900}, {"1", 2040}}},
        {"no date", {2026, 12, 1}, true, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the era key the year prints in western figures; with it, the era name and the
        // year within that era.
        settings({c.eraKey ? "[平成]=1" : "[平成]=0"});
        doc.DTP1 = c.date;
        // DATE_CHECK true asks for a cover without the date texts.
        doc.DATE_CHECK = c.noDate;
        const PageList pages = cover();
        const Page& p = page(pages);
        for (const auto& [text, x] : c.texts) {
            bool found = false;
            for (const auto* item : test::textsOf(p, text))
                found = found || (item->x == x && item->y == 730);
            EXPECT_TRUE(found) << text;
        }
        if (c.noDate) {
            for (const char* label : {"年", "月", "日", "令和"})
                EXPECT_TRUE(test::textsOf(p, label).empty()) << label;
        }
        bool underline = false;
        for (const auto& item : p)
            underline = underline || (item.kind == ItemKind::Line && item.x == 1860 && item.x2 == 2520 && item.y == 800);
        // The date underline runs from 1860 to 2520 at y 800 in every case, including the case
        // without a date.
        EXPECT_TRUE(underline) << "the line stays without a date";
    }
}

TEST_F(CoverPage, TheCustomerIsCentredOrSplitAtTheAmpersand)
{
    const PageList one = cover();
    const PageItem* name = test::onlyText(page(one), "青空商事 様");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->y, 1568);
    // Bold in the data face, shrunk from 16 points until it fits 1400 units.
    EXPECT_EQ(name->font.face, "ＭＳ ゴシック");
    EXPECT_TRUE(name->font.bold);
    EXPECT_LE(measure.width(name->text, name->font), 1400);
    // The size is the largest that fits: one point more exceeds 1400.
    EXPECT_GT(measure.width(name->text, PrintFont{name->font.face, name->font.size + 1, true}), 1400);
    // Centred in a span 1386 wide that starts at 370.
    EXPECT_EQ(name->x, truncate((1386 - measure.width("青空商事 様", name->font)) * 0.5L + 370));

    // The ampersand splits the name into two lines, both left-aligned at 370. The honorific goes
    // only on the second line, and the ampersand itself is not drawn.
    doc.KNAME = "青空商事&営業部";
    const PageList two = cover();
    const PageItem* first = test::onlyText(page(two), "青空商事");
    const PageItem* second = test::onlyText(page(two), "営業部 様");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(std::pair(first->x, first->y), std::pair(370, 1500));
    EXPECT_EQ(std::pair(second->x, second->y), std::pair(370, 1574));

    doc.setMUKI(OrientationChoice::Landscape);
    const PageList landscape = cover();
    // In landscape both lines sit higher, 73 apart instead of 74.
    EXPECT_EQ(test::onlyText(page(landscape), "青空商事")->y, 1161);
    EXPECT_EQ(test::onlyText(page(landscape), "営業部 様")->y, 1234);
}

TEST_F(CoverPage, TheTitleOfTheWorkOnlyUnderItsSwitchShrunkToFit)
{
    // Without the KOUJI_CHK key the title of the work is not drawn at all.
    EXPECT_TRUE(test::textsOf(page(cover()), "(　倉庫改修　)").empty());

    settings({"[KOUJI_CHK]=1"});
    const PageList pages = cover();
    const PageItem* work = test::onlyText(page(pages), "(　倉庫改修　)");
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(work->y, 1818);
    EXPECT_EQ(work->font.size, 16);
    EXPECT_FALSE(work->font.bold);
    // Centred across the page by the width of its bracketed form.
    EXPECT_EQ(work->x, truncate((2700 - measure.width("[　倉庫改修　]", work->font)) * 0.5L + 100));

    // 40 full-width characters: 16 points would be 2 x 20 x 16 x 42 pixels wide.
    doc.Kouji = std::string();
    for (int i = 0; i < 40; ++i)
        doc.Kouji += "改";
    const PageList longer = cover();
    const PageItem* shrunk = test::onlyText(page(longer), "(　" + doc.Kouji + "　)");
    ASSERT_NE(shrunk, nullptr);
    // The bracketed form must fit 2240 units, and one point larger would not, so shrinking stops
    // at the largest size that fits.
    EXPECT_LE(measure.width("[　" + doc.Kouji + "　]", shrunk->font), 2240);
    EXPECT_GT(measure.width("[　" + doc.Kouji + "　]", PrintFont{shrunk->font.face, shrunk->font.size + 1, false}),
              2240);

    doc.setMUKI(OrientationChoice::Landscape);
    doc.Kouji = "倉庫改修";
    const PageList landscape = cover();
    const PageItem* left = test::onlyText(page(landscape), "(　倉庫改修　)");
    ASSERT_NE(left, nullptr);
    // In landscape the title of the work is drawn at a fixed point instead of being centred.
    EXPECT_EQ(std::pair(left->x, left->y), std::pair(500, 1400));
}

TEST_F(CoverPage, TheCompanyBlockSealBoxAndImagesSitLowerWithBoldFreeTexts)
{
    images.LogoImage = QImage(20, 10, QImage::Format_RGB32);
    images.In3Image = QImage(8, 8, QImage::Format_RGB32);
    // The offset keys move items in steps of 14. Company name LEFT 2 adds 28 to its x, seal LEFT 1
    // adds 14, and LOGO_UP -1 raises the logo by 14.
    settings({"[社名]=山田建設", "[社名LEFT]=2", "[font]=18", "[TEXT1]=地域密着", "[TEXT2]=安心の施工をお約束",
              "[TEL]=03-1234", "[印鑑LEFT]=1", "[印鑑枠]=4", "[LOGO_UP]=-1"});
    // Expected positions are written as base plus offset, so each step of 14 shows in the numbers.
    const struct {
        int MUKI;
        std::pair<int, int> name, text1, logo, in3;
        int sealX0, sealY0, sealX1, sealY1;
    } cases[] = {
        {0, {28 + 1590, 2770}, {1660, 2570}, {1490, 2650 - 14}, {1762, 3300}, 14 + 1814, 3270, 14 + 2495, 3478},
        {1, {28 + 2700, 1650}, {2820, 1514}, {2600, 1550 - 14}, {2902, 2240}, 14 + 2974, 2210, 14 + 3655, 2414},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.MUKI);
        doc.setMUKI(orientationChoiceOf(c.MUKI));
        const PageList pages = cover();
        const Page& p = page(pages);
        const PageItem* name = test::onlyText(p, "山田建設");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(std::pair(name->x, name->y), c.name);
        EXPECT_EQ(name->font.size, 18);
        EXPECT_TRUE(name->font.bold);
        // The narrower free text is spread one character at a time, in bold.
        const PageItem* wide = test::onlyText(p, "安心の施工をお約束");
        const PageItem* firstChar = test::onlyText(p, "地");
        ASSERT_NE(wide, nullptr);
        ASSERT_NE(firstChar, nullptr);
        EXPECT_TRUE(wide->font.bold);
        EXPECT_TRUE(firstChar->font.bold);
        EXPECT_EQ(std::pair(firstChar->x, firstChar->y), c.text1);
        EXPECT_EQ(wide->y, c.MUKI ? 1580 : 2640);
        bool sealBox = false;
        for (const auto& item : p)
            sealBox = sealBox || (item.kind == ItemKind::RoundRect && item.x == c.sealX0 && item.y == c.sealY0 &&
                                  item.x2 == c.sealX1 && item.y2 == c.sealY1 && item.penWidth == 4);
        EXPECT_TRUE(sealBox);
        // Images are collected in drawing order: the logo, then the second image.
        std::vector<std::pair<int, int>> placed;
        for (const auto& item : p)
            if (item.kind == ItemKind::Image)
                placed.emplace_back(item.x, item.y);
        const std::vector<std::pair<int, int>> expected{c.logo, c.in3};
        EXPECT_EQ(placed, expected);
        EXPECT_TRUE(test::textsOf(p, "合計金額").empty()) << "no amount box on a cover";
    }
}

TEST_F(CoverPage, TheNumberIsZeroFilledAtItsPlace)
{
    for (int MUKI : {0, 1}) {
        doc.setMUKI(orientationChoiceOf(MUKI));
        const PageList pages = cover();
        // Bangou "42" is zero-filled to eight digits.
        const PageItem* number = test::onlyText(page(pages), "00000042");
        const PageItem* label = test::onlyText(page(pages), "№  ");
        ASSERT_NE(number, nullptr);
        ASSERT_NE(label, nullptr);
        // The label sits 100 units left of the number in landscape and 90 in portrait, on the same
        // row.
        EXPECT_EQ(std::pair(number->x, number->y), MUKI ? std::pair(3330, 410) : std::pair(2090, 610));
        EXPECT_EQ(std::pair(label->x, label->y), MUKI ? std::pair(3230, 410) : std::pair(2000, 610));
    }
}

} // namespace
} // namespace yorozu
