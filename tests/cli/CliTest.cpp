// Runs the built yorozu-cli on the committed estimates and compares its whole
// output with the committed results, so that the companion keeps computing
// what the window computes and keeps its interface (records, escapes, exit
// statuses) stable for the scripts that call it.
#include "cli/CliRun.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace clitest;

// One command line of the companion and the file its standard output must equal byte for byte.
struct OutputCase {
    const char* name;
    std::vector<std::string> args;
    const char* expected; // file of kExpected holding the whole standard output
};

// Each command on each estimate: the portrait one (print kind "小計", fraction
// mode of SET3.INI, escapes in cells, a stale amount the read must recompute,
// a continuation row) and the landscape one (print kind "積算", tax included,
// the orientation's own fraction mode and keys, notes and closing lines,
// double-byte characters whose second byte is 0x5C, the backslash).
const OutputCase kOutputCases[] = {
    {"subtotals_sheet", {"--program-dir", "program", "sheet", "subtotals.qte"}, "subtotals.sheet.txt"},
    {"subtotals_totals", {"--program-dir", "program", "totals", "subtotals.qte"}, "subtotals.totals.txt"},
    {"subtotals_print_copy", {"--program-dir", "program", "print-copy", "subtotals.qte"}, "subtotals.print-copy.txt"},
    {"subtotals_survey", {"--program-dir", "program", "survey", "subtotals.qte"}, "subtotals.survey.txt"},
    {"subtotals_messages", {"--program-dir", "program", "messages", "subtotals.qte"}, "subtotals.messages.txt"},
    {"survey_sheet", {"--program-dir", "program", "sheet", "survey.qte"}, "survey.sheet.txt"},
    {"survey_totals", {"--program-dir=program", "totals", "survey.qte"}, "survey.totals.txt"},
    {"survey_print_copy", {"--program-dir", "program", "print-copy", "survey.qte"}, "survey.print-copy.txt"},
    {"survey_survey", {"--program-dir", "program", "survey", "survey.qte"}, "survey.survey.txt"},
    {"survey_messages", {"--program-dir", "program", "messages", "survey.qte"}, "survey.messages.txt"},
    {"both_tax_boxes_messages", {"--program-dir", "program", "messages", "two-discounts.qte"},
     "two-discounts.messages.txt"},
    // Another folder: no company settings (truncation) and the profit ratio from SET2.INI.
    {"profit_ratio_totals", {"--program-dir", "program-profit", "totals", "subtotals.qte"},
     "subtotals.profit.totals.txt"},
    {"profit_ratio_sheet", {"--program-dir", "program-profit", "sheet", "subtotals.qte"},
     "subtotals.profit.sheet.txt"},
};

// Runs once for each entry of kOutputCases.
class CliOutput : public ::testing::TestWithParam<OutputCase> {};

TEST_P(CliOutput, WholeOutputAsCommitted)
{
    Scratch scratch;
    const auto run = runCli(GetParam().args, scratch);
    // EXPECT rather than ASSERT, so a failing status still shows the output difference below.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, fileBytes(kExpected / GetParam().expected));
}

