// Adding, changing and deleting species on a fixture folder: the files are
// read back as a fresh start would read them, species by species.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "editing/CharacterEditor.h"
#include "editing/SpeciesWriter.h"
#include "platform/Files.h"
#include "store/KeyArrays.h"
#include "store/RecordFile.h"
#include "tests/editing/EditingFixture.h"

namespace editingtest {
namespace {

using editing::SpeciesRow;
using store::kBoletes;
using store::kTrue;

// A row with nothing set, the expected value for a species just added. The add tests compare only
// its Characters with what the disk holds, so a new species must not inherit its neighbour's
// ticks.
SpeciesRow Zero() { return SpeciesRow{}; }

// A file that can't be read gives an empty list, not a failure. Check the size before indexing, or
// compare the whole list, so that a missing file shows up as a failed expectation.
std::vector<std::string> FileLines(const std::string& path) {
    return platform::ReadLines(path).value_or(std::vector<std::string>{});
}

// The record of species s in a record file's lines.
std::vector<std::string> RecordAt(const std::vector<std::string>& lines, int s, int n) {
    // Two head lines come before the records, and s counts from 0. With 19 lines to a record,
    // species 1 starts at 2 + 1 * 19 = 21. Nothing checks the range, so the caller must know that
    // the file holds s + 1 whole records.
    auto first = lines.begin() + 2 + s * n;
    return {first, first + n};
}

// The subclass only gives these tests their suite name. The data folder, the program, the editing
// state, the prompter and ctx come from the fixture, and the tests reach into them directly to set
// up or inspect a change.
class SpeciesWriter : public EditingFixture {};

TEST_F(SpeciesWriter, ANewFirstSpeciesTakesNumberOneAndPushesTheOthersOn) {
    // The fixture's boletes are Boletus edulis, Leccinum scabrum and Suillus luteus, at 0, 1 and
    // 2. The places expected throughout the bolete tests are counted from that order.
    Open(kBoletes);
    const auto before = RowsByName(program.category);
    const auto oldLines = FileLines(dir / "bol.txt");

    auto added = editing::AddSpeciesRecord(ctx, NewSpeciesFields(kBoletes, "Aboletus primus Test"));
    ASSERT_TRUE(added);
    // The result is the new species' place counted from 0, while the file numbers its records from
    // 1, so place 0 goes with the "1" expected in lines[2].
    EXPECT_EQ(*added, 0);
    EXPECT_TRUE(prompter.messages.empty());
    // The add leaves the mode at AddSpecies. The rename test sets EditDescription before the same
    // call and expects to find that kept.
    EXPECT_EQ(program.match.EntryMode, matching::AddSpecies);

    const auto lines = FileLines(dir / "bol.txt");
    // One bolete record is 19 lines, so the file grows by exactly that much: no blank line is
    // added and no old line is lost.
    ASSERT_EQ(lines.size(), oldLines.size() + 19);
    EXPECT_EQ(lines[0], "1");
    // The second head line is the species count, three before the add and four after. It has to
    // change together with the records.
    EXPECT_EQ(lines[1], "4");
    EXPECT_EQ(lines[2], "1");
    // The Latin name is the third line of a record, so for the first species it stands at 2 + 2 =
    // 4. The test of changed files relies on the same place when it renames a species by hand.
    EXPECT_EQ(lines[4], "LATIN NAME(S)  Aboletus primus Test");
    for (int s = 1; s <= 3; ++s) {
        // Each old record has moved down one place: new record 3 is compared with old record 2,
        // whose number goes from 3 to 4. Below the number line the 18 remaining lines must be
        // identical.
        auto rec = RecordAt(lines, s, 19), old = RecordAt(oldLines, s - 1, 19);
        EXPECT_EQ(rec[0], std::to_string(s + 1));
        EXPECT_EQ(std::vector<std::string>(rec.begin() + 1, rec.end()), std::vector<std::string>(old.begin() + 1, old.end()));
    }

    // Reading the folder afresh proves the files themselves. The checks on program.category
    // further down prove that the copy in memory was brought along, which a correct file alone
    // would not show.
    LoadedCategory disk = LoadFromDisk(dir.path(), kBoletes);
    ASSERT_TRUE(disk.ok);
    EXPECT_TRUE(disk.messages.empty());
    ASSERT_EQ(disk.latin.size(), 4u);
    EXPECT_EQ(disk.rows.at("Aboletus primus Test").Characters, Zero().Characters);
    for (const auto& [name, row] : before) {
        EXPECT_EQ(disk.rows.at(name).Characters, row.Characters) << name;
        EXPECT_EQ(disk.rows.at(name).Measurements, row.Measurements) << name;
    }
    // The loaded category is the new one, tables included.
    EXPECT_EQ(program.category.SpeciesCount, 4);
    // The match flags hold one entry per species, so they must grow with the list; at the old
    // size, the last species would have no entry.
    EXPECT_EQ(program.match.MatchFlags.size(), 4u);
    EXPECT_EQ(RowsByName(program.category).at("Leccinum scabrum (Bull.) Gray").Characters,
              before.at("Leccinum scabrum (Bull.) Gray").Characters);
    EXPECT_EQ(program.main.CurrentSpecies, 0);
    EXPECT_EQ(program.category.AllSpeciesLoaded[0], store::kFalse);

    const auto log = FileLines(dir / "Sorvanta_Added.txt");
    ASSERT_EQ(log.size(), 19u);  // the bare name and every line but the number
    EXPECT_EQ(log[0], "Aboletus primus");
    EXPECT_EQ(std::vector<std::string>(log.begin() + 1, log.end()), std::vector<std::string>(lines.begin() + 3, lines.begin() + 21));
    // The common list takes the bare name at its end and is not sorted, although the species
    // itself went first in its category.
    EXPECT_EQ(Lines("Everything.qzc"), (std::vector<std::string>{"Agaricus augustus", "Boletus edulis", "Aboletus primus"}));
    EXPECT_EQ(program.category.CommonFlags[0], 1);  // the reload saw the list with it
    EXPECT_FALSE(services.fills.empty());
}

// Photographs and common-list entries go by the bare name: a species that
// would take another's (letter case and full stops aside) is refused with
// that species named; a name that only sorts among capitals goes after them.
TEST_F(SpeciesWriter, ANameAnotherSpeciesBearsIsRefusedAndSmallLettersSortAfterCapitals) {
    Open(kBoletes);
    const std::string txt = Read("bol.txt"), dta = Read("bolData.dta"), all = Read("Everything.qzc");
    // The four spellings differ from the stored name in what follows the bare name, in letter
    // case, by a full stop and by leading blanks. Each must be recognised as Leccinum scabrum.
    for (const char* taken : {"Leccinum scabrum sensu lato", "Leccinum Scabrum Fr.", "Leccinum scabrum.", "  Leccinum scabrum"}) {
        SCOPED_TRACE(taken);
        prompter.messages.clear();
        EXPECT_FALSE(editing::AddSpeciesRecord(ctx, NewSpeciesFields(kBoletes, taken)));
        ASSERT_EQ(prompter.messages.size(), 1u);
        // rfind with position 0 finds the text only at the very start, so this checks how the
        // message begins and leaves the reason after it to the next check.
        EXPECT_EQ(prompter.messages[0].text.rfind("The change was not saved; the species data were left as they were.", 0), 0u);
        EXPECT_NE(prompter.messages[0].text.find("Another species of this category is named Leccinum scabrum (Bull.) Gray."),
                  std::string::npos)
            << prompter.messages[0].text;
        // Refusal has to come before anything is written: the record file, the character file and
        // the common list stay byte for byte the same, and no log is started.
        EXPECT_EQ(Read("bol.txt"), txt);
        EXPECT_EQ(Read("bolData.dta"), dta);
        EXPECT_EQ(Read("Everything.qzc"), all);
        EXPECT_FALSE(platform::FileExists(dir / "Sorvanta_Added.txt"));
    }
    prompter.messages.clear();
    auto small = editing::AddSpeciesRecord(ctx, NewSpeciesFields(kBoletes, "aboletus minor"));
    ASSERT_TRUE(small);
    // A small "a" sorts after a capital "S", so the name goes behind Suillus luteus, to place 3 of
    // four, where a comparison without regard to case would have put it first.
    EXPECT_EQ(*small, 3);
    EXPECT_TRUE(prompter.messages.empty());
    LoadedCategory disk = LoadFromDisk(dir.path(), kBoletes);
    ASSERT_TRUE(disk.ok);
    EXPECT_EQ(disk.latin, (std::vector<std::string>{"Boletus edulis Bull.", "Leccinum scabrum (Bull.) Gray",
                                                    "Suillus luteus (L.) Roussel", "aboletus minor"}));
    // In data that hold two of a name already, an equal name goes after its
    // twin: only a greater name displaces a record.
    const auto file = store::ReadCategoryRecordFile(dir.path(), kBoletes, nullptr);
    ASSERT_TRUE(file);
    // Leccinum scabrum is at 1 and Suillus luteus at 2. The equal name doesn't displace the record
    // at 1, the greater one at 2 does, so the answer is 2.
    EXPECT_EQ(editing::FindInsertPlace(*file, "Leccinum scabrum").Species, 2);
}

// With no species there is no record to insert before or to copy a layout from. The file must
// still come out as two head lines and one record of 19 lines, 21 in all, with both the count and
// the number at 1.
TEST_F(SpeciesWriter, AddingToACategoryWithoutSpeciesWritesNumberOne) {
    testsupport::FixtureOptions options;
    options.Category(store::kCups).Species = {};
    Open(store::kCups, options);
    ASSERT_EQ(program.category.SpeciesCount, 0);
    auto added = editing::AddSpeciesRecord(ctx, NewSpeciesFields(store::kCups, "Peziza vesiculosa Bull."));
    ASSERT_TRUE(added);
    EXPECT_EQ(*added, 0);
    const auto lines = FileLines(dir / "cup.txt");
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[1], "1");
    EXPECT_EQ(lines[2], "1");
    LoadedCategory disk = LoadFromDisk(dir.path(), store::kCups);
    EXPECT_TRUE(disk.ok);
    EXPECT_TRUE(disk.messages.empty());
}

TEST_F(SpeciesWriter, EveryCategoryAddsInTheMiddleAndKeepsEveryOtherSpeciesCharacters) {
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) {
        SCOPED_TRACE(std::string(store::Category(c).Prefix));
        testsupport::TempDir folder;
        // Each category gets a folder, a program and an editing state of its own, so that no
        // change carries over to the next round. The prompter is shared, which is why its messages
        // are checked once after the loop.
        testsupport::WriteFixtureDataFolder(folder.path());
        matching::Program p;
        editing::EditingState e;
        editing::EditContext x{p, e, services, prompter};
        // This context is put together by hand, so the common list has to be pointed at the
        // round's own folder before the category is opened.
        p.settings.CommonListFile = folder.path() + "/Everything.qzc";
        ASSERT_TRUE(testsupport::OpenFixtureCategory(p, folder.path(), c, prompter));
        const auto before = RowsByName(p.category);
        // Between the first and the second default species of each category.
        const std::string first = store::GetBareName(p.category.FullLatinNames[0]);
        // Lengthening the first species' bare name makes a name that sorts directly after it,
        // whatever the category holds: "Boletus edulis" becomes "Boletus eduliszz", which still
        // comes before Leccinum.
        const std::string latin = first + "zz insertus Auct.";
        auto added = editing::AddSpeciesRecord(x, NewSpeciesFields(c, latin));
        ASSERT_TRUE(added);
        EXPECT_EQ(*added, 1);
        LoadedCategory disk = LoadFromDisk(folder.path(), c);
        ASSERT_TRUE(disk.ok);
        for (const auto& m : disk.messages) ADD_FAILURE() << m;
        ASSERT_EQ(disk.latin.size(), before.size() + 1);
        EXPECT_EQ(disk.latin[1], latin);
        EXPECT_EQ(disk.rows.at(latin).Characters, Zero().Characters);
        for (const auto& [name, row] : before) {
            EXPECT_EQ(disk.rows.at(name).Characters, row.Characters) << name;
            EXPECT_EQ(disk.rows.at(name).Measurements, row.Measurements) << name;
        }
        // Record length is taken from the category table, not assumed to be 19. For the boletes
        // this gives 2 + 4 * 19 = 78 lines after the add.
        EXPECT_EQ(static_cast<int>(disk.recordLines.size()),
                  2 + static_cast<int>(disk.latin.size()) * store::Category(c).RecordLineCount);
    }
    for (const auto& m : prompter.messages) ADD_FAILURE() << m.text;
}

