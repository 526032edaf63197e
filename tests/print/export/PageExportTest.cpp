// Exporting the pages into a folder: file names, replacing earlier files,
// failures that stop at the page and name its file, and the three formats
// decoded by readers of their own.
#include "print/export/JpegPage.h"
#include "print/export/PageExport.h"
#include "print/support/EmfStructure.h"
#include "print/support/ExportPages.h"
#include "print/support/RunCommand.h"

#include "../../files/support/TempFolder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace yorozu {
namespace {

namespace fs = std::filesystem;

// Reads a whole file as raw bytes so that two exports can be compared byte for byte.
std::vector<std::uint8_t> fileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Pages that say which page they are, with a frame and a thick rule.
PageList numberedPages(int count, bool landscape = false, const std::string& word = "ページ")
{
    // Each page gets its number in the heading text, so pages and runs that differ in the word or
    // the number give different files.
    PageList list = test::a4List(600, landscape, 100, 120);
    for (int p = 1; p <= count; ++p) {
        Page page;
        page.push_back(test::textItem(300, 250, word + std::to_string(p), "ＭＳ ゴシック", 22));
        page.push_back(test::shapeItem(ItemKind::Line, 300, 700, 2500, 700, 0, 24));
        page.push_back(test::shapeItem(ItemKind::RoundRect, 250, 1000, 2700, 3000, 0, 8, PenStyle::Solid, 30));
        list.pages.push_back(std::move(page));
    }
    return list;
}

class PageExportTest : public ::testing::Test {
protected:
    test::TempFolder dir;
    fs::path folder = dir.path() / "MetaFile";
    std::vector<int> written;

    // The callback records each page number the export reports, and written is cleared first, so
    // every run starts with an empty list.
    ExportResult run(const PageList& pages, ExportFormat format, const std::string& name)
    {
        written.clear();
        return exportPages(pages, format, folder, name, [this](int page) { written.push_back(page); });
    }

