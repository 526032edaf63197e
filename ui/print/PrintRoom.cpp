#include "ui/print/PrintRoom.h"

#include "ui/preview/PreviewWindow.h"
#include "ui/window/CommandTable.h"
#include "ui/window/WindowServices.h"

#include <QApplication>
#include <QCursor>
#include <QDate>
#include <QScreen>

namespace yorozu {

namespace {

// The hourglass while a print is prepared and laid out, and the window's
// progress bar PB1 through the long passes; pending events run as they go,
// so the window repaints.
class CursorFeedback final : public PrintFeedback {
public:
    explicit CursorFeedback(WindowServices& window) : window_(window) {}
    ~CursorFeedback() override { busy(false); }
    void busy(bool on) override
    {
        if (on && !busy_)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else if (!on && busy_)
            QApplication::restoreOverrideCursor();
        busy_ = on;
    }
    void progress(int position, int maximum) override { window_.showProgress(position, maximum); }
    void hideProgress() override { window_.hideProgress(); }

private:
    WindowServices& window_;
    bool busy_ = false;
};

} // namespace

PrintRoom::PrintRoom(const RoomContext& context)
    : context_(context), feedback_(std::make_unique<CursorFeedback>(context.window))
{
    dispatch_ = std::make_unique<PrintDispatch>(PrintSources{context.estimate, context.programDir, images_},
                                                context.dialogs, printer_, layouts_, feedback_.get(), &PP1);
    dispatch_->openPreview = [this](const PageList&) { openPreview(); };
    context.commands.set(Command::Print, [this] { dispatch_->print(); });
    context.commands.set(Command::Preview, [this] { dispatch_->preview(); });
    context.commands.set(Command::PrintCover, [this] { dispatch_->printCover(); });
    context.commands.set(Command::PreviewCover, [this] { dispatch_->previewCover(); });
}

PrintRoom::~PrintRoom() = default;

void PrintRoom::openPreview()
{
    // The preview stands in for the main window while it is open.
    struct ShownAgain {
        WindowServices& window;
        ~ShownAgain() { window.setShown(true); }
    } shownAgain{context_.window};
    context_.window.setShown(false);
    TPREV preview({PP1.Pages(), context_.dialogs, exportFolder(), context_.estimate.KNAME, QDate::currentDate(),
                   [this] { dispatch_->printFromPreview(); }},
                  context_.window.widget());
    if (run) {
        run(preview);
        return;
    }
    // The whole work area, also where no window manager maximises it.
    if (const QScreen* screen = context_.window.widget()->screen())
        preview.setGeometry(screen->availableGeometry());
    preview.setWindowState(Qt::WindowMaximized);
    preview.exec();
}

} // namespace yorozu