TEST_F(SpeciesWriter, ReplaceRewritesOneRecordInPlaceAndLogsOnlyItsChangedLines) {
    Open(store::kGilled);
    Pick(1);
    const std::string dta = Read("gilData.dta");
    const auto oldLines = FileLines(dir / "gil.txt");
    editing::DescriptionFields f = editing::FieldsFromRecord(store::kGilled, program.category.ShownRecordLines, prompter);
    f[5] = "Cap 5-10cm, red.";
    // Setting f changes only the value to be saved; the session is told separately that field 5
    // was typed in. Tests that change a field do both.
    TypeInField(editing.Session, 5);
    program.match.EntryMode = matching::EditDescription;
    ASSERT_TRUE(editing::ReplaceSpeciesRecord(ctx, f));
    EXPECT_TRUE(prompter.messages.empty());

    const auto lines = FileLines(dir / "gil.txt");
    ASSERT_EQ(lines.size(), oldLines.size());
    // The changed line is 2 head lines + 19 for the first record + 5 = 26, counted from 0. Every
    // other line must be untouched, the count and the record numbers included.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (i != 2 + 19 + 5) {
            EXPECT_EQ(lines[i], oldLines[i]) << i;
        }
    EXPECT_EQ(lines[2 + 19 + 5], "CAP  Cap 5-10cm, red.");
    // A change of description has no business in the character file, so it must stay byte for byte
    // the same.
    EXPECT_EQ(Read("gilData.dta"), dta);
    // The log holds the species name and the one changed line, not the whole record as after an
    // add.
    EXPECT_EQ(FileLines(dir / "Sorvanta_Edited.txt"),
              (std::vector<std::string>{"Amanita muscaria var. formosa", "CAP  Cap 5-10cm, red."}));
    EXPECT_FALSE(platform::FileExists(dir / "Sorvanta_Added.txt"));
}

