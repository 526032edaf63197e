#pragma once

#include "print/page/PageItem.h"

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

namespace yorozu {

// The page as the metafile export shows it (white paper, the page at the
// printable area's offset), drawn onto a 24-bit picture of the paper at 96
// pixels per inch: an A4 page is 794 x 1123 pixels.
QImage paperImage(const PageList& pages, const Page& page);

// A 24-bit picture compressed as JPEG by libjpeg at its default quality,
// stating 96 pixels per inch. Empty, with `error` set, if libjpeg refused.
std::vector<std::uint8_t> encodeJpeg(const QImage& image, std::string& error);

} // namespace yorozu
