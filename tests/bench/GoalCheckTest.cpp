// The verdicts of the benchmark goal table: a row can only pass on a real
// measurement that meets every goal it has.
#include "bench/GoalCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace yorozu::bench;

namespace {

// The time at 3000 is always ten times the one at 300, so only the times at 300 and 10,000 decide
// the growth, which comes out as T / t × 300 / 10,000 for a time t at 300 and T at 10,000.
Measured times(double at300, double at10000)
{
    Measured m;
    m.ms[300] = at300;
    m.ms[3000] = at300 * 10;
    m.ms[10000] = at10000;
    return m;
}

// The fields as these tests use them: name, label, a time goal in ms at 10,000 lines, the name of
// a floor row with a ratio goal over it, and a growth goal.
const Goal kTimed{"BM_Case", "a case", 5, "", 0, 0};
const Goal kWithFloor{"BM_Read", "a read", 30, "BM_Floor", 2, 0};
const Goal kFlat{"BM_Key", "a keystroke", 0.05, "", 0, 0.2};
const Goal kFloor{"BM_Floor", "a floor", 0, "", 0, 0};

} // namespace

TEST(GoalCheck, ARowWithoutAResultMisses)
{
    struct Case {
        const char* name;
        const Goal& goal;
        bool run;
        Measured measured;
    };
    Measured onlySmall;
    onlySmall.ms[300] = 0.1;
    // These times would pass, so only the error makes this row miss.
    Measured failed = times(0.1, 1);
    failed.error = "10000: cannot read estimate10000.qte";
    Measured zero = times(0.1, 0);
    Measured nan = times(0.1, NAN);
    const Case cases[] = {
        {"not run at all", kTimed, false, {}},
        {"no result at 10,000 lines", kTimed, true, onlySmall},
        {"a run that reported an error", kTimed, true, failed},
        {"a time of zero", kTimed, true, zero},
        {"a time that is no number", kTimed, true, nan},
        {"a floor not run", kFloor, false, {}},
        {"a floor that failed", kFloor, true, failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A row that was not run is passed as a null measurement.
        const Verdict v = judge(c.goal, c.run ? &c.measured : nullptr, nullptr);
        EXPECT_TRUE(v.miss);
        EXPECT_NE(v.mark.find("MISS"), std::string::npos) << v.mark;
    }
    // The error names the case.
    EXPECT_NE(judge(kTimed, &failed, nullptr).mark.find("estimate10000.qte"), std::string::npos);
}

TEST(GoalCheck, EachGoalOfARowIsChecked)
{
    const Measured floor = times(0.5, 10);
    struct Case {
        const char* name;
        const Goal& goal;
        Measured measured;
        const Measured* floor;
        bool miss;
    };
    // In the superlinear case 3 ms is under the 5 ms goal, but the growth is 3 / 0.01 × 0.03 = 9,
    // so the row misses although it sets no growth goal.
    const Case cases[] = {
        {"under its goal", kTimed, times(0.15, 4.9), nullptr, false},
        {"over its goal", kTimed, times(0.15, 5.1), nullptr, true},
        {"ratio under its goal", kWithFloor, times(0.5, 19), &floor, false},
        {"ratio over its goal", kWithFloor, times(0.5, 21), &floor, true},
        {"ratio with its floor missing", kWithFloor, times(0.5, 1), nullptr, true},
        {"constant cost", kFlat, times(0.01, 0.011), nullptr, false},
        {"cost growing with the sheet", kFlat, times(0.001, 0.04), nullptr, true},
        {"superlinear without a growth goal", kTimed, times(0.01, 3), nullptr, true},
        {"a floor that measured", kFloor, times(0.1, 3), nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Verdict v = judge(c.goal, &c.measured, c.floor);
        EXPECT_EQ(v.miss, c.miss) << v.mark;
        EXPECT_EQ(v.mark == "ok", !c.miss) << v.mark;
    }
    // The ratio is the row's time at 10,000 over the floor's: 21 / 10 = 2.1, above the goal of 2.
    EXPECT_DOUBLE_EQ(judge(kWithFloor, &cases[3].measured, &floor).ratio, 2.1);
    EXPECT_NEAR(judge(kFlat, &cases[5].measured, nullptr).growth, 0.011 / 0.01 * 300 / 10000, 1e-12);
}

// The catalogue's cases run at 12,000 parts only: judged there, a result
// at 10,000 lines neither counts for them nor is asked of them.
TEST(GoalCheck, AGoalJudgedAtItsOwnSize)
{
    // The seventh field is the size the row is judged at.
    const Goal parts{"BM_Parts", "a page switch", 5, "", 0, 0, 12000};
    Measured at12000;
    at12000.ms[12000] = 1.2;
    EXPECT_FALSE(judge(parts, &at12000, nullptr).miss);
    // With no time at 300 there is no growth to compute, and the growth comes out negative.
    EXPECT_LT(judge(parts, &at12000, nullptr).growth, 0);
    at12000.ms[12000] = 5.5;
    EXPECT_TRUE(judge(parts, &at12000, nullptr).miss);

    Measured wrongSize;
    wrongSize.ms[10000] = 1;
    const Verdict v = judge(parts, &wrongSize, nullptr);
    EXPECT_TRUE(v.miss);
    EXPECT_NE(v.mark.find("12000"), std::string::npos) << v.mark;
}

TEST(GoalCheck, MemoryRows)
{
    EXPECT_FALSE(judgeMemory(12.5, 40, "").miss);
    EXPECT_TRUE(judgeMemory(41, 40, "").miss);
    // Any negative amount misses, even one as small as -1/1024.
    EXPECT_TRUE(judgeMemory(-1 / 1024.0, 40, "").miss);
    // A reading of -1 with a reason: the reason appears in the mark.
    const Verdict failed = judgeMemory(-1, 40, "exit status 1");
    EXPECT_TRUE(failed.miss);
    EXPECT_NE(failed.mark.find("exit status 1"), std::string::npos);
}
