// Best characters, character groups, the characters-checked report and the
// species comparison.
#include "matching/Reports.h"
#include "store/TextHelpers.h"
#include "tests/matching/MatchFixture.h"

using namespace matchtest;

namespace {

using store::PadRight;
using Ints = std::vector<int>;

// Shared by the report tests. A test calls Species first, then lists and characters are laid over
// those species, and the report functions write their lines into services, where the test reads
// them back.
class ReportFixture : public MatchFixture {
protected:
    // Starts empty, and tests that look at percents alone leave it so. A character beyond the end
    // of these tables still gets its line, with blank caption columns.
    CaptionTables captions;

    // The listed match: species 0..count-1, as the results list shows them.
    void ListFirst(int count) {
        // The match is held twice, as a list of species with its count and as one flag per
        // species, so both are filled to agree. Flags are written by index, which is why Species
        // has to be called with at least this many species beforehand.
        program.main.MatchedSpecies.clear();
        for (int s = 0; s < count; ++s) {
            program.main.MatchedSpecies.push_back(static_cast<std::int16_t>(s));
            program.match.MatchFlags[static_cast<std::size_t>(s)] = 1;
        }
        program.main.MatchedSpeciesCount = static_cast<std::int16_t>(count);
    }
    // Gives the character to species 0 to count-1, the same end of the range that ListFirst lists.
    // With 20 listed, a count of 5 means 5 of 20, and a count of 25 still means all 20.
    void HeldBy(int character, int count) {
        for (int s = 0; s < count; ++s) program.category.Characters.Set(s, character, 1);
    }
    // The percent starts at column 71, after the part (17), frame (23) and character (31) columns.
    // This holds only while each caption fits its column; a longer one pushes the percent to the
    // right, and a line shorter than 71 makes substr throw.
    std::vector<std::string> Percents() {
        std::vector<std::string> out;
        for (const auto& line : services.bestLines) out.push_back(line.substr(71));
        return out;
    }
};

// Percents are taken over the 20 listed species, not the 25 of the category: character 1 is held
// by 5 of 20, which gives 25. Characters that no listed species has, or that all of them have, get
// no line, so one line remains.
TEST_F(ReportFixture, BestCharactersOfTwentyMatched) {
    Species(25);
    ListFirst(20);
    HeldBy(1, 5);
    HeldBy(3, 20);  // all of them: cannot narrow the match
    HeldBy(4, 25);  // all listed ones too
    captions.Checks = {"", "Convex"};
    captions.Frames = {"", "SHAPE"};
    ComputeBestCharacters(program, captions, services);
    ASSERT_EQ(services.bestLines.size(), 1u);
    EXPECT_EQ(services.bestLines[0], PadRight("CAP", 17) + PadRight("SHAPE", 23) + PadRight("Convex", 31) + "25");
    EXPECT_EQ(services.bestFootnote, kBestCharactersFootnote);
    EXPECT_TRUE(services.bestSortedByPercent);
    EXPECT_EQ(program.match.BestCharacterCount, 1);
}

// Rounding must not make a useful character look useless. 1 of 300 rounds to 0 and is shown as
// "<1", while 299 of 300 rounds to 100 and is shown as 99. The lines come in rising percent, so
// character 10 with 50 stands before character 9 with 99.
TEST_F(ReportFixture, ManyMatchedRoundAndShowLessThanOne) {
    Species(300);
    ListFirst(300);
    HeldBy(7, 1);    // 0.33 -> 0
    HeldBy(8, 3);    // 1
    HeldBy(9, 299);  // 99.67 rounds to 100 but still splits the list
    HeldBy(10, 150);
    ComputeBestCharacters(program, captions, services);
    EXPECT_EQ(Percents(), (std::vector<std::string>{"<1", "1", "50", "99"}));
}

// Here 99 is the exact share, 99 of 100, and not a 100 that was lowered, so the limit at the top
// must leave it as it is.
TEST_F(ReportFixture, HundredMatchedHeldBy99Gives99) {
    Species(100);
    ListFirst(100);
    HeldBy(2, 99);
    ComputeBestCharacters(program, captions, services);
    EXPECT_EQ(Percents(), (std::vector<std::string>{"99"}));
}

// Character 30 is held by 2 of 10 (20 percent) and comes first. Characters 12, 20 and 40 all stand
// at 50 percent, so their own numbers decide the order, whatever order they were set in.
TEST_F(ReportFixture, EqualPercentsInCharacterOrderAndSortByCharacter) {
    Species(10);
    ListFirst(10);
    HeldBy(40, 5);
    HeldBy(12, 5);
    HeldBy(30, 2);
    HeldBy(20, 5);
    ComputeBestCharacters(program, captions, services);
    std::vector<std::int16_t> order(program.match.BestCharacterIndex.begin(),
                                    program.match.BestCharacterIndex.begin() + 4);
    EXPECT_EQ(order, (std::vector<std::int16_t>{30, 12, 20, 40}));
    // Sorting reorders BestCharacterIndex itself and not just the printed lines.
    // ApplyBestCharacter looks its row up in that array, so the rows shown and the array have to
    // change together.
    SortBestCharactersByCharacter(program, captions, services);
    order.assign(program.match.BestCharacterIndex.begin(), program.match.BestCharacterIndex.begin() + 4);
    EXPECT_EQ(order, (std::vector<std::int16_t>{12, 20, 30, 40}));
    EXPECT_FALSE(services.bestSortedByPercent);
}

TEST_F(ReportFixture, LongCaptionShiftsTheRestOfItsLine) {
    Species(4);
    ListFirst(4);
    HeldBy(1, 2);
    // 40 letters overrun the 31 wide column. The caption is kept whole with one blank after it, so
    // the percent, 2 of 4, begins later than column 71 and Percents cannot be used here.
    captions.Checks = {"", std::string(40, 'x')};
    ComputeBestCharacters(program, captions, services);
    ASSERT_EQ(services.bestLines.size(), 1u);
    EXPECT_EQ(services.bestLines[0], PadRight("CAP", 17) + std::string(23, ' ') + std::string(40, 'x') + " 50");
}

TEST_F(ReportFixture, NegatedSearchCountsTheListedSpecies) {
    // The list shows the species whose flag is 0: 2 and 3.
    Species(4);
    program.match.SearchNegated = store::kTrue;
    program.match.MatchFlags = {1, 1, 0, 0};
    // RebuildMatchedList takes no arguments and works on the program that services points to, so
    // the pointer has to be set before the call.
    services.program = &program;
    services.RebuildMatchedList();
    // Counting by flag 1 instead would look at species 0 and 1, find the character in both, and
    // drop it as one that cannot narrow the match. Counting the listed species 2 and 3 gives 1 of
    // 2.
    HeldBy(5, 3);  // species 0, 1, 2: one of the two listed
    ComputeBestCharacters(program, captions, services);
    EXPECT_EQ(Percents(), (std::vector<std::string>{"50"}));

    EXPECT_EQ(ApplyBestCharacter(program, 0), 5);
    EXPECT_EQ(Listed(), (Ints{2}));  // species 3 lacks it and leaves the negated list
}

// The old percent is turned back into a number of criteria met, one is added, and the share is
// taken of one criterion more. For 75 of 4: 76 x 4 / 100 = 3.04, plus 1 and cut to 4, of 5 gives
// 80.
TEST(BestCharacters, RescaledPercent) {
    EXPECT_EQ(RescaledPercent(75, 4), 80);
    EXPECT_EQ(RescaledPercent(50, 2), 67);  // Int(1.02 + 1) = 2 of 3
    EXPECT_EQ(RescaledPercent(0, 1), 50);
    // Shows why 1 is added to the percent first. 2 of 3 was stored as 66, and 66 x 3 / 100 = 1.98
    // would be cut to 1; with 67 it is 2.01, so 3 of 4 gives 75.
    EXPECT_EQ(RescaledPercent(66, 3), 75);
    // 100 x 400 = 40000 does not fit a signed 16-bit number, so the product needs a wider type.
    // The result is 401 of 401.
    EXPECT_EQ(RescaledPercent(99, 400), 100);  // (p + 1) x C beyond 16 bits
}

TEST_F(ReportFixture, ApplyingACharacterNarrowsAndRescales) {
    Species(4);
    ListFirst(4);
    // These percents and the count of 4 belong together, since the rescaling works out from both
    // how many criteria each species met. Species 1 met all 4 and stays at 100 as 5 of 5.
    program.match.MatchPercent = {75, 100, 75, 50};
    program.match.CriteriaCount = 4;
    HeldBy(6, 3);  // species 0, 1, 2 have it; 3 lacks it
    captions.Checks.assign(10, "c");
    // Has to run before ApplyBestCharacter, which is given a row and not a character. Row 0 stands
    // for character 6 because this call put it there, with 3 of 4 species having it.
    ComputeBestCharacters(program, captions, services);
    ASSERT_EQ(program.match.BestCharacterCount, 1);

    EXPECT_EQ(ApplyBestCharacter(program, 0), 6);
    EXPECT_EQ(program.match.MatchPercent[0], 80);
    EXPECT_EQ(program.match.MatchPercent[1], 100);
    // Species 3 lacks the character, so it leaves the list and its percent is not rescaled. It
    // keeps the 50 it had under the four earlier criteria.
    EXPECT_EQ(program.match.MatchPercent[3], 50);
    EXPECT_EQ(program.match.MatchFlags[3], 0);
    EXPECT_EQ(Listed(), (Ints{0, 1, 2}));
    EXPECT_EQ(program.match.CriteriaCount, 5);
    // The applied character is also entered in the criteria of the last match, in step with
    // CriteriaCount, so it counts as checked from then on.
    EXPECT_EQ(program.match.LastMatchCriteria.Checked[6], 1);
}

TEST_F(ReportFixture, ApplyingACharacterNoneHasEmptiesTheList) {
    Species(3);
    ListFirst(3);
    // The row is written by hand because ComputeBestCharacters does not offer a character that no
    // listed species has. With a count of 1, row 0 is the only valid one, and row 5 below gives
    // nullopt.
    program.match.BestCharacterCount = 1;
    program.match.BestCharacterIndex[0] = 9;
    EXPECT_EQ(ApplyBestCharacter(program, 0), 9);
    EXPECT_TRUE(Listed().empty());
    // A bad row does nothing.
    EXPECT_EQ(ApplyBestCharacter(program, 5), std::nullopt);
    EXPECT_TRUE(Listed().empty());
}

// Gilled groups are fixed words, some padded to 11 characters, and ignore the tab captions. The
// other categories return one of the tab captions, or an empty string where a number has no group.
// Many cases are neighbours on both sides of a boundary, such as 54 and 55 or 437 and 438, so a
// range that is off by one shows up.
TEST(CharacterGroups, TabsByCategory) {
    CaptionTables tabs;
    tabs.Tabs = {"T0", "T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "T9", "T10", "T11", "T12"};
    struct Case {
        store::CategoryIndex category;
        int n;
        std::string group;
    } cases[] = {
        {store::kGilled, 363, "HABITAT    "},  {store::kGilled, 395, "MILK       "},
        {store::kGilled, 437, "CHEMICAL   "},  {store::kGilled, 438, "COLOR CHANGES"},
        {store::kGilled, 497, "COLOR CHANGES"}, {store::kGilled, 0, "CAP"},
        {store::kGilled, 336, "SPORE DEPOSIT"}, {store::kPolypores, 55, "T2"},
        {store::kPolypores, 180, "T0"},         {store::kPolypores, 54, "T0"},
        {store::kPolypores, 181, "T4"},         {store::kPolypores, 400, "T12"},
        {store::kToothed, 273, "T10"},          {store::kToothed, 274, ""},
        {store::kOther, 3, ""},                 {store::kPuffballs, 193, "T1"},
        {store::kPuffballs, 194, "T5"},         {store::kPuffballs, 300, "T6"},
        {store::kTruffles, 213, "T3"},          {store::kTruffles, 214, "T9"},
        {store::kMorels, 67, "T3"},             {store::kMorels, 66, "T4"},
        {store::kVeined, 438, "T12"},           {store::kBoletes, 271, "T9"},
    };
    // The category and number are printed on failure, since all cases share this one line.
    for (const auto& c : cases) EXPECT_EQ(CharacterGroupName(c.category, c.n, tabs), c.group) << c.category << " " << c.n;
}

// The two reports shorten some captions differently, so each case carries both results. "CAP /
// FLESH" is kept whole while "CAP SURFACE" becomes blank, and what is cut depends on the category
// as well as on the text.
TEST(CharacterGroups, FrameCaptions) {
    struct Case {
        store::CategoryIndex category;
        std::string caption;
        std::string report;   // best characters and compare
        std::string checked;  // characters checked
    } cases[] = {
        {store::kGilled, "UNIVERSAL VEIL /  PARTIAL VEIL /  ANNULUS (RING)", "VEIL", "VEIL"},
        {store::kGilled, "STAINING WITH SULPH-VANILLIN", "SULPH-VANILLIN", "SULPH-VANILLIN"},
        {store::kGilled, "STAINING WITH KOH", "KOH", "KOH"},
        {store::kGilled, "CAP / FLESH", "CAP / FLESH", "CAP / FLESH"},
        {store::kGilled, "CAP SURFACE", "", ""},
        {store::kGilled, "MELZER'S REACTION OF SPORES", "MELZER'S REACTION", "MELZER REACTION"},
        {store::kGilled, "MILK STAINING WHITE PAPER", "MILK STAINING", "STAINING WHITE"},
        {store::kGilled, "SPORE SHAPE", "SPORE SHAPE", "SPORE SHAPE"},
        {store::kPolypores, "CAP / CAP FLESH", "CAP / CAP FLESH", "CAP / CAP FLESH"},
        {store::kPolypores, "CAPILLITIUM COLOR", "", ""},
        {store::kPolypores, "PORE SURFACE WHEN BRUISED", "PORE SURFACE WHEN BRUISED", "PORE SURFACE WHEN BRUISED"},
        {store::kOther, "ANYTHING", "", ""},
    };
    for (const auto& c : cases) {
        // Without the third argument the function gives the form for best characters and the
        // comparison; with true it gives the form for the characters checked. A caller that leaves
        // it out gets the first form.
        EXPECT_EQ(NormaliseFrameCaption(c.category, c.caption), c.report) << c.caption;
        EXPECT_EQ(NormaliseFrameCaption(c.category, c.caption, true), c.checked) << c.caption;
    }
}

TEST_F(ReportFixture, CharactersCheckedLines) {
    Species(2);
    auto& last = program.match.LastMatchCriteria;
    // The boxes come in pairs, minimum then maximum, and "0" means not filled in. Four boxes are
    // filled and two characters are checked, which makes the six lines: measurements first, then
    // characters by number.
    last.SizeValue = {"5", "5", "0", "0", "0", "0", "1", "1", "0", "0"};
    last.SizeText = {"<5", "<5", "0", "0", "0", "0", "1", "1", "0", "0"};
    last.Checked[2] = 1;
    last.Never[2] = 1;
    last.Required[2] = 1;
    // A partner gives a mark on this character's line, not a line of its own. Characters 3 and 341
    // are not checked themselves, so they do not appear in the report.
    last.OrPartner[2] = 3;
    last.Checked[340] = 1;
    last.AndPartner[340] = 341;
    captions.Labels = {"Cap min", "cap max", "", "", "", "", "Spore min", "Spore max"};
    captions.Checks.assign(498, "");
    captions.Checks[2] = "Conic";
    captions.Checks[340] = "Smooth";
    captions.Frames.assign(498, "");
    captions.Frames[2] = "SHAPE";
    captions.Frames[340] = "MELZER'S REACTION OF SPORES";
    auto lines = CharactersCheckedLines(program, captions);
    ASSERT_EQ(lines.size(), 6u);
    // The printed figure comes from SizeText, which keeps the "<" that SizeValue lacks. Labels are
    // turned to capitals.
    EXPECT_EQ(lines[0], PadRight("CAP", 17) + PadRight("CAP MIN", 23) + "<5 centimeters");
    EXPECT_EQ(lines[2], PadRight("SPORES", 17) + PadRight("SPORE MIN", 23) + "1 um");
    // The marks have a fixed order: "Not- " before the caption, then " -Req", then " -Or " after
    // it. All of it counts towards the 31 wide column.
    EXPECT_EQ(lines[4], PadRight("CAP", 17) + PadRight("SHAPE", 23) + PadRight("Not- Conic -Req -Or ", 31));
    EXPECT_EQ(lines[5], PadRight("MICROSCOPIC", 17) + PadRight("MELZER REACTION", 23) + PadRight("Smooth -And", 31));

    program.settings.MeasurementUnits = 1;
    // A figure of exactly 1 takes the singular, in inches as well as in centimeters.
    last.SizeValue[0] = last.SizeValue[1] = "1";
    last.SizeText[0] = last.SizeText[1] = "1";
    lines = CharactersCheckedLines(program, captions);
    EXPECT_EQ(lines[0], PadRight("CAP", 17) + PadRight("CAP MIN", 23) + "1 inch");
    program.settings.MeasurementUnits = 0;
    EXPECT_EQ(CharactersCheckedLines(program, captions)[0],
              PadRight("CAP", 17) + PadRight("CAP MIN", 23) + "1 centimeter");

    ListCharactersChecked(program, captions, services);
    EXPECT_EQ(services.checkedLines.size(), 6u);
}

// A frame caption or a character caption that fills its column keeps a
// blank before the next one: "COLOR OF CAP WHEN PRESENT Red", never
// "COLOR OF CAP WHEN PRESENTRed".
TEST_F(ReportFixture, ColumnsNeverRunTogether) {
    Species(2, store::kPolypores);
    auto& last = program.match.LastMatchCriteria;
    last.Checked[12] = 1;
    last.SizeValue[0] = last.SizeText[0] = "3";
    // The label has 30 characters for a column of 23, so it is printed whole and followed by a
    // single blank. Only box 0 is filled, and its maximum is not brought in with it, so there is
    // one measurement line.
    captions.Labels = {"Min. Diameter of the whole cap"};
    captions.Checks.assign(341, "");
    captions.Checks[12] = "Red";
    captions.Frames.assign(341, "");
    captions.Frames[12] = "COLOR OF CAP WHEN PRESENT";
    const auto lines = CharactersCheckedLines(program, captions);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], PadRight("CAP", 17) + "MIN. DIAMETER OF THE WHOLE CAP 3 centimeters");
    // The frame caption has 25 characters and overruns its 23, while "Red" still gets its own 31
    // wide column, 3 letters and 28 blanks.
    EXPECT_EQ(lines[1].substr(17), "COLOR OF CAP WHEN PRESENT Red" + std::string(28, ' '));

