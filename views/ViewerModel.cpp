#include "views/ViewerModel.h"

#include <algorithm>
#include <cmath>

namespace views {

using namespace viewer;

void ViewerModel::SetImages(int start, int count, const std::vector<std::string>& paths, int slot, bool back,
                            const std::vector<std::string>& captions, const std::vector<std::string>& credits) {
    count_ = std::max(count, 1);
    position_ = std::clamp(start, 0, count_ - 1);
    auto copy = [this](const std::vector<std::string>& from) {
        std::vector<std::string> to(static_cast<std::size_t>(count_));
        for (std::size_t i = 0; i < to.size() && i < from.size(); ++i) to[i] = from[i];
        return to;
    };
    paths_ = copy(paths);
    captions_ = copy(captions);
    credits_ = copy(credits);
    slot_ = slot;
    back_ = back;
}

void ViewerModel::Load() {
    previousEnabled_ = position_ != 0;
    nextEnabled_ = position_ == 0 || position_ + 1 != count_;
    step_ = kZoomSteps;
    sizeUpEnabled_ = false;
    sizeDownEnabled_ = true;
}

bool ViewerModel::Next() {
    if (position_ + 1 >= count_) return false;
    ++position_;
    if (position_ + 1 == count_) nextEnabled_ = false;
    previousEnabled_ = true;
    return true;
}

bool ViewerModel::Previous() {
    if (position_ <= 0) return false;
    --position_;
    if (position_ == 0) previousEnabled_ = false;
    nextEnabled_ = true;
    return true;
}

bool ViewerModel::SizeUp() {
    if (step_ >= kZoomSteps) return false;
    ++step_;
    if (step_ == kZoomSteps) sizeUpEnabled_ = false;
    sizeDownEnabled_ = true;
    return true;
}

bool ViewerModel::SizeDown() {
    if (step_ <= 1) return false;
    --step_;
    if (step_ == 1) sizeDownEnabled_ = false;
    sizeUpEnabled_ = true;
    return true;
}

ViewerAction ViewerModel::ActionForKey(ViewerKey key, bool handled) const {
    if (key == ViewerKey::Escape) return ViewerAction::Close;
    if (handled) return ViewerAction::None;
    switch (key) {
        case ViewerKey::Left:
            return PreviousShown() && previousEnabled_ ? ViewerAction::Previous : ViewerAction::None;
        case ViewerKey::Right:
            return NextShown() && nextEnabled_ ? ViewerAction::Next : ViewerAction::None;
        case ViewerKey::Up:
            return step_ < kZoomSteps ? ViewerAction::SizeUp : ViewerAction::None;
        case ViewerKey::Down:
            return step_ > 1 ? ViewerAction::SizeDown : ViewerAction::None;
        default:
            return ViewerAction::None;
    }
}

int ViewerModel::Displayed(int natural) const {
    return static_cast<int>(std::lround(static_cast<double>(natural) * step_ / kZoomSteps));
}

std::string ViewerModel::CounterText() const {
    if (count_ < 2) return {};
    return std::to_string(position_ + 1) + " of " + std::to_string(count_);
}

const std::string& ViewerModel::At(const std::vector<std::string>& list) const {
    static const std::string empty;
    auto i = static_cast<std::size_t>(position_);
    return i < list.size() ? list[i] : empty;
}

namespace {

// A computed top or left that is not past the work area's own goes to it.
int Floor(int value, int limit) { return value > limit ? value : limit; }

// The overhang of an image beyond the viewport, as a scroll bar shows it.
ScrollBarLayout Overhang(int image, int viewport) {
    ScrollBarLayout bar;
    bar.shown = true;
    bar.max = image - viewport;
    bar.largeChange = bar.max > 5 ? bar.max / 5 : 1;
    return bar;
}

}  // namespace

ViewerLayout LayOutViewer(const ViewerModel& model, const ViewerLayoutInput& in) {
    ViewerLayout out;
    const int waLeft = in.workArea[0], waTop = in.workArea[1], waRight = in.workArea[2], waBottom = in.workArea[3];
    const int waWidth = waRight - waLeft, waHeight = waBottom - waTop;

    // The largest viewport the work area allows, room left for the bars and
    // the label row; then shrunk to the image where it fits.
    TwipsBox& p = out.viewport;
    p.width = waWidth - in.viewportBorder - in.frameWidth - kScrollBar;
    p.height = waHeight - in.viewportBorder - in.frameHeight - kScrollBar - kLabelHeight;
    if (in.imageHeight > p.height)
        out.vertical = Overhang(in.imageHeight, p.height);
    else
        p.height = in.viewportBorder + in.imageHeight;
    if (in.imageWidth > p.width)
        out.horizontal = Overhang(in.imageWidth, p.width);
    else
        p.width = in.viewportBorder + in.imageWidth;
    const int barHeight = out.horizontal.shown ? kScrollBar : 0;
    const int barWidth = out.vertical.shown ? kScrollBar : 0;
    if (out.vertical.shown) out.vertical.box = {p.width, 0, kScrollBar, p.height};
    if (out.horizontal.shown) out.horizontal.box = {0, p.height, p.width, kScrollBar};

    // The label row: the buttons, the counter beside them (when there is
    // one) and the credit after them. A photograph narrower than that row
    // gets a wider window, as wide as the work area at most, so that neither
    // the credit nor the counter is pushed out of sight.
    out.counterText = model.CounterText();
    const int creditWidth = in.creditTextWidth + 300;
    const int buttonsRoom = kButtonsRoom + (model.BackShown() ? kBackWidth + 100 : 0);
    int rowWidth = creditWidth + buttonsRoom + 1 + in.viewportBorder + barWidth;
    if (!out.counterText.empty()) rowWidth = std::max(rowWidth, creditWidth + kCounterRoom + buttonsRoom + 1 - in.frameWidth);
    out.minimumWidth = std::min(rowWidth, waWidth - in.frameWidth);

    // The window around the viewport and the label row, placed by its slot
    // the first time and kept on its anchor afterwards; never past the work
    // area's edges, so its title bar and its buttons stay on the screen.
    TwipsBox& w = out.window;
    w = in.window;
    if (in.normalState) {
        const int oldHeight = in.window.height, oldWidth = in.window.width;
        w.height = in.frameHeight + p.height + kLabelHeight + barHeight;
        w.width = in.frameWidth + std::max(p.width + barWidth, out.minimumWidth);
        const int slot = model.Slot();
        if (!in.resizing) {
            const bool roomBelow = waHeight - w.height > waTop;
            if (slot == kSlotCentre) {
                w.top = roomBelow ? waTop + (waHeight - w.height) / 2 : waTop;
                w.left = waWidth - w.width > waLeft ? waLeft + (waWidth - w.width) / 2 : waLeft;
            } else {
                w.top = roomBelow ? waBottom - w.height : waTop;
                w.left = slot == kSlotLowerLeft ? waLeft : (waRight - w.width > waLeft ? waRight - w.width : waLeft);
            }
        } else if (slot == kSlotCentre) {
            w.top = Floor(in.window.top + (oldHeight - w.height) / 2, waTop);
            w.left = Floor(in.window.left + (oldWidth - w.width) / 2, waLeft);
        } else {
            w.top = Floor(in.window.top + oldHeight - w.height, waTop);
            if (slot != kSlotLowerLeft) w.left = Floor(in.window.left + oldWidth - w.width, waLeft);
        }
        if (w.left + w.width > waRight) w.left = std::max(waLeft, waRight - w.width);
        if (w.top + w.height > waBottom) w.top = std::max(waTop, waBottom - w.height);
    }

    // The credit right-aligned 100 twips inside the right edge of what the
    // viewport shows (the photograph's own width unless it scrolls or the
    // window was widened for the row); the counter beside the buttons. Each
    // goes past the window's right edge, out of sight, only when even the
    // widest window leaves it no room.
    const int innerWidth = w.width - in.frameWidth;
    const int innerHeight = w.height - in.frameHeight;
    int rowTop = p.height + 5 + barHeight;
    if (innerHeight - kLabelHeight < rowTop) rowTop = innerHeight - kLabelHeight;
    const int creditRight = innerWidth - barWidth - in.viewportBorder;
    const int creditLeft = creditWidth + buttonsRoom < creditRight ? creditRight - creditWidth - 100 : w.width;
    out.credit = {creditLeft, rowTop, creditWidth, kLabelHeight};

    // The button row counts leftwards from Back, 20 twips apart: "<" 80,
    // ">" 300, "-" 520, "+" 740, "Back" 960.
    const int up = kBackLeft - kButtonWidth - 20;
    const int down = up - kButtonWidth - 20;
    const int next = down - kButtonWidth - 20;
    const int previous = next - kButtonWidth - 20;
    const int buttonTop = rowTop + 15;
    out.buttons = {TwipsBox{previous, buttonTop, kButtonWidth, kButtonHeight},
                   TwipsBox{next, buttonTop, kButtonWidth, kButtonHeight},
                   TwipsBox{down, buttonTop, kButtonWidth, kButtonHeight},
                   TwipsBox{up, buttonTop, kButtonWidth, kButtonHeight},
                   TwipsBox{kBackLeft, buttonTop, kBackWidth, kButtonHeight}};

    int counterLeft = w.width;
    if (creditWidth + kCounterRoom + buttonsRoom < w.width)
        counterLeft = up + 350 + (model.BackShown() ? kBackWidth + 100 : 0);
    out.counter = {counterLeft, rowTop, kCounterWidth, kLabelHeight};
    return out;
}

int NextDisplaySlot(int openViewers, int illustrationPosition) {
    int slot = (openViewers + illustrationPosition) % 3;
    return slot < 0 ? slot + 3 : slot;
}

}  // namespace views
