#include "entryforms/CaptionColour.h"
#include "tests/entryforms/FrameworkFixture.h"

namespace entryforms::testing {
namespace {

using entryforms::Named;

class ShowMatchesTest : public FrameworkTest {
protected:
    void SetUp() override {
        LoadSpecies({"Agaricus augustus*", "Agaricus campestris", "Amanita muscaria", "Russula emetica"},
                    {"Agaricaceae", "Agaricaceae", "Amanitaceae", " Russulaceae"});
    }
};

TEST_F(ShowMatchesTest, RunsTheEngineOnTheTidiedFormAndUnloadsIt) {
    tick(13);
    setText("size", "3", 1);      // empty minimum takes the maximum
    setText("size", "", 0);
    setText("size", "2", 2);      // empty maximum takes the minimum
    setText("size", "", 3);
    setText("size", "", 4);       // both empty: "0"
    setText("size", "", 5);
    setText("size", "0.0", 6);    // "0.0" is a value, not the empty "0"
    setText("size", "0", 7);
    form().SetValue(Named("SSTab1"), 3);
    std::vector<std::string> seen;
    host.onMatch = [&] {
        ASSERT_TRUE(fw.FormLoaded());
        for (int k = 0; k < 8; ++k) seen.push_back(text("size", k));
        EXPECT_EQ(form().Value(Named("SSTab1")), 0);
        EXPECT_EQ(value(13), 1);
    };
    fw.ShowMatches();
    EXPECT_EQ(host.matchRuns, 1);
    EXPECT_EQ(host.parses, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "3", "2", "2", "0", "0", "0.0", "0.0"}));
    EXPECT_FALSE(fw.FormLoaded());
    EXPECT_EQ(host.findBoxUnloads, 1);
    // The next touch loads the form from its design.
    EXPECT_EQ(value(13), 0);
    EXPECT_EQ(text("size", 0), "0");
    EXPECT_EQ(text("PercentMatch"), "    100");
}

TEST_F(ShowMatchesTest, ANewMatchResetsTheCandidatesAndDisablesTheUndoMenus) {
    program.match.MatchFlags = {0, 1, 0, 1};
    program.match.MatchPercent = {0, 90, 0, 100};
    std::vector<std::int16_t> flagsSeen;
    host.onMatch = [&] {
        flagsSeen = program.match.MatchFlags;
        // The engine takes the flags of the listed match as its undo copy.
        EXPECT_TRUE(program.match.PendingUndoTaken);
        EXPECT_EQ(program.match.PendingUndoFlags, (std::vector<std::int16_t>{0, 1, 0, 1}));
        EXPECT_EQ(program.match.PendingUndoPercent, (std::vector<std::int16_t>{0, 90, 0, 100}));
    };
    fw.ShowMatches();
    EXPECT_EQ(flagsSeen, (std::vector<std::int16_t>{1, 1, 1, 1}));
    EXPECT_FALSE(host.menus.at("mnuSorvantaUndoLastMatch"));
    EXPECT_FALSE(host.menus.at("mnuSorvantaRevertToGenusOnly"));
}

TEST_F(ShowMatchesTest, AChangedMatchKeepsTheCandidatesAndTheMenus) {
    program.main.RefiningMatch = 1;
    program.match.MatchFlags = {0, 1, 0, 1};
    std::vector<std::int16_t> flagsSeen;
    host.onMatch = [&] { flagsSeen = program.match.MatchFlags; };
    fw.ShowMatches();
    EXPECT_EQ(flagsSeen, (std::vector<std::int16_t>{0, 1, 0, 1}));
    EXPECT_FALSE(program.match.PendingUndoTaken);
    EXPECT_TRUE(host.menus.empty());
}

