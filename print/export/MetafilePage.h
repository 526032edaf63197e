#pragma once

#include "print/page/PageItem.h"

#include <cstdint>
#include <vector>

namespace yorozu {

class TextMeasure;

// One page as an enhanced metafile for sending by mail: the paper of the
// page list, white, with the page drawn at the printable area's offset. The
// drawing keeps the printer's pixels as its units and states the picture as
// 96 pixels per inch of paper, so it opens at the paper's real size. Texts
// carry the advances of `measure`, the widths the sheet was laid out with.
std::vector<std::uint8_t> metafilePage(const PageList& pages, const Page& page, TextMeasure& measure);

} // namespace yorozu
