// The range map: the border fill on small pictures, the seed table against
// the map picture the program carries, and the window, offscreen.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "store/Regions.h"
#include "views/RangeFill.h"
#include "views/RangeWindow.h"

using namespace views;

namespace {

constexpr std::uint32_t W = 0xFFFFFFFFu;  // white
constexpr std::uint32_t B = 0xFF000000u;  // black
constexpr std::uint32_t R = kRangeFill;   // red
constexpr std::uint32_t G = 0xFF00FF00u;  // green

// A small picture as rows of pixels, with room for a stride wider than it.
struct Picture {
    int width, height, stride;
    std::vector<std::uint32_t> px;
    Picture(std::vector<std::vector<std::uint32_t>> rows, int padding = 0)
        : width(static_cast<int>(rows[0].size())), height(static_cast<int>(rows.size())), stride(width + padding) {
        px.assign(static_cast<std::size_t>(stride * height), 0xFF123456u);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) px[static_cast<std::size_t>(y * stride + x)] = rows[y][x];
    }
    PixelBlock Block() { return {px.data(), width, height, stride}; }
    std::uint32_t At(int x, int y) const { return px[static_cast<std::size_t>(y * stride + x)]; }
    std::vector<std::uint32_t> Row(int y) const {
        return {px.begin() + y * stride, px.begin() + y * stride + width};
    }
};

std::vector<std::uint32_t> Row(std::initializer_list<std::uint32_t> v) { return v; }

QImage Base() {
    static const QImage base = RangeMapPicture().convertToFormat(QImage::Format_RGB32);
    return base;
}

store::RegionRow Flags(std::initializer_list<int> regions) {
    store::RegionRow row{};
    for (int r : regions) row[static_cast<std::size_t>(r)] = 1;
    return row;
}

// The regions whose part reaches the picture's edge, as the drawing cuts
// them: Alaska, the northern territories and Quebec at the top, Panama at
// the bottom.
const std::set<int> kEdgeRegions = {1, 58, 59, 62, 64, 76};

}  // namespace

// ---- The fill on small pictures

TEST(BorderFill, FillsEverythingButBlackAndStopsAtIt) {
    // Other colours, red included, are filled; black stops the fill; the
    // pixels beyond the border keep their colour.
    Picture p({{W, G, B, W},
               {R, W, B, G},
               {W, W, B, W}});
    EXPECT_EQ(BorderFill(p.Block(), 0, 0, R, B), 6u);
    EXPECT_EQ(p.Row(0), Row({R, R, B, W}));
    EXPECT_EQ(p.Row(1), Row({R, R, B, G}));
    EXPECT_EQ(p.Row(2), Row({R, R, B, W}));
}

TEST(BorderFill, DiagonalNeighboursDoNotConnect) {
    // A one-pixel staircase border: the lower-left side stays white.
    Picture p({{W, W, W, B},
               {W, W, B, W},
               {W, B, W, W},
               {B, W, W, W}});
    BorderFill(p.Block(), 0, 0, R, B);
    EXPECT_EQ(p.Row(0), Row({R, R, R, B}));
    EXPECT_EQ(p.Row(1), Row({R, R, B, W}));
    EXPECT_EQ(p.Row(2), Row({R, B, W, W}));
    EXPECT_EQ(p.Row(3), Row({B, W, W, W}));
}

TEST(BorderFill, WindsAroundBordersAndThroughPixelsAlreadyFilled) {
    // A U-shaped room whose way round passes a bar that is already red: a
    // fill that took red pixels as done would stop above the bar.
    Picture p({{W, B, W, B, W},
               {W, B, W, B, W},
               {R, B, W, B, W},
               {R, R, R, B, W},
               {W, W, W, B, W}});
    EXPECT_EQ(BorderFill(p.Block(), 0, 0, R, B), 12u);
    EXPECT_EQ(p.Row(0), Row({R, B, R, B, W}));
    EXPECT_EQ(p.Row(4), Row({R, R, R, B, W}));
    // The same room again: every pixel is visited once more, nothing else.
    EXPECT_EQ(BorderFill(p.Block(), 2, 4, R, B), 12u);
    EXPECT_EQ(p.At(4, 4), W);
}