TEST_F(SpeciesWriter, DeletingTheFirstRenumbersTheRestAndTheLastShrinksOnly) {
    Open(kBoletes);
    const auto before = RowsByName(program.category);
    Pick(0);
    // The result is the place to select next. Here it stays 0, since the second species has moved
    // up into the gap.
    auto next = editing::DeleteSpecies(ctx);
    ASSERT_TRUE(next);
    EXPECT_EQ(*next, 0);
    EXPECT_TRUE(prompter.messages.empty());
    auto lines = FileLines(dir / "bol.txt");
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[1], "2");
    EXPECT_EQ(lines[2], "1");
    EXPECT_EQ(lines[2 + 19], "2");
    // The log takes the name with its asterisk, whereas the common list holds it without one and
    // loses that entry in the same step.
    EXPECT_EQ(FileLines(dir / "Sorvanta_Deleted.txt"), (std::vector<std::string>{"Boletus edulis*"}));
    EXPECT_EQ(Lines("Everything.qzc"), (std::vector<std::string>{"Agaricus augustus"}));
    // The deleted species' characters stay available in the editing state after its row has left
    // the files.
    EXPECT_EQ(editing.SavedCharacterRow, before.at("Boletus edulis Bull.").Characters);

    // Two species are left, Leccinum at 0 and Suillus at 1. Deleting place 1 leaves nothing there
    // to select, so the result falls back to 0.
    Pick(1);
    next = editing::DeleteSpecies(ctx);
    ASSERT_TRUE(next);
    EXPECT_EQ(*next, 0);  // the list has become shorter: its last species
    LoadedCategory disk = LoadFromDisk(dir.path(), kBoletes);
    ASSERT_TRUE(disk.ok);
    EXPECT_TRUE(disk.messages.empty());
    ASSERT_EQ(disk.latin, (std::vector<std::string>{"Leccinum scabrum (Bull.) Gray"}));
    EXPECT_EQ(disk.rows.at("Leccinum scabrum (Bull.) Gray").Characters,
              before.at("Leccinum scabrum (Bull.) Gray").Characters);
    EXPECT_EQ(FileLines(dir / "Sorvanta_Deleted.txt").size(), 2u);

    Pick(0);
    next = editing::DeleteSpecies(ctx);
    ASSERT_TRUE(next);
    // An empty list has no place to select, and -1 says so. The optional is still filled, because
    // the delete succeeded; an empty optional means a refused change. The emptied category must
    // also load again without failing.
    EXPECT_EQ(*next, -1);
    disk = LoadFromDisk(dir.path(), kBoletes);
    EXPECT_TRUE(disk.ok);
    EXPECT_TRUE(disk.latin.empty());
}

