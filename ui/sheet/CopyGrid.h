#pragma once

#include <QObject>

#include <array>
#include <cstddef>
#include <cstdint>

class QWidget;

namespace yorozu {

class Estimate;
class SheetModel;
class SheetView;
class StringGrid;

// A print copy on screen (SGP, or the survey copy SGS): hidden until its
// toggle shows it over the sheet, with the sheet's place and size; the
// right mouse button, or the toggle again, hides it and gives the focus
// back to the sheet. It shows the copy as the last print or preview built it.
class CopyGrid : public QObject {
    Q_OBJECT
public:
    CopyGrid(Estimate& estimate, StringGrid& grid, const char* name, const std::array<std::int32_t, 21>& colors,
             QWidget* parent, QWidget* sheet);
    ~CopyGrid() override;

    void toggle();
    void show();
    void hide();
    bool isShown() const;
    SheetView& view() { return *view_; }
    SheetModel& model() { return *model_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Estimate& estimate_;
    SheetModel* model_;
    SheetView* view_;
    QWidget* sheet_;
    std::size_t listener_;
};

} // namespace yorozu
