#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace yorozu::bench {

// The estimate sizes every case runs at.
inline constexpr int kSizes[] = {300, 3000, 10000};

// A temporary program folder with the company settings the cases use, and
// one generated ".qte" file per size beside it, written at start in code
// page 932 by the program's own writer. Removed when the run ends.
class BenchInputs {
public:
    BenchInputs();
    ~BenchInputs();
    BenchInputs(const BenchInputs&) = delete;
    BenchInputs& operator=(const BenchInputs&) = delete;

    const std::filesystem::path& programDir() const { return programDir_; }
    std::filesystem::path estimateFile(int lines) const;

private:
    std::filesystem::path root_;
    std::filesystem::path programDir_;
};

// The one set of inputs of this run (made by the first call).
const BenchInputs& benchInputs();

// Work done once every case has run, before main returns (in the order
// registered): a case that keeps something alive for the whole run, such as
// the Qt application, releases it here while the libraries under it still
// stand. At exit, after their own statics are gone, it would crash.
void atRunEnd(std::function<void()> release);
void runEnd();

} // namespace yorozu::bench
