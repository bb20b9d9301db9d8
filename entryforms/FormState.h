#pragma once
// Program-wide state of the entry-form framework: the armed click modes and
// the link being made, the held spin button, the context-help line. It
// outlives every form: unloading a form resets none of it.
#include <cstdint>
#include <string>

#include "store/State.h"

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

    // The four arm flags, both link counters and both first-chosen flags.
    void DisarmClickModes() {
        RequiredArmed = NeverArmed = LinkOrArmed = LinkAndArmed = kFalse;
        LinkOrClicks = LinkAndClicks = 0;
        LinkOrFirstChosen = LinkAndFirstChosen = false;
    }
};

}  // namespace entryforms
