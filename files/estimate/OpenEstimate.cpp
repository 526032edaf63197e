/*
 * Reads an estimate file into the document through TXT_DATA_READ2. While it reads, a listener
 * watches Options notices: when MUKI differs from the last orientation handled, it applies the
 * window settings of that orientation and recalculates. A guard object removes the listener on
 * every return path.
 */
#include "files/estimate/OpenEstimate.h"

#include "core/document/Estimate.h"
#include "files/estimate/EstimateRead.h"
#include "files/settings/OrientationSettings.h"

namespace yorozu {

OpenEstimateResult openEstimate(Estimate& doc, const std::filesystem::path& programDir,
                                const std::filesystem::path& file)
{
    OrientationChoice loadedMuki = doc.MUKI;
    const auto listener = doc.addListener([&doc, &programDir, &loadedMuki](const DocumentChange& change) {
        // loadedMuki records the orientation already applied, so repeated Options notices for the
        // same MUKI apply it only once.
        if (change.kind != Change::Options || doc.MUKI == loadedMuki)
            return;
        loadedMuki = doc.MUKI;
        applyWindowCompanySettings(OrientationSettings::ofMUKI(programDir, doc.MUKI).window(doc.memoMode), doc);
        doc.recalculateAll();
    });
    struct Remove {
        Estimate& doc;
        std::size_t id;
        // The destructor runs on every exit, including an exception, so the listener never
        // outlives this call.
        ~Remove() { doc.removeListener(id); }
    } remove{doc, listener};

    OpenEstimateResult result;
    auto read = TXT_DATA_READ2(doc, file, programDir);
    // Messages pass through even when the read fails.
    result.messages = std::move(read.messages);
    if (!read.ok) {
        result.ok = false;
        result.error = read.error;
    }
    return result;
}

} // namespace yorozu
