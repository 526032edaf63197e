#pragma once

#include <cmath>

namespace yorozu {

// Device pixels of the reference printer as whole pixels at 96 per inch, the
// resolution the exported pictures state. Rounded up: a driver cuts its
// paper to whole device pixels, and the picture must cover all of it.
inline int screenPixels(int devicePixels, int dpi)
{
    return dpi > 0 ? static_cast<int>(std::ceil(devicePixels * 96.0 / dpi - 1e-6)) : devicePixels;
}

} // namespace yorozu
