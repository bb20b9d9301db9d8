// Category loading and the character data file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>

#include <sys/stat.h>

#include "platform/Files.h"
#include "platform/Text.h"
#include "store/CategoryLoad.h"
#include "store/KeyArrays.h"
#include "store/RecordFile.h"
#include "tests/support/StoreFixture.h"
#include "tests/support/TempDir.h"

using namespace store;
using testsupport::FixtureSpecies;
using testsupport::StoreHarness;
using testsupport::TempDir;

namespace {

// Builds species that differ in their Latin name alone; the other members are left as empty
// strings or empty lists, so a test that needs a family or an English name sets it on the result
// afterwards.
std::vector<FixtureSpecies> Named(const std::vector<std::string>& latins) {
    std::vector<FixtureSpecies> out;
    for (const auto& l : latins) out.push_back(FixtureSpecies{l, "", "", "", {}, {}, {}});
    return out;
}

// The two letters count in base 26, so the names come out in ascending order of character codes: 0
// gives "Genus saa", 25 "Genus saz", 26 "Genus sba", 39 "Genus sbn". Past 676 names the first
// letter would run beyond 'z'. The order tests depend on this, since a file made from these names
// as they stand raises no order message.
std::vector<FixtureSpecies> Generated(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back("Genus s" + std::string(1, char('a' + i / 26)) + char('a' + i % 26));
    return Named(names);
}

// Each suffix follows a category prefix such as "cup" to make the name of a file that a load
// derives from the record file. The failure tests read these files before and after a failed load
// to show that it wrote none of them.
const char* kDerived[] = {"_Latin_names.txt", "_Latin_all.txt", "_Family_Order.txt",
                          "_Alternate_names.txt", "_Species_names.txt", "_English_names.txt"};

}  // namespace

TEST(RefreshCategory, NumberingErrorShownOncePerLoad) {
    TempDir dir;
    testsupport::WriteFixtureDataFolder(dir.path());
    auto lines = testsupport::FixtureRecordLines(kBoletes, Generated(4));
    // The third record should be numbered 3 and the fourth 4. Two wrong numbers in one file must
    // still give a single message, and the load goes through with all four species.
    lines[2 + 2 * 19] = "4";
    lines[2 + 3 * 19] = "5";
    dir.WriteLines("bol.txt", lines);
    StoreHarness h(dir.path(), kBoletes);
    ASSERT_TRUE(RefreshCategory(h.ctx));
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    // Paths are held as UTF-8 but message text is in code page 1252, so the expected path is
    // converted before it is compared.
    EXPECT_EQ(h.prompter.messages[0].text,
              "ASSERT! " + platform::Utf8ToCp1252(dir / "bol.txt") + "\r\nNumbered wrong!\r\nPlease contact the authors");
    EXPECT_EQ(h.category.SpeciesCount, 4);
}

// A record file that ends before its last record is refused whole, though
// its records are worked on as they are read: the loaded category stays as
// it was, and the numbering of the records read is not complained about.
TEST(RefreshCategory, FileEndingBeforeItsLastRecordChangesNothing) {
    TempDir dir;
    testsupport::WriteFixtureDataFolder(dir.path());
    StoreHarness h(dir.path(), kBoletes);
    ASSERT_TRUE(RefreshCategory(h.ctx));
    // The names are copied, not referred to, because the refused load below has to be compared
    // with what was there before it.
    const auto loadedNames = h.category.LatinNames;
    ASSERT_FALSE(loadedNames.empty());
    auto lines = testsupport::FixtureRecordLines(kBoletes, Generated(4));
    lines[2 + 1 * 19] = "7";           // numbered wrong, but never said: the file is refused
    lines.resize(2 + 3 * 19 + 5);      // the fourth record cut short
    dir.WriteLines("bol.txt", lines);
    h.prompter.messages.clear();
    EXPECT_FALSE(RefreshCategory(h.ctx));
    // Exactly one message shows that the wrong number in the second record was held back: the
    // loader cannot report a numbering error as it meets it, but has to wait until the file has
    // proved complete.
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    EXPECT_NE(h.prompter.messages[0].text.find("The file holds fewer records than line 2 announces (4)."),
              std::string::npos)
        << h.prompter.messages[0].text;
    EXPECT_EQ(h.category.LatinNames, loadedNames);
}

TEST(RefreshCategory, OrderCheckComparesCharacterCodes) {
    TempDir dir;
    testsupport::FixtureOptions options;
    // 'E' is 69 and 'e' is 101, so "Boletus Edulis" sorts before "Boletus edulis" and is out of
    // order after it. The second "Boletus Edulis" equals its neighbour and is not counted.
    // "Amanita x" after it is the second break, hence "1 more record". A comparison that ignored
    // case would find the last break alone.
    options.Category(kGilled).Species = Named({"Boletus edulis Bull.", "Boletus Edulis", "Boletus Edulis", "Amanita x"});
    options.Category(kGilled).KeepOrder = true;
    testsupport::WriteFixtureDataFolder(dir.path(), options);
    StoreHarness h(dir.path(), kGilled);
    ASSERT_TRUE(RefreshCategory(h.ctx));
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    // The names in the message have lost their authors: "Bull." is in the record file but not in
    // the text shown. The wording also changes with the count, "record is" for one more and
    // "records are" for several.
    EXPECT_EQ(h.prompter.messages[0].text,
              "ASSERT! Boletus Edulis found after Boletus edulis\r\n1 more record is out of order.\r\n"
              "Please contact the authors");
}