// Each case is named by its name field, which may hold only letters, digits and underscores, as
// gtest requires of parameter names.
INSTANTIATE_TEST_SUITE_P(Commands, CliOutput, ::testing::ValuesIn(kOutputCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(CliMessages, GoToStandardErrorForOtherCommandsWithRealLineBreaks)
{
    Scratch scratch;
    // totals meets a file whose fraction mode (truncation) differs from the current setting (half
    // up), and the notice about it must go to standard error.
    const auto run = runCli({"--program-dir", "program", "totals", "subtotals.qte"}, scratch);
    EXPECT_EQ(run.status, 0);
    // The notice's line breaks arrive as real newlines, blank lines included.
    EXPECT_EQ(run.err, "端数処理方法が現在の設定と異なります。\n\n読込みデータは [ 切り捨て ] です。\n"
                       "現在の設定は　[ 四捨五入 ] です。\n\n変更が必要な場合は 「設定」 で変更してください。\n");
    // None of the notice leaks into standard output.
    EXPECT_EQ(run.out.find("端数"), std::string::npos);
}

TEST(CliRewrite, WritesWhatSaveWritesAndIsStable)
{
    for (const char* name : {"subtotals", "survey"}) {
        SCOPED_TRACE(name);
        // Every Scratch of one test gets the same folder name, so each turn of the loop starts
        // from a folder removed and made anew.
        Scratch scratch;
        const fs::path out = scratch.dir() / "out.qte";
        auto run = runCli({"--program-dir", "program", "rewrite", std::string(name) + ".qte", out.string()}, scratch);
        EXPECT_EQ(run.status, 0) << run.err;
        // rewrite writes only the file and nothing to standard output.
        EXPECT_TRUE(run.out.empty());
        const std::string written = fileBytes(out);
        EXPECT_EQ(written, fileBytes(kExpected / (std::string(name) + ".rewrite.qte")));

        // A rewritten file reads back to the same document and writes the same bytes.
        const fs::path again = scratch.dir() / "again.qte";
        run = runCli({"--program-dir", "program", "rewrite", out.string(), again.string()}, scratch);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(fileBytes(again), written);
    }
}

TEST(CliRewrite, InPlaceKeepsTheFileWhole)
{
    Scratch scratch;
    const fs::path file = scratch.dir() / "in-place.qte";
    fs::copy_file(kFixtures / "subtotals.qte", file);
    // The same path as input and output: the result must still be the whole rewritten file.
    const auto run = runCli({"--program-dir", "program", "rewrite", file.string(), file.string()}, scratch);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(fileBytes(file), fileBytes(kExpected / "subtotals.rewrite.qte"));
}

TEST(CliRewrite, UnwritableOutputFailsAndSaysSo)
{
    Scratch scratch;
    const fs::path out = scratch.dir() / "no-such-folder" / "out.qte";
    const auto run = runCli({"--program-dir", "program", "rewrite", "subtotals.qte", out.string()}, scratch);
    // Exit status 1, the error names the path, and no file is left behind.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(out.string()), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(out));
}

TEST(CliRefusal, TwoDiscountLinesStopThePrintCopyAndTheSurvey)
{
    for (const char* command : {"print-copy", "survey"}) {
        SCOPED_TRACE(command);
        Scratch scratch;
        const auto run = runCli({"--program-dir", "program", command, "two-discounts.qte"}, scratch);
        // Status 3 is a refusal: nothing is printed to standard output and the reason goes to
        // standard error.
        EXPECT_EQ(run.status, 3);
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_NE(run.err.find("値引きが複数あります。\n処理を中止します。\n"), std::string::npos) << run.err;
    }
}

// The largest lines the editors take (nine integer digits and their
// decimals), on a sheet of 10,000 lines: every figure exact to the yen.
TEST(CliFigures, TenThousandLargestLinesTotalTaxAndPrintExactly)
{
    Scratch scratch;
    // The header of the committed estimate, then 10,000 copies of its first line.
    const std::string fixture = fileBytes(kFixtures / "huge.qte");
    std::string header;
    size_t at = 0;
    // The first 20 CRLF-terminated lines of huge.qte are the header; an ASSERT here ends the test
    // if the fixture has fewer.
    for (int line = 0; line < 20; ++line) {
        const size_t end = fixture.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        header += fixture.substr(at, end + 2 - at);
        at = end + 2;
    }
    std::string file = header;
    for (int row = 1; row <= 10000; ++row)
        file += std::to_string(row) + ",,,,,,,,,,999999999.999,,999999999.99,999999999.99,,,,\r\n";
    const fs::path big = scratch.dir() / "big.qte";
    std::ofstream(big, std::ios::binary) << file;

    // Tax: 5 % of 9,999,999,999,890,000,000,000 is exactly 499,999,999,994,500,000,000, so
    // rounding changes nothing, and the two add to 10,499,999,999,884,500,000,000; the cost equals
    // the amount, so the gross profit is 0 and the cost rate 100.0%.
    auto run = runCli({"--program-dir", "program", "totals", big.string()}, scratch);
    EXPECT_EQ(run.status, 0) << run.err;
    // 10,000 x 999,999,999,989,000,000 yen; 5 % on top, rounded half up (SET3.INI).
    EXPECT_EQ(run.out, "KINGAKU_KEI=9999999999890000000000.0000\n"
                       "KAZEI_KEI=9999999999890000000000.0000\n"
                       "GENKA_KEI=9999999999890000000000.0000\n"
                       "ZEI_GAKU=499999999994500000000.0000\n"
                       "ZEIKOMI_KEI=10499999999884500000000.0000\n"
                       "TOTALKIN=\\9,999,999,999,890,000,000,000-\n"
                       "PANEL2=消費税 = 499,999,999,994,500,000,000\n"
                       "PANEL3=税込合計 = 10,499,999,999,884,500,000,000\n"
                       "PANEL4=原価計 = 9,999,999,999,890,000,000,000\n"
                       "PANEL5=粗利計 = 0\n"
                       "PANEL6=原価率 = 100.0%\n"
                       "PANEL7=四捨五入\n");

    // print-copy on the same file prints the three closing rows with the totals as plain digits,
    // without separators.
    run = runCli({"--program-dir", "program", "print-copy", big.string()}, scratch);
    EXPECT_EQ(run.status, 0) << run.err;
    // Each closing row is matched as a run of tab cells, so the number of empty cells around the
    // label and the figure is part of what is checked.
    for (const char* row : {"\t%\t\t\t\t\t\t【　税抜き合計　】\t\t\t\t\t\t\t9999999999890000000000\t",
                            "\t%\t\t\t\t\t\t【　消　費　税　】\t\t\t\t\t\t\t499999999994500000000\t",
                            "\t%\t\t\t\t\t\t【　総　合　計　】\t\t\t\t\t\t\t10499999999884500000000\t"}) {
        SCOPED_TRACE(row);
        EXPECT_NE(run.out.find(row), std::string::npos);
    }
}

TEST(CliFigures, LargestLinesWithDecimalsAndATaxExemptLine)
{
    Scratch scratch;
    for (const char* command : {"totals", "print-copy"}) {
        SCOPED_TRACE(command);
        // Both commands on the committed fixture, compared whole with their committed output.
        const auto run = runCli({"--program-dir", "program", command, "huge.qte"}, scratch);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, fileBytes(kExpected / (std::string("huge.") + command + ".txt")));
    }
}

// A file may hold a line whose product no sum can hold: no figure is shown
// for it, the status says so, and nothing is printed from it.
TEST(CliFigures, ASumBeyondRangeIsNamedNeverShownWrong)
{
    Scratch scratch;
    auto run = runCli({"--program-dir", "program", "totals", "beyond-range.qte"}, scratch);
    // totals still completes, with status 5: each figure the overflow touches is shown as the
    // overflow word instead of a number.
    EXPECT_EQ(run.status, 5);
    EXPECT_NE(run.out.find("KINGAKU_KEI=桁あふれ\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("TOTALKIN=桁あふれ\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("PANEL3=税込合計 = 桁あふれ\n"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("合計が扱える桁数を超えています。"), std::string::npos) << run.err;

    for (const char* command : {"print-copy", "survey"}) {
        SCOPED_TRACE(command);
        run = runCli({"--program-dir", "program", command, "beyond-range.qte"}, scratch);
        // The printing commands refuse instead, with status 3 and no output.
        EXPECT_EQ(run.status, 3);
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_NE(run.err.find("合計が扱える桁数を超えています。\n処理を中止します。\n"), std::string::npos) << run.err;
    }
}

TEST(CliErrors, UnreadableEstimateNamesTheFile)
{
    // A file that does not exist and a name that is a folder (the fixtures' program folder) both
    // fail with status 1 and the name in the error.
    for (const char* file : {"missing.qte", "program"}) {
        SCOPED_TRACE(file);
        Scratch scratch;
        const auto run = runCli({"--program-dir", "program", "sheet", file}, scratch);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find(file), std::string::npos) << run.err;
    }
}

TEST(CliErrors, UsageErrorsShowTheUsage)
{
    // Each case exits with status 2, prints nothing to standard output and shows the usage on
    // standard error; among them are an option without its value, an unknown option and a program
    // folder that does not exist.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"sheet"},
        {"print", "subtotals.qte"},
        {"rewrite", "subtotals.qte"},
        {"sheet", "subtotals.qte", "extra"},
        {"--program-dir"},
        {"--colour", "sheet", "subtotals.qte"},
        {"--program-dir", "no-such-folder", "sheet", "subtotals.qte"},
    };
    for (const auto& args : cases) {
        std::string joined;
        for (const auto& a : args)
            joined += a + " ";
        SCOPED_TRACE(joined);
        Scratch scratch;
        const auto run = runCli(args, scratch);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find("usage: yorozu-cli"), std::string::npos) << run.err;
    }
}