TEST_F(SpeciesWriter, ARenameMovesTheRecordWithItsCharactersInOneChange) {
    Open(kBoletes);
    const auto before = RowsByName(program.category);
    Pick(0);
    editing::DescriptionFields f = editing::FieldsFromRecord(kBoletes, program.category.ShownRecordLines, prompter);
    f[1] = "Xerocomus edulis (Bull.) Test";
    TypeInField(editing.Session, 1);
    // The mode tells AddSpeciesRecord to move the picked species instead of adding a second one.
    // Without it the old record would stay and the new one would start with no characters.
    program.match.EntryMode = matching::EditDescription;
    auto moved = editing::AddSpeciesRecord(ctx, f);
    ASSERT_TRUE(moved);
    EXPECT_EQ(*moved, 2);
    EXPECT_EQ(program.match.EntryMode, matching::EditDescription);
    EXPECT_TRUE(prompter.messages.empty());

    LoadedCategory disk = LoadFromDisk(dir.path(), kBoletes);
    ASSERT_TRUE(disk.ok);
    EXPECT_TRUE(disk.messages.empty());
    EXPECT_EQ(disk.latin, (std::vector<std::string>{"Leccinum scabrum (Bull.) Gray", "Suillus luteus (L.) Roussel",
                                                    "Xerocomus edulis (Bull.) Test"}));
    EXPECT_EQ(disk.rows.at("Xerocomus edulis (Bull.) Test").Characters, before.at("Boletus edulis Bull.").Characters);
    EXPECT_EQ(disk.rows.at("Xerocomus edulis (Bull.) Test").Measurements, before.at("Boletus edulis Bull.").Measurements);
    EXPECT_EQ(disk.rows.at("Suillus luteus (L.) Roussel").Characters, before.at("Suillus luteus (L.) Roussel").Characters);
    const auto lines = FileLines(dir / "bol.txt");
    EXPECT_EQ(lines[2 + 2 * 19], "3");
    EXPECT_EQ(FileLines(dir / "Sorvanta_Deleted.txt"), (std::vector<std::string>{"Boletus edulis*"}));
    // A rename is logged as a deletion of the old name and an addition of the new one, but the
    // addition lists only the line that was changed.
    EXPECT_EQ(FileLines(dir / "Sorvanta_Added.txt"),
              (std::vector<std::string>{"Xerocomus edulis", "LATIN NAME(S)  Xerocomus edulis (Bull.) Test"}));
    EXPECT_EQ(editing.SavedCharacterRow, before.at("Boletus edulis Bull.").Characters);
    // Renames of photos and lists are the description save's.
    EXPECT_EQ(Lines("Everything.qzc"), (std::vector<std::string>{"Agaricus augustus", "Boletus edulis"}));
    EXPECT_TRUE(platform::FileExists(dir / "Images_N/Boletus edulis # C Tester.jpg"));
    // Nothing of the change is left lying about.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_FALSE(name.ends_with(".new") || name.ends_with(".old") || name.ends_with(".commit")) << name;
    }
}

