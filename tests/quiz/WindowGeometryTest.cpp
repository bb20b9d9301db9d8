// The quiz's window arithmetic: the main window's two sizes, the photo
// window's viewport, fit, placement and zoom, and the score list's size.
#include <gtest/gtest.h>

#include <string>

#include "quiz/PhotoWindow.h"
#include "quiz/ScoreList.h"
#include "quiz/WindowLayout.h"

using namespace quiz;

namespace {

TEST(QuizLayout, IncreasedSizesAreHalfAgainRoundedDown) {
    QuizLayout l = DesignLayout();
    IncreaseSizeOfForm(l);
    EXPECT_EQ(l.Label1, (TwipRect{180, 180, 5062, 1102}));
    EXPECT_EQ(l.Command1, (TwipRect{5220, 360, 1822, 562}));
    EXPECT_EQ(l.Text2, (TwipRect{360, 1440, 6142, 562}));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(l.cmdAnswers[static_cast<std::size_t>(i)], (TwipRect{360, 1440 + 900 * i, 6142, 562}));
        EXPECT_EQ(l.Image1[static_cast<std::size_t>(i)], (TwipRect{6660, 1440 + 900 * i, 562, 562}));
    }
    EXPECT_EQ(l.FormWidth, 7425);
    EXPECT_EQ(l.FormHeight, 6007);
    EXPECT_EQ(l.Label1Font, 12);
    EXPECT_EQ(l.Command1Font, 12);
    EXPECT_EQ(l.Text2Font, 12);
}

TEST(QuizLayout, ARoundTripLosesOneTwipOnOddValuesOnlyOnce) {
    QuizLayout l = DesignLayout();
    IncreaseSizeOfForm(l);
    DecreaseSizeOfForm(l);
    EXPECT_EQ(l.cmdAnswers[0], (TwipRect{240, 960, 4094, 374}));
    EXPECT_EQ(l.Label1, (TwipRect{120, 120, 3374, 734}));
    EXPECT_EQ(l.Command1.width, 1214);
    EXPECT_EQ(l.Label1Font, 8);
    EXPECT_EQ(l.AnswersFont, 8);
    EXPECT_EQ(l.Text2Font, 10);
    const QuizLayout once = l;
    IncreaseSizeOfForm(l);
    DecreaseSizeOfForm(l);
    EXPECT_EQ(l, once);
}

struct ViewportCase {
    const char* largeScreen;
    int tpp;
    std::int32_t width;
    std::int32_t heightOver;  // height = work height - window height + this
};
class LargestViewport : public ::testing::TestWithParam<ViewportCase> {};
TEST_P(LargestViewport, FollowsTheScreenTable) {
    const auto& c = GetParam();
    const PhotoFrame frame{0, 0, 0, 255, 255};
    // A tall window leaves the table's height well inside the work area.
    auto p = SizePictureBox(c.largeScreen, c.tpp, 15000, 14000, frame);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->width, c.width);
    EXPECT_EQ(p->height, 15000 - 14000 + c.heightOver);
}
INSTANTIATE_TEST_SUITE_P(Rows, LargestViewport,
                         ::testing::Values(ViewportCase{"1", 15, 14985, 11010}, ViewportCase{"1", 12, 11940, 8730},
                                           ViewportCase{"0", 15, 11625, 8490}, ViewportCase{"0", 12, 8852, 5434}));

TEST(LargestViewport, StaysInsideTheWorkAreaAndNeedsAKnownScreen) {
    const PhotoFrame frame{120, 450, 0, 255, 255};
    // A short window would let the table ask for more than the screen holds.
    auto p = SizePictureBox("1", 15, 14760, 7000, frame);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->height, 14760 - 450 - kCreditLineHeight - 255);
    EXPECT_FALSE(SizePictureBox("", 15, 14760, 7000, frame));
}

const std::array<std::int32_t, 4> kWork{0, 0, 19200, 14760};  // 1280 x 984 pixels

