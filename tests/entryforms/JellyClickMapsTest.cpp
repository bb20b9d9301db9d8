// The jelly fungi form's click maps pressed through the framework: every
// swatch row and picture region at both screen scales, the bounds and seams
// between them, the Spatula / Fan overlap, and presses on boxes that good
// characters only disabled.
#include "tests/entryforms/ClickMapPresses.h"

namespace entryforms::testing {
namespace {

// The centre of every swatch row and picture region, at ScreenScale 1.0 and
// 0.8, with the box the press toggles: worked out from the map tables
// themselves, so a mistyped number in the form's tables shows up here.
const std::vector<Press> kEveryRowAndRegion = {
    {1, "", 1260.0f, 457.5f, 1.0f, {9}},
    {1, "", 1260.0f, 847.5f, 1.0f, {10}},
    {1, "", 1260.0f, 1237.5f, 1.0f, {11}},
    {1, "", 1260.0f, 1627.5f, 1.0f, {12}},
    {1, "", 1260.0f, 2017.5f, 1.0f, {13}},
    {1, "", 1260.0f, 2407.5f, 1.0f, {14}},
    {1, "", 1260.0f, 2797.5f, 1.0f, {15}},
    {1, "", 1260.0f, 3187.5f, 1.0f, {16}},
    {1, "", 1260.0f, 3577.5f, 1.0f, {17}},
    {1, "", 1260.0f, 3967.5f, 1.0f, {18}},
    {1, "", 3270.0f, 457.5f, 1.0f, {19}},
    {1, "", 3270.0f, 847.5f, 1.0f, {20}},
    {1, "", 3270.0f, 1237.5f, 1.0f, {21}},
    {1, "", 3270.0f, 1627.5f, 1.0f, {22}},
    {1, "", 3270.0f, 2017.5f, 1.0f, {23}},
    {1, "", 3270.0f, 2407.5f, 1.0f, {24}},
    {1, "", 3270.0f, 2797.5f, 1.0f, {25}},
    {1, "", 3270.0f, 3187.5f, 1.0f, {26}},
    {1, "", 3270.0f, 3577.5f, 1.0f, {27}},
    {1, "", 3270.0f, 3967.5f, 1.0f, {28}},
    {-1, "imgFruitbodyShape", 390.0f, 232.5f, 1.0f, {0}},
    {-1, "imgFruitbodyShape", 795.0f, 704.5f, 1.0f, {1}},
    {-1, "imgFruitbodyShape", 307.0f, 1169.5f, 1.0f, {2}},
    {-1, "imgFruitbodyShape", 906.5f, 1649.5f, 1.0f, {3}},
    {-1, "imgFruitbodyShape", 225.0f, 2002.5f, 1.0f, {4}},
    {-1, "imgFruitbodyShape", 824.5f, 2212.5f, 1.0f, {5}},
    {-1, "imgFruitbodyShape", 300.0f, 2737.0f, 1.0f, {6}},
    {-1, "imgFruitbodyShape", 899.5f, 3157.5f, 1.0f, {7}},
    {-1, "imgFruitbodyShape", 300.0f, 3517.0f, 1.0f, {8}},
    {-1, "imgSpores", 540.0f, 330.0f, 1.0f, {41}},
    {-1, "imgSpores", 540.0f, 1004.5f, 1.0f, {42}},
    {-1, "imgSpores", 540.0f, 1694.5f, 1.0f, {43}},
    {-1, "imgSpores", 540.0f, 2414.5f, 1.0f, {44}},
    {-1, "imgSpores", 540.0f, 3232.0f, 1.0f, {45}},
    {-1, "imgSpores", 1627.0f, 285.0f, 1.0f, {46}},
    {-1, "imgSpores", 1627.0f, 839.5f, 1.0f, {47}},
    {-1, "imgSpores", 1627.0f, 1417.0f, 1.0f, {48}},
    {-1, "imgSpores", 1627.0f, 2024.5f, 1.0f, {49}},
    {-1, "imgSpores", 1627.0f, 2609.5f, 1.0f, {50}},
    {-1, "imgSpores", 1627.0f, 3284.5f, 1.0f, {51}},
    {1, "", 1260.0f, 366.0f, 0.8f, {9}},
    {1, "", 1260.0f, 678.0f, 0.8f, {10}},
    {1, "", 1260.0f, 990.0f, 0.8f, {11}},
    {1, "", 1260.0f, 1302.0f, 0.8f, {12}},
    {1, "", 1260.0f, 1614.0f, 0.8f, {13}},
    {1, "", 1260.0f, 1926.0f, 0.8f, {14}},
    {1, "", 1260.0f, 2238.0f, 0.8f, {15}},
    {1, "", 1260.0f, 2550.0f, 0.8f, {16}},
    {1, "", 1260.0f, 2862.0f, 0.8f, {17}},
    {1, "", 1260.0f, 3174.0f, 0.8f, {18}},
    {1, "", 3270.0f, 366.0f, 0.8f, {19}},
    {1, "", 3270.0f, 678.0f, 0.8f, {20}},
    {1, "", 3270.0f, 990.0f, 0.8f, {21}},
    {1, "", 3270.0f, 1302.0f, 0.8f, {22}},
    {1, "", 3270.0f, 1614.0f, 0.8f, {23}},
    {1, "", 3270.0f, 1926.0f, 0.8f, {24}},
    {1, "", 3270.0f, 2238.0f, 0.8f, {25}},
    {1, "", 3270.0f, 2550.0f, 0.8f, {26}},
    {1, "", 3270.0f, 2862.0f, 0.8f, {27}},
    {1, "", 3270.0f, 3174.0f, 0.8f, {28}},
    {-1, "imgFruitbodyShape", 312.0f, 186.0f, 0.8f, {0}},
    {-1, "imgFruitbodyShape", 636.0f, 563.6000366210938f, 0.8f, {1}},
    {-1, "imgFruitbodyShape", 245.60000610351562f, 935.6000366210938f, 0.8f, {2}},
    {-1, "imgFruitbodyShape", 725.2000122070312f, 1319.5999755859375f, 0.8f, {3}},
    {-1, "imgFruitbodyShape", 180.0f, 1602.0f, 0.8f, {4}},
    {-1, "imgFruitbodyShape", 659.6000366210938f, 1770.0f, 0.8f, {5}},
    {-1, "imgFruitbodyShape", 240.0f, 2189.60009765625f, 0.8f, {6}},
    {-1, "imgFruitbodyShape", 719.6000366210938f, 2526.0f, 0.8f, {7}},
    {-1, "imgFruitbodyShape", 240.0f, 2813.60009765625f, 0.8f, {8}},
    {-1, "imgSpores", 432.0f, 264.0f, 0.8f, {41}},
    {-1, "imgSpores", 432.0f, 803.6000366210938f, 0.8f, {42}},
    {-1, "imgSpores", 432.0f, 1355.5999755859375f, 0.8f, {43}},
    {-1, "imgSpores", 432.0f, 1931.5999755859375f, 0.8f, {44}},
    {-1, "imgSpores", 432.0f, 2585.60009765625f, 0.8f, {45}},
    {-1, "imgSpores", 1301.5999755859375f, 228.0f, 0.8f, {46}},
    {-1, "imgSpores", 1301.5999755859375f, 671.6000366210938f, 0.8f, {47}},
    {-1, "imgSpores", 1301.5999755859375f, 1133.5999755859375f, 0.8f, {48}},
    {-1, "imgSpores", 1301.5999755859375f, 1619.5999755859375f, 0.8f, {49}},
    {-1, "imgSpores", 1301.5999755859375f, 2087.60009765625f, 0.8f, {50}},
    {-1, "imgSpores", 1301.5999755859375f, 2627.60009765625f, 0.8f, {51}},
};

TEST(JellyClickMaps, EverySwatchRowAndPictureRegionTogglesItsBox) {
    CheckPresses(store::kJelly, kEveryRowAndRegion);
}

TEST(JellyClickMaps, BoundsSeamsAndOverlaps) {
    CheckPresses(store::kJelly, {
        // The colour grid at s = 1: a press on a bound hits nothing.
        {1, "", 1080, 400, 1.0f, {}},
        {1, "", 1081, 400, 1.0f, {9}},
        {1, "", 1200, 330, 1.0f, {}},
        {1, "", 1200, 331, 1.0f, {9}},
        {1, "", 1439, 584, 1.0f, {9}},
        {1, "", 1440, 400, 1.0f, {}},
        {1, "", 3090, 400, 1.0f, {}},
        {1, "", 3091, 400, 1.0f, {19}},
        {1, "", 1200, 600, 1.0f, {}},  // between rows 0 and 1
        // At s = 0.8 the first row is 264 < Y < 468; X keeps 1080 < X < 1440.
        {1, "", 1200, 264, 0.8f, {}},
        {1, "", 1200, 265, 0.8f, {9}},
        {1, "", 1200, 467, 0.8f, {9}},
        {1, "", 1200, 468, 0.8f, {}},
        {1, "", 1081, 300, 0.8f, {9}},
        {1, "", 1439, 300, 0.8f, {9}},
        {1, "", 1440, 300, 0.8f, {}},
        {1, "", 3449, 300, 0.8f, {19}},
        // Frames without a grid.
        {0, "", 500, 500, 1.0f, {}},
        {2, "", 500, 500, 1.0f, {}},
        {6, "", 500, 500, 1.0f, {}},
        // Cup and Flat-topped meet one twip apart.
        {-1, "imgFruitbodyShape", 500, 464, 1.0f, {0}},
        {-1, "imgFruitbodyShape", 800, 464, 1.0f, {}},
        {-1, "imgFruitbodyShape", 500, 465, 1.0f, {1}},
        {-1, "imgFruitbodyShape", 300, 465, 1.0f, {}},
        // Spatula, then Fan; the seam between Cylindric and Spatula.
        {-1, "imgFruitbodyShape", 500, 2450, 1.0f, {5, 6}},
        {-1, "imgFruitbodyShape", 449.5f, 2000, 1.0f, {4, 5}},
        {-1, "imgFruitbodyShape", 449, 2000, 1.0f, {4}},
        {-1, "imgFruitbodyShape", 450, 2000, 1.0f, {5}},
        // At s = 0.8 Cup is X < 624, Y < 372.
        {-1, "imgFruitbodyShape", 623, 371, 0.8f, {0}},
        {-1, "imgFruitbodyShape", 624, 200, 0.8f, {}},
        {-1, "imgFruitbodyShape", 300, 372, 0.8f, {}},
        // Open sides reach the picture's corners.
        {-1, "imgFruitbodyShape", 0, 0, 1.0f, {0}},
        {-1, "imgFruitbodyShape", 300, 3974, 1.0f, {8}},
        {-1, "imgFruitbodyShape", 900, 3974, 1.0f, {}},
        // The spores' two halves meet at 1079/1080.
        {-1, "imgSpores", 1079, 300, 1.0f, {41}},
        {-1, "imgSpores", 1080, 300, 1.0f, {46}},
        {-1, "imgSpores", 1079.5f, 300, 1.0f, {41, 46}},
        {-1, "imgSpores", 2000, 3600, 1.0f, {51}},
        {-1, "imgSpores", 500, 3600, 1.0f, {45}},
    });
}

class JellyForm : public FrameworkTest {
protected:
    EntryForms realForms{DefinitionDesigns(), EntryForms::HeadlessBuilder()};
    Framework real{program, state, session, host, realForms, prompter};
    void SetUp() override { program.main.CurrentCategory = store::kJelly; }
};

TEST_F(JellyForm, TheSameSwatchTwiceLeavesTheBoxAsItWasWithTwoClicks) {
    ClickRecorder recorder(real);
    real.Form().SetEvents(&recorder);
    real.Frame_MouseDown(1, 3270, 3967.5f);  // Black, 28
    EXPECT_EQ(real.Form().Value(entryforms::check(28)), 1);
    real.Frame_MouseDown(1, 3270, 3967.5f);
    EXPECT_EQ(real.Form().Value(entryforms::check(28)), 0);
    EXPECT_EQ(recorder.clicks, (std::vector<int>{28, 28}));
    real.Form().SetEvents(&real);
}

TEST_F(JellyForm, PressesLeaveABoxThatGoodCharactersOnlyDisabled) {
    real.GoodCharactersOn();
    // Spatula (5) is no good character, Fan (6) neither; Convoluted (3) is.
    real.Picture_MouseDown("imgFruitbodyShape", 500, 2450);
    EXPECT_EQ(real.Form().Value(entryforms::check(5)), 0);
    EXPECT_EQ(real.Form().Value(entryforms::check(6)), 0);
    real.Picture_MouseDown("imgFruitbodyShape", 900, 1650);
    EXPECT_EQ(real.Form().Value(entryforms::check(3)), 1);
    // Cream (10) is not one; Yellow (11) is.
    real.Frame_MouseDown(1, 1260, 847.5f);
    EXPECT_EQ(real.Form().Value(entryforms::check(10)), 0);
    real.Frame_MouseDown(1, 1260, 1237.5f);
    EXPECT_EQ(real.Form().Value(entryforms::check(11)), 1);
    // A ticked box that good characters only disabled stays ticked.
    real.GoodCharactersOff();
    real.Picture_MouseDown("imgSpores", 1627, 1417);  // 2-5-septate, 48: a good one
    real.Picture_MouseDown("imgSpores", 1627, 285);   // Non-septate, 46: not one
    real.GoodCharactersOn();
    real.Picture_MouseDown("imgSpores", 1627, 285);
    EXPECT_EQ(real.Form().Value(entryforms::check(46)), 1);
    EXPECT_EQ(real.Form().Value(entryforms::check(48)), 1);
}

}  // namespace
}  // namespace entryforms::testing