TEST(BorderFill, SeedsThatFillNothing) {
    struct Case {
        int x, y;
        const char* what;
    } cases[] = {{1, 1, "on a border pixel"}, {-1, 0, "left of the picture"}, {3, 0, "right of it"},
                 {0, 3, "below it"},         {0, -1, "above it"}};
    for (const auto& c : cases) {
        Picture p({{W, W, W}, {W, B, W}, {W, W, W}});
        EXPECT_EQ(BorderFill(p.Block(), c.x, c.y, R, B), 0u) << c.what;
        EXPECT_EQ(p.Row(0), Row({W, W, W})) << c.what;
    }
}

TEST(BorderFill, StaysInsideItsRowsAndIgnoresAlpha) {
    // A stride wider than the picture: the padding is never touched. Black
    // with another alpha byte is still the border.
    Picture p({{W, 0x00000000u, W}, {W, 0x7F000000u, W}}, 3);
    EXPECT_EQ(BorderFill(p.Block(), 0, 0, R, B), 2u);
    EXPECT_EQ(p.Row(0), Row({R, 0x00000000u, W}));
    for (int x = 3; x < 6; ++x) EXPECT_EQ(p.px[static_cast<std::size_t>(x)], 0xFF123456u);
}

// ---- The seed table and the map picture

TEST(RangeSeeds, TableShape) {
    int two = 0, none = 0, seeds = 0;
    for (int r = 1; r <= store::kRegionCount; ++r) {
        const auto s = RangeSeeds(r);
        seeds += static_cast<int>(s.size());
        if (s.size() == 2) ++two;
        if (s.empty()) ++none;
    }
    EXPECT_EQ(two, 5);
    EXPECT_EQ(none, 2);
    EXPECT_EQ(seeds, 81);
    EXPECT_TRUE(RangeSeeds(8).empty());   // DC
    EXPECT_TRUE(RangeSeeds(12).empty());  // HI
    ASSERT_EQ(RangeSeeds(56).size(), 2u);  // NF/NL: the island, then Labrador
    EXPECT_EQ(RangeSeeds(56)[0].x, 726);
    EXPECT_EQ(RangeSeeds(56)[1].y, 122);
    EXPECT_EQ(RangeSeeds(78)[0].x, 689);  // Trinidad
    EXPECT_TRUE(RangeSeeds(0).empty());
    EXPECT_TRUE(RangeSeeds(79).empty());
}

TEST(RangeMapPicture, SizeAndColours) {
    const QImage base = Base();
    ASSERT_FALSE(base.isNull()) << "the map resource is missing";
    EXPECT_EQ(base.width(), kRangeMapWidth);
    EXPECT_EQ(base.height(), kRangeMapHeight);
    // Nothing on the picture is red before a fill.
    for (int y = 0; y < base.height(); ++y)
        for (int x = 0; x < base.width(); ++x) ASSERT_NE(base.pixel(x, y) & 0xFFFFFFu, 0xFF0000u) << x << "," << y;
}

