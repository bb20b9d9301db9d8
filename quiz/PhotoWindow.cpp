#include "quiz/PhotoWindow.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quiz {

std::optional<TwipSize> SizePictureBox(const std::string& largeScreen, int twipsPerPixelX, std::int32_t workHeight,
                                       std::int32_t windowHeight, const PhotoFrame& frame) {
    const bool at15 = twipsPerPixelX == 15;
    TwipSize p;
    if (largeScreen == "1") {
        p = at15 ? TwipSize{14985, workHeight - windowHeight + 11010} : TwipSize{11940, workHeight - windowHeight + 8730};
    } else if (largeScreen == "0") {
        p = at15 ? TwipSize{11625, workHeight - windowHeight + 8490} : TwipSize{8852, workHeight - windowHeight + 5434};
    } else {
        return std::nullopt;
    }
    // Taken alone the table can ask for more than the screen holds (it
    // counts on the window's height at that moment); the window's frame and
    // credit line must stay on the screen.
    const std::int32_t fits = workHeight - frame.ChromeHeight - kCreditLineHeight - frame.HScrollHeight;
    p.height = std::max<std::int32_t>(std::min(p.height, fits), frame.ViewportBorder + 15);
    return p;
}

PhotoPlacement InitSizes(TwipSize viewport, TwipSize image, std::int32_t creditTextWidth,
                         const std::array<std::int32_t, 4>& workArea, const PhotoFrame& frame) {
    PhotoPlacement out;
    TwipSize p = viewport;
    const bool vertical = image.height > p.height;
    if (vertical) {
        out.VScroll.Max = image.height - p.height;
        out.VScroll.LargeStep = out.VScroll.Max / 5;
    } else {
        p.height = frame.ViewportBorder + image.height;  // shrinks to the photograph and its border
    }
    const bool across = image.width > p.width;
    if (across) {
        out.HScroll.Max = image.width - p.width;
        out.HScroll.LargeStep = out.HScroll.Max / 5;
    } else {
        p.width = frame.ViewportBorder + image.width;
    }
    out.Viewport = {0, 0, p.width, p.height};
    if (vertical) {
        out.VScroll.Visible = true;
        out.VScroll.Rect = {p.width, 0, frame.VScrollWidth, p.height};
    }
    if (across) {
        out.HScroll.Visible = true;
        out.HScroll.Rect = {0, p.height, p.width, frame.HScrollHeight};
    }

    TwipRect& w = out.Window;
    w.height = frame.ChromeHeight + p.height + kCreditLineHeight + (across ? frame.HScrollHeight : 0);
    const std::int32_t workHeight = workArea[3] - workArea[1];
    w.top = workHeight - w.height > 0 ? workHeight - w.height : 0;
    w.width = frame.ChromeWidth + p.width + (vertical ? frame.VScrollWidth : 0);
    w.left = (workArea[2] - workArea[0]) - w.width;  // negative when the window is wider than the work area

    const std::int32_t inner = w.height - frame.ChromeHeight;
    const std::int32_t labelTop = inner > 245 ? inner - 245 : inner;
    // The credit ends at the right edge of the window's inside, so no frame
    // hides its last letters.
    const std::int32_t innerWidth = w.width - frame.ChromeWidth;
    out.Credit = {0, labelTop, creditTextWidth + 300, kCreditLineHeight};
    out.Credit.left = out.Credit.width + 1375 < innerWidth ? innerWidth - out.Credit.width : innerWidth;

    const std::int32_t b = kPhotoButtonWidth;
    out.cmdBack = {900, 0, 560, 245};
    out.cmdSizeUpLeft = 900 - b - 20;
    out.cmdSizeDownLeft = 900 - 2 * b - 40;
    out.cmdNextLeft = 900 - 3 * b - 60;
    out.cmdPreviousLeft = 900 - 4 * b - 80;
    out.ButtonsTop = inner > 230 ? inner - 230 : inner;
    out.cmdBack.top = out.ButtonsTop;

    out.Counter = {0, labelTop, 0, kCreditLineHeight};
    out.Counter.left = out.Credit.width + 1200 + 1375 < innerWidth ? out.cmdSizeUpLeft + 350 : innerWidth;
    return out;
}

