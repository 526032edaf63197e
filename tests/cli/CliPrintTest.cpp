// The survey statement and the cover page through `pages` and `pdf`: what a
// script or a person sees of them without the window.
#include "cli/CliRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace clitest;

// One drawing item of `pages`.
struct Record {
    // The fields follow the first ten tab cells of a line; cells 10 to 12 are not kept, and the
    // text is cell 13.
    int page = 0;
    std::string kind;
    int x = 0, y = 0, x2 = 0, y2 = 0;
    std::string face;
    int size = 0;
    bool bold = false;
    long colour = 0;
    std::string text;
};

std::vector<Record> records(const std::string& out)
{
    std::vector<Record> list;
    size_t at = 0;
    while (at < out.size()) {
        // The last line may lack its newline.
        size_t end = out.find('\n', at);
        if (end == std::string::npos)
            end = out.size();
        std::vector<std::string> cells;
        size_t from = at;
        for (;;) {
            const size_t tab = out.find('\t', from);
            // A tab beyond this line's end belongs to a later line, so the cell runs only to the
            // newline.
            if (tab == std::string::npos || tab > end) {
                cells.push_back(out.substr(from, end - from));
                break;
            }
            cells.push_back(out.substr(from, tab - from));
            from = tab + 1;
        }
        // Lines of fewer than 14 cells, such as a blank last line, are skipped; in a kept line the
        // number cells must parse, or std::stoi throws.
        if (cells.size() >= 14) {
            Record r;
            r.page = std::stoi(cells[0]);
            r.kind = cells[1];
            r.x = std::stoi(cells[2]);
            r.y = std::stoi(cells[3]);
            r.x2 = std::stoi(cells[4]);
            r.y2 = std::stoi(cells[5]);
            r.face = cells[6];
            r.size = std::stoi(cells[7]);
            r.bold = cells[8] == "1";
            r.colour = std::stol(cells[9]);
            r.text = cells[13];
            list.push_back(r);
        }
        at = end + 1;
    }
    return list;
}

// Counts text items equal to the whole of text, on that page or, when page is 0, on any page; a
// text that merely contains it does not count.
int countText(const std::vector<Record>& list, const std::string& text, int page = 0)
{
    int n = 0;
    for (const auto& r : list)
        n += r.kind == "text" && r.text == text && (page == 0 || r.page == page);
    return n;
}

int pageCount(const std::vector<Record>& list)
{
    // The page of the last record, which is the number of pages as long as records come in page
    // order.
    return list.empty() ? 0 : list.back().page;
}

// The program folder of the fixtures with a few keys of its own.
fs::path programWith(const Scratch& scratch, const std::string& name, const std::vector<std::string>& keys)
{
    // Copies every file of the fixtures' program folder, then appends the keys to both SET3.INI
    // and SET.INI.
    const fs::path dir = scratch.dir() / name;
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(kFixtures / "program"))
        fs::copy_file(e.path(), dir / e.path().filename(), fs::copy_options::overwrite_existing);
    std::string lines;
    for (const auto& k : keys)
        lines += k + "\r\n";
    // The keys are ASCII or written here in UTF-8 and converted as the program writes them.
    const fs::path utf8 = scratch.dir() / (name + ".txt");
    // Written in binary so the CRLF line ends stay as they are.
    std::ofstream(utf8, std::ios::binary) << lines;
    for (const char* file : {"SET3.INI", "SET.INI"}) {
        // The >> appends after the copied contents, so a key given here comes after any the
        // fixture already has; iconv must be on the path.
        const std::string command = "iconv -f UTF-8 -t CP932 " + utf8.string() + " >> " + (dir / file).string();
        EXPECT_EQ(std::system(command.c_str()), 0);
    }
    return dir;
}

// The text of a PDF without blanks: pdftotext orders neighbouring texts as it likes.
std::string pdfText(const fs::path& pdf)
{
    std::string text;
    // The unique_ptr closes the pipe with pclose, which also waits for pdftotext to finish.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(("pdftotext -layout " + pdf.string() + " -").c_str(), "r"),
                                               pclose);
    // If the pipe cannot be opened the text is empty and every search in it fails.
    if (!pipe)
        return text;
    char buffer[4096];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0)
        text.append(buffer, n);
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ' || text[i] == '\n')
            continue;
        // The ideographic space is three bytes in UTF-8; i += 2 and the loop's ++i skip all three.
        if (text.compare(i, 3, "　") == 0) {
            i += 2;
            continue;
        }
        out += text[i];
    }
    return out;
}

TEST(CliSurvey, HeadingsAreTaggedByTheLevelsInUse)
{
    const struct {
        const char* fixture;
        int middleTags, smallTags;
    } cases[] = {
        {"survey-large.qte", 0, 0}, // large headings only
        {"survey.qte", 0, 2},       // large and middle: the middle ones are subtotals
        {"survey-levels.qte", 2, 3} // all three levels
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        Scratch scratch;
        const auto run = runCli({"--program-dir", "program", "pages", c.fixture}, scratch);
        ASSERT_EQ(run.status, 0) << run.err;
        const auto list = records(run.out);
        EXPECT_EQ(countText(list, "[中計]"), c.middleTags);
        EXPECT_EQ(countText(list, "[小計]"), c.smallTags);
        // The note pointing to the separate statement is on page 1 of every fixture, exactly once.
        EXPECT_EQ(countText(list, "◎見積明細は別紙参照ください。", 1), 1);
    }
}

