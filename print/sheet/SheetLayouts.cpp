/*
 * Chooses the cover, survey or estimate layout from the request's renderer and runs it on the
 * print sources, measuring text with one measure kept per resolution; a preview that lays out no
 * pages still gets one blank page.
 */
#include "print/sheet/SheetLayouts.h"

#include "print/sheet/CoverPage.h"
#include "print/sheet/EstimateSheet.h"

namespace yorozu {

std::optional<PageList> SheetLayouts::layout(const LayoutRequest& request, const PrintSources& sources)
{
    // operator[] inserts an empty pointer for a new resolution, so the measure is made once per
    // dpi and reused by every later request at that dpi.
    auto& measure = measures_[request.area.dpi];
    if (!measure)
        measure = std::make_unique<QtTextMeasure>(request.area.dpi);
    const auto& s = sources;
    PageList pages;
    if (isCoverRenderer(request.renderer))
        pages = layoutCoverPage(s.doc, s.programDir, s.images, request.area, *measure);
    else if (isSurveyRenderer(request.renderer))
        pages = layoutSurveySheet(s.doc, s.programDir, s.images, request.lineCode, request.range, request.area,
                                  *measure);
    else
        pages = layoutEstimateSheet(s.doc, s.programDir, s.images, request.lineCode, request.range, request.area,
                                    *measure);
    // A preview of nothing still shows one empty page.
    if (isPreviewRenderer(request.renderer) && pages.pages.empty())
        pages.pages.emplace_back();
    return pages;
}

} // namespace yorozu
