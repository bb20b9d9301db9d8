#pragma once
// Screen metrics in twips, the unit of every window position in the tables.
// Pure functions of what the screen reports, so both the 96-dpi case (15
// twips per pixel) and the large-font case (12) can be tested.
#include <array>
#include <cstdint>

namespace platform {

struct ScreenInfo {
    int twipsPerPixelX = 15;
    int twipsPerPixelY = 15;
    int screenHeightPx = 1024;
    // Work area of the desktop in pixels: left, top, right, bottom.
    std::array<int, 4> workAreaPx{0, 0, 1280, 1024};
    // What the window manager's frame adds to a window's height (title bar
    // and borders), 0 where it is not known.
    int frameHeightPx = 0;
};

// The height of the entry forms at a screen scale of 1, in twips.
inline constexpr int kEntryFormHeight = 9000;

struct ScreenValues {
    std::int16_t LargeScreen = 1;          // 1 when the screen is at least 768 pixels high
    // 0.8 at 12 twips per pixel horizontally, else 1; less where the work
    // area is too low for an entry form at that scale.
    float ScreenScale = 1.0f;
    std::array<std::int32_t, 4> WorkArea{};  // left, top, right, bottom in twips
    int twipsPerPixelX = 15;
    int twipsPerPixelY = 15;
};

ScreenValues GetScreenMetrics(const ScreenInfo& screen);

// Twips to pixels and back at the given scale (rounded to the nearest pixel).
int TwipsToPixels(double twips, int twipsPerPixel);
int PixelsToTwips(int pixels, int twipsPerPixel);

}  // namespace platform