TEST(RefreshCategory, AReversedFileIsReportedInOneBox) {
    TempDir dir;
    testsupport::FixtureOptions options;
    // Reversed, the 40 names run from "Genus sbn" down to "Genus saa". Each of the 39 neighbouring
    // pairs is then out of order: the first is named in the message and the other 38 are counted.
    auto species = Generated(40);
    std::reverse(species.begin(), species.end());
    options.Category(kBoletes).Species = species;
    options.Category(kBoletes).KeepOrder = true;
    testsupport::WriteFixtureDataFolder(dir.path(), options);
    StoreHarness h(dir.path(), kBoletes);
    ASSERT_TRUE(RefreshCategory(h.ctx));
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    EXPECT_EQ(h.prompter.messages[0].text,
              "ASSERT! Genus sbm found after Genus sbn\r\n38 more records are out of order.\r\nPlease contact the authors");
    EXPECT_EQ(h.category.SpeciesCount, 40);
}

// SplitFamily is given the text of a family line and a flag, true here for the form "X of Order
// Y". Family is the part before the order, and Line() is the whole classification with commas.
// Text with no order in it, such as "Russulaceae" or an empty string, comes back unchanged from
// both.
TEST(RefreshCategory, FamilySplits) {
    EXPECT_EQ(SplitFamily("Tricholomataceae of Order Agaricales", true).Family, "Tricholomataceae");
    EXPECT_EQ(SplitFamily("Tricholomataceae of Order Agaricales", true).Line(), "Tricholomataceae, Order Agaricales");
    // In the comma form the family ends at the first comma, and Line() gives the text back as it
    // was, with class and phylum.
    auto bolete = SplitFamily("Boletaceae, Order Boletales, Class Agaricomycetes, Phylum Basidiomycota", false);
    EXPECT_EQ(bolete.Family, "Boletaceae");
    EXPECT_EQ(bolete.Line(), "Boletaceae, Order Boletales, Class Agaricomycetes, Phylum Basidiomycota");
    EXPECT_EQ(SplitFamily("Anamorphic Fungi", false).Family, "Anamorphic Fungi");
    EXPECT_EQ(SplitFamily("Russulaceae", true).Family, "Russulaceae");
    EXPECT_EQ(SplitFamily("Russulaceae", true).Line(), "Russulaceae");
    EXPECT_EQ(SplitFamily("", true).Line(), "");
}

TEST(RefreshCategory, GilledFamilyLineInTablesAndFile) {
    TempDir dir;
    testsupport::FixtureOptions options;
    options.Category(kGilled).Species = Named({"Tricholoma equestre (L.) P. Kumm."});
    options.Category(kGilled).Species[0].Family = "Tricholomataceae of Order Agaricales";
    testsupport::WriteFixtureDataFolder(dir.path(), options);
    StoreHarness h(dir.path(), kGilled);
    ASSERT_TRUE(RefreshCategory(h.ctx));
    // The two results of the split go to different places: the table keeps the bare family, while
    // the derived file gets the full line with " of " turned into a comma. The author stays in
    // FullLatinNames, though LatinNames drops it.
    EXPECT_EQ(h.category.FamilyOfSpecies, std::vector<std::string>{"Tricholomataceae"});
    EXPECT_EQ(dir.Read("gil_Family_Order.txt"), "Tricholomataceae, Order Agaricales\r\n");
    EXPECT_EQ(h.category.FullLatinNames[0], "Tricholoma equestre (L.) P. Kumm.");
}

TEST(RefreshCategory, ProgressFillEveryThirtySpecies) {
    // The counts lie on either side of the step of thirty. With 29 species the bar is filled at
    // the start and at the end; with 31 there is one more fill between them, and it is already
    // 1.0, so the expected list ends in two equal values.
    for (int count : {29, 31}) {
        TempDir dir;
        testsupport::FixtureOptions options;
        options.Category(kBoletes).Species = Generated(count);
        testsupport::WriteFixtureDataFolder(dir.path(), options);
        StoreHarness h(dir.path(), kBoletes);
        ASSERT_TRUE(RefreshCategory(h.ctx));
        std::vector<double> expected = {0.0};
        if (count == 31) expected.push_back(1.0);
        expected.push_back(1.0);  // full at the end
        EXPECT_EQ(h.services.fills, expected) << count;
        EXPECT_EQ(h.services.statuses, std::vector<std::string>{"Refreshing Category"});
        // Progress bar, status text and busy state have to be put back once the load is done, or
        // the window would go on looking occupied.
        EXPECT_FALSE(h.services.progressVisible);
        EXPECT_FALSE(h.services.statusVisible);
        EXPECT_FALSE(h.services.busy);
    }
}

TEST(RefreshCategory, DeletesTheStaleMarkerOfItsSetOnly) {
    TempDir dir;
    testsupport::WriteFixtureDataFolder(dir.path());
    dir.Write("browse/gilled.htm", "x");
    dir.Write("browse/bol.htm", "x");
    StoreHarness h(dir.path(), kCups);
    // While this flag is kTrue a refresh leaves the page alone; once it is kFalse the refresh
    // deletes it. Both states are tried on the same folder, so the file that survives the first
    // refresh is the one the second removes.
    h.category.AllSpeciesLoaded[0] = kTrue;
    ASSERT_TRUE(RefreshCategory(h.ctx));
    EXPECT_TRUE(platform::FileExists(dir / "browse/bol.htm"));
    h.category.AllSpeciesLoaded[0] = kFalse;
    ASSERT_TRUE(RefreshCategory(h.ctx));
    EXPECT_FALSE(platform::FileExists(dir / "browse/bol.htm"));
    // Cups share bol.htm with the boletes, so the gilled page must survive a cups load even when
    // the flag is down.
    EXPECT_TRUE(platform::FileExists(dir / "browse/gilled.htm"));
}

// The parameter picks the way in which cup.txt is broken; the switch in the test gives each number
// its meaning.
class RefreshFailure : public ::testing::TestWithParam<int> {};