// Another running copy changed the files since they were read: the change
// asks, and on No touches nothing; on Yes it reads them again and is made
// on them, so both copies' changes stay.
TEST_F(SpeciesWriter, FilesChangedSinceLoadingAreReadAgainOnlyWhenTheUserSaysSo) {
    Open(kBoletes);
    // The other copy renamed the first species.
    auto lines = FileLines(dir / "bol.txt");
    lines[4] = "LATIN NAME(S)  Boletus aereus Bull.";
    // Writing the file directly goes round the loaded program, whose tables still say Boletus
    // edulis. That is the state a second running copy would leave behind.
    platform::WriteLinesAtomic(dir / "bol.txt", lines);
    // The snapshot is taken after the other copy's change, so the checks below prove that
    // answering No keeps that change and not merely the first state.
    const std::string txt = Read("bol.txt"), dta = Read("bolData.dta");
    prompter.answers = {platform::Answer::No};
    EXPECT_FALSE(editing::AddSpeciesRecord(ctx, NewSpeciesFields(kBoletes, "Aboletus primus")));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].text.find("changed since Fendrel read them"), std::string::npos);
    EXPECT_EQ(prompter.messages[0].buttons, platform::Buttons::YesNo);
    EXPECT_EQ(Read("bol.txt"), txt);
    EXPECT_EQ(Read("bolData.dta"), dta);
    EXPECT_FALSE(platform::FileExists(dir / "Sorvanta_Added.txt"));
    // After No the program still shows what it loaded, so the list is not marked outdated. After
    // Yes the files have been read again, and the mark tells that the species on screen may no
    // longer be right.
    EXPECT_FALSE(editing.Session.ListOutdated());

    prompter.messages.clear();
    prompter.answers = {platform::Answer::Yes};
    ASSERT_TRUE(editing::AddSpeciesRecord(ctx, NewSpeciesFields(kBoletes, "Aboletus primus")));
    EXPECT_TRUE(editing.Session.ListOutdated());
    LoadedCategory disk = LoadFromDisk(dir.path(), kBoletes);
    ASSERT_TRUE(disk.ok);
    EXPECT_EQ(disk.latin, (std::vector<std::string>{"Aboletus primus", "Boletus aereus Bull.",
                                                    "Leccinum scabrum (Bull.) Gray", "Suillus luteus (L.) Roussel"}));
}

