// The bird's nests form's click-map tables: its three colour grids with
// their swatches (shape1 20 to 79), its two shape pictures with their
// regions, the captions the maps name on its boxes, and boxes that stand
// beside their shapes.
#include "tests/entryforms/defs/MapTableChecks.h"

using namespace entryforms::defs;
using namespace maptables;

namespace {

const EntryFormDefinition& Bir() { return FormDefinition(store::kBirdsNests); }

}  // namespace

TEST(BirdsNestTables, ThreeColourGridsOfSwatchesTwentyToSeventyNine) {
    ASSERT_EQ(Bir().SwatchGrids.size(), 3u);
    EXPECT_EQ(Bir().FirstSwatch, 20);
    ASSERT_EQ(static_cast<int>(Bir().Swatches.size()) + Bir().FirstSwatch, store::Category(store::kBirdsNests).SwatchCount);
    EXPECT_EQ(Bir().Swatches.front().Index, 20);
    EXPECT_EQ(Bir().Swatches.back().Index, 79);
    EXPECT_EQ(Bir().Frames[2].Swatches.front(), 20);
    EXPECT_EQ(Bir().Frames[4].Swatches.front(), 40);
    EXPECT_EQ(Bir().Frames[7].Swatches.front(), 60);
    ExpectPaletteFrame(Bir(), 2, 7,
                       {{7, "Violet /Blue"}, {8, "Green /Olive"}, {11, "Lt.Brown /Buff"}, {13, "Orange Brown /Cinnamon"},
                        {15, "Purple Brown /Wine Brown"}});
    ExpectPaletteFrame(Bir(), 4, 32, {{11, "Lt.Brown /Buff"}, {13, "Org Brown /Cinnamon"}, {15, "Purple Brn /Wine Brn"}});
    ExpectPaletteFrame(Bir(), 7, 62,
                       {{7, "Violet /Blue"}, {8, "Green /Olive"}, {11, "Lt.Brown /Buff"}, {13, "Org.Brown /Cinnamon"},
                        {15, "Purple Brn /Wine Brn"}});
    // Only the first column of the exterior colours adds its offset after
    // the scaling; the bands are 255 high there and 225 in the other two.
    EXPECT_EQ(Bir().GridOfFrame(2)->Columns[0].Bands, BandRule::TopOffsetUnscaled);
    EXPECT_EQ(Bir().GridOfFrame(2)->Columns[1].Bands, BandRule::Scaled);
    EXPECT_EQ(Bir().GridOfFrame(2)->BandHeight, 255);
    EXPECT_EQ(Bir().GridOfFrame(4)->BandHeight, 225);
    EXPECT_EQ(Bir().GridOfFrame(7)->BandHeight, 225);
    EXPECT_FLOAT_EQ(Bir().GridOfFrame(2)->RowTop(0, 3, 0.8f), 3 * 312 + 270);
    EXPECT_FLOAT_EQ(Bir().GridOfFrame(2)->RowTop(1, 3, 0.8f), 3 * 312 + 216);
}

TEST(BirdsNestTables, PicturesAndTheCaptionsTheyName) {
    ExpectPictures(Bir(), {{"imgNestShape", 0, 80, 132, {}}, {"imgEggShape", 6, 70, 234, {}}});
    const std::map<int, std::string> named = {
        {0, "Cylindric"},  {1, "Obconic"},      {2, "Cup"},       {3, "Spherical"},
        {56, "With Cord"}, {57, "Without Cord"}, {58, "Disc-like"}, {59, "Spherical"},
        {60, "Triangular"}, {61, "Irregular"},
    };
    for (const auto& [k, caption] : named) EXPECT_EQ(Bir().CharacterList[static_cast<std::size_t>(k)], caption) << k;
}

TEST(BirdsNestTables, NoTwoRegionsShareAPress) {
    for (const PictureHitMap& map : Bir().PictureHitMaps)
        for (float s : {1.0f, 0.8f}) EXPECT_TRUE(WholeTwipOverlaps(map, s).empty()) << map.Picture << " " << s;
}

TEST(BirdsNestTables, ShapeBoxesStandBesideTheirShapes) {
    ExpectBoxesBesideTheirShapes(Bir(), 0);
    ExpectBoxesBesideTheirShapes(Bir(), 6);
}
