/*
 * Maps an orientation to its company settings file and reads single keys from that file on every
 * call, with no caching. Portrait reads "SET3.INI" and landscape reads "SET.INI"; a MUKI of None
 * counts as portrait. Each accessor turns one key or a few keys into a typed value. window() hands
 * the whole job to the orientation's own reader.
 */
#include "files/settings/OrientationSettings.h"

#include "files/settings/CompanySettingsFile.h"
#include "files/settings/ProgramFiles.h"
#include "files/settings/ReadSetting.h"
#include "files/text/IntText.h"


namespace yorozu {

std::string companySettingsFileName(Orientation orientation)
{
    // Only Portrait maps to "SET3.INI"; every other orientation maps to "SET.INI".
    return orientation == Orientation::Portrait ? "SET3.INI" : "SET.INI";
}

std::string companyFileName(OrientationChoice MUKI)
{
    return companySettingsFileName(orientationOfMUKI(MUKI));
}

OrientationSettings::OrientationSettings(std::filesystem::path programDir, Orientation orientation)
    : programDir_(std::move(programDir)), orientation_(orientation), fileName_(companySettingsFileName(orientation))
{
}

OrientationSettings OrientationSettings::ofMUKI(std::filesystem::path programDir, OrientationChoice MUKI)
{
    return OrientationSettings(std::move(programDir), orientationOfMUKI(MUKI));
}

std::string OrientationSettings::value(const char* key) const
{
    // Every lookup goes back to the file, so a value saved a moment earlier is what comes back.
    return ReadSetting(programDir_, fileName_, key);
}

int OrientationSettings::integer(const char* key) const
{
    return settingInt(programDir_, fileName_, key);
}

CompanySettings OrientationSettings::company(SettingsReader reader) const
{
    return readCompanySettings(file(), orientation_, reader);
}

WindowCompanySettings OrientationSettings::window(MemoMode memoMode) const
{
    // Both readers get the program folder, not this object's file name, and choose their own file.
    return orientation_ == Orientation::Landscape ? SET1_YOMIKOMI(programDir_, memoMode)
                                                  : SET3_YOMIKOMI(programDir_, memoMode);
}

PrintCopySettings OrientationSettings::printCopy() const
{
    // The four values pass as raw text; fromValues converts them.
    return PrintCopySettings::fromValues(value("[単価]="), value("[消費税]="), value("[つづく]="), value("[備考枠]="));
}

std::string OrientationSettings::memoHeading(MemoMode memoMode) const
{
    return value(memoMode == MemoMode::Text ? "[MEMO]=" : "[MEMO_数値]=");
}

SaveReminderSetting OrientationSettings::saveReminder() const
{
    // The reminder is on only for the exact text "1".
    return {value("[時間確認]=") == "1", integer("[経過時間]=")};
}

FractionMode OrientationSettings::defaultHasuMode() const
{
    // 1 gives RoundUp, 2 gives RoundHalf, and any other number, including a missing key, gives
    // Truncate.
    return fractionModeOf(integer("[切捨て]="));
}

int OrientationSettings::remarkRows() const
{
    // Leading blanks are allowed here, as the estimate file's own integer lines allow them.
    const std::string raw = value("[備考枠]=");
    std::string_view text = raw;
    // Strips leading blanks by the same rule as integerValue, so "  5" reaches intOr as "5" and
    // text that does not convert gives 0.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    return intOr(text, 0);
}

} // namespace yorozu
