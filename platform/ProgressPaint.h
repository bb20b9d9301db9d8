#pragma once
// A progress bar painted by hand: a long run holds the event loop, so the
// bar would not move otherwise. Only a run long enough to be waited for
// pays for the painting, and then a few times a second, not at every step.
#include <chrono>

namespace platform {

class ProgressPaintClock {
public:
    // True when a bar now showing `fraction` is to be repainted. A fraction
    // of 0 starts a run; a full bar is left to the event loop.
    bool Due(double fraction) {
        const auto now = std::chrono::steady_clock::now();
        if (fraction <= 0.0) {
            last_ = now;
            return false;
        }
        if (fraction < 1.0 && now - last_ >= kEvery) {
            last_ = now;
            return true;
        }
        return false;
    }

    static constexpr std::chrono::milliseconds kEvery{150};

private:
    std::chrono::steady_clock::time_point last_{};
};

}  // namespace platform
