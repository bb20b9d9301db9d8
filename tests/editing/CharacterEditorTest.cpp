// Saving a species' characters and sizes from the entry form: every size box
// is checked before anything is stored, the row and the log go in together,
// and the save question asks in an order that loses no edit.
#include <gtest/gtest.h>

#include "editing/CharacterEditor.h"
#include "platform/Files.h"
#include "tests/editing/EditingFixture.h"

namespace editingtest {
namespace {

using editing::CharacterEntry;
using store::kBoletes;

TEST(CharacterSizes, LargeValuesLoseWholeThousands) {
    const struct {
        float in, out;
    } cases[] = {{1250, 250}, {2500, 500}, {1000, 1000}, {2000, 1000}, {6.5f, 6.5f}, {0, 0}, {-3, -3}, {1000.5f, 0.5f},
                 {3e30f, 1000}};  // so large that 1000 is below its precision: bounded, not a hang
    for (const auto& c : cases) EXPECT_FLOAT_EQ(editing::ReduceSize(c.in), c.out) << c.in;
    EXPECT_LE(editing::ReduceSize(1e20f), 1000.0f);
    EXPECT_GE(editing::ReduceSize(1e20f), 0.0f);
}

TEST(CharacterSizes, EveryBoxIsCheckedAndABadOneNamesTheRegionalHintOnlyWithAPoint) {
    std::string message;
    auto good = editing::ParseSizeBoxes({"6.5", " 12 ", "1250", "0,5"}, message);
    ASSERT_TRUE(good);
    EXPECT_EQ(*good, (std::vector<float>{6.5f, 12.0f, 250.0f, 0.5f}));

    const struct {
        const char* text;
        bool hint;
    } bad[] = {{"1.2.3", true}, {"abc", false}, {"", false}, {"5 cm", false}, {"inf", false}, {"7.x", true}};
    for (const auto& b : bad) {
        message.clear();
        EXPECT_FALSE(editing::ParseSizeBoxes({"1", b.text, "2"}, message)) << b.text;
        EXPECT_EQ(message.rfind(editing::kNotANumber, 0), 0u) << b.text;
        EXPECT_EQ(message.find("regional settings") != std::string::npos, b.hint) << b.text;
    }
    message.clear();
    EXPECT_FALSE(editing::ParseSizeBoxes({"1.5", "x"}, message));
    EXPECT_EQ(message, editing::kNotANumber);  // the hint follows the bad box's own text
}

TEST(CharacterSizes, LogLinesUseEightCharactersPerSizeAndOneDigitPerCharacter) {
    EXPECT_EQ(editing::SizesLine({6.5f}), "0006.500");
    EXPECT_EQ(editing::SizesLine({6.5f}, ','), "0006,500");
    EXPECT_EQ(editing::SizesLine(std::vector<float>(10, 999.25f)).size(), 80u);
    EXPECT_EQ(editing::SizesLine({1000, 0.125f}), "1000.0000000.125");
    EXPECT_EQ(editing::CharactersLine({0, 1, 1, 0}), "0110");
}

class CharacterSave : public EditingFixture {
protected:
    void SetUp() override {
        Open(kBoletes);
        info = &store::Category(kBoletes);
    }
    CharacterEntry Entry(const std::string& size = "3") const {
        CharacterEntry e;
        e.Sizes.assign(static_cast<std::size_t>(info->MeasurementCount), size);
        e.Checks.assign(static_cast<std::size_t>(info->CharacterCount), 0);
        return e;
    }
    const store::CategoryInfo* info = nullptr;
};

TEST_F(CharacterSave, ChangedCharactersAreStoredFiledAndLoggedWithTheName) {
    Pick(1);
    program.match.EntryMode = matching::ChangeCharacters;
    const auto before = RowsByName(program.category);
    const std::string name = program.main.CurrentSpeciesName;
    const std::string latin = program.category.FullLatinNames[1];
    CharacterEntry e = Entry("1250");
    e.Sizes[1] = "6.5";
    e.Checks[0] = 1;
    e.Checks[4] = 1;

    ASSERT_TRUE(editing::SaveSpeciesCharacters(ctx, e));
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_TRUE(editing.Session.CharactersStored());
    EXPECT_EQ(program.category.Characters.Get(1, 4), 1);
    EXPECT_EQ(program.category.Characters.Get(1, 5), 0);
    EXPECT_FLOAT_EQ(program.category.Measurements.Get(1, 0), 250.0f);
    EXPECT_FLOAT_EQ(program.category.Measurements.Get(1, 1), 6.5f);

    LoadedCategory disk = LoadFromDisk(dir.path(), kBoletes);
    ASSERT_TRUE(disk.ok);
    EXPECT_EQ(disk.rows.at(latin), RowsByName(program.category).at(latin));
    for (const auto& [n, row] : before) {
        if (n == latin) continue;
        EXPECT_EQ(disk.rows.at(n), row) << n;
    }

    const auto log = Lines("Sorvanta_Changed.dta");
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], name);
    EXPECT_EQ(log[1].substr(0, 16), "0250.0000006.500");
    EXPECT_EQ(log[1].size(), 8u * static_cast<std::size_t>(info->MeasurementCount));
    EXPECT_EQ(log[2].substr(0, 6), "100010");
    EXPECT_EQ(log[2].size(), static_cast<std::size_t>(info->CharacterCount));
    EXPECT_FALSE(platform::FileExists(dir / "Sorvanta_Added.dta"));

