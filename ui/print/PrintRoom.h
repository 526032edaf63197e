#pragma once

#include "print/dispatch/PrintDispatch.h"
#include "print/images/PrintImages.h"
#include "print/preview/PrintPreview.h"
#include "print/printer/PrintDevice.h"
#include "print/sheet/SheetLayouts.h"
#include "ui/window/RoomContext.h"

#include <functional>
#include <memory>

namespace yorozu {

class TPREV;

// The window's print and preview commands: the sheet and cover prints on
// the system printer, the preview's pages in the page store PP1, and the
// preview window on them.
class PrintRoom {
public:
    explicit PrintRoom(const RoomContext& context);
    ~PrintRoom();
    PrintDispatch& dispatch() { return *dispatch_; }
    // The five images of the printed header, loaded again on every
    // activation of the window.
    PrintImages& images() { return images_; }

    // The pages of the last preview; they stay until the next one.
    TPrintPreview PP1;

    // How the preview window is run once made: maximised and modal by
    // default. A test puts in a function that works the window and closes it.
    std::function<void(TPREV&)> run;

    // The folder of the preview's exports.
    std::filesystem::path exportFolder() const { return context_.programDir / "MetaFile"; }

private:
    void openPreview();

    RoomContext context_;
    SystemPrinter printer_;
    SheetLayouts layouts_;
    std::unique_ptr<PrintFeedback> feedback_;
    PrintImages images_;
    std::unique_ptr<PrintDispatch> dispatch_;
};

} // namespace yorozu