TEST(PhotoFit, ASmallPhotographShrinksTheViewportAndSitsAtTheLowerRight) {
    const PhotoFrame frame{120, 450, 30, 255, 255};
    const PhotoPlacement p = InitSizes({14985, 12000}, {7200, 5400}, 2000, kWork, frame);
    EXPECT_FALSE(p.VScroll.Visible);
    EXPECT_FALSE(p.HScroll.Visible);
    EXPECT_EQ(p.Viewport, (TwipRect{0, 0, 7230, 5430}));
    EXPECT_EQ(p.Window.height, 450 + 5430 + 250);
    EXPECT_EQ(p.Window.width, 120 + 7230);
    EXPECT_EQ(p.Window.left, 19200 - p.Window.width);
    EXPECT_EQ(p.Window.top, 14760 - p.Window.height);
    // The credit line ends at the window's right edge, the buttons at its left.
    EXPECT_EQ(p.Credit, (TwipRect{7230 - 2300, 5430 + 250 - 245, 2300, 250}));  // inside the frame
    EXPECT_EQ(p.ButtonsTop, 5680 - 230);
    EXPECT_EQ(p.cmdSizeUpLeft, 680);
    EXPECT_EQ(p.cmdSizeDownLeft, 460);
    EXPECT_EQ(p.cmdNextLeft, 240);
    EXPECT_EQ(p.cmdPreviousLeft, 20);
    EXPECT_EQ(p.Counter.left, 680 + 350);
}

TEST(PhotoFit, ATallPhotographGetsAVerticalBarBesideTheViewport) {
    const PhotoFrame frame{0, 0, 0, 255, 255};
    const PhotoPlacement p = InitSizes({11625, 9000}, {6000, 14000}, 1000, kWork, frame);
    ASSERT_TRUE(p.VScroll.Visible);
    EXPECT_FALSE(p.HScroll.Visible);
    EXPECT_EQ(p.VScroll.Max, 5000);
    EXPECT_EQ(p.VScroll.LargeStep, 1000);
    EXPECT_EQ(p.VScroll.Rect, (TwipRect{6000, 0, 255, 9000}));
    EXPECT_EQ(p.Window.width, 6000 + 255);
}

TEST(PhotoFit, AWidePhotographGetsAHorizontalBarBelowTheViewport) {
    const PhotoFrame frame{0, 0, 0, 255, 255};
    const PhotoPlacement p = InitSizes({11625, 9000}, {14003, 3000}, 1000, kWork, frame);
    ASSERT_TRUE(p.HScroll.Visible);
    EXPECT_EQ(p.HScroll.Max, 2378);
    EXPECT_EQ(p.HScroll.LargeStep, 475);  // the remainder is dropped
    EXPECT_EQ(p.HScroll.Rect, (TwipRect{0, 3000, 11625, 255}));
    EXPECT_EQ(p.Window.height, 3000 + 250 + 255);
}

TEST(PhotoFit, AWindowLargerThanTheWorkAreaStandsAtTheTopAndMayStartLeftOfIt) {
    const PhotoFrame frame{0, 0, 0, 255, 255};
    const std::array<std::int32_t, 4> small{0, 0, 6000, 5000};
    const PhotoPlacement p = InitSizes({14985, 9000}, {7000, 8000}, 1000, small, frame);
    EXPECT_EQ(p.Window.top, 0);
    EXPECT_EQ(p.Window.left, 6000 - 7000);
    // The work area's own corner is not added.
    const std::array<std::int32_t, 4> shifted{600, 300, 19800, 15060};
    EXPECT_EQ(InitSizes({14985, 12000}, {3000, 3000}, 1000, shifted, frame).Window.left, 19200 - 3000);
}

TEST(PhotoFit, ACreditTooWideForTheWindowMovesOutOfSight) {
    const PhotoFrame frame{0, 0, 0, 255, 255};
    // Credit 2000 + 300; with 1375 it needs more than 3675.
    EXPECT_EQ(InitSizes({14985, 9000}, {3675, 2000}, 2000, kWork, frame).Credit.left, 3675);
    EXPECT_EQ(InitSizes({14985, 9000}, {3676, 2000}, 2000, kWork, frame).Credit.left, 3676 - 2300);
    EXPECT_EQ(InitSizes({14985, 9000}, {4875, 2000}, 2000, kWork, frame).Counter.left, 4875);
}