TEST(CliSurvey, LaterPagesAreTheStatementsAndAnInvoiceHasNoNote)
{
    Scratch scratch;
    auto run = runCli({"--program-dir", "program", "pages", "survey-levels.qte"}, scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    auto list = records(run.out);
    ASSERT_EQ(pageCount(list), 2);
    EXPECT_EQ(countText(list, "明細 【 2 】", 2), 1);
    // No item is the page number alone: it is printed only inside the 明細 heading.
    EXPECT_EQ(countText(list, "【 2 】"), 0);
    EXPECT_EQ(countText(list, "次頁へつづく", 1), 1);

    for (const char* kind : {"invoice", "delivery"}) {
        SCOPED_TRACE(kind);
        run = runCli({"--program-dir", "program", "pages", "--kind", kind, "survey-levels.qte"}, scratch);
        ASSERT_EQ(run.status, 0) << run.err;
        list = records(run.out);
        // For invoice and delivery the note is absent on every page while page 2 keeps its
        // heading.
        EXPECT_EQ(countText(list, "◎見積明細は別紙参照ください。"), 0);
        EXPECT_EQ(countText(list, "明細 【 2 】", 2), 1);
    }

    // The second page alone, as the page prompts answer it.
    run = runCli({"--program-dir", "program", "pages", "--pages", "2-2", "survey-levels.qte"}, scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    list = records(run.out);
    // The records of the chosen page are numbered from 1, so one page selected reports a page
    // count of 1.
    EXPECT_EQ(pageCount(list), 1);
    EXPECT_EQ(countText(list, "明細 【 2 】"), 1);
    EXPECT_EQ(countText(list, "付帯工事12"), 1);
}

TEST(CliSurvey, ThePdfKeepsItsJapaneseText)
{
    Scratch scratch;
    const fs::path pdf = scratch.dir() / "survey.pdf";
    const auto run = runCli({"--program-dir", "program", "pdf", "survey-levels.qte", pdf.string()}, scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = pdfText(pdf);
    for (const char* expected : {"◎見積明細は別紙参照ください。", "[中計]", "[小計]", "屋根工事", "明細【2】",
                                 "株式会社青空商事"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in " << text;
}

TEST(CliCover, PrintsFromAnEmptySheetWhereTheSheetPrintsNothing)
{
    Scratch scratch;
    auto run = runCli({"--program-dir", "program", "pages", "cover-only.qte"}, scratch);
    // A sheet with nothing to print exits with status 4 and writes no records.
    EXPECT_EQ(run.status, 4);
    EXPECT_TRUE(run.out.empty());

    // --cover lays out the cover page, which prints even from this sheet.
    run = runCli({"--program-dir", "program", "pages", "--cover", "cover-only.qte"}, scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto list = records(run.out);
    EXPECT_EQ(pageCount(list), 1);
    EXPECT_EQ(countText(list, "御　見　積　書"), 1);
    EXPECT_EQ(countText(list, "00000077"), 1);
    EXPECT_EQ(countText(list, "青空商事"), 1) << "the part before the & on the first line";

    const fs::path pdf = scratch.dir() / "cover.pdf";
    run = runCli({"--program-dir", "program", "pdf", "--cover", "cover-only.qte", pdf.string()}, scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = pdfText(pdf);
    for (const char* expected : {"御見積書", "青空商事", "総務部", "00000077"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in " << text;
}

TEST(CliCover, TheLeftOffsetMovesEverythingFourteenPixelsAStepAtAnyResolution)
{
    Scratch scratch;
    const fs::path plain = programWith(scratch, "plain", {"[社名]=山田建設"});
    const fs::path moved = programWith(scratch, "moved", {"[社名]=山田建設", "[表紙LEFT]=10"});
    // Ten steps of 14 pixels make 140 at each of 600, 300 and 1200 dpi: the shift is in pixels and
    // is not scaled by the resolution.
    for (const char* dpi : {"600", "300", "1200"}) {
        SCOPED_TRACE(dpi);
        const auto before = records(
            runCli({"--program-dir", plain.string(), "pages", "--cover", "--dpi", dpi, "cover-only.qte"}, scratch).out);
        const auto after = records(
            runCli({"--program-dir", moved.string(), "pages", "--cover", "--dpi", dpi, "cover-only.qte"}, scratch).out);
        // Both runs must give the same items in the same order, so items are paired by index.
        ASSERT_EQ(before.size(), after.size());
        ASSERT_GT(before.size(), 10u);
        for (size_t i = 0; i < before.size(); ++i) {
            SCOPED_TRACE(before[i].text);
            EXPECT_EQ(after[i].x - before[i].x, 140);
            EXPECT_EQ(after[i].y, before[i].y);
            // Text items are checked by their x only; other items must also have their right edge
            // x2 shifted by the same 140.
            if (before[i].kind != "text") {
                EXPECT_EQ(after[i].x2 - before[i].x2, 140);
            }
        }
    }
}

TEST(CliCover, AnInvoiceCoverHasTheInvoiceTitleAndFrameColour)
{
    Scratch scratch;
    // Colours are given as integers; the estimate's frame colour 16711680 must give way to the
    // invoice one, 255, on an invoice cover.
    const fs::path program = programWith(scratch, "invoice", {"[枠色]=16711680", "[請求書枠色]=255", "[請求書固定文字色]=128"});
    const auto run = runCli({"--program-dir", program.string(), "pages", "--cover", "--kind", "invoice",
                             "cover-only.qte"},
                            scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto list = records(run.out);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0].kind, "roundrect") << "the frame first";
    EXPECT_EQ(list[0].colour, 255);
    EXPECT_EQ(countText(list, "請　　求　　書"), 1);
    EXPECT_EQ(countText(list, "御　見　積　書"), 0);
    // Every item carrying the invoice title uses the invoice's fixed text colour.
    for (const auto& r : list) {
        if (r.text == "請　　求　　書") {
            EXPECT_EQ(r.colour, 128);
        }
    }
}

} // namespace
