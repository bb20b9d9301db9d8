#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "entryforms/defs/ClickMaps.h"

using entryforms::defs::ApplyPictureHitMap;
using entryforms::defs::ApplySwatchGrid;
using entryforms::defs::FormDefinition;
using Hits = std::vector<std::int16_t>;

namespace {

const entryforms::defs::SwatchGrid& GilGrid(int frame) { return *FormDefinition(store::kGilled).GridOfFrame(frame); }
const entryforms::defs::SwatchGrid& VeiGrid(int frame) { return *FormDefinition(store::kVeined).GridOfFrame(frame); }
const entryforms::defs::PictureHitMap& GilMap(const char* name) { return *FormDefinition(store::kGilled).HitMapOf(name); }

// Counts the Click events the form raises, in order.
struct ClickLog : matching::EntryFormEvents {
    std::vector<int> clicks;
    void Click(const matching::ControlRef& c) override { clicks.push_back(c.index); }
    void Change(const matching::ControlRef&) override {}
};

}  // namespace

TEST(SwatchGrid, HitsFollowTheStrictBandsOfEachRow) {
    struct Case { const char* what; bool veined; int frame; float x, y, s; Hits expected; };
    const Case cases[] = {
        {"second column, row 4", false, 1, 3000, 1800, 1.0f, {27}},
        {"on the left bound", false, 1, 960, 300, 1.0f, {}},
        {"on the top bound of row 0", false, 1, 1000, 210, 1.0f, {}},
        {"just inside row 0", false, 1, 961, 211, 1.0f, {13}},
        {"just above row 0's bottom", false, 1, 1000, 464.9f, 1.0f, {13}},
        {"between rows 0 and 1", false, 1, 1000, 500, 1.0f, {}},
        {"row 1 top bound", false, 1, 1000, 607, 1.0f, {}},
        {"row 1", false, 1, 1000, 700, 1.0f, {14}},
        {"between the columns", false, 1, 2000, 300, 1.0f, {}},
        {"scale 0.8: row 0 is 168..372", false, 1, 1000, 169, 0.8f, {13}},
        {"scale 0.8: 168 is a bound", false, 1, 1000, 168, 0.8f, {}},
        {"scale 0.8: 380 is beyond row 0", false, 1, 1000, 380, 0.8f, {}},
        {"scale 0.8: X stays unscaled", false, 1, 1300, 300, 0.8f, {13}},
        {"gilled colour change keeps design twips", false, 5, 1000, 500, 0.8f, {438}},
        {"gilled frame 5 between rows 6 and 7", false, 5, 1000, 3000, 1.0f, {}},
        {"veined frame 5 row 6", true, 5, 1000, 3000, 1.0f, {444}},
        {"frame 28 row 3", false, 28, 2000, 1500, 1.0f, {409}},
        {"frame 28 below row 3", false, 28, 2000, 1700, 1.0f, {}},
        {"frame 33 row 2 at 0.8", false, 33, 2200, 1700, 0.8f, {432}},
        {"frame 33 row 2 top bound at 0.8", false, 33, 2200, 1632, 0.8f, {}},
        {"frame 20 one row", false, 20, 2000, 700, 1.0f, {336}},
        {"frame 23 second swatch of row 1", false, 23, 3000, 1000, 1.0f, {361}},
    };
    for (const Case& c : cases) {
        const auto& grid = c.veined ? VeiGrid(c.frame) : GilGrid(c.frame);
        EXPECT_EQ(ApplySwatchGrid(grid, c.x, c.y, c.s), c.expected) << c.what;
    }
}

