#pragma once

#include <functional>

namespace gui {

// The program's entry: start-up, the main window, the event loop. Returns the exit code.
// `demarre`, when given, runs from the event loop once the main window is shown (the benchmark stops there).
int lance(int argc, char** argv, const std::function<void()>& demarre = {});

} // namespace gui
