// Two running copies of the program on one data folder, as two program
// states over the same files. Where the moment matters, "the other copy"
// makes its change through the folder-lock seam, just as this copy has taken
// the lock: a change that read or checked its files before that would write
// over the other copy's change.
#include <gtest/gtest.h>

#include <functional>

#include "editing/CharacterEditor.h"
#include "editing/ConvertUnits.h"
#include "editing/DescriptionEditor.h"
#include "editing/SpeciesWriter.h"
#include "platform/FileCommit.h"
#include "platform/Files.h"
#include "store/RecordFile.h"
#include "tests/editing/EditingFixture.h"

namespace editingtest {
namespace {

using store::kBoletes;
using store::kTrue;

// The other copy's change, made once, at the first moment this copy takes
// the folder's lock.
class AtFirstLock {
public:
    explicit AtFirstLock(std::function<void()> change)
        : hook_([this, change = std::move(change)](const std::string&) {
              if (done_) return;
              done_ = true;
              change();
          }) {}
    bool Done() const { return done_; }

private:
    bool done_ = false;
    platform::ScopedFolderLockHook hook_;
};

// The LATIN NAME(S) line and the NOTES line of a boletes record.
constexpr int kLatinLine = 2;
constexpr int kNotesLine = 4;

std::string RecordLine(const std::string& folder, int species, int line) {
    auto file = store::ReadCategoryRecordFile(folder, kBoletes, nullptr);
    return file && species < file->SpeciesCount ? file->Line(species, line) : std::string();
}

class TwoCopies : public EditingFixture {
protected:
    EditingWorld other;
    void SetUp() override {
        Open(kBoletes);
        other.OpenFolder(dir.path(), kBoletes);
    }
    // Begins Edit Description of `species` in copy `w` and changes field `k`.
    static editing::DescriptionFields Edit(EditingWorld& w, int species, int k, const std::string& text) {
        w.Pick(species);
        auto fields = editing::BeginEditDescription(w.ctx);
        EXPECT_TRUE(fields);
        w.editing.Session.OpenFields();
        fields->at(static_cast<std::size_t>(k)) = text;
        TypeInField(w.editing.Session, k);
        return *fields;
    }
    // Copy `w` ticks `character` of `species` and sets box 0, the form
    // otherwise holding the row as `w` loaded it.
    static bool SaveTick(EditingWorld& w, int species, int character, const std::string& box0) {
        w.Pick(species);
        w.program.match.EntryMode = matching::ChangeCharacters;
        const store::CategoryInfo& info = store::Category(kBoletes);
        editing::CharacterEntry entry;
        for (int c = 0; c < info.CharacterCount; ++c)
            entry.Checks.push_back(w.program.category.Characters.Get(species, c));
        for (int b = 0; b < info.MeasurementCount; ++b)
            entry.Sizes.push_back(editing::UnitNumberText(w.program.category.Measurements.Get(species, b)));
        entry.Checks[static_cast<std::size_t>(character)] = 1;
        if (!box0.empty()) entry.Sizes[0] = box0;
        return editing::SaveSpeciesCharacters(w.ctx, entry);
    }
    void WriteUnit(int unit) { dir.WriteLines("user.txt", {" 14 ", " " + std::to_string(unit) + " "}); }
};

// Both copies edit one species' description; A saves its NOTES first. B's
// save finds the record changed, asks, and on Yes puts only its own field
// on the record as A left it; on No nothing is written.
TEST_F(TwoCopies, ADescriptionSaveKeepsTheOtherCopysChangeOfTheSameRecord) {
    const auto mine = Edit(*this, 0, 3, "Notes of copy A. RANGE WA");
    const auto theirs = Edit(other, 0, 2, "King Bolete");
    ASSERT_TRUE(editing::SaveEditedDescription(ctx, mine).Saved);
    const std::string afterA = Read("bol.txt");

    other.prompter.answers = {platform::Answer::No};
    EXPECT_FALSE(editing::SaveEditedDescription(other.ctx, theirs).Saved);
    ASSERT_EQ(other.prompter.messages.size(), 1u);
    EXPECT_NE(other.prompter.messages[0].text.find("Read them again and then save your change?"), std::string::npos);
    EXPECT_EQ(Read("bol.txt"), afterA);

    other.prompter.messages.clear();
    other.prompter.answers = {platform::Answer::Yes};
    ASSERT_TRUE(editing::SaveEditedDescription(other.ctx, theirs).Saved);
    EXPECT_EQ(RecordLine(dir.path(), 0, kNotesLine), "NOTES  Notes of copy A. RANGE WA");
    EXPECT_EQ(RecordLine(dir.path(), 0, 3), "ENGLISH NAME(S)  King Bolete");
}

// B's rename of a species lands just as A, saving the same species' NOTES,
// takes the folder's lock: A must find it under the lock, not write the old
// name back over the renamed record, photos and lists.
TEST_F(TwoCopies, AChangeChecksAndReadsOnlyOnceItHoldsTheFolder) {
    const auto notes = Edit(*this, 0, 3, "Notes of copy A. RANGE WA");
    const auto rename = Edit(other, 0, 1, "Boletus regius Krombh.");
    bool renamed = false;
    AtFirstLock between([&] { renamed = editing::SaveEditedDescription(other.ctx, rename).Saved; });

    EXPECT_FALSE(editing::SaveEditedDescription(ctx, notes).Saved);
    ASSERT_TRUE(between.Done());
    ASSERT_TRUE(renamed);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].text.find("Boletus edulis is no longer in them"), std::string::npos)
        << prompter.messages[0].text;
    const auto disk = LoadFromDisk(dir.path(), kBoletes);
    ASSERT_TRUE(disk.ok);
    EXPECT_EQ(disk.latin, (std::vector<std::string>{"Boletus regius Krombh.", "Leccinum scabrum (Bull.) Gray",
                                                    "Suillus luteus (L.) Roussel"}));
    EXPECT_EQ(Lines("Everything.qzc"), (std::vector<std::string>{"Agaricus augustus", "Boletus regius"}));
    EXPECT_TRUE(platform::FileExists(dir / "Images_N/Boletus regius # C Tester.jpg"));
}

