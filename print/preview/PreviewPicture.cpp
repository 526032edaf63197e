/*
 * Renders one page of a print as a screen picture for the preview: a grey desk, the paper's
 * shadow, the white paper and the dotted printable area, then the page's items replayed inside
 * that area. Every size goes through one scale from device pixels of the reference printer to
 * screen pixels at the zoom, so the picture and previewPictureSize agree on the same 150-pixel
 * margin.
 */
#include "print/preview/PreviewPicture.h"

#include "print/page/Replay.h"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace yorozu {

namespace {

// Screen pixels per device pixel of the reference printer.
double screenScale(const PageList& pages, double zoom)
{
    // A dpi of 0 or less is taken as 96, so the scale is then just the zoom. Example: zoom 1 at
    // 600 dpi gives 0.16 screen pixels per device pixel.
    return zoom * 96.0 / (pages.dpi > 0 ? pages.dpi : 96);
}

} // namespace

QSize previewPictureSize(const PageList& pages, double zoom)
{
    const double s = screenScale(pages, zoom);
    // The 150 device pixels are the 50 before the paper and the 100 after it for the shadow. The
    // max keeps a zero-sized paper from giving an empty image. Example: a paper 4960 wide at scale
    // 0.16 gives (4960 + 150) x 0.16 = 817.6, rounded to 818.
    return QSize(std::max(1, static_cast<int>(std::lround((pages.paperWidth + 150) * s))),
                 std::max(1, static_cast<int>(std::lround((pages.paperHeight + 150) * s))));
}

QImage previewPicture(const PageList& pages, const Page& page, double zoom)
{
    QImage image(previewPictureSize(pages, zoom), QImage::Format_RGB32);
    image.fill(kPreviewDesk);
    const double s = screenScale(pages, zoom);
    const double pw = pages.paperWidth, ph = pages.paperHeight;
    auto rect = [s](double x1, double y1, double x2, double y2) {
        return QRectF(QPointF(x1 * s, y1 * s), QPointF(x2 * s, y2 * s));
    };

    QPainter painter(&image);
    painter.fillRect(rect(100, 100, pw + 100, ph + 100), QColor(128, 128, 128)); // the shadow
    QPen edge(Qt::black);
    edge.setCosmetic(true);
    painter.setPen(edge);
    painter.setBrush(Qt::white);
    painter.drawRect(rect(50, 50, pw + 50, ph + 50)); // the paper
    QPen dotted(Qt::black);
    dotted.setCosmetic(true);
    dotted.setStyle(Qt::DotLine);
    painter.setPen(dotted);
    painter.setBrush(Qt::NoBrush);
    // The printable area's offsets are measured on the paper, and the paper itself starts 50
    // device pixels into the picture.
    const double ox = pages.offsetX + 50, oy = pages.offsetY + 50;
    painter.drawRect(rect(ox, oy, ox + pages.width, oy + pages.height)); // the printable area

    // The translation is in screen pixels, while replayPage gets the scale. Item coordinates
    // therefore stay in device pixels, counted from the printable area's corner.
    painter.translate(ox * s, oy * s);
    replayPage(page, painter, pages.dpi, s);
    painter.end();
    return image;
}

} // namespace yorozu
