#pragma once
// The photo window's arithmetic, in twips: the largest viewport the screen
// allows, the fit of viewport, scroll bars, credit line, buttons and window
// to the photograph, the window's place at the lower right of the screen,
// and the four zoom levels. The window only shows what these give.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "quiz/WindowLayout.h"

namespace quiz {

struct TwipSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool operator==(const TwipSize&) const = default;
};

// What the window system adds around the photo window's parts, in twips.
struct PhotoFrame {
    std::int32_t ChromeWidth = 0;    // outer width less the client width
    std::int32_t ChromeHeight = 0;   // outer height less the client height
    std::int32_t ViewportBorder = 0; // the viewport's outer less its inner size
    std::int32_t VScrollWidth = 255;
    std::int32_t HScrollHeight = 255;
};

inline constexpr std::int32_t kCreditLineHeight = 250;
inline constexpr std::int32_t kPhotoButtonWidth = 200;

// The largest viewport for the screen, from LargeScreen and the twips per
// pixel across, the work area's height and the window's outer height. The
// height is held to what leaves the window's frame and credit line inside
// the work area, so a photograph taller than the screen scrolls rather than
// running off it. No value when LargeScreen is neither "1" nor "0".
std::optional<TwipSize> SizePictureBox(const std::string& largeScreen, int twipsPerPixelX, std::int32_t workHeight,
                                       std::int32_t windowHeight, const PhotoFrame& frame);

struct ScrollBarPlace {
    bool Visible = false;
    TwipRect Rect;
    std::int32_t Max = 0;
    std::int32_t LargeStep = 0;
};

struct PhotoPlacement {
    TwipRect Viewport;  // at the client area's top-left corner
    ScrollBarPlace VScroll;
    ScrollBarPlace HScroll;
    TwipRect Window;    // outer: left and top on the screen, width and height
    TwipRect Credit;    // the credit line; left at the inside's right edge when it does not fit
    TwipRect Counter;   // the viewer's image counter, hidden in the quiz
    std::int32_t ButtonsTop = 0;
    std::int32_t cmdSizeUpLeft = 0;
    std::int32_t cmdSizeDownLeft = 0;
    std::int32_t cmdNextLeft = 0;
    std::int32_t cmdPreviousLeft = 0;
    TwipRect cmdBack;
};

// Fits the window to a photograph of `image` size in a viewport of at most
// `viewport`: a scroll bar for each direction the photograph exceeds it,
// otherwise the viewport shrinks to the photograph. The window then stands
// against the right edge, and when it fits the bottom edge, of a rectangle
// as large as the work area from the screen's top-left corner.
PhotoPlacement InitSizes(TwipSize viewport, TwipSize image, std::int32_t creditTextWidth,
                         const std::array<std::int32_t, 4>& workArea, const PhotoFrame& frame);

// Where the photo window goes beside the quiz window: the part of the work
// area (right of, left of, above or below the quiz window's frame) where
// the photograph, with `around` (what the photo window adds round it:
// frame, border, credit line), shows largest, and the share of its natural
// size it shows at there (at most 1). The quiz window's answers are never
// covered: where no part holds it whole, the photograph is made smaller.
// Without a quiz window in the work area, the whole work area at share 1.
struct PhotoRoom {
    TwipRect Room;      // screen twips
    float Share = 1.0f; // of the natural width and height
};
PhotoRoom RoomBesideQuiz(const std::array<std::int32_t, 4>& workArea, const TwipRect& quizFrame, TwipSize photo,
                         TwipSize around);

// Zoom level 4 shows the photograph at its natural size, level k below it at
// k quarters of it.
struct PhotoZoom {
    std::int16_t ZoomLevel = 4;
    bool SizeDownEnabled = true;
    bool SizeUpEnabled = false;
};
// One level down or up; false (nothing changed) at the end of the range.
bool ZoomDown(PhotoZoom& zoom);
bool ZoomUp(PhotoZoom& zoom);
// The zoom a photograph starts at when shown at `share` of its natural
// size: level 4 at its natural size; a smaller share takes the level whose
// quarters come next above it (3 at most), so that the player's "+" steps
// back up to the natural size and "-" on down from the share shown.
PhotoZoom ZoomForShare(float share);

struct ImageSize {
    float width = 0;
    float height = 0;
};
// The photograph's size after a change of one level (`delta` -1 or +1) that
// `level` already holds: Z / (Z - delta) times `current` at levels 1 to 3, in
// single precision; the natural size at level 4.
ImageSize ResizedImage(std::int16_t level, int delta, ImageSize current, ImageSize natural);

// The credit line: the copyright sign, a blank and the credit (Windows-1252).
std::string CreditCaption(const std::string& credit);

inline constexpr const char* kZoomWhileMaximized = "Size of image cannot be changed when window maximized";
inline constexpr const char* kPhotoLoadingError = "Loading error.  The program cannot access an image.";
// How often a photograph that cannot be accessed is tried again.
inline constexpr int kPhotoLoadAttempts = 3;

// The question shown when a question's photograph is not on disk.
std::string MissingPhotoMessage(const std::string& path);

}  // namespace quiz