PhotoRoom RoomBesideQuiz(const std::array<std::int32_t, 4>& workArea, const TwipRect& quiz, TwipSize photo,
                         TwipSize around) {
    const std::int32_t left = workArea[0], top = workArea[1], right = workArea[2], bottom = workArea[3];
    const std::int32_t quizRight = quiz.left + quiz.width, quizBottom = quiz.top + quiz.height;
    PhotoRoom best{{left, top, right - left, bottom - top}, 1.0f};
    const bool quizInArea = quiz.width > 0 && quiz.height > 0 && quiz.left < right && quizRight > left &&
                            quiz.top < bottom && quizBottom > top;
    if (!quizInArea || photo.width <= 0 || photo.height <= 0) return best;
    // Beside the quiz window first, as the player reads across; then above
    // and below.
    const TwipRect rooms[] = {
        {quizRight, top, right - quizRight, bottom - top},
        {left, top, quiz.left - left, bottom - top},
        {left, top, right - left, quiz.top - top},
        {left, quizBottom, right - left, bottom - quizBottom},
    };
    float bestShare = std::numeric_limits<float>::lowest();
    for (const TwipRect& room : rooms) {
        if (room.width <= 0 || room.height <= 0) continue;
        const float across = static_cast<float>(room.width - around.width) / static_cast<float>(photo.width);
        const float down = static_cast<float>(room.height - around.height) / static_cast<float>(photo.height);
        const float share = std::min({1.0f, across, down});
        if (share > bestShare) {
            bestShare = share;
            best.Room = room;
        }
    }
    // A part too small for any photograph (the one nearest to holding it)
    // still keeps it off the answers: the photograph then scrolls in what
    // room there is.
    best.Share = std::max(bestShare, 0.0f);
    return best;
}

PhotoZoom ZoomForShare(float share) {
    PhotoZoom zoom;
    if (share >= 1.0f) return zoom;
    zoom.ZoomLevel = static_cast<std::int16_t>(std::clamp(static_cast<int>(std::ceil(share * 4.0f)), 1, 3));
    zoom.SizeDownEnabled = zoom.ZoomLevel > 1;
    zoom.SizeUpEnabled = true;
    return zoom;
}

bool ZoomDown(PhotoZoom& zoom) {
    if (zoom.ZoomLevel <= 1) return false;
    --zoom.ZoomLevel;
    if (zoom.ZoomLevel == 1) zoom.SizeDownEnabled = false;
    if (zoom.ZoomLevel == 3) zoom.SizeUpEnabled = true;
    return true;
}

bool ZoomUp(PhotoZoom& zoom) {
    if (zoom.ZoomLevel >= 4) return false;
    ++zoom.ZoomLevel;
    if (zoom.ZoomLevel == 4) zoom.SizeUpEnabled = false;
    if (zoom.ZoomLevel == 2) zoom.SizeDownEnabled = true;
    return true;
}

ImageSize ResizedImage(std::int16_t level, int delta, ImageSize current, ImageSize natural) {
    if (level >= 4 || level < 1) return natural;
    const float z = static_cast<float>(level);
    const float before = static_cast<float>(level - delta);
    return {z * current.width / before, z * current.height / before};
}

std::string CreditCaption(const std::string& credit) { return "\xA9 " + credit; }

std::string MissingPhotoMessage(const std::string& path) {
    return "Error finding file or folder.\r\n\r\nLooking for " + path +
           "\r\n\r\nThe program will attempt to find  a different file.  Click OK.\r\n\r\n"
           "If the problem persists, click Cancel to exit program.";
}

}  // namespace quiz
