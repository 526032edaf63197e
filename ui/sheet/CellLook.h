#pragma once

#include "core/document/Estimate.h"

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>

namespace yorozu {

// The five grids of the window share one column layout and one set of
// painting rules, with per-grid differences: the sheet SG1, the totals grid
// SG_KEI, the print copies SGP and SGS, and the parts grid SG2.
enum class GridLook { Sheet, Totals, PrintCopy, Parts };

// How a cell's text is placed: centred, left (2 pixels in), a figure
// (right-aligned 4 pixels in, red when negative, magenta with a decimal
// point) or a percentage (centred, one decimal and "%").
enum class Placement { Centre, Left, Figure, Percent };

// What a row is, for the eye: a line of a group heading, a subtotal or
// total line, or anything else. Headings and totals are drawn in bold.
enum class RowKind { Ordinary, Heading, Total };

// Everything the painting rules read: the grid, its look, the colour table
// and the two document states that change what a number shows.
struct CellSource {
    const StringGrid& grid;
    GridLook look;
    const std::array<std::int32_t, 21>& colors;
    MemoMode memoMode = MemoMode::Text;
    int decimals = 2; // decimals of the sheet's numeric editor: 2, or 3 after the quantity
};

Placement placementOf(GridLook look, int col, MemoMode memoMode);

// The text a cell shows: figures grouped with commas and at most 2 (or 3)
// decimals, rates as "##0.0%", the stored "\" as "¥". A figure or rate cell
// whose text is no number shows that text unchanged; a numeric memo that is
// no number shows nothing (the cell itself keeps it).
QString cellText(const CellSource& source, int col, int row);

// Fill of a data cell (or of the row-number column), before any selection.
QColor cellFill(const CellSource& source, int col, int row);

// Text colour of a cell. A figure takes the colour of what it shows: red
// when it starts with "-", magenta when it holds a decimal point.
QColor cellInk(const CellSource& source, int col, int row);
// The same, when the shown text is already at hand.
QColor cellInk(const CellSource& source, int col, const QString& shown);

RowKind rowKind(GridLook look, const StringGrid& grid, int row);

// The fixed cells (the headings and the row numbers) of a grid: fill and text.
struct FixedColors {
    QColor fill;
    QColor text;
};
FixedColors fixedColors(GridLook look, const std::array<std::int32_t, 21>& colors);

// The grid text as the screen shows it: the IPA faces draw "\" as a
// backslash, so the yen sign the program stores as "\" is shown as "¥".
QString screenText(const std::string& text);

} // namespace yorozu
