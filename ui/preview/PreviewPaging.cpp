// The preview's page display: the current page, paging and zoom.
#include "ui/preview/PreviewWindow.h"

#include "print/preview/PreviewPicture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

namespace yorozu {

namespace {

// The height of the view the zoom keeps in place: the scroll position plus
// this is the line that stays where it was.
constexpr int kZoomAnchor = 520;

} // namespace

void TPREV::showPicture(int n)
{
    if (n < 1 || n > pageCount()) {
        Image2->clear();
        Image2->resize(0, 0);
        shownPage_ = 0;
        return;
    }
    const QImage picture = previewPicture(sources_.pages, sources_.pages.pages[static_cast<size_t>(n - 1)], zoom_);
    Image2->setPixmap(QPixmap::fromImage(picture));
    Image2->resize(picture.size());
    shownPage_ = n;
    shownZoom_ = zoom_;
}

void TPREV::Display()
{
    showPicture(page_);
}

void TPREV::updatePageTexts()
{
    const QString position = QStringLiteral("%1 / %2").arg(page_).arg(pageCount());
    PDIS->setText(position);
    panels[2]->setText(QStringLiteral("ページ = ") + position);
}

void TPREV::goTo(int n)
{
    if (n == page_)
        return;
    page_ = n;
    ScrollBox1->verticalScrollBar()->setValue(0);
    Display();
    updatePageTexts();
}

void TPREV::SpeedButton7Click()
{
    if (page_ != 1)
        goTo(1);
}

void TPREV::SpeedButton8Click()
{
    if (page_ != 1)
        goTo(page_ - 1);
}

void TPREV::SpeedButton9Click()
{
    if (page_ < pageCount())
        goTo(page_ + 1);
}

void TPREV::SpeedButton10Click()
{
    if (page_ < pageCount())
        goTo(pageCount());
}

void TPREV::SpeedButton1Click()
{
    if (zoom_ >= kMaxZoom)
        return;
    // The part of the page in view stays in view: its place relative to the
    // page's height is kept.
    QScrollBar* v = ScrollBox1->verticalScrollBar();
    const int range = Image2->height();
    const double p = v->value() != 0 && range > 0 ? (v->value() + kZoomAnchor) / static_cast<double>(range) : 0.0;
    zoom_ += kZoomStep;
    Display();
    // A page lower than the box is centred by the box itself.
    if (Image2->height() > ScrollBox1->viewport()->height())
        v->setValue(static_cast<int>(std::trunc((Image2->height() - kZoomAnchor) * p)));
}

void TPREV::SpeedButton2Click()
{
    if (zoom_ <= kMinZoom)
        return;
    zoom_ -= kZoomStep;
    Display();
}

} // namespace yorozu