// Without --program-dir the companion takes the window's program folder: a
// copy in its own folder uses that folder; an installed copy (its folder
// marked as the package's) uses the user's data folder, which its first start
// creates with the site-wide settings of the executable's folder.
TEST(CliProgramFolder, ResolvedAsTheWindowResolvesIt)
{
    // The installed copy is the one whose folder holds SITE-DEFAULTS.txt.
    for (const bool installed : {false, true}) {
        SCOPED_TRACE(installed ? "installed copy" : "copy in its own folder");
        Scratch scratch;
        const fs::path exe = scratch.dir() / "exe";
        const fs::path home = scratch.dir() / "home";
        fs::create_directories(exe);
        fs::create_directories(home);
        fs::copy_file(YOROZU_CLI_PATH, exe / "yorozu-cli");
        for (const auto& f : fs::directory_iterator(kFixtures / "program"))
            fs::copy_file(f.path(), exe / f.path().filename());
        if (installed)
            std::ofstream(exe / "SITE-DEFAULTS.txt") << "site\n";
        std::string homeVar = "HOME=" + home.string();
        // The only environment variable is HOME, so the user's data folder is looked for under the
        // scratch home.
        char* env[] = {homeVar.data(), nullptr};
        const auto run = runCli({"totals", "subtotals.qte"}, scratch, exe / "yorozu-cli", env);
        EXPECT_EQ(run.status, 0) << run.err;
        // Either way the figures match the run with --program-dir program.
        EXPECT_EQ(run.out, fileBytes(kExpected / "subtotals.totals.txt"));
        const fs::path userFolder = home / ".local" / "share" / "yorozu";
        // Only the installed copy creates the user's folder and its SET3.INI; the other leaves no
        // .local folder at all.
        EXPECT_EQ(fs::exists(userFolder / "SET3.INI"), installed);
        EXPECT_EQ(fs::exists(home / ".local"), installed);
    }
}

