/*
 * Tests the company settings files in a per-test folder that SetUp creates and TearDown removes.
 * Registering writes SET.INI for landscape or SET3.INI for portrait as 113 CRLF lines in code page
 * 932, and reading it back must give equal settings. A missing file reads as defaults, an
 * unreadable one throws, and a failed write reports a message and leaves the old bytes. Numbered
 * slot files hold the same content as a register and loading one writes nothing. The start-up copy
 * fills a missing portrait file with the landscape bytes unchanged.
 */
#include "files/settings/CompanySettingsFile.h"
#include "files/settings/CompanySettingsSlots.h"
#include "files/text/TextFile.h"

#include "files/settings/CompanySettingsPrint.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace yorozu;
namespace fs = std::filesystem;

namespace {

// A program folder of its own for every test.
class CompanySettingsFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // The folder is named by the test name alone, so each test starts from an empty folder.
        dir_ = fs::path(testing::TempDir()) / (std::string("company_") + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string bytesOf(const std::string& name) const
    {
        // A missing file leaves the stream failed, so this yields an empty string.
        std::ifstream in(dir_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void writeBytes(const std::string& name, const std::string& bytes) const
    {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the next line reads it.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }

    static CompanySettings sample()
    {
        // Starts from the landscape dialog defaults and changes several fields, so a round trip
        // that lost any of them fails the equality check.
        auto s = defaultCompanySettings(Orientation::Landscape, SettingsReader::Dialog);
        s.settingName = "プリンタＡ";
        s.companyName = "株式会社よろず";
        s.printTitle = true;
        s.fractionMode = 1;
        s.verticalRuleWidth = 2;
        s.honorific = "様"; // an empty honorific is saved as the dialog shows it
        return s;
    }

    fs::path dir_;
};

} // namespace

TEST_F(CompanySettingsFileTest, WrittenFileHas113CrLfLinesAndReadsBack)
{
    const auto s = sample();
    const auto result = registerCompanySettings(dir_, Orientation::Landscape, s);
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(result.message, "登録しました。");

    const auto bytes = bytesOf("SET.INI");
    std::size_t crlf = 0;
    for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2))
        ++crlf;
    // Exactly 113 line ends, with the last two bytes a CRLF, so the final line is terminated and
    // nothing follows it.
    EXPECT_EQ(crlf, 113u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // Code page 932 on disk: "[設定名]=" starts with 0x5B then the two bytes of 設.
    EXPECT_EQ(bytes.substr(0, 3), "[\x90\xdd");

    EXPECT_EQ(readCurrentCompanySettings(dir_, Orientation::Landscape, SettingsReader::Dialog), s);
    EXPECT_FALSE(fs::exists(dir_ / "SET3.INI")) << "landscape writes only its own file";
}

TEST_F(CompanySettingsFileTest, MissingFileReadsAsTheDefaults)
{
    for (auto orientation : {Orientation::Landscape, Orientation::Portrait})
        for (auto reader : {SettingsReader::Printing, SettingsReader::Dialog})
            EXPECT_EQ(readCurrentCompanySettings(dir_, orientation, reader), defaultCompanySettings(orientation, reader));
}

TEST_F(CompanySettingsFileTest, AFileThatCannotBeReadEndsTheCommand)
{
    // A directory at the SET.INI path exists but cannot be read as a file. Unlike a missing file,
    // this throws rather than giving defaults.
    fs::create_directory(dir_ / "SET.INI");
    EXPECT_THROW(readCurrentCompanySettings(dir_, Orientation::Landscape, SettingsReader::Printing), std::runtime_error);
}

TEST_F(CompanySettingsFileTest, FailedWriteReportsAndKeepsTheOldFile)
{
    // The old content is written first, and every failed case must leave it byte for byte.
    writeBytes("SET.INI", "[社名]=old\r\n");
    const auto before = bytesOf("SET.INI");

    struct Case {
        const char* name;
        fs::path target;
        CompanySettings settings;
    };
    auto unmappable = sample();
    unmappable.companyName = "よろず😀";
    fs::create_directory(dir_ / "asDirectory");
    const Case cases[] = {
        {"a character code page 932 cannot hold", dir_ / "SET.INI", unmappable},
        {"the target is a directory", dir_ / "asDirectory", sample()},
        {"the folder does not exist", dir_ / "missing" / "SET.INI", sample()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = writeCompanySettings(c.target, c.settings);
        EXPECT_FALSE(result);
        // The failure message ends in CRLF, unlike the success message.
        EXPECT_EQ(result.message, "設定ファイルは保存できませんでした。\r\n");
        EXPECT_EQ(bytesOf("SET.INI"), before);
    }
    // Failed writes neither removed the directory target nor created the missing folder.
    EXPECT_TRUE(fs::is_directory(dir_ / "asDirectory"));
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

TEST_F(CompanySettingsFileTest, UnmappableCharacterWritesNothing)
{
    auto s = sample();
    s.companyName = "よろず😀";
    // A character code page 932 cannot hold makes the portrait register fail before any SET3.INI
    // appears.
    const auto result = registerCompanySettings(dir_, Orientation::Portrait, s);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.message, "設定ファイルは保存できませんでした。\r\n");
    EXPECT_FALSE(fs::exists(dir_ / "SET3.INI"));
}

TEST_F(CompanySettingsFileTest, SlotsAreNamedByDigitAndOrientation)
{
    EXPECT_EQ(companySettingsFileName(Orientation::Landscape), "SET.INI");
    EXPECT_EQ(companySettingsFileName(Orientation::Portrait), "SET3.INI");
    EXPECT_EQ(settingsSlotFileName(1, Orientation::Landscape), "1_SET.INI");
    EXPECT_EQ(settingsSlotFileName(5, Orientation::Landscape), "5_SET.INI");
    EXPECT_EQ(settingsSlotFileName(1, Orientation::Portrait), "1_SET3.INI");
    EXPECT_EQ(settingsSlotFileName(5, Orientation::Portrait), "5_SET3.INI");
    // Slot numbers outside 1..5 throw invalid_argument.
    for (int bad : {0, 6, -1})
        EXPECT_THROW(settingsSlotFileName(bad, Orientation::Landscape), std::invalid_argument) << bad;
    EXPECT_EQ(orientationOfMUKI(OrientationChoice::Portrait), Orientation::Portrait);
    EXPECT_EQ(orientationOfMUKI(OrientationChoice::Landscape), Orientation::Landscape);
}

TEST_F(CompanySettingsFileTest, SlotSaveWritesTheSameContentAsRegister)
{
    const auto s = sample();
    ASSERT_TRUE(registerCompanySettings(dir_, Orientation::Portrait, s));
    // Slot 3 for portrait holds exactly the bytes that register wrote. No landscape slot is
    // written.
    const auto saved = saveSettingsSlot(dir_, Orientation::Portrait, 3, s);
    ASSERT_TRUE(saved) << saved.error;
    EXPECT_EQ(saved.message, "登録しました。");
    EXPECT_EQ(bytesOf("3_SET3.INI"), bytesOf("SET3.INI"));
    EXPECT_FALSE(fs::exists(dir_ / "3_SET.INI"));
}

TEST_F(CompanySettingsFileTest, SlotLoadChangesNoFile)
{
    auto slot = sample();
    slot.companyName = "スロット２の社名";
    ASSERT_TRUE(saveSettingsSlot(dir_, Orientation::Landscape, 2, slot));
    // Register then overwrites SET.INI with a different company name, so the slot and the current
    // file differ.
    ASSERT_TRUE(registerCompanySettings(dir_, Orientation::Landscape, sample()));
    const auto current = bytesOf("SET.INI");

    EXPECT_EQ(loadSettingsSlot(dir_, Orientation::Landscape, 2), slot);
    EXPECT_EQ(bytesOf("SET.INI"), current);
    // The portrait slot 2 is another file and was never saved.
    EXPECT_EQ(loadSettingsSlot(dir_, Orientation::Portrait, 2),
              defaultCompanySettings(Orientation::Portrait, SettingsReader::Dialog));
}

TEST_F(CompanySettingsFileTest, SlotNeverSavedLoadsTheDialogDefaults)
{
    // A never-saved slot yields the dialog defaults, here memoWidth 20 and verticalRuleWidth 0,
    // and loading does not create its file.
    const auto loaded = loadSettingsSlot(dir_, Orientation::Portrait, 4);
    EXPECT_EQ(loaded, defaultCompanySettings(Orientation::Portrait, SettingsReader::Dialog));
    EXPECT_EQ(loaded.memoWidth, 20);
    EXPECT_EQ(loaded.verticalRuleWidth, 0);
    EXPECT_FALSE(fs::exists(dir_ / "4_SET3.INI"));
}

TEST_F(CompanySettingsFileTest, StartUpCopiesLandscapeToMissingPortrait)
{
    // Bytes the program would not write itself: a hand-edited extra key and
    // no line end on the last line must come through unchanged.
    const std::string landscape = "[\x8e\xd0\x96\xbc]=ABC\r\n[\x95\x94\x95\x69\x31]=x";
    writeBytes("SET.INI", landscape);
    // The copy reports true and leaves both files equal to the input bytes, with no SET3.INI.tmp
    // left behind. A portrait read with the Printing reader then finds companyName "ABC".
    EXPECT_TRUE(copyLandscapeSettingsToPortrait(dir_));
    EXPECT_EQ(bytesOf("SET3.INI"), landscape);
    EXPECT_EQ(bytesOf("SET.INI"), landscape);
    EXPECT_FALSE(fs::exists(dir_ / "SET3.INI.tmp"));
    EXPECT_EQ(readCurrentCompanySettings(dir_, Orientation::Portrait, SettingsReader::Printing).companyName, "ABC");
}

TEST_F(CompanySettingsFileTest, StartUpCopyNeverOverwritesNorReverses)
{
    struct Case {
        const char* name;
        const char* landscape; // nullptr: no file
        const char* portrait;
        const char* landscapeAfter;
        const char* portraitAfter;
    };
    const Case cases[] = {
        {"both exist", "[社名]=L\r\n", "[社名]=P\r\n", "[社名]=L\r\n", "[社名]=P\r\n"},
        {"only portrait", nullptr, "[社名]=P\r\n", nullptr, "[社名]=P\r\n"},
        {"neither", nullptr, nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are removed on each pass so one case's files cannot leak into the next.
        fs::remove(dir_ / "SET.INI");
        fs::remove(dir_ / "SET3.INI");
        if (c.landscape)
            writeBytes("SET.INI", c.landscape);
        if (c.portrait)
            writeBytes("SET3.INI", c.portrait);
        // Whenever SET3.INI already exists or SET.INI is missing, the copy reports false, and
        // neither file is written, created or removed.
        EXPECT_FALSE(copyLandscapeSettingsToPortrait(dir_));
        EXPECT_EQ(fs::exists(dir_ / "SET.INI"), c.landscapeAfter != nullptr);
        EXPECT_EQ(fs::exists(dir_ / "SET3.INI"), c.portraitAfter != nullptr);
        if (c.landscapeAfter) {
            EXPECT_EQ(bytesOf("SET.INI"), c.landscapeAfter);
        }
        if (c.portraitAfter) {
            EXPECT_EQ(bytesOf("SET3.INI"), c.portraitAfter);
        }
    }
}
