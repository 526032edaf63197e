#pragma once

#include "print/dispatch/PageLayouts.h"
#include "print/page/TextMeasure.h"

#include <map>
#include <memory>

namespace yorozu {

// The renderers of the estimate, survey and cover prints, measuring with
// Qt's font metrics at the printer's resolution.
class SheetLayouts final : public PageLayouts {
public:
    std::optional<PageList> layout(const LayoutRequest& request, const PrintSources& sources) override;

private:
    std::map<int, std::unique_ptr<QtTextMeasure>> measures_; // by resolution
};

} // namespace yorozu
