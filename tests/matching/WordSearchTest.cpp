// The word-search parse and the word, family and genus filters.
#include <algorithm>

#include "matching/WordSearch.h"
#include "tests/matching/MatchFixture.h"

using namespace matchtest;

namespace {

using Ints = std::vector<int>;

// One row of the table: what is typed and what the parse must leave in the MatchState. The phrases
// are compared only under conditions, so an empty phrase in a row does not by itself demand an
// empty field.
struct ParseCase {
    std::string typed;
    bool negated;
    std::string section;
    std::string text;     // SearchText after the parse
    std::string phrase1;  // "" when none
    std::string phrase2;
    char op;  // 'A' AND, 'O' OR, 0 none
};

TEST(ParseSearchText, ExamplesOfTheGilledCategory) {
    const ParseCase cases[] = {
        {"white", false, "", "white", "", "", 0},
        {"neggative white", true, "", "white", "", "", 0},
        {"CAP includes sticky", false, "CAP", "sticky", "", "", 0},
        {"cap = sticky", false, "CAP", "sticky", "", "", 0},
        {"milk = white", false, "FLESH", "white", "", "", 0},
        {"volva = white", false, "STEM", "white", "", "", 0},
        {"chemical reactions = KOH", false, "NOTES", "KOH", "", "", 0},
        {"range = BC", false, "NOTES", "BC", "", "", 0},
        {"red AND brown", false, "", "red AND brown", "red", "brown", 'A'},
        {"red and brown", false, "", "red and brown", "red", "brown", 'A'},
        {"red & brown", false, "", "red & brown", "red", "brown", 'A'},
        {"red OR brown", false, "", "red OR brown", "red", "brown", 'O'},
        {"red | brown", false, "", "red | brown", "red", "brown", 'O'},
        {"\"dark red\"", false, "", "dark red", "", "", 0},
        {"\"dark red\" & \"brown\"", false, "", "\"dark red\" & \"brown\"", "dark red", "brown", 'A'},
        {"'red' or 'brown'", false, "", "'red' or 'brown'", "red", "brown", 'O'},
        {"\"dark red\" brown", false, "", "dark red", "dark red", "", 0},
        {"stem = \"dark red\" OR \"brown\"", false, "STEM", "\"dark red\" OR \"brown\"", "dark red", "brown", 'O'},
        {"red&brown cap", false, "", "red&brown cap", "re", "brown cap", 'A'},
        {"neggative", true, "", "", "", "", 0},
        {"cap =", false, "CAP", "", "", "", 0},
        {"red and", false, "", "red and", "", "", 0},  // " AND " needs a blank after it
        {"red or ", false, "", "red or ", "", "", 0},  // trimmed, no second phrase: no flag
        {"dark red\"", false, "", "dark red\"", "", "", 0},
    };
    for (const auto& c : cases) {
        // A new state for each row, so no flag, section or phrase of the row before can make this
        // one pass or fail.
        MatchState m;
        m.SearchText = c.typed;
        ParseSearchText(m, store::kGilled);
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(m.SearchNegated != 0, c.negated);
        EXPECT_EQ(m.SearchSection, c.section);
        EXPECT_EQ(m.SearchText, c.text);
        // A first phrase can be expected without an operator: "dark red" in quotes followed by
        // brown gives phrase1 "dark red" with neither flag set. Where a row has no operator and no
        // phrase, the field is left unchecked.
        if (c.op != 0 || !c.phrase1.empty()) {
            EXPECT_EQ(m.SearchPhrase1, c.phrase1);
        }
        if (c.op != 0) {
            EXPECT_EQ(m.SearchPhrase2, c.phrase2);
        }
        EXPECT_EQ(m.SearchAnd != 0, c.op == 'A');
        EXPECT_EQ(m.SearchOr != 0, c.op == 'O');
    }
}

// Here "milk" keeps a section of its own, while in the gilled table it turns into FLESH; "range"
// leads to NOTES in both. The state is reused on purpose or not, so the second parse must also
// replace the MILK left by the first.
TEST(ParseSearchText, GilledAliasesOnlyInTheGilledCategory) {
    MatchState m;
    m.SearchText = "milk = white";
    ParseSearchText(m, store::kBoletes);
    EXPECT_EQ(m.SearchSection, "MILK");
    m.SearchText = "range = ON";
    ParseSearchText(m, store::kBoletes);
    EXPECT_EQ(m.SearchSection, "NOTES");
}

// A gilled category of four species on disk and in memory.
class WordSearchFixture : public MatchFixture {
protected:
    testsupport::TempDir dir;

