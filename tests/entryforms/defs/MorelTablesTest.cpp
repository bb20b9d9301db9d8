// The morels form's click-map tables: its two colour grids with their
// swatches, its three shape pictures with their regions, the captions the
// maps name on its boxes, and boxes that stand beside their shapes.
#include "tests/entryforms/defs/MapTableChecks.h"

using namespace entryforms::defs;
using namespace maptables;

namespace {

const EntryFormDefinition& Mor() { return FormDefinition(store::kMorels); }

}  // namespace

TEST(MorelTables, TwoColourGridsOfTheWholePalette) {
    ASSERT_EQ(Mor().SwatchGrids.size(), 2u);
    EXPECT_EQ(static_cast<int>(Mor().Swatches.size()), store::Category(store::kMorels).SwatchCount);
    ExpectPaletteFrame(Mor(), 1, 7, {});
    ExpectPaletteFrame(Mor(), 5, 37, {{11, "Lt.Brown /Buff"}, {13, "Org Brown /Cinnamon"}, {15, "Purple Brn /Wine Brn"}});
}

TEST(MorelTables, PicturesAndTheCaptionsTheyName) {
    ExpectPictures(Mor(), {{"imgCapShape", 0, 80, 257, {}},
                           {"imgSporeOrnamentation", 9, 144, 186, {}},
                           {"imgSporeShape", 8, 80, 156, {70}}});
    // The one bound off the rule: "Warty" begins at 330 plain twips.
    const HitRegion& warty = Mor().HitMapOf("imgSporeOrnamentation")->Regions[1];
    EXPECT_EQ(warty.Character, 72);
    EXPECT_EQ(warty.YMin, Plain(330));
    // The spore-shape frame holds 65, 66 and 68 to 70; 67 is a habitat box.
    EXPECT_EQ(Mor().FrameOfCharacter(67)->Index, 7);
    const std::map<int, std::string> named = {
        {0, "Cup"},
        {1, "Disc"},
        {2, "Saddle"},
        {3, "Convoluted"},
        {4, "Pitted"},
        {5, "Thimble"},
        {6, "Wrinkled"},
        {65, "Round"},
        {66, "Elliptic    L< 2 x W"},
        {67, "Summer"},
        {68, "Cylindric  L> 2 x W"},
        {69, "Spindle- shaped (Fusiform)"},
        {70, "2-spored asci"},
        {71, "Smooth"},
        {72, "Warty"},
        {73, "Reticulate"},
        {74, "Apiculate"},
        {75, "1 droplet"},
        {76, "2 droplets"},
        {77, "3 droplets"},
    };
    for (const auto& [k, caption] : named) EXPECT_EQ(Mor().CharacterList[static_cast<std::size_t>(k)], caption) << k;
}

TEST(MorelTables, APressAtWholeTwipsTogglesAtMostOneBox) {
    for (const PictureHitMap& map : Mor().PictureHitMaps)
        for (float s : {1.0f, 0.8f}) EXPECT_TRUE(WholeTwipOverlaps(map, s).empty()) << map.Picture << " " << s;
}

TEST(MorelTables, ShapeBoxesStandBesideTheirShapes) {
    for (int frame : {0, 8, 9}) ExpectBoxesBesideTheirShapes(Mor(), frame);
}