    // The folder's entry names are sorted so the comparison does not depend on the order the
    // directory lists them in.
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(folder))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(PageExportTest, ThreePagesGiveThreeNumberedFilesInAFolderMadeForThem)
{
    const struct {
        ExportFormat format;
        std::vector<std::string> files;
        std::vector<int> shown; // the pages a window is told about
    } cases[] = {
        {ExportFormat::Metafile, {"X-1.WMF", "X-2.WMF", "X-3.WMF"}, {1, 2, 3}},
        {ExportFormat::Jpeg, {"X-1.jpg", "X-2.jpg", "X-3.jpg"}, {1, 2, 3}},
        {ExportFormat::Pdf, {"X.pdf"}, {3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.files[0]);
        // The folder is removed before each format, so the files from the previous format cannot
        // appear in names().
        fs::remove_all(folder);
        const ExportResult r = run(numberedPages(3), c.format, "X");
        EXPECT_EQ(r.error, "");
        EXPECT_EQ(r.pagesWritten, 3);
        EXPECT_EQ(names(), c.files) << "and nothing half-written beside them";
        // Metafile and JPEG report every page. PDF writes one file and reports only once, with the
        // last page number.
        EXPECT_EQ(written, c.shown);
    }
}

TEST_F(PageExportTest, ASecondExportUnderTheSameNameReplacesTheFiles)
{
    for (const auto format : {ExportFormat::Metafile, ExportFormat::Jpeg, ExportFormat::Pdf}) {
        SCOPED_TRACE(static_cast<int>(format));
        // The first run uses a longer heading word, so its files differ from the second run's and
        // are expected to be larger.
        ASSERT_EQ(run(numberedPages(3, false, "ずっと長い見出しのページ"), format, "X").error, "");
        const auto first = fileBytes(exportFileName(folder, "X", format, 1));
        ASSERT_EQ(run(numberedPages(3), format, "X").error, "");
        const auto second = fileBytes(exportFileName(folder, "X", format, 1));
        // Page 1's file is read after both runs; for PDF, exportFileName gives the single document
        // whatever the page.
        EXPECT_NE(first, second);
        // Written again into an empty folder: the same bytes, so nothing of
        // the longer first file is left at the end of the second.
        const fs::path fresh = dir.path() / "fresh";
        ASSERT_EQ(exportPages(numberedPages(3), format, fresh, "X").error, "");
        // PDF bytes cannot be compared between runs, so its check is that the second file is
        // shorter than the first, which rules out a longer tail left over from the first.
        if (format != ExportFormat::Pdf) // a PDF holds its time of making
            EXPECT_EQ(second, fileBytes(exportFileName(fresh, "X", format, 1)));
        else
            EXPECT_LT(second.size(), first.size());
    }
}

TEST_F(PageExportTest, AFolderThatCannotBeMadeNamesTheFileAndWritesNothing)
{
    // A plain file sits where a parent folder of the export folder must be created, so making the
    // export folder fails.
    std::ofstream(dir / "plain-file") << "x";
    folder = dir.path() / "plain-file" / "MetaFile";
    for (const auto format : {ExportFormat::Metafile, ExportFormat::Jpeg, ExportFormat::Pdf}) {
        SCOPED_TRACE(static_cast<int>(format));
        const ExportResult r = run(numberedPages(2), format, "X");
        EXPECT_EQ(r.pagesWritten, 0);
        // The error has to contain the full path of page 1's file, so the message tells the user
        // which file could not be written.
        EXPECT_NE(r.error.find(exportFileName(folder, "X", format, 1).string()), std::string::npos) << r.error;
        EXPECT_TRUE(written.empty());
    }
}

TEST_F(PageExportTest, AFailedPageEndsTheExportThereAndEarlierPagesStay)
{
    for (const auto format : {ExportFormat::Metafile, ExportFormat::Jpeg}) {
        SCOPED_TRACE(static_cast<int>(format));
        fs::remove_all(folder);
        // Page 2's name is taken by a folder, which no file can replace.
        fs::create_directories(exportFileName(folder, "X", format, 2) / "keep");
        const ExportResult r = run(numberedPages(3), format, "X");
        EXPECT_EQ(r.pagesWritten, 1);
        EXPECT_NE(r.error.find(exportFileName(folder, "X", format, 2).string()), std::string::npos) << r.error;
        EXPECT_EQ(written, std::vector<int>{1});
        EXPECT_TRUE(fs::is_regular_file(exportFileName(folder, "X", format, 1)));
        EXPECT_FALSE(fs::exists(exportFileName(folder, "X", format, 3)));
        // The folder holds only page 1's file and page 2's folder, so no temporary or partial file
        // was left beside them.
        EXPECT_EQ(names().size(), 2u) << "no half-written file of page 2 left behind";
    }
}

TEST_F(PageExportTest, NamesThatCouldLeaveTheFolderWriteNothing)
{
    // The empty name, a parent step, a dot and a slash are each refused before anything is
    // written, and pagesWritten stays 0.
    for (const std::string name : {"", "../X", "a.b", "sub/X"}) {
        SCOPED_TRACE(name);
        const ExportResult r = run(numberedPages(1), ExportFormat::Metafile, name);
        EXPECT_NE(r.error, "");
        EXPECT_EQ(r.pagesWritten, 0);
    }
    // The file "../X" would have led to is checked outside the export folder.
    EXPECT_FALSE(fs::exists(dir.path() / "X-1.WMF"));
    // A control character would cut the name short for the system.
    const ExportResult r = run(numberedPages(1), ExportFormat::Metafile, std::string("A\0B", 3));
    EXPECT_EQ(r.error, "");
    // The zero byte becomes an underscore, and the page is written under that name.
    EXPECT_EQ(names(), std::vector<std::string>{"A_B-1.WMF"});
}

TEST_F(PageExportTest, MetafilesOfAllPagesHoldTheirStructure)
{
    ASSERT_EQ(run(numberedPages(3), ExportFormat::Metafile, "X").error, "");
    for (int p = 1; p <= 3; ++p) {
        // Every page's file is parsed separately, so a fault in any page fails with that page's
        // number.
        const auto s = test::readEmfStructure(fileBytes(exportFileName(folder, "X", ExportFormat::Metafile, p)));
        EXPECT_TRUE(s.errors.empty()) << p << ": " << ::testing::PrintToString(s.errors);
    }
}

// The JPEG: the paper at 96 dpi, the page's ink dark on white, at the
// printable area's offset.
TEST_F(PageExportTest, JpegIsThePaperAtNinetySixDpiWithThePageOnIt)
{
    const struct {
        const char* name;
        bool landscape;
        int width, height;
    } cases[] = {{"portrait", false, 794, 1123}, {"landscape", true, 1123, 794}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PageList pages = numberedPages(1, c.landscape);
        ASSERT_EQ(run(pages, ExportFormat::Jpeg, c.name).error, "");
        QImage image;
        ASSERT_TRUE(image.load(QString::fromStdString(exportFileName(folder, c.name, ExportFormat::Jpeg, 1).string()),
                               "JPEG"));
        EXPECT_EQ(image.width(), c.width);
        EXPECT_EQ(image.height(), c.height);
        // 96 dpi is 96 / 0.0254, about 3779.5 dots per metre; the JPEG density is allowed to
        // differ by 2.
        EXPECT_NEAR(image.dotsPerMeterX(), 3780, 2) << "96 dpi stated";
        EXPECT_FALSE(image.isGrayscale() && image.format() == QImage::Format_Grayscale8) << "three colour channels";
        // A page pixel is shifted by the offset and scaled by 96 / 600. For example, -60, -60
        // becomes 40, 60, then image pixel 6, 9, which lies in the paper's unprinted margin.
        const auto grey = [&](double deviceX, double deviceY) {
            // device pixels of the page, moved by the offset, at 96 dpi
            return qGray(image.pixel(static_cast<int>((deviceX + 100) * 96 / 600),
                                     static_cast<int>((deviceY + 120) * 96 / 600)));
        };
        EXPECT_LT(grey(1400, 700), 80) << "the thick rule";
        EXPECT_LT(grey(250, 2000), 128) << "the frame's left side";
        EXPECT_GT(grey(1400, 2000), 235) << "inside the frame";
        EXPECT_GT(qGray(image.pixel(3, 3)), 235) << "the paper's corner";
        EXPECT_GT(grey(-60, -60), 235) << "the margin outside the printable area";
        int dark = 0; // the heading's glyphs
        // The band under the heading's point is sampled every sixth pixel, and more than 20 dark
        // samples show the glyphs were drawn.
        for (int y = 250; y < 250 + 183; y += 6)
            for (int x = 300; x < 1400; x += 6)
                dark += grey(x, y) < 100;
        EXPECT_GT(dark, 20);
    }
}

TEST_F(PageExportTest, JpegEncoderTakesAnySizeDownToOnePixel)
{
    // The sizes cover one pixel, a tall thin strip and a wide thin strip. Each must encode and
    // decode back at the same size.
    for (const QSize size : {QSize(1, 1), QSize(3, 1000), QSize(2000, 2)}) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::black);
        std::string error;
        const auto bytes = encodeJpeg(image, error);
        // An empty result means the encode failed; the error text is then printed.
        ASSERT_FALSE(bytes.empty()) << error;
        const QImage back = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "JPEG");
        EXPECT_EQ(back.size(), size);
    }
}

