// Photo and glossary indexes, range regions, the common-species list and the
// name lists with their derived files.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Files.h"
#include "platform/Text.h"
#include "store/CategoryLoad.h"
#include "store/CommonList.h"
#include "store/NameLists.h"
#include "store/Photos.h"
#include "store/Regions.h"
#include "store/TextHelpers.h"
#include "tests/support/StoreFixture.h"
#include "tests/support/TempDir.h"

using namespace store;
using testsupport::TempDir;

namespace {

std::vector<std::string> FileNames(const std::vector<PhotoRow>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.FileName);
    return out;
}

void Touch(const TempDir& dir, const std::string& folder, const std::vector<std::string>& names) {
    for (const auto& n : names) dir.Write(folder + "/" + n, "");
}

std::vector<std::string> RoseaNames(const std::string& species) {
    std::vector<std::string> n = {species + " # A.jpg", species + " %10 B.jpg"};
    for (int k = 2; k <= 9; ++k) n.push_back(species + " %" + std::to_string(k) + " C.jpg");
    return n;
}

std::vector<std::string> RoseaExpected(const std::string& species, bool tenthLast) {
    std::vector<std::string> n = {species + " # A.jpg"};
    if (!tenthLast) n.push_back(species + " %10 B.jpg");
    for (int k = 2; k <= 9; ++k) n.push_back(species + " %" + std::to_string(k) + " C.jpg");
    if (tenthLast) n.push_back(species + " %10 B.jpg");
    return n;
}

}  // namespace

TEST(PhotoIndex, GilledTenthPhotoFollowsTheNinthForEachSpecies) {
    TempDir dir;
    Touch(dir, "Images_G", RoseaNames("Mycena rosea"));
    Touch(dir, "Images_G", RoseaNames("Mycena pura"));
    PhotoIndex index = BuildGilledPhotoIndex(dir.path());
    auto expected = RoseaExpected("Mycena pura", true);
    auto rosea = RoseaExpected("Mycena rosea", true);
    expected.insert(expected.end(), rosea.begin(), rosea.end());
    EXPECT_EQ(FileNames(index.Rows), expected);
    EXPECT_EQ(index.ListFileLines, expected);
    EXPECT_EQ(index.MainPhotoNames,
              (std::vector<std::string>{"Mycena pura # A.jpg", "Mycena rosea # A.jpg", ""}));
}

TEST(PhotoIndex, NongilledKeepsSortedOrderWithTenthBeforeSecond) {
    TempDir dir;
    Touch(dir, "Images_N", RoseaNames("Mycena rosea"));
    PhotoIndex index = BuildNongilledPhotoIndex(dir.path());
    EXPECT_EQ(FileNames(index.Rows), RoseaExpected("Mycena rosea", false));
}

TEST(PhotoIndex, FoldersFoundWhateverTheirCaseAndRowsKeepTheirFolder) {
    TempDir dir;
    auto names = RoseaNames("Mycena rosea");
    // The tenth photo lies in the second folder, spelt in lower case on disk.
    Touch(dir, "images_g", std::vector<std::string>(names.begin(), names.begin() + 1));
    Touch(dir, "CRGLLGRC", std::vector<std::string>(names.begin() + 1, names.begin() + 2));
    Touch(dir, "images_g", std::vector<std::string>(names.begin() + 2, names.end()));
    dir.Write("images_g/readme.txt", "not a photo");
    PhotoIndex index = BuildGilledPhotoIndex(dir.path());
    ASSERT_EQ(FileNames(index.Rows), RoseaExpected("Mycena rosea", true));
    for (const auto& row : index.Rows) {
        EXPECT_TRUE(platform::FileExists(PhotoPath(row))) << PhotoPath(row);
        bool tenth = row.FileName.find("%10") != std::string::npos;
        EXPECT_EQ(row.Folder.find("CRGLLGRC") != std::string::npos, tenth) << row.Folder;
    }
}