    // The best characters and the comparison keep their columns apart too.
    struct Case {
        std::string text;
        int width;
        std::string column;
    } cases[] = {{"CAP", 17, PadRight("CAP", 17)},
                 {std::string(22, 'F'), 23, std::string(22, 'F') + " "},
                 {std::string(23, 'F'), 23, std::string(23, 'F') + " "},
                 {std::string(30, 'F'), 23, std::string(30, 'F') + " "},
                 {"", 5, "     "}};
    // 22 letters in a width of 23 are padded as usual. 23 letters fill the column and still get a
    // blank, 24 in all, and 30 letters give 31. Nothing is cut off, so a result can be longer than
    // the width.
    for (const Case& c : cases) EXPECT_EQ(store::PadColumn(c.text, c.width), c.column) << c.text;
}

TEST_F(ReportFixture, CharactersCheckedPartsOfCrustsAndBirdsNests) {
    Species(1, store::kCrusts);
    auto& last = program.match.LastMatchCriteria;
    // Crusts have three pairs of boxes instead of five, so the spores start at box 2 here, not at
    // box 6. A table of parts shared by all categories would name these lines wrongly.
    last.SizeValue = {"0.2", "0.2", "4", "6", "0", "0", "0", "0", "0", "0"};
    last.SizeText = {"0.2", "0.2", "4", "6", "0", "0", "0", "0", "0", "0"};
    auto lines = CharactersCheckedLines(program, captions);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].substr(0, 17), PadRight("THICKNESS", 17));
    EXPECT_EQ(lines[2], PadRight("SPORES", 17) + std::string(23, ' ') + "4 um");

    Species(1, store::kBirdsNests);
    // SizeText is left as it was, with "0" in boxes 4 and 5, yet six lines come out. It is
    // SizeValue that decides whether a box is listed.
    last.SizeValue = {"1", "2", "3", "4", "5", "6", "0", "0", "0", "0"};
    lines = CharactersCheckedLines(program, captions);
    ASSERT_EQ(lines.size(), 6u);
    // Boxes 0 to 3 belong to the nest and the egg starts at box 4, so these two lines stand on
    // either side of the change.
    EXPECT_EQ(lines[3].substr(0, 4), "NEST");
    EXPECT_EQ(lines[4].substr(0, 3), "EGG");
}