TEST_P(RefreshFailure, LeavesThePreviousCategoryAndItsFilesAlone) {
    TempDir dir;
    testsupport::WriteFixtureDataFolder(dir.path());
    StoreHarness h(dir.path(), kBoletes);
    ASSERT_TRUE(RefreshCategory(h.ctx));
    // A cups load wrote its files before; now cup.txt breaks.
    h.main.CurrentCategory = kCups;
    ASSERT_TRUE(RefreshCategory(h.ctx));
    // The boletes are loaded again so that the category in memory differs from the one about to
    // fail. If cups were still loaded, keeping the old tables could not be told from replacing
    // them with the same names.
    h.main.CurrentCategory = kBoletes;
    ASSERT_TRUE(RefreshCategory(h.ctx));
    std::map<std::string, std::string> before;
    for (const char* suffix : kDerived) before[suffix] = dir.Read(std::string("cup") + suffix);
    auto lines = *platform::ReadLines(dir / "cup.txt");
    // The cases are a file that is gone, a last record five lines short, a count that is no
    // number, a wrong first line, an empty file and a count that is too large. They must fail
    // alike: one message, and nothing changed in memory or on disk.
    switch (GetParam()) {
        case 0: platform::RemoveFile(dir / "cup.txt"); break;
        case 1: lines.resize(lines.size() - 5); dir.WriteLines("cup.txt", lines); break;
        case 2: lines[1] = "three"; dir.WriteLines("cup.txt", lines); break;
        case 3: lines[0] = "x"; dir.WriteLines("cup.txt", lines); break;
        case 4: dir.Write("cup.txt", ""); break;
        case 5: lines[1] = "40000"; dir.WriteLines("cup.txt", lines); break;  // more than 16 bits can count
    }
    auto latinBefore = h.category.LatinNames;
    h.prompter.messages.clear();
    h.main.CurrentCategory = kCups;
    EXPECT_FALSE(RefreshCategory(h.ctx));
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    EXPECT_NE(h.prompter.messages[0].text.find("cup.txt"), std::string::npos);
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the text begins with the phrase. A plain find would also accept it further on.
    EXPECT_EQ(h.prompter.messages[0].text.rfind("Error has occurred.\r\n", 0), 0u);
    if (GetParam() == 5) {
        // 40000 is a well-formed number, so it needs its own refusal and its own wording: the
        // limit of 32,767 is the largest signed 16-bit value.
        EXPECT_NE(h.prompter.messages[0].text.find("40000 species; a category holds at most 32,767"),
                  std::string::npos);
    }
    EXPECT_EQ(h.category.LoadedCategory, kBoletes);
    EXPECT_EQ(h.category.LatinNames, latinBefore);
    EXPECT_EQ(h.category.SpeciesCount, 3);
    // Derived files must not be written until the record file has been accepted. Otherwise a
    // broken cup.txt would leave them half new, or empty, beside a category that did not load.
    for (const char* suffix : kDerived) EXPECT_EQ(dir.Read(std::string("cup") + suffix), before[suffix]) << suffix;
    EXPECT_FALSE(h.services.busy);
    EXPECT_FALSE(h.services.progressVisible);
}

// Range leaves out its upper end, so this gives 0 to 5, the six cases of the switch. A new case
// needs a higher end here, or it is never run.
INSTANTIATE_TEST_SUITE_P(Files, RefreshFailure, ::testing::Range(0, 6));

// Every load lists the photo folders: a photo added, renamed or removed a
// moment after a load (within the same tick of the file clock) is seen by
// the next one.
TEST(RefreshCategory, APhotoChangedJustAfterALoadIsSeenByTheNext) {
    TempDir dir;
    testsupport::FixtureOptions options;
    options.Category(kBoletes).Species = Named({"Boletus edulis", "Suillus luteus"});
    // The test starts with no photos, so the first load must show both names bare and a later star
    // can come only from the file written below.
    options.NongilledPhotos = {};
    testsupport::WriteFixtureDataFolder(dir.path(), options);
    std::filesystem::create_directories(dir / "Images_N");
    StoreHarness h(dir.path(), kBoletes);
    ASSERT_TRUE(RefreshCategory(h.ctx));
    EXPECT_EQ(h.category.LatinNames[1], "Suillus luteus");
    // The part of a photo's file name before " # " is the Latin name it belongs to. An empty file
    // is enough, since the star depends on the name and not on the picture.
    dir.Write("Images_N/Suillus luteus # A.jpg", "");
    ASSERT_TRUE(RefreshCategory(h.ctx));
    EXPECT_EQ(h.category.LatinNames[1], "Suillus luteus*");
    // A rename leaves the number of files in the folder as it was, so a count could not reveal it.
    // The star has to leave one species and appear on the other in the same load.
    std::filesystem::rename(dir / "Images_N/Suillus luteus # A.jpg", dir / "Images_N/Boletus edulis # A.jpg");
    ASSERT_TRUE(RefreshCategory(h.ctx));
    EXPECT_EQ(h.category.LatinNames[0], "Boletus edulis*");
    EXPECT_EQ(h.category.LatinNames[1], "Suillus luteus");
    platform::RemoveFile(dir / "Images_N/Boletus edulis # A.jpg");
    ASSERT_TRUE(RefreshCategory(h.ctx));
    EXPECT_EQ(h.category.LatinNames[0], "Boletus edulis");
}

TEST(RefreshCategory, EmptyCategoryGivesEmptyTablesAndFiles) {
    TempDir dir;
    testsupport::FixtureOptions options;
    options.Category(kOther).Species = {};
    testsupport::WriteFixtureDataFolder(dir.path(), options);
    StoreHarness h(dir.path(), kOther);
    ASSERT_TRUE(RefreshCategory(h.ctx));
    EXPECT_EQ(h.category.SpeciesCount, 0);
    EXPECT_TRUE(h.category.LatinNames.empty());
    // A file that begins with a count still gets its line "0" when there are no species, while a
    // plain list such as the Latin names becomes an empty file. A reader of the first kind can
    // therefore rely on a first line.
    EXPECT_EQ(dir.Read("oth_Species_names.txt"), "0\r\n");
    EXPECT_EQ(dir.Read("oth_Latin_names.txt"), "");
}