TEST(PhotoIndex, MissingFoldersGiveAnEmptyIndexAndList) {
    TempDir dir;
    CategoryState c;
    EXPECT_TRUE(IndexGilledPhotos(c, dir.path()));
    EXPECT_EQ(c.GilledPhotoCount, 0);
    EXPECT_EQ(c.MainPhotoNames, std::vector<std::string>(1));
    EXPECT_EQ(dir.Read("latin_gilled.txt"), "");
}

TEST(PhotoIndex, TenthPhotoWithoutANinthStaysAndTheLastRowsAreSafe) {
    std::vector<PhotoRow> rows;
    for (const char* n : {"A b # x.jpg", "A b %10 x.jpg", "A b %2 x.jpg", "A b %3 x.jpg", "Z z %10 x.jpg"})
        rows.push_back({"f/", n});
    auto before = FileNames(rows);
    ReorderTenthPhotos(rows);
    EXPECT_EQ(FileNames(rows), before);
}

TEST(PhotoIndex, NongilledListFileKeepsFolderOrder) {
    TempDir dir;
    Touch(dir, "Images_N", {"Zeta z # A.jpg"});
    Touch(dir, "Crnggnrc", {"Alpha a # B.jpg"});
    CategoryState c;
    ASSERT_TRUE(IndexNongilledPhotos(c, dir.path()));
    EXPECT_EQ(dir.Read("latin_nongilled.txt"), "Zeta z # A.jpg\r\nAlpha a # B.jpg\r\n");
    EXPECT_EQ(FileNames(c.NongilledImages), (std::vector<std::string>{"Alpha a # B.jpg", "Zeta z # A.jpg"}));
    EXPECT_EQ(c.NongilledPhotoCount, 2);
}

TEST(Glossary, PictureMarksSortingAndAMissingLastDefinition) {
    TempDir dir;
    Touch(dir, "GlosItem", {"annulus # A. Dodir.jpg", "Volva # B Smith.jpg", "Cortina.jpg"});
    dir.WriteLines("glossary.txt", {"Volva", "Cup at the base.", "Annulus #old", "A ring.", "Cortina", "Web veil.",
                                    "Cortina.jpg", "Odd.", "Zonate"});
    dir.WriteLines("glossary2.txt", {"volva", "Cup.", "annulus", "Ring."});
    CategoryState c;
    LoadGlossary(c, dir.path());
    ASSERT_EQ(c.GlossaryCount, 5);
    EXPECT_EQ(c.GlossaryEntries[0].Term, "Annulus # A");
    EXPECT_EQ(c.GlossaryEntries[0].Definition, "A ring.");
    EXPECT_EQ(c.GlossaryEntries[1].Term, "Cortina");  // a picture without " #" is never found
    EXPECT_EQ(c.GlossaryEntries[2].Term, "Cortina.jpg");
    EXPECT_EQ(c.GlossaryEntries[3].Term, "Volva # B Smith");
    EXPECT_EQ(c.GlossaryEntries[4].Term, "Zonate");
    EXPECT_EQ(c.GlossaryEntries[4].Definition, "");
    ASSERT_EQ(c.GlossaryLinkCount, 2);
    EXPECT_EQ(c.GlossaryLinks[0].Term, "volva");
    EXPECT_EQ(c.GlossaryLinks[1].Definition, "Ring.");
}

TEST(Glossary, MissingFilesGiveEmptyTables) {
    TempDir dir;
    CategoryState c;
    LoadGlossary(c, dir.path());
    EXPECT_EQ(c.GlossaryCount, 0);
    EXPECT_EQ(c.GlossaryLinkCount, 0);
}

struct RegionCase {
    const char* notes;
    std::vector<int> regions;
};

class Regions : public ::testing::TestWithParam<RegionCase> {};