    // Record numbers start at 1 but the lists hold indexes from 0, so GilledRecord(1, ...) is
    // species 0 in the expectations. The category arrays go by that same index and must keep the
    // order of the records, with the "4" in the header matching their count.
    void SetUp() override {
        MatchFixture::SetUp();
        Species(4);
        program.main.DataFolder = dir.path();
        std::vector<std::string> lines{"1", "4"};
        auto add = [&](const std::vector<std::string>& record) { lines.insert(lines.end(), record.begin(), record.end()); };
        add(GilledRecord(1, "Agaricus albus Fr.", "Common. RANGE BC", "CAP  is white, sticky", "White, MILK red"));
        add(GilledRecord(2, "Amanita whitish Sm.; Agaricus alter", "Rare", "Whitened, dry. Later red.",
                         "Firm", "brown^ red at base"));
        add(GilledRecord(3, "Boletus brunneus", "red cap", "Brown cap", "", "", "Boletaceae of Order Boletales"));
        add(GilledRecord(4, "Cortinarius capreus", "", "dry", "", "", "Cortinariaceae of Order Agaricales"));
        dir.WriteLines("gil.txt", lines);
        program.category.FamilyOfSpecies = {"Agaricaceae", "Amanitaceae", "Boletaceae", "Cortinariaceae"};
        program.category.FullLatinNames = {"Agaricus albus Fr.", "Amanita whitish Sm.; Agaricus alter",
                                           "Boletus brunneus", "Cortinarius capreus"};
        program.category.LatinNames = {"Agaricus albus", "Amanita whitish", "Boletus brunneus",
                                       "Cortinarius capreus"};
    }