TEST(PhotoZoom, FourLevelsWithTheButtonsAvailableBetweenTheEnds) {
    PhotoZoom z;
    EXPECT_FALSE(ZoomUp(z));
    const ImageSize natural{4800, 3600};
    ImageSize size = natural;
    const float widths[] = {3600, 2400, 1200};
    for (float w : widths) {
        ASSERT_TRUE(ZoomDown(z));
        size = ResizedImage(z.ZoomLevel, -1, size, natural);
        EXPECT_FLOAT_EQ(size.width, w);
        EXPECT_TRUE(z.SizeUpEnabled);
    }
    EXPECT_EQ(z.ZoomLevel, 1);
    EXPECT_FALSE(z.SizeDownEnabled);
    EXPECT_FALSE(ZoomDown(z));
    const float back[] = {2400, 3600};
    for (float w : back) {
        ASSERT_TRUE(ZoomUp(z));
        size = ResizedImage(z.ZoomLevel, +1, size, natural);
        EXPECT_FLOAT_EQ(size.width, w);
        EXPECT_TRUE(z.SizeDownEnabled);
    }
    ASSERT_TRUE(ZoomUp(z));
    size = ResizedImage(z.ZoomLevel, +1, size, natural);
    EXPECT_FLOAT_EQ(size.width, 4800);
    EXPECT_FLOAT_EQ(size.height, 3600);
    EXPECT_FALSE(z.SizeUpEnabled);
}

TEST(PhotoMessages, CreditAndMissingPhotograph) {
    EXPECT_EQ(CreditCaption("Ann Lee"), "\xA9 Ann Lee");
    EXPECT_EQ(MissingPhotoMessage("/d/Images_G/x.jpg"),
              "Error finding file or folder.\r\n\r\nLooking for /d/Images_G/x.jpg\r\n\r\n"
              "The program will attempt to find  a different file.  Click OK.\r\n\r\n"
              "If the problem persists, click Cancel to exit program.");
}

struct ListCase {
    std::int32_t innerWidth, innerHeight, listHeight, width, height;
};
class ScoreListSizes : public ::testing::TestWithParam<ListCase> {};
TEST_P(ScoreListSizes, FillTheWindowAboveItsMargin) {
    const auto& c = GetParam();
    const ScoreListSize s = ScoreListResize(c.innerWidth, c.innerHeight, c.listHeight);
    EXPECT_EQ(s.width, c.width);
    EXPECT_EQ(s.height, c.height);
}
INSTANTIATE_TEST_SUITE_P(Cases, ScoreListSizes,
                         ::testing::Values(ListCase{6000, 4000, 330, 5500, 330},    // one row stays one row
                                           ListCase{6000, 4000, 0, 5500, 330},      // so does none
                                           ListCase{6000, 4000, 2640, 5500, 3250},  // a longer list fills it
                                           ListCase{500, 750, 2640, 0, 0}));        // no room

}  // namespace

