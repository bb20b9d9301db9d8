#include "entryforms/CaptionColour.h"
#include "tests/entryforms/FrameworkFixture.h"

namespace entryforms::testing {
namespace {

namespace CC = CaptionColour;
constexpr int A = 13, B = 14, C = 15, D = 16;

using ClickModes = FrameworkTest;

TEST_F(ClickModes, PlainCheckIsBlueAndUncheckIsBlackWithoutMarks) {
    click(A);
    EXPECT_EQ(colour(A), CC::Blue);
    EXPECT_EQ(working().Required[A], 0);
    click(A);
    EXPECT_EQ(value(A), 0);
    EXPECT_EQ(colour(A), CC::Black);
    EXPECT_EQ(host.instructionsUnloads, 2);
}

TEST_F(ClickModes, LinkOrPairsTwoBoxesBothWaysAndDisarms) {
    fw.ArmRequired();
    fw.ArmLinkOr();
    // Required with Link Or: the first box is magenta; plain Link Or purple.
    state.RequiredArmed = kFalse;
    click(A);
    EXPECT_EQ(state.LinkOrArmed, kTrue);
    click(B);
    EXPECT_EQ(value(A), 1);
    EXPECT_EQ(value(B), 1);
    EXPECT_EQ(colour(A), CC::Purple);
    EXPECT_EQ(colour(B), CC::Purple);
    EXPECT_EQ(working().OrPartner[A], B);
    EXPECT_EQ(working().OrPartner[B], A);
    EXPECT_EQ(working().AnyOr, kTrue);
    EXPECT_EQ(state.LinkOrArmed, kFalse);
    EXPECT_EQ(state.RequiredArmed, kFalse);
}

TEST_F(ClickModes, LinkOrFirstBoxClickedAgainCancelsThePair) {
    fw.ArmLinkOr();
    click(A);
    click(A);
    EXPECT_EQ(value(A), 0);
    EXPECT_EQ(colour(A), CC::Black);
    EXPECT_EQ(working().OrPartner[A], -1);
    EXPECT_EQ(state.LinkOrArmed, kFalse);
    EXPECT_EQ(state.LinkFirstCharacter, -1);
}

TEST_F(ClickModes, LinkOrOntoABoxLinkedElsewhereDissolvesTheOldPair) {
    fw.ArmLinkOr();
    click(C);
    click(D);
    ASSERT_EQ(working().OrPartner[C], D);
    fw.ArmLinkOr();
    click(A);
    click(C);  // C was checked: the click unchecks it, the mode checks it again
    EXPECT_EQ(value(C), 1);
    EXPECT_EQ(colour(C), CC::PurpleAgain);
    EXPECT_EQ(value(D), 0);
    EXPECT_EQ(colour(D), CC::Black);
    EXPECT_EQ(working().OrPartner[D], -1);
    EXPECT_EQ(working().OrPartner[A], C);
    EXPECT_EQ(working().OrPartner[C], A);
    EXPECT_EQ(state.LinkOrArmed, kFalse);
}

TEST_F(ClickModes, UncheckingOneBoxOfAPairUnchecksThePartner) {
    fw.ArmRequired();
    fw.ArmLinkAnd();
    click(A);
    click(B);
    ASSERT_EQ(working().AndPartner[A], B);
    click(A);
    EXPECT_EQ(value(A), 0);
    EXPECT_EQ(value(B), 0);
    EXPECT_EQ(colour(A), CC::Black);
    EXPECT_EQ(colour(B), CC::Black);
    EXPECT_EQ(working().AndPartner[A], -1);
    EXPECT_EQ(working().AndPartner[B], -1);
    EXPECT_EQ(working().Required[A], 0);
    EXPECT_EQ(working().Required[B], 0);
}

TEST_F(ClickModes, RequiredThenNeverMarksOneBoxGreen) {
    fw.ArmRequired();
    fw.ArmNever();
    click(A);
    EXPECT_EQ(colour(A), CC::Green);
    EXPECT_EQ(working().Required[A], 1);
    EXPECT_EQ(working().Never[A], 1);
    EXPECT_EQ(working().AnyRequired, kTrue);
    EXPECT_EQ(working().AnyNever, kTrue);
    EXPECT_EQ(state.RequiredArmed, kFalse);
    EXPECT_EQ(state.NeverArmed, kFalse);
    click(B);
    EXPECT_EQ(colour(B), CC::Blue);
}

TEST_F(ClickModes, RequiredStaysArmedThroughALinkAndPair) {
    fw.ArmRequired();
    fw.ArmLinkAnd();
    click(A);
    EXPECT_EQ(state.RequiredArmed, kTrue);
    click(B);
    EXPECT_EQ(colour(A), CC::Yellow);
    EXPECT_EQ(colour(B), CC::Yellow);
    EXPECT_EQ(working().Required[A], 1);
    EXPECT_EQ(working().Required[B], 1);
    EXPECT_EQ(working().AndPartner[A], B);
    EXPECT_EQ(working().AnyAnd, kTrue);
    EXPECT_EQ(state.RequiredArmed, kFalse);
}

TEST_F(ClickModes, ArmingWhileAPairIsHalfMadeBlackensTheFirstBox) {
    fw.ArmLinkOr();
    click(A);
    fw.ArmLinkAnd();
    EXPECT_EQ(value(A), 1);
    EXPECT_EQ(colour(A), CC::Black);
    click(B);
    click(C);
    EXPECT_EQ(working().AndPartner[B], C);
    EXPECT_EQ(working().OrPartner[A], -1);
    EXPECT_EQ(colour(B), CC::Orange);
}

TEST_F(ClickModes, NeverOnACheckedBoxRemarksIt) {
    click(A);
    fw.ArmNever();
    click(A);
    EXPECT_EQ(value(A), 1);
    EXPECT_EQ(colour(A), CC::White);
    EXPECT_EQ(working().Never[A], 1);
}

TEST_F(ClickModes, SizePairMarkedRequiredTakesRequiredWithIt) {
    fw.ArmRequired();
    setText("size", "3", 1);
    EXPECT_EQ(program.match.SizeRequired[0], 1);
    EXPECT_EQ(program.match.SizeRequired[1], 1);
    EXPECT_EQ(form().ForeColour({"LabelAbove", 0}), CC::Cyan);
    EXPECT_EQ(form().ForeColour({"LabelAbove", 1}), CC::Cyan);
    click(A);
    EXPECT_EQ(colour(A), CC::Blue);
    EXPECT_EQ(working().Required[A], 0);
}

TEST_F(ClickModes, ShowCharactersModeUndoesEveryClick) {
    tick(A);
    program.match.EntryMode = matching::ShowCharacters;
    const auto before = colour(A);
    click(A);
    click(B);
    EXPECT_EQ(value(A), 1);
    EXPECT_EQ(value(B), 0);
    EXPECT_EQ(colour(A), before);
    EXPECT_EQ(colour(B), CC::Black);
    EXPECT_FALSE(state.ClickGuard);
}

TEST_F(ClickModes, ChangeCharactersModeOnlyColoursAndMarksTheDataChanged) {
    program.match.EntryMode = matching::ChangeCharacters;
    fw.ArmRequired();
    click(A);
    EXPECT_EQ(colour(A), CC::Blue);
    EXPECT_TRUE(session.CharactersChanged());
    EXPECT_EQ(working().Required[A], 0);
    click(A);
    EXPECT_EQ(colour(A), CC::Black);
}

TEST_F(ClickModes, ColourLastMatchShowsTheMarksOfTheLastMatch) {
    auto& last = program.match.LastMatchCriteria;
    last.Checked[A] = last.Checked[B] = last.Checked[C] = last.Checked[D] = 1;
    last.OrPartner[A] = B;
    last.OrPartner[B] = A;
    last.Required[C] = 1;
    last.OrPartner[C] = D;
    last.OrPartner[D] = C;
    last.Never[D] = 1;
    program.match.SizeRequired[2] = program.match.SizeRequired[3] = 1;
    fw.ColourLastMatch();
    EXPECT_EQ(colour(A), CC::PurpleAgain);
    EXPECT_EQ(colour(C), CC::Magenta);
    EXPECT_EQ(colour(D), CC::White);
    EXPECT_EQ(colour(17), CC::Black);
    EXPECT_EQ(form().ForeColour({"LabelAbove", 2}), CC::Cyan);
    EXPECT_EQ(form().ForeColour({"LabelAbove", 0}), CC::Black);
}

TEST_F(ClickModes, RestoreLastMatchReloadsTheFormWithTheLastMatch) {
    tick(40);
    setText("TextFamily", "typed");
    auto& last = program.match.LastMatchCriteria;
    last.Checked[A] = 1;
    last.SizeText[0] = "2";
    last.TextSearch = "Will Show Species with spore";
    last.PercentMatch = 80;
    last.WholeWord = 1;
    fw.RestoreLastMatch();
    EXPECT_EQ(value(40), 0);  // the form was unloaded and came back from its design
    EXPECT_EQ(value(A), 1);
    EXPECT_EQ(colour(A), CC::Blue);
    EXPECT_EQ(text("size", 0), "2");
    EXPECT_EQ(text("TextSearch"), "Will Show Species with spore");
    EXPECT_EQ(text("TextFamily"), "");
    EXPECT_EQ(text("PercentMatch"), "80");
    EXPECT_EQ(form().Value(entryforms::Named("chkWholeWord")), 1);
}

// A mode button pressed and never used is not applied to the ticks the
// last match puts back (Match Common Only, Match All Species and View
// Characters Checked restore them this way).
TEST_F(ClickModes, RestoreLastMatchIgnoresAModeArmedButNeverUsed) {
    auto& last = program.match.LastMatchCriteria;
    last.Checked[A] = last.Checked[C] = 1;
    using Arm = void (Framework::*)();
    for (Arm arm : {&Framework::ArmNever, &Framework::ArmRequired, &Framework::ArmLinkOr, &Framework::ArmLinkAnd}) {
        (fw.*arm)();
        fw.RestoreLastMatch();
        const auto& working = program.match.WorkingCriteria;
        EXPECT_EQ(value(A), 1);
        EXPECT_EQ(value(C), 1);
        for (int i : {A, C}) {
            EXPECT_EQ(working.Never[static_cast<std::size_t>(i)], 0) << i;
            EXPECT_EQ(working.Required[static_cast<std::size_t>(i)], 0) << i;
            EXPECT_EQ(working.OrPartner[static_cast<std::size_t>(i)], -1) << i;
            EXPECT_EQ(working.AndPartner[static_cast<std::size_t>(i)], -1) << i;
            EXPECT_EQ(colour(i), CC::Blue) << i;
        }
        EXPECT_FALSE(state.NeverArmed || state.RequiredArmed || state.LinkOrArmed || state.LinkAndArmed);
    }
}

struct SwatchCase {
    float x, y, scale;
    int toggled;  // -1 none
};

class SwatchPress : public FrameworkTest, public ::testing::WithParamInterface<SwatchCase> {};

TEST_P(SwatchPress, TogglesTheBoxOfTheRowHit) {
    state.ScreenScale = GetParam().scale;
    fw.Frame_MouseDown(1, GetParam().x, GetParam().y);
    for (int i = 13; i <= 32; ++i) EXPECT_EQ(value(i), i == GetParam().toggled ? 1 : 0) << i;
}

INSTANTIATE_TEST_SUITE_P(Frame1, SwatchPress,
                         ::testing::Values(SwatchCase{3000, 1800, 1.0f, 27}, SwatchCase{960, 300, 1.0f, -1},
                                           SwatchCase{1000, 210, 1.0f, -1}, SwatchCase{1000, 500, 1.0f, -1},
                                           SwatchCase{1000, 300, 1.0f, 13}, SwatchCase{1000, 170, 0.8f, 13},
                                           SwatchCase{1000, 380, 0.8f, -1}));

TEST_F(ClickModes, SwatchPressCountsAsTheClickForALinkAndSkipsDisabledBoxes) {
    fw.ArmLinkOr();
    fw.Frame_MouseDown(1, 1000, 300);     // row 0: White, 13
    fw.Frame_MouseDown(1, 3000, 300);     // row 10 of the second column: 23
    EXPECT_EQ(working().OrPartner[13], 23);
    form().SetEnabled(entryforms::check(14), false);
    fw.Frame_MouseDown(1, 1000, 700);
    EXPECT_EQ(value(14), 0);
}

TEST_F(ClickModes, RightClickChoosesTheCharactersHelpLine) {
    fw.CharacterRightClick(298, 1);
    EXPECT_EQ(state.HelpLineIndex, "");
    fw.CharacterRightClick(298, 2);
    EXPECT_EQ(state.HelpLineIndex, "1198");
    state.ContextHelpLines[1198] = "Fishy  \\ Smells of fish";
    fw.ShowWhatsThis();
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].title, "Fishy ");
    EXPECT_EQ(prompter.messages[0].text, "Smells of fish");
    state.ContextHelpLines[1198] = "\\x";
    fw.ShowWhatsThis();
    EXPECT_EQ(prompter.messages[1].title, "");
    state.ContextHelpLines[1198] = "";
    fw.ShowWhatsThis();
    EXPECT_EQ(prompter.messages[2].text, "No \\ in line 1198");
}

}  // namespace
}  // namespace entryforms::testing
