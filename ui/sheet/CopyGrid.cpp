/*
 * Wraps a print copy in a SheetModel and SheetView pair that stays hidden until show() lays it
 * over the sheet's place and size and raises it; hide() gives the focus back to the sheet. The
 * document listener refreshes the cells only while the view is visible, so show() reloads cells
 * and headings itself. A right-button release on the viewport is taken and closes the copy.
 */
#include "ui/sheet/CopyGrid.h"

#include "core/document/Estimate.h"
#include "ui/sheet/SheetModel.h"
#include "ui/sheet/SheetView.h"

#include <QEvent>
#include <QMouseEvent>

namespace yorozu {

CopyGrid::CopyGrid(Estimate& estimate, StringGrid& grid, const char* name, const std::array<std::int32_t, 21>& colors,
                   QWidget* parent, QWidget* sheet)
    : QObject(parent), estimate_(estimate), sheet_(sheet)
{
    model_ = new SheetModel(estimate_, grid, SheetModel::Look::PrintCopy, colors, this);
    view_ = new SheetView(*model_, parent);
    view_->setObjectName(QString::fromLatin1(name));
    view_->setToolTip(QStringLiteral("右クリックで閉じる。"));
    view_->setFixedColors(QColor(0, 255, 255), QColor(0, 0, 128));
    view_->setSelectionColor(QColor(255, 255, 0));
    view_->viewport()->installEventFilter(this);
    view_->hide();
    // A print or a preview rebuilds the copy while it may be shown: any
    // change of the document brings the view up to the copy's rows.
    listener_ = estimate_.addListener([this](auto) {
        if (view_->isVisible())
            model_->cellsChanged();
    });
}

CopyGrid::~CopyGrid()
{
    estimate_.removeListener(listener_);
}

void CopyGrid::toggle()
{
    if (isShown())
        hide();
    else
        show();
}

void CopyGrid::show()
{
    // The listener skipped any rebuild made while the copy was hidden, so cells and headings are
    // reloaded before the widths are applied.
    model_->cellsChanged();
    model_->headingsChanged();
    view_->applyWidths();
    view_->setGeometry(sheet_->geometry());
    view_->raise();
    view_->show();
    view_->setFocus();
}

void CopyGrid::hide()
{
    // Hiding a copy that is already hidden leaves the focus where it is, instead of pulling it to
    // the sheet.
    if (!view_->isVisible())
        return;
    view_->hide();
    sheet_->setFocus();
}

bool CopyGrid::isShown() const
{
    return view_->isVisible();
}

bool CopyGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        hide();
        return true;
    }
    return false;
}

} // namespace yorozu