TEST_P(Regions, SetExactlyTheNamedRegions) {
    RegionRow row{};
    SetRegionsFromNotes(GetParam().notes, row);
    std::vector<int> set;
    for (int r = 0; r < kRegionSlots; ++r)
        if (row[static_cast<std::size_t>(r)]) set.push_back(r);
    auto expected = GetParam().regions;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(set, expected) << GetParam().notes;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, Regions,
    ::testing::Values(RegionCase{"NOTES  RANGE: WA, OR, ID, BC", {48, 38, 14, 53}}, RegionCase{"NF", {56}},
                      RegionCase{"NL", {56}}, RegionCase{"PQ", {62}}, RegionCase{"QC", {62}},
                      RegionCase{"wa WASH BCE", {}}, RegionCase{"WA. (BC)", {48, 53}},
                      RegionCase{"It is OK IN spring", {37, 16}}, RegionCase{"Cubans", {}},
                      RegionCase{"Costa Rica", {66}}, RegionCase{"New Mexico", {}},
                      RegionCase{"Mexico and New Mexico", {74}}, RegionCase{"Mexico", {74}},
                      RegionCase{"New Mexico, Mexico", {}}, RegionCase{"RANGE NM and Mexico", {33, 74}},
                      RegionCase{"Common in woods.", {}}, RegionCase{"Mexican, NewMexico, Mexicos", {}},
                      RegionCase{"MexicoCity; Mexico", {74}}, RegionCase{"Nw Mexico", {74}},
                      RegionCase{"Costa Ricans", {}}, RegionCase{"Puerto Rico.", {77}},
                      RegionCase{"El Salvador, Dominican Republic", {69, 68}}, RegionCase{"El Salvadoran", {}},
                      RegionCase{"ONE NF", {56}}, RegionCase{"seven, WA", {48}}, RegionCase{"abcdefghijklmnWA", {}},
                      RegionCase{"\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9OR", {38}},
                      RegionCase{"...............BC.....Mexico", {53, 74}},
                      RegionCase{"RANGEABCDEFGHIJK WA", {48}}, RegionCase{"Mexico\xE9 x", {74}},
                      RegionCase{"Guatemala_Mexico", {70, 74}}),
    [](const ::testing::TestParamInfo<RegionCase>& info) { return "Case" + std::to_string(info.index); });

// A NOTES line longer than 32 KB: the place of "Mexico" is past what a
// 16-bit position holds, and must neither lose Mexico nor take the "Mexico"
// of "New Mexico" for the country.
TEST(Regions, MexicoIsFoundPastThirtyTwoKilobytes) {
    const std::string padding(40000, 'x');
    for (const auto& [tail, mexico] : std::vector<std::pair<std::string, bool>>{
             {" and Mexico", true}, {" New Mexico", false}, {" NM", false}}) {
        RegionRow row{};
        SetRegionsFromNotes("NOTES " + padding + tail, row);
        EXPECT_EQ(row[74] != 0, mexico) << tail;
    }
    // Just past the 16-bit wrap, "New Mexico" lands where a wrapped position
    // would read as the start of the line.
    RegionRow row{};
    SetRegionsFromNotes(std::string(65536 - 4, ' ') + "New Mexico", row);
    EXPECT_EQ(row[74], 0);
}

TEST(Regions, TableOfSeventyEightRegions) {
    // 51 states and DC, 13 Canadian regions (two with an old and a new code),
    // 14 countries: every text sets its own region and no other.
    int texts = 0;
    for (int r = 1; r <= kRegionCount; ++r) {
        ASSERT_FALSE(RegionTexts(r).empty()) << r;
        for (const auto& t : RegionTexts(r)) {
            ++texts;
            RegionRow row{};
            SetRegionsFromNotes("RANGE " + t + ".", row);
            std::vector<int> set;
            for (int k = 0; k < kRegionSlots; ++k)
                if (row[static_cast<std::size_t>(k)]) set.push_back(k);
            EXPECT_EQ(set, std::vector<int>{r}) << t;
        }
    }
    EXPECT_EQ(texts, 80);
    EXPECT_TRUE(RegionTexts(0).empty());
    EXPECT_TRUE(RegionTexts(79).empty());
    struct Named {
        int region;
        const char* text;
    };
    for (auto [r, t] : {Named{1, "AK"}, Named{8, "DC"}, Named{12, "HI"}, Named{38, "OR"}, Named{48, "WA"},
                        Named{51, "WY"}, Named{52, "AB"}, Named{64, "YT"}, Named{65, "Belize"},
                        Named{68, "Dominican Republic"}, Named{74, "Mexico"}, Named{78, "Trinidad"}})
        EXPECT_EQ(RegionTexts(r).front(), t) << r;
    EXPECT_EQ(RegionTexts(56), (std::vector<std::string>{"NF", "NL"}));
    EXPECT_EQ(RegionTexts(62), (std::vector<std::string>{"PQ", "QC"}));
}

