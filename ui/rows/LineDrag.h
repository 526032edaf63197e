#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class QWidget;

namespace yorozu {

class SheetEditor;
class SheetView;

// Dragging the current line of the sheet off the sheet or one of its
// editors, to drop it on the parts grid where it becomes a part.
//
// The sheet, its text editor and its numeric editor each have a drag mode.
// In automatic mode a left press on that control starts the drag at once
// (the press does nothing else: the cursor stays where it is). In manual
// mode only the text editor starts one, and only while the parts grid is
// shown: a move of more than 5 pixels with the left button held beeps and
// puts the sheet into automatic mode; a move to the right also hides the
// text editor, which would otherwise stand between the line and the grid.
//
// Every drag ends at the release (or with Esc): the release position goes
// to `dropped`, then every drag mode returns to manual.
class LineDrag : public QObject {
    Q_OBJECT
public:
    LineDrag(SheetView& sheet, SheetEditor& editor);
    ~LineDrag() override;

    bool sheetAuto = false;
    bool textAuto = false;
    bool numericAuto = false;
    bool anyAuto() const { return sheetAuto || textAuto || numericAuto; }

    bool dragging() const { return dragging_; }
    // Every drag mode back to manual; a drag in progress ends without a drop.
    void end();

    std::function<bool()> partsShown;
    std::function<void()> beep;
    std::function<void(QPoint globalPos)> dropped;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool sourceEvent(QWidget* source, QEvent* event);
    bool dragEvent(QEvent* event);
    void start();
    void stop();

    SheetView& sheet_;
    SheetEditor& editor_;
    QWidget* viewport_;
    QWidget* text_;
    QWidget* numeric_;
    QPoint press_;
    bool pressed_ = false;
    bool dragging_ = false;
    // The text editor was hidden by the drag: the sheet takes the focus back
    // at its end.
    bool hidEditor_ = false;
};

} // namespace yorozu