class CompareFixture : public ReportFixture {
protected:
    void SetUp() override {
        // The base setup runs first, as the calls below build on it.
        ReportFixture::SetUp();
        Species(3);
        program.category.LatinNames = {"Amanita muscaria*", "Boletus edulis", "Cantharellus cibarius"};
        Sizes(0, 0, 5.0f, 20.0f);
        Sizes(1, 0, 1.0f, 2.5f);
        Sizes(0, 6, 9.5f, 13.0f);
        Sizes(1, 6, 14.0f, 18.0f);
        // Character 2 is shared, 1 belongs to species 0 alone and 3 to species 1 alone. This gives
        // one equal and two differing characters for the tests below.
        Has(0, {1, 2});
        Has(1, {2, 3});
        captions.Checks.assign(498, "");
        captions.Checks[1] = "Convex";
        captions.Checks[2] = "Flat";
        captions.Checks[3] = "Umbonate";
        captions.Frames.assign(498, "");
        captions.Frames[1] = captions.Frames[2] = captions.Frames[3] = "SHAPE";
        captions.Labels = {"Width min", "Width max", "Stem length min", "Stem length max", "Stem width min",
                           "Stem width max", "Spore length min", "Spore length max", "Spore width min",
                           "Spore width max"};
        program.main.CurrentListMode = 4;
        // Maps list rows to species. CompareSpecies takes the first species from PickedSpecies and
        // the second from the row it is given; here row and species number happen to be the same.
        program.main.ListItemSpecies = {0, 1, 2};
        program.main.PickedSpecies = 0;
    }
};

