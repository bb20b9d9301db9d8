#include "mainwindow/MainLayout.h"

#include <algorithm>
#include <cmath>

namespace mainwindow {

std::int32_t ListWidth(std::int32_t scaleWidth, std::int16_t largeScreen, int tpp) {
    int d = largeScreen != 0 ? 6 : 5;
    if (tpp == 12) d -= 1;
    std::int32_t w = static_cast<std::int32_t>(std::lround(scaleWidth * 2.0)) / d - 100;
    return w > 0 ? w : scaleWidth;
}

namespace {

// The welcome panel's contents on the panel. The picture never moves, but
// on a small screen the anchor of the buttons and the credit lies further
// left and higher than on a large one: they would cover the picture's
// right edge and the end of the title.
// A panel lower than its contents (a small screen, a large desktop scale)
// would cut the instruction and copyright boxes off at its bottom: the
// picture, the buttons and the credit then share less height, down to half
// their own, and the boxes move up below them.
void FitWelcomePanel(MainLayout& L) {
    constexpr std::int32_t kGap = 120;  // between the picture and the buttons, and below the last box
    L.image1 = kImage1;
    const std::int32_t clear = kImage1.left + kImage1.width + kGap;
    L.lblOrlick.left = std::max(L.lblOrlick.left, clear);
    for (TwipRect& b : L.command1) b.left = std::max(b.left, L.frame1.left + clear);
    // Nor do the buttons reach up beside the title, which runs on over them.
    const std::int32_t title = L.label8.rect.top + L.label8.rect.height;
    if (const std::int32_t down = title - L.command1[0].top; down > 0)
        for (TwipRect& b : L.command1) b.top += down;

    // The boxes and their labels are always placed: a layout for a lower
    // panel moved them, the next one puts them back.
    if (!L.shape3) L.shape3 = kShape3Initial;
    if (!L.shape5) L.shape5 = kShape5Initial;
    if (!L.instructionLabels) {
        std::array<Placed, 6> labels;
        for (std::size_t i = 0; i < labels.size(); ++i) labels[i] = {kInstructionLabelsInitial[i], 10.0};
        L.instructionLabels = labels;
    }
    if (!L.label9) L.label9 = Placed{kLabel9Initial, 11.0};
    const std::int32_t need = L.shape5->top + L.shape5->height + kGap;
    if (L.frame1.height <= 0 || need <= L.frame1.height) return;
    // The upper part: from the picture's or the first button's top to the
    // lowest of the picture, the buttons and the credit.
    const std::int32_t top = std::min(L.image1.top, L.command1[0].top);
    const std::int32_t bottom = std::max({L.image1.top + L.image1.height, L.command1[2].top + L.command1[2].height,
                                          L.lblOrlick.top + L.lblOrlick.height});
    const std::int32_t tall = bottom - top;
    const std::int32_t lower = std::min(need - L.frame1.height, tall / 2);
    auto squeezed = [&](std::int32_t y) {
        return top + static_cast<std::int32_t>(static_cast<std::int64_t>(y - top) * (tall - lower) / tall);
    };
    auto squeeze = [&](TwipRect& r) {
        const std::int32_t end = squeezed(r.top + r.height);
        r.top = squeezed(r.top);
        r.height = end - r.top;
    };
    squeeze(L.image1);
    for (TwipRect& b : L.command1) squeeze(b);
    // The credit keeps its height (two lines of small print), its foot at the picture's.
    L.lblOrlick.top = L.image1.top + L.image1.height - L.lblOrlick.height;
    L.shape3->top -= lower;
    L.shape5->top -= lower;
    for (Placed& p : *L.instructionLabels) p.rect.top -= lower;
    L.label9->rect.top -= lower;
}

}  // namespace

MainLayout PositionMainControls(const MainLayoutInput& in) {
    MainLayout L;
    TwipRect pic = in.picture1;
    // 1. The anchor shrinks with the large fonts.
    if (in.twipsPerPixel == 12) {
        pic.width = 2688;
        pic.height = 3024;
    }
    // 2-4. The two lists.
    std::int32_t listW = ListWidth(in.scaleWidth, in.largeScreen, in.twipsPerPixel);
    std::int32_t listH = in.scaleHeight - 600 > 0 ? in.scaleHeight - 600 : in.scaleHeight;
    L.list = {120, 50, listW, listH};
    // 5. Welcome panel frame (width and height kept when they would not be positive).
    L.frame1 = {listW + 250, 0, 0, 0};
    if (in.scaleWidth - listW - 350 > 0) L.frame1.width = in.scaleWidth - listW - 350;
    if (in.scaleHeight - 350 > 0) L.frame1.height = in.scaleHeight - 350;
    // 6. Glossary hint frame.
    L.shape4 = {L.list.left + listW + 150, 1130, 4050, 600};
    // 7-8. Read the anchor before step 9 moves it.
    L.lblOrlick = {pic.left + pic.width + 280, pic.top + pic.height - 555, 755, 555};
    std::int32_t buttonLeft = L.frame1.left + pic.left + pic.width + 280;
    L.command1[0] = {buttonLeft, pic.top, 1295, 1055};
    L.command1[1] = {buttonLeft, pic.top + 1200, 1295, 1055};
    L.command1[2] = {buttonLeft, pic.top + 2400, 1295, 700};
    // 9. Panel contents and glossary hints.
    std::int32_t x = L.list.left + listW + 250;
    L.label10 = {{x, 1280, 3900, 400}, 12.0};
    L.label12 = {{x, L.label10.rect.height + 1380, 6900, 400}, 12.0};
    auto labelsAt = [](std::array<std::int32_t, 2> odd, std::array<std::int32_t, 2> even,
                       std::array<std::int32_t, 6> tops, std::int32_t w) {
        std::array<Placed, 6> a;
        for (int i = 0; i < 6; ++i) {
            std::int32_t left = i % 2 == 0 ? odd[0] : even[0];
            a[static_cast<std::size_t>(i)] = {{left, tops[static_cast<std::size_t>(i)], w, 400}, 10.0};
        }
        return a;
    };
    if (in.largeScreen != 0) {
        pic.left = 450;
        pic.top = 1000;
        L.label7 = {{350, 530, 2000, 400}, 12.0};
        L.label8 = {{2150, 530, 4000, 400}, 12.0};
        if (in.twipsPerPixel == 12) {
            L.shape3 = TwipRect{250, 4358, 4096, 2028};
            L.instructionLabels = labelsAt({350, 0}, {450, 0}, {4498, 4798, 5098, 5398, 5698, 5998}, 4000);
            L.label9 = Placed{{350, 6586, 4000, 800}, 10.0};
            L.shape5 = TwipRect{250, 6486, 4096, 1000};
        }
    } else {
        pic.left = 150;
        pic.top = 550;
        L.label7 = {{350, 230, 2000, 400}, 12.0};
        if (in.twipsPerPixel == 12) {
            L.shape3 = TwipRect{150, 3708, 3596, 1680};
            L.instructionLabels = labelsAt({250, 0}, {350, 0}, {3898, 4098, 4398, 4598, 4898, 5098}, 3500);
            L.label8 = {{2150, 230, 3500, 400}, 12.0};
            L.label9 = Placed{{250, 5588, 3500, 800}, 10.0};
            L.shape5 = TwipRect{150, 5488, 3596, 850};
            L.label12.fontSize = 8.0;
        } else {
            L.label8 = {{2150, 230, 4000, 400}, 12.0};
        }
    }
    L.picture1 = pic;
    FitWelcomePanel(L);
    // 10. Description panes and their Close buttons.
    L.text1Width = in.scaleWidth - listW - 200 > 0 ? in.scaleWidth - listW - 200 : in.scaleWidth;
    L.text1Left = listW + 200 < in.scaleWidth ? listW + 200 : listW;
    L.cmdCloseLeft = in.scaleWidth - in.closeButtonWidth - 250 > 0 ? in.scaleWidth - in.closeButtonWidth - 250 : 0;
    // 11. Reduce button and the percent label.
    L.reduceButton = {0, 0, 3400, 300};
    L.percentLabel = {0, 0, 1500, 250};
    if (in.width - 5500 > 0) {
        L.reduceButton.left = in.width - 3800;
        L.percentLabel.left = in.width - 5250;
    }
    if (in.scaleHeight - 400 > 0) {
        L.reduceButton.top = in.scaleHeight - 400;
        L.percentLabel.top = in.scaleHeight - 350;
    }
    return L;
}

TwipRect StatusLineRect(std::int32_t listLeft, std::int32_t scaleHeight, std::int32_t width) {
    std::int32_t w = width - 5250 - listLeft;
    return {listLeft, scaleHeight - 350, w > 0 ? w : 8000, 200};
}

TwipRect ProgressBarRect(std::int32_t text1Left, std::int32_t text1Width, std::int32_t height) {
    return {text1Left + 500, height > 950 ? height - 950 : 0, text1Width > 1000 ? text1Width - 1000 : 1, 45};
}

}  // namespace mainwindow
