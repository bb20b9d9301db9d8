#pragma once
// The picture window's behaviour without a screen: which photograph of a set
// is shown, at which zoom step, which buttons are shown and usable, what a
// key does, and where the window, its viewport, scroll bars, labels and
// buttons go. Everything is in twips; the window converts to pixels and
// shows what this computes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace views {

// A rectangle in twips.
struct TwipsBox {
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const TwipsBox&, const TwipsBox&) = default;
};

// Placement slots of a picture window (IllustrationPosition and the value
// NextDisplaySlot hands out): 1 centre, 2 lower left, anything else lower right.
inline constexpr int kSlotCentre = 1;
inline constexpr int kSlotLowerLeft = 2;

// The designed sizes of the window's controls, in twips.
namespace viewer {
inline constexpr int kScrollBar = 285;     // height of the horizontal bar, width of the vertical one
inline constexpr int kLabelHeight = 250;   // credit and counter
inline constexpr int kCounterWidth = 955;
inline constexpr int kButtonWidth = 200;   // "<", ">", "-", "+"
inline constexpr int kButtonHeight = 245;
inline constexpr int kBackLeft = 960;
inline constexpr int kBackWidth = 560;
inline constexpr int kZoomSteps = 4;       // step 4 is the natural size
// Room the label row keeps left of the credit for "<", ">", "-" and "+",
// and beside them for the counter.
inline constexpr int kButtonsRoom = 1375;
inline constexpr int kCounterRoom = 1200;
}  // namespace viewer

// What a key does once the key target had its say.
enum class ViewerKey { Other, Escape, Left, Right, Up, Down };
enum class ViewerAction { None, Close, Previous, Next, SizeUp, SizeDown };

// The photographs of one picture window and where it stands in them.
class ViewerModel {
public:
    // The set: position `start` of `count` photographs, each list read at
    // 0..count-1 (missing entries read as empty). The lists are copied, so
    // the caller may change its own afterwards.
    void SetImages(int start, int count, const std::vector<std::string>& paths, int slot, bool back,
                   const std::vector<std::string>& captions, const std::vector<std::string>& credits);

    // The window's load: browse buttons shown for two or more photographs,
    // "<" off at the first, ">" off at the last; zoom back to the natural size.
    void Load();
    // Browsing: the position moves and the browse buttons follow. False when
    // there is nowhere to go (the buttons' own limits).
    bool Next();
    bool Previous();
    // Zooming by one step within 1..4. False at the limit (nothing changes).
    bool SizeUp();
    bool SizeDown();

    // The key's action after the key target (handled = it took the key): Esc
    // always closes; a handled key does nothing more; Left and Right browse
    // when their button is shown and usable; Up and Down zoom within the limits.
    ViewerAction ActionForKey(ViewerKey key, bool handled) const;

    // The displayed size of a photograph of natural size `natural` (twips) at
    // the current step: step/4 of it, always from the natural size.
    int Displayed(int natural) const;

    int Position() const { return position_; }
    int Count() const { return count_; }
    int ZoomStep() const { return step_; }
    int Slot() const { return slot_; }
    bool BackShown() const { return back_; }
    const std::string& Path() const { return At(paths_); }
    const std::string& Caption() const { return At(captions_); }
    const std::string& Credit() const { return At(credits_); }
    // "k of n"; empty for a single photograph.
    std::string CounterText() const;

    bool PreviousShown() const { return count_ != 1; }
    bool NextShown() const { return count_ != 1; }
    bool PreviousEnabled() const { return previousEnabled_; }
    bool NextEnabled() const { return nextEnabled_; }
    bool SizeUpEnabled() const { return sizeUpEnabled_; }
    bool SizeDownEnabled() const { return sizeDownEnabled_; }

private:
    const std::string& At(const std::vector<std::string>& list) const;

    std::vector<std::string> paths_, captions_, credits_;
    int position_ = 0;
    int count_ = 1;
    int slot_ = kSlotCentre;
    bool back_ = false;
    int step_ = viewer::kZoomSteps;
    bool previousEnabled_ = true, nextEnabled_ = true;
    bool sizeUpEnabled_ = false, sizeDownEnabled_ = true;
};

struct ScrollBarLayout {
    bool shown = false;
    int max = 0;          // overhang of the image in twips
    int largeChange = 1;  // max \ 5, or 1 when max is 5 or less
    TwipsBox box;
};

// What the layout reads: the desktop work area (left, top, right, bottom),
// the window's frame (outer less inner size), the viewport's border (outer
// less inner size), the displayed image, the credit's text width, and the
// window's outer place now (read by every layout after the first).
struct ViewerLayoutInput {
    std::array<std::int32_t, 4> workArea{};
    int frameWidth = 0, frameHeight = 0;
    int viewportBorder = 0;
    int imageWidth = 0, imageHeight = 0;
    int creditTextWidth = 0;
    TwipsBox window;
    bool resizing = false;     // false: placed afresh by the slot; true: anchored where it is
    bool normalState = true;   // neither minimised nor maximised
};

struct ViewerLayout {
    TwipsBox window;    // outer place and size (unchanged unless in the normal state)
    int minimumWidth = 0;  // the narrowest inside that shows the whole label row
    TwipsBox viewport;  // at (0, 0) of the client area, border included
    ScrollBarLayout vertical, horizontal;
    TwipsBox credit;    // left at the window's width when it does not fit
    TwipsBox counter;
    std::string counterText;
    // "<", ">", "-", "+", "Back" in that order; all at one top.
    std::array<TwipsBox, 5> buttons;
};

ViewerLayout LayOutViewer(const ViewerModel& model, const ViewerLayoutInput& in);

// The slot of a new picture window: the number of picture windows already
// open plus the user's chosen position, modulo 3 (0 lower right, 1 centre,
// 2 lower left), so successive windows rotate through the three corners.
int NextDisplaySlot(int openViewers, int illustrationPosition);

}  // namespace views