TEST(SwatchGrid, BandsAsTheFormsGiveThem) {
    EXPECT_FLOAT_EQ(entryforms::defs::SwatchRowTop(GilGrid(28), 3, 1.0f), 1410.0f);
    EXPECT_FLOAT_EQ(entryforms::defs::SwatchRowBottom(GilGrid(28), 3, 1.0f), 1660.0f);
    EXPECT_FLOAT_EQ(entryforms::defs::SwatchRowBottom(GilGrid(1), 0, 0.8f), 372.0f);
    EXPECT_FLOAT_EQ(entryforms::defs::SwatchRowTop(GilGrid(37), 0, 0.8f), 270.0f);
    EXPECT_FLOAT_EQ(entryforms::defs::SwatchRowBottom(VeiGrid(5), 6, 1.0f), 3177.0f);
    // Every grid of both forms: twenty grids, one per frame.
    for (auto c : {store::kGilled, store::kVeined}) {
        const auto& form = FormDefinition(c);
        EXPECT_EQ(form.SwatchGrids.size(), 20u);
        for (const auto& g : form.SwatchGrids) {
            const auto& frame = form.Frames[static_cast<std::size_t>(g.FrameIndex)];
            EXPECT_EQ(g.FirstCheck, frame.FirstCharacter) << g.FrameIndex;
            if (g.RowsPerColumn > 1) {
                EXPECT_GT(g.RowPitch, g.BandHeight) << g.FrameIndex;
            }
        }
    }
}

