/*
 * Maps a screen position to a 1-based row of the sheet and, for a drop, lets DRAG_DROP insert the
 * part row of SG2 into SG1 there.
 */
#include "ui/sheet/SheetDrop.h"

#include "core/document/PartsTransfer.h"
#include "core/document/StringGrid.h"

#include <QTableView>

namespace yorozu {

int sheetRowAt(const QTableView& sheet, QPoint globalPos)
{
    const QWidget* viewport = sheet.viewport();
    if (!sheet.isVisible())
        return 0;
    const QPoint at = viewport->mapFromGlobal(globalPos);
    if (!viewport->rect().contains(at))
        return 0;
    const QModelIndex index = sheet.indexAt(at);
    // Model row 0 is returned as 1, which keeps 0 for a position on no cell.
    return index.isValid() ? index.row() + 1 : 0;
}

int dropPartOnSheet(const QTableView& sheet, StringGrid& SG1, const StringGrid& SG2, int partRow, QPoint globalPos)
{
    const int row = sheetRowAt(sheet, globalPos);
    if (row > 0)
        DRAG_DROP(SG2, partRow, SG1, row);
    return row;
}

} // namespace yorozu