TEST(RefreshAllCategories, OncePerRunAndBackToTheCurrentCategory) {
    TempDir dir;
    testsupport::WriteFixtureDataFolder(dir.path());
    StoreHarness h(dir.path(), kCups);
    // The run passes through the categories but must end with the starting one both selected and
    // loaded, which are separate fields: CurrentCategory in the main state and LoadedCategory in
    // the tables.
    ASSERT_TRUE(RefreshAllCategories(h.ctx));
    EXPECT_EQ(h.main.CurrentCategory, kCups);
    EXPECT_EQ(h.category.LoadedCategory, kCups);
    EXPECT_EQ(h.category.AllSpeciesLoaded[1], kTrue);
    for (int c = 0; c < kCategoryCount; ++c)
        EXPECT_TRUE(platform::FileExists(dir / (CategoryPrefix(static_cast<CategoryIndex>(c)) + "_Latin_names.txt")));
    // Each category is read once; the current one's reading is kept, not
    // read a second time.
    int loads = h.services.progressShown;
    EXPECT_EQ(loads, kCategoryCount);
    ASSERT_TRUE(RefreshAllCategories(h.ctx));
    EXPECT_EQ(h.services.progressShown, loads);
}

TEST(RefreshAllCategories, AFailedCategoryIsTriedAgainNextTime) {
    TempDir dir;
    testsupport::FixtureOptions options;
    // One category without its record file makes the whole run fail. The flag then stays kFalse,
    // unlike after a full run, and the current category is still restored.
    options.Category(kJelly).WriteRecordFile = false;
    testsupport::WriteFixtureDataFolder(dir.path(), options);
    StoreHarness h(dir.path(), kCups);
    EXPECT_FALSE(RefreshAllCategories(h.ctx));
    EXPECT_EQ(h.category.AllSpeciesLoaded[1], kFalse);
    EXPECT_EQ(h.category.LoadedCategory, kCups);
    EXPECT_EQ(h.main.CurrentCategory, kCups);
}

TEST(RefreshAllCategories, ACurrentCategoryThatCannotBeReadKeepsItsTables) {
    TempDir dir;
    testsupport::WriteFixtureDataFolder(dir.path());
    StoreHarness h(dir.path(), kCups);
    // The cups are loaded first so that there are tables to keep. During the run cup.txt alone is
    // missing, so the other categories are read normally and could take the place of the cups if
    // the run did not guard against it.
    ASSERT_TRUE(RefreshCategory(h.ctx));
    const std::vector<std::string> cups = h.category.LatinNames;
    ASSERT_TRUE(platform::RemoveFile(dir / "cup.txt"));
    EXPECT_FALSE(RefreshAllCategories(h.ctx));
    // Not the tables of the last category that could be read.
    EXPECT_EQ(h.category.LoadedCategory, kCups);
    EXPECT_EQ(h.category.LatinNames, cups);
    EXPECT_EQ(h.main.CurrentCategory, kCups);
}

TEST(LoadCategory, ReadsACategoryWithoutTouchingTheLoadedOne) {
    TempDir dir;
    testsupport::FixtureOptions options;
    options.Category(kCups).Species = Named({"Aleuria aurantia (Pers.) Fuckel", "Peziza vesiculosa Bull."});
    testsupport::WriteFixtureDataFolder(dir.path(), options);
    StoreHarness h(dir.path(), kGilled);
    ASSERT_TRUE(RefreshCategory(h.ctx));
    // The character file is read against the number of species loaded, so RefreshCategory has to
    // come first. This gives the gilled category character tables that can be seen to be replaced
    // later.
    ASSERT_TRUE(ReadKeyArrays(h.ctx));
    const std::vector<std::string> gilled = h.category.LatinNames;
    const std::vector<std::uint8_t> characters = h.category.Characters.Bytes();
    const std::string dataFile = h.main.CategoryFiles.DataFile;

    // The reading is returned as a value of its own and not put in the shared state. It does have
    // an effect on disk, though: the derived cup files are written, as the check of
    // cup_Latin_names.txt shows.
    auto cups = LoadCategory(h.ctx, kCups);
    ASSERT_TRUE(cups);
    EXPECT_EQ(cups->Tables.LoadedCategory, kCups);
    EXPECT_EQ(cups->Tables.SpeciesCount, 2);
    EXPECT_EQ(cups->Tables.LatinNames, (std::vector<std::string>{"Aleuria aurantia", "Peziza vesiculosa"}));
    // Character tables are a separate step: LoadCategory leaves them out until ReadCharacters
    // fills them into the same reading.
    EXPECT_FALSE(cups->Characters);
    EXPECT_EQ(dir.Read("cup_Latin_names.txt"), "  Aleuria aurantia\r\n  Peziza vesiculosa\r\n");
    EXPECT_EQ(h.main.CurrentCategory, kGilled);
    EXPECT_EQ(h.main.CategoryFiles.DataFile, dataFile);
    EXPECT_EQ(h.category.LoadedCategory, kGilled);
    EXPECT_EQ(h.category.LatinNames, gilled);

    // Made current, the reading replaces the tables; its character tables
    // go with it only when they were read.
    ASSERT_TRUE(ReadCharacters(h.ctx, *cups));
    ASSERT_EQ(cups->Characters->Characters.SpeciesCount(), 2);
    // The reading is moved from, so nothing may be taken from cups after this line. Category, file
    // names and tables change together here, which keeps them from describing different
    // categories.
    MakeCurrent(h.ctx, std::move(*cups));
    EXPECT_EQ(h.main.CurrentCategory, kCups);
    EXPECT_EQ(h.main.CategoryFiles.DataFile, dir / "cup.txt");
    EXPECT_EQ(h.category.LoadedCategory, kCups);
    EXPECT_EQ(h.category.LatinNames[1], "Peziza vesiculosa");
    EXPECT_EQ(h.category.Characters.SpeciesCount(), 2);
    EXPECT_NE(h.category.Characters.Bytes(), characters);
}