// A's change to inches lands as B, saving sizes or a description typed in
// centimetres, takes the lock: B saves nothing rather than put centimetres
// into inch data.
TEST_F(TwoCopies, NothingTypedInTheOldUnitLandsInDataAnotherCopyConverted) {
    WriteUnit(0);
    const auto convert = [&] {
        ASSERT_TRUE(editing::ConvertUnits(program, services, prompter, "cm", "in", editing::kCentimetresToInches, [&] {
            return std::vector<platform::FileReplacement>{{dir / "user.txt", platform::JoinLines({" 14 ", " 1 "})}};
        }));
    };
    const auto notes = Edit(other, 0, 3, "Cap 10-20cm. RANGE WA");
    std::string converted;
    {
        AtFirstLock between([&] {
            convert();
            converted = Read("bol.txt");
        });
        EXPECT_FALSE(editing::SaveEditedDescription(other.ctx, notes).Saved);
        ASSERT_TRUE(between.Done());
    }
    EXPECT_EQ(Read("bol.txt"), converted);
    ASSERT_EQ(other.prompter.messages.size(), 1u);
    EXPECT_NE(other.prompter.messages[0].text.find("changed every size of the species data to inches"),
              std::string::npos)
        << other.prompter.messages[0].text;

    // The sizes of the form, too.
    const std::string dta = Read("bolData.dta");
    other.prompter.messages.clear();
    EXPECT_FALSE(SaveTick(other, 1, 5, "30"));
    EXPECT_EQ(Read("bolData.dta"), dta);
    EXPECT_EQ(other.prompter.messages.size(), 1u);
}

// Both copies tick a box of one species: the second save, on Yes, adds its
// tick to the first's instead of writing back its whole stale row.
TEST_F(TwoCopies, ACharacterSaveOnDataReadAgainAppliesOnlyWhatThisCopyChanged) {
    ASSERT_EQ(program.category.Characters.Get(0, 7), 0);
    ASSERT_EQ(program.category.Characters.Get(0, 9), 0);
    ASSERT_TRUE(SaveTick(*this, 0, 7, "42"));
    other.prompter.answers = {platform::Answer::Yes};
    ASSERT_TRUE(SaveTick(other, 0, 9, ""));
    ASSERT_EQ(other.prompter.messages.size(), 1u);
    const auto disk = LoadFromDisk(dir.path(), kBoletes);
    ASSERT_TRUE(disk.ok);
    const auto& row = disk.rows.at("Boletus edulis Bull.");
    EXPECT_EQ(row.Characters[7], 1);
    EXPECT_EQ(row.Characters[9], 1);
    EXPECT_EQ(row.Measurements[0], 42.0f);
}

