#pragma once

#include "bench/BenchInputs.h"

#include <QApplication>

#include <cstdlib>
#include <memory>

namespace yorozu::bench {

// The one Qt application of the run, on the offscreen platform unless the
// caller chose another: the window and printing cases need fonts and widgets,
// not a display server.
inline QApplication& application()
{
    static int argc = 1;
    static char name[] = "yorozu-bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QApplication> app;
    if (!app) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        app = std::make_unique<QApplication>(argc, argv);
        // Closed when the cases are done: destroyed by the exit handlers it
        // would run Qt's post routines over statics already gone.
        atRunEnd([] { app.reset(); });
    }
    return *app;
}

} // namespace yorozu::bench
