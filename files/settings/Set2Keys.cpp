/*
 * Lists the keys of "SET2.INI" in file order, each with a conversion. A conversion pairs a reader,
 * which sets a Set2Settings field from the value text and the screen measures and returns whether
 * the text was taken, with a writer, which appends key-plus-value lines. Variable templates over
 * member pointers give one conversion per field from a few shapes. A null reader means the key is
 * written but its stored value is not read. A null writer means the key is read but writes nothing
 * of its own. For the function keys, F1's writer emits every "[Fk]=" line.
 */
#include "files/settings/Set2Keys.h"

#include "files/text/IntText.h"

#include <cstdlib>

namespace yorozu {

namespace {

using S = Set2Settings;
using Lines = std::vector<std::string>;

void addLine(Lines& lines, std::string_view key, std::string_view value)
{
    // Keys already end in "=", so the line is the key followed directly by the value.
    std::string line(key);
    line += value;
    lines.push_back(std::move(line));
}

void addLine(Lines& lines, std::string_view key, long long value)
{
    // Numbers are written in plain decimal through std::to_string.
    addLine(lines, key, std::to_string(value));
}

// ---- conversions, one per kind of value

// A radio group stored as 0, 1 or 2: "1" and "2" select, anything else
// keeps the choice; written 0 unless button 1 or 2 is chosen. `Of` makes the
// choice of a stored number.
template <auto M, auto Of>
constexpr Set2Conversion choice12{
    [](S& s, std::string_view v, const Set2Screen&) {
        // Any text other than "1" or "2", including "0", leaves the field as it was, and the text
        // is always accepted.
        if (v == "1")
            s.*M = Of(1);
        else if (v == "2")
            s.*M = Of(2);
        return true;
    },
    [](const S& s, std::string_view key, Lines& out) {
        const int index = indexOf(s.*M);
        // A None (-1) or button 0 is written as 0; buttons 1 and 2 are written as themselves.
        addLine(out, key, index == 1 || index == 2 ? index : 0);
    }};

// The orientation: "1" landscape, anything else keeps portrait; written 1
// for landscape, else 0.
constexpr Set2Conversion orientationValue{
    [](S& s, std::string_view v, const Set2Screen&) {
        // Only "1" changes MUKI; "0" or other text leaves whatever MUKI already holds.
        if (v == "1")
            s.MUKI = orientationChoiceOf(1);
        return true;
    },
    [](const S& s, std::string_view key, Lines& out) {
        addLine(out, key, s.MUKI == OrientationChoice::Landscape ? 1 : 0);
    }};

// A box that is on unless the file says "0".
template <auto M>
constexpr Set2Conversion clearedBy0{
    [](S& s, std::string_view v, const Set2Screen&) {
        // The reader can only clear the box, so it stays on only if the field was on before
        // reading.
        if (v == "0")
            s.*M = false;
        return true;
    },
    [](const S& s, std::string_view key, Lines& out) { addLine(out, key, s.*M ? 1 : 0); }};

// A box that is off unless the file says "1".
template <auto M>
constexpr Set2Conversion setBy1{
    [](S& s, std::string_view v, const Set2Screen&) {
        // Stores 1 into the member; the writer writes 1 only when the member equals 1.
        if (v == "1")
            s.*M = 1;
        return true;
    },
    [](const S& s, std::string_view key, Lines& out) { addLine(out, key, s.*M == 1 ? 1 : 0); }};

// A colour: the strict integer conversion.
template <auto M>
constexpr Set2Conversion colour{
    [](S& s, std::string_view v, const Set2Screen&) {
        // Text that parseInt rejects keeps the field and reports the key as not taken.
        const auto n = parseInt(v);
        if (n)
            s.*M = *n;
        return n.has_value();
    },
    [](const S& s, std::string_view key, Lines& out) { addLine(out, key, s.*M); }};

template <auto M, std::size_t I>
constexpr Set2Conversion colourAt{
    [](S& s, std::string_view v, const Set2Screen&) {
        const auto n = parseInt(v);
        if (n)
            (s.*M)[I] = *n;
        return n.has_value();
    },
    [](const S& s, std::string_view key, Lines& out) { addLine(out, key, (s.*M)[I]); }};

template <auto M>
constexpr Set2Conversion text{
    [](S& s, std::string_view v, const Set2Screen&) {
        // Any value is taken as it stands; an empty value empties the field.
        s.*M = std::string(v);
        return true;
    },
    [](const S& s, std::string_view key, Lines& out) { addLine(out, key, s.*M); }};

template <auto M, std::size_t I>
constexpr Set2Conversion textAt{
    [](S& s, std::string_view v, const Set2Screen&) {
        (s.*M)[I] = std::string(v);
        return true;
    },
    [](const S& s, std::string_view key, Lines& out) { addLine(out, key, (s.*M)[I]); }};

// A folder: an empty value keeps the one the browser has.
template <auto M>
constexpr Set2Conversion nonEmptyText{
    [](S& s, std::string_view v, const Set2Screen&) {
        // An empty value keeps the field's current text.
        if (!v.empty())
            s.*M = std::string(v);
        return true;
    },
    [](const S& s, std::string_view key, Lines& out) { addLine(out, key, s.*M); }};

// No reader: the stored value is ignored, and only the field's state is written.
template <auto M>
constexpr Set2Conversion writtenFlag{
    nullptr, [](const S& s, std::string_view key, Lines& out) { addLine(out, key, s.*M ? 1 : 0); }};

// The window is either the design width or as wide as the screen.
constexpr Set2Conversion windowWidthValue{
    [](S& s, std::string_view v, const Set2Screen& screen) {
        // Any value above 1024 gives the screen width, so 1280 on a 1920-wide screen becomes 1920.
        // Text of 1024 or less, or text that does not convert, gives 1024. The writer stores the
        // resulting width, not the text read.
        s.windowWidth = intOr(v, 0) > 1024 ? screen.screenWidth : 1024;
        return true;
    },
    [](const S& s, std::string_view key, Lines& out) { addLine(out, key, s.windowWidth); }};

// A stored position is used only when it is within one window size of the
// screen's corner, so a window never opens out of reach.
int windowPosition(std::string_view v, int extent)
{
    // An empty value and any value beyond the extent in either direction give 0. With an extent of
    // 768, "-900" gives 0 and "-300" stays -300.
    if (v.empty())
        return 0;
    const long long n = intOr(v, 0);
    // long long with llabs keeps a large stored number from overflowing before the comparison.
    return std::llabs(n) <= extent ? static_cast<int>(n) : 0;
}

constexpr Set2Conversion windowTopValue{
    [](S& s, std::string_view v, const Set2Screen& screen) {
        // Top is checked against the screen's window height.
        s.windowTop = windowPosition(v, screen.windowHeight);
        return true;
    },
    [](const S& s, std::string_view key, Lines& out) { addLine(out, key, s.windowTop < 0 ? 0 : s.windowTop); }};

constexpr Set2Conversion windowLeftValue{
    [](S& s, std::string_view v, const Set2Screen&) {
        // Left is checked against s.windowWidth, so "[画面ワイド]=" must come before "[Left]=" in the
        // table for the width just read to apply.
        s.windowLeft = windowPosition(v, s.windowWidth);
        return true;
    },
    [](const S& s, std::string_view key, Lines& out) { addLine(out, key, s.windowLeft < 0 ? 0 : s.windowLeft); }};

constexpr Set2Conversion memoModeValue{
    [](S& s, std::string_view v, const Set2Screen&) {
        // Only "0" switches to Numeric; the writer stores 1 for Text and 0 for Numeric.
        if (v == "0")
            s.memoMode = MemoMode::Numeric;
        return true;
    },
    [](const S& s, std::string_view key, Lines& out) { addLine(out, key, s.memoMode == MemoMode::Text ? 1 : 0); }};

constexpr Set2Conversion partsBarWidthValue{
    nullptr, [](const S& s, std::string_view key, Lines& out) {
        // Written only: 997 is stored as 0, 632 as 1, and any other width as 2.
        addLine(out, key, s.partsBarWidth == 997 ? 0 : s.partsBarWidth == 632 ? 1 : 2);
    }};

// Function keys belong to menu items: "[Fk]=i" gives Fk to the item at
// position i. An item holds one key, so the lines are written item by item in
// menu order, all at the place of "[F1]=".
void writeFunctionKeys(const S& s, std::string_view, Lines& out)
{
    // Walks the menu items in order. An item whose key lies outside 1..kFunctionKeys writes
    // nothing; two items holding the same key both write a line for it.
    for (int pos = 0; pos < S::kMenuItems; ++pos) {
        const int k = s.menuItemFunctionKeys[static_cast<std::size_t>(pos)];
        if (k >= 1 && k <= S::kFunctionKeys)
            addLine(out, "[F" + std::to_string(k) + "]=", pos);
    }
}

template <int K>
bool readFunctionKey(S& s, std::string_view v, const Set2Screen&)
{
    // Text that does not convert falls back to 0, so it gives key K to item 0. A position outside
    // the menu reports the key as not taken.
    const int pos = intOr(v, 0);
    if (pos < 0 || pos >= S::kMenuItems)
        return false;
    // The item takes K in place of any key it held; other items holding K keep it.
    s.menuItemFunctionKeys[static_cast<std::size_t>(pos)] = K;
    return true;
}

// Only F1's entry writes, and it writes all assigned keys at once, so no key line is written
// twice.
template <int K>
constexpr Set2Conversion functionKey{readFunctionKey<K>, K == 1 ? writeFunctionKeys : nullptr};

// clang-format off
constexpr Set2Key kKeys[] = {
    {"[行間]=",        1,   choice12<&S::GYOUKAN, lineSpacingOf>},
    {"[種別]=",        1,   choice12<&S::PRN_S, printKindOf>},
    {"[寸法]=",        1,   clearedBy0<&S::Sunpou>},
    {"[画面ワイド]=",  6,   windowWidthValue},
    {"[向き]=",        1,   orientationValue},
    {"[色]=",          20,  colour<&S::editorColor>},
    {"[固定]=",        20,  colour<&S::fixedColor>},
    {"[縞]=",          20,  colour<&S::stripeColor>},
    {"[固定Font]=",    20,  colour<&S::fixedFontColor>},
    {"[文字1]=",       20,  colourAt<&S::columnTextColors, 0>},
    {"[文字2]=",       20,  colourAt<&S::columnTextColors, 1>},
    {"[文字3]=",       20,  colourAt<&S::columnTextColors, 2>},
    {"[文字4]=",       20,  colourAt<&S::columnTextColors, 3>},
    {"[文字5]=",       20,  colourAt<&S::columnTextColors, 4>},
    {"[文字6]=",       20,  colourAt<&S::columnTextColors, 5>},
    {"[文字7]=",       20,  colourAt<&S::columnTextColors, 6>},
    {"[文字8]=",       20,  colourAt<&S::columnTextColors, 7>},
    {"[文字9]=",       20,  colourAt<&S::columnTextColors, 8>},
    {"[文字10]=",      20,  colourAt<&S::columnTextColors, 9>},
    {"[文字11]=",      20,  colourAt<&S::columnTextColors, 10>},
    {"[文字17]=",      20,  colour<&S::memoTextColor>},
    {"[キー]=",        0,   writtenFlag<&S::functionKeyBarShown>},
    {"[DATA_PATH]=",   500, nonEmptyText<&S::DATA_PATH>},
    {"[掛率]=",        5,   text<&S::KAKERITU>},
    {"[丸め]=",        5,   text<&S::MARUME>},
    {"[Top]=",         4,   windowTopValue},
    {"[Left]=",        4,   windowLeftValue},
    {"[固定2]=",       20,  colour<&S::partsFixedColor>},
    {"[縞2]=",         20,  colour<&S::partsStripeColor>},
    {"[固定Font2]=",   20,  colour<&S::partsFixedFontColor>},
    {"[color_bar]=",   20,  colour<&S::partsBarColor>},
    {"[Pin]=",         10,  clearedBy0<&S::partsAutoOpen>},
    {"[INS_MODE]=",    10,  clearedBy0<&S::partsInsertMode>},
    {"[NetPath]=",     200, text<&S::NETPATH>},
    {"[F1]=",          5,   functionKey<1>},
    {"[F2]=",          5,   functionKey<2>},
    {"[F3]=",          5,   functionKey<3>},
    {"[F4]=",          5,   functionKey<4>},
    {"[F5]=",          5,   functionKey<5>},
    {"[F6]=",          5,   functionKey<6>},
    {"[F7]=",          5,   functionKey<7>},
    {"[F8]=",          5,   functionKey<8>},
    {"[F9]=",          5,   functionKey<9>},
    {"[F10]=",         5,   functionKey<10>},
    {"[F11]=",         5,   functionKey<11>},
    {"[F12]=",         5,   functionKey<12>},
    {"[ST7_HINT]=",    5,   textAt<&S::labelHints, 0>},
    {"[ST8_HINT]=",    5,   textAt<&S::labelHints, 1>},
    {"[ST9_HINT]=",    5,   textAt<&S::labelHints, 2>},
    {"[ST10_HINT]=",   5,   textAt<&S::labelHints, 3>},
    {"[ST11_HINT]=",   5,   textAt<&S::labelHints, 4>},
    {"[ST12_HINT]=",   5,   textAt<&S::labelHints, 5>},
    {"[ST13_HINT]=",   5,   textAt<&S::labelHints, 6>},
    {"[ST14_HINT]=",   5,   textAt<&S::labelHints, 7>},
    {"[ST15_HINT]=",   5,   textAt<&S::labelHints, 8>},
    {"[ST16_HINT]=",   5,   textAt<&S::labelHints, 9>},
    {"[ST17_HINT]=",   5,   textAt<&S::labelHints, 10>},
    {"[ST18_HINT]=",   5,   textAt<&S::labelHints, 11>},
    {"[MEMO_MOJI]=",   1,   memoModeValue},
    {"[利益率]=",      1,   setBy1<&S::RIEKI_RITU>},
    {"[分類幅]=",      0,   partsBarWidthValue},
};
// clang-format on

} // namespace

std::span<const Set2Key> set2Keys()
{
    // The whole table in file order; its entries are constant for the program's run.
    return kKeys;
}

} // namespace yorozu
