// The picture window's model without a screen: buttons at the ends of a set,
// the counter, zoom steps from the natural size, keys, scroll bars, the
// window's place by slot on a 1280 x 1024 and a 1024 x 768 screen, and the
// anchors kept when it is laid out again.
#include <gtest/gtest.h>

#include "views/ViewerModel.h"

using namespace views;

namespace {

// Work areas in twips at 15 twips per pixel.
constexpr std::array<std::int32_t, 4> kLarge{0, 0, 19200, 15360};   // 1280 x 1024
constexpr std::array<std::int32_t, 4> kSmall{0, 0, 15360, 11520};   // 1024 x 768
constexpr int kBorder = 60;                                          // a 2-pixel sunken viewport

ViewerModel Set(int count, int start = 0, int slot = 1, bool back = false) {
    std::vector<std::string> paths, captions, credits;
    for (int i = 0; i < count; ++i) {
        paths.push_back("/p/" + std::to_string(i) + ".jpg");
        captions.push_back("Amanita muscaria ");
        credits.push_back("\xA9 Person " + std::to_string(i));
    }
    ViewerModel m;
    m.SetImages(start, count, paths, slot, back, captions, credits);
    m.Load();
    return m;
}

ViewerLayoutInput Input(std::array<std::int32_t, 4> area, int width, int height) {
    ViewerLayoutInput in;
    in.workArea = area;
    in.viewportBorder = kBorder;
    in.imageWidth = width;
    in.imageHeight = height;
    in.creditTextWidth = 1500;
    return in;
}

}  // namespace

