/*
 * Builds the totals list SG_KEI and the survey copy SGS from the sheet and the print copy.
 * SYUKEI_MAKE runs the print-copy pass first, and only when that succeeds does it list one heading
 * per classification code with SEKI_MIDASI. SYUKEI_KEI then puts each subtotal row of SGP onto its
 * heading, matching them in order. SEKISAN_MAKE reads SG_KEI, so those steps must come first. It
 * frames the listing with the sheet's "#" and "@" rows and adds continuation rows; the memo sits
 * in the tax-exempt column while in SG_KEI and is moved back there.
 */
#include "core/copies/Survey.h"

#include "core/copies/Continuation.h"
#include "core/document/Estimate.h"
#include "core/calc/Numbers.h"

#include <utility>

namespace yorozu {

namespace {

bool isLargeCode(const std::string& text)
{
    // Any Dai text except the marks "#", "\\" and "@" counts as a large code.
    return !text.empty() && text != "#" && text != "\\" && text != "@";
}

bool isSummaryRow(const StringGrid& grid, int r)
{
    return grid.cell(col::Dai, r) == "\\" || grid.cell(col::Dai, r) == "%";
}

// The next heading row of SG_KEI after `cursor` that carries a code in `column`; 0 when none.
int nextHeading(const StringGrid& grid, int column, int cursor)
{
    for (int r = cursor + 1; r < grid.rowCount(); ++r)
        if (!grid.cell(column, r).empty() && !isSummaryRow(grid, r))
            return r;
    // Returning 0 as "none" cannot clash with a hit, because the search starts at cursor + 1,
    // which is at least 1, so the heading row 0 is never returned.
    return 0;
}

void fillHeading(StringGrid& kei, int r, const StringGrid& sgp, int sgpRow, const Estimate& doc)
{
    const auto& amount = sgp.cell(col::Amount, sgpRow);
    const auto& cost = sgp.cell(col::CostTotal, sgpRow);
    kei.setCell(col::Amount, r, amount);
    kei.setCell(col::CostTotal, r, cost);
    kei.setCell(col::Memo, r, grossProfitText(amount, cost));
    kei.setCell(col::Rate, r, RITU_CALL(amount, cost, doc));
}

} // namespace

std::string grossProfitText(std::string_view amount, std::string_view cost)
{
    // Exact on the texts: subtotals of a large sheet have more digits than an
    // extended value holds.
    const Money profit = addFixed(cellToFixed(amount), -cellToFixed(cost));
    return wholeYenText(profit);
}

PrintCopyResult SYUKEI_MAKE(Estimate& doc, const PrintCopySettings& settings, const PassProgress& progress)
{
    PrintCopyResult result = SYOKEI_MAKE(doc, settings, progress);
    // When the print copy fails, SG_KEI is not rebuilt and keeps its previous rows.
    if (!result.completed)
        return result;
    SEKI_MIDASI(doc, settings);
    SYUKEI_KEI(doc);
    return result;
}

void SEKI_MIDASI(Estimate& doc, const PrintCopySettings& settings)
{
    GridRows rows;
    rows.push_back(emptyGridRow()); // the grid keeps its own headings
    auto append = [&rows](GridRow row) {
        // The number is taken before the push, so the first listed line gets "1". Summary rows
        // added later bypass this and stay unnumbered.
        row[col::No] = std::to_string(rows.size());
        rows.push_back(std::move(row));
    };

    // A line that carries codes of several levels is listed once per level;
    // each listing keeps only its own level's code, so the subtotals of the
    // levels below cannot land on the listing of the level above.
    const StringGrid& sheet = doc.SG1;
    for (int r = 1; r < sheet.rowCount(); ++r) {
        const auto& line = sheet.row(r);
        const bool large = isLargeCode(line[col::Dai]);
        const bool middle = !line[col::Cyu].empty();
        const bool small = !line[col::Syo].empty();
        // A line with large code A and middle code x gives two listings: A with an empty middle
        // column, and x with an empty large column.
        if (large) {
            GridRow copy = line;
            if (middle)
                copy[col::Cyu].clear();
            if (small)
                copy[col::Syo].clear();
            append(std::move(copy));
        }
        if (middle) {
            GridRow copy = line;
            if (large)
                copy[col::Dai].clear();
            if (small)
                copy[col::Syo].clear();
            append(std::move(copy));
        }
        if (small) {
            GridRow copy = line;
            if (large)
                copy[col::Dai].clear();
            if (middle)
                copy[col::Cyu].clear();
            append(std::move(copy));
        }
    }
    // The memo waits in column 8 while column 17 shows the gross profit.
    auto memoAside = [](GridRow& row) {
        row[col::TaxExempt] = std::move(row[col::Memo]);
        row[col::Memo].clear();
    };
    // Only the listings are moved here. Discount rows are moved as they are appended, and "%" rows
    // keep their memo column for the gross profit.
    for (size_t r = 1; r < rows.size(); ++r)
        memoAside(rows[r]);

    const StringGrid& sgp = doc.SGP;
    for (int r = 1; r < sgp.rowCount(); ++r) {
        const auto& mark = sgp.cell(col::Dai, r);
        // Discount and "%" rows of the print copy follow all listings, in their print-copy order.
        if (mark == "\\") {
            GridRow copy = sgp.row(r);
            memoAside(copy);
            copy[col::No].clear();
            rows.push_back(std::move(copy));
        } else if (mark == "%") {
            GridRow copy = sgp.row(r);
            copy[col::No].clear();
            const auto& text = copy[col::Description];
            // Gross profit is shown on the before-discount and after-discount rows, and on every
            // "%" row when tax rows are off. On the other "%" rows the memo is left empty.
            if (text == label::NebikiMae || text == label::NebikiAto || !settings.taxRows)
                copy[col::Memo] = grossProfitText(copy[col::Amount], copy[col::CostTotal]);
            else
                copy[col::Memo].clear();
            rows.push_back(std::move(copy));
        }
    }
    // Keeps at least one data row under the heading.
    if (rows.size() < 2)
        rows.push_back(emptyGridRow());
    storeGridRows(doc.SG_KEI, std::move(rows));
}

void SYUKEI_KEI(Estimate& doc)
{
    StringGrid& kei = doc.SG_KEI;
    const StringGrid& sgp = doc.SGP;
    struct Pass {
        int keiColumn;
        bool (*isSubtotal)(const StringGrid&, int);
    };
    // The large rule needs empty middle and small columns, so a "$" row belonging to a lower level
    // is never matched as a large subtotal.
    static constexpr Pass passes[] = {
        {col::Dai,
         [](const StringGrid& g, int r) {
             return g.cell(col::Dai, r) == "$" && g.cell(col::Cyu, r).empty() && g.cell(col::Syo, r).empty();
         }},
        {col::Cyu, [](const StringGrid& g, int r) { return g.cell(col::Cyu, r) == "$"; }},
        {col::Syo, [](const StringGrid& g, int r) { return g.cell(col::Syo, r) == "$"; }},
    };
    for (const auto& pass : passes) {
        // Each pass has its own cursor, so the k-th subtotal of a level lands on the k-th later
        // heading carrying that level's code.
        int cursor = 0;
        for (int r = 1; r < sgp.rowCount(); ++r) {
            if (!pass.isSubtotal(sgp, r))
                continue;
            const int found = nextHeading(kei, pass.keiColumn, cursor);
            // The cursor does not move on a miss, so once no heading is left, every later subtotal
            // of this pass is dropped as well.
            if (found == 0)
                continue; // a subtotal without its heading is dropped
            fillHeading(kei, found, sgp, r, doc);
            cursor = found;
        }
    }
}

void SEKISAN_MAKE(Estimate& doc, const PrintCopySettings& settings, const PassProgress& progress)
{
    GridRows rows;
    rows.push_back(emptyGridRow());
    const StringGrid& sheet = doc.SG1;
    for (int r = 1; r < sheet.rowCount(); ++r)
        if (sheet.cell(col::Dai, r) == "#")
            rows.push_back(sheet.row(r));
    const StringGrid& kei = doc.SG_KEI;
    for (int r = 1; r < kei.rowCount(); ++r) {
        GridRow copy = kei.row(r);
        // This copy makes the survey copy show the memo, not the gross-profit text that
        // SEKI_MIDASI put in that column.
        copy[col::Memo] = copy[col::TaxExempt]; // the memo back in its column
        rows.push_back(std::move(copy));
    }
    for (int r = 1; r < sheet.rowCount(); ++r)
        if (sheet.cell(col::Dai, r) == "@")
            rows.push_back(sheet.row(r));
    if (rows.size() < 2)
        rows.push_back(emptyGridRow());
    // The survey variant starts the first-page count at 0 and always applies the first-page break.
    TUZUKU_SGS(rows, doc, settings, progress);
    storeGridRows(doc.SGS, std::move(rows));
}

bool totalsViewWanted(const Estimate& doc)
{
    // The totals view is wanted for survey and subtotal print kinds, and only while the sheet has
    // at least one used line.
    return (doc.PRN_S == PrintKind::Survey || doc.PRN_S == PrintKind::Subtotal) && doc.SG1_END() != 0;
}

GridSize totalsGridSize(int rowCount, int verticalScrollBarWidth)
{
    GridSize size;
    // The width grows by the scroll bar from 27 rows on, and the height stops growing after 25
    // rows. For example, 10 rows give 938 by 212, and 30 rows give 941 plus the bar by 548.
    size.width = rowCount < 27 ? 938 : 941 + verticalScrollBarWidth;
    size.height = rowCount > 25 ? 548 : rowCount * 21 + 2;
    return size;
}

} // namespace yorozu