TEST(CliErrors, HelpGoesToStandardOutput)
{
    Scratch scratch;
    const auto run = runCli({"--help"}, scratch);
    EXPECT_EQ(run.status, 0);
    // rfind from position 0 finds the usage only at the start: standard output must begin with it.
    EXPECT_EQ(run.out.rfind("usage: yorozu-cli", 0), 0u);
}

} // namespace

TEST(CliSearch, PrintsTheFilesWithEveryTermNewestFirst)
{
    Scratch scratch;
    const auto dir = scratch.dir() / "data";
    fs::create_directories(dir);
    // "山田" and "張替" in code page 932, in separate lines or alone.
    const std::string yamada = "\x8E\x52\x93\x63", harikae = "\x92\xA3\x91\xD6";
    const auto put = [&dir](const char* name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    };
    // File a holds the two terms on different lines, which still counts as holding both.
    put("20250101000000_a.qte", yamada + "\r\n1,,,,,,," + harikae + "\r\n");
    put("20260101000000_b.qte", yamada + "\r\n");
    put("20261201000000_c.qte", harikae + "\r\n" + yamada + "\r\n");
    // A file not ending in .qte is not listed, though it holds both terms.
    put("notes.txt", yamada + harikae);
    auto run = runCli({"search", dir.string(), "山田", "張替"}, scratch);
    EXPECT_EQ(run.status, 0) << run.err;
    // Only c and a hold both terms; c comes first, newer than a both by the stamp in its name and
    // by when it was written.
    EXPECT_EQ(run.out, (dir / "20261201000000_c.qte").string() + "\n" + (dir / "20250101000000_a.qte").string() + "\n");

    // No match is not an error: status 0 and empty output.
    run = runCli({"search", dir.string(), "存在しない"}, scratch);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    // No term is a usage error (status 2); a missing folder fails with status 1.
    EXPECT_EQ(runCli({"search", dir.string()}, scratch).status, 2);
    EXPECT_EQ(runCli({"search", (dir / "missing").string(), "山田"}, scratch).status, 1);
}