TEST_F(CompareFixture, DifferencesOnly) {
    program.settings.CompareDifferences = store::kTrue;
    program.settings.DescriptionWindowLimit = 3;
    ASSERT_TRUE(CompareSpecies(program, captions, services, 1));
    const auto& lines = services.compareLines;
    // Ten measurement lines, an empty line, and the two characters that differ. The setting
    // filters characters only: the measurements are all listed, even the boxes where both species
    // have 0.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], PadRight("CAP", 16) + PadRight("WIDTH MIN", 21) + PadRight("5 cm", 25) + "1 cm");
    EXPECT_EQ(lines[1], PadRight("CAP", 16) + PadRight("WIDTH MAX", 21) + PadRight("20 cm", 25) + "2.5 cm");
    EXPECT_EQ(lines[6], PadRight("SPORES", 16) + PadRight("SPORE LENGTH MIN", 21) + PadRight("9.5 um", 25) + "14 um");
    EXPECT_EQ(lines[10], "");
    EXPECT_EQ(lines[11], PadRight("CAP", 16) + PadRight("SHAPE", 21) + PadRight("Convex", 25));
    // A character of the second species alone leaves the first species' column blank, so the
    // caption starts at 16 + 21 + 25 = 62.
    EXPECT_EQ(lines[12], PadRight("CAP", 16) + PadRight("SHAPE", 21) + std::string(25, ' ') + PadRight("Umbonate", 25));
    EXPECT_EQ(lines[12].find("Umbonate"), 62u);
    EXPECT_EQ(services.compareTitle,
              std::string(39, ' ') + PadRight("Amanita muscaria*", 25) + PadRight("Boletus edulis", 31));
    // While the comparison is open the limit is one lower, 2 instead of 3, and the old value is
    // kept aside so that closing can bring it back.
    EXPECT_EQ(program.match.SavedDescriptionWindowLimit, 3);
    EXPECT_EQ(program.settings.DescriptionWindowLimit, 2);

    // A further comparison while the window is open keeps the saved limit.
    program.main.PickedSpecies = 1;
    ASSERT_TRUE(CompareSpecies(program, captions, services, 0));
    // Saving again here would store the lowered 2, and closing the window would then leave the
    // user's limit at 2 for good.
    EXPECT_EQ(program.match.SavedDescriptionWindowLimit, 3);
    EXPECT_EQ(CompareWindowUnload(program), 3);
    EXPECT_EQ(program.settings.DescriptionWindowLimit, 3);
    EXPECT_EQ(program.main.CompareArmed, store::kFalse);
}