TEST(ViewerModel, ButtonsAndCounterAtTheEndsOfASet) {
    struct Case {
        int count, start;
        bool shown, previous, next;
        const char* counter;
    } cases[] = {
        {1, 0, false, false, true, ""},  // a single photo: no browse buttons, no counter
        {3, 0, true, false, true, "1 of 3"},
        {3, 1, true, true, true, "2 of 3"},
        {3, 2, true, true, false, "3 of 3"},
        {2, 1, true, true, false, "2 of 2"},
        {12, 10, true, true, true, "11 of 12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " from " + std::to_string(c.start));
        ViewerModel m = Set(c.count, c.start);
        EXPECT_EQ(m.PreviousShown(), c.shown);
        EXPECT_EQ(m.NextShown(), c.shown);
        if (c.shown) {
            EXPECT_EQ(m.PreviousEnabled(), c.previous);
            EXPECT_EQ(m.NextEnabled(), c.next);
        }
        EXPECT_EQ(m.CounterText(), c.counter);
        EXPECT_EQ(m.ZoomStep(), 4);
        EXPECT_FALSE(m.SizeUpEnabled());
        EXPECT_TRUE(m.SizeDownEnabled());
    }
}

TEST(ViewerModel, BrowsingStopsAtBothEnds) {
    ViewerModel m = Set(3);
    EXPECT_TRUE(m.Next());
    EXPECT_EQ(m.Position(), 1);
    EXPECT_TRUE(m.PreviousEnabled());
    EXPECT_TRUE(m.NextEnabled());
    EXPECT_TRUE(m.Next());
    EXPECT_EQ(m.Path(), "/p/2.jpg");
    EXPECT_EQ(m.Credit(), "\xA9 Person 2");
    EXPECT_FALSE(m.NextEnabled());
    EXPECT_FALSE(m.Next());
    EXPECT_EQ(m.Position(), 2);
    EXPECT_TRUE(m.Previous());
    EXPECT_TRUE(m.Previous());
    EXPECT_FALSE(m.PreviousEnabled());
    EXPECT_TRUE(m.NextEnabled());
    EXPECT_FALSE(m.Previous());
    EXPECT_EQ(m.CounterText(), "1 of 3");
}

TEST(ViewerModel, TheSetIsACopy) {
    std::vector<std::string> paths{"/a.jpg", "/b.jpg"}, names{"A ", "A "}, credits{"\xA9 x", "\xA9 y"};
    ViewerModel m;
    m.SetImages(0, 2, paths, 1, false, names, credits);
    paths[0] = "/moved.jpg";
    credits.clear();
    EXPECT_EQ(m.Path(), "/a.jpg");
    EXPECT_EQ(m.Credit(), "\xA9 x");
}

TEST(ViewerModel, ZoomStepsAreQuartersOfTheNaturalSize) {
    ViewerModel m = Set(2);
    const int natural = 1001;
    EXPECT_EQ(m.Displayed(natural), 1001);
    const int expected[] = {751, 501, 250};  // 3/4, 1/2, 1/4, rounded
    for (int e : expected) {
        EXPECT_TRUE(m.SizeDown());
        EXPECT_EQ(m.Displayed(natural), e);
        EXPECT_TRUE(m.SizeUpEnabled());
    }
    EXPECT_EQ(m.ZoomStep(), 1);
    EXPECT_FALSE(m.SizeDownEnabled());
    EXPECT_FALSE(m.SizeDown());
    EXPECT_EQ(m.ZoomStep(), 1);
    // Back up to the natural size with no drift from the steps on the way.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(m.SizeUp());
    EXPECT_EQ(m.Displayed(natural), natural);
    EXPECT_FALSE(m.SizeUpEnabled());
    EXPECT_FALSE(m.SizeUp());
}

TEST(ViewerModel, BrowsingKeepsTheZoomStep) {
    ViewerModel m = Set(2);
    m.SizeDown();
    m.SizeDown();
    m.Next();
    EXPECT_EQ(m.ZoomStep(), 2);
    EXPECT_EQ(m.Displayed(6000), 3000);  // the next photo at half its own size
}

TEST(ViewerModel, KeysAfterTheKeyTarget) {
    ViewerModel first = Set(3, 0), middle = Set(3, 1), last = Set(3, 2), single = Set(1);
    ViewerModel smallest = Set(3, 1);
    for (int i = 0; i < 3; ++i) smallest.SizeDown();
    struct Case {
        const ViewerModel* m;
        ViewerKey key;
        bool handled;
        ViewerAction action;
    } cases[] = {
        {&middle, ViewerKey::Escape, true, ViewerAction::Close},  // Esc closes even when taken
        {&middle, ViewerKey::Escape, false, ViewerAction::Close},
        {&middle, ViewerKey::Down, true, ViewerAction::None},     // taken: no zoom
        {&middle, ViewerKey::Left, true, ViewerAction::None},
        {&middle, ViewerKey::Left, false, ViewerAction::Previous},
        {&middle, ViewerKey::Right, false, ViewerAction::Next},
        {&first, ViewerKey::Left, false, ViewerAction::None},     // "<" disabled
        {&last, ViewerKey::Right, false, ViewerAction::None},     // ">" disabled
        {&single, ViewerKey::Right, false, ViewerAction::None},   // no browse buttons
        {&middle, ViewerKey::Up, false, ViewerAction::None},      // already at the natural size
        {&middle, ViewerKey::Down, false, ViewerAction::SizeDown},
        {&smallest, ViewerKey::Down, false, ViewerAction::None},
        {&smallest, ViewerKey::Up, false, ViewerAction::SizeUp},
        {&middle, ViewerKey::Other, false, ViewerAction::None},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].m->ActionForKey(cases[i].key, cases[i].handled), cases[i].action);
    }
}