    // A second save appends.
    ASSERT_TRUE(editing::SaveSpeciesCharacters(ctx, Entry()));
    EXPECT_EQ(Lines("Sorvanta_Changed.dta").size(), 6u);
}

TEST_F(CharacterSave, ANewSpeciesLogsNoNameLine) {
    Pick(0);
    program.match.EntryMode = matching::AddSpecies;
    ASSERT_TRUE(editing::SaveSpeciesCharacters(ctx, Entry()));
    const auto log = Lines("Sorvanta_Added.dta");
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].substr(0, 8), "0003.000");
    EXPECT_FALSE(platform::FileExists(dir / "Sorvanta_Changed.dta"));
}

TEST_F(CharacterSave, ABadBoxAnywhereStoresNothingAtAll) {
    Pick(2);
    program.match.EntryMode = matching::ChangeCharacters;
    const auto rows = RowsByName(program.category);
    const std::string file = Read("bolData.dta");
    CharacterEntry e = Entry("9");
    e.Checks[0] = 1;
    e.Sizes.back() = "4.4.4";  // the last box: every box before it is good
    EXPECT_FALSE(editing::SaveSpeciesCharacters(ctx, e));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, std::string(editing::kNotANumber) + "\r\n" + editing::kRegionalHint);
    EXPECT_EQ(RowsByName(program.category), rows);  // not even the boxes before it
    EXPECT_EQ(Read("bolData.dta"), file);
    EXPECT_FALSE(platform::FileExists(dir / "Sorvanta_Changed.dta"));
    EXPECT_FALSE(editing.Session.CharactersStored());
}

TEST_F(CharacterSave, ChangeModeWithoutASpeciesAsksForOne) {
    Pick(1);
    program.main.CurrentSpecies = -1;
    program.match.EntryMode = matching::ChangeCharacters;
    const std::string file = Read("bolData.dta");
    EXPECT_FALSE(editing::SaveSpeciesCharacters(ctx, Entry()));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, editing::kSelectSpeciesFirst);
    EXPECT_EQ(Read("bolData.dta"), file);
}

// The save question: which questions come, in which order, and what runs.
class SavePrompt : public EditingFixture {
protected:
    void SetUp() override { Open(kBoletes); }
    std::vector<std::string> Run() {
        std::vector<std::string> ran;
        editing::SavePromptSteps steps{
            [&] {
                ran.push_back("save");
                // The form unloading inside a step asks nothing again.
                editing::PromptSaveChanges(ctx, {});
                return saveWorks;
            },
            [&] { ran.push_back("unload"); },
            [&] {
                ran.push_back("done");
                return doneWorks;
            },
            [&] { ran.push_back("cancel"); }};
        settled = editing::PromptSaveChanges(ctx, steps);
        return ran;
    }
    // A fresh edit brought to a state by the operations the form and the
    // save steps run; a species arrow moved last.
    void Arrange(bool changed, bool saved, bool descriptionPending, bool fieldsOpen, int fieldChanged) {
        editing::EditSession& s = editing.Session;
        s = editing::EditSession{};
        if (descriptionPending) s.BeginDescription();
        if (fieldsOpen) s.OpenFields();
        if (fieldChanged >= 0) s.ChangeField(fieldChanged, true);
        if (changed) s.ChangeCharacters(matching::ChangeCharacters);
        if (saved) s.CharactersSaved();
        s.StepSpecies(matching::ChangeCharacters);
    }
    bool saveWorks = true;
    bool doneWorks = true;
    bool settled = false;
};

