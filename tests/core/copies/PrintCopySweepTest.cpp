// The passes build their output in one forward sweep. These tests hold them
// against the plain walk that inserts rows into the grid one at a time, on
// generated sheets, cell by cell (row numbers included). Their speed is the
// benchmarks' concern.
#include "core/copies/PrintCopyFixtures.h"

#include "core/copies/Continuation.h"
#include "core/calc/Numbers.h"
#include "core/copies/PrintCopy.h"
#include "core/document/RowOps.h"
#include "core/copies/Survey.h"

#include <gtest/gtest.h>

#include <random>

using namespace yorozu;

namespace {

// One subtotal level for literalSubtotals. key is the column whose changes close a group, and
// markColumn (0 for none) also gets the $ mark. label goes into Description, and passed picks the
// rows the walk neither groups nor sums.
struct LiteralLevel {
    int key;
    int markColumn;
    std::string label;
    bool (*passed)(const StringGrid&, int);
};

// Amounts arrive scaled by 10000 and are written as whole yen, so 1234567 becomes 123. The rate is
// then computed from those written texts, not from the scaled values.
void writeSubtotal(StringGrid& g, int r, const LiteralLevel& level, std::int64_t amount, std::int64_t cost,
                   const Estimate& doc)
{
    g.setCell(col::Dai, r, "$");
    if (level.markColumn)
        g.setCell(level.markColumn, r, "$");
    g.setCell(col::Description, r, level.label);
    g.setCell(col::Amount, r, std::to_string(amount / 10000));
    g.setCell(col::CostTotal, r, std::to_string(cost / 10000));
    g.setCell(col::Rate, r, RITU_CALL(g.cell(col::Amount, r), g.cell(col::CostTotal, r), doc));
}

// The walk as written for the grid: insert at r, read the row now at r again.
void literalSubtotals(StringGrid& g, const LiteralLevel& level, const Estimate& doc)
{
    bool open = false;
    std::string label;
    std::int64_t amount = 0, cost = 0;
    int r = 1;
    for (; r <= g.rowCount() - 1; ++r) {
        // Closing @ lines and backslash lines end the walk, so a group still open gets its
        // subtotal in front of them.
        if (g.cell(col::Dai, r) == "@" || g.cell(col::Dai, r) == "\\")
            break;
        const std::string v = g.cell(level.key, r);
        const bool passed = level.passed(g, r);
        auto close = [&] {
            SG_INS(g, r);
            writeSubtotal(g, r, level, amount, cost, doc);
            open = false;
            amount = cost = 0;
            label.clear();
        };
        // label is set, and close then clears it. On the next step the shifted row compares
        // unequal to the empty label and starts a new group.
        if (!v.empty() && v != label && !passed) {
            label = v;
            if (open)
                close();
        }
        // An empty key ends the open group, and its subtotal goes above this row.
        if (v.empty() && open && !passed)
            close();
        // passed is asked again because after a close the row at r is the new subtotal row, which
        // must not be summed into the next group.
        if (!v.empty() && !level.passed(g, r)) {
            open = true;
            amount = addToFixed(amount, readNumber(g.cell(col::Amount, r)));
            cost = addToFixed(cost, readNumber(g.cell(col::CostTotal, r)));
        }
    }
    // The subtotal of a last open group goes before the row the walk stopped at, or on a row
    // appended after the last.
    if (open) {
        if (r <= g.rowCount() - 1) {
            SG_INS(g, r);
        } else {
            g.setRowCount(g.rowCount() + 1);
            r = g.rowCount() - 1;
        }
        writeSubtotal(g, r, level, amount, cost, doc);
    }
}

// Reference page breaking. i counts rows on the current page from start. A ~ row is inserted at j
// at cap.first when firstBreak is set, and again each time i reaches cap.later; each insertion
// resets i. With b nonzero, a closing @ line never gets a break in front of it, and the walk stops
// at the row just before one.
void literalContinuation(StringGrid& g, PageCapacity cap, int b, int start, bool firstBreak)
{
    int i = start;
    // The bound is re-read on each step because insertions grow the grid.
    for (int j = 1; j != g.rowCount() - 1; ++j) {
        if (b != 0 && g.cell(col::Dai, j + 1) == "@")
            break;
        const bool closing = b != 0 && g.cell(col::Dai, j) == "@";
        auto insert = [&] {
            SG_INS(g, j);
            g.setCell(col::Dai, j, "~");
            g.setCell(col::Description, j, "次頁へつづく");
            i = 0;
        };
        if (firstBreak && j == cap.first && !closing)
            insert();
        if (i == cap.later && j < g.rowCount() - 1 && !closing)
            insert();
        ++i;
    }
}

// Works on a copy so the caller's rows stay intact for later passes.
StringGrid toGrid(const GridRows& rows)
{
    StringGrid g;
    GridRows copy = rows;
    storeGridRows(g, std::move(copy));
    return g;
}

std::vector<std::string> texts(const GridRows& rows)
{
    return yorozu::testing::rowTexts(toGrid(rows));
}

// A sheet of `n` lines with codes from small alphabets, notes, a discount and closing lines.
std::vector<yorozu::testing::Line> generatedSheet(std::mt19937& rng, int n)
{
    std::uniform_int_distribution<int> pick(0, 99);
    std::vector<yorozu::testing::Line> lines;
    for (int i = 0; i < n; ++i) {
        yorozu::testing::Line l;
        l.description = "line " + std::to_string(i);
        // pick spans 0..99, so these thresholds are percentages. 8 per cent of lines get a Dai
        // letter A to D and 2 per cent #. Separately, 20 per cent get a Cyu letter and 30 per cent
        // a Syo digit. 85 per cent get an amount in hundreds, and 70 per cent of those also get a
        // cost in sixties.
        const int p = pick(rng);
        if (p < 8)
            l.dai = std::string(1, static_cast<char>('A' + pick(rng) % 4));
        else if (p < 10)
            l.dai = "#";
        if (pick(rng) < 20)
            l.cyu = std::string(1, static_cast<char>('a' + pick(rng) % 3));
        if (pick(rng) < 30)
            l.syo = std::to_string(pick(rng) % 3);
        if (pick(rng) < 85) {
            l.amount = std::to_string(pick(rng) * 100);
            l.cost = pick(rng) < 70 ? std::to_string(pick(rng) * 60) : "";
        }
        lines.push_back(l);
    }
    // Each extra line is drawn at even odds; the first overwrites the third line from the end.
    if (pick(rng) < 50)
        lines[static_cast<size_t>(n - 3)] = {"\\", "", "", "値引", "-500", ""};
    if (pick(rng) < 50)
        lines.push_back({"@", "", "", "以上", "", ""});
    return lines;
}

TEST(PrintCopySweep, SubtotalsMatchTheRowByRowWalk)
{
    // A fixed seed makes a failing round reproducible. Sheets grow from 20 to 197 generated lines
    // across the 60 rounds.
    std::mt19937 rng(20261210);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        Estimate doc;
        doc.setPRN_S(PrintKind::Subtotal);
        yorozu::testing::fillSheet(doc, generatedSheet(rng, 20 + round * 3));
        // Profit ratio and tax inclusion change the texts RITU_CALL writes, so both are varied.
        doc.RIEKI_RITU = round % 2 == 1;
        doc.UTIZEI = round % 3 == 1;

        GridRows rows = SGP_CLEAR(doc.SG1_END());
        SGP_COPY(rows, doc);
        PrintCopyFlags flags;
        NEBIKI_TANKA(rows, flags);
        DAI_CYU_SYO(rows, flags);
        // The literal grid starts from the same prepared rows and follows the passes level by
        // level, so each comparison also covers the subtotal rows added by earlier levels.
        StringGrid literal = toGrid(rows);

        // The middle level is labelled Cyukei only when a small level exists below it; the large
        // level takes the next label up from the levels present.
        const std::string cyuLabel = flags.SYO_ARI ? label::Cyukei : label::Syokei;
        const std::string daiLabel = flags.SYO_ARI && flags.CYU_ARI ? label::Daikei
                                     : flags.CYU_ARI                ? label::Cyukei
                                                                    : label::Syokei;
        if (flags.SYO_ARI) {
            SYO_KEI(rows, flags, doc, {});
            literalSubtotals(literal,
                             {col::Syo, col::Syo, label::Syokei,
                              [](const StringGrid& g, int r) { return g.cell(col::Syo, r) == "$"; }},
                             doc);
            ASSERT_EQ(texts(rows), yorozu::testing::rowTexts(literal)) << "small pass";
        }
        if (flags.CYU_ARI) {
            CYU_KEI(rows, flags, doc, {});
            literalSubtotals(literal,
                             {col::Cyu, col::Cyu, cyuLabel,
                              [](const StringGrid& g, int r) { return g.cell(col::Dai, r) == "$"; }},
                             doc);
            ASSERT_EQ(texts(rows), yorozu::testing::rowTexts(literal)) << "middle pass";
        }
        if (flags.DAI_ARI) {
            DAI_KEI(rows, flags, doc, {});
            // Every subtotal row carries $ in Dai, so the middle and large walks skip them all;
            // the large walk also skips # lines.
            literalSubtotals(literal,
                             {col::Dai, 0, daiLabel,
                              [](const StringGrid& g, int r) {
                                  return g.cell(col::Dai, r) == "#" || g.cell(col::Dai, r) == "$";
                              }},
                             doc);
            ASSERT_EQ(texts(rows), yorozu::testing::rowTexts(literal)) << "large pass";
        }

        // Pagination is checked on the fully subtotalled rows, with no remarks box and with a
        // two-row one, for both kinds, with spacing and orientation cycling by round.
        for (const int b : {0, 2}) {
            for (const int kind : {1, 2}) {
                SCOPED_TRACE(::testing::Message() << "b " << b << " kind " << kind);
                doc.setPRN_S(printKindOf(kind));
                doc.setGYOUKAN(lineSpacingOf(round % 3));
                doc.setMUKI(orientationChoiceOf(round % 2));
                PrintCopySettings s;
                s.remarkRows = b;
                GridRows paged = rows;
                TUZUKU(paged, doc, s);
                StringGrid literalPaged = toGrid(rows);
                // Kind 1 counts from 1 with no first-page break; kind 2 counts from 0 and breaks
                // the first page at cap.first.
                literalContinuation(literalPaged, pageCapacity(doc.MUKI, doc.GYOUKAN, b), b, kind == 1 ? 1 : 0,
                                    kind != 1);
                ASSERT_EQ(texts(paged), yorozu::testing::rowTexts(literalPaged));
            }
        }
    }
}

} // namespace
