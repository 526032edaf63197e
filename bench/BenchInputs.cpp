/*
 * Builds the run's input files once and keeps the work to do at run end. The constructor makes a
 * temporary folder named after the process, writes the settings file into its program folder, and
 * writes one generated estimate per size in kSizes; the destructor deletes it all. benchInputs
 * keeps a single instance that is built on its first call. atRunEnd queues callbacks, and runEnd
 * calls and drops them.
 */
#include "bench/BenchInputs.h"

#include "bench/EstimateGenerator.h"

#include "core/document/Estimate.h"
#include "files/estimate/EstimateLayout.h"
#include "files/text/TextFile.h"

#include <stdexcept>
#include <vector>
#include <unistd.h>

namespace yorozu::bench {

namespace fs = std::filesystem;

namespace {

void writeLines(const fs::path& path, const std::vector<std::string>& lines)
{
    const auto written = writeTextLines(path, lines);
    if (!written)
        throw std::runtime_error("cannot write " + path.string() + ": " + written.error + written.unmappable);
}

} // namespace

BenchInputs::BenchInputs()
{
    // The process id in the name keeps two runs at the same time from sharing or deleting each
    // other's files.
    root_ = fs::temp_directory_path() / ("yorozu-bench-" + std::to_string(::getpid()));
    programDir_ = root_ / "program";
    fs::create_directories(programDir_);
    // Portrait settings with the tax rows, the continuation rows and rounding
    // half away from zero, so every pass of the print copy has work to do.
    writeLines(programDir_ / "SET3.INI", {"[切捨て]=2", "[MEMO]=備考", "[消費税]=True", "[備考枠]=3", "[つづく]=0"});
    for (int lines : kSizes) {
        Estimate doc;
        generateEstimate(doc, lines);
        doc.setPRN_S(PrintKind::Subtotal); // "小計"
        doc.HASU_MODE = FractionMode::RoundHalf;
        doc.recalculateAll();
        // Each file goes to estimateFile(lines), which is the same path the cases read.
        writeLines(estimateFile(lines), estimateFileLines(doc, 3));
    }
}

BenchInputs::~BenchInputs()
{
    std::error_code ec;
    // This uses the error_code overload, so a failed removal is ignored rather than thrown from
    // the destructor.
    fs::remove_all(root_, ec);
}

fs::path BenchInputs::estimateFile(int lines) const
{
    return root_ / ("estimate" + std::to_string(lines) + ".qte");
}

const BenchInputs& benchInputs()
{
    static const BenchInputs inputs;
    return inputs;
}

namespace {

std::vector<std::function<void()>>& releases()
{
    static std::vector<std::function<void()>> list;
    return list;
}

} // namespace

void atRunEnd(std::function<void()> release)
{
    releases().push_back(std::move(release));
}

void runEnd()
{
    // The list is moved out before the calls, so a release that calls atRunEnd adds to a fresh
    // list and is not run by this call.
    auto list = std::move(releases());
    releases().clear();
    for (auto& release : list)
        release();
}

} // namespace yorozu::bench
