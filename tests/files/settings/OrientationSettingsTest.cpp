/*
 * Tests that OrientationSettings picks the landscape file SET.INI or the portrait file SET3.INI
 * from the program folder and reads its keys from that file alone. Each test writes its settings
 * files into the fixture's folder dir_ with writeSettings. It then builds OrientationSettings
 * through ofMUKI or the constructor and checks the print copy, save reminder, fraction mode, memo
 * heading and remark rows. The first test also checks that the company and window readings come
 * from the same file.
 */
#include "files/settings/OrientationSettings.h"

#include "files/text/TextFile.h"

#include "files/support/SettingsTestDir.h"

using namespace yorozu;

namespace {

class OrientationSettingsTest : public yorozu::test::ProgramDirTest {
protected:
    // ASSERT_TRUE inside this helper only returns from the helper, so a failed write is reported
    // but the calling test keeps running.
    void writeSettings(const char* name, const std::vector<std::string>& lines) const
    {
        ASSERT_TRUE(writeTextLines(dir_ / name, lines));
    }
};

} // namespace

// Each orientation reads its own file and never the other's: the two files
// below disagree on every key, so a reader that took the wrong file, or
// read a key from both, shows it.
TEST_F(OrientationSettingsTest, EachOrientationReadsItsOwnFile)
{
    writeSettings("SET.INI", {"[単価]=1", "[消費税]=True", "[つづく]=1", "[備考枠]=4", "[時間確認]=1",
                              "[経過時間]=15", "[切捨て]=2", "[MEMO]=ヨコ備考", "[MEMO_数値]=ヨコ数値"});
    writeSettings("SET3.INI", {"[単価]=0", "[消費税]=False", "[つづく]=0", "[備考枠]=2", "[時間確認]=0",
                               "[経過時間]=30", "[切捨て]=1", "[MEMO]=タテ備考", "[MEMO_数値]=タテ数値"});
    const auto landscape = OrientationSettings::ofMUKI(dir_, OrientationChoice::Landscape);
    const auto portrait = OrientationSettings::ofMUKI(dir_, OrientationChoice::Portrait);
    EXPECT_EQ(landscape.fileName(), "SET.INI");
    EXPECT_EQ(portrait.fileName(), "SET3.INI");
    EXPECT_EQ(OrientationSettings::ofMUKI(dir_, OrientationChoice::None).fileName(), "SET3.INI") << "no choice is portrait";

    const auto l = landscape.printCopy();
    EXPECT_TRUE(l.hideUnitPriceOfOne);
    EXPECT_TRUE(l.taxRows);
    EXPECT_TRUE(l.noContinuation);
    EXPECT_EQ(l.remarkRows, 4);
    const auto p = portrait.printCopy();
    EXPECT_FALSE(p.hideUnitPriceOfOne);
    EXPECT_FALSE(p.taxRows);
    EXPECT_FALSE(p.noContinuation);
    EXPECT_EQ(p.remarkRows, 2);

    EXPECT_TRUE(landscape.saveReminder().on);
    EXPECT_EQ(landscape.saveReminder().minutes, 15);
    EXPECT_FALSE(portrait.saveReminder().on);
    // The fraction mode comes from [切捨て]: 2 in SET.INI gives RoundHalf and 1 in SET3.INI gives
    // RoundUp.
    EXPECT_EQ(landscape.defaultHasuMode(), FractionMode::RoundHalf);
    EXPECT_EQ(portrait.defaultHasuMode(), FractionMode::RoundUp);
    EXPECT_EQ(landscape.memoHeading(MemoMode::Text), "ヨコ備考");
    EXPECT_EQ(portrait.memoHeading(MemoMode::Numeric), "タテ数値");
    EXPECT_EQ(landscape.remarkRows(), 4);
    EXPECT_EQ(portrait.remarkRows(), 2);

    // The typed readings come from the same file.
    EXPECT_EQ(landscape.company(SettingsReader::Printing).remarkLines, 4);
    EXPECT_EQ(portrait.company(SettingsReader::Printing).remarkLines, 2);
    EXPECT_TRUE(landscape.window(MemoMode::Text).fileFound);
    EXPECT_EQ(landscape.window(MemoMode::Text).HASU_MODE, FractionMode::RoundHalf);
    EXPECT_EQ(portrait.window(MemoMode::Text).HASU_MODE, FractionMode::RoundUp);
}

// Values the file may hold by hand: what each reading makes of them.
TEST_F(OrientationSettingsTest, UnusableValuesFallBack)
{
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        int hasuMode;
        int minutes;
        int remarkRows;
    };
    // Each case gives the expected fraction mode index, which fractionModeOf turns into a mode,
    // then the minutes and the remark rows. Out-of-range modes 3 and -1 give 0. "+5" and " 3"
    // still read as 5 and 3. Trailing text such as "2 ", "5分" or "3行" gives 0, and so do
    // non-numbers such as "abc" or "x".
    const Case cases[] = {
        {"missing file", {}, 0, 0, 0},
        {"fraction mode out of range", {"[切捨て]=3", "[経過時間]=abc", "[備考枠]=x"}, 0, 0, 0},
        {"negative fraction mode", {"[切捨て]=-1", "[経過時間]=+5", "[備考枠]= 3"}, 0, 5, 3},
        {"trailing text", {"[切捨て]=2 ", "[経過時間]=5分", "[備考枠]=3行"}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the file first makes the missing-file case real and stops one case's file from
        // leaking into the next. std::filesystem::remove only returns false when there is nothing
        // to remove.
        std::filesystem::remove(dir_ / "SET3.INI");
        // An empty line list stands for no file at all, not for an empty file.
        if (!c.lines.empty())
            writeSettings("SET3.INI", c.lines);
        const OrientationSettings s(dir_, Orientation::Portrait);
        EXPECT_EQ(s.defaultHasuMode(), fractionModeOf(c.hasuMode));
        EXPECT_EQ(s.saveReminder().minutes, c.minutes);
        // No case writes [時間確認], so the reminder stays off whatever the minutes read.
        EXPECT_FALSE(s.saveReminder().on);
        EXPECT_EQ(s.remarkRows(), c.remarkRows);
    }
}
