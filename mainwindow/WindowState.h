#pragma once
// What the main window keeps between its commands and nobody below it
// reads: the glossary mode, the tree's scope, the about page to show and
// the work area of the screen.
#include <array>
#include <cstdint>

#include "store/Flag.h"

namespace mainwindow {

struct WindowState {
    std::int16_t TreeAllCategories = 0;  // 1: the tree window shows all categories
    store::Flag GlossaryMode = store::kFalse;
    // The about-and-help page to show next (0..6), set by the command that opens it.
    std::int16_t AboutPage = 0;
    // In twips (platform::GetScreenMetrics).
    std::array<std::int32_t, 4> WorkArea{};
};

}  // namespace mainwindow