TEST(RangeMapPicture, EverySeedFillsItsOwnClosedRegion) {
    // Each region filled alone: every seed is on a white pixel, its fill
    // reaches no other region's seed (nor, for a region in two parts, its
    // own other seed), and touches the picture's edge only where the region
    // is cut by it.
    const QImage base = Base();
    ASSERT_FALSE(base.isNull());
    for (int r = 1; r <= store::kRegionCount; ++r) {
        for (std::size_t i = 0; i < RangeSeeds(r).size(); ++i) {
            const RangeSeed seed = RangeSeeds(r)[i];
            EXPECT_EQ(base.pixel(seed.x, seed.y) & 0xFFFFFFu, 0xFFFFFFu) << "region " << r << " seed " << i;
            QImage map = base.copy();
            PixelBlock block{reinterpret_cast<std::uint32_t*>(map.bits()), map.width(), map.height(),
                             map.bytesPerLine() / 4};
            const std::size_t filled = BorderFill(block, seed.x, seed.y, kRangeFill, kRangeBorder);
            EXPECT_GT(filled, 3u) << "region " << r;
            for (int other = 1; other <= store::kRegionCount; ++other)
                for (std::size_t j = 0; j < RangeSeeds(other).size(); ++j) {
                    if (other == r && j == i) continue;
                    const RangeSeed s = RangeSeeds(other)[j];
                    EXPECT_NE(map.pixel(s.x, s.y), qRgb(255, 0, 0))
                        << "the fill of region " << r << " reaches a seed of region " << other;
                }
            bool edge = false;
            for (int x = 0; x < map.width(); ++x)
                edge = edge || map.pixel(x, 0) == qRgb(255, 0, 0) || map.pixel(x, map.height() - 1) == qRgb(255, 0, 0);
            for (int y = 0; y < map.height(); ++y)
                edge = edge || map.pixel(0, y) == qRgb(255, 0, 0) || map.pixel(map.width() - 1, y) == qRgb(255, 0, 0);
            EXPECT_EQ(edge, kEdgeRegions.count(r) == 1) << "region " << r << " and the picture's edge";
        }
    }
}

TEST(RangeMapPicture, EveryRegionIsOneAreaPerSeed) {
    // White is the colour of the regions alone (other land is grey, water
    // blue), so after every region is filled from its seeds a white pixel
    // left is part of a region that its own fill misses: it would stay white
    // whenever the region is named. Only Hawaii, which has no seed, stays
    // white, inside its inset's grey box.
    const QImage base = Base();
    ASSERT_FALSE(base.isNull());
    QRect inset;
    for (int y = 0; y < base.height(); ++y)
        for (int x = 0; x < base.width(); ++x)
            if ((base.pixel(x, y) & 0xFFFFFFu) == 0x787878u) inset |= QRect(x, y, 1, 1);
    ASSERT_TRUE(inset.isValid()) << "the Hawaii inset is missing";
    EXPECT_LT(inset.width() * inset.height(), 100 * 60);

    store::RegionRow all{};
    for (int r = 1; r <= store::kRegionCount; ++r) all[static_cast<std::size_t>(r)] = 1;
    const QImage map = RenderRange(base, all);
    std::vector<QPoint> left;
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x)
            if ((map.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu && !inset.contains(x, y)) left.emplace_back(x, y);
    EXPECT_TRUE(left.empty()) << left.size() << " white pixels left, the first at " << left[0].x() << ","
                              << left[0].y();

    // Quebec's seed is north of the St. Lawrence; its fill reaches the
    // Gaspe peninsula and the south shore.
    const QImage quebec = RenderRange(base, Flags({62}));
    for (const QPoint& p : {QPoint(630, 190), QPoint(600, 215)})
        EXPECT_EQ(quebec.pixel(p), qRgb(255, 0, 0)) << p.x() << "," << p.y();
}

// ---- Filling a species' regions

TEST(RenderRange, FillsBothPartsOfTwoPartRegionsAndLeavesNeighboursWhite) {
    // MI, VA, BC, NF/NL and NS are flagged; WI, NC, AB, QC and PE are not.
    const QImage base = Base();
    const QImage map = RenderRange(base, Flags({23, 46, 53, 56, 57}));
    for (int r : {23, 46, 53, 56, 57})
        for (const RangeSeed& s : RangeSeeds(r)) EXPECT_EQ(map.pixel(s.x, s.y), qRgb(255, 0, 0)) << "region " << r;
    for (int r : {49, 28, 52, 62, 61})
        for (const RangeSeed& s : RangeSeeds(r)) EXPECT_EQ(map.pixel(s.x, s.y), qRgb(255, 255, 255)) << "region " << r;
    // The copy is filled, the picture itself is not.
    EXPECT_EQ(base.pixel(481, 245), qRgb(255, 255, 255));
}

