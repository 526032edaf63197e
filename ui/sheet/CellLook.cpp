/*
 * Decides how one cell looks on the sheet, the parts grid, the totals grid or a print copy: its
 * text, placement, fill, ink and the kind of its row. placementOf is the hub: cellText formats by
 * it and cellInk picks the figure colours by it, so the column, the grid look and the memo mode
 * decide text and colour together. Colours come either from fixed constants or from the 21-entry
 * colour table, read through fromWinColor.
 */
#include "ui/sheet/CellLook.h"

#include "core/calc/Format.h"
#include "core/calc/Numbers.h"
#include "ui/colors/ColorTable.h"
#include "ui/colors/WinColor.h"

namespace yorozu {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kAqua(0, 255, 255);
const QColor kNavy(0, 0, 128);
const QColor kLime(0, 255, 0);
const QColor kMiddleCode(157, 255, 255);
const QColor kTotalsStripe(209, 211, 254);
const QColor kRed(255, 0, 0);
const QColor kMagenta(255, 0, 255);

QColor slot(const std::array<std::int32_t, 21>& colors, int s)
{
    // s must lie within 0 to 20; the index is not checked.
    return fromWinColor(colors[static_cast<std::size_t>(s)]);
}

bool taxExempt(const StringGrid& grid, int row)
{
    // Only the exact text 1 marks a tax-exempt row.
    return grid.cell(col::TaxExempt, row) == "1";
}

// The font slot of each column; -1 for the columns that keep black.
constexpr int kInkSlots[StringGrid::kColumns] = {ColorTable::FixedFont, ColorTable::FirstColumnFont,
                                                 -1, -1, -1, -1, -1,
                                                 ColorTable::FirstColumnFont + 1, ColorTable::FirstColumnFont + 2,
                                                 ColorTable::FirstColumnFont + 3, ColorTable::FirstColumnFont + 4,
                                                 ColorTable::FirstColumnFont + 5, ColorTable::FirstColumnFont + 6,
                                                 ColorTable::FirstColumnFont + 7, ColorTable::FirstColumnFont + 8,
                                                 ColorTable::FirstColumnFont + 9, ColorTable::FirstColumnFont + 10,
                                                 ColorTable::MemoFont};

} // namespace

QString screenText(const std::string& text)
{
    QString s = QString::fromStdString(text);
    // On screen a backslash shows as the yen sign U+00A5; the stored text keeps the backslash that
    // rowKind tests for.
    s.replace(QLatin1Char('\\'), QChar(0x00A5));
    return s;
}

Placement placementOf(GridLook look, int col, MemoMode memoMode)
{
    switch (col) {
    case col::No:
    case col::Dai:
    case col::Unit:
        return Placement::Centre;
    case col::Cyu:
    case col::Syo:
    case 4:
    case 5:
        // The parts grid draws its middle and small codes as plain text.
        return look == GridLook::Parts ? Placement::Left : Placement::Centre;
    case col::Quantity:
    case col::UnitPrice:
    case col::CostPrice:
    case col::Amount:
    case col::CostTotal:
        return Placement::Figure;
    case col::Rate:
        return Placement::Percent;
    case col::Memo:
        // The totals grid keeps the gross profit there.
        if (look == GridLook::Totals || (look == GridLook::Sheet && memoMode == MemoMode::Numeric))
            return Placement::Figure;
        return Placement::Left;
    default:
        return Placement::Left;
    }
}

QString cellText(const CellSource& source, int col, int row)
{
    const std::string& text = source.grid.cell(col, row);
    // An empty cell stays empty whatever its placement, so no zero is shown for it.
    if (text.empty())
        return {};
    switch (placementOf(source.look, col, source.memoMode)) {
    case Placement::Figure:
        try {
            // A cell STR_COMMA cannot convert falls to the catch below instead of failing the
            // paint.
            return QString::fromStdString(STR_COMMA(text, source.decimals));
        } catch (const ConversionError&) {
            // A numeric memo shows numbers only; any other figure cell shows
            // what it holds rather than nothing.
            if (col == col::Memo && source.look == GridLook::Sheet)
                return {};
            return screenText(text);
        }
    case Placement::Percent:
        try {
            // One decimal place and a trailing percent sign, so a stored 5 shows as 5.0%.
            return QString::fromStdString(formatPicture(strictNumber(text), "##0.0")) + QLatin1Char('%');
        } catch (const ConversionError&) {
            return screenText(text);
        }
    case Placement::Centre:
    case Placement::Left:
        break;
    }
    return screenText(text);
}