TEST_F(CompareFixture, AllFeaturesAndInches) {
    program.settings.CompareDifferences = store::kFalse;
    program.settings.CompareAllFeatures = store::kTrue;
    program.settings.MeasurementUnits = 1;
    Sizes(0, 2, 1.0f, 1.5f);
    ASSERT_TRUE(CompareSpecies(program, captions, services, 1));
    const auto& lines = services.compareLines;
    // Species 1 has no stem length, and an unset size prints as 0 with the plural unit. The stored
    // number is printed as it is under either unit; just the unit's name changes.
    EXPECT_EQ(lines[2], PadRight("STEM", 16) + PadRight("STEM LENGTH MIN", 21) + PadRight("1 inch", 25) + "0 inches");
    // Ten measurements, the empty line and three characters: with all features on, the shared
    // character 2 is listed too, between 1 and 3, with its caption in both columns.
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[12], PadRight("CAP", 16) + PadRight("SHAPE", 21) + PadRight("Flat", 25) + PadRight("Flat", 25));
}

// Comparing a species with itself is allowed. Its characters 2 and 3 are on both sides, so none
// differs, which leaves ten measurement lines and the empty line.
TEST_F(CompareFixture, SameSpeciesDifferencesOnlyListsMeasurementsOnly) {
    program.main.PickedSpecies = 1;
    ASSERT_TRUE(CompareSpecies(program, captions, services, 1));
    EXPECT_EQ(services.compareLines.size(), 11u);
}