TEST(RenderRange, NothingToFill) {
    // No region, or only DC and Hawaii (which have no seed): the map as it is.
    const QImage base = Base();
    EXPECT_EQ(RenderRange(base, Flags({})), base);
    EXPECT_EQ(RenderRange(base, Flags({8, 12})), base);
    // Regions past 78 in the flag row are not on the map.
    EXPECT_EQ(RenderRange(base, Flags({79, 100})), base);
    EXPECT_TRUE(RenderRange(QImage(), Flags({23})).isNull());
}

TEST(RenderRange, StoredPictureFormatDoesNotMatter) {
    // The committed picture is palette-based; a 24-bit copy fills the same.
    const QImage base = Base();
    const auto flags = Flags({2, 48, 74});
    EXPECT_EQ(RenderRange(base.convertToFormat(QImage::Format_RGB888), flags), RenderRange(base, flags));
    EXPECT_EQ(RenderRange(RangeMapPicture(), flags), RenderRange(base, flags));
}

// ---- The window

TEST(RangeWindow, ShowsTheMapAtTheWorkAreaCornerAndEscCloses) {
    QWidget owner;
    QPointer<RangeWindow> window;
    // Work area 40 pixels from the left and 24 from the top, at 15 twips
    // per pixel.
    ShowCurrentSpeciesMap(window, &owner, Flags({48}), {600, 360, 19200, 15360}, 15, 15);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle().toStdString(),
              "Range as documented by state/province in description:  actual ranges are usually wider");
    EXPECT_EQ(window->pos(), QPoint(40, 24));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->parentWidget(), &owner);
    EXPECT_TRUE(window->isWindow());
    const QImage shown = window->Picture()->pixmap().toImage();
    EXPECT_EQ(shown.size(), QSize(776, 581));
    EXPECT_EQ(window->Picture()->size(), QSize(776, 581));
    EXPECT_EQ(shown.pixel(177, 197), qRgb(255, 0, 0));     // WA
    EXPECT_EQ(shown.pixel(181, 238), qRgb(255, 255, 255));  // OR
    // A repaint keeps the fill: it is part of the picture shown.
    window->repaint();
    EXPECT_EQ(window->grab().toImage().pixel(177, 197), qRgb(255, 0, 0));

    // Another species in the same window, moved back to the corner.
    RangeWindow* first = window;
    window->move(300, 300);
    ShowCurrentSpeciesMap(window, &owner, Flags({38}), {600, 360, 19200, 15360}, 15, 15);
    EXPECT_EQ(window.data(), first);
    EXPECT_EQ(window->pos(), QPoint(40, 24));
    const QImage second = window->Picture()->pixmap().toImage();
    EXPECT_EQ(second.pixel(177, 197), qRgb(255, 255, 255));
    EXPECT_EQ(second.pixel(181, 238), qRgb(255, 0, 0));

    QTest::keyClick(window.data(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
}

TEST(RangeWindow, SamePixelsOnALargeFontScreen) {
    // At 12 twips per pixel the work-area corner converts at that scale and
    // the map keeps its size in pixels.
    QWidget owner;
    QPointer<RangeWindow> window;
    ShowCurrentSpeciesMap(window, &owner, Flags({}), {480, 288, 15360, 12288}, 12, 12);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->pos(), QPoint(40, 24));
    EXPECT_EQ(window->Picture()->pixmap().size(), QSize(776, 581));
    EXPECT_EQ(window->size(), QSize(776, 581));
    window->close();
}

TEST(RangeWindow, UnreadablePictureSaysSo) {
    RangeWindow window(nullptr);
    window.SetMap(QImage());
    EXPECT_TRUE(window.Picture()->pixmap().isNull());
    EXPECT_EQ(window.Picture()->text().toStdString(), "The range map picture could not be read.");
}
