#include "entryforms/CaptionColour.h"
#include "tests/entryforms/FrameworkFixture.h"

namespace entryforms::testing {
namespace {

using entryforms::Named;
namespace CC = CaptionColour;

class FormStates : public FrameworkTest {
protected:
    void SetUp() override {
        LoadSpecies({"Lactarius deliciosus", "Russula emetica"}, {"Russulaceae", "Russulaceae"});
        auto& cat = program.category;
        cat.Characters.Set(0, 13, 1);
        cat.Characters.Set(0, 20, 1);
        cat.Measurements.Set(0, 0, 4.0f);
        cat.Measurements.Set(0, 1, 12.5f);
        cat.Measurements.Set(1, 0, 3.0f);
        cat.Measurements.Set(1, 1, 5.0f);
    }
    void Pick(int species) {
        program.main.CurrentSpecies = static_cast<std::int16_t>(species);
        program.main.CurrentSpeciesName = program.category.LatinNames[static_cast<std::size_t>(species)];
    }
};

TEST_F(FormStates, ResetHidesEverythingAndBlackensCaptions) {
    form().SetForeColour(entryforms::check(3), CC::Blue);
    form().SetForeColour({"LabelAbove", 1}, CC::Cyan);
    setText("txtAddSpeciesText", "old", 2);
    session.OpenFields();
    session.ChangeField(4, true);
    fw.ResetEntryForm();
    for (const char* name : {"SSTab1", "cmdShowMatches", "TextSpecies", "cmdLinkOr", "PercentMatch", "chkWholeWord",
                             "Frame4", "lblChoose"})
        EXPECT_FALSE(form().Visible(Named(name))) << name;
    EXPECT_EQ(colour(3), CC::Black);
    EXPECT_EQ(form().ForeColour({"LabelAbove", 1}), CC::Black);
    EXPECT_EQ(text("txtAddSpeciesText", 2), "");
    EXPECT_FALSE(session.FieldChanged(4));
}

TEST_F(FormStates, ResetWritesTheSpeciesBoxOnlyOutsideIdentify) {
    setText("TextSpecies", "Will Show only Species of Russula");
    fw.ResetEntryForm();
    EXPECT_EQ(text("TextSpecies"), "Will Show only Species of Russula");
    program.match.EntryMode = matching::AddSpecies;
    fw.ResetEntryForm();
    EXPECT_EQ(text("TextSpecies"), kEnterSpeciesName);
    Pick(0);
    fw.ResetEntryForm();
    EXPECT_EQ(text("TextSpecies"), "Lactarius deliciosus");
}

TEST_F(FormStates, LoadSpeciesShowsItsSizesAndCharacters) {
    Pick(0);
    program.match.EntryMode = matching::ChangeCharacters;
    fw.LoadSpeciesIntoForm();
    EXPECT_EQ(text("size", 0), "4");
    EXPECT_EQ(text("size", 1), "12.5");
    EXPECT_EQ(text("size", 2), "0");
    EXPECT_EQ(value(13), 1);
    EXPECT_EQ(colour(13), CC::Blue);
    EXPECT_EQ(value(14), 0);
    EXPECT_EQ(program.match.EntryMode, matching::ChangeCharacters);
    EXPECT_FALSE(session.CharactersChanged());  // the load itself is no edit
    // Undo Changes puts the stored characters back.
    tick(14);
    EXPECT_TRUE(session.CharactersChanged());
    fw.UndoSpeciesChanges();
    EXPECT_EQ(value(14), 0);
}

TEST_F(FormStates, LoadWithNoSpeciesClearsTheBoxes) {
    tick(13);
    setText("size", "5", 0);
    fw.LoadSpeciesIntoForm();
    EXPECT_EQ(value(13), 0);
    EXPECT_EQ(text("size", 0), "0");
}

TEST_F(FormStates, GoodCharactersOnlyRestrictsIdentifyModeOnly) {
    Pick(0);
    program.settings.GoodCharactersOnly = kTrue;
    fw.LoadSpeciesIntoForm();
    int enabled = 0;
    for (int i = 0; i < 498; ++i) enabled += form().Enabled(entryforms::check(i)) ? 1 : 0;
    EXPECT_EQ(enabled, 10);
    EXPECT_TRUE(form().Enabled(entryforms::check(36)));
    EXPECT_FALSE(form().Enabled(entryforms::check(37)));
    fw.GoodCharactersOn();
    enabled = 0;
    for (int i = 0; i < 498; ++i) enabled += form().Enabled(entryforms::check(i)) ? 1 : 0;
    EXPECT_EQ(enabled, 10);
    program.match.EntryMode = matching::ShowCharacters;
    fw.LoadSpeciesIntoForm();
    for (int i = 0; i < 498; ++i) ASSERT_TRUE(form().Enabled(entryforms::check(i)));
}

TEST_F(FormStates, MatchedCharactersAreColouredAgainstTheLastMatch) {
    Pick(0);
    program.main.CurrentListMode = 4;
    auto& last = program.match.LastMatchCriteria;
    last.Checked[13] = last.Checked[14] = last.Checked[20] = 1;
    last.SizeValue[0] = "5";
    last.SizeValue[1] = "10";
    fw.ColourMatchedCharacters();
    EXPECT_EQ(colour(13), CC::MatchedGreen);
    EXPECT_EQ(colour(14), CC::UnmatchedRed);
    EXPECT_EQ(form().ForeColour({"LabelAbove", 0}), CC::MatchedGreen);
    EXPECT_EQ(form().ForeColour({"LabelAbove", 2}), CC::Black);  // pair not entered
    // A "less than" pair: the species' maximum must be below the value.
    last.SizeMode[0] = 1;
    last.SizeValue[0] = "12.5";
    fw.ColourMatchedCharacters();
    EXPECT_EQ(form().ForeColour({"LabelAbove", 1}), CC::UnmatchedRed);
}

TEST_F(FormStates, NeverMarksOfTheListedMatchInvertTheColours) {
    Pick(0);
    program.main.CurrentListMode = 4;
    auto& last = program.match.LastMatchCriteria;
    last.Checked[13] = last.Checked[14] = 1;
    last.Never[13] = last.Never[14] = 1;
    last.AnyNever = kTrue;
    last.SizeValue[0] = "5";
    // A new match has cleared the marks being edited; the colours still
    // follow the match the list shows.
    program.match.WorkingCriteria = matching::MatchCriteria{};
    fw.ColourMatchedCharacters();
    EXPECT_EQ(colour(13), CC::UnmatchedRed);
    EXPECT_EQ(colour(14), CC::MatchedGreen);
    EXPECT_EQ(form().ForeColour({"LabelAbove", 0}), CC::Black);
}

TEST_F(FormStates, ColouringWaitsForTheMatchedList) {
    Pick(0);
    program.match.LastMatchCriteria.Checked[13] = 1;
    fw.ColourMatchedCharacters();
    EXPECT_EQ(colour(13), CC::Black);
}

TEST_F(FormStates, ShowSpeciesCharactersIsReadOnlyUntilUnloaded) {
    Pick(1);
    fw.ShowSpeciesCharactersMode();
    EXPECT_EQ(program.match.EntryMode, matching::ShowCharacters);
    EXPECT_EQ(text("lblChoose"), "MATCHING DATA (NOT A CHARACTER LIST).  YOU CANNOT CHANGE CHECKBOXES");
    EXPECT_TRUE(form().Visible(Named("cmdTextSpeciesNext")));
    EXPECT_FALSE(form().Visible(Named("cmdShowMatches")));
    EXPECT_FALSE(form().Enabled({"cmdChangeNum", 0}));
    EXPECT_TRUE(form().Locked(entryforms::size(0)));
    EXPECT_EQ(text("TextSpecies"), "Russula emetica");
    EXPECT_EQ(text("size", 1), "5");
    // Unloading in this mode enables and unlocks what the mode took away.
    auto& f = form();
    fw.EntryFormUnload();
    EXPECT_TRUE(f.Enabled({"cmdChangeNum", 19}));
    EXPECT_FALSE(f.Locked(entryforms::size(9)));
}

TEST_F(FormStates, ARerunAfterShowingASpeciesKeepsTheCharactersOfTheMatch) {
    Pick(0);
    program.main.CurrentListMode = 4;
    auto& last = program.match.LastMatchCriteria;
    last.Checked[13] = last.Checked[14] = 1;
    last.SizeText[0] = "3";
    fw.ShowSpeciesCharactersMode();
    // Match Common Only: the last match runs again.
    std::int16_t mode = -1;
    host.onMatch = [&] { mode = program.match.EntryMode; };
    fw.RematchLastMatch();
    EXPECT_NE(mode, matching::ShowCharacters);
    std::vector<int> ticked;
    for (int i = 0; i < 498; ++i)
        if (host.matchedCriteria.Checked[static_cast<std::size_t>(i)] == 1) ticked.push_back(i);
    EXPECT_EQ(ticked, (std::vector<int>{13, 14}));
    EXPECT_EQ(host.matchedCriteria.SizeText[0], "3");
    EXPECT_EQ(program.match.WorkingCriteria.Checked[14], 1);
}

TEST_F(FormStates, OtherCategoryShowsTheBrowsingCaption) {
    program.main.CurrentCategory = store::kOther;
    LoadSpecies({"Cordyceps militaris"}, {"Cordycipitaceae"});
    Pick(0);
    fw.ShowSpeciesCharactersMode();
    EXPECT_EQ(text("lblChoose"), "NO MATCHING DATA IN OTHER CATEGORY.  YOU MAY BROWSE SPECIES");
    EXPECT_EQ(text("TextSpecies"), "Cordyceps militaris");
}

TEST_F(FormStates, SaveChangesStoresAndUnloadsInert) {
    program.match.EntryMode = matching::ChangeCharacters;
    form();
    fw.SaveSpeciesChanges();
    EXPECT_EQ(host.savedCharacters, 1);
    EXPECT_EQ(program.match.EntryMode, matching::Inert);
    EXPECT_FALSE(fw.FormLoaded());
    EXPECT_EQ(host.prompts, 1);
}

TEST_F(FormStates, UnloadIfNoArrowKeepsTheFormWhileArrowsNavigate) {
    program.match.EntryMode = matching::ChangeCharacters;
    form();
    session.StepSpecies(matching::ChangeCharacters);
    fw.UnloadIfNoArrow();
    EXPECT_TRUE(fw.FormLoaded());
    EXPECT_EQ(program.match.EntryMode, matching::ChangeCharacters);
    session.Settled();
    fw.UnloadIfNoArrow();
    EXPECT_FALSE(fw.FormLoaded());
}

TEST_F(FormStates, TheSaveQuestionMayUnloadTheFormWhileItUnloads) {
    form();
    session.ChangeCharacters(matching::ChangeCharacters);
    host.onPrompt = [this] { fw.UnloadIfNoArrow(); };
    fw.CancelAddFields();
    EXPECT_FALSE(fw.FormLoaded());
    EXPECT_FALSE(session.CharactersChanged());
    EXPECT_EQ(host.prompts, 1);
}

TEST_F(FormStates, DoneStoresOnlyAValidDescription) {
    session.BeginDescription();
    session.OpenFields();
    host.validateAnswer = false;
    fw.cmdAddFieldsDone_Click();
    EXPECT_TRUE(session.DescriptionPending());
    EXPECT_TRUE(session.FieldsOpen());
    EXPECT_EQ(host.savedDescriptions, 0);
    host.validateAnswer = true;
    fw.cmdAddFieldsDone_Click();
    EXPECT_FALSE(session.DescriptionPending());
    EXPECT_FALSE(session.FieldsOpen());
    EXPECT_EQ(host.savedDescriptions, 1);
}

TEST_F(FormStates, TypingInAFieldMarksItOnlyWhileEditing) {
    setText("txtAddSpeciesText", "x", 3);
    EXPECT_FALSE(session.FieldChanged(3));
    session.OpenFields();
    setText("txtAddSpeciesText", "y", 3);
    EXPECT_TRUE(session.FieldChanged(3));
}

// The checked fields go back on the form before a save: what the program
// puts there changes no mark, neither of a field the user left nor of one
// the user typed in, and typing counts again afterwards.
TEST_F(FormStates, FieldsTheProgramPutsInKeepTheUsersMarks) {
    session.BeginDescription();
    session.OpenFields();
    setText("txtAddSpeciesText", "typed ", 3);
    fw.PutFieldTexts({"put", "put", "", "typed"});
    EXPECT_EQ(text("txtAddSpeciesText", 0), "put");
    EXPECT_FALSE(session.FieldChanged(0));
    EXPECT_FALSE(session.FieldChanged(1));
    EXPECT_TRUE(session.FieldChanged(3));
    setText("txtAddSpeciesText", "x", 1);
    EXPECT_TRUE(session.FieldChanged(1));
}

TEST_F(FormStates, LoadingTheFormWritesTheUnitsAndTheSpeciesBox) {
    program.settings.MeasurementUnits = 1;
    EXPECT_EQ(text("Cm", 0), "in");
    EXPECT_EQ(text("Cm", 5), "in");
    EXPECT_EQ(text("Cm", 6), "um");
    EXPECT_EQ(text("TextSpecies"), kEnterSpeciesName);
    EXPECT_EQ(text("chkWholeWord"), "Whole Word");
    EXPECT_EQ(text("chkMatchCase"), "Match Case");
}

TEST_F(FormStates, NewMatchClearsTheMarksAndShowsAnIdentifyForm) {
    working().Required[5] = 1;
    working().OrPartner[6] = 7;
    working().AnyOr = kTrue;
    program.match.SizeRequired[0] = 1;
    program.match.GenusFilter = "Russula";
    state.LinkOrArmed = kTrue;
    tick(40);
    setText("size", "3", 0);
    fw.MakeANewMatch();
    EXPECT_EQ(value(40), 0);
    EXPECT_EQ(text("size", 0), "0");
    EXPECT_EQ(working().Required[5], 0);
    EXPECT_EQ(working().OrPartner[6], -1);
    EXPECT_EQ(working().AnyOr, kFalse);
    EXPECT_EQ(program.match.SizeRequired[0], 0);
    EXPECT_EQ(program.match.GenusFilter, "");
    EXPECT_EQ(state.LinkOrArmed, kFalse);
    EXPECT_EQ(text("PercentMatch"), "100");
    for (const char* name : {"SSTab1", "cmdShowMatches", "cmdRequired", "PercentMatch", "TextSearch"})
        EXPECT_TRUE(form().Visible(Named(name))) << name;
    EXPECT_FALSE(form().Visible(Named("cmdSaveChanges")));
}

TEST_F(FormStates, ChangeTheMatchPutsTheLastMatchBackColoured) {
    auto& last = program.match.LastMatchCriteria;
    last.Checked[13] = last.Checked[14] = 1;
    last.OrPartner[13] = 14;
    last.OrPartner[14] = 13;
    last.SizeText[0] = "4";
    last.PercentMatch = 90;
    fw.ChangeTheMatch();
    EXPECT_EQ(program.main.RefiningMatch, 1);
    EXPECT_EQ(value(13), 1);
    EXPECT_EQ(colour(13), CC::PurpleAgain);
    EXPECT_EQ(text("size", 0), "4");
    EXPECT_EQ(text("PercentMatch"), "90");
    EXPECT_EQ(working().OrPartner[13], 14);
}

}  // namespace
}  // namespace entryforms::testing
