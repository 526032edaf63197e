/*
 * Builds the preview dialog's widgets and routes its input to the paging commands. The constructor
 * builds the tool bar, the scroll box holding the page image and the status bar, then fills in the
 * date panel and creates the export folder. An event filter on the page display, the scroll box,
 * its viewport and the image sends their keys, wheel turns and mouse releases to the dialog's own
 * handlers, so every route ends in the same paging and scrolling calls. Each activation or show
 * repaints the image if it no longer matches the current page and zoom.
 */
#include "ui/preview/PreviewWindow.h"

#include "print/preview/PreviewPicture.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <system_error>

namespace yorozu {

TPREV::TPREV(PreviewSources sources, QWidget* parent) : QDialog(parent), sources_(std::move(sources))
{
    setObjectName(QStringLiteral("PREV"));
    setWindowTitle(QStringLiteral("印刷プレビュー"));
    setModal(true);
    // The widgets must exist before the status panels below are written to.
    buildWidgets();
    const QLocale ja(QLocale::Japanese, QLocale::Japan);
    // Panel 1 reads "yyyy/MM/dd (weekday)", with the weekday's long Japanese name taken from the
    // Japanese locale.
    panels[1]->setText(sources_.today.toString(QStringLiteral("yyyy/MM/dd")) + QStringLiteral(" (") +
                       ja.dayName(sources_.today.dayOfWeek(), QLocale::LongFormat) + QStringLiteral(")"));
    panels[2]->clear();
    // The export folder is there before anything is exported, so that the
    // attach button's dialog can open on it.
    std::error_code ec;
    // With the error_code overload a folder that cannot be made throws nothing, and the dialog
    // still opens.
    std::filesystem::create_directories(sources_.exportFolder, ec);
}

TPREV::~TPREV() = default;

// Each button calls its member function through the pointer captured by the lambda; a null hint
// leaves the button without a tooltip.
QToolButton* TPREV::addButton(QWidget* bar, const char* name, const char* caption, const char* hint,
                              void (TPREV::*click)())
{
    auto* b = new QToolButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromUtf8(caption));
    if (hint)
        b->setToolTip(QString::fromUtf8(hint));
    b->setAutoRaise(true);
    // Buttons never take the focus, so the paging keys keep going to the scroll box.
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumSize(52, 44);
    connect(b, &QToolButton::clicked, this, [this, click] { (this->*click)(); });
    // The bar must already have its layout, which is why the horizontal layout is set on the bar
    // before any button is added.
    bar->layout()->addWidget(b);
    return b;
}

void TPREV::buildWidgets()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(4, 2, 4, 2);
    buttons->setSpacing(1);
    SpeedButton4 = addButton(bar, "SpeedButton4", "閉じる", "プレビューを終了します。", &TPREV::SpeedButton4Click);
    SpeedButton6 = addButton(bar, "SpeedButton6", "印刷", "表示している見積書を印刷します。", &TPREV::SpeedButton6Click);
    SpeedButton26 = addButton(bar, "SpeedButton26", "WMF", "メール添付用のメタファイルを出力します。",
                              &TPREV::SpeedButton26Click);
    SpeedButton5 = addButton(bar, "SpeedButton5", "JPG", nullptr, &TPREV::SpeedButton5Click);
    PdfButton = addButton(bar, "PdfButton", "PDF", "メール添付用のＰＤＦファイルを出力します。", &TPREV::PdfButtonClick);
    SpeedButton3 = addButton(bar, "SpeedButton3", "添付", nullptr, &TPREV::SpeedButton3Click);
    buttons->addSpacing(12);
    SpeedButton7 = addButton(bar, "SpeedButton7", "先頭", "先頭ページを表示します。", &TPREV::SpeedButton7Click);
    SpeedButton8 = addButton(bar, "SpeedButton8", "前頁", "前のページを表示します。（マウス左クリック）",
                             &TPREV::SpeedButton8Click);
    SpeedButton9 = addButton(bar, "SpeedButton9", "次頁", "次のページを表示します。（マウス右クリック）",
                             &TPREV::SpeedButton9Click);
    SpeedButton10 = addButton(bar, "SpeedButton10", "最後", "最終ページを表示します。", &TPREV::SpeedButton10Click);
    buttons->addSpacing(12);
    SpeedButton1 = addButton(bar, "SpeedButton1", "拡大", nullptr, &TPREV::SpeedButton1Click);
    SpeedButton2 = addButton(bar, "SpeedButton2", "縮小", nullptr, &TPREV::SpeedButton2Click);
    buttons->addSpacing(12);

    PDIS = new QLineEdit(bar);
    PDIS->setObjectName(QStringLiteral("PDIS"));
    PDIS->setReadOnly(true);
    PDIS->setAlignment(Qt::AlignCenter);
    QFont big = PDIS->font();
    big.setPixelSize(48);
    PDIS->setFont(big);
    PDIS->setFixedWidth(260);
    // The filter hands the focus on whenever the page display receives it.
    PDIS->installEventFilter(this);
    buttons->addWidget(PDIS);
    buttons->addStretch(1);
    layout->addWidget(bar);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setAlignment(Qt::AlignCenter);
    ScrollBox1->setFocusPolicy(Qt::StrongFocus);
    QPalette desk = ScrollBox1->palette();
    desk.setColor(QPalette::Window, kPreviewDesk);
    ScrollBox1->setPalette(desk);
    ScrollBox1->setBackgroundRole(QPalette::Window);
    ScrollBox1->viewport()->setAutoFillBackground(true);
    // The scroll box, its viewport and the image all report to eventFilter, where their keys,
    // wheel turns and releases are redirected.
    ScrollBox1->installEventFilter(this);
    ScrollBox1->viewport()->installEventFilter(this);
    Image2 = new QLabel;
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setToolTip(QStringLiteral("左クリック←前頁　｜　右クリック→次頁"));
    Image2->installEventFilter(this);
    ScrollBox1->setWidget(Image2);
    layout->addWidget(ScrollBox1, 1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // One width per status panel, eight in all; the final 0 leaves that panel without a minimum
    // width and gives it stretch 1, so it takes the remaining space.
    const int widths[] = {60, 160, 160, 120, 120, 120, 120, 0};
    for (size_t i = 0; i < panels.size(); ++i) {
        auto* p = new QLabel(StatusBar1);
        p->setObjectName(QStringLiteral("Panel%1").arg(i));
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (widths[i] > 0)
            p->setMinimumWidth(widths[i]);
        StatusBar1->addWidget(p, widths[i] > 0 ? 0 : 1);
        panels[i] = p;
    }
    layout->addWidget(StatusBar1);
}