TEST_F(CompareFixture, PickThatIsNoSpeciesOfTheCategoryIsRefused) {
    // The category has species 0 to 2, so 3 is the first number past the end and -1 the last
    // before the start.
    for (int picked : {-1, 3, 500}) {
        program.main.PickedSpecies = static_cast<std::int16_t>(picked);
        EXPECT_FALSE(CompareSpecies(program, captions, services, 1)) << picked;
    }
    // The pick is made valid again so that the bad row, and then the list mode, is the one reason
    // left for refusing.
    program.main.PickedSpecies = 0;
    EXPECT_FALSE(CompareSpecies(program, captions, services, 7));  // no such row
    program.main.CurrentListMode = 11;                             // rows of all categories
    EXPECT_FALSE(CompareSpecies(program, captions, services, 1));
    EXPECT_FALSE(services.compareOpen);
    EXPECT_NE(services.status.find("compare"), std::string::npos);
}

TEST_F(ReportFixture, CompareOfTheOtherCategoryHasOnlyTheEmptyLine) {
    Species(2, store::kOther);
    // List mode 0 is accepted as well as 4. This category yields neither measurements nor
    // characters, and the empty line between the two blocks is written all the same.
    program.main.CurrentListMode = 0;
    program.main.ListItemSpecies = {0, 1};
    program.main.PickedSpecies = 0;
    ASSERT_TRUE(CompareSpecies(program, captions, services, 1));
    EXPECT_EQ(services.compareLines, (std::vector<std::string>{""}));
}

}  // namespace