TEST(ViewerLayout, ScrollBarsOnlyWhenTheImageOverhangs) {
    ViewerModel m = Set(1);
    // The largest viewport on 1280 x 1024: 18855 x 14765 twips.
    struct Case {
        int width, height;
        bool vertical, horizontal;
        int vMax, vLarge, hMax, hLarge;
    } cases[] = {
        {7200, 5400, false, false, 0, 1, 0, 1},
        {7200, 14765, false, false, 0, 1, 0, 1},      // exactly fits
        {7200, 14770, true, false, 5, 1, 0, 1},       // Max of 5 or less: LargeChange 1
        {7200, 15365, true, false, 600, 120, 0, 1},   // Max 600: LargeChange 120
        {18861, 5400, false, true, 0, 1, 6, 1},
        {30000, 20000, true, true, 5235, 1047, 11145, 2229},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        ViewerLayout l = LayOutViewer(m, Input(kLarge, c.width, c.height));
        EXPECT_EQ(l.vertical.shown, c.vertical);
        EXPECT_EQ(l.horizontal.shown, c.horizontal);
        const int barH = c.horizontal ? 285 : 0, barW = c.vertical ? 285 : 0;
        const int pw = c.horizontal ? 18855 : c.width + kBorder;
        const int ph = c.vertical ? 14765 : c.height + kBorder;
        EXPECT_EQ(l.viewport, (TwipsBox{0, 0, pw, ph}));
        EXPECT_EQ(l.window.width, pw + barW);
        EXPECT_EQ(l.window.height, ph + 250 + barH);
        if (c.vertical) {
            EXPECT_EQ(l.vertical.max, c.vMax);
            EXPECT_EQ(l.vertical.largeChange, c.vLarge);
            EXPECT_EQ(l.vertical.box, (TwipsBox{pw, 0, 285, ph}));
        }
        if (c.horizontal) {
            EXPECT_EQ(l.horizontal.max, c.hMax);
            EXPECT_EQ(l.horizontal.largeChange, c.hLarge);
            EXPECT_EQ(l.horizontal.box, (TwipsBox{0, ph, pw, 285}));
        }
        // The label row lies under the viewport and its bar.
        EXPECT_EQ(l.credit.top, ph + barH);
        EXPECT_EQ(l.buttons[0].top, ph + barH + 15);
    }
}

TEST(ViewerLayout, FrameAndBorderCountAgainstTheLargestViewport) {
    ViewerModel m = Set(1);
    ViewerLayoutInput in = Input(kSmall, 20000, 20000);
    in.frameWidth = 120;
    in.frameHeight = 450;
    ViewerLayout l = LayOutViewer(m, in);
    EXPECT_EQ(l.viewport.width, 15360 - kBorder - 120 - 285);
    EXPECT_EQ(l.viewport.height, 11520 - kBorder - 450 - 285 - 250);
    // The viewport's border is taken from the largest viewport but not added
    // back around it, so the window stays that much inside the work area.
    EXPECT_EQ(l.window, (TwipsBox{30, 30, 15300, 11460}));
}

TEST(ViewerLayout, FirstPlaceBySlot) {
    struct Case {
        std::array<std::int32_t, 4> area;
        int slot, width, height;
        int left, top;
    } cases[] = {
        // 480 x 360 pixels, window 7260 x 5710.
        {kLarge, 1, 7200, 5400, 5970, 4825},
        {kLarge, 2, 7200, 5400, 0, 9650},
        {kLarge, 3, 7200, 5400, 11940, 9650},
        {kLarge, 0, 7200, 5400, 11940, 9650},
        {kSmall, 1, 7200, 5400, 4050, 2905},
        {kSmall, 2, 7200, 5400, 0, 5810},
        {kSmall, 3, 7200, 5400, 8100, 5810},
        // 800 x 600 pixels on 1024 x 768: window 12060 x 9310.
        {kSmall, 1, 12000, 9000, 1650, 1105},
        {kSmall, 2, 12000, 9000, 0, 2210},
        {kSmall, 0, 12000, 9000, 3300, 2210},
        // Below a 24-pixel panel the work area starts at 360.
        {{0, 360, 19200, 15360}, 1, 7200, 5400, 5970, 5005},
        {{0, 360, 19200, 15360}, 2, 7200, 5400, 0, 9650},
        // A window with no room above it in the work area sits at its top.
        {{0, 360, 15360, 11520}, 1, 30000, 30000, 30, 360},
        {{0, 360, 15360, 11520}, 3, 30000, 30000, 60, 360},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + " on " + std::to_string(c.area[2]));
        ViewerModel m = Set(1, 0, c.slot);
        ViewerLayout l = LayOutViewer(m, Input(c.area, c.width, c.height));
        EXPECT_EQ(l.window.left, c.left);
        EXPECT_EQ(l.window.top, c.top);
    }
}

