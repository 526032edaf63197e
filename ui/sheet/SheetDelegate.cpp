/*
 * Paints the window's grid cells from the model's roles: cellPaint() gathers fill, ink, font, text
 * and placement for one cell in its state, and paint() draws just that, clipped to the cell.
 * cellFont() keeps left and centred text in the row font and fits right-aligned figures through
 * fittingFont(); no fitting font turns the text into kNoRoom. helpEvent() uses the same test to
 * show the full text as a tooltip.
 */
#include "ui/sheet/SheetDelegate.h"

#include "ui/sheet/CellLook.h"
#include "ui/sheet/SheetModel.h"
#include "ui/text/FitText.h"

#include <QAbstractItemView>
#include <QBrush>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace yorozu {

namespace {

Qt::Alignment alignmentOf(const QModelIndex& index)
{
    // A missing alignment converts to 0, which has neither the centre nor the right flag and so is
    // placed as left text.
    return Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
}

QRect textRectOf(const QStyleOptionViewItem& option, Qt::Alignment align)
{
    // Other text is inset 2 pixels on the left and 4 on the right, so a 60-pixel cell leaves a
    // figure 54 pixels.
    return align.testFlag(Qt::AlignHCenter) ? option.rect : option.rect.adjusted(2, 0, -4, 0);
}

// The row's own font: headings and totals stand out in bold.
QFont rowFont(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    QFont f = option.font;
    const QVariant kind = index.data(SheetModel::RowKindRole);
    if (kind.isValid() && kind.toInt() != static_cast<int>(RowKind::Ordinary))
        f.setBold(true);
    return f;
}

} // namespace

std::optional<QFont> SheetDelegate::cellFont(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const auto align = alignmentOf(index);
    const QFont font = rowFont(option, index);
    // Texts read on from their left edge and may run out of the cell; a
    // figure read from its right would lose its leading digits.
    if (!align.testFlag(Qt::AlignRight))
        return font;
    return fittingFont(font, index.data(Qt::DisplayRole).toString(), textRectOf(option, align).width());
}

bool SheetDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                              const QModelIndex& index)
{
    if (event->type() == QEvent::ToolTip && index.isValid()) {
        const QString text = index.data(Qt::DisplayRole).toString();
        const auto f = cellFont(option, index);
        // The tooltip appears only when the figure could not be drawn in the row font, either
        // because no size fits or because a smaller font was chosen; otherwise the default
        // handling applies.
        if (!f || *f != rowFont(option, index)) {
            QToolTip::showText(event->globalPos(), text, view, option.rect);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

CellPaint SheetDelegate::cellPaint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    CellPaint p;
    p.fill = index.data(Qt::BackgroundRole).value<QBrush>().color();
    // The row numbers are fixed cells: never selected.
    const bool fixed = index.column() == 0;
    if (!fixed && option.state.testFlag(QStyle::State_Selected))
        p.fill = option.palette.color(QPalette::Highlight);
    // A set focus fill replaces the fill of a focused data cell; the focused row-number cell, or
    // any cell when no fill is set, gets the dotted frame instead.
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        if (focusFill_.isValid() && !fixed)
            p.fill = focusFill_;
        else
            p.focusFrame = true;
    }
    p.ink = index.data(Qt::ForegroundRole).value<QBrush>().color();

    const auto align = alignmentOf(index);
    const auto font = cellFont(option, index);
    p.font = font ? *font : rowFont(option, index);
    p.text = font ? index.data(Qt::DisplayRole).toString() : kNoRoom;
    p.textRect = textRectOf(option, align);
    // drawText gets one horizontal flag: right wins over centre, and anything else draws from the
    // left.
    p.flags = static_cast<int>(align.testFlag(Qt::AlignRight)    ? Qt::AlignRight
                               : align.testFlag(Qt::AlignHCenter) ? Qt::AlignHCenter
                                                                  : Qt::AlignLeft) |
              Qt::AlignVCenter | Qt::TextSingleLine;
    return p;
}

void SheetDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const CellPaint p = cellPaint(option, index);
    painter->save();
    painter->setClipRect(option.rect);
    painter->fillRect(option.rect, p.fill);
    painter->setFont(p.font);
    painter->setPen(p.ink);
    painter->drawText(p.textRect, p.flags, p.text);
    if (p.focusFrame) {
        painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

} // namespace yorozu