TEST_F(SavePrompt, AnswersAndModesDecideWhatRuns) {
    using platform::Answer;
    const struct {
        const char* name;
        std::int16_t mode;
        bool changed, saved, descriptionPending, descriptionEditing;
        int fieldChanged;  // a description field that differs from what it was opened with; -1 none
        std::vector<Answer> answers;
        std::vector<std::string> ran;
        int questions;
    } cases[] = {
        {"change, edited, yes", matching::ChangeCharacters, true, false, false, false, -1, {Answer::Yes}, {"save", "unload"}, 1},
        {"change, edited, no", matching::ChangeCharacters, true, false, false, false, -1, {Answer::No}, {"unload"}, 1},
        {"change, nothing edited", matching::ChangeCharacters, false, false, false, false, -1, {}, {}, 0},
        {"change, already saved", matching::ChangeCharacters, true, true, false, false, -1, {}, {}, 0},
        {"identify", matching::Identify, true, false, false, false, -1, {}, {}, 0},
        {"edit description, yes", matching::EditDescription, false, false, true, true, 3, {Answer::Yes}, {"done"}, 1},
        {"edit description, no", matching::EditDescription, false, false, true, true, 0, {Answer::No}, {"cancel"}, 1},
        // Nothing differs from what was loaded: nothing to ask about, and
        // the form closes as after a No.
        {"edit description, nothing edited", matching::EditDescription, false, false, true, true, -1, {}, {"cancel"}, 0},
        // A new species whose record does not exist yet: its ticks cannot be
        // stored on any species, only the description is asked about.
        {"add before DONE", matching::AddSpecies, true, false, true, true, 20, {Answer::No}, {"cancel"}, 1},
        {"add, nothing typed", matching::AddSpecies, true, false, true, true, -1, {}, {"cancel"}, 0},
        {"add after DONE", matching::AddSpecies, true, false, false, false, -1, {Answer::Yes}, {"save", "unload"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        program.match.EntryMode = c.mode;
        Arrange(c.changed, c.saved, c.descriptionPending, c.descriptionEditing, c.fieldChanged);
        prompter.messages.clear();
        prompter.answers = c.answers;
        EXPECT_EQ(Run(), c.ran);
        EXPECT_TRUE(settled);
        EXPECT_EQ(static_cast<int>(prompter.messages.size()), c.questions);
        for (const auto& m : prompter.messages) EXPECT_EQ(m.title, "Save changes?");
        EXPECT_FALSE(editing.Session.CharactersChanged());
        EXPECT_FALSE(editing.Session.CharactersStored());
        EXPECT_FALSE(editing.Session.DescriptionPending());
        EXPECT_FALSE(editing.Session.Stepped());
    }
}

// A save asked for that fails keeps everything: the form is not unloaded,
// the edit still counts as unsaved (a later leave asks again), and the
// caller is told to stop.
TEST_F(SavePrompt, AFailedSaveKeepsTheFormItsEditsAndStopsTheCaller) {
    const struct {
        const char* name;
        std::int16_t mode;
        bool description;
        std::vector<std::string> ran;
    } cases[] = {
        {"characters", matching::ChangeCharacters, false, {"save"}},
        {"new species' characters", matching::AddSpecies, false, {"save"}},
        {"description", matching::EditDescription, true, {"done"}},
        {"new species' description", matching::AddSpecies, true, {"done"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        program.match.EntryMode = c.mode;
        Arrange(true, false, c.description, c.description, c.description ? 1 : -1);
        prompter.answers = {platform::Answer::Yes};
        saveWorks = doneWorks = false;
        EXPECT_EQ(Run(), c.ran);
        EXPECT_FALSE(settled);
        EXPECT_EQ(program.match.EntryMode, c.mode);
        EXPECT_TRUE(editing.Session.CharactersChanged());
        EXPECT_EQ(editing.Session.DescriptionPending(), c.description);
        EXPECT_FALSE(editing.Session.Stepped());  // the arrow's move is undone by the caller
        // Asked again on the next leave.
        prompter.messages.clear();
        prompter.answers = {platform::Answer::No};
        saveWorks = doneWorks = true;
        Run();
        EXPECT_TRUE(settled);
        EXPECT_EQ(prompter.messages.size(), 1u);
    }
}

}  // namespace
}  // namespace editingtest