bool TPREV::event(QEvent* e)
{
    // On every activation the window shows its current page again: an
    // export may have left another page in the image.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) {
        // Redraws only when the image is stale; the page texts are written every time.
        if (shownPage_ != page_ || shownZoom_ != zoom_)
            Display();
        updatePageTexts();
    }
    return QDialog::event(e);
}

bool TPREV::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == PDIS && e->type() == QEvent::FocusIn) {
        // The page display is never worked in: the keys belong to the page.
        ScrollBox1->setFocus(Qt::OtherFocusReason);
        // Returning false still delivers the focus event to the page display after the focus has
        // moved on.
        return false;
    }
    if (watched == ScrollBox1 && e->type() == QEvent::KeyPress) {
        // The scroll box would page and scroll by its own steps.
        keyPressEvent(static_cast<QKeyEvent*>(e));
        // Keys that keyPressEvent handles or QDialog accepts are consumed; any others still reach
        // the scroll box.
        return e->isAccepted();
    }
    if (watched == ScrollBox1->viewport() && e->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent*>(e));
        // Always consumed, so the scroll area does not scroll a second time by its own step.
        return true;
    }
    if (watched == Image2 && e->type() == QEvent::MouseButtonRelease)
        return mouseReleased(static_cast<QMouseEvent*>(e)->button());
    return QDialog::eventFilter(watched, e);
}

void TPREV::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_PageUp: SpeedButton8Click(); break;
    case Qt::Key_PageDown: SpeedButton9Click(); break;
    case Qt::Key_Up: scrollBy(-kScrollStep); break;
    case Qt::Key_Down: scrollBy(kScrollStep); break;
    default: QDialog::keyPressEvent(e); return;
    }
    e->accept();
}

void TPREV::wheelEvent(QWheelEvent* e)
{
    // A zero or negative vertical delta scrolls down, which includes a purely horizontal turn;
    // scrolling up happens only while not already at the top.
    const int delta = e->angleDelta().y();
    if (delta <= 0)
        scrollBy(kScrollStep);
    else if (ScrollBox1->verticalScrollBar()->value() > 0)
        scrollBy(-kScrollStep);
    e->accept();
}

void TPREV::mouseReleaseEvent(QMouseEvent* e)
{
    // Only the window's own surface pages; a release that the tool bar, the
    // desk or the status bar left unhandled does not.
    if (childAt(e->position().toPoint()) || !mouseReleased(e->button()))
        QDialog::mouseReleaseEvent(e);
}

bool TPREV::mouseReleased(Qt::MouseButton button)
{
    // Right goes to the next page, left to the previous one; both do nothing at the last or first
    // page.
    if (button == Qt::RightButton)
        SpeedButton9Click();
    else if (button == Qt::LeftButton)
        SpeedButton8Click();
    else
        return false;
    return true;
}

void TPREV::scrollBy(int pixels)
{
    QScrollBar* v = ScrollBox1->verticalScrollBar();
    // QScrollBar keeps the value within its range, so scrolling past either end stops at that end.
    v->setValue(v->value() + pixels);
}

} // namespace yorozu