namespace {

// A 1024 x 768 screen with a 30-pixel panel at the left and a 40-pixel one
// at the bottom, in twips; the quiz window's frame centred on it.
const std::array<std::int32_t, 4> kPanelWork{450, 0, 15360, 10920};
const TwipRect kCentredQuiz{5415, 3210, 4980, 4500};
const TwipSize kAround{30, 555};  // frame, border and credit line

bool Overlaps(const TwipRect& a, const TwipRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

struct RoomCase {
    const char* what;
    TwipRect quiz;
    TwipSize photo;
    TwipRect room;
    float share;
};

class PhotoBesideQuiz : public ::testing::TestWithParam<RoomCase> {};

TEST_P(PhotoBesideQuiz, TakesTheRoomWhereThePhotographShowsLargest) {
    const RoomCase& c = GetParam();
    const PhotoRoom r = RoomBesideQuiz(kPanelWork, c.quiz, c.photo, kAround);
    EXPECT_EQ(r.Room, c.room);
    EXPECT_NEAR(r.Share, c.share, 0.001);
    const TwipRect whole{kPanelWork[0], kPanelWork[1], kPanelWork[2] - kPanelWork[0], kPanelWork[3] - kPanelWork[1]};
    if (c.quiz.width > 0 && !(r.Room == whole)) {
        EXPECT_FALSE(Overlaps(r.Room, c.quiz));
    }
    // The photograph at that share, with what the window adds, fits the room.
    if (c.share > 0) {
        EXPECT_LE(c.photo.width * r.Share + kAround.width, r.Room.width + 0.5f);
        EXPECT_LE(c.photo.height * r.Share + kAround.height, r.Room.height + 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, PhotoBesideQuiz,
    ::testing::Values(
        // 480 x 360 pixels: beside the quiz window, right, scaled to its width.
        RoomCase{"OrdinaryPhoto", kCentredQuiz, {7200, 5400}, {10395, 0, 4965, 10920}, (4965.0f - 30) / 7200},
        // A small photograph keeps its natural size.
        RoomCase{"SmallPhoto", kCentredQuiz, {3000, 2250}, {10395, 0, 4965, 10920}, 1.0f},
        // 1200 x 1800 pixels: its height limits it.
        RoomCase{"TallPhoto", kCentredQuiz, {18000, 27000}, {10395, 0, 4965, 10920}, (4965.0f - 30) / 18000},
        // A quiz window at the right edge leaves the room on its left.
        RoomCase{"QuizAtTheRight", {10380, 3210, 4980, 4500}, {7200, 5400}, {450, 0, 9930, 10920}, 1.0f},
        // A wide quiz window at the top leaves the room below it.
        RoomCase{"WideQuizAtTheTop", {450, 0, 14910, 3000}, {7200, 5400}, {450, 3000, 14910, 7920}, 1.0f},
        // A quiz window leaving too little room anywhere: the photograph
        // takes the part nearest to holding it, scrolling there, rather
        // than covering the answers.
        RoomCase{"TooLittleRoom", {465, 15, 14880, 10800}, {7200, 5400}, {15345, 0, 15, 10920}, 0.0f},
        // A quiz window filling the work area leaves none at all.
        RoomCase{"NoRoom", {450, 0, 14910, 10920}, {7200, 5400}, {450, 0, 14910, 10920}, 0.0f},
        // No quiz window: the whole work area, at the natural size.
        RoomCase{"NoQuiz", {}, {7200, 5400}, {450, 0, 14910, 10920}, 1.0f}),
    [](const ::testing::TestParamInfo<RoomCase>& info) { return std::string(info.param.what); });

TEST(PhotoZoom, AFittedPhotographStartsWhereItsStepsLeadBackToItsNaturalSize) {
    EXPECT_EQ(ZoomForShare(1.0f).ZoomLevel, 4);
    EXPECT_FALSE(ZoomForShare(1.0f).SizeUpEnabled);
    struct {
        float share;
        std::int16_t level;
    } cases[] = {{0.99f, 3}, {0.75f, 3}, {0.74f, 3}, {0.5f, 2}, {0.3f, 2}, {0.25f, 1}, {0.1f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        const PhotoZoom z = ZoomForShare(c.share);
        EXPECT_EQ(z.ZoomLevel, c.level);
        EXPECT_TRUE(z.SizeUpEnabled);
        EXPECT_EQ(z.SizeDownEnabled, c.level > 1);
    }
    // From a photograph at 0.3 of 4800 twips wide: "+" twice reaches the
    // natural width, "-" goes on down from the width shown.
    const ImageSize natural{4800, 3600};
    PhotoZoom z = ZoomForShare(0.3f);
    ImageSize size{1440, 1080};
    ASSERT_TRUE(ZoomUp(z));
    size = ResizedImage(z.ZoomLevel, +1, size, natural);
    EXPECT_FLOAT_EQ(size.width, 2160);
    ASSERT_TRUE(ZoomUp(z));
    EXPECT_FLOAT_EQ(ResizedImage(z.ZoomLevel, +1, size, natural).width, 4800);
    EXPECT_FALSE(z.SizeUpEnabled);
    z = ZoomForShare(0.3f);
    ASSERT_TRUE(ZoomDown(z));
    EXPECT_FLOAT_EQ(ResizedImage(z.ZoomLevel, -1, {1440, 1080}, natural).width, 720);
    EXPECT_FALSE(z.SizeDownEnabled);
}

}  // namespace