// A copy still showing centimetres after another converted to inches
// converts nothing a second time: it takes the unit the data are in.
TEST_F(TwoCopies, ChoosingTheUnitAnotherCopyConvertedToConvertsNothingAgain) {
    WriteUnit(0);
    ASSERT_TRUE(editing::ConvertUnits(program, services, prompter, "cm", "in", editing::kCentimetresToInches, [&] {
        return std::vector<platform::FileReplacement>{{dir / "user.txt", platform::JoinLines({" 14 ", " 1 "})}};
    }));
    const std::string txt = Read("bol.txt"), dta = Read("bolData.dta");
    ASSERT_EQ(other.program.settings.MeasurementUnits, 0);
    EXPECT_TRUE(editing::ConvertUnits(other.program, other.services, other.prompter, "cm", "in",
                                      editing::kCentimetresToInches));
    EXPECT_EQ(Read("bol.txt"), txt);
    EXPECT_EQ(Read("bolData.dta"), dta);
    EXPECT_EQ(other.program.settings.MeasurementUnits, 1);
    EXPECT_EQ(other.program.category.Measurements.Get(0, 0), program.category.Measurements.Get(0, 0));
    ASSERT_EQ(other.prompter.messages.size(), 1u);
    EXPECT_NE(other.prompter.messages[0].text.find("inches already"), std::string::npos);
}

// Photographs and common lists are shared by the categories: a name another
// category's species bears is refused, naming that species and its category,
// for a rename and for a new species; the same category's refusal ends in
// one full stop after an author's abbreviation.
TEST_F(TwoCopies, ANameTakenInAnyCategoryIsRefusedNamingItsSpeciesAndCategory) {
    struct Case {
        const char* latin;
        bool rename;
        const char* says;
    };
    const Case cases[] = {
        {"Fomes fomentarius Test", true, "A species of POLYPORES is named Fomes fomentarius (L.) Fr.\r\n"},
        {"Fomes fomentarius", false, "A species of POLYPORES is named Fomes fomentarius (L.) Fr.\r\n"},
        {"Agaricus augustus Test", false, "A species of GILLED MUSHROOMS is named Agaricus augustus Fr.\r\n"},
        {"Suillus luteus Test", true, "Another species of this category is named Suillus luteus (L.) Roussel.\r\n"},
        {"Boletus edulis", false, "Another species of this category is named Boletus edulis Bull.\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.latin);
        const std::string txt = Read("bol.txt"), everything = Read("Everything.qzc");
        prompter.messages.clear();
        if (c.rename) {
            EXPECT_FALSE(editing::SaveEditedDescription(ctx, Edit(*this, 0, 1, c.latin)).Saved);
        } else {
            program.match.EntryMode = matching::AddSpecies;
            EXPECT_FALSE(editing::AddSpeciesRecord(ctx, NewSpeciesFields(kBoletes, c.latin)));
        }
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_NE(prompter.messages[0].text.find(c.says), std::string::npos) << prompter.messages[0].text;
        EXPECT_EQ(Read("bol.txt"), txt);
        EXPECT_EQ(Read("Everything.qzc"), everything);
        EXPECT_TRUE(platform::FileExists(dir / "Images_N/Boletus edulis # C Tester.jpg"));
    }
}

// A deleted species leaves every common list in the same change.
TEST_F(TwoCopies, ADeleteTakesTheSpeciesOutOfEveryList) {
    dir.WriteLines("Edible.qzc", {"Boletus edulis", "Suillus luteus"});
    dir.WriteLines("My.qzc", {"Boletus edulis"});
    dir.WriteLines("Other.qzc", {"Suillus luteus"});
    const std::string untouched = Read("Other.qzc");
    Pick(0);
    program.match.EntryMode = matching::DeleteSpecies;
    ASSERT_TRUE(editing::DeleteSpecies(ctx));
    EXPECT_EQ(Lines("Everything.qzc"), (std::vector<std::string>{"Agaricus augustus"}));
    EXPECT_EQ(Lines("Edible.qzc"), (std::vector<std::string>{"Suillus luteus"}));
    EXPECT_EQ(Lines("My.qzc"), (std::vector<std::string>{}));
    EXPECT_EQ(Read("Other.qzc"), untouched);
}

}  // namespace
}  // namespace editingtest
