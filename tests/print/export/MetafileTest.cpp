// The metafile encoder: the file's structure as a strict reader checks it,
// the header's statement of the paper, and each drawing item as its records.
#include "print/export/MetafilePage.h"
#include "print/page/Faces.h"
#include "print/page/PageCanvas.h"
#include "print/page/TextMeasure.h"
#include "print/support/EmfStructure.h"
#include "print/support/ExportPages.h"

#include "../../files/support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace yorozu {
namespace {

using test::EmfRecord;

enum : std::uint32_t {
    kHeader = 1,
    kMoveTo = 27,
    kSelect = 37,
    kBrush = 39,
    kDelete = 40,
    kRectangle = 43,
    kRoundRect = 44,
    kLineTo = 54,
    kStretch = 81,
    kFont = 82,
    kText = 84,
    kPen = 95,
};

// Collects pointers to every record of one type, in file order, so a test can index them as first,
// second and so on; the pointers stay valid only while the structure they came from is alive and
// unchanged.
std::vector<const EmfRecord*> ofType(const test::EmfStructure& s, std::uint32_t type)
{
    std::vector<const EmfRecord*> out;
    for (const auto& r : s.records)
        if (r.type == type)
            out.push_back(&r);
    return out;
}

// Reads chars code units of little-endian UTF-16 starting at byte at, low byte first: the bytes
// 0x41, 0x00 give u'A'.
std::u16string utf16At(const EmfRecord& r, size_t at, size_t chars)
{
    std::u16string s;
    for (size_t i = 0; i < chars; ++i)
        s.push_back(static_cast<char16_t>(r.bytes[at + 2 * i] | (r.bytes[at + 2 * i + 1] << 8)));
    return s;
}

// Turns a UTF-8 literal into UTF-16 through QString, so expected text can be compared unit by unit
// with the strings read out of the records.
std::u16string u16(const char* utf8)
{
    const QString s = QString::fromUtf8(utf8);
    return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<size_t>(s.size()));
}

// A text record as a reader sees it.
struct TextRecord {
    int x = 0, y = 0;
    std::u16string text;
    std::vector<int> advances;
};

// Takes the reference point, the character count and the offsets of the string and of the advance
// array from fixed byte positions in the record; then it decodes that many UTF-16 units and reads
// one 32-bit advance for each of them.
TextRecord readText(const EmfRecord& r)
{
    TextRecord t;
    t.x = r.i32(36);
    t.y = r.i32(40);
    const std::uint32_t chars = r.u32(44), offString = r.u32(48), offDx = r.u32(72);
    t.text = utf16At(r, offString, chars);
    for (std::uint32_t i = 0; i < chars; ++i)
        t.advances.push_back(r.i32(offDx + 4 * i));
    return t;
}

// Each test encodes a page with a measure fixed at 600 dpi and parses the bytes straight back, so
// every check sees the records as a separate reader would.
class MetafileTest : public ::testing::Test {
protected:
    QtTextMeasure measure{600};

    test::EmfStructure encode(const PageList& list, const Page& page)
    {
        return test::readEmfStructure(metafilePage(list, page, measure));
    }
};