TEST_F(ShowMatchesTest, TheRunGetsWhatTheFormHoldsAndItsProgressBar) {
    // Lower on the compact layout of a small screen; on a form scaled down to
    // fit a low work area (9000 x scale high) it stays 800 above the bottom.
    struct Case {
        float scale;
        int largeScreen;
        int top;
    };
    for (const Case& k : {Case{0.8f, 0, 6725}, Case{1.0f, 0, 8200}, Case{0.78f, 0, 7020 - 800},
                          Case{0.8f, 1, 7200 - 800}}) {
        SCOPED_TRACE(k.scale);
        const bool compact = k.scale == 0.8f && k.largeScreen == 0;
        state.ScreenScale = k.scale;
        state.LargeScreen = k.largeScreen;
        tick(13);
        setText("size", "2", 0);
        setText("PercentMatch", "70");
        form().SetValue(Named("chkWholeWord"), 1);
        working().Never[13] = 1;
        int top = 0, left = -1;
        double fill = -1.0;
        bool shown = false;
        host.onMatch = [&] {
            auto& f = dynamic_cast<entryforms::HeadlessEntryForm&>(form());
            top = f.Top(Named("shape2"));
            left = f.Left(Named("shape3"));
            fill = f.FillFraction(Named("shape3"));
            shown = f.Visible(Named("shape2")) && f.Visible(Named("shape3"));
        };
        fw.ShowMatches();
        EXPECT_EQ(top, k.top);
        if (compact) {
            EXPECT_EQ(left, 225);
        }
        EXPECT_TRUE(shown);
        EXPECT_EQ(fill, 0.5);  // the share the run reported
        const matching::MatchCriteria& c = host.matchedCriteria;
        EXPECT_EQ(c.Checked[13], 1);
        EXPECT_EQ(c.Never[13], 1);  // the marks the clicks set
        EXPECT_EQ(c.SizeText[0], "2");
        EXPECT_EQ(c.SizeText[1], "2");
        EXPECT_EQ(c.WholeWord, 1);
        EXPECT_EQ(host.matchedPercent, "70");
    }
}

// Revert to Genus Only is a new match on the genus alone: every mark, size
// mark, word and family filter of the match before is gone, the run is at
// 100 % without lowering, and the form is never shown.
TEST_F(ShowMatchesTest, RevertToGenusOnlyRunsANewMatchOnTheGenusAlone) {
    program.match.MatchFlags = {0, 1, 0, 1};
    program.match.WorkingCriteria.Required[13] = 1;
    program.match.WorkingCriteria.AnyRequired = store::kTrue;
    program.match.SizeRequired[2] = 1;
    program.match.SearchText = "spore";
    program.match.FamilyFilter = "Amanitaceae";
    program.match.GenusFilter = "Amanita";
    program.match.EntryMode = matching::Inert;
    state.NeverArmed = store::kTrue;
    bool formShown = true;
    host.onMatch = [&] { formShown = fw.FormLoaded(); };

    fw.RevertToGenusOnly(program.match.GenusFilter);
    EXPECT_EQ(host.matchRuns, 1);
    EXPECT_FALSE(formShown);
    EXPECT_EQ(host.matchedPercent, "100");
    EXPECT_FALSE(host.matchedReduce);
    EXPECT_EQ(host.matchedCriteria.Checked, (matching::MatchCriteria().Checked));
    EXPECT_EQ(host.matchedCriteria.Required[13], 0);
    EXPECT_EQ(host.matchedCriteria.TextSpecies, std::string(kWillShowOnly) + "Amanita");
    EXPECT_EQ(program.match.GenusFilter, "Amanita");
    EXPECT_EQ(program.match.FamilyFilter, "");
    EXPECT_EQ(program.match.SearchText, "");
    EXPECT_EQ(program.match.SizeRequired[2], 0);
    EXPECT_EQ(program.match.EntryMode, matching::Identify);
    EXPECT_EQ(state.NeverArmed, store::kFalse);
    EXPECT_FALSE(host.menus.at("mnuSorvantaUndoLastMatch"));  // a new match: the undo copy is taken anew
}

