#pragma once

#include "print/page/PageItem.h"

#include <string>

namespace yorozu {

// Writes all pages as one PDF on the page list's own paper, each page at the
// printable area's offset, the faces embedded so that the text can be
// selected and searched. The empty text on success, else why it failed.
std::string writePaperPdf(const PageList& pages, const std::string& fileName);

} // namespace yorozu
