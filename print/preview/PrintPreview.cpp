/*
 * Keeps the pages of one recording, with a single flag as its state: BeginDoc, then any number of
 * NewPage and GetCanvas calls, then EndDoc. Pages can be read only after EndDoc. A call out of
 * that order throws PrintPreviewError before it touches the list. record feeds a finished layout
 * through the same calls.
 */
#include "print/preview/PrintPreview.h"

#include <utility>

namespace yorozu {

void TPrintPreview::BeginDoc(const PageList& paper)
{
    if (printing_)
        throw PrintPreviewError("TPrintPreview: BeginDoc: Already Printing");
    // The paper and device of the list, none of its pages.
    list_ = paper;
    // Only the paper and device fields are kept; clearing the pages drops any earlier recording.
    list_.pages.clear();
    printing_ = true;
    // Starting the first page here makes GetCanvas valid straight after BeginDoc and keeps back()
    // from being called on an empty vector.
    NewPage();
}

void TPrintPreview::NewPage()
{
    if (!printing_)
        throw PrintPreviewError("TPrintPreview.NewPage: not Printing");
    list_.pages.emplace_back();
}

Page& TPrintPreview::GetCanvas()
{
    if (!printing_)
        throw PrintPreviewError("TPrintPreview.GetCanvas: not Printing");
    return list_.pages.back();
}

void TPrintPreview::EndDoc()
{
    if (!printing_)
        throw PrintPreviewError("TPrintPreview.EndDoc: not Printing");
    printing_ = false;
}

void TPrintPreview::checkPages() const
{
    if (printing_)
        throw PrintPreviewError("TPrinterPreview.GetPage: Pages cannot be used when printing");
}

const Page& TPrintPreview::GetPage(int index) const
{
    checkPages();
    // PageCount reads the list directly, so it also works while printing; GetPage refuses that
    // case through checkPages first.
    if (index < 0 || index >= PageCount())
        throw PrintPreviewError("TPrinterCanvas.GetPage: Index is out of Range");
    return list_.pages[static_cast<size_t>(index)];
}

const PageList& TPrintPreview::Pages() const
{
    checkPages();
    return list_;
}

void TPrintPreview::record(PageList laidOut)
{
    // The pages go in one by one; the list itself gives only its paper.
    std::vector<Page> pages = std::move(laidOut.pages);
    // A moved-from vector is only valid, not guaranteed empty, so it is cleared before BeginDoc
    // copies the list.
    laidOut.pages.clear();
    BeginDoc(laidOut);
    for (size_t i = 0; i < pages.size(); ++i) {
        // BeginDoc has already opened the first page, so a new page is started only from the
        // second on. An empty layout still ends with one empty page.
        if (i > 0)
            NewPage();
        GetCanvas() = std::move(pages[i]);
    }
    EndDoc();
}

} // namespace yorozu