TEST(ViewerLayout, LaterLayoutsKeepTheAnchorAndTheFloor) {
    struct Case {
        int slot;
        TwipsBox before;
        int width, height;  // the image after zooming
        int left, top;
    } cases[] = {
        // Zoom out from 7200 x 5400 to step 3 (window 5460 x 4360).
        {3, {11940, 9650, 7260, 5710}, 5400, 4050, 13740, 11000},  // right and bottom edges kept
        {2, {0, 9650, 7260, 5710}, 5400, 4050, 0, 11000},          // left and bottom kept
        {1, {5970, 4825, 7260, 5710}, 5400, 4050, 6870, 5500},     // centre kept
        // Zoom in beyond the work area's top-left: held at its edges.
        {3, {1000, 1000, 5460, 4360}, 7200, 5400, 0, 0},
        {1, {100, 100, 5460, 4360}, 7200, 5400, 0, 0},
        {2, {700, 1000, 5460, 4360}, 7200, 5400, 700, 0},
        // Halves are truncated toward zero, so growing by one twip moves nothing.
        {1, {5970, 4825, 7259, 5709}, 7200, 5400, 5970, 4825},
        {1, {5970, 4825, 7261, 5711}, 7200, 5400, 5970, 4825},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + " from " + std::to_string(c.before.left));
        ViewerModel m = Set(1, 0, c.slot);
        ViewerLayoutInput in = Input(kLarge, c.width, c.height);
        in.resizing = true;
        in.window = c.before;
        ViewerLayout l = LayOutViewer(m, in);
        EXPECT_EQ(l.window.left, c.left);
        EXPECT_EQ(l.window.top, c.top);
        EXPECT_EQ(l.window.width, c.width + kBorder);
        EXPECT_EQ(l.window.height, c.height + kBorder + 250);
    }
}

TEST(ViewerLayout, OutsideTheNormalStateNothingMoves) {
    ViewerModel m = Set(1);
    ViewerLayoutInput in = Input(kLarge, 7200, 5400);
    in.normalState = false;
    in.window = {0, 0, 19200, 15360};
    EXPECT_EQ(LayOutViewer(m, in).window, in.window);
}

TEST(ViewerLayout, CreditAndCounterStayInSight) {
    // Credit text 1500 twips: a label of 1800, right-aligned 100 twips inside
    // what the viewport shows. The label row needs 4376 twips inside (4376
    // more with Back: 5036) for the buttons, the counter and the credit; a
    // narrower photograph gets a window that wide, so nothing is cut.
    struct Case {
        int width;
        bool back;
        int window, credit, counter;
    } cases[] = {
        {7200, false, 7260, 5300, 1090}, {7200, true, 7260, 5300, 1750},
        {4500, false, 4560, 2600, 1090},
        {4500, true, 5036, 3076, 1750},   // widened for Back: the credit clears it
        {3175, false, 4376, 2416, 1090},
        {1000, false, 4376, 2416, 1090},  // narrower than the buttons
        {240, true, 5036, 3076, 1750},    // a 60-pixel photo at a quarter
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + (c.back ? " with Back" : ""));
        ViewerModel m = Set(3, 0, 1, c.back);
        ViewerLayout l = LayOutViewer(m, Input(kLarge, c.width, 5400));
        EXPECT_EQ(l.viewport.width, c.width + kBorder);  // the viewport still fits the photo
        EXPECT_EQ(l.window.width, c.window);
        EXPECT_EQ(l.minimumWidth, c.back ? 5036 : 4376);
        EXPECT_EQ(l.credit.left, c.credit);
        EXPECT_EQ(l.credit.width, 1800);
        EXPECT_EQ(l.counter.left, c.counter);
        EXPECT_EQ(l.counterText, "1 of 3");
        // Credit, counter and buttons side by side, all inside the window.
        EXPECT_GE(l.counter.left, l.buttons[c.back ? 4 : 3].left + l.buttons[c.back ? 4 : 3].width);
        EXPECT_GE(l.credit.left, l.counter.left + l.counter.width);
        EXPECT_LE(l.credit.left + l.credit.width, l.window.width);
    }
}