// Having nothing to load counts as success: the call returns true and the records stay empty. List
// mode 5 needs none even in the gilled category, and mode 0 needs none for cups. Mode 11 loads the
// gilled records even while cups are the current category.
TEST(GilledRecords, OnlyForListKindsThatShowGilledDescriptions) {
    TempDir dir;
    testsupport::WriteFixtureDataFolder(dir.path());
    StoreHarness h(dir.path(), kGilled);
    h.main.CurrentListMode = 5;
    ASSERT_TRUE(LoadGilledRecords(h.ctx));
    EXPECT_TRUE(h.category.GilledRecords.empty());
    h.main.CurrentCategory = kCups;
    h.main.CurrentListMode = 0;
    ASSERT_TRUE(LoadGilledRecords(h.ctx));
    EXPECT_TRUE(h.category.GilledRecords.empty());
    h.main.CurrentListMode = 11;
    ASSERT_TRUE(LoadGilledRecords(h.ctx));
    ASSERT_EQ(h.category.GilledRecords.size(), 3u);
    // Each record is held as its 19 lines, so index 0 is the number line and index 18 the last
    // one.
    EXPECT_EQ(h.category.GilledRecords[2][0], "3");
    EXPECT_EQ(h.category.GilledRecords[2][18], "SOURCES  Test data.");
}

TEST(GilledRecords, HeldUntilTheFileChanges) {
    TempDir dir;
    testsupport::WriteFixtureDataFolder(dir.path());
    StoreHarness h(dir.path(), kGilled);
    h.main.CurrentListMode = 0;
    ASSERT_TRUE(LoadGilledRecords(h.ctx));
    ASSERT_EQ(h.category.GilledRecords.size(), 3u);
    // A refresh with the file as it was keeps what is held (a mark shows it).
    h.category.GilledRecords[0][0] = "held";
    ASSERT_TRUE(LoadGilledRecords(h.ctx));
    EXPECT_EQ(h.category.GilledRecords[0][0], "held");
    // A rewrite of the same length through a temporary copy is seen.
    auto lines = testsupport::FixtureRecordLines(kGilled, testsupport::DefaultFixtureSpecies(kGilled));
    // That is 58, the last line of the third record. The check below makes sure the edit hits the
    // line it is meant for.
    const std::size_t sources = 2 + 2 * 19 + 18;
    ASSERT_EQ(lines[sources], "SOURCES  Test data.");
    lines[sources] = "SOURCES  Test DATA.";
    ASSERT_TRUE(platform::WriteLinesAtomic(dir / "gil.txt", lines));
    ASSERT_TRUE(LoadGilledRecords(h.ctx));
    // The number is "1" again, so the whole list was read anew and not just the changed record.
    EXPECT_EQ(h.category.GilledRecords[0][0], "1");
    EXPECT_EQ(h.category.GilledRecords[2][18], "SOURCES  Test DATA.");
    // Records an editor dropped are read again.
    h.category.GilledRecords.clear();
    ASSERT_TRUE(LoadGilledRecords(h.ctx));
    EXPECT_EQ(h.category.GilledRecords.size(), 3u);
    // Another data folder's file is read, though the held one is unchanged.
    TempDir other;
    testsupport::FixtureOptions options;
    options.Category(kGilled).Species = {{"Zzagaricus alter Test", "", "", "", {}, {}, {}}};
    testsupport::WriteFixtureDataFolder(other.path(), options);
    // The held records have to be tied to the path as well as to the state of the file. Going back
    // to the first folder afterwards must bring its three records back, not leave the single one
    // from the other.
    h.main.DataFolder = other.path();
    ASSERT_TRUE(LoadGilledRecords(h.ctx));
    ASSERT_EQ(h.category.GilledRecords.size(), 1u);
    EXPECT_EQ(h.category.GilledRecords[0][2], "LATIN NAME(S)  Zzagaricus alter Test");
    h.main.DataFolder = dir.path();
    ASSERT_TRUE(LoadGilledRecords(h.ctx));
    EXPECT_EQ(h.category.GilledRecords.size(), 3u);
    // A file gone is reported and the held records stay.
    std::filesystem::remove(dir / "gil.txt");
    EXPECT_FALSE(LoadGilledRecords(h.ctx));
    // The old records remain usable, but the false result tells the caller they were not
    // refreshed. The single message also shows that the loads before this one were silent.
    EXPECT_EQ(h.category.GilledRecords.size(), 3u);
    EXPECT_EQ(h.prompter.messages.size(), 1u);
}

TEST(ReadCategoryLatinNames, BareNamesOrNothing) {
    TempDir dir;
    testsupport::WriteFixtureDataFolder(dir.path());
    // The old entry must be gone afterwards: the list is replaced, not added to. Authors are cut
    // off, but a variety such as "var. formosa" belongs to the name and stays.
    std::vector<std::string> names = {"old"};
    EXPECT_EQ(ReadCategoryLatinNames(dir.path(), names, kGilled), 3);
    EXPECT_EQ(names, (std::vector<std::string>{"Agaricus augustus", "Amanita muscaria var. formosa", "Mycena rosea"}));
    platform::RemoveFile(dir / "bol.txt");
    std::string error;
    // This reader takes a folder and not the shared context, so it has no message box to use. The
    // reason for a failure goes into the string passed in.
    EXPECT_FALSE(ReadCategoryLatinNames(dir.path(), names, kBoletes, &error));
    EXPECT_FALSE(error.empty());
}

// ---- character data file ----