QColor cellFill(const CellSource& source, int col, int row)
{
    // The number column takes the fixed colours of its look, as the headings do.
    if (col == col::No)
        return fixedColors(source.look, source.colors).fill;
    // Stripes follow the grid row: even rows take the stripe colour, odd rows white.
    const bool even = row % 2 == 0;
    switch (source.look) {
    case GridLook::Sheet:
        // The code columns keep their own colours whatever the row.
        if (col == col::Cyu)
            return kMiddleCode;
        if (col == col::Dai || col == col::Syo)
            return kWhite;
        // A tax-exempt row turns lime on the sheet except in the three code columns, which are
        // tested first.
        if (taxExempt(source.grid, row))
            return kLime;
        return even ? slot(source.colors, ColorTable::Stripe) : kWhite;
    case GridLook::Totals:
        if (taxExempt(source.grid, row))
            return kLime;
        return even ? kTotalsStripe : kWhite;
    case GridLook::PrintCopy:
        if (taxExempt(source.grid, row))
            return kLime;
        return even ? slot(source.colors, ColorTable::Stripe) : kWhite;
    case GridLook::Parts:
        // The parts grid has no tax-exempt colour and stripes with its own slot.
        return even ? slot(source.colors, ColorTable::Stripe2) : kWhite;
    }
    return kWhite;
}

QColor cellInk(const CellSource& source, int col, const QString& shown)
{
    if (col == col::No)
        return fixedColors(source.look, source.colors).text;
    // Out-of-range columns get black, so kInkSlots is never read past its end.
    if (col < 0 || col >= StringGrid::kColumns)
        return kBlack;
    if (col >= col::Cyu && col <= 6) {
        // Columns Cyu through 6 are navy, except on the parts grid and in column 6 itself, where
        // they are black.
        if (source.look == GridLook::Parts || col == 6)
            return kBlack;
        return kNavy;
    }
    // Figure colours follow the shown text, not the stored one: -1,200 is red, and both 0.5 and
    // -0.5 are magenta.
    if (placementOf(source.look, col, source.memoMode) == Placement::Figure) {
        // Magenta wins over red: a negative fraction is magenta.
        if (shown.contains(QLatin1Char('.')))
            return kMagenta;
        if (shown.startsWith(QLatin1Char('-')))
            return kRed;
    }
    return slot(source.colors, kInkSlots[col]);
}

QColor cellInk(const CellSource& source, int col, int row)
{
    // Only figure cells need their text formatted to choose a colour; the others pass an empty
    // string.
    if (placementOf(source.look, col, source.memoMode) == Placement::Figure)
        return cellInk(source, col, cellText(source, col, row));
    return cellInk(source, col, QString());
}

RowKind rowKind(GridLook look, const StringGrid& grid, int row)
{
    // The kind is read mainly from the mark in the Dai column, and each look reads the marks
    // differently.
    const std::string& mark = grid.cell(col::Dai, row);
    switch (look) {
    case GridLook::Sheet:
    case GridLook::Parts:
        // On the sheet and the parts grid an asterisk makes a total, and any other code in the
        // three code columns makes a heading; a row with only a Syo code is a heading.
        if (mark == "*")
            return RowKind::Total;
        // The discount and the closing lines are no headings.
        if (mark == "\\" || mark == "@")
            return RowKind::Ordinary;
        if (!mark.empty() || !grid.cell(col::Cyu, row).empty() || !grid.cell(col::Syo, row).empty())
            return RowKind::Heading;
        return RowKind::Ordinary;
    case GridLook::PrintCopy:
        // The copies carry their codes down every line: only the marks tell.
        if (mark == "$" || mark == "%" || mark == "*" || grid.cell(col::Cyu, row) == "$" ||
            grid.cell(col::Syo, row) == "$")
            return RowKind::Total;
        if (mark == "#")
            return RowKind::Heading;
        return RowKind::Ordinary;
    case GridLook::Totals:
        // On the totals grid a percent mark is a total, and any other mark except the backslash is
        // a heading.
        if (mark == "%")
            return RowKind::Total;
        if (!mark.empty() && mark != "\\")
            return RowKind::Heading;
        return RowKind::Ordinary;
    }
    return RowKind::Ordinary;
}

FixedColors fixedColors(GridLook look, const std::array<std::int32_t, 21>& colors)
{
    switch (look) {
    case GridLook::Sheet:
        return {slot(colors, ColorTable::Fixed), slot(colors, ColorTable::FixedFont)};
    case GridLook::Parts:
        return {slot(colors, ColorTable::Fixed2), slot(colors, ColorTable::FixedFont2)};
    case GridLook::Totals:
    case GridLook::PrintCopy:
        break;
    }
    // The totals grid and the print copies share fixed colours: an aqua fill and navy text.
    return {kAqua, kNavy};
}

} // namespace yorozu