// The one-pass search finds exactly what a whole-word search for each
// region text finds, on notes built from region texts, their fragments and
// the separators that decide a whole word.
TEST(Regions, OnePassAgreesWithAWholeWordSearchOfEachText) {
    std::vector<std::string> pieces = {"Mexico", "New", "Costa", "Rica", "Ricans", "ONT", "xWA", "Puerto Rico",
                                       "El Salvador", "ElSalvador", "Dominican  Republic", "Trinidad", "Cuban"};
    for (int r = 1; r <= kRegionCount; ++r)
        for (const auto& t : RegionTexts(r)) pieces.push_back(t);
    const char* separators[] = {" ", ", ", "", ".", "-", "9", "(", "\xE9"};
    std::uint32_t seed = 7;
    auto next = [&seed](std::size_t n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<std::size_t>((seed >> 8) % n);
    };
    for (int round = 0; round < 2000; ++round) {
        std::string notes = "NOTES  ";
        for (int w = 0; w < 8; ++w) notes += pieces[next(pieces.size())] + separators[next(std::size(separators))];
        RegionRow row{};
        SetRegionsFromNotes(notes, row);
        for (int r = 1; r <= kRegionCount; ++r) {
            if (r == kMexicoRegion) continue;
            bool found = false;
            for (const auto& t : RegionTexts(r)) found = found || ContainsWholeWord(notes, t);
            ASSERT_EQ(row[static_cast<std::size_t>(r)] == 1, found) << notes << " region " << r;
        }
    }
}

TEST(Regions, RangeRegionsReadNotesLineAndNeverClear) {
    CategoryState c;
    c.RegionFlags.resize(1);
    c.RegionFlags[0].fill(0);
    c.RecordLines[4] = "NOTES  RANGE WA";
    SetRangeRegions(c, 0);
    c.RecordLines[4] = "NOTES  RANGE OR";
    SetRangeRegions(c, 0);
    EXPECT_EQ(c.RegionFlags[0][48], 1);
    EXPECT_EQ(c.RegionFlags[0][38], 1);
}

TEST(CommonList, SortedNotYetWrittenAndUnreadable) {
    TempDir dir;
    testsupport::StoreHarness h(dir.path());
    EXPECT_EQ(ReadCommonList(h.ctx), std::vector<std::string>(1));  // no list chosen

    dir.WriteLines("three.qzc", {"Zeta", "alpha", "Beta"});
    h.settings.CommonListFile = "three.qzc";
    EXPECT_EQ(ReadCommonList(h.ctx), (std::vector<std::string>{"alpha", "Beta", "Zeta"}));
    EXPECT_TRUE(h.prompter.messages.empty());

    // A list not written yet (a new name chosen in the dialog) is empty
    // and no fault.
    h.settings.CommonListFile = "new.qzc";
    EXPECT_EQ(ReadCommonList(h.ctx), std::vector<std::string>(1));
    EXPECT_TRUE(h.prompter.messages.empty());

    // A chosen list that is there but cannot be read is said once, not on
    // every load.
    platform::MakeFolders(dir / "unreadable.qzc");
    h.settings.CommonListFile = "unreadable.qzc";
    EXPECT_EQ(ReadCommonList(h.ctx), std::vector<std::string>(1));
    EXPECT_EQ(ReadCommonList(h.ctx), std::vector<std::string>(1));
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    EXPECT_NE(h.prompter.messages[0].text.find("unreadable.qzc"), std::string::npos);
    EXPECT_NE(h.prompter.messages[0].text.find("cannot be read"), std::string::npos);
}

