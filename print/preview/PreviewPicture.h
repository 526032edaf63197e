#pragma once

#include "print/page/PageItem.h"

#include <QColor>
#include <QImage>
#include <QSize>

namespace yorozu {

// The colour of the desk the preview lays its paper on.
inline const QColor kPreviewDesk(171, 171, 171);

// The size of a page's preview picture: the paper with a margin of 50
// device pixels before it and 100 after it (room for its shadow), at
// `zoom` times the picture's real size on a screen of 96 pixels per inch,
// each side rounded to whole pixels. At zoom 1 the paper shows at its real
// size.
QSize previewPictureSize(const PageList& pages, double zoom);

// The page as the preview shows it: on the desk, the paper's shadow, the
// white paper with its edge, the printable area dotted, and the page drawn
// in the printable area.
QImage previewPicture(const PageList& pages, const Page& page, double zoom);

} // namespace yorozu