namespace {

// Fills the tables with a pattern whose position can be recognised: box 0 differs for each
// species, character s is set for species s, and box 9 and character 497 mark the last column of
// each table. Because s also serves as a character index, n must not go above 498.
void FillTables(int n, CharacterMatrix& m, MeasurementTable& t) {
    m.Reset(n);
    t.Reset(n);
    for (int s = 0; s < n; ++s) {
        if (s == 1) continue;  // a species with every value 0
        m.Set(s, s, 1);
        m.Set(s, 497, 1);
        t.Set(s, 0, 0.5f + static_cast<float>(s));
        t.Set(s, 9, 12.25f);
    }
}

// Reads a 32-bit float stored with its low byte first, whatever the byte order of the machine. The
// caller must leave four bytes from the given position.
float FloatAt(const std::string& bytes, std::size_t at) {
    std::uint32_t bits = 0;
    for (int k = 0; k < 4; ++k)
        bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)])) << (8 * k);
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

}  // namespace

TEST(KeyArrays, LayoutOfThreeAndOf245Species) {
    CharacterMatrix m;
    MeasurementTable t;
    FillTables(3, m, t);
    std::string bytes = EncodeKeyArrays(m, t, 3);
    // The count takes 2 bytes as text with a closing zero, then come 10 boxes of 3 floats (120
    // bytes) and 498 characters of 3 bytes (1494): 2 + 120 + 1494 = 1616.
    ASSERT_EQ(bytes.size(), 1616u);
    EXPECT_EQ(bytes[0], '3');
    EXPECT_EQ(bytes[1], '\0');
    // Values are grouped by box or character and then by species, so box b of species s out of n
    // is at 2 + 4 * (b * n + s). Box 9 of species 0 is thus at 2 + 4 * 27 = 110.
    EXPECT_FLOAT_EQ(FloatAt(bytes, 2 + 4 * 2), 2.5f);                 // box 0 of species 2
    EXPECT_FLOAT_EQ(FloatAt(bytes, 2 + 4 * (9 * 3 + 0)), 12.25f);     // box 9 of species 0
    EXPECT_EQ(bytes[2 + 120 + 2 * 3 + 2], 1);                          // character 2 of species 2

    FillTables(245, m, t);
    t.Set(0, 1, 7.75f);
    bytes = EncodeKeyArrays(m, t, 245);
    // The length is given because the text contains a zero byte that would otherwise end the
    // string. Three digits make the heading 4 bytes long, which moves everything after it: box 1
    // of species 0 is at 4 + 4 * 245 = 984.
    EXPECT_EQ(bytes.substr(0, 4), std::string("245\0", 4));
    EXPECT_FLOAT_EQ(FloatAt(bytes, 4), 0.5f);
    EXPECT_FLOAT_EQ(FloatAt(bytes, 984), 7.75f);
    EXPECT_EQ(bytes.size(), 4u + 538u * 245u);
}

TEST(KeyArrays, WriteAndReadBack) {
    TempDir dir;
    testsupport::WriteFixtureDataFolder(dir.path());
    StoreHarness h(dir.path(), kBoletes);
    ASSERT_TRUE(RefreshCategory(h.ctx));
    FillTables(3, h.category.Characters, h.category.Measurements);
    ASSERT_TRUE(WriteKeyArrays(h.ctx));
    EXPECT_EQ(dir.Read("bolData.dta").size(), 1616u);
    CharacterMatrix m = h.category.Characters;
    MeasurementTable t = h.category.Measurements;
    // The characters are emptied so that equal bytes afterwards can have come only from the file,
    // and not from tables left in memory.
    h.category.Characters.Reset(0);
    ASSERT_TRUE(ReadKeyArrays(h.ctx));
    EXPECT_EQ(h.category.Characters.Bytes(), m.Bytes());
    EXPECT_EQ(h.category.Measurements.Values(), t.Values());
    EXPECT_TRUE(h.prompter.messages.empty());
}

TEST(KeyArrays, FixtureFilesMatchTheirSpecies) {
    TempDir dir;
    testsupport::WriteFixtureDataFolder(dir.path());
    StoreHarness h(dir.path(), kCrusts);
    ASSERT_TRUE(RefreshCategory(h.ctx));
    ASSERT_TRUE(ReadKeyArrays(h.ctx));
    // These are the values the fixture gives the crusts by default; a change to those defaults has
    // to be followed here. Unset characters and boxes read as 0.
    EXPECT_EQ(h.category.Characters.Get(1, 1), 1);
    EXPECT_EQ(h.category.Characters.Get(1, 7), 1);
    EXPECT_EQ(h.category.Characters.Get(1, 0), 0);
    EXPECT_FLOAT_EQ(h.category.Measurements.Get(2, 1), 5.5f);
    EXPECT_FLOAT_EQ(h.category.Measurements.Get(2, 7), 0.0f);
}

TEST(KeyArrays, WrongCountIsReadWithItsOwnStrideAndNeverWrittenBack) {
    TempDir dir;
    testsupport::FixtureOptions options;
    // The file holds two species; the record file three.
    options.Category(kBoletes).Species = testsupport::DefaultFixtureSpecies(kBoletes);
    // The fixture must not write a matching character file of its own, since the two-species one
    // below takes its place.
    options.Category(kBoletes).WriteCharacterData = false;
    testsupport::WriteFixtureDataFolder(dir.path(), options);
    CharacterMatrix m;
    MeasurementTable t;
    FillTables(2, m, t);
    dir.Write("bolData.dta", EncodeKeyArrays(m, t, 2));
    const std::string original = dir.Read("bolData.dta");

    StoreHarness h(dir.path(), kBoletes);
    ASSERT_TRUE(RefreshCategory(h.ctx));
    EXPECT_FALSE(ReadKeyArrays(h.ctx));
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    EXPECT_EQ(h.prompter.messages[0].text,
              "ASSERT! Key Array is Wrong Size!\r\nPlease contact the authors\r\n\r\n" + RestoreAdviceText());
    EXPECT_EQ(h.category.KeyArraysWrongSize, kTrue);
    ASSERT_EQ(h.category.Characters.SpeciesCount(), 3);
    // The file has to be stepped through by its own count of 2: box 9 of species 0 is at 2 + 4 *
    // 18 = 74. With the 3 of the loaded category it would be looked for at 110, among the
    // character bytes.
    EXPECT_FLOAT_EQ(h.category.Measurements.Get(0, 9), 12.25f);  // species 0 where it belongs
    EXPECT_EQ(h.category.Characters.Get(0, 497), 1);
    EXPECT_FLOAT_EQ(h.category.Measurements.Get(2, 0), 0.0f);    // beyond the file: 0
    EXPECT_EQ(h.category.Characters.Get(2, 497), 0);

    // The tables now hold a made-up third species, so writing them would replace the file with one
    // that looks right. The flag set by the failed read blocks that, and only the good read below
    // lifts it.
    EXPECT_FALSE(WriteKeyArrays(h.ctx));
    EXPECT_EQ(dir.Read("bolData.dta"), original);

    // A restored file clears the block.
    FillTables(3, m, t);
    dir.Write("bolData.dta", EncodeKeyArrays(m, t, 3));
    EXPECT_TRUE(ReadKeyArrays(h.ctx));
    EXPECT_EQ(h.category.KeyArraysWrongSize, kFalse);
    EXPECT_TRUE(WriteKeyArrays(h.ctx));
}