// Two running copies of the program on one data folder. Copy A saves a tick
// for one species; copy B, loaded before that, then saves another species:
// the character file changed under B, so B asks, reads it again and saves
// on it. Both changes stay, in the file and in the log. A species copy A
// deleted meanwhile is not saved over by B.
TEST_F(SpeciesWriter, TwoCopiesOnOneFolderNeverOverwriteEachOthersCharacters) {
    Open(kBoletes);
    EditingWorld other;
    // The second copy must load before the first one saves; loaded later, it would already hold
    // the new data and have nothing to ask about.
    other.OpenFolder(dir.path(), kBoletes);
    const int boxes = store::Category(kBoletes).MeasurementCount;
    const int characters = store::Category(kBoletes).CharacterCount;
    // Saves as the character form does: the whole row is taken from this copy's own tables, one
    // character is ticked, and the same size goes into every box. Because a whole row is written,
    // a stale copy could undo ticks it has not seen.
    auto save = [&](EditingWorld& w, int species, int character, const std::string& size) {
        w.Pick(species);
        w.program.match.EntryMode = matching::ChangeCharacters;
        std::vector<std::int16_t> checks(static_cast<std::size_t>(characters));
        for (int c = 0; c < characters; ++c)
            checks[static_cast<std::size_t>(c)] = w.program.category.Characters.Get(species, c);
        checks[static_cast<std::size_t>(character)] = 1;
        std::vector<std::string> sizes(static_cast<std::size_t>(boxes), size);
        return editing::SaveSpeciesCharacters(w.ctx, {sizes, checks});
    };
    // The remainder keeps the index within the category's character count. The character must be
    // clear to begin with, or the tick would change nothing and the later checks would prove
    // nothing.
    ASSERT_EQ(program.category.Characters.Get(0, 400 % characters), 0);
    ASSERT_TRUE(save(*this, 0, 400 % characters, "4"));  // copy A: Boletus edulis
    prompter.messages.clear();

    other.prompter.answers = {platform::Answer::Yes};
    ASSERT_TRUE(save(other, 2, 401 % characters, "9"));  // copy B: Suillus luteus
    ASSERT_EQ(other.prompter.messages.size(), 1u);
    EXPECT_NE(other.prompter.messages[0].text.find("changed since Fendrel read them"), std::string::npos);
    LoadedCategory disk = LoadFromDisk(dir.path(), kBoletes);
    ASSERT_TRUE(disk.ok);
    EXPECT_EQ(disk.rows.at("Boletus edulis Bull.").Characters[static_cast<std::size_t>(400 % characters)], 1);
    EXPECT_EQ(disk.rows.at("Boletus edulis Bull.").Measurements[0], 4.0f);
    EXPECT_EQ(disk.rows.at("Suillus luteus (L.) Roussel").Characters[static_cast<std::size_t>(401 % characters)], 1);
    EXPECT_EQ(disk.rows.at("Suillus luteus (L.) Roussel").Measurements[0], 9.0f);
    const auto log = FileLines(dir / "Sorvanta_Changed.dta");
    ASSERT_EQ(log.size(), 6u);
    // B works on what A stored: its tables are the file's.
    EXPECT_EQ(other.program.category.Characters.Get(0, 400 % characters), 1);

    // A deletes Leccinum scabrum; B's change of it goes nowhere.
    Pick(1);
    // On disk Suillus luteus now stands at place 1, while B's tables still have Leccinum scabrum
    // there. B must look its species up by name: going by place, it would write Leccinum's row
    // over Suillus.
    ASSERT_TRUE(editing::DeleteSpecies(ctx));
    const std::string txt = Read("bol.txt"), dta = Read("bolData.dta");
    other.prompter.messages.clear();
    EXPECT_FALSE(save(other, 1, 402 % characters, "5"));
    // The refusal is the only message, with no question about reading the files again before it.
    ASSERT_EQ(other.prompter.messages.size(), 1u);
    EXPECT_EQ(other.prompter.messages[0].text.rfind("The change was not saved; the species data were left as they were.", 0), 0u);
    EXPECT_NE(other.prompter.messages[0].text.find("Leccinum scabrum is no longer in them"), std::string::npos)
        << other.prompter.messages[0].text;
    EXPECT_EQ(Read("bol.txt"), txt);
    EXPECT_EQ(Read("bolData.dta"), dta);
}

