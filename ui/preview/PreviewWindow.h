#pragma once

#include "print/export/PageExport.h"
#include "print/page/PageItem.h"

#include <QDate>
#include <QDialog>

#include <array>
#include <filesystem>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QScrollArea;
class QStatusBar;
class QToolButton;

namespace yorozu {

class Dialogs;

// What the preview window shows and works with.
struct PreviewSources {
    const PageList& pages;              // the page store's pages
    Dialogs& dialogs;
    std::filesystem::path exportFolder; // "MetaFile" in the program folder
    std::string customer;               // the customer field, for the export's name
    QDate today;
    std::function<void()> print;        // prints the document again
};

// TPREV, the preview window "印刷プレビュー": one page at a time on the
// desk, paged with the buttons, the keys, the wheel and the mouse buttons,
// zoomed in steps of 0.25 from 0.25 to 2, printed again, and exported as
// metafiles, JPEG images or one PDF into the export folder.
class TPREV : public QDialog {
    Q_OBJECT
public:
    explicit TPREV(PreviewSources sources, QWidget* parent = nullptr);
    ~TPREV() override;

    static constexpr double kMinZoom = 0.25;
    static constexpr double kMaxZoom = 2.0;
    static constexpr double kZoomStep = 0.25;
    static constexpr int kScrollStep = 55; // keys and wheel, in pixels

    int page() const { return page_; }     // from 1
    int pageCount() const { return static_cast<int>(sources_.pages.pages.size()); }
    double zoom() const { return zoom_; }
    // The page the image shows now (0 while it is empty).
    int shownPage() const { return shownPage_; }

    // ---- the buttons
    void SpeedButton4Click();   // 閉じる
    void SpeedButton6Click();   // 印刷
    void SpeedButton26Click();  // WMF
    void SpeedButton5Click();   // JPG
    void PdfButtonClick();      // PDF
    void SpeedButton3Click();   // 添付
    void SpeedButton7Click();   // 先頭
    void SpeedButton8Click();   // 前頁
    void SpeedButton9Click();   // 次頁
    void SpeedButton10Click();  // 最後
    void SpeedButton1Click();   // 拡大
    void SpeedButton2Click();   // 縮小

    // Shows the current page at the current zoom.
    void Display();

    QToolButton *SpeedButton4, *SpeedButton6, *SpeedButton26, *SpeedButton5, *PdfButton, *SpeedButton3;
    QToolButton *SpeedButton7, *SpeedButton8, *SpeedButton9, *SpeedButton10, *SpeedButton1, *SpeedButton2;
    QLineEdit* PDIS = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QLabel* Image2 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    std::array<QLabel*, 8> panels{};

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void buildWidgets();
    QToolButton* addButton(QWidget* bar, const char* name, const char* caption, const char* hint,
                           void (TPREV::*click)());
    // Puts page `n` (from 1) into the image at the current zoom; the image
    // is emptied when there is no such page.
    void showPicture(int n);
    void updatePageTexts();
    void goTo(int n);
    void scrollBy(int pixels);
    bool mouseReleased(Qt::MouseButton button);
    void exportAs(ExportFormat format);

    PreviewSources sources_;
    int page_ = 1;
    double zoom_ = 0.75;
    int shownPage_ = 0;
    double shownZoom_ = 0;
};

// The texts of the exports.
inline constexpr const char* kExportNameCaption = "保存ファイル名指定";
inline constexpr const char* kExportNamePrompt =
    "ファイル名を入力して下さい。\r\nすでにあるファイル名と重複しないようにして下さい。";
inline constexpr const char* kExportDoneMessage = "終了しました。";

} // namespace yorozu