TEST_F(PageExportTest, PdfHoldsEveryPageOnItsPaperWithSelectableText)
{
    const struct {
        const char* name;
        bool landscape;
        const char* size;
    } cases[] = {{"portrait", false, "595 x 842"}, {"landscape", true, "842 x 595"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(run(numberedPages(3, c.landscape, "御見積書"), ExportFormat::Pdf, c.name).error, "");
        const std::string file = exportFileName(folder, c.name, ExportFormat::Pdf, 1).string();
        const auto info = commandOutput("pdfinfo '" + file + "'");
        EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
        EXPECT_NE(info.find(c.size), std::string::npos) << info;
        const auto text = commandOutput("pdftotext '" + file + "' -");
        for (const char* t : {"御見積書1", "御見積書2", "御見積書3"})
            EXPECT_NE(text.find(t), std::string::npos) << text;
        const auto fonts = commandOutput("pdffonts '" + file + "'");
        EXPECT_NE(fonts.find("IPAGothic"), std::string::npos) << fonts;
        // Every face embedded: the "emb" column says yes on every font line.
        const size_t emb = fonts.find("emb");
        ASSERT_NE(emb, std::string::npos) << fonts;
        std::istringstream lines(fonts);
        std::string line;
        for (int n = 0; std::getline(lines, line); ++n) {
            // The first two lines are the header and its rule, so font lines start at the third.
            if (n >= 2 && !line.empty()) {
                EXPECT_EQ(line.substr(emb, 3), "yes") << line;
            }
        }
    }
}

TEST(ProposedExportName, DateThenTheCustomerAsTyped)
{
    // The date is written with a zero-padded month and day, and the customer text follows as
    // given, spaces included. An empty customer leaves just the date.
    EXPECT_EQ(proposedExportName(2026, 3, 9, "株式会社 dm工務店"), "2026年03月09日株式会社 dm工務店");
    EXPECT_EQ(proposedExportName(2026, 12, 31, ""), "2026年12月31日");
}

} // namespace
} // namespace yorozu
