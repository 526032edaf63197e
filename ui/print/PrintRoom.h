#pragma once

#include "print/dispatch/PrintDispatch.h"
#include "print/images/PrintImages.h"
#include "print/printer/PrintDevice.h"
#include "print/sheet/SheetLayouts.h"
#include "ui/window/RoomContext.h"

#include <memory>

namespace yorozu {

// The window's print and preview commands: the sheet and cover prints on
// the system printer, and the preview's pages kept for the preview window.
class PrintRoom {
public:
    explicit PrintRoom(const RoomContext& context);
    ~PrintRoom();
    PrintDispatch& dispatch() { return *dispatch_; }
    // The five images of the printed header, loaded again on every
    // activation of the window.
    PrintImages& images() { return images_; }

private:
    RoomContext context_;
    SystemPrinter printer_;
    SheetLayouts layouts_;
    std::unique_ptr<PrintFeedback> feedback_;
    PrintImages images_;
    std::unique_ptr<PrintDispatch> dispatch_;
};

} // namespace yorozu
