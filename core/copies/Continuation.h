#pragma once

#include "core/document/GridRows.h"
#include "core/document/Options.h"
#include "core/copies/PrintCopy.h"

namespace yorozu {

class Estimate;

// Rows of a print copy per page: the first page (less the remarks rows) and every later one.
struct PageCapacity {
    int first = 0;
    int later = 0;
};

// By orientation and line spacing; no orientation chosen counts as portrait,
// no spacing as "大".
PageCapacity pageCapacity(OrientationChoice MUKI, LineSpacing GYOUKAN, int remarkRows);

// Inserts the "次頁へつづく" rows into the estimate's print copy, so that
// every page ends with one.
void TUZUKU(GridRows& rows, const Estimate& doc, const PrintCopySettings& settings,
            const PassProgress& progress = {});

// The same for the survey copy: the count of the first page starts at 0 and
// the first-page break applies whatever the print kind.
void TUZUKU_SGS(GridRows& rows, const Estimate& doc, const PrintCopySettings& settings,
                const PassProgress& progress = {});

} // namespace yorozu
