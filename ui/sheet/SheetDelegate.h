#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QStyledItemDelegate>

#include <optional>

namespace yorozu {

// What one cell shows, as the delegate paints it.
struct CellPaint {
    QColor fill;          // covers the whole cell
    QColor ink;           // the text's colour
    QString text;         // as drawn: "###" for a figure that fits in no size
    QFont font;
    QRect textRect;       // where the text is placed within
    int flags = 0;        // its alignment
    bool focusFrame = false; // a dotted frame round the current cell
};

// Paints a cell of the window's grids from what the model gives (fill,
// text colour, alignment, row kind): the fill over the whole rectangle,
// the text 2 pixels in from the left or 4 from the right, never elided (a
// narrow text column shows what fits), headings and totals in bold, and
// the selection in the view's highlight colour. A figure (a right-aligned
// cell) is never cut: one too wide for its cell is drawn smaller, or as
// "###" with the full figure in the cell's tooltip. The floating editors of
// the sheet lie on top of it.
class SheetDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The fill of the current cell while its grid has the focus (the parts
    // grid's yellow); without one the current cell gets a dotted frame.
    void setFocusFill(const QColor& fill) { focusFill_ = fill; }

    // Everything paint() draws for a cell in a state (selected, focused).
    CellPaint cellPaint(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    // What a cell shows of its text: the font to draw it in, or nothing
    // when the figure fits in no size ("###").
    static std::optional<QFont> cellFont(const QStyleOptionViewItem& option, const QModelIndex& index);

private:
    QColor focusFill_;
};

} // namespace yorozu
