/*
 * Turns an estimate document into the lines of its file: a fixed block of header lines followed by
 * one comma line for each sheet row after the headings. The header block holds the text fields,
 * the date, option flags as "1"/"0", option button indices, the fraction mode, the remark-row
 * count and the heading row. It also provides the lenient integer reading the reader uses, and the
 * remark-row setting.
 */
#include "files/estimate/EstimateLayout.h"

#include "core/document/CommaText.h"
#include "core/document/Estimate.h"
#include "files/text/IntText.h"
#include "files/settings/OrientationSettings.h"

#include <algorithm>

namespace yorozu {

int integerValue(std::string_view text, int fallback)
{
    // Only leading spaces and tabs are skipped, so " 2" reaches intOr as "2"; anything after the
    // digits is left to intOr.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    return intOr(text, fallback);
}

int remarkRowsSetting(const std::filesystem::path& programDir)
{
    // Always the portrait settings file, whatever MUKI the document has.
    return OrientationSettings(programDir, Orientation::Portrait).remarkRows();
}

namespace {

const char* flag(bool on)
{
    return on ? "1" : "0";
}

} // namespace

std::vector<std::string> estimateHeaderLines(const Estimate& doc, int remarkRows, int count)
{
    std::vector<std::string> lines = {
        doc.KNAME,
        doc.Kouji,
        doc.TITLE,
        doc.Bangou,
        doc.DTP1.toString(),
        doc.Nouki,
        doc.Basyo,
        doc.Joken,
        doc.Kigen,
        flag(doc.memoMode == MemoMode::Text),
        flag(doc.SG1.colWidth(col::Memo) >= 1),
        std::to_string(indexOf(doc.GYOUKAN)),
        std::to_string(indexOf(doc.PRN_S)),
        std::to_string(indexOf(doc.MUKI)),
        flag(doc.UTIZEI),
        flag(doc.HIKAZEI),
        flag(doc.Sunpou),
        std::to_string(indexOf(doc.HASU_MODE)),
        std::to_string(remarkRows),
        rowCommaText(doc.SG1, 0),
    };
    // A count below 0, or not smaller than the 20 lines, keeps them all; a count of 9 keeps the
    // text fields KNAME through Kigen.
    if (count >= 0 && static_cast<size_t>(count) < lines.size())
        lines.resize(static_cast<size_t>(count));
    return lines;
}

std::vector<std::string> estimateFileLines(const Estimate& doc, int remarkRows)
{
    auto lines = estimateHeaderLines(doc, remarkRows);
    // The max keeps the reservation at zero when the grid has no rows.
    lines.reserve(lines.size() + static_cast<size_t>(std::max(doc.SG1.rowCount() - 1, 0)));
    // Starts at row 1 because row 0, the headings, is already the last header line.
    for (int r = 1; r < doc.SG1.rowCount(); ++r)
        lines.push_back(rowCommaText(doc.SG1, r));
    return lines;
}

} // namespace yorozu
