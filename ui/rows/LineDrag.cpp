/*
 * Turns presses and moves on the sheet's viewport and its two editors into a drag of the current
 * line, and ends that drag at the left-button release or with Esc. The constructor filters the
 * three widgets, and sourceEvent decides from the auto flags, or from a manual move off the text
 * editor, whether a drag begins. start() then installs the same object as an application-wide
 * filter and grabs the mouse, and dragEvent swallows mouse input until the release calls `dropped`
 * and end(). stop() undoes start() and gives the focus back to the sheet if the drag hid the text
 * editor.
 */
#include "ui/rows/LineDrag.h"

#include "controls/edits/LeftEdit.h"
#include "controls/numedit/SaNumEdit.h"
#include "ui/sheet/SheetEditor.h"
#include "ui/sheet/SheetView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cstdlib>

namespace yorozu {

namespace {

// Half-width of the dead square around the press, in pixels: a move of (3, -4) stays a click, (6,
// 0) starts a drag to the right, and (-6, 0) starts one without hiding the editor.
constexpr int kDragDistance = 5;

} // namespace

LineDrag::LineDrag(SheetView& sheet, SheetEditor& editor)
    : QObject(&sheet), sheet_(sheet), editor_(editor), viewport_(sheet.viewport()), text_(editor.Edit1),
      numeric_(editor.NumEdit1)
{
    // Ahead of the sheet's own handling of the same presses (the editors'
    // opening, the row move by the number cell), which were installed first.
    for (QWidget* w : {viewport_, text_, numeric_})
        w->installEventFilter(this);
}

LineDrag::~LineDrag()
{
    // Undoes the application filter and the override cursor set by start() when the object goes
    // while a drag is on.
    if (dragging_) {
        qApp->removeEventFilter(this);
        QApplication::restoreOverrideCursor();
    }
}

void LineDrag::end()
{
    // The flags are cleared before stop(), so the next press on any source is treated as manual,
    // and a later move without a new press starts nothing.
    sheetAuto = textAuto = numericAuto = false;
    pressed_ = false;
    stop();
}

void LineDrag::start()
{
    // Once dragging_ is set, eventFilter sends every event through dragEvent instead of
    // sourceEvent.
    dragging_ = true;
    pressed_ = false;
    QApplication::setOverrideCursor(Qt::DragCopyCursor);
    // Whatever widget the release lands on (the text editor may be gone by
    // then), it passes through here first.
    qApp->installEventFilter(this);
    // The grab keeps mouse events coming to the viewport while the pointer travels off the sheet
    // to the parts grid.
    viewport_->grabMouse();
}

void LineDrag::stop()
{
    if (!dragging_)
        return;
    dragging_ = false;
    qApp->removeEventFilter(this);
    if (QWidget::mouseGrabber() == viewport_)
        viewport_->releaseMouse();
    QApplication::restoreOverrideCursor();
    // Only a drag that hid the text editor moves the focus back; an automatic drag leaves the
    // focus where it was.
    if (hidEditor_) {
        hidEditor_ = false;
        editor_.focusSheet();
    }
}

bool LineDrag::eventFilter(QObject* watched, QEvent* event)
{
    // While dragging, the events on their way to a widget; those to the
    // window itself go on, so that it sees the button go up.
    if (dragging_)
        return watched->isWidgetType() && dragEvent(event);
    // Before a drag, only the three source widgets matter; events from any other watched object
    // pass on untouched.
    if (watched == viewport_ || watched == text_ || watched == numeric_)
        return sourceEvent(static_cast<QWidget*>(watched), event);
    return false;
}

bool LineDrag::sourceEvent(QWidget* source, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(event);
        if (m->button() != Qt::LeftButton)
            return false;
        // The global press position is the origin of the manual threshold measured on the later
        // moves.
        press_ = m->globalPosition().toPoint();
        const bool automatic = (source == viewport_ && sheetAuto) || (source == text_ && textAuto) ||
                               (source == numeric_ && numericAuto);
        // In automatic mode for the pressed control the drag starts at once and the press is
        // eaten, so the control never acts on it; otherwise only a press on the text editor arms a
        // manual drag.
        if (automatic) {
            start();
            return true;
        }
        pressed_ = source == text_;
        return false;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(event);
        // An unset partsShown counts as the grid being hidden, and a sheet already in automatic
        // mode keeps further moves from starting a second drag.
        if (source != text_ || !pressed_ || !(m->buttons() & Qt::LeftButton) || sheetAuto || !partsShown ||
            !partsShown())
            return false;
        const QPoint d = m->globalPosition().toPoint() - press_;
        const bool right = d.x() > kDragDistance;
        if (!right && d.x() >= -kDragDistance && std::abs(d.y()) <= kDragDistance)
            return false;
        if (beep)
            beep();
        sheetAuto = true;
        start();
        // Only a rightward move hides an open editor; hidEditor_ tells stop() to refocus the
        // sheet.
        if (right && editor_.EditP->isVisible()) {
            editor_.hideEditors();
            hidEditor_ = true;
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        pressed_ = false;
        return false;
    default:
        return false;
    }
}

bool LineDrag::dragEvent(QEvent* event)
{
    switch (event->type()) {
    // Mouse input during a drag is eaten, so neither the sheet nor its editors act on it.
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(event);
        // Releases of other buttons are eaten but leave the drag running.
        if (m->button() != Qt::LeftButton)
            return true;
        const QPoint at = m->globalPosition().toPoint();
        // The drop is reported before end(), while the sheet's current row is still the dragged
        // line.
        if (dropped)
            dropped(at);
        end();
        return true;
    }
    case QEvent::KeyPress:
        // Esc resets every mode without calling dropped; other keys go on to their widget.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            end();
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace yorozu