TEST(PictureHitMap, HitsFollowTheScaledStrictRegions) {
    struct Case { const char* map; float x, y, s; Hits expected; };
    const Case cases[] = {
        {"imgCapShape", 0, 300, 1.0f, {}},
        {"imgCapShape", 725, 300, 1.0f, {0, 1}},
        {"imgCapShape", 500, 13, 0.8f, {0}},
        {"imgCapShape", 587, 13, 0.8f, {0, 1}},
        {"imgCapShape", 588, 13, 0.8f, {1}},
        {"imgCapShape", 300, 12, 0.8f, {}},
        {"imgCapShape", 300, 491, 0.8f, {0}},
        {"imgCapShape", 500, 2120, 1.0f, {6, 7}},
        {"imgGillShape1", 600, 500, 0.8f, {118}},
        {"imgGillShape1", 648, 500, 0.8f, {}},
        {"imgGillShape1", 709, 3300, 0.8f, {127}},
        {"imgGillShape1", 1404, 3300, 0.8f, {}},
        {"imgGillShape1", 880, 1800, 1.0f, {121, 122}},
        {"imgGillShape2", 500, 3800, 1.0f, {}},
        {"imgStemShape", 431, 527, 0.8f, {141}},
        {"imgStemShape", 431, 529, 0.8f, {141, 143}},
        {"imgStemShape", 432, 300, 0.8f, {}},
        {"imgSporeOrnamentation", 500, 2500, 1.0f, {359}},
        {"imgSporeOrnamentation", 1500, 2500, 1.0f, {359}},
        {"imgSporeShape", 1082, 300, 1.0f, {}},
        {"imgSporeShape", 500, 525, 1.0f, {}},
        {"imgRing", 920, 600, 1.0f, {208, 209}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ApplyPictureHitMap(GilMap(c.map), c.x, c.y, c.s), c.expected) << c.map << " " << c.x << "," << c.y;
}

TEST(PictureHitMap, VolvaPicturesToggleTheirOneCharacterAnywhere) {
    EXPECT_EQ(ApplyPictureHitMap(GilMap("imgVolva1"), 0, 0, 1.0f), Hits{216});
    EXPECT_EQ(ApplyPictureHitMap(GilMap("imgVolva3"), 5000, 5000, 0.8f), Hits{218});
    EXPECT_EQ(FormDefinition(store::kVeined).HitMapOf("imgVolva1"), nullptr);
    EXPECT_EQ(FormDefinition(store::kVeined).PictureHitMaps.size(), 7u);
    EXPECT_EQ(FormDefinition(store::kGilled).PictureHitMaps.size(), 10u);
}

TEST(ToggleCharacter, TogglesThroughTheBoxAndRaisesItsClickEachTime) {
    matching::HeadlessEntryForm form;
    ClickLog log;
    form.SetEvents(&log);
    const auto& gil = FormDefinition(store::kGilled);
    // An overlap toggles both boxes, the first region's first.
    EXPECT_EQ(entryforms::defs::PictureMouseDown(gil, form, "imgCapShape", 725, 300, 1.0f), (Hits{0, 1}));
    EXPECT_EQ(log.clicks, (std::vector<int>{0, 1}));
    EXPECT_EQ(form.Value(matching::check(0)), 1);
    // Two presses on one swatch leave the box as it was, with two clicks.
    entryforms::defs::FrameMouseDown(gil, form, 1, 3000, 1800, 1.0f);
    entryforms::defs::FrameMouseDown(gil, form, 1, 3000, 1800, 1.0f);
    EXPECT_EQ(form.Value(matching::check(27)), 0);
    EXPECT_EQ(log.clicks, (std::vector<int>{0, 1, 27, 27}));
    // A grayed box becomes checked.
    form.SetEvents(nullptr);
    form.SetValue(matching::check(30), 2);
    form.SetEvents(&log);
    EXPECT_TRUE(entryforms::defs::ToggleCharacter(form, 30));
    EXPECT_EQ(form.Value(matching::check(30)), 1);
    // A frame without a grid ignores presses.
    EXPECT_TRUE(entryforms::defs::FrameMouseDown(gil, form, 0, 100, 100, 1.0f).empty());
}

TEST(ToggleCharacter, ADisabledBoxIsLeftAlone) {
    matching::HeadlessEntryForm form;
    ClickLog log;
    form.SetEvents(&log);
    form.SetEnabled(matching::check(27), false);
    EXPECT_TRUE(entryforms::defs::FrameMouseDown(FormDefinition(store::kGilled), form, 1, 3000, 1800, 1.0f).empty());
    EXPECT_EQ(form.Value(matching::check(27)), 0);
    EXPECT_TRUE(log.clicks.empty());
}

TEST(PictureHitMap, RegionsOverlapExactlyWhereTheMapsSayTheyDo) {
    // Every pair of regions of one picture that shares an area, as
    // "picture first second xMin xMax yMin yMax": a mistyped bound shows up
    // as a missing, extra or changed overlap.
    const std::set<std::string> expected = {
        "imgCapShape 0 1 720 735 15 615",          "imgCapShape 6 7 435 615 2115 2130",
        "imgCapShape 7 8 435 630 2385 2400",       "imgCapShape 8 9 615 630 2520 2670",
        "imgGillShape1 121 122 870 885 1755 2010", "imgGillShape2 129 130 780 855 600 630",
        "imgGillShape2 131 132 795 960 1605 1620", "imgGillShape2 133 134 825 960 2415 2430",
        "imgGillShape2 135 136 720 1035 3150 3165", "imgRing 208 209 915 930 330 915",
        "imgStemShape 141 143 0 540 660 675",      "imgStemShape 143 144 615 645 885 1305",
        "imgStemShape 144 145 615 630 1305 1530",  "imgStemShape 144 146 645 1200 1515 1530",
        "imgStemShape 145 147 300 630 2025 2040",  "imgStemShape 146 147 645 660 2025 2130",
        "imgStemShape 147 149 300 345 2550 2715",  "imgStemShape 152 153 615 855 3765 3795",
    };
    for (auto c : {store::kGilled, store::kVeined}) {
        std::set<std::string> found;
        for (const auto& map : FormDefinition(c).PictureHitMaps) {
            if (map.Event != entryforms::defs::PictureEvent::MouseDown) continue;
            for (std::size_t i = 0; i < map.Regions.size(); ++i)
                for (std::size_t j = i + 1; j < map.Regions.size(); ++j) {
                    const auto& a = map.Regions[i];
                    const auto& b = map.Regions[j];
                    const int x0 = std::max(*a.XMin, *b.XMin), x1 = std::min(*a.XMax, *b.XMax);
                    const int y0 = std::max(*a.YMin, *b.YMin), y1 = std::min(*a.YMax, *b.YMax);
                    if (x0 < x1 && y0 < y1)
                        found.insert(map.Picture + " " + std::to_string(a.Character) + " " + std::to_string(b.Character) +
                                     " " + std::to_string(x0) + " " + std::to_string(x1) + " " + std::to_string(y0) + " " +
                                     std::to_string(y1));
                }
        }
        EXPECT_EQ(found, expected) << FormDefinition(c).FormName;
    }
}