TEST_F(MetafileTest, StructureHoldsForEveryKindOfPageAndPaper)
{
    test::TempFolder dir;
    // At least two pages are asserted, so the first and last cases really are different pages of
    // the sheet.
    const PageList sheet = test::sheetPages(dir.path(), 60);
    ASSERT_GE(sheet.pages.size(), 2u);
    const struct {
        const char* name;
        PageList list;
        Page page;
    } cases[] = {
        {"every kind, portrait", test::a4List(600, false, 100, 120), test::everyKindPage()},
        {"every kind, landscape", test::a4List(600, true), test::everyKindPage()},
        {"an empty page", test::a4List(600, false), Page{}},
        {"a sheet's first page", sheet, sheet.pages[0]},
        {"a sheet's last page", sheet, sheet.pages.back()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = encode(c.list, c.page);
        // The reader's errors are printed in full on failure, so a broken record is named, not
        // just counted.
        EXPECT_TRUE(s.errors.empty()) << ::testing::PrintToString(s.errors);
        ASSERT_FALSE(s.records.empty());
        EXPECT_EQ(s.records.front().type, kHeader);
    }
}

// A reader keeps one selected object per kind; deleting the one in use or
// selecting one that was deleted draws with garbage in some readers.
TEST_F(MetafileTest, ObjectsAreNeverUsedAfterDeletionNorDeletedWhileSelected)
{
    const auto s = encode(test::a4List(600, false), test::everyKindPage());
    // A create record for a handle that is still alive is a failure, so this map holds only
    // handles that have not yet been deleted.
    std::map<std::uint32_t, std::uint32_t> kindOf;   // live handle -> the record type that made it
    std::map<std::uint32_t, std::uint32_t> selected; // kind -> handle
    // A select handle with its high bit set names a stock object rather than a created one; its
    // low bits choose the kind here, with 0 to 5 counted as brushes, 6 to 8 as pens and anything
    // above as fonts.
    const auto kindOfStock = [](std::uint32_t h) -> std::uint32_t {
        const std::uint32_t n = h & 0x7FFFFFFF;
        return n <= 5 ? kBrush : n <= 8 ? kPen : kFont;
    };
    int deletions = 0;
    for (const auto& r : s.records) {
        if (r.type == kPen || r.type == kBrush || r.type == kFont) {
            // The new handle is at byte 8 of a create record. Making it again while it is still
            // alive would mean two objects share one handle.
            EXPECT_EQ(kindOf.count(r.u32(8)), 0u) << "handle " << r.u32(8) << " made twice without deletion";
            kindOf[r.u32(8)] = r.type;
        } else if (r.type == kSelect) {
            const std::uint32_t h = r.u32(8);
            if (h & 0x80000000u) {
                selected[kindOfStock(h)] = h;
            } else {
                // A created handle must still be alive when it is selected; the ASSERT stops the
                // test at once, because the maps below would be wrong after this.
                ASSERT_EQ(kindOf.count(h), 1u) << "handle " << h << " selected but not alive";
                selected[kindOf[h]] = h;
            }
        } else if (r.type == kDelete) {
            const std::uint32_t h = r.u32(8);
            ASSERT_EQ(kindOf.count(h), 1u) << "handle " << h << " deleted but not alive";
            // Deleting the handle that is selected for its own kind is the case the test forbids.
            // A handle selected for another kind does not count.
            EXPECT_NE(selected[kindOf[h]], h) << "handle " << h << " deleted while selected";
            kindOf.erase(h);
            ++deletions;
        }
    }
    EXPECT_GE(deletions, 6) << "the page changes pens, brushes and fonts";
    // Every pen, brush and font the page made must be deleted by its end, so nothing stays alive
    // past the picture.
    EXPECT_TRUE(kindOf.empty()) << "objects left alive at the end";
}

// The picture is the paper: 96 device pixels per inch, its frame the paper
// in hundredths of a millimetre, its drawing in the printer's pixels.
TEST_F(MetafileTest, HeaderStatesThePaperAtNinetySixPixelsPerInch)
{
    const struct {
        const char* name;
        PageList list;
        int deviceW, deviceH, frameW, frameH, mmW, mmH;
    } cases[] = {
        {"A4 at 600 dpi", test::a4List(600, false), 794, 1123, 20997, 29701, 210, 297},
        {"A4 landscape at 600 dpi", test::a4List(600, true), 1123, 794, 29701, 20997, 297, 210},
        {"A4 at 1200 dpi with margins", test::a4List(1200, false, 50, 60), 794, 1123, 20999, 29700, 210, 297},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = encode(c.list, test::everyKindPage());
        ASSERT_TRUE(s.errors.empty()) << ::testing::PrintToString(s.errors);
        const EmfRecord& h = s.records.front();
        // The bounds are inclusive, so the far corner is one less than the device size. For a
        // paper 4960 pixels wide at 600 dpi, 4960 * 96 / 600 = 793.6 rounds to 794, and the bound
        // is 793.
        EXPECT_EQ(h.i32(8), 0); // Bounds, inclusive
        EXPECT_EQ(h.i32(12), 0);
        EXPECT_EQ(h.i32(16), c.deviceW - 1);
        EXPECT_EQ(h.i32(20), c.deviceH - 1);
        EXPECT_EQ(h.i32(24), 0); // Frame
        EXPECT_EQ(h.i32(28), 0);
        // The frame is allowed 12 hundredths of a millimetre of rounding. A 4960-pixel width at
        // 600 dpi is 4960 / 600 * 25.4 = 209.97 mm, or 20997.
        EXPECT_NEAR(h.i32(32), c.frameW, 12);
        EXPECT_NEAR(h.i32(36), c.frameH, 12);
        EXPECT_EQ(h.i32(72), c.deviceW); // Device
        EXPECT_EQ(h.i32(76), c.deviceH);
        EXPECT_EQ(h.i32(80), c.mmW); // Millimeters
        EXPECT_EQ(h.i32(84), c.mmH);
        // The drawing's units are the printer's pixels, mapped onto the 96 dpi device.
        const auto window = ofType(s, 9), viewport = ofType(s, 11);
        ASSERT_EQ(window.size(), 1u);
        ASSERT_EQ(viewport.size(), 1u);
        EXPECT_EQ(window[0]->i32(8), c.list.paperWidth);
        EXPECT_EQ(window[0]->i32(12), c.list.paperHeight);
        EXPECT_EQ(viewport[0]->i32(8), c.deviceW);
        EXPECT_EQ(viewport[0]->i32(12), c.deviceH);
    }
}

TEST_F(MetafileTest, PaperIsWhiteBeyondItsEdgesAndThePageSitsAtThePrintableOffset)
{
    const PageList list = test::a4List(600, false, 100, 120);
    const auto s = encode(list, test::everyKindPage());
    const auto rects = ofType(s, kRectangle);
    ASSERT_GE(rects.size(), 2u);
    // The first rectangle is the paper, drawn with the white stock brush.
    EXPECT_EQ(rects[0]->i32(8), -20);
    EXPECT_EQ(rects[0]->i32(12), -20);
    EXPECT_EQ(rects[0]->i32(16), list.paperWidth + 20);
    EXPECT_EQ(rects[0]->i32(20), list.paperHeight + 20);
    bool whiteSelected = false;
    for (const auto& r : s.records) {
        // Only selects that come before the paper rectangle count, which proves the white brush is
        // in place when the paper is drawn.
        if (&r == rects[0])
            break;
        if (r.type == kSelect && r.u32(8) == 0x80000000u)
            whiteSelected = true;
    }
    EXPECT_TRUE(whiteSelected);

    // Every item moved by the offset: the frame, the line, the rounded box.
    EXPECT_EQ(rects[1]->i32(8), 250 + 100);
    EXPECT_EQ(rects[1]->i32(12), 900 + 120);
    EXPECT_EQ(rects[1]->i32(16), 2700 + 100);
    EXPECT_EQ(rects[1]->i32(20), 1400 + 120);
    const auto moves = ofType(s, kMoveTo), lines = ofType(s, kLineTo);
    ASSERT_EQ(moves.size(), 3u);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(moves[0]->i32(8), 400);
    EXPECT_EQ(moves[0]->i32(12), 540);
    // The line keeps the y of its move, 540, so it stays horizontal after the shift.
    EXPECT_EQ(lines[0]->i32(8), 2100);
    EXPECT_EQ(lines[0]->i32(12), 540);
    const auto rounds = ofType(s, kRoundRect);
    ASSERT_EQ(rounds.size(), 1u);
    EXPECT_EQ(rounds[0]->i32(8), 350);
    EXPECT_EQ(rounds[0]->i32(12), 1620);
    // The corner ellipse is a size, not a position, so the offset does not shift it.
    EXPECT_EQ(rounds[0]->i32(24), 30) << "the corner ellipse as the sheet gave it";
    EXPECT_EQ(rounds[0]->i32(28), 30);
}

TEST_F(MetafileTest, PensAndBrushesCarryWidthColourAndStyle)
{
    const auto s = encode(test::a4List(600, false), test::everyKindPage());
    const auto pens = ofType(s, kPen);
    ASSERT_GE(pens.size(), 3u);
    // These constants read the pen style word at byte 28. The geometric flag marks a wide pen, and
    // the low four bits hold the dash style.
    constexpr std::uint32_t geometric = 0x10000, dot = 2, styleMask = 0xF;
    // The title's 3-pixel line, the dotted blue line, the 1-pixel frame.
    EXPECT_EQ(pens[0]->u32(28) & geometric, geometric);
    EXPECT_EQ(pens[0]->u32(32), 3u);
    EXPECT_EQ(pens[0]->u32(40), 0u);
    EXPECT_EQ(pens[1]->u32(28) & styleMask, dot);
    // 16711680 is 0xFF0000. With red in the low byte, this is the blue of the dotted line.
    EXPECT_EQ(pens[1]->u32(40), 16711680u);
    EXPECT_EQ(pens[2]->u32(28) & styleMask, 0u);
    EXPECT_EQ(pens[2]->u32(32), 1u);
    // Fill colours as brushes: grey, then green.
    const auto brushes = ofType(s, kBrush);
    ASSERT_EQ(brushes.size(), 2u);
    EXPECT_EQ(brushes[0]->u32(16), 0xC0C0C0u);
    EXPECT_EQ(brushes[1]->u32(16), 0x00FF00u);
}

TEST_F(MetafileTest, TextsCarryTheWindowsFaceTheirPointAndTheLaidOutAdvances)
{
    const PageList list = test::a4List(600, false, 100, 120);
    const Page page = test::everyKindPage();
    const auto s = encode(list, page);
    const auto texts = ofType(s, kText);
    ASSERT_EQ(texts.size(), 4u) << "an empty text draws nothing";
    const auto fonts = ofType(s, kFont);
    // Four texts need four fonts because the face changes before each text. The last text returns
    // to the first face, so that font has to be made again.
    ASSERT_EQ(fonts.size(), 4u) << "a font is made again only when it changes";
    const struct {
        size_t item;
        const char* shown; // the text as written: the backslash as the yen mark
    } expected[] = {{0, "御見積書"}, {2, "合計 ¥713,433.-"}, {8, "品目ABC"}, {9, "御見積書"}};
    for (size_t i = 0; i < 4; ++i) {
        const PageItem& item = page[expected[i].item];
        SCOPED_TRACE(item.text);
        const TextRecord t = readText(*texts[i]);
        EXPECT_EQ(t.x, item.x + 100);
        EXPECT_EQ(t.y, item.y + 120);
        EXPECT_TRUE(t.text == u16(expected[i].shown));
        int sum = 0;
        for (int a : t.advances)
            sum += a;
        // The advances must add up to exactly the measured width of the whole string. Each advance
        // may still be off by one from the width of its own character, because the rounding
        // remainder is spread across the characters.
        EXPECT_EQ(sum, measure.width(item.text, item.font)) << "the text ends where the layout measured";
        const auto chars = characters(item.text);
        ASSERT_EQ(t.advances.size(), chars.size());
        for (size_t k = 0; k < chars.size(); ++k)
            EXPECT_NEAR(t.advances[k], measure.width(chars[k], item.font), 1) << k;
    }
    // The yen mark is a full-width glyph in the Japanese face: its advance is
    // the em, not the width of a digit.
    const TextRecord total = readText(*texts[1]);
    // In "合計 ¥713,433.-" index 3 is the yen mark and index 4 is the first digit. The mark must be
    // within a tenth of the em, and the digit below seven tenths of it.
    const int em = pixelSize(12, 600);
    EXPECT_NEAR(total.advances[3], em, em / 10) << "¥";
    EXPECT_LT(total.advances[4], em * 7 / 10) << "7";

    // Font records: Windows face, negative em height, weight, Shift-JIS.
    const struct {
        const char* face;
        int size;
        bool bold;
    } faces[] = {{"ＭＳ 明朝", 22, true}, {"ＭＳ ゴシック", 12, false}, {"ＭＳＰ ゴシック", 12, false}, {"ＭＳ 明朝", 22, true}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(faces[i].face);
        const EmfRecord& f = *fonts[i];
        // The font's fields start at byte 12. Its height is the negative pixel em of the point
        // size at 600 dpi, and its weight at byte 28 is 700 when bold and 400 otherwise.
        EXPECT_EQ(f.i32(12), -pixelSize(faces[i].size, 600));
        EXPECT_EQ(f.i32(28), faces[i].bold ? 700 : 400);
        EXPECT_EQ(f.bytes[12 + 23], 128) << "SHIFTJIS_CHARSET";
        const std::u16string face = u16(faces[i].face);
        // One extra code unit is read, so the face name must be followed by its terminating zero.
        EXPECT_TRUE(utf16At(f, 12 + 28, face.size() + 1) == face + u'\0');
    }
}

TEST_F(MetafileTest, ImagesAreTwentyFourBitBottomUpOverTheirBox)
{
    Page page;
    PageItem image;
    image.kind = ItemKind::Image;
    image.x = 10;
    image.y = 20;
    image.image = QImage(3, 2, QImage::Format_ARGB32);
    image.image.fill(Qt::transparent); // transparent parts print as paper
    image.image.setPixelColor(0, 0, QColor(255, 0, 0));
    image.image.setPixelColor(2, 1, QColor(0, 0, 255));
    // The box runs from 10, 20 to 13, 22, which is 3 by 2, the same size as the image, so the
    // destination size read back is 3 by 2.
    image.x2 = 13;
    image.y2 = 22;
    page.push_back(image);
    const auto s = encode(test::a4List(600, false), page);
    ASSERT_TRUE(s.errors.empty()) << ::testing::PrintToString(s.errors);
    const auto bits = ofType(s, kStretch);
    ASSERT_EQ(bits.size(), 1u);
    const EmfRecord& r = *bits[0];
    EXPECT_EQ(r.i32(24), 10);
    EXPECT_EQ(r.i32(28), 20);
    EXPECT_EQ(r.i32(72), 3); // destination size
    EXPECT_EQ(r.i32(76), 2);
    const std::uint32_t offBmi = r.u32(48), offBits = r.u32(56);
    EXPECT_EQ(r.i32(offBmi + 4), 3);
    EXPECT_EQ(r.i32(offBmi + 8), 2) << "positive height: bottom-up rows";
    // The byte at offset 14 of the bitmap header is the bit count; 24 means three bytes per pixel
    // with no alpha.
    EXPECT_EQ(r.bytes[offBmi + 14], 24);
    // Rows of 12 bytes (9 padded to 4); the last image row comes first, BGR.
    const auto px = [&](int x, int rowFromBottom) {
        // A row of 3 pixels takes 9 bytes, padded to 12. Row 0 is the image's bottom row, so the
        // red top-left pixel is at px(0, 1).
        const size_t at = offBits + static_cast<size_t>(rowFromBottom) * 12 + static_cast<size_t>(x) * 3;
        return std::array<int, 3>{r.bytes[at + 2], r.bytes[at + 1], r.bytes[at]};
    };
    EXPECT_EQ(px(0, 1), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(px(2, 0), (std::array<int, 3>{0, 0, 255}));
    // px(1, 0) is the bottom row's middle pixel, which was left transparent, so it must come out
    // as white paper.
    EXPECT_EQ(px(1, 0), (std::array<int, 3>{255, 255, 255}));
}

} // namespace
} // namespace yorozu
