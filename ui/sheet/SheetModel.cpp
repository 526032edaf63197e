/*
 * Presents a StringGrid to Qt views one row down from the grid: grid row 0 feeds the horizontal
 * header and grid row r + 1 is model row r. Display text, fill and ink come from the CellLook
 * helpers through a CellSource built on each call from the grid, the look, the colours and the
 * estimate's memoMode and editorDecimals. rows_ holds the row count the views were last told of,
 * and cellsChanged brings it into line with the grid through insert and remove notices.
 */
#include "ui/sheet/SheetModel.h"

#include "core/document/Estimate.h"

#include <QBrush>

#include <algorithm>

namespace yorozu {

// A grid holding only its heading row gives a model of 0 rows.
SheetModel::SheetModel(Estimate& estimate, StringGrid& grid, Look look, const Colors& colors, QObject* parent)
    : QAbstractTableModel(parent), estimate_(estimate), grid_(grid), look_(look), colors_(colors),
      rows_(grid.rowCount() - 1)
{
}

int SheetModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : rows_;
}

int SheetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : grid_.colCount();
}

CellSource SheetModel::source() const
{
    return CellSource{grid_, look_, colors_, estimate_.memoMode, estimate_.editorDecimals};
}

QString SheetModel::displayText(int col, int gridRow) const
{
    return cellText(source(), col, gridRow);
}

QVariant SheetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int col = index.column();
    // Model row 0 is grid row 1.
    const int gridRow = index.row() + 1;
    switch (role) {
    case Qt::DisplayRole:
        return displayText(col, gridRow);
    case Qt::EditRole:
        // Editing reads the raw grid text, while display goes through the formatting in cellText.
        return QString::fromStdString(grid_.cell(col, gridRow));
    case Qt::BackgroundRole:
        return QBrush(cellFill(source(), col, gridRow));
    case Qt::ForegroundRole:
        return QBrush(cellInk(source(), col, gridRow));
    case Qt::TextAlignmentRole:
        return alignment(col);
    case RowKindRole:
        return static_cast<int>(rowKind(look_, grid_, gridRow));
    default:
        return {};
    }
}

QVariant SheetModel::alignment(int col) const
{
    // Percent is centred like Centre; Left falls through to left alignment.
    switch (placementOf(look_, col, estimate_.memoMode)) {
    case Placement::Centre:
    case Placement::Percent:
        return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignVCenter);
    case Placement::Figure:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Placement::Left:
        break;
    }
    return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
}

QVariant SheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole)
            return screenText(grid_.cell(section, 0));
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignCenter);
        return {};
    }
    // Vertical sections are numbered from 1, matching grid rows.
    if (role == Qt::DisplayRole)
        return section + 1;
    return {};
}

void SheetModel::cellsChanged()
{
    const int rows = grid_.rowCount() - 1;
    // For example, with rows_ 10 and a grid of 13 rows, rows becomes 12 and model rows 10..11 are
    // inserted. With rows_ 10 and a grid of 8 rows, rows becomes 7 and model rows 7..9 are
    // removed.
    if (rows > rows_) {
        beginInsertRows({}, rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        beginRemoveRows({}, rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
    // The whole table is repainted, since the kept rows may also have changed. This is skipped
    // when there are no rows, because index(-1, ...) would be invalid.
    if (rows_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
}

void SheetModel::rowsChanged(int firstGridRow, int lastGridRow)
{
    // Clamps to grid rows 1..rows_: grid rows 0..3 with rows_ 2 repaint model rows 0..1, and a
    // range wholly outside gives first > last.
    const int first = std::max(firstGridRow, 1);
    const int last = std::min(lastGridRow, rows_);
    if (first > last)
        return;
    emit dataChanged(index(first - 1, 0), index(last - 1, columnCount() - 1));
}

void SheetModel::headingsChanged()
{
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

} // namespace yorozu