TEST(KeyArrays, ShortMissingAndGarbageFilesAreReported) {
    for (int variant = 0; variant < 3; ++variant) {
        TempDir dir;
        testsupport::WriteFixtureDataFolder(dir.path());
        std::string bytes = dir.Read("bolData.dta");
        if (variant == 0) dir.Write("bolData.dta", bytes.substr(0, 900));
        if (variant == 1) platform::RemoveFile(dir / "bolData.dta");
        // Eleven digits are more than a 32-bit count can hold, so the number has to be refused and
        // not allowed to wrap round to something that seems usable.
        if (variant == 2) dir.Write("bolData.dta", std::string("99999999999\0junk", 16));
        StoreHarness h(dir.path(), kBoletes);
        ASSERT_TRUE(RefreshCategory(h.ctx));
        EXPECT_FALSE(ReadKeyArrays(h.ctx)) << variant;
        EXPECT_EQ(h.prompter.messages.size(), 1u) << variant;
        // A file that could not be read in full blocks writing as a wrong count does, yet the
        // tables still have room for the three loaded species, so code that indexes them stays
        // within bounds.
        EXPECT_EQ(h.category.KeyArraysWrongSize, kTrue);
        EXPECT_EQ(h.category.Characters.SpeciesCount(), 3);
        EXPECT_FALSE(WriteKeyArrays(h.ctx));
        if (variant == 0) {
            EXPECT_EQ(dir.Read("bolData.dta").size(), 900u);
            // The boxes end at byte 122, so a file cut at 900 still has them whole and loses only
            // characters.
            EXPECT_FLOAT_EQ(h.category.Measurements.Get(0, 0), 1.0f);  // what the file held is kept
        }
    }
}

// A category of no species (an empty one, or a file read before its record
// file) takes nothing from a character file, whatever count it announces
// and whatever follows.
TEST(KeyArrays, NoSpeciesTakeNothingFromAnyFile) {
    // A complete file for three species with every byte after the count set to 1, so any value
    // taken from it by mistake would show as nonzero.
    const std::string three = std::string("3\0", 2) + std::string(3 * 538, '\x01');
    for (const std::string& bytes : {std::string("0\0", 2), std::string("0\0junk", 6), three}) {
        CharacterMatrix characters;
        MeasurementTable measurements;
        const KeyArraysRead read = DecodeKeyArrays(bytes, 0, characters, measurements);
        // The count is reported as the file states it, 3 in the last case, even though no species
        // is wanted. Stopping early does not count as a truncated file.
        EXPECT_EQ(read.FileCount, bytes[0] - '0');
        EXPECT_FALSE(read.Truncated);
        EXPECT_EQ(characters.SpeciesCount(), 0);
        EXPECT_TRUE(characters.Bytes().empty());
        EXPECT_TRUE(measurements.Values().empty());
    }
}

TEST(KeyArrays, WriteReplacesALongerFileWhole) {
    TempDir dir;
    testsupport::WriteFixtureDataFolder(dir.path());
    StoreHarness h(dir.path(), kBoletes);
    ASSERT_TRUE(RefreshCategory(h.ctx));
    // The good file is read before the surplus is added, so writing is not blocked. The write must
    // then cut the 5000 extra bytes off; overwriting only the first 1616 would leave the file at
    // 6616.
    ASSERT_TRUE(ReadKeyArrays(h.ctx));
    dir.Write("bolData.dta", dir.Read("bolData.dta") + std::string(5000, 'x'));
    ASSERT_TRUE(WriteKeyArrays(h.ctx));
    EXPECT_EQ(dir.Read("bolData.dta").size(), 1616u);
}

