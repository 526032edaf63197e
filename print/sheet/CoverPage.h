#pragma once

#include "print/page/PageItem.h"
#include "print/printer/PrintDevice.h"

#include <filesystem>

namespace yorozu {

class Estimate;
class TextMeasure;
struct PrintImages;

// The cover page that goes in front of a printed estimate, invoice or
// delivery note: one framed page with the number, the title of the kind,
// the date, the customer, the title of the work, the company block, the
// seal box and the images, portrait or landscape by the estimate's
// orientation. It draws nothing from the sheet, so an empty sheet has a
// cover too. The cover's offsets ("[表紙LEFT]=", "[表紙TOP]=") move it by
// 14 device pixels a step on every printer.
PageList layoutCoverPage(const Estimate& doc, const std::filesystem::path& programDir, const PrintImages& images,
                         PrintArea area, TextMeasure& measure);

} // namespace yorozu
