// The engine on a category the store has loaded from a data folder: record
// file, character data and name tables as the program has them.
#include "matching/CategorySwitch.h"
#include "platform/Files.h"
#include "matching/Reports.h"
#include "matching/WordSearch.h"
#include "tests/matching/MatchFixture.h"
#include "tests/support/StoreFixture.h"

using namespace matchtest;

namespace {

using Ints = std::vector<int>;

using Switching = testsupport::RecordingSwitchServices;

class LoadedCategory : public MatchFixture {
protected:
    testsupport::TempDir dir;

    void SetUp() override {
        MatchFixture::SetUp();
        testsupport::FixtureOptions options;
        auto& gilled = options.Category(store::kGilled).Species;
        auto species = [](std::string latin, std::string english, std::string notes) {
            testsupport::FixtureSpecies s;
            s.Latin = std::move(latin);
            s.English = std::move(english);
            s.Notes = std::move(notes);
            return s;
        };
        testsupport::FixtureSpecies a = species("Agaricus augustus Fr.", "The Prince", "Common in woods. RANGE WA, OR");
        a.Characters = {5, 363};
        a.Sizes = {8, 20, 0, 0, 0, 0, 7, 10, 0, 0};
        testsupport::FixtureSpecies b =
            species("Amanita muscaria (L.) Lam.; Agaricus muscarius L.", "Fly Agaric", "Poisonous. RANGE BC");
        b.Lines[5] = "Red with white warts.";
        b.Characters = {5};
        b.Sizes = {5, 25, 0, 0, 0, 0, 9, 13, 0, 0};
        testsupport::FixtureSpecies c = species("Russula emetica (Schaeff.) Pers.", "The Sickener", "Bright red cap.");
        c.Characters = {363};
        c.Sizes = {3, 9, 0, 0, 0, 0, 8, 11, 0, 0};
        gilled = {a, b, c};
        testsupport::WriteFixtureDataFolder(dir.path(), options);

        program.main.DataFolder = dir.path();
        program.main.CurrentCategory = store::kGilled;
        Switching switching;
        platform::ScriptedPrompter prompter;
        ASSERT_TRUE(ChangeCategory(program, switching, prompter));
        ASSERT_EQ(program.category.SpeciesCount, 3);
        Percent("100");
    }

    std::vector<int> Match(const std::string& word = "") {
        program.match.SearchText = word;
        ParseSearchText(program.match, program.main.CurrentCategory);
        Run();
        return Listed();
    }
};

TEST_F(LoadedCategory, CharactersSizesAndWordsOfTheLoadedFiles) {
    Tick({5});
    EXPECT_EQ(Match(), (Ints{0, 1}));
    EXPECT_EQ(Match("cap = white"), (Ints{1}));
    EXPECT_EQ(Match("range = OR"), (Ints{0}));

    Untick(5);
    Box(6, "8.5");
    Box(7, "9.5");
    EXPECT_EQ(Match(), (Ints{0, 2}));  // spores within 7-10 and 8-11

    program.match.GenusFilter = "agaricus";
    EXPECT_EQ(Match(), (Ints{0}));  // Amanita names Agaricus only as an alternate, but misses the spores
    Box(6, "");
    Box(7, "");
    EXPECT_EQ(Match(), (Ints{0, 1}));
}

TEST_F(LoadedCategory, BestCharactersOfTheMatch) {
    Tick({5});
    Match();
    CaptionTables captions;
    captions.Checks.assign(498, "");
    captions.Checks[363] = "On wood";
    ComputeBestCharacters(program, captions, services);
    ASSERT_EQ(services.bestLines.size(), 1u);  // 363: one of the two matched
    EXPECT_EQ(services.bestLines[0], store::PadRight("HABITAT    ", 17) + std::string(23, ' ') +
                                         store::PadRight("On wood", 31) + "50");
}

// A switch that fails leaves the loaded category current, and with it the
// files the word search reads: never the failed category's record file read
// with the loaded category's record length.
TEST_F(MatchFixture, AFailedSwitchLeavesTheWordSearchOnTheLoadedCategory) {
    for (bool deleted : {false, true}) {
        testsupport::TempDir dir;
        testsupport::FixtureOptions options;
        testsupport::FixtureSpecies bolete;
        bolete.Latin = "Boletus edulis Bull.";
        bolete.Notes = "Only this file holds zzqword. RANGE WA";
        options.Category(store::kBoletes).Species = {bolete};
        testsupport::WriteFixtureDataFolder(dir.path(), options);
        program = Program();
        messages.clear();
        program.main.DataFolder = dir.path();
        program.main.CurrentCategory = store::kJelly;
        Switching switching;
        platform::ScriptedPrompter prompter;
        ASSERT_TRUE(ChangeCategory(program, switching, prompter));
        const int jellies = program.category.SpeciesCount;
        ASSERT_GT(jellies, 0);

        if (deleted) {
            ASSERT_TRUE(platform::RemoveFile(dir / "bol.txt"));
        } else {
            // Cut short: the header promises a species the file does not hold.
            auto lines = *platform::ReadLines(dir / "bol.txt");
            lines[1] = "2";
            ASSERT_TRUE(platform::WriteLinesAtomic(dir / "bol.txt", lines));
        }
        PrepareCategoryChange(program, switching, prompter);
        EXPECT_FALSE(ChangeCategory(program, store::kBoletes, switching, prompter)) << deleted;
        EXPECT_EQ(program.main.CurrentCategory, store::kJelly);
        EXPECT_EQ(program.main.CategoryFiles.DataFile, dir / "jel.txt");

        Percent("100");
        program.match.SearchText = "zzqword";
        ParseSearchText(program.match, program.main.CurrentCategory);
        Run();
        EXPECT_TRUE(Listed().empty()) << deleted;
        EXPECT_TRUE(messages.empty()) << deleted << " " << messages.front();
        // The jelly file itself is searched: its species' notes.
        program.match.SearchText = "\"fixture species\"";
        ParseSearchText(program.match, program.main.CurrentCategory);
        Run();
        EXPECT_EQ(Listed().size(), static_cast<std::size_t>(jellies)) << deleted;
    }
}

}  // namespace
