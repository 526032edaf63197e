/*
 * Maps the document's orientation and print kind to a preparation pass and a pair of renderers,
 * one for the printer and one for the preview. It also answers questions about a renderer: its
 * name, and whether it previews, prints landscape, draws a cover or belongs to the survey.
 * PrintDispatch uses dispatchFor and coverFor to choose what to run. It uses the predicates to set
 * orientation, skip the page range for covers and send preview pages to the store.
 */
#include "print/dispatch/PrintKinds.h"

namespace yorozu {

DispatchEntry dispatchFor(OrientationChoice MUKI, PrintKind PRN_S)
{
    // Only Landscape counts as landscape; any other choice takes the portrait renderers.
    const bool landscape = MUKI == OrientationChoice::Landscape;
    // A survey in portrait prints with PRINT_HYOSI but previews with PRINT_SEKISAN_PP. Any print
    // kind other than Survey takes the estimate renderers after SYOKEI_MAKE.
    if (PRN_S == PrintKind::Survey)
        return landscape ? DispatchEntry{Preparation::SYUKEI_SEKISAN, Renderer::PRINT_SEKISAN_YOKO,
                                         Renderer::PRINT_SEKISAN_YOKO_PP}
                         : DispatchEntry{Preparation::SYUKEI_SEKISAN, Renderer::PRINT_HYOSI, Renderer::PRINT_SEKISAN_PP};
    return landscape ? DispatchEntry{Preparation::SYOKEI_MAKE, Renderer::PRINT_YOKO, Renderer::PRINT_YOKO_PP}
                     : DispatchEntry{Preparation::SYOKEI_MAKE, Renderer::PRINT24, Renderer::PRINT24_PP};
}

DispatchEntry coverFor(OrientationChoice MUKI)
{
    // Covers use Preparation::None, which makes prepare return true at once.
    return MUKI == OrientationChoice::Landscape
               ? DispatchEntry{Preparation::None, Renderer::PRINT_YOKO_HYOSI, Renderer::PRINT_YOKO_HYOSI_PP}
               : DispatchEntry{Preparation::None, Renderer::PRINT_TATE_HYOSI, Renderer::PRINT_TATE_HYOSI_PP};
}

int lineSpacingCode(LineSpacing GYOUKAN)
{
    switch (GYOUKAN) {
    case LineSpacing::Middle: return 100;
    case LineSpacing::Small: return 80;
    // Large, and any value other than Middle or Small, gives 118.
    default: return 118;
    }
}

const char* rendererName(Renderer r)
{
    switch (r) {
    case Renderer::PRINT24: return "PRINT24";
    case Renderer::PRINT24_PP: return "PRINT24_PP";
    case Renderer::PRINT_HYOSI: return "PRINT_HYOSI";
    case Renderer::PRINT_SEKISAN_PP: return "PRINT_SEKISAN_PP";
    case Renderer::PRINT_YOKO: return "PRINT_YOKO";
    case Renderer::PRINT_YOKO_PP: return "PRINT_YOKO_PP";
    case Renderer::PRINT_SEKISAN_YOKO: return "PRINT_SEKISAN_YOKO";
    case Renderer::PRINT_SEKISAN_YOKO_PP: return "PRINT_SEKISAN_YOKO_PP";
    case Renderer::PRINT_TATE_HYOSI: return "PRINT_TATE_HYOSI";
    case Renderer::PRINT_TATE_HYOSI_PP: return "PRINT_TATE_HYOSI_PP";
    case Renderer::PRINT_YOKO_HYOSI: return "PRINT_YOKO_HYOSI";
    case Renderer::PRINT_YOKO_HYOSI_PP: return "PRINT_YOKO_HYOSI_PP";
    }
    // Reached only for a value outside the enum, since the switch has no default.
    return "?";
}

bool isPreviewRenderer(Renderer r)
{
    switch (r) {
    // The six renderers ending in _PP.
    case Renderer::PRINT24_PP:
    case Renderer::PRINT_SEKISAN_PP:
    case Renderer::PRINT_YOKO_PP:
    case Renderer::PRINT_SEKISAN_YOKO_PP:
    case Renderer::PRINT_TATE_HYOSI_PP:
    case Renderer::PRINT_YOKO_HYOSI_PP: return true;
    default: return false;
    }
}

bool isLandscapeRenderer(Renderer r)
{
    switch (r) {
    // The six renderers whose names contain YOKO.
    case Renderer::PRINT_YOKO:
    case Renderer::PRINT_YOKO_PP:
    case Renderer::PRINT_SEKISAN_YOKO:
    case Renderer::PRINT_SEKISAN_YOKO_PP:
    case Renderer::PRINT_YOKO_HYOSI:
    case Renderer::PRINT_YOKO_HYOSI_PP: return true;
    default: return false;
    }
}

bool isCoverRenderer(Renderer r)
{
    // Only the TATE_HYOSI and YOKO_HYOSI pairs; PRINT_HYOSI is not among them.
    return r == Renderer::PRINT_TATE_HYOSI || r == Renderer::PRINT_TATE_HYOSI_PP || r == Renderer::PRINT_YOKO_HYOSI ||
           r == Renderer::PRINT_YOKO_HYOSI_PP;
}

bool isSurveyRenderer(Renderer r)
{
    // PRINT_HYOSI counts as a survey renderer, matching its use as the portrait survey printer in
    // dispatchFor.
    return r == Renderer::PRINT_HYOSI || r == Renderer::PRINT_SEKISAN_PP || r == Renderer::PRINT_SEKISAN_YOKO ||
           r == Renderer::PRINT_SEKISAN_YOKO_PP;
}

} // namespace yorozu
