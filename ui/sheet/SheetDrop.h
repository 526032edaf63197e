#pragma once

#include <QPoint>

class QTableView;

namespace yorozu {

class StringGrid;

// The sheet's side of moving lines between the sheet and the parts grid.

// The data row of the sheet under a screen position; 0 over the headings or
// outside the cells.
int sheetRowAt(const QTableView& sheet, QPoint globalPos);

// A part dropped onto the sheet (DRAG_DROP): inserted as a new row at the
// data row under the position. The row, or 0 when the position is on no
// data row (nothing changes then).
int dropPartOnSheet(const QTableView& sheet, StringGrid& SG1, const StringGrid& SG2, int partRow, QPoint globalPos);

} // namespace yorozu
