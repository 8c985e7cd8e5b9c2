#pragma once

#include <functional>

namespace sheet {

// The recomputation's skip mode, whatever the debug setting: a failing statement is abandoned without a
// word and the next one runs. A failing condition counts as true, so its branch runs; the number of the last
// failure stays readable until the mode is entered again.
class ModeSaut {
public:
    void entre() { Err = 0; }
    // Runs one statement; false when it failed.
    bool fait(const std::function<void()>& instruction);
    // Evaluates one condition; a failing one answers true.
    bool si(const std::function<bool()>& condition);

    int Err = 0;
};

} // namespace sheet