// export: the files of the preview's export buttons, written without a window.
TEST(CliExport, WritesEveryPageIntoTheFolderInEachFormat)
{
    // wmf writes files with the EMF header's signature at byte 40 and jpg files begin with the
    // JPEG start marker, one file per page numbered from 1; pdf writes one file for all pages.
    const struct {
        const char* format;
        std::vector<std::string> files;
        std::string magic; // how each file begins
        size_t magicAt;
    } cases[] = {
        {"wmf", {"見積-1.WMF", "見積-2.WMF"}, " EMF", 40},
        {"jpg", {"見積-1.jpg", "見積-2.jpg"}, "\xFF\xD8\xFF", 0},
        {"pdf", {"見積.pdf"}, "%PDF", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        Scratch scratch;
        const fs::path out = scratch.dir() / "new" / "MetaFile"; // made when missing
        const auto run = runCli({"--program-dir", "program", "export", "subtotals.qte", "--format", c.format,
                                 out.string(), "見積"},
                                scratch);
        EXPECT_EQ(run.status, 0) << run.err;
        std::string listed;
        for (const auto& f : c.files) {
            listed += (out / f).string() + "\n";
            const std::string bytes = fileBytes(out / f);
            EXPECT_EQ(bytes.substr(c.magicAt, c.magic.size()), c.magic) << f;
        }
        // Standard output lists each written path on its own line, in page order.
        EXPECT_EQ(run.out, listed);
    }
}

TEST(CliExport, WithoutANameTheWindowsProposalIsUsed)
{
    Scratch scratch;
    // The proposed name is today's local date in 年月日 form followed by the estimate's customer.
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    char date[64];
    std::strftime(date, sizeof date, "%Y年%m月%d日", &today);
    const auto run =
        runCli({"--program-dir", "program", "export", "subtotals.qte", "--format", "wmf", scratch.dir().string()},
               scratch);
    EXPECT_EQ(run.status, 0) << run.err;
    // The customer of the estimate, space included, as typed.
    EXPECT_TRUE(fs::exists(scratch.dir() / (std::string(date) + "株式会社 山田工務店-1.WMF"))) << run.out;
}

TEST(CliExport, RefusedNamesAndUsageErrorsWriteNothing)
{
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--format", "wmf", "OUT", "a.b"}, "登録ファイル名に使用できない文字が含まれています。\n\n\\ / : . ; * ? \" < > |"},
        {{"--format", "jpg", "OUT", ""}, "ファイル名の指定がありません。\n\n中止しました。"},
        {{"OUT", "見積"}, "usage: yorozu-cli"},
        {{"--format", "bmp", "OUT"}, "usage: yorozu-cli"},
        {{"--format", "pdf"}, "usage: yorozu-cli"},
        {{"--format", "pdf", "OUT", "A", "B"}, "usage: yorozu-cli"},
    };
    // Every case exits with status 2, its message on standard error, and the output folder not
    // made: a name with a dot, an empty name, and missing or unknown options or arguments.
    for (const auto& c : cases) {
        Scratch scratch;
        std::vector<std::string> args = {"--program-dir", "program", "export", "subtotals.qte"};
        for (const auto& a : c.args)
            args.push_back(a == "OUT" ? (scratch.dir() / "out").string() : a);
        SCOPED_TRACE(c.says);
        const auto run = runCli(args, scratch);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(scratch.dir() / "out"));
    }
    Scratch scratch;
    // --format given to pdf is a usage error too.
    EXPECT_EQ(runCli({"--program-dir", "program", "pdf", "subtotals.qte", "x.pdf", "--format", "pdf"}, scratch).status,
              2)
        << "--format belongs to export";
}

TEST(CliExport, AFolderThatCannotBeMadeFailsAndNamesTheFile)
{
    Scratch scratch;
    // A plain file where a folder is needed makes the output folder impossible to create.
    std::ofstream(scratch.dir() / "plain-file") << "x";
    const fs::path out = scratch.dir() / "plain-file" / "MetaFile";
    const auto run =
        runCli({"--program-dir", "program", "export", "subtotals.qte", "--format", "jpg", out.string(), "見積"},
               scratch);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // Status 1, nothing listed, and the error names the first file the export would have written.
    EXPECT_NE(run.err.find((out / "見積-1.jpg").string()), std::string::npos) << run.err;
}
