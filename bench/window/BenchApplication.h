#pragma once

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
    static std::unique_ptr<QApplication> app = [] {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return std::make_unique<QApplication>(argc, argv);
    }();
    return *app;
}

} // namespace yorozu::bench
