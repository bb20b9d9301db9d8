// The cups form's click-map tables: its two colour grids with their
// swatches, its two shape pictures with their regions, the captions the maps
// name on its boxes, and boxes that stand beside their shapes.
#include "tests/entryforms/defs/MapTableChecks.h"

using namespace entryforms::defs;
using namespace maptables;

namespace {

const EntryFormDefinition& Cup() { return FormDefinition(store::kCups); }

}  // namespace

TEST(CupTables, TwoColourGridsOfTheWholePalette) {
    ASSERT_EQ(Cup().SwatchGrids.size(), 2u);
    EXPECT_EQ(Cup().FirstSwatch, 0);
    EXPECT_EQ(static_cast<int>(Cup().Swatches.size()), store::Category(store::kCups).SwatchCount);
    ExpectPaletteFrame(Cup(), 1, 6, {});
    ExpectPaletteFrame(Cup(), 7, 60,
                       {{7, "Violet /Blue"}, {8, "Green /Olive"}, {11, "Lt.Brown /Buff"}, {13, "Org.Brown /Cinnamon"},
                        {15, "Purple Brn /Wine Brn"}});
    // No bound off the rule: X as designed, Y following the screen.
    for (const SwatchGrid& g : Cup().SwatchGrids)
        for (const SwatchColumn& c : g.Columns) {
            EXPECT_EQ(c.Bands, BandRule::Scaled);
            EXPECT_EQ(c.XMin.Scaled, 0);
            EXPECT_EQ(c.XMax.Scaled, 0);
        }
}

TEST(CupTables, PicturesAndTheCaptionsTheyName) {
    ExpectPictures(Cup(), {{"imgUpperSurfaceShape", 0, 80, 260, {}}, {"imgSpores", 11, 140, 240, {122}}});
    const std::map<int, std::string> named = {
        {0, "Cup"},          {1, "Disc"},         {2, "Convex"},          {3, "Ear"},
        {4, "Tubular"},      {5, "Urn"},          {117, "Round"},         {118, "Elliptic"},
        {119, "Cylindric"},  {120, "Thread"},     {121, "Spindle"},       {122, "Unusual"},
        {123, "1 droplet"},  {124, "2 droplets"}, {125, "3 droplets"},    {126, "Smooth"},
        {127, "Warts/Spines"}, {128, "Ridged / Reticulate"}, {129, "Apiculate"}, {130, "Dark"},
        {131, "Thick-walled"}, {132, "1-septate"}, {133, "2-3-septate"},  {134, "Multiseptate"},
    };
    for (const auto& [k, caption] : named) EXPECT_EQ(Cup().CharacterList[static_cast<std::size_t>(k)], caption) << k;
}

TEST(CupTables, APressAtWholeTwipsTogglesAtMostOneBox) {
    // The spore columns and rows overlap by one twip, never at a whole one.
    for (const PictureHitMap& map : Cup().PictureHitMaps)
        for (float s : {1.0f, 0.8f}) EXPECT_TRUE(WholeTwipOverlaps(map, s).empty()) << map.Picture << " " << s;
}

TEST(CupTables, ShapeBoxesStandBesideTheirShapes) {
    ExpectBoxesBesideTheirShapes(Cup(), 0);
    ExpectBoxesBesideTheirShapes(Cup(), 11);
}
