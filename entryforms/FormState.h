#pragma once
// Program-wide state of the entry-form framework: the armed click modes and
// the link being made, the held spin button, the context help, the screen
// the forms are laid out for. It outlives every form: unloading a form
// resets none of it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "store/Flag.h"

namespace entryforms {

using store::Flag;
using store::kFalse;
using store::kTrue;

struct FormState {
    // Click modes (true = -1).
    Flag RequiredArmed = kFalse;
    Flag NeverArmed = kFalse;
    Flag LinkOrArmed = kFalse;
    Flag LinkAndArmed = kFalse;
    std::int16_t LinkOrClicks = 0;
    std::int16_t LinkAndClicks = 0;
    bool LinkOrFirstChosen = false;
    bool LinkAndFirstChosen = false;
    std::int16_t LinkFirstCharacter = -1;
    // Set just before the framework changes a box's value itself; the Click
    // that change raises clears it and does nothing else.
    bool ClickGuard = false;
    bool SizeRequiredPending = false;

    // The spin button held down.
    std::int16_t SpinButton = 0;
    Flag SpinHeld = kFalse;
    std::int32_t SpinTicks = 0;

    // Decimal number of the help line the last right click chose.
    std::string HelpLineIndex;
    // Context help lines 0..2824, read at start-up.
    std::vector<std::string> ContextHelpLines = std::vector<std::string>(2825);
    // Tab-page captions of the entry form that last copied them (0..12).
    std::array<std::string, 13> TabCaptions{};

    // The screen the forms are laid out for, as the main window measured it
    // (platform::GetScreenMetrics): the scale of their twips and whether
    // the screen is a large one.
    std::int16_t LargeScreen = 1;
    float ScreenScale = 1.0f;

    // The four arm flags, both link counters and both first-chosen flags.
    void DisarmClickModes() {
        RequiredArmed = NeverArmed = LinkOrArmed = LinkAndArmed = kFalse;
        LinkOrClicks = LinkAndClicks = 0;
        LinkOrFirstChosen = LinkAndFirstChosen = false;
    }
};

}  // namespace entryforms