TEST_F(ShowMatchesTest, ARerunSetsTheFiltersFromTheKeptBoxesWithoutTheForm) {
    matching::MatchCriteria kept;
    kept.Checked[13] = 1;
    kept.SizeText[2] = "<4";
    kept.TextSearch = "Will Show Species with spore";
    kept.TextFamily = kFamilyHint;
    kept.TextSpecies = "Will Show only Species of Amanita";
    program.match.GenusFilter = "Amanita";
    program.match.SearchText.clear();  // as Make a New Match leaves it
    tick(20);                          // an open form's own ticks are not the match's
    state.RequiredArmed = store::kTrue;  // armed but never used
    fw.Rematch(kept, "70", false);
    EXPECT_EQ(host.matchRuns, 1);
    EXPECT_EQ(program.match.SearchText, "spore");
    EXPECT_EQ(host.parses, 1);
    EXPECT_EQ(program.match.GenusFilter, "Amanita");
    EXPECT_EQ(program.match.FamilyFilter, "");
    EXPECT_EQ(host.matchedCriteria.Checked[20], 0);
    EXPECT_EQ(host.matchedCriteria.Checked[13], 1);
    EXPECT_EQ(host.matchedCriteria.SizeText[3], "<4");
    EXPECT_EQ(host.matchedCriteria.Required[13], 0);
    EXPECT_EQ(host.matchedPercent, "70");
    EXPECT_FALSE(fw.FormLoaded());
    EXPECT_EQ(host.findBoxUnloads, 1);
    EXPECT_FALSE(state.RequiredArmed);
}

struct WordCase {
    const char* typed;
    const char* before;
    const char* expectSearch;
    const char* expectBox;
};

class WordBox : public ShowMatchesTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(WordBox, ShowMatchesTurnsTheWordBoxIntoTheSearchText) {
    program.match.SearchText = GetParam().before;
    setText("TextSearch", GetParam().typed);
    std::string box;
    host.onMatch = [&] { box = text("TextSearch"); };
    fw.ShowMatches();
    EXPECT_EQ(program.match.SearchText, GetParam().expectSearch);
    EXPECT_EQ(box, GetParam().expectBox);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordBox,
    ::testing::Values(WordCase{"", "old", "", kSearchHint}, WordCase{kSearchHint, "old", "", kSearchHint},
                      WordCase{"Will Show Species with spore", "old", "spore", "Will Show Species with spore"},
                      WordCase{"x Will Show Species with spore", "old", "old", "x Will Show Species with spore"},
                      WordCase{"spore", "", "spore", "Will Show Species with spore"}));

TEST_F(ShowMatchesTest, GenusAndFamilyBoxesAreLookedUpInAnyLetterCase) {
    setText("TextSpecies", " 'aga");
    setText("TextFamily", "russ");
    std::string genusBox, familyBox;
    host.onMatch = [&] {
        genusBox = text("TextSpecies");
        familyBox = text("TextFamily");
    };
    fw.ShowMatches();
    EXPECT_EQ(program.match.GenusFilter, "Agaricus");
    EXPECT_EQ(genusBox, "Will Show only Species of Agaricus");
    EXPECT_EQ(program.match.FamilyFilter, "Russulaceae");
    EXPECT_EQ(familyBox, "Will Show only Species of Russulaceae");
}

TEST_F(ShowMatchesTest, UnknownNamesGiveTheHintsAndNoFilter) {
    program.match.GenusFilter = "Old";
    setText("TextSpecies", "Boletus");
    setText("TextFamily", "Text1");
    std::string genusBox, familyBox;
    host.onMatch = [&] {
        genusBox = text("TextSpecies");
        familyBox = text("TextFamily");
    };
    fw.ShowMatches();
    EXPECT_EQ(program.match.GenusFilter, "");
    EXPECT_EQ(genusBox, kGenusHint);
    EXPECT_EQ(familyBox, kFamilyHint);
}

// A box showing its hint (or the program's species prompt) is empty: its
// words are never looked up as a name, even where a name starts with them.
TEST_F(ShowMatchesTest, BoxesShowingTheirHintsAreEmpty) {
    LoadSpecies({"Enter Species Namea x", "To narrow to 1 genus, type and press Enterus x"},
                {"To narrow to 1 family, type and press Enteraceae", "Agaricaceae"});
    for (const char* genusText : {kGenusHint, kEnterSpeciesName}) {
        setText("TextSpecies", genusText);
        setText("TextFamily", kFamilyHint);
        std::string genusBox, familyBox;
        host.onMatch = [&] {
            genusBox = text("TextSpecies");
            familyBox = text("TextFamily");
        };
        fw.ShowMatches();
        EXPECT_EQ(program.match.GenusFilter, "") << genusText;
        EXPECT_EQ(program.match.FamilyFilter, "") << genusText;
        EXPECT_EQ(genusBox, kGenusHint);
        EXPECT_EQ(familyBox, kFamilyHint);
    }
}