TEST(RefreshCategory, EmptyLinesDuplicatesAndOddBytesLoadCleanly) {
    TempDir dir;
    testsupport::FixtureOptions options;
    auto& cat = options.Category(kCrusts);
    // The first name is empty, the next two are the same, and the last holds bytes above 127, two
    // of which code page 1252 leaves unassigned. None of this may raise a message: equal
    // neighbours are in order, and the bytes must pass through to table and file unchanged.
    cat.Species = Named({"", "Stereum hirsutum", "Stereum hirsutum", "Stereum \x81\x8D\xFF odd"});
    cat.Species[0].Lines = {{1, ""}, {3, ""}, {4, ""}};
    cat.Species[1].English = "Hairy Curtain, Hairy Curtain";
    testsupport::WriteFixtureDataFolder(dir.path(), options);
    // A record whose lines lost even their keywords.
    auto lines = *platform::ReadLines(dir / "cru.txt");
    lines[2 + 1] = "";
    lines[2 + 2] = "";
    lines[2 + 3] = "";
    dir.WriteLines("cru.txt", lines);
    StoreHarness h(dir.path(), kCrusts);
    ASSERT_TRUE(RefreshCategory(h.ctx));
    EXPECT_TRUE(h.prompter.messages.empty());
    EXPECT_EQ(h.category.SpeciesCount, 4);
    EXPECT_EQ(h.category.LatinNames,
              (std::vector<std::string>{"", "Stereum hirsutum", "Stereum hirsutum", "Stereum \x81\x8D\xFF"}));
    EXPECT_EQ(h.category.FamilyOfSpecies[0], "");
    // One line for the count and two for each of the four species: 1 + 2 * 4 = 9. The English file
    // has the same shape, so its count must equal half of the lines that follow it, however the
    // repeated name is treated.
    EXPECT_EQ(platform::ReadLines(dir / "cru_Species_names.txt")->size(), 9u);
    auto english = *platform::ReadLines(dir / "cru_English_names.txt");
    EXPECT_EQ(english[0], platform::IntText(static_cast<long long>((english.size() - 1) / 2)));
    EXPECT_EQ(dir.Read("cru_Latin_names.txt"), "  \r\n  Stereum hirsutum\r\n  Stereum hirsutum\r\n  Stereum \x81\x8D\xFF\r\n");
}

// English names that are beginnings of one another, 2,500 of them in one
// line ("A, AA, AAA, ..."; three megabytes): the category loads and lists
// them all, shortest first.
TEST(RefreshCategory, EnglishNamesThatBeginOneAnotherLoad) {
    TempDir dir;
    testsupport::FixtureOptions options;
    auto& cat = options.Category(kGilled);
    cat.Species = Named({"Agaricus augustus Fr.", "Amanita muscaria (L.) Lam."});
    std::string english;
    // The lengths add up to 2500 * 2501 / 2 = 3,126,250 letters, plus 4,998 bytes of separators.
    for (std::size_t k = 1; k <= 2500; ++k) english += (k > 1 ? ", " : "") + std::string(k, 'A');
    cat.Species[1].English = english;
    testsupport::WriteFixtureDataFolder(dir.path(), options);
    StoreHarness h(dir.path(), kGilled);
    ASSERT_TRUE(RefreshCategory(h.ctx));
    EXPECT_TRUE(h.prompter.messages.empty());
    const NameTable& rows = h.category.EnglishNames;
    ASSERT_EQ(rows.size(), 2500u + 2u);  // and "Agaricus Fixture" with its inverted row
    for (std::size_t k = 1; k <= 2500; ++k) {
        // Row k - 1 holds k letters because a name sorts before the longer ones that begin with
        // it. The fixture's own "Agaricus Fixture" comes after them all, since 'g' is greater than
        // 'A'.
        ASSERT_EQ(rows.Text(k - 1), std::string(k, 'A')) << k;
        ASSERT_EQ(rows.Species(k - 1), 1) << k;
    }
    const auto lines = *platform::ReadLines(dir / "gil_English_names.txt");
    ASSERT_EQ(lines.size(), 1u + 2u * rows.size());
    EXPECT_EQ(lines[0], "2502");
    EXPECT_EQ(lines[2 * 2500 - 1], std::string(2500, 'A'));
}

TEST(RefreshCategory, DerivedFilesRewrittenOnlyWhenTheyChange) {
    TempDir dir;
    testsupport::WriteFixtureDataFolder(dir.path());
    StoreHarness h(dir.path(), kCups);
    ASSERT_TRUE(RefreshCategory(h.ctx));
    // A rewrite through a temporary copy gives the file a new inode.
    auto inode = [&](const char* f) {
        struct stat st {};
        ::stat((dir / f).c_str(), &st);
        return st.st_ino;
    };
    // Taken after the first load, when the derived files are already up to date, so the second
    // load has no reason to replace this one.
    auto before = inode("cup_Latin_names.txt");
    // One file is spoiled so that the second load has something to put right, which shows that the
    // comparison is made file by file and not once for the whole set.
    dir.Write("cup_English_names.txt", "stale\r\n");
    ASSERT_TRUE(RefreshCategory(h.ctx));
    EXPECT_EQ(inode("cup_Latin_names.txt"), before);  // the same file, untouched
    EXPECT_EQ(dir.Read("cup_English_names.txt").substr(0, 3), "6\r\n");
}

// The derived files that cannot be written (here a folder stands where each
// should be) are named in one box, in the files' own order, and the load
// still takes.
TEST(RefreshCategory, UnwritableDerivedFilesAreNamedInOneBox) {
    TempDir dir;
    testsupport::WriteFixtureDataFolder(dir.path());
    // The order here differs on purpose from the one in the expected message, which follows the
    // order of the derived files. The file has to be removed first because a folder cannot be
    // created where a file stands.
    for (const char* f : {"cup_Species_names.txt", "cup_Latin_all.txt", "cup_English_names.txt"}) {
        platform::RemoveFile(dir / f);
        std::filesystem::create_directory(dir / f);
    }
    StoreHarness h(dir.path(), kCups);
    ASSERT_TRUE(RefreshCategory(h.ctx));
    EXPECT_GT(h.category.SpeciesCount, 0);
    EXPECT_EQ(h.category.LoadedCategory, kCups);
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    auto path = [&](const char* f) { return "\r\n" + PathForMessage(platform::Utf8ToCp1252(dir / f)); };
    EXPECT_EQ(h.prompter.messages[0].text, "These files could not be written:" + path("cup_Latin_all.txt") +
                                               path("cup_Species_names.txt") + path("cup_English_names.txt"));
    // The files that could be written were: a counted file begins with its count.
    const std::string alternates = dir.Read("cup_Alternate_names.txt");
    ASSERT_FALSE(alternates.empty());
    EXPECT_TRUE(alternates[0] >= '0' && alternates[0] <= '9');
}
