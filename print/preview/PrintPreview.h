#pragma once

#include "print/page/PageItem.h"

#include <stdexcept>
#include <string>

namespace yorozu {

// A misuse of the page store: a programming error, never the user's.
class PrintPreviewError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// TPrintPreview, the preview's page store: the pages of the last preview,
// recorded page by page as a printer receives them. The page being recorded
// is its canvas; a finished page is read by its index. Starting a recording
// drops the pages of the one before and starts its first page, so every
// recording holds at least one page.
class TPrintPreview {
public:
    // Drops every page and starts a recording of pages laid out for the
    // reference device and paper of `paper` (its own pages are not taken),
    // with its first page.
    void BeginDoc(const PageList& paper);
    // Starts the next page; the page before it is complete.
    void NewPage();
    // The page being recorded.
    Page& GetCanvas();
    // Completes the page being recorded and ends the recording.
    void EndDoc();

    bool Printing() const { return printing_; }
    int PageCount() const { return static_cast<int>(list_.pages.size()); }
    // A recorded page, from 0.
    const Page& GetPage(int index) const;
    // Every recorded page with the paper they were laid out for.
    const PageList& Pages() const;

    // Records a laid-out print as a fresh recording of its pages.
    void record(PageList laidOut);

private:
    void checkPages() const;

    PageList list_;
    bool printing_ = false;
};

} // namespace yorozu