    // Show Matches with only a word in the search box, at 100 %.
    std::vector<int> Search(const std::string& typed, bool matchCase = false, bool wholeWord = false) {
        // The parse comes before the run, because it splits the typed text into the section,
        // phrases and flags of program.match. Both options are set on every call, so a test can
        // search repeatedly without carrying them over.
        program.match.SearchText = typed;
        ParseSearchText(program.match, program.main.CurrentCategory);
        entered.MatchCase = matchCase ? 1 : 0;
        entered.WholeWord = wholeWord ? 1 : 0;
        Run();
        return Listed();
    }
};

TEST_F(WordSearchFixture, CaseAndWholeWord) {
    EXPECT_EQ(Search("white"), (Ints{0, 1}));                  // "White", "whitened"
    EXPECT_EQ(Search("white", true), (Ints{0}));               // "white" on the CAP line
    EXPECT_EQ(Search("white", false, true), (Ints{0}));        // not "whitened"
    EXPECT_EQ(Search("White", true, true), (Ints{0}));         // FLESH "White,"
}

// The two words may stand in different sections: species 2 has "red cap" in its notes and "Brown
// cap" under the cap. Species 0 has red but no brown, so AND drops it.
TEST_F(WordSearchFixture, AndAcrossLinesAndOr) {
    EXPECT_EQ(Search("red & brown"), (Ints{1, 2}));
    EXPECT_EQ(Search("sticky OR dry"), (Ints{0, 1, 3}));
    EXPECT_EQ(Search("\"is white\" and \"milk red\""), (Ints{0}));
}

// Without the rule this search gives species 1 and 2; only species 1 has its common flag set, so
// species 2 drops out.
TEST_F(WordSearchFixture, CommonRuleAppliesToTheWordSearch) {
    program.category.CommonFlags = {0, 1, 0, 0};
    program.main.MatchCommonOnly = store::kTrue;
    EXPECT_EQ(Search("red & brown"), (Ints{1}));
}

TEST_F(WordSearchFixture, SectionFindsAWordAfterItsHeading) {
    // "CAP" also stands in the heading: the word is looked for after it.
    EXPECT_EQ(Search("CAP includes cap"), (Ints{0, 2}));
    EXPECT_EQ(Search("cap = red"), (Ints{1}));  // not species 2, whose "red cap" is in NOTES
    EXPECT_EQ(Search("milk = red"), (Ints{0}));
    EXPECT_EQ(Search("stem = base", false, true), (Ints{1}));
}

// The stem text is "brown^ red at base". With short descriptions on, only "brown" is searched, so
// "base" is no longer found; the first search shows that it is found otherwise.
TEST_F(WordSearchFixture, ShortDescriptionsEndAtTheCaret) {
    EXPECT_EQ(Search("stem = base"), (Ints{1}));
    program.settings.ShortDescriptions = store::kTrue;
    EXPECT_TRUE(Search("stem = base").empty());
}

TEST_F(WordSearchFixture, NegatedSearchListsTheOthers) {
    EXPECT_EQ(Search("neggative white"), (Ints{2, 3}));
    EXPECT_EQ(program.match.SearchNegated, store::kTrue);
}

// Both filters ignore case and must both pass. "aCEAE" fits all four families, so the genus alone
// narrows the first list to two.
TEST_F(WordSearchFixture, FamilyAndGenusFilters) {
    program.match.FamilyFilter = "aCEAE";
    program.match.GenusFilter = " agaricus ";
    Run();
    EXPECT_EQ(Listed(), (Ints{0, 1}));  // species 1 names Agaricus among its alternate names
    // The run writes the trimmed filter back into the state.
    EXPECT_EQ(program.match.GenusFilter, "agaricus");
    EXPECT_TRUE(result.genusFiltered);  // Revert to Genus Only is offered
    // Left in place, the genus filter would also reject Boletus brunneus, and the second list
    // would be empty.
    program.match.GenusFilter.clear();
    program.match.FamilyFilter = "bolet";
    Run();
    EXPECT_EQ(Listed(), (Ints{2}));
}

// When the records cannot be read, the word filter drops nobody: all four species stay listed, and
// one message names the file.
TEST_F(WordSearchFixture, UnreadableRecordFileIsReportedNotHidden) {
    dir.WriteLines("gil.txt", {"1", "4", "1", "FAMILY  x"});  // shorter than its header says
    EXPECT_EQ(Search("white"), (Ints{0, 1, 2, 3}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("gil.txt"), std::string::npos);
}

TEST_F(WordSearchFixture, UnreadableRecordFileIsReportedOncePerRun) {
    // Nothing has the ticked character: the run goes on from 100 % to
    // scoring and filters a second time, but says it once.
    dir.WriteLines("gil.txt", {"1", "4", "1", "FAMILY  x"});
    Tick({5});
    Search("white");
    EXPECT_EQ(Used(), 10);
    EXPECT_EQ(messages.size(), 1u);
    Search("white");  // the next run says it again
    // The messages add up over the runs, so two means one for each run.
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(MatchFixture, OneSpeciesFamilyFilterFillsTheBar) {
    Species(1);
    program.match.FamilyFilter = "fam";
    Run();
    EXPECT_EQ(Listed(), (Ints{0}));
    // Stops the test here if no progress was reported, since back() on an empty vector is
    // undefined.
    ASSERT_FALSE(fractions.empty());
    EXPECT_EQ(fractions.back(), 1.0);
}

}  // namespace