TEST_F(SpeciesWriter, CharacterDataThatDidNotFitOnLoadIsNeverWrittenBack) {
    testsupport::FixtureOptions options;
    options.Category(kBoletes).Species = testsupport::DefaultFixtureSpecies(kBoletes);
    // The character file gets data for two species while the record file lists more. Loading goes
    // through but sets KeyArraysWrongSize; writing tables in that state would replace the file's
    // data with rows that don't belong to its species.
    options.Category(kBoletes).CharacterDataCount = 2;
    testsupport::WriteFixtureDataFolder(dir.path(), options);
    program.settings.CommonListFile = dir.path() + "/Everything.qzc";
    ASSERT_TRUE(testsupport::OpenFixtureCategory(program, dir.path(), kBoletes, prompter));
    ASSERT_EQ(program.category.KeyArraysWrongSize, kTrue);
    prompter.messages.clear();
    const std::string txt = Read("bol.txt"), dta = Read("bolData.dta");
    Pick(0);
    EXPECT_FALSE(editing::DeleteSpecies(ctx));
    EXPECT_FALSE(editing::AddSpeciesRecord(ctx, NewSpeciesFields(kBoletes, "Aboletus primus")));
    // Both the delete and the add are refused, with one message each.
    EXPECT_EQ(prompter.CountStartingWith("The change was not saved; the species data were left as they were."), 2);
    EXPECT_EQ(Read("bol.txt"), txt);
    EXPECT_EQ(Read("bolData.dta"), dta);
}

// A category at the most species the files can count refuses one more
// instead of writing a file no load would accept; a renamed species (which
// keeps the count) is still written.
TEST_F(SpeciesWriter, AFullCategoryRefusesOneMoreSpeciesAndLosesNothing) {
    testsupport::FixtureOptions options;
    auto& species = options.Category(kBoletes).Species;
    species.reserve(store::kMaxSpecies);
    // The five-digit numbers with leading zeros make the order of creation the sorted order:
    // s00009 comes before s00010. The longest name has 19 characters and fits the buffer with its
    // end mark.
    for (int s = 0; s < store::kMaxSpecies; ++s) {
        char name[32];
        std::snprintf(name, sizeof name, "Boletus s%05d Test", s);
        species.push_back({name, "Full Bolete", "Boletaceae", "N", {}, {}, {}});
    }
    Open(kBoletes, options);
    ASSERT_EQ(program.category.SpeciesCount, store::kMaxSpecies);
    prompter.messages.clear();
    const std::string txt = Read("bol.txt"), dta = Read("bolData.dta");

    // The name is new and would sort last, so neither a duplicate nor a place in the middle can be
    // the reason for the refusal; only the full count is left.
    EXPECT_FALSE(editing::AddSpeciesRecord(ctx, NewSpeciesFields(kBoletes, "Boletus zzz Test")));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].text.find("already holds 32,767 species"), std::string::npos);
    EXPECT_EQ(Read("bol.txt"), txt);
    EXPECT_EQ(Read("bolData.dta"), dta);
    // The count in memory must stay as it was too, or the program would show a species that the
    // files don't hold.
    EXPECT_EQ(program.category.SpeciesCount, store::kMaxSpecies);
}

}  // namespace
}  // namespace editingtest
