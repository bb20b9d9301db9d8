#include "entryforms/CaptionColour.h"
#include "entryforms/Steps.h"
#include "tests/entryforms/FrameworkFixture.h"

namespace entryforms::testing {
namespace {

TEST(SizeValue, ReadsTheLeadingNumberLikeTheSpinButtonsDo) {
    const std::pair<const char*, double> cases[] = {
        {"2.5", 2.5}, {"", 0}, {"<5", 0}, {">5", 0}, {"abc", 0}, {"1 2", 12}, {"2,5", 2},
        {" 0.4", 0.4}, {"-0.05", -0.05}, {"1e2", 100}, {"3x", 3}, {"2e", 2}, {".5", 0.5},
    };
    for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(ReadSizeValue(text), value) << text;
}

TEST(SizeValue, WritesFifteenSignificantDigitsWithoutTrailingZeros) {
    EXPECT_EQ(FormatSizeValue(0.3 - 0.1), "0.2");
    EXPECT_EQ(FormatSizeValue(0.1 - 0.1), "0");
    EXPECT_EQ(FormatSizeValue(2 + 0.1), "2.1");
    EXPECT_EQ(FormatSizeValue(0.05 - 0.1), "-0.05");
}

TEST(PercentSteps, DownFromHundredAndUpFromZeroFollowTheTable) {
    std::vector<int> down;
    for (std::optional<int> v = 100; (v = PercentStepDown(*v));) down.push_back(*v);
    const std::vector<int> expectDown = {99, 98, 97, 96, 95, 94, 93, 92, 91, 90, 85, 80, 75, 70,
                                         60, 50, 40, 30, 20, 10, 0};
    EXPECT_EQ(down, expectDown);
    std::vector<int> up;
    for (std::optional<int> v = 0; (v = PercentStepUp(*v));) up.push_back(*v);
    const std::vector<int> expectUp = {10, 20, 30, 40, 50, 60, 70, 75, 80, 85, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100};
    EXPECT_EQ(up, expectUp);
}

TEST(PercentSteps, ValuesOffTheStepsAndAboveHundred) {
    EXPECT_EQ(PercentStepDown(89), 80);
    EXPECT_EQ(PercentStepDown(69), 50);
    EXPECT_EQ(PercentStepDown(5), 0);
    EXPECT_EQ(PercentStepUp(65), 70);
    EXPECT_EQ(PercentStepUp(74), 75);
    EXPECT_EQ(PercentStepUp(150), 151);
    EXPECT_EQ(PercentStepDown(150), 149);
    EXPECT_EQ(PercentStepDown(0), std::nullopt);
    EXPECT_EQ(PercentStepUp(100), std::nullopt);
}

TEST(PercentValue, BlanksAroundAndHalvesToEven) {
    EXPECT_EQ(PercentValue("    100"), 100);
    EXPECT_EQ(PercentValue("95.5"), 96);
    EXPECT_EQ(PercentValue("94.5"), 94);
    EXPECT_EQ(PercentValue(""), std::nullopt);
    EXPECT_EQ(PercentValue("#"), std::nullopt);
    EXPECT_EQ(PercentValue("."), std::nullopt);
    EXPECT_EQ(PercentValue("40000"), std::nullopt);
}

using Boxes = FrameworkTest;

struct SpinCase {
    int button;
    const char* min;
    const char* max;
    const char* expectMin;
    const char* expectMax;
};

class SpinStep : public FrameworkTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(SpinStep, StepsTheBoxAndKeepsThePairOrdered) {
    const SpinCase& c = GetParam();
    setText("size", c.min, 2);
    setText("size", c.max, 3);
    fw.SpinButtonDown(c.button, false);
    fw.SpinButtonUp(c.button);
    EXPECT_EQ(text("size", 2), c.expectMin);
    EXPECT_EQ(text("size", 3), c.expectMax);
}

INSTANTIATE_TEST_SUITE_P(
    Pair1, SpinStep,
    ::testing::Values(SpinCase{5, "2.5", "2.5", "2.6", "2.6"},   // minimum up drags the maximum
                      SpinCase{5, "2.5", "3", "2.6", "3"},
                      SpinCase{6, "0.4", "0", "0", "0"},         // maximum down on 0: the minimum follows
                      SpinCase{6, "1", "2", "1", "1.9"},
                      SpinCase{4, "0", "2", "0", "2"},           // minimum down on 0 does nothing
                      SpinCase{4, "", "2", "", "2"},
                      SpinCase{4, "0.05", "2", "-0.05", "2"},
                      SpinCase{7, "0", "0.3", "0", "0.4"}));

TEST_F(Boxes, ShiftSetsTheTopValueOfTheUnitsAndLeavesThePartner) {
    setText("size", "5", 1);
    fw.SpinButtonDown(1, true);  // minimum up of pair 0
    EXPECT_EQ(text("size", 0), "100");
    EXPECT_EQ(text("size", 1), "5");
    program.settings.MeasurementUnits = 1;
    fw.SpinButtonDown(3, true);
    EXPECT_EQ(text("size", 1), "40");
    fw.SpinButtonDown(2, true);
    EXPECT_EQ(text("size", 1), "0");
}

TEST_F(Boxes, AHeldButtonRepeatsFromTheTwentySecondTick) {
    fw.SpinButtonDown(3, false);
    EXPECT_EQ(text("size", 1), "0.1");
    EXPECT_TRUE(form().Enabled(entryforms::Named("Timer2")));
    for (int t = 1; t <= 21; ++t) fw.SpinTimerTick();
    EXPECT_EQ(text("size", 1), "0.1");
    fw.SpinTimerTick();  // 22nd
    EXPECT_EQ(text("size", 1), "0.2");
    fw.SpinTimerTick();
    EXPECT_EQ(text("size", 1), "0.3");
    fw.SpinButtonUp(3);
    EXPECT_FALSE(form().Enabled(entryforms::Named("Timer2")));
    fw.SpinTimerTick();
    EXPECT_EQ(text("size", 1), "0.3");
    // A new press starts the count again.
    fw.SpinButtonDown(3, false);
    for (int t = 1; t <= 21; ++t) fw.SpinTimerTick();
    EXPECT_EQ(text("size", 1), "0.4");
}

TEST_F(Boxes, RequiredPairIsClearedByAClickOnItsLabel) {
    fw.ArmRequired();
    setText("size", "4", 3);
    EXPECT_EQ(program.match.SizeRequired[2], 1);
    EXPECT_EQ(form().ForeColour({"LabelAbove", 2}), CaptionColour::Cyan);
    EXPECT_TRUE(state.SizeRequiredPending);
    fw.ClearSizeRequired(2);
    EXPECT_EQ(program.match.SizeRequired[2], 0);
    EXPECT_EQ(program.match.SizeRequired[3], 0);
    EXPECT_EQ(form().ForeColour({"LabelAbove", 3}), CaptionColour::Black);
    EXPECT_EQ(state.RequiredArmed, kFalse);
    EXPECT_EQ(working().AnyRequired, kTrue);
}

TEST_F(Boxes, KeyFiltersKeepOnlyTheirCharacters) {
    for (int key : std::initializer_list<int>{'0', '9', '.', ',', '<', '>', '#', '$', 8}) {
        int k = key;
        fw.FilterSizeKey(0, k);
        EXPECT_EQ(k, key);
    }
    for (int key : std::initializer_list<int>{'a', '-', 13, ' ', '%'}) {
        int k = key;
        fw.FilterSizeKey(0, k);
        EXPECT_EQ(k, 0) << key;
    }
    for (int key : std::initializer_list<int>{'5', '.', '#', 8}) {
        int k = key;
        fw.FilterPercentKey(k);
        EXPECT_EQ(k, key);
    }
    for (int key : std::initializer_list<int>{',', '<', 'x', 13}) {
        int k = key;
        fw.FilterPercentKey(k);
        EXPECT_EQ(k, 0) << key;
    }
}

TEST_F(Boxes, PercentButtonsStepTheDesignTextAndBeepAtTheEnds) {
    EXPECT_EQ(text("PercentMatch"), "    100");
    fw.PercentUp();
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(text("PercentMatch"), "    100");
    fw.PercentDown();
    EXPECT_EQ(text("PercentMatch"), "99");
    setText("PercentMatch", "");
    fw.PercentDown();
    EXPECT_EQ(host.beeps, 2);
    EXPECT_EQ(text("PercentMatch"), "");
}

TEST_F(Boxes, EditModesMarkTheSpeciesDataChanged) {
    setText("size", "1", 0);
    EXPECT_FALSE(session.CharactersChanged());
    program.match.EntryMode = matching::AddSpecies;
    setText("size", "2", 0);
    EXPECT_TRUE(session.CharactersChanged());
}

}  // namespace
}  // namespace entryforms::testing