namespace {

// The part column of both reports for every box of every category, and the
// micrometre boxes, which read " um" whatever the unit option.
TEST_F(ReportFixture, MeasurementPartsOfBothReportsByCategory) {
    struct Case {
        store::CategoryIndex category;
        std::vector<std::string> checked;  // per box pair
        std::vector<std::string> compare;
    } cases[] = {
        {store::kGilled, {"CAP", "STEM", "STEM", "SPORES", "SPORES"}, {"CAP", "STEM", "STEM", "SPORES", "SPORES"}},
        {store::kBoletes, {"CAP", "STEM", "STEM", "SPORES", "SPORES"}, {"CAP", "STEM", "STEM", "SPORES", "SPORES"}},
        {store::kCups, {"CAP", "STEM", "STEM", "SPORES", "SPORES"},
         {"UPPER SURFACE", "STEM", "STEM", "SPORES", "SPORES"}},
        {store::kBirdsNests, {"NEST", "NEST", "EGG", "SPORES", "SPORES"}, {"NEST", "NEST", "EGG", "SPORES", "SPORES"}},
        {store::kCorals, {"FRUITBODY", "STEM", "STEM", "SPORES", "SPORES"},
         {"FRUITBODY", "STEM", "STEM", "SPORES", "SPORES"}},
        {store::kJelly, {"FRUITBODY", "STEM", "STEM", "SPORES", "SPORES"},
         {"FRUITBODY", "STEM", "STEM", "SPORES", "SPORES"}},
        {store::kClubs, {"FRUITBODY", "FRUITBODY", "STEM", "SPORES", "SPORES"},
         {"FRUITBODY", "FRUITBODY", "STEM", "SPORES", "SPORES"}},
        {store::kPuffballs, {"SPORE CASE", "SPORE CASE", "STEM", "SPORES", "SPORES"},
         {"OUTER SURFACE", "OUTER SURFACE", "STEM", "SPORES", "SPORES"}},
        {store::kCrusts, {"THICKNESS", "SPORES", "SPORES"}, {"FRUITBODY", "SPORES", "SPORES"}},
        {store::kTruffles, {"THICKNESS", "SPORES", "SPORES"}, {"OUTER SURFACE", "SPORES", "SPORES"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(store::CategoryPrefix(c.category));
        Species(2, c.category);
        const int boxes = static_cast<int>(c.checked.size()) * 2;
        // Each part name covers a minimum and a maximum box, so the table must have half as many
        // names as the category has boxes. The loops below rely on this.
        ASSERT_EQ(store::Category(c.category).MeasurementCount, boxes);
        program.settings.MeasurementUnits = 1;
        auto& last = program.match.LastMatchCriteria;
        // Every box is written, because the criteria carry over from one category to the next.
        // Without the "0" in the rest, a category with six boxes would follow one with ten and
        // still hold its old values.
        for (int k = 0; k < kBoxes; ++k) {
            last.SizeValue[static_cast<std::size_t>(k)] = k < boxes ? "2" : "0";
            last.SizeText[static_cast<std::size_t>(k)] = k < boxes ? "2" : "0";
            // Sizes sets a pair starting at an even box, so k is brought down to it: 4 and 5 both
            // give 4. The second call for a pair repeats the same values.
            if (k < boxes) Sizes(0, k - k % 2, 2.0f, 2.0f);
        }
        const auto checked = CharactersCheckedLines(program, captions);
        ASSERT_EQ(checked.size(), static_cast<std::size_t>(boxes));
        program.main.CurrentListMode = 4;
        program.main.ListItemSpecies = {0, 1};
        program.main.PickedSpecies = 0;
        ASSERT_TRUE(CompareSpecies(program, captions, services, 1));
        // One more than the boxes for the empty line. Neither species has any characters, so
        // nothing follows it.
        ASSERT_EQ(services.compareLines.size(), static_cast<std::size_t>(boxes) + 1);
        for (int k = 0; k < boxes; ++k) {
            // Counted from the end because the number of boxes differs: the spores start at box 6
            // of ten and at box 2 of six.
            const bool um = k >= boxes - 4;  // the spore boxes: the last four
            const std::string& part = c.checked[static_cast<std::size_t>(k / 2)];
            EXPECT_EQ(checked[static_cast<std::size_t>(k)],
                      PadRight(part, 17) + std::string(23, ' ') + "2" + (um ? " um" : " inches"))
                << k;
            // Sizes were given to species 0 alone, so the second column reads 0, with the same
            // unit as the first. The labels are empty, hence the 21 blanks.
            EXPECT_EQ(services.compareLines[static_cast<std::size_t>(k)],
                      PadRight(c.compare[static_cast<std::size_t>(k / 2)], 16) + std::string(21, ' ') +
                          PadRight(um ? "2 um" : "2 inches", 25) + (um ? "0 um" : "0 inches"))
                << k;
        }
    }
}

}  // namespace