TEST(ViewerLayout, CreditOfAPhotoWiderThanTheScreenStaysInTheWindow) {
    // The viewport shows 18855 twips of the photograph; the credit ends 100
    // twips inside what it shows, whether or not a vertical bar stands beside.
    for (int height : {5400, 20000}) {
        SCOPED_TRACE(height);
        ViewerLayout l = LayOutViewer(Set(3), Input(kLarge, 30000, height));
        ASSERT_TRUE(l.horizontal.shown);
        EXPECT_EQ(l.viewport.width, 18855);
        EXPECT_EQ(l.credit.left, 18855 - kBorder - 100 - 1800);
        EXPECT_EQ(l.counter.left, 1090);
        EXPECT_LE(l.window.width, 19200);
    }
}

TEST(ViewerLayout, ACreditTooLongForTheScreenIsTheOnlyThingHidden) {
    // The window widens to the work area and no further.
    ViewerModel m = Set(3);
    ViewerLayoutInput in = Input(kSmall, 1000, 5400);
    in.creditTextWidth = 20000;
    in.frameWidth = 120;
    ViewerLayout l = LayOutViewer(m, in);
    EXPECT_EQ(l.window.width, 15360);
    EXPECT_EQ(l.minimumWidth, 15360 - 120);
    EXPECT_EQ(l.window.left, 0);
    EXPECT_EQ(l.credit.left, l.window.width);  // out of sight
    EXPECT_EQ(l.counter.left, l.window.width);
}

TEST(ViewerLayout, NeverPastTheWorkAreasRightOrBottomEdge) {
    // A centred window zoomed in near the lower right corner grows about its
    // centre until it meets the edges, then stops there.
    ViewerModel m = Set(1, 0, 1);
    ViewerLayoutInput in = Input(kLarge, 10800, 8100);
    in.resizing = true;
    in.window = {12000, 9650, 7260, 5710};
    ViewerLayout l = LayOutViewer(m, in);
    EXPECT_EQ(l.window, (TwipsBox{19200 - 10860, 15360 - 8410, 10860, 8410}));
    // A lower-right window that grew on a wider screen and is laid out again
    // on this one comes back inside as well.
    ViewerModel right = Set(1, 0, 3);
    in.window = {19000, 14000, 10860, 8410};
    l = LayOutViewer(right, in);
    EXPECT_EQ(l.window.left + l.window.width, 19200);
    EXPECT_EQ(l.window.top + l.window.height, 15360);
}

TEST(ViewerLayout, TheButtonRowIsFixed) {
    ViewerLayout l = LayOutViewer(Set(3, 0, 1, true), Input(kLarge, 7200, 5400));
    const int lefts[] = {80, 300, 520, 740, 960};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(l.buttons[i].left, lefts[i]);
        EXPECT_EQ(l.buttons[i].top, 5460 + 15);
        EXPECT_EQ(l.buttons[i].height, 245);
        EXPECT_EQ(l.buttons[i].width, i == 4 ? 560 : 200);
    }
}

TEST(NextDisplaySlot, RotatesThroughTheCornersFromTheChosenPosition) {
    // 0 lower right, 1 centre, 2 lower left.
    const int fromCentre[] = {1, 2, 0, 1};
    const int fromLowerLeft[] = {2, 0, 1};
    const int fromLowerRight[] = {0, 1, 2};
    for (int open = 0; open < 4; ++open) EXPECT_EQ(NextDisplaySlot(open, 1), fromCentre[open]);
    for (int open = 0; open < 3; ++open) EXPECT_EQ(NextDisplaySlot(open, 2), fromLowerLeft[open]);
    for (int open = 0; open < 3; ++open) EXPECT_EQ(NextDisplaySlot(open, 3), fromLowerRight[open]);
}
