// The exported metafiles as other programs read them: LibreOffice Draw (one
// run for every file of this suite) and emf2svg place each text of the page
// where the page put it, in the face the page named.
#include "print/export/PageExport.h"
#include "print/page/Faces.h"
#include "print/page/TextMeasure.h"
#include "print/support/EmfStructure.h"
#include "print/support/ExportPages.h"
#include "print/support/MetafileReaders.h"

#include "../../files/support/TempFolder.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>

namespace yorozu {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> fileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A text the page drew: where its baseline starts on the paper, in
// fractions of the paper's width and height, so that any reader's units
// compare.
struct PlacedText {
    std::string text;
    double x = 0, y = 0;
};

std::vector<PlacedText> placedTexts(const PageList& list, const Page& page)
{
    std::vector<PlacedText> out;
    for (const auto& item : page) {
        if (item.kind != ItemKind::Text || item.text.empty())
            continue;
        const QFontMetricsF metrics(qtFont(item.font, pixelSize(item.font.size, list.dpi)));
        out.push_back({printedText(item.text).toStdString(), (item.x + list.offsetX) / double(list.paperWidth),
                       (item.y + list.offsetY + metrics.ascent()) / double(list.paperHeight)});
    }
    return out;
}

// Every text of the page is found, in drawing order, at its place within
// `tolerance` of the paper (a fraction of its width and height).
void expectSameTexts(const std::vector<PlacedText>& expected, const std::vector<test::SvgText>& read,
                     const std::function<std::pair<double, double>(const test::SvgText&)>& toPaper,
                     double tolerance)
{
    size_t next = 0;
    for (const auto& e : expected) {
        SCOPED_TRACE(e.text);
        size_t found = next;
        while (found < read.size() && read[found].text != e.text)
            ++found;
        ASSERT_LT(found, read.size()) << "not found after text " << next;
        const auto [x, y] = toPaper(read[found]);
        EXPECT_NEAR(x, e.x, tolerance);
        EXPECT_NEAR(y, e.y, tolerance);
        next = found + 1;
    }
}

class MetafileReaders : public ::testing::Test {
protected:
    struct Exported {
        const char* name;
        PageList list;
        std::vector<fs::path> files;
    };

    static void SetUpTestSuite()
    {
        dir_ = std::make_unique<test::TempFolder>();
        const fs::path program = dir_->path() / "program";
        fs::create_directories(program);
        // The sheet of a real estimate over two pages, on paper with margins.
        PageList sheet = test::sheetPages(program, 45);
        sheet.offsetX = 60;
        sheet.offsetY = 80;
        PageList landscape = test::a4List(600, true, 100, 120);
        landscape.pages = {test::everyKindPage()};
        exported_ = {{"sheet", sheet, {}}, {"landscape", landscape, {}}};
        const fs::path out = dir_->path() / "MetaFile";
        for (auto& e : exported_) {
            const ExportResult r = exportPages(e.list, ExportFormat::Metafile, out, e.name);
            ASSERT_EQ(r.error, "");
            for (int p = 1; p <= r.pagesWritten; ++p)
                e.files.push_back(exportFileName(out, e.name, ExportFormat::Metafile, p));
        }
    }

    static void TearDownTestSuite() { dir_.reset(); }

    static fs::path svgOf(const fs::path& file)
    {
        return dir_->path() / "svg" / (file.stem().string() + ".svg");
    }

    static inline std::unique_ptr<test::TempFolder> dir_;
    static inline std::vector<Exported> exported_;
};

TEST_F(MetafileReaders, WrittenFilesHoldTheirStructure)
{
    size_t files = 0;
    for (const auto& e : exported_)
        for (const auto& f : e.files) {
            SCOPED_TRACE(f.string());
            const auto s = test::readEmfStructure(fileBytes(f));
            EXPECT_TRUE(s.errors.empty()) << ::testing::PrintToString(s.errors);
            ++files;
        }
    EXPECT_GE(files, 3u) << "the sheet runs over two pages";
}

TEST_F(MetafileReaders, LibreOfficePlacesEveryTextWhereThePagePutIt)
{
    if (!test::haveLibreOffice())
        GTEST_SKIP() << "LibreOffice Draw is not installed (scripts/install-deps.sh installs it)";
    // One LibreOffice run for every file: it takes seconds to start.
    std::vector<fs::path> all;
    for (const auto& e : exported_)
        all.insert(all.end(), e.files.begin(), e.files.end());
    ASSERT_TRUE(test::convertWithLibreOffice(all, "svg", dir_->path() / "svg", dir_->path() / "lo"))
        << "soffice did not finish";
    for (const auto& e : exported_)
        for (size_t p = 0; p < e.files.size(); ++p) {
            SCOPED_TRACE(e.files[p].string());
            ASSERT_TRUE(fs::exists(svgOf(e.files[p]))) << "LibreOffice could not read it";
            const auto svg = test::readLibreOfficeSvg(svgOf(e.files[p]));
            // The picture keeps its size on the A2 page and sits in its middle,
            // in hundredths of a millimetre.
            const double w = e.list.paperWidth * 2540.0 / e.list.dpi, h = e.list.paperHeight * 2540.0 / e.list.dpi;
            const double left = (svg.width - w) / 2, top = (svg.height - h) / 2;
            const auto expected = placedTexts(e.list, e.list.pages[p]);
            ASSERT_FALSE(expected.empty());
            EXPECT_EQ(svg.texts.size(), expected.size());
            // Half a millimetre: the face's ascent is the reader's own.
            expectSameTexts(
                expected, svg.texts,
                [&](const test::SvgText& t) { return std::pair{(t.x - left) / w, (t.y - top) / h}; }, 50 / 29700.0);
        }
}

TEST_F(MetafileReaders, Emf2SvgReadsEveryRecordAndPlacesTheTexts)
{
    if (!test::haveEmf2Svg())
        GTEST_SKIP() << "emf2svg is not installed (scripts/install-deps.sh installs it)";
    for (const auto& e : exported_)
        for (size_t p = 0; p < e.files.size(); ++p) {
            SCOPED_TRACE(e.files[p].string());
            const fs::path svg = dir_->path() / (e.files[p].stem().string() + ".e2s.svg");
            ASSERT_EQ(test::convertWithEmf2Svg(e.files[p], svg), 0) << "emf2svg refused a record";
            // emf2svg draws in the picture's 96 dpi pixels.
            const double w = std::ceil(e.list.paperWidth * 96.0 / e.list.dpi - 1e-6);
            const double h = std::ceil(e.list.paperHeight * 96.0 / e.list.dpi - 1e-6);
            expectSameTexts(
                placedTexts(e.list, e.list.pages[p]), test::readEmf2SvgTexts(svg),
                [&](const test::SvgText& t) { return std::pair{t.x / w, t.y / h}; }, 2 / 1123.0);
        }
}

} // namespace
} // namespace yorozu
