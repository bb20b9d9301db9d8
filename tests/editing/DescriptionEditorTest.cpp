// Editing a description: the fields filled from the species' record, and
// what DONE writes and reloads for each kind of change.
#include <gtest/gtest.h>

#include "editing/DescriptionEditor.h"
#include "editing/SpeciesWriter.h"
#include "platform/Files.h"
#include "platform/WriteFaults.h"
#include "store/Regions.h"
#include "tests/editing/EditingFixture.h"
#include "tests/support/SampleCopy.h"

namespace editingtest {
namespace {

using store::kGilled;
using store::kTrue;

// A log that cannot be read comes back as an empty vector, so comparing it with expected lines
// fails with both sides printed instead of stopping on an empty optional.
std::vector<std::string> Log(const EditingWorld& w, const char* name) {
    return platform::ReadLines(w.dir / name).value_or(std::vector<std::string>{});
}

class DescriptionEditor : public EditingFixture {
protected:
    // Opens the gilled fixture (Agaricus augustus, Amanita muscaria var.
    // formosa, Mycena rosea) and begins editing `species`.
    editing::DescriptionFields Begin(int species, const testsupport::FixtureOptions& options = {}) {
        // The category has to be open before a species can be picked, and the species picked
        // before the edit begins, because the begin reads its record through ctx.
        Open(kGilled, options);
        Pick(species);
        auto fields = editing::BeginEditDescription(ctx);
        // EXPECT rather than ASSERT, since ASSERT returns without a value and so cannot stand in a
        // function that returns one. After a failure the test goes on with blank fields and fails
        // again on its own checks.
        EXPECT_TRUE(fields);
        // The session counts typing as an edit only while its fields are open, so this has to come
        // before any Change.
        editing.Session.OpenFields();
        return fields.value_or(editing::DescriptionFields{});
    }
    // An edit has two halves: the text in the array handed to the save, and the session's mark
    // that field k was typed in. Setting only f[k] in a test would leave out the second half.
    void Change(editing::DescriptionFields& f, int k, const std::string& text) {
        f[static_cast<std::size_t>(k)] = text;
        TypeInField(editing.Session, k);
    }
};

TEST_F(DescriptionEditor, BeginFillsTheFieldsOfTheShownRecordAndEntersEditMode) {
    testsupport::FixtureOptions options;
    auto species = testsupport::DefaultFixtureSpecies(kGilled);
    // The two leading spaces are part of the test: the field further down is expected without
    // them, and the notes still count as starting with XX.
    species[2].Notes = "  XX Not yet checked. RANGE WA";
    options.Category(kGilled).Species = species;
    auto f = Begin(0, options);
    EXPECT_EQ(f[0], "Agaricusaceae");
    EXPECT_EQ(f[20], "Agaricales");
    // Field 1 holds the full Latin names, synonyms and authors included. The accented letter is
    // the single byte E9, not UTF-8. A hex escape runs on through every hex digit after it, and
    // here the l ends it; a letter from a to f in that place would be swallowed and need a split
    // literal.
    EXPECT_EQ(f[1], "Agaricus augustus Fr.; =Agaricus perrarus Schulzer; Psalliota augusta (Fr.) Qu\xE9l.");
    EXPECT_EQ(f[2], "Agaricus Fixture");
    EXPECT_EQ(f[19], "Test data.");
    EXPECT_EQ(program.match.EntryMode, matching::EditDescription);
    EXPECT_TRUE(editing.Session.DescriptionPending());
    EXPECT_EQ(editing.NotesStartedWithXX, store::kFalse);

    Pick(2);
    // The second begin comes while the first edit is still pending. It has to replace the fields
    // and also work out the XX flag again, which the first species left at false.
    EXPECT_EQ(editing::BeginEditDescription(ctx).value()[3], "XX Not yet checked. RANGE WA");
    EXPECT_EQ(editing.NotesStartedWithXX, kTrue);
}

TEST_F(DescriptionEditor, TheRecordOfTheCurrentSpeciesIsEditedEvenWhenAnotherWasShownLast) {
    Open(kGilled);
    Pick(0);
    program.main.CurrentSpecies = 2;  // made current without being shown
    auto f = editing::BeginEditDescription(ctx);
    ASSERT_TRUE(f);
    // Had the begin used the record shown last, this would be the name of species 0, Agaricus
    // augustus.
    EXPECT_EQ((*f)[1], "Mycena rosea Gramberg");
}

TEST_F(DescriptionEditor, ANewNameThatKeepsItsPlaceIsRewrittenInPlaceAndRenamesPhotosAndLists) {
    testsupport::FixtureOptions options;
    // The photo's file name has "var" without the full stop, while the list entry below has
    // "var.". One rename has to find both spellings.
    options.GilledPhotos.push_back("Amanita muscaria var formosa # D Tester.jpg");
    options.CommonList.push_back("Amanita muscaria var. formosa");
    auto f = Begin(1, options);
    // Pantherina still sorts after Agaricus augustus and before Mycena rosea, so the record keeps
    // index 1 and can be rewritten where it stands.
    Change(f, 1, "Amanita pantherina (DC.) Krombh.");
    auto out = editing::SaveEditedDescription(ctx, f);
    EXPECT_TRUE(out.Saved);
    EXPECT_TRUE(out.UnloadForm);
    EXPECT_EQ(out.SelectSpecies, 1);
    EXPECT_FALSE(out.ListCategory);
    // The edited log gets the species' new name without its authors, then a line for the changed
    // field: its heading, two spaces and the new text.
    EXPECT_EQ(Log(*this, "Sorvanta_Edited.txt"),
              (std::vector<std::string>{"Amanita pantherina", "LATIN NAME(S)  Amanita pantherina (DC.) Krombh."}));
    EXPECT_FALSE(platform::FileExists(dir / "Sorvanta_Deleted.txt"));
    EXPECT_TRUE(platform::FileExists(dir / "Images_G/Amanita pantherina # D Tester.jpg"));
    EXPECT_FALSE(platform::FileExists(dir / "Images_G/Amanita muscaria var formosa # D Tester.jpg"));
    // Only the matching entry changes, and it keeps its position. Boletus edulis is not the
    // renamed species and stays.
    EXPECT_EQ(Lines("Everything.qzc"),
              (std::vector<std::string>{"Agaricus augustus", "Boletus edulis", "Amanita pantherina"}));
    // Each renamed photo takes two lines, the old path and then the new one, with the folder in
    // front and a backslash between.
    EXPECT_EQ(Lines("Sorvanta_Renamed.txt"),
              (std::vector<std::string>{"Images_G\\Amanita muscaria var formosa # D Tester.jpg",
                                        "Images_G\\Amanita pantherina # D Tester.jpg"}));
    // The loaded category sees the renamed photo.
    EXPECT_EQ(program.category.LatinNames[1], "Amanita pantherina*");
    EXPECT_EQ(program.category.FullLatinNames[1], "Amanita pantherina (DC.) Krombh.");
    EXPECT_EQ(program.category.AllSpeciesLoaded[0], store::kFalse);
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(DescriptionEditor, ANewNameThatSortsElsewhereMovesTheRecordWithItsCharacters) {
    auto f = Begin(0);
    // The row is copied before the save, because afterwards the old name is no longer there to
    // look it up by.
    const auto row = RowsByName(program.category).at(program.category.FullLatinNames[0]);
    Change(f, 1, "Xeromphalina campanella (Batsch) K\xFChner");
    auto out = editing::SaveEditedDescription(ctx, f);
    EXPECT_TRUE(out.Saved);
    // Taking out index 0 moves Amanita to 0 and Mycena to 1, so Xeromphalina, sorting last, lands
    // on 2.
    EXPECT_EQ(out.SelectSpecies, 2);
    EXPECT_TRUE(out.ListCategory);
    EXPECT_EQ(Log(*this, "Sorvanta_Deleted.txt"), (std::vector<std::string>{"Agaricus augustus*"}));
    EXPECT_EQ(Log(*this, "Sorvanta_Added.txt")[0], "Xeromphalina campanella");
    // Its photos and its entry in the lists follow the name.
    EXPECT_TRUE(platform::FileExists(dir / "Images_G/Xeromphalina campanella # A Tester.jpg"));
    // Both forms of photo name, with # and with %1 after the species, have to follow the rename.
    EXPECT_TRUE(platform::FileExists(dir / "Images_G/Xeromphalina campanella %1 B Tester.jpg"));
    // The record moves to the end of its category, but the list entry is renamed where it stands
    // and stays first.
    EXPECT_EQ(Lines("Everything.qzc"), (std::vector<std::string>{"Xeromphalina campanella", "Boletus edulis"}));
    // Loading the category again from the folder checks what was written, not just what the
    // program holds in memory.
    LoadedCategory disk = LoadFromDisk(dir.path(), kGilled);
    ASSERT_TRUE(disk.ok);
    EXPECT_TRUE(disk.messages.empty());
    EXPECT_EQ(disk.latin.back(), "Xeromphalina campanella (Batsch) K\xFChner");
    EXPECT_EQ(disk.rows.at(disk.latin.back()).Characters, row.Characters);
}

TEST_F(DescriptionEditor, FlippingTheXXMarkReinsertsWithoutRenaming) {
    auto f = Begin(1);
    Change(f, 3, "XX " + f[3]);
    auto out = editing::SaveEditedDescription(ctx, f);
    EXPECT_TRUE(out.Saved);
    // The record is deleted and added again under the same name, so it returns to index 1 and its
    // photos need no renaming.
    EXPECT_EQ(out.SelectSpecies, 1);
    EXPECT_EQ(Log(*this, "Sorvanta_Deleted.txt").size(), 1u);
    EXPECT_EQ(Log(*this, "Sorvanta_Added.txt").size(), 2u);  // the name, the NOTES line
    EXPECT_FALSE(platform::FileExists(dir / "Sorvanta_Renamed.txt"));
}

TEST_F(DescriptionEditor, EnglishNamesChangedWhileTheListShowsThemListTheCategoryAgain) {
    auto f = Begin(2);
    // In this list mode the English names are on view, so changing field 2 makes the shown list
    // stale and the save has to ask for a new listing.
    program.main.CurrentListMode = 3;
    Change(f, 2, "Rosy Bonnet");
    auto out = editing::SaveEditedDescription(ctx, f);
    EXPECT_TRUE(out.Saved);
    EXPECT_TRUE(out.ListCategory);
    EXPECT_TRUE(out.ShowList);
    EXPECT_EQ(out.SelectSpecies, 2);
    EXPECT_EQ(Log(*this, "Sorvanta_Edited.txt"), (std::vector<std::string>{"Mycena rosea", "ENGLISH NAME(S)  Rosy Bonnet"}));
    bool found = false;
    const auto& english = program.category.EnglishNames;
    // Only the presence of the new name is checked, not its row, so the test does not depend on
    // how the English names are ordered.
    for (std::size_t r = 0; r < english.size(); ++r) found = found || english.Text(r) == "Rosy Bonnet";
    EXPECT_TRUE(found);  // the category was loaded again
}

TEST_F(DescriptionEditor, NotesChangedSetTheSpeciesRegionsWithoutAReload) {
    auto f = Begin(2);
    // Counted after Begin, so that progress shown while opening the category is left out.
    const int loads = services.progressShown;
    Change(f, 3, "Rare. RANGE AK, YT");
    auto out = editing::SaveEditedDescription(ctx, f);
    EXPECT_TRUE(out.Saved);
    EXPECT_FALSE(out.ListCategory);
    store::RegionRow expected{};
    // The expected row comes from the same function that reads regions out of notes. The test
    // therefore shows that the save applied the new notes to row 2, not that the codes are read
    // correctly.
    store::SetRegionsFromNotes("Rare. RANGE AK, YT", expected);
    EXPECT_EQ(program.category.RegionFlags[2], expected);
    EXPECT_EQ(services.progressShown, loads + 1);  // the save's own bar, no category load
    EXPECT_EQ(Log(*this, "Sorvanta_Edited.txt"), (std::vector<std::string>{"Mycena rosea", "NOTES  Rare. RANGE AK, YT"}));
}

TEST_F(DescriptionEditor, NothingChangedWritesNothing) {
    auto f = Begin(1);
    const std::string before = Read("gil.txt");
    auto out = editing::SaveEditedDescription(ctx, f);
    // Saved is true although nothing was written: it tells the form that nothing is outstanding
    // and it may close.
    EXPECT_TRUE(out.Saved);
    EXPECT_TRUE(out.UnloadForm);
    EXPECT_EQ(Read("gil.txt"), before);
    EXPECT_FALSE(platform::FileExists(dir / "Sorvanta_Edited.txt"));
}

TEST_F(DescriptionEditor, AFailedSaveKeepsTheFormAndRenamesNothing) {
    auto f = Begin(0);
    Change(f, 1, "Xeromphalina campanella (Batsch) Kuhner");
    const std::string before = Read("gil.txt");
    // The fault makes the step named "journal" fail until the end of the test. It is set after
    // Begin and the snapshot, so only the save can meet it.
    platform::ScopedWriteFault fault([](std::string_view step, const std::string&) { return step == "journal"; });
    auto out = editing::SaveEditedDescription(ctx, f);
    EXPECT_FALSE(out.Saved);
    EXPECT_FALSE(out.UnloadForm);
    // Photos and lists may be renamed only once the species data are saved. Otherwise they would
    // carry a name that no record has.
    EXPECT_TRUE(platform::FileExists(dir / "Images_G/Agaricus augustus # A Tester.jpg"));
    EXPECT_EQ(Lines("Everything.qzc"), (std::vector<std::string>{"Agaricus augustus", "Boletus edulis"}));
    EXPECT_EQ(Read("gil.txt"), before);
    EXPECT_EQ(prompter.CountStartingWith("The change was not saved; the species data were left as they were."), 1);
    EXPECT_EQ(prompter.CountStartingWith("Error has occurred."), 0);  // nothing to restore
}

// A rename onto the name another species of the category bears would merge
// their photographs and list entries: refused with that species named,
// whether the new name keeps its place or not, and nothing is written.
TEST_F(DescriptionEditor, ARenameOntoAnotherSpeciesNameIsRefusedNamingIt) {
    testsupport::FixtureOptions options;
    // The other species gets a list entry and a photo of its own, so a merge would show up in the
    // folder snapshot.
    options.CommonList.push_back("Mycena rosea");
    options.GilledPhotos.push_back("Mycena rosea # E Tester.jpg");
    auto f = Begin(0, options);
    const auto before = testsupport::FolderSnapshot(dir.path());
    // The first name differs from the existing one only in its authors, the second in its authors
    // and a capital M. Both must count as taken, and the message gives the other species' name in
    // its own spelling.
    const struct {
        const char* taken;
        const char* named;
    } cases[] = {{"Mycena rosea (Bull.) Gramberg", "Mycena rosea"},  // sorts elsewhere: would move
                 {"Amanita Muscaria var. formosa Fr.", "Amanita muscaria var. formosa"}};  // its neighbour's
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taken);
        // Cleared for each case, so that the count of one below belongs to this save alone.
        prompter.messages.clear();
        Change(f, 1, c.taken);
        const auto out = editing::SaveEditedDescription(ctx, f);
        EXPECT_FALSE(out.Saved);
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_NE(prompter.messages[0].text.find(std::string("Another species of this category is named ") + c.named),
                  std::string::npos)
            << prompter.messages[0].text;
        // The snapshot was taken once before the loop, so the second pass also shows that the
        // first left nothing behind.
        EXPECT_EQ(testsupport::FolderSnapshot(dir.path()), before);
    }
}

TEST_F(DescriptionEditor, AOneSpeciesCategoryKeepsItsPlaceOnARename) {
    testsupport::FixtureOptions options;
    testsupport::FixtureSpecies only;
    only.Latin = "Peziza badia Pers.";
    options.Category(store::kCups).Species = {only};
    // Begin always opens the gilled category, so this test opens, picks and begins by itself.
    Open(store::kCups, options);
    Pick(0);
    auto f = editing::BeginEditDescription(ctx).value();
    Change(f, 1, "Peziza vesiculosa Bull.");
    auto out = editing::SaveEditedDescription(ctx, f);
    EXPECT_TRUE(out.Saved);
    // With no neighbours to sort against, the only possible index is 0, and the record is
    // rewritten in place: two lines in the edited log and no deletion.
    EXPECT_EQ(out.SelectSpecies, 0);
    EXPECT_EQ(Log(*this, "Sorvanta_Edited.txt").size(), 2u);
    EXPECT_FALSE(platform::FileExists(dir / "Sorvanta_Deleted.txt"));
}

TEST_F(DescriptionEditor, ANewSpeciesIsAddedAndTheFormAsksForItsCharacters) {
    Open(kGilled);
    program.match.EntryMode = matching::Identify;
    auto out = editing::SaveEditedDescription(ctx, NewSpeciesFields(kGilled, "Coprinus comatus (O.F. M\xFCll.) Pers."));
    EXPECT_TRUE(out.Saved);
    EXPECT_TRUE(out.PrepareForCharacters);
    EXPECT_FALSE(out.UnloadForm);
    // Coprinus sorts after Amanita at index 1 and before Mycena, which moves from 2 to 3.
    EXPECT_EQ(out.SelectSpecies, 2);
    EXPECT_EQ(program.main.CurrentSpeciesName, "Coprinus comatus (O.F. M\xFCll.) Pers.");
    EXPECT_EQ(Lines("Everything.qzc").back(), "Coprinus comatus");

    // The OTHER category has no characters to ask for.
    EditingWorld other;
    other.Open(store::kOther);
    auto done = editing::SaveEditedDescription(other.ctx, NewSpeciesFields(store::kOther, "Hypoxylon fragiforme (Pers.) J. Kickx f."));
    EXPECT_TRUE(done.Saved);
    EXPECT_FALSE(done.PrepareForCharacters);
    EXPECT_TRUE(done.UnloadForm);
}

}  // namespace
}  // namespace editingtest