TEST(CommonList, DesignCheckReportsNamesMissingFromTheIndex) {
    TempDir dir;
    testsupport::StoreHarness h(dir.path());
    dir.WriteLines("list.qzc", {"Amanita muscaria var formosa", "Boletus edulis ", "Amanita muscaria var. formosa"});
    h.settings.CommonListFile = "list.qzc";
    h.main.VerifyCommonMode = kTrue;
    h.category.AllSpecies = {{"gil", "Amanita muscaria var. formosa*"}, {"bol", "Boletus edulis"}};
    h.category.AllSpeciesCounts = {2, 0};
    ReadCommonList(h.ctx);
    EXPECT_TRUE(h.prompter.messages.empty());  // index not built: nothing looked up
    h.category.AllSpeciesLoaded[0] = kTrue;
    ReadCommonList(h.ctx);
    ASSERT_EQ(h.prompter.messages.size(), 3u);
    EXPECT_EQ(h.prompter.messages[0].text, "Testing list.qzc");
    EXPECT_EQ(h.prompter.messages[1].text, "Amanita muscaria var. formosa NOT FOUND");
    EXPECT_EQ(h.prompter.messages[2].text, "Boletus edulis  NOT FOUND");
}

TEST(NameLists, AlternateEnglishAndLatinRowsOfTheExamples) {
    CategoryState c;
    c.CommonListNames = {"Agaricus augustus"};
    std::vector<std::string> photos = {"Agaricus augustus # Osmer Tharp.jpg", ""};
    MainPhotoLookup lookup(photos);
    bool f = false;
    std::string latin = "Agaricus augustus Fr.; =Agaricus perrarus Schulzer; Psalliota augusta (Fr.) Qu\xE9l.";
    EXPECT_EQ(AddSpeciesListEntry(c, lookup, latin, 0, f), "c Agaricus augustus # Osmer Tharp");
    EXPECT_TRUE(f);
    EXPECT_EQ(c.LatinNames[0], "Agaricus augustus*");
    EXPECT_EQ(c.CommonFlags[0], 1);
    EXPECT_EQ(c.IllustratedSpecies, std::vector<std::int16_t>{0});
    EXPECT_EQ(c.IllustratedCommonSpecies, std::vector<std::int16_t>{0});

    AddAlternateNames(c, "LATIN NAME(S)  " + latin, 0, false);
    ASSERT_EQ(c.AlternateNames.size(), 2u);
    EXPECT_EQ(c.AlternateNames.Text(0), "perrarus, Agaricus = Agaricus augustus Fr.");
    EXPECT_EQ(c.AlternateNames.Text(1), "augusta, Psalliota = Agaricus augustus Fr.");
    EXPECT_EQ(c.AlternateNames.Species(1), 0);
    EXPECT_EQ(c.AlternateNameCounts[1], 2);
    EXPECT_EQ(c.AlternateNameCounts[0], 2);

    AddEnglishNames(c, "Horse Mushroom, 'Almond Mushroom'", 0, true);
    std::vector<std::string> english;
    for (std::size_t r = 0; r < c.EnglishNames.size(); ++r) english.emplace_back(c.EnglishNames.Text(r));
    EXPECT_EQ(english, (std::vector<std::string>{"Horse Mushroom*", "Mushroom, Horse*", "Almond Mushroom*",
                                                 "Mushroom, Almond*"}));
    AddEnglishNames(c, "Chanterelle", 0, false);
    EXPECT_EQ(c.EnglishNames.Back(), "Chanterelle");
    EXPECT_EQ(c.EnglishNameCounts[0], 5);

    AddSpeciesEpithetName(c, latin, 0, true);
    EXPECT_EQ(c.SpeciesNames.Text(0), "augustus, Agaricus*");
}

