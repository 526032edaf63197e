/*
 * Puts SG_KEI on screen through its own SheetModel and SheetView, created hidden inside parent.
 * show refreshes the rows, headings and widths before sizing, placing and focusing the view. hide
 * gives the focus back to sheet. An event filter on the view and its viewport closes the grid on a
 * right-button release or Escape. wanted_ records what show and hide asked for, apart from actual
 * visibility.
 */
#include "ui/sheet/TotalsGrid.h"

#include "core/document/Estimate.h"
#include "core/copies/Survey.h"
#include "ui/sheet/SheetModel.h"
#include "ui/sheet/SheetView.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace yorozu {

TotalsGrid::TotalsGrid(Estimate& estimate, const std::array<std::int32_t, 21>& colors, QWidget* parent, QWidget* sheet)
    : QObject(parent), estimate_(estimate), sheet_(sheet)
{
    // The model is owned by this object through its QObject parent, and the view by parent.
    model_ = new SheetModel(estimate_, estimate_.SG_KEI, SheetModel::Look::Totals, colors, this);
    view_ = new SheetView(*model_, parent);
    view_->setObjectName(QStringLiteral("SG_KEI"));
    view_->setToolTip(QStringLiteral("右クリックで閉じる。　ドラッグで移動可能"));
    view_->setFixedColors(QColor(0, 255, 255), QColor(0, 0, 128));
    view_->setSelectionColor(QColor(255, 255, 0));
    view_->installEventFilter(this);
    view_->viewport()->installEventFilter(this);
    view_->hide();
}

void TotalsGrid::show()
{
    model_->cellsChanged();
    model_->headingsChanged();
    view_->applyWidths();
    const auto size = totalsGridSize(estimate_.SG_KEI.rowCount(), view_->verticalScrollBar()->sizeHint().width());
    // The size comes from the row count and the scroll bar's width. A width or height of 0 or less
    // falls back to 938 or 200, at a fixed position of 48, 80.
    view_->setGeometry(48, 80, size.width > 0 ? size.width : 938, size.height > 0 ? size.height : 200);
    view_->raise();
    view_->show();
    view_->setFocus();
    wanted_ = true;
}

void TotalsGrid::hide()
{
    // wanted_ is cleared even when the grid is already hidden, but the focus moves only when it
    // was visible.
    wanted_ = false;
    if (!view_->isVisible())
        return;
    view_->hide();
    sheet_->setFocus();
}

bool TotalsGrid::isShown() const
{
    return view_->isVisible();
}

bool TotalsGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Mouse releases arrive at the viewport and key presses at the view, hence two watched
    // objects.
    if (watched == view_->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        hide();
        return true;
    }
    if (watched == view_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        hide();
        return true;
    }
    // All other events pass through unchanged.
    return false;
}

} // namespace yorozu
