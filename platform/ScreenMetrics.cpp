#include "platform/ScreenMetrics.h"

#include <cmath>

namespace platform {

ScreenValues GetScreenMetrics(const ScreenInfo& s) {
    ScreenValues v;
    v.twipsPerPixelX = s.twipsPerPixelX;
    v.twipsPerPixelY = s.twipsPerPixelY;
    v.WorkArea = {s.workAreaPx[0] * s.twipsPerPixelX, s.workAreaPx[1] * s.twipsPerPixelY,
                  s.workAreaPx[2] * s.twipsPerPixelX, s.workAreaPx[3] * s.twipsPerPixelY};
    v.LargeScreen = (768 * s.twipsPerPixelY <= s.screenHeightPx * s.twipsPerPixelY) ? 1 : 0;
    v.ScreenScale = s.twipsPerPixelX == 12 ? 0.8f : 1.0f;
    return v;
}

int TwipsToPixels(double twips, int twipsPerPixel) {
    return static_cast<int>(std::lround(twips / (twipsPerPixel > 0 ? twipsPerPixel : 15)));
}

int PixelsToTwips(int pixels, int twipsPerPixel) { return pixels * twipsPerPixel; }

}  // namespace platform