TEST_F(ShowMatchesTest, AnAcceptedFilterSurvivesShowMatches) {
    program.match.GenusFilter = "Amanita";
    setText("TextSpecies", "Will Show only Species of Amanita");
    fw.ShowMatches();
    EXPECT_EQ(program.match.GenusFilter, "Amanita");
}

TEST_F(ShowMatchesTest, AnEngineErrorLeavesTheFormLoaded) {
    host.onMatch = [] { throw std::runtime_error("engine"); };
    EXPECT_THROW(fw.ShowMatches(), std::runtime_error);
    EXPECT_TRUE(fw.FormLoaded());
}

TEST_F(ShowMatchesTest, GenusEnterCapitalisesAndComparesExactly) {
    int enter = kEnterKey;
    setText("TextSpecies", "agaricus");
    fw.SpeciesBoxKeyPress(enter);
    EXPECT_EQ(text("TextSpecies"), "Will Show only Species of Agaricus");
    EXPECT_EQ(program.match.GenusFilter, "Agaricus");
    setText("TextSpecies", "  ''\" ");
    fw.SpeciesBoxKeyPress(enter);
    EXPECT_EQ(text("TextSpecies"), kGenusHint);
    int other = 'a';
    setText("TextSpecies", "amanita");
    fw.SpeciesBoxKeyPress(other);
    EXPECT_EQ(text("TextSpecies"), "amanita");
    EXPECT_EQ(other, 'a');
}

// Enter on a name the category does not hold says so: the box keeps the
// typed name for the user to correct, and no filter is left from before.
TEST_F(ShowMatchesTest, EnterOnAnUnknownGenusOrFamilySaysSo) {
    struct Case {
        const char* box;
        const char* earlier;  // the box's text from an earlier Enter
        const char* typed;
        const char* kept;  // what the box shows after the message
    } cases[] = {
        {"TextSpecies", "", "boletus", "boletus"},
        {"TextSpecies", "Will Show only Species of Agaricus", "Will Show only Species of Boletus", "Boletus"},
        {"TextFamily", "", " boletaceae", "boletaceae"},
        {"TextFamily", "Will Show only Species of Amanitaceae", "Will Show only Species of Bolet", "Bolet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const bool genus = std::string(c.box) == "TextSpecies";
        int enter = kEnterKey;
        prompter.messages.clear();
        if (*c.earlier) {
            setText(c.box, c.earlier);
            genus ? fw.SpeciesBoxKeyPress(enter) : fw.FamilyBoxKeyPress(enter);
            ASSERT_TRUE(prompter.messages.empty());
            ASSERT_FALSE((genus ? program.match.GenusFilter : program.match.FamilyFilter).empty());
        }
        setText(c.box, c.typed);
        genus ? fw.SpeciesBoxKeyPress(enter) : fw.FamilyBoxKeyPress(enter);
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0].text, std::string("No ") + (genus ? "genus" : "family") +
                                                 " in this category begins with \"" + c.kept + "\".");
        EXPECT_EQ(text(c.box), c.kept);
        EXPECT_EQ(genus ? program.match.GenusFilter : program.match.FamilyFilter, "");
    }
}

TEST_F(ShowMatchesTest, FamilyAndWordEnter) {
    int enter = kEnterKey;
    setText("TextFamily", "amani");
    fw.FamilyBoxKeyPress(enter);
    EXPECT_EQ(text("TextFamily"), "Will Show only Species of Amanitaceae");
    EXPECT_EQ(program.match.FamilyFilter, "Amanitaceae");
    fw.FamilyBoxKeyPress(enter);  // Enter again keeps it
    EXPECT_EQ(program.match.FamilyFilter, "Amanitaceae");

    setText("TextSearch", kSearchHint);
    fw.SearchBoxKeyPress(enter);
    EXPECT_EQ(program.match.SearchText, "");
    setText("TextSearch", "spore");
    fw.SearchBoxKeyPress(enter);
    EXPECT_EQ(text("TextSearch"), "Will Show Species with spore");
    EXPECT_EQ(program.match.SearchText, "spore");
    fw.SearchBoxKeyPress(enter);
    EXPECT_EQ(program.match.SearchText, "spore");
}

