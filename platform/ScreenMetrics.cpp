#include "platform/ScreenMetrics.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Below half its height a form's boxes would no longer show their captions.
constexpr std::int64_t kSmallestScaleHundredths = 50;
}  // namespace

ScreenValues GetScreenMetrics(const ScreenInfo& s) {
    ScreenValues v;
    v.twipsPerPixelX = s.twipsPerPixelX;
    v.twipsPerPixelY = s.twipsPerPixelY;
    v.WorkArea = {s.workAreaPx[0] * s.twipsPerPixelX, s.workAreaPx[1] * s.twipsPerPixelY,
                  s.workAreaPx[2] * s.twipsPerPixelX, s.workAreaPx[3] * s.twipsPerPixelY};
    v.LargeScreen = (768 * s.twipsPerPixelY <= s.screenHeightPx * s.twipsPerPixelY) ? 1 : 0;
    v.ScreenScale = s.twipsPerPixelX == 12 ? 0.8f : 1.0f;
    // The entry forms shrink their heights and vertical places by the
    // screen scale. A work area too low for a form at its scale (a small
    // screen with a panel, or large fonts scaling the whole desktop) takes
    // the largest scale, in hundredths, at which the form and its frame fit,
    // so that its buttons never lie off the screen.
    const std::int64_t room =
        static_cast<std::int64_t>(s.workAreaPx[3] - s.workAreaPx[1] - s.frameHeightPx) * s.twipsPerPixelY;
    if (room < static_cast<std::int64_t>(std::lround(kEntryFormHeight * v.ScreenScale))) {
        const std::int64_t hundredths = std::max<std::int64_t>(room * 100 / kEntryFormHeight, kSmallestScaleHundredths);
        v.ScreenScale = static_cast<float>(hundredths) / 100.0f;
    }
    return v;
}

int TwipsToPixels(double twips, int twipsPerPixel) {
    return static_cast<int>(std::lround(twips / (twipsPerPixel > 0 ? twipsPerPixel : 15)));
}

int PixelsToTwips(int pixels, int twipsPerPixel) { return pixels * twipsPerPixel; }

}  // namespace platform