// A species with one alternate name written "; =Name": the blank after the
// semicolon is trimmed from that last name too, so its "=" is dropped and
// the genus reads "Clitocybe", not "=Clitocybe".
TEST(NameLists, TheOnlyAlternateAfterSemicolonBlankEqualsKeepsItsGenus) {
    CategoryState c;
    for (const char* latin : {"Ampulloclitocybe clavipes (Pers.) Redhead; =Clitocybe clavipes (Pers.) P. Kumm.",
                              "Ampulloclitocybe clavipes (Pers.) Redhead; = Clitocybe clavipes (Pers.) P. Kumm.",
                              "Ampulloclitocybe clavipes (Pers.) Redhead;Clitocybe clavipes (Pers.) P. Kumm."}) {
        c.AlternateNames.clear();
        AddAlternateNames(c, std::string("LATIN NAME(S)  ") + latin, 0, false);
        ASSERT_EQ(c.AlternateNames.size(), 1u) << latin;
        EXPECT_EQ(c.AlternateNames.Text(0), "clavipes, Clitocybe = Ampulloclitocybe clavipes (Pers.) Redhead") << latin;
    }
}

TEST(NameLists, EdgeTextsNeitherCrashNorAddRows) {
    CategoryState c;
    c.CommonListNames = {""};  // no list chosen: not even an empty name is common
    std::vector<std::string> photos = {""};
    MainPhotoLookup lookup(photos);
    bool f = true;
    for (const char* latin : {"", "Amanita", "Amanita x;a", "  ", "'Odd' name;;; ==", "\x81\x8D weird"}) {
        std::int16_t i = static_cast<std::int16_t>(c.LatinNames.size());
        std::string line = AddSpeciesListEntry(c, lookup, latin, i, f);
        EXPECT_FALSE(f);
        EXPECT_EQ(line.substr(0, 2), "  ");
        AddAlternateNames(c, std::string("LATIN NAME(S)  ") + latin, i, f);
        AddAlternateNames(c, latin, i, f);  // a line shorter than its label
        AddSpeciesEpithetName(c, latin, i, f);
        AddEnglishNames(c, latin, i, f);
    }
    EXPECT_TRUE(c.AlternateNames.empty());
    EXPECT_EQ(c.SpeciesNames.size(), 6u);
}

TEST(NameLists, DottedAndDotlessCommonNamesBothMatch) {
    CategoryState c;
    c.CommonListNames = {"Amanita muscaria var formosa", "Lactarius deliciosus var. deterrimus"};
    std::vector<std::string> photos = {"Amanita muscaria var formosa # X.jpg", ""};
    MainPhotoLookup lookup(photos);
    bool f = false;
    EXPECT_EQ(AddSpeciesListEntry(c, lookup, "Amanita muscaria var. formosa (Pers.) Bertill.", 0, f),
              "c Amanita muscaria var. formosa # X");
    EXPECT_EQ(c.LatinNames[0], "Amanita muscaria var. formosa*");
    EXPECT_EQ(AddSpeciesListEntry(c, lookup, "Lactarius deliciosus var. deterrimus Gr\xF6ger", 1, f),
              "c Lactarius deliciosus var. deterrimus");
    EXPECT_EQ(c.CommonIndexes, (std::vector<std::string>{"0", "1"}));
}

