// The framework on the real form definitions, headless.
#include "tests/entryforms/FrameworkFixture.h"

namespace entryforms::testing {
namespace {

class DefinitionForms : public ::testing::Test {
protected:
    matching::Program program;
    FormState state;
    RecordingHost host;
    platform::ScriptedPrompter prompter;
    EntryForms forms{DefinitionDesigns(), EntryForms::HeadlessBuilder()};
    Framework fw{program, state, host, forms, prompter};

    int EnabledCount() {
        int n = 0;
        for (int i = 0; i < fw.Design().CharacterCount(); ++i) n += fw.Form().Enabled(matching::check(i)) ? 1 : 0;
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
    EXPECT_EQ(program.main.TabCaptions[2], "UNDERSIDE");
    program.main.CurrentCategory = store::kGilled;
    fw.Form();
    EXPECT_EQ(program.main.TabCaptions[2], "UNDERSIDE");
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

TEST_F(DefinitionForms, GilledSwatchGridAndVolvaPicture) {
    program.main.CurrentCategory = store::kGilled;
    fw.Frame_MouseDown(1, 3000, 1800);
    EXPECT_EQ(fw.Form().Value(matching::check(27)), 1);
    fw.Frame_MouseDown(5, 1000, 3000);  // between the gilled colour-change rows
    EXPECT_EQ(fw.Form().Value(matching::check(444)), 0);
    fw.Picture_Click("imgVolva2");
    EXPECT_EQ(fw.Form().Value(matching::check(217)), 1);
    program.main.CurrentCategory = store::kVeined;
    fw.Frame_MouseDown(5, 1000, 3000);
    EXPECT_EQ(fw.Form().Value(matching::check(444)), 1);
}

}  // namespace
}  // namespace entryforms::testing
