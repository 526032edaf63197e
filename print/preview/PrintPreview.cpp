#include "print/preview/PrintPreview.h"

#include <utility>

namespace yorozu {

void TPrintPreview::BeginDoc(const PageList& paper)
{
    if (printing_)
        throw PrintPreviewError("TPrintPreview: BeginDoc: Already Printing");
    list_ = PageList{};
    list_.dpi = paper.dpi;
    list_.width = paper.width;
    list_.height = paper.height;
    list_.paperWidth = paper.paperWidth;
    list_.paperHeight = paper.paperHeight;
    list_.offsetX = paper.offsetX;
    list_.offsetY = paper.offsetY;
    list_.landscape = paper.landscape;
    printing_ = true;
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
    BeginDoc(laidOut);
    for (size_t i = 0; i < laidOut.pages.size(); ++i) {
        if (i > 0)
            NewPage();
        GetCanvas() = std::move(laidOut.pages[i]);
    }
    EndDoc();
}

} // namespace yorozu