TEST(NameLists, DerivedFilesByteForByte) {
    TempDir dir;
    testsupport::FixtureOptions options;
    auto& gilled = options.Category(kGilled);
    gilled.Species = testsupport::DefaultFixtureSpecies(kGilled);
    gilled.Species.resize(2);
    gilled.Species[0].English = "Horse Mushroom, 'Almond Mushroom'";
    gilled.Species[1].English = "Fly Agaric";
    options.CommonList = {"Agaricus augustus", "Amanita muscaria var formosa"};
    testsupport::WriteFixtureDataFolder(dir.path(), options);
    testsupport::StoreHarness h(dir.path(), kGilled);
    h.settings.CommonListFile = "Everything.qzc";
    ASSERT_TRUE(RefreshCategory(h.ctx));
    EXPECT_TRUE(h.prompter.messages.empty());

    EXPECT_EQ(dir.Read("gil_Latin_names.txt"),
              "c Agaricus augustus # A Tester\r\nc Amanita muscaria var. formosa\r\n");
    EXPECT_EQ(dir.Read("gil_Latin_all.txt"),
              "Agaricus augustus Fr.; =Agaricus perrarus Schulzer; Psalliota augusta (Fr.) Qu\xE9l.\r\n"
              "Amanita muscaria var. formosa (Pers.) Bertill.; Amanita formosa\r\n");
    EXPECT_EQ(dir.Read("gil_Family_Order.txt"),
              "Agaricusaceae, Order Agaricales\r\nAmanitaaceae, Order Agaricales\r\n");
    EXPECT_EQ(dir.Read("gil_Alternate_names.txt"),
              "3\r\naugusta, Psalliota* = Agaricus augustus Fr.\r\n0\r\n"
              "formosa, Amanita = Amanita muscaria var. formosa (Pers.) Bertill.\r\n1\r\n"
              "perrarus, Agaricus* = Agaricus augustus Fr.\r\n0\r\n");
    EXPECT_EQ(dir.Read("gil_Species_names.txt"), "2\r\naugustus, Agaricus*\r\n0\r\nmuscaria, Amanita\r\n1\r\n");
    EXPECT_EQ(dir.Read("gil_English_names.txt"),
              "6\r\nAgaric, Fly\r\n1\r\nAlmond Mushroom*\r\n0\r\nFly Agaric\r\n1\r\nHorse Mushroom*\r\n0\r\n"
              "Mushroom, Almond*\r\n0\r\nMushroom, Horse*\r\n0\r\n");
    EXPECT_EQ(dir.Read("latin_gilled.txt"), "Agaricus augustus # A Tester.jpg\r\nAgaricus augustus %1 B Tester.jpg\r\n");

    EXPECT_EQ(h.category.LatinNames, (std::vector<std::string>{"Agaricus augustus*", "Amanita muscaria var. formosa"}));
    EXPECT_EQ(h.category.CommonCount, 2);
    EXPECT_EQ(h.category.CommonSpeciesNames.size(), 2u);
    EXPECT_EQ(h.category.EnglishNameCounts, (std::array<store::NameRowCount, 2>{6, 6}));
    EXPECT_EQ(h.category.RegionFlags[0][48], 1);
}

TEST(NameLists, NoCommonListWritesTwoBlanksAndEmptyTwins) {
    TempDir dir;
    testsupport::WriteFixtureDataFolder(dir.path());
    testsupport::StoreHarness h(dir.path(), kBoletes);
    ASSERT_TRUE(RefreshCategory(h.ctx));
    auto lines = platform::ReadLines(dir / "bol_Latin_names.txt");
    ASSERT_EQ(lines->size(), 3u);
    for (const auto& l : *lines) EXPECT_EQ(l.substr(0, 2), "  ");
    EXPECT_EQ((*lines)[0], "  Boletus edulis # C Tester");
    EXPECT_TRUE(h.category.CommonSpeciesNames.empty());
    EXPECT_TRUE(h.category.CommonEnglishNames.empty());
    EXPECT_EQ(platform::ReadLines(dir / "bol_Species_names.txt")->size(), 1u + 2u * 3u);
}

// A counted name file: the row count, then each row's text and species
// number, every line ended by CR LF; numbers of every width.
TEST(NameFiles, CountedFileHoldsEveryRowAndItsNumber) {
    const NameTable rows{{0, "b, A"}, {9, ""}, {10, "x"}, {99, "yy"}, {100, "z"}, {32767, std::string(40, 'w')}};
    EXPECT_EQ(CountedNameFileBytes(rows), "6\r\nb, A\r\n0\r\n\r\n9\r\nx\r\n10\r\nyy\r\n99\r\nz\r\n100\r\n" +
                                              std::string(40, 'w') + "\r\n32767\r\n");
    EXPECT_EQ(CountedNameFileBytes(NameTable{}), "0\r\n");
}
