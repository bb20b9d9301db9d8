// The framework on the real form definitions, headless.
#include <array>

#include "tests/entryforms/FrameworkFixture.h"

namespace entryforms::testing {
namespace {

class DefinitionForms : public ::testing::Test, protected DefinitionStage {
protected:

    int EnabledCount() {
        int n = 0;
        for (int i = 0; i < fw.Design().CharacterCount(); ++i) n += fw.Form().Enabled(entryforms::check(i)) ? 1 : 0;
        return n;
    }
};

TEST_F(DefinitionForms, GoodCharactersLeaveTheGoodSetOfEachForm) {
    program.main.CurrentCategory = store::kGilled;
    fw.GoodCharactersOn();
    EXPECT_EQ(EnabledCount(), 223);
    fw.GoodCharactersOn();
    EXPECT_EQ(EnabledCount(), 223);
    fw.GoodCharactersOff();
    EXPECT_EQ(EnabledCount(), 498);
    program.main.CurrentCategory = store::kVeined;
    fw.GoodCharactersOn();
    EXPECT_EQ(EnabledCount(), 53);
}

TEST_F(DefinitionForms, TheVeinedFormCopiesItsPageCaptionsAndTheGilledFormDoesNot) {
    program.main.CurrentCategory = store::kVeined;
    fw.Form();
    EXPECT_EQ(state.TabCaptions[2], "UNDERSIDE");
    program.main.CurrentCategory = store::kGilled;
    fw.Form();
    EXPECT_EQ(state.TabCaptions[2], "UNDERSIDE");
    EXPECT_EQ(fw.Form().Text({"lblAddSpeciesLabel", 7}), "MILK");
    program.main.CurrentCategory = store::kVeined;
    EXPECT_EQ(fw.Form().Text({"lblAddSpeciesLabel", 7}), "UNDERSIDE");
}

TEST_F(DefinitionForms, HelpLinesOfCharactersAndLabels) {
    program.main.CurrentCategory = store::kVeined;
    fw.CharacterRightClick(298, 2);
    EXPECT_EQ(state.HelpLineIndex, "1198");
    fw.lblAddSpeciesLabel_MouseUp(7, 2);
    EXPECT_EQ(state.HelpLineIndex, "2809");
    program.main.CurrentCategory = store::kGilled;
    fw.CharacterRightClick(298, 2);
    EXPECT_EQ(state.HelpLineIndex, "1198");
    fw.lblAddSpeciesLabel_MouseUp(10, 2);
    EXPECT_EQ(state.HelpLineIndex, "2795");
    program.main.CurrentCategory = store::kBoletes;
    fw.lblAddSpeciesLabel_MouseUp(7, 2);
    EXPECT_EQ(state.HelpLineIndex, "2807");
}

TEST_F(DefinitionForms, GoodCharactersOnlyOnEveryForm) {
    // Boxes left usable on each form; a ticked box that is not a good
    // character keeps its tick while it is disabled.
    const std::pair<store::CategoryIndex, int> kept[] = {
        {store::kBoletes, 60}, {store::kPolypores, 74}, {store::kToothed, 80}, {store::kMorels, 27},
        {store::kCups, 95},    {store::kBirdsNests, 16}, {store::kCorals, 47}, {store::kClubs, 61},
        {store::kJelly, 31},   {store::kCrusts, 91},   {store::kPuffballs, 110}, {store::kTruffles, 120}};
    for (const auto& [category, count] : kept) {
        program.main.CurrentCategory = category;
        SCOPED_TRACE(fw.Design().FormName);
        int outside = 0;
        while (fw.Design().IsGood(outside)) ++outside;
        fw.Form().SetValue(entryforms::check(outside), 1);
        fw.GoodCharactersOn();
        EXPECT_EQ(EnabledCount(), count);
        fw.GoodCharactersOn();
        EXPECT_EQ(EnabledCount(), count);
        EXPECT_FALSE(fw.Form().Enabled(entryforms::check(outside)));
        EXPECT_EQ(fw.Form().Value(entryforms::check(outside)), 1);
        fw.GoodCharactersOff();
        EXPECT_EQ(EnabledCount(), fw.Design().CharacterCount());
    }
    program.main.CurrentCategory = store::kOther;
    fw.GoodCharactersOn();
    fw.GoodCharactersOff();
    EXPECT_EQ(EnabledCount(), 0);
}

TEST_F(DefinitionForms, TabCaptionsKeepWhatAShorterFormDidNotWrite) {
    program.main.CurrentCategory = store::kJelly;
    fw.Form();
    program.main.CurrentCategory = store::kPolypores;
    fw.Form();
    EXPECT_EQ(state.TabCaptions[12], "HYPHAE");
    program.main.CurrentCategory = store::kJelly;
    fw.UnloadAllForms();
    fw.Form();
    const std::array<std::string, 13> expected = {"FRUITBODY", "STEM",          "HABITAT",     "MICROSCOPIC", "HABITAT",
                                                  "ODOR",      "TASTE",         "SPORE DEPOSIT", "CHEMICAL",
                                                  "COLOR CHANGES", "SPORES",    "HYMENIUM",    "HYPHAE"};
    EXPECT_EQ(state.TabCaptions, expected);
    // The Other form stores its first page's caption only.
    program.main.CurrentCategory = store::kOther;
    fw.Form();
    EXPECT_EQ(state.TabCaptions[0], " ");
    EXPECT_EQ(state.TabCaptions[1], "STEM");
    EXPECT_EQ(fw.Form().Value(entryforms::Named("SSTab1")), 0);
}

TEST_F(DefinitionForms, WhatsThisLinesOfTheRelabelledCaptions) {
    const struct {
        store::CategoryIndex category;
        int label;
        const char* line;
    } cases[] = {
        {store::kOther, 6, "2824"},     {store::kBoletes, 7, "2807"}, {store::kClubs, 7, "2791"},
        {store::kBoletes, 8, "2794"},   {store::kCups, 5, "2810"},    {store::kBirdsNests, 8, "2823"},
        {store::kTruffles, 7, "2815"},  {store::kJelly, 18, "2806"},
    };
    for (const auto& c : cases) {
        program.main.CurrentCategory = c.category;
        fw.lblAddSpeciesLabel_MouseUp(c.label, 2);
        EXPECT_EQ(state.HelpLineIndex, c.line) << fw.Design().FormName << " label " << c.label;
    }
    // A left release chooses nothing.
    fw.lblAddSpeciesLabel_MouseUp(0, 1);
    EXPECT_EQ(state.HelpLineIndex, "2806");
    // Character lines follow the categories' running count.
    program.main.CurrentCategory = store::kTruffles;
    fw.CharacterRightClick(213, 2);
    EXPECT_EQ(state.HelpLineIndex, "2784");
    program.main.CurrentCategory = store::kPolypores;
    fw.CharacterRightClick(0, 2);
    EXPECT_EQ(state.HelpLineIndex, "285");
}

TEST_F(DefinitionForms, GilledSwatchGridAndVolvaPicture) {
    program.main.CurrentCategory = store::kGilled;
    fw.Frame_MouseDown(1, 3000, 1800);
    EXPECT_EQ(fw.Form().Value(entryforms::check(27)), 1);
    fw.Frame_MouseDown(5, 1000, 3000);  // between the gilled colour-change rows
    EXPECT_EQ(fw.Form().Value(entryforms::check(444)), 0);
    fw.Picture_Click("imgVolva2");
    EXPECT_EQ(fw.Form().Value(entryforms::check(217)), 1);
    program.main.CurrentCategory = store::kVeined;
    fw.Frame_MouseDown(5, 1000, 3000);
    EXPECT_EQ(fw.Form().Value(entryforms::check(444)), 1);
}

}  // namespace
}  // namespace entryforms::testing
