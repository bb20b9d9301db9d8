// The toothed fungi form's click-map tables: grids, swatches and pictures as
// the map tables give them, the captions the maps name on its boxes, and
// captions a reader can tell apart within each frame.
#include "tests/entryforms/defs/MapTableChecks.h"

using namespace maptables;

namespace {

const EntryFormDefinition& Too() { return FormDefinition(store::kToothed); }

}  // namespace

TEST(ToothedTables, GridsRowsAndSwatchesAsTheMapsGiveThem) {
    ExpectGrids(Too(), {{1, 20}, {4, 20}, {6, 20}, {9, 20}, {14, 2}, {16, 2}, {19, 4}, {20, 20}, {21, 20}, {22, 20}});
    ExpectPaletteFrames(Too(), {1, 4, 6, 9, 20, 21, 22});
    // The cap colours' X bounds stand in plain twips, the first column's
    // right bound too.
    const SwatchGrid& cap = *Too().GridOfFrame(1);
    EXPECT_EQ(cap.Columns[0].XMin, Plain(1030));
    EXPECT_EQ(cap.Columns[0].XMax, Plain(1390));
    EXPECT_EQ(cap.Columns[1].XMax, Plain(3380));
    EXPECT_EQ(Too().Frames[16].Swatches.size(), 4u);  // Melzer's: two a row
    // "Not Reacting" stands in the KOH frame without a row.
    EXPECT_TRUE(Too().Frames[19].Holds(213));
    const auto koh = Too().GridOfFrame(19)->Checks();
    EXPECT_EQ(std::count(koh.begin(), koh.end(), 213), 0);
}

TEST(ToothedTables, PicturesAtTheirPixelSizesTickTheBoxesOfTheirFrames) {
    ExpectPictures(Too(), {{"imgCapShape", 0, 78, 260, {}},
                           {"imgSporeShape", 15, 138, 60, {}},
                           {"imgSporeOrnamentation", 17, 142, 183, {}},
                           {"imgStemShape", 8, 77, 270, {}}});
    // Top-shaped and Flat overlap at every scale; the plain right bound of
    // Equal reaches into Widens Down at 0.8 only.
    ExpectWholePixelPressesTickOneBox(Too(), {{"imgCapShape", 1.0f, {1, 2}},
                                              {"imgCapShape", 0.8f, {1, 2}},
                                              {"imgStemShape", 0.8f, {120, 121}}});
}

TEST(ToothedTables, TheBoxesTheMapsNameCarryTheMapsCaptions) {
    const std::map<int, std::string> others = {{7, "Violet /Blue"}, {8, "Green /Olive"}, {11, "Lt.Brown /Buff"}};
    auto with = [&](std::map<int, std::string> changes) {
        changes.insert(others.begin(), others.end());
        return ColourWords(changes);
    };
    ExpectRowCaptions(Too(), 1, ColourWords());
    ExpectRowCaptions(Too(), 4, with({{13, "Orange Brown /Cinnamon"}, {15, "Purple Brown /Wine Brown"}}));
    ExpectRowCaptions(Too(), 9, with({{13, "Org.Brown /Cinnamon"}, {15, "Purple Brn /Wine Brn"}}));
    for (int frame : {6, 20, 21, 22})
        ExpectRowCaptions(Too(), frame, with({{13, "Org Brown /Cinnamon"}, {15, "Purple Brn /Wine Brn"}}));
    ExpectRowCaptions(Too(), 14, {"White", "Brown"});
    ExpectRowCaptions(Too(), 16, {"Amyloid", "Inamyloid"});
    ExpectRowCaptions(Too(), 19, {"Greenish", "Black", "Brown", "Violet"});
    ExpectCaptions(Too(), {
        {213, "Not Reacting"},
        {0, "Convex"}, {1, "Top-shaped"}, {2, "Flat"}, {3, "Depressed"}, {4, "Umbilicate"}, {5, "Jelly-like"},
        {6, "Spathulate"}, {7, "Hoof-shaped"}, {8, "Single Spine"}, {9, "Spine Clusters"}, {10, "Compound"},
        {11, "Debris Included"},
        {198, "Round / Nearly Round"}, {199, "Elliptic / Oval"},
        {202, "Smooth"}, {203, "Punctate"}, {204, "Spines"}, {205, "Nodulose"},
        {120, "Equal"}, {121, "Widens Down"}, {122, "Narrows Down"}, {123, "Bulbous"}, {124, "Compound"},
        {125, "Rooting"}, {126, "Central"}, {127, "Off-center"}, {128, "Lateral"}, {129, "Absent"},
    });
    ExpectDistinctCaptionsInEachFrame(Too());
}
