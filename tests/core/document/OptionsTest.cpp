#include "core/document/Options.h"

#include <gtest/gtest.h>

#include <string>

using namespace yorozu;

namespace {

// The numbers a file may hold for the button choices: a number past the last
// button chooses the last one, a negative one none, and what is chosen is
// stored back as its button's index, so a file read and saved again keeps
// its choice.
TEST(Options, StoredNumbersMakeTheSameChoicesAsTheButtonsDo)
{
    struct Case {
        int stored;
        OrientationChoice muki;
        LineSpacing gyoukan;
        PrintKind prnS;
        FractionMode hasuMode;
    };
    const Case cases[] = {
        {-7, OrientationChoice::None, LineSpacing::None, PrintKind::None, FractionMode::Truncate},
        {-1, OrientationChoice::None, LineSpacing::None, PrintKind::None, FractionMode::Truncate},
        {0, OrientationChoice::Portrait, LineSpacing::Large, PrintKind::Plain, FractionMode::Truncate},
        {1, OrientationChoice::Landscape, LineSpacing::Middle, PrintKind::Survey, FractionMode::RoundUp},
        {2, OrientationChoice::Landscape, LineSpacing::Small, PrintKind::Subtotal, FractionMode::RoundHalf},
        {3, OrientationChoice::Landscape, LineSpacing::Small, PrintKind::Subtotal, FractionMode::Truncate},
        {99, OrientationChoice::Landscape, LineSpacing::Small, PrintKind::Subtotal, FractionMode::Truncate},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored));
        EXPECT_EQ(orientationChoiceOf(c.stored), c.muki);
        EXPECT_EQ(lineSpacingOf(c.stored), c.gyoukan);
        EXPECT_EQ(printKindOf(c.stored), c.prnS);
        EXPECT_EQ(fractionModeOf(c.stored), c.hasuMode);
        EXPECT_EQ(orientationChoiceOf(indexOf(c.muki)), c.muki);
        EXPECT_EQ(lineSpacingOf(indexOf(c.gyoukan)), c.gyoukan);
        EXPECT_EQ(printKindOf(indexOf(c.prnS)), c.prnS);
        EXPECT_EQ(fractionModeOf(indexOf(c.hasuMode)), c.hasuMode);
    }
}

} // namespace