class Navigation : public ShowMatchesTest {
protected:
    void SetUp() override {
        ShowMatchesTest::SetUp();
        host.rows = {"Agaricus augustus*", "Amanita muscaria", "Russula emetica"};
        host.rowSpecies = {0, 2, 3};
        program.main.ListItemSpecies = {0, 2, 3};
        host.onSelect = [this](int row) {
            program.main.CurrentSpecies = static_cast<std::int16_t>(host.rowSpecies[static_cast<std::size_t>(row)]);
            program.main.CurrentSpeciesName = host.rows[static_cast<std::size_t>(row)];
        };
        program.category.Characters.Set(2, 13, 1);
        program.category.Measurements.Set(2, 0, 8.5f);
    }
};

TEST_F(Navigation, ArrowsBeepAtTheEndsOfTheList) {
    fw.FirstSpecies();
    EXPECT_EQ(host.beeps, 1);
    host.selected = 2;
    fw.NextSpecies();
    fw.LastSpecies();
    EXPECT_EQ(host.beeps, 3);
    EXPECT_EQ(host.selected, 2);
}

TEST_F(Navigation, AnArrowLoadsTheSpeciesOfTheNewRow) {
    program.match.EntryMode = matching::ShowCharacters;
    host.selected = 0;
    fw.NextSpecies();
    EXPECT_EQ(host.selected, 1);
    EXPECT_EQ(program.main.CurrentSpecies, 2);
    EXPECT_EQ(text("TextSpecies"), "Amanita muscaria");
    EXPECT_EQ(value(13), 1);
    EXPECT_EQ(colour(13), CaptionColour::Blue);
    EXPECT_EQ(text("size", 0), "8.5");
    EXPECT_EQ(program.match.EntryMode, matching::ShowCharacters);
    fw.PreviousSpecies();
    EXPECT_EQ(value(13), 0);
}

TEST_F(Navigation, ArrowsInChangeCharactersKeepTheEditOpen) {
    program.match.EntryMode = matching::ChangeCharacters;
    host.selected = 0;
    host.onPrompt = [this] { fw.UnloadIfNoArrow(); };
    const auto select = host.onSelect;
    host.onSelect = [&, select](int row) {
        select(row);
        host.PromptSaveChanges();  // the list's pick handling asks first
    };
    tick(5);
    fw.LastSpecies();
    EXPECT_TRUE(fw.FormLoaded());
    EXPECT_TRUE(session.Stepped());
    EXPECT_EQ(program.match.EntryMode, matching::ChangeCharacters);
}

TEST_F(Navigation, SpeciesBoxEnterFindsTheRowInShowMode) {
    program.match.EntryMode = matching::ShowCharacters;
    int enter = kEnterKey;
    setText("TextSpecies", "amanita");
    fw.SpeciesBoxKeyPress(enter);
    EXPECT_EQ(host.selected, 1);
    EXPECT_EQ(program.main.CurrentSpecies, 2);
    EXPECT_EQ(value(13), 1);
    EXPECT_EQ(program.match.EntryMode, matching::ShowCharacters);
    setText("TextSpecies", "zzz");
    fw.SpeciesBoxKeyPress(enter);
    EXPECT_EQ(host.selected, 1);
}

TEST_F(Navigation, SpeciesBoxEnterInChangeCharactersStaysInThatMode) {
    program.match.EntryMode = matching::ChangeCharacters;
    int enter = kEnterKey;
    setText("TextSpecies", "russ");
    fw.SpeciesBoxKeyPress(enter);
    EXPECT_EQ(program.main.CurrentSpecies, 3);
    EXPECT_EQ(program.match.EntryMode, matching::ChangeCharacters);
    EXPECT_TRUE(session.Stepped());
}

}  // namespace
}  // namespace entryforms::testing
