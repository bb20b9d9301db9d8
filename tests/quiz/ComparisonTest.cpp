// The comparison of the asked species with the wrong answer: the character
// list against the entry forms' own captions (the fixture's quizlabels.txt
// is written from the forms' definitions, as the sample data's is), the
// headings and units, and the descriptions read from the record files.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/quizlabels/QuizLabels.h"
#include "entryforms/defs/EntryFormDefinition.h"
#include "quiz/Comparison.h"
#include "store/CategoryTable.h"
#include "store/TextHelpers.h"
#include "tests/quiz/QuizFixture.h"

namespace quiz {
namespace {

using entryforms::defs::FormDefinition;
using quiztest::Harness;
using quiztest::Species;

const entryforms::defs::EntryFormDefinition& Form(std::string_view code) {
    return FormDefinition(*store::CategoryFromPrefix(code));
}

// The frame caption of character i as the list shows it.
std::string Container(std::string_view code, int i) {
    const auto* frame = Form(code).FrameOfCharacter(i);
    std::vector<std::string> c{frame ? frame->Caption : std::string()};
    FixContainerCaptions(c, 1, code == "gil" ? kGilledSection : *QuizCategoryIndex(code));
    return c[0];
}

std::string Caption(std::string_view code, int i) { return Form(code).CharacterList[static_cast<std::size_t>(i)]; }

// The expected heading: the fixed gilled texts, elsewhere the caption of the
// page the form puts the character on.
std::string Heading(std::string_view code, int i) {
    if (code == "gil") return GetPage("gil", {}, i);
    return Form(code).TabPages[static_cast<std::size_t>(Form(code).TabOfCharacter(i))].Caption;
}

std::string Pad(const std::string& s, int w) { return store::PadRight(s, w); }

// A character line: its columns apart even where a caption fills its column
// ("NATURE OF STEM STRUCTURE" is 24 characters in a column of 21).
std::string Line(std::string_view code, int i, bool a, bool b) {
    std::string line = store::PadColumn(Heading(code, i), 16) + store::PadColumn(Container(code, i), 21);
    const std::string c = store::PadColumn(Caption(code, i), 25);
    if (a && b) return line + c + c;
    return line + (a ? c : std::string(25, ' ') + c);
}

struct Fixture {
    testsupport::TempDir dir;
    quiztest::Folder folder;
    void Write() {
        quiztest::WriteFolder(dir, folder);
        dir.WriteLines(kQuizLabelsFileName, quizlabels::QuizLabelLines());
    }
};

Species WithCharacters(const std::string& bare, std::vector<int> characters, std::array<float, 10> sizes = {}) {
    Species s(bare, "Tester");
    s.Characters = std::move(characters);
    s.Sizes = sizes;
    return s;
}

std::vector<std::string> Build(Harness& h, std::int16_t a, std::int16_t b, bool differencesOnly) {
    auto lines = ViewDifferences(h.quiz, a, b, {differencesOnly, '.'}, h.prompter);
    EXPECT_TRUE(lines.has_value());
    return lines.value_or(std::vector<std::string>{});
}

// The measurement lines and the empty separator, then the character lines.
std::vector<std::string> Characters(const std::vector<std::string>& lines, std::size_t boxes) {
    EXPECT_GT(lines.size(), boxes);
    EXPECT_EQ(lines[boxes], "");
    return {lines.begin() + static_cast<std::ptrdiff_t>(boxes + 1), lines.end()};
}

TEST(CompareCharacters, TwoGilledSpeciesAllCharactersAndDifferencesOnly) {
    Fixture f;
    f.folder.Gilled = {WithCharacters("Amanita alpha", {0, 70, 200, 395}, {2.5f, 8, 0, 0, 0, 0, 0, 0, 7.25f, 0}),
                       WithCharacters("Boletus beta", {70, 141, 450}, {3, 10})};
    f.Write();
    Harness h(f.dir);
    h.Load();

    const auto all = Build(h, 0, 1, false);
    ASSERT_EQ(all.size(), 10u + 1 + 6);
    const auto& box = Form("gil").SizeBoxes;
    EXPECT_EQ(all[0], Pad("CAP", 16) + Pad(box[0].LabelAbove, 21) + Pad("2.5 cm", 25) + "3 cm");
    EXPECT_EQ(all[2], Pad("STEM", 16) + Pad(box[2].LabelAbove, 21) + Pad("0 cm", 25) + "0 cm");
    EXPECT_EQ(all[5], Pad("STEM", 16) + Pad(box[5].LabelAbove, 21) + Pad("0 cm", 25) + "0 cm");
    EXPECT_EQ(all[6], Pad("SPORES", 16) + Pad(box[6].LabelAbove, 21) + Pad("0 um", 25) + "0 um");
    EXPECT_EQ(all[8], Pad("SPORES", 16) + Pad(box[8].LabelAbove, 21) + Pad("7.25 um", 25) + "0 um");
    EXPECT_EQ(Characters(all, 10),
              (std::vector<std::string>{Line("gil", 0, true, false), Line("gil", 70, true, true),
                                        Line("gil", 141, false, true), Line("gil", 200, true, false),
                                        Line("gil", 395, true, false), Line("gil", 450, false, true)}));
    // The headings and the shortened frame captions the list shows.
    EXPECT_EQ(all[11].substr(0, 16), Pad("CAP", 16));
    EXPECT_EQ(all[12].substr(0, 16), Pad("FLESH", 16));
    EXPECT_EQ(all[14].substr(0, 37), Pad("VEIL", 16) + Pad("VEIL", 21));  // the universal-veil frame
    EXPECT_EQ(all[15].substr(0, 16), Pad("MILK", 16));
    EXPECT_EQ(all[16].substr(0, 16), Pad("COLOR CHANGES", 16));

    const auto diff = Build(h, 0, 1, true);
    EXPECT_EQ(Characters(diff, 10),
              (std::vector<std::string>{Line("gil", 0, true, false), Line("gil", 141, false, true),
                                        Line("gil", 200, true, false), Line("gil", 395, true, false),
                                        Line("gil", 450, false, true)}));
}

TEST(CompareCharacters, WithoutASecondSpeciesEveryCharacterOfTheAskedOneIsListedOnce) {
    Fixture f;
    f.folder.Gilled = {WithCharacters("Amanita alpha", {3, 98}, {1.5f}), WithCharacters("Boletus beta", {3})};
    f.Write();
    Harness h(f.dir);
    h.Load();
    const auto lines = Build(h, 0, -1, true);
    EXPECT_EQ(lines[0], Pad("CAP", 16) + Pad(Form("gil").SizeBoxes[0].LabelAbove, 21) + Pad("1.5 cm", 25));
    EXPECT_EQ(Characters(lines, 10), (std::vector<std::string>{Line("gil", 3, true, false), Line("gil", 98, true, false)}));
}

TEST(CompareCharacters, NongilledSpeciesAreComparedWithinTheirCategory) {
    Fixture f;
    // Truffles have six measurement boxes: 0-1 in cm, 2-5 in um.
    f.folder.Nongilled["bol"] = {WithCharacters("Boletus one", {1}), WithCharacters("Boletus two", {2})};
    f.folder.Nongilled["tru"] = {WithCharacters("Tuber alpha", {0, 64, 150, 210}, {1, 3, 20, 30, 15, 25}),
                                 WithCharacters("Tuber beta", {64, 211}, {2, 4, 22})};
    f.Write();
    Harness h(f.dir, 1);
    h.Load();
    ASSERT_EQ(h.quiz.engine.set.LatinCategories[2], "tru");
    std::int16_t a = 2, b = 3;
    const auto lines = ViewDifferences(h.quiz, a, b, {false, ','}, h.prompter);
    ASSERT_TRUE(lines);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    ASSERT_EQ(Form("tru").SizeBoxes.size(), 6u);
    const auto& box = Form("tru").SizeBoxes;
    EXPECT_EQ((*lines)[0], Pad("OUTER SURFACE", 16) + Pad(box[0].LabelAbove, 21) + Pad("1 cm", 25) + "2 cm");
    EXPECT_EQ((*lines)[1], Pad("OUTER SURFACE", 16) + Pad(box[1].LabelAbove, 21) + Pad("3 cm", 25) + "4 cm");
    EXPECT_EQ((*lines)[2], Pad("SPORES", 16) + Pad(box[2].LabelAbove, 21) + Pad("20 um", 25) + "22 um");
    EXPECT_EQ((*lines)[5], Pad("SPORES", 16) + Pad(box[5].LabelAbove, 21) + Pad("25 um", 25) + "0 um");
    EXPECT_EQ(Characters(*lines, 6),
              (std::vector<std::string>{Line("tru", 0, true, false), Line("tru", 64, true, true),
                                        Line("tru", 150, true, false), Line("tru", 210, true, false),
                                        Line("tru", 211, false, true)}));

    // Differences only: no line carries two caption columns.
    a = 2, b = 3;
    const auto diff = ViewDifferences(h.quiz, a, b, {true, '.'}, h.prompter);
    ASSERT_TRUE(diff);
    for (const auto& line : Characters(*diff, 6)) EXPECT_NE(line, Line("tru", 64, true, true));
    EXPECT_EQ(Characters(*diff, 6).size(), 4u);

    // A second species of another category is dropped from the list.
    a = 3, b = 0;
    const auto other = ViewDifferences(h.quiz, a, b, {false, '.'}, h.prompter);
    ASSERT_TRUE(other);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, -1);
    EXPECT_EQ((*other)[0], Pad("OUTER SURFACE", 16) + Pad(box[0].LabelAbove, 21) + Pad("2 cm", 25));
    EXPECT_EQ(Characters(*other, 6), (std::vector<std::string>{Line("tru", 64, true, false), Line("tru", 211, true, false)}));
    EXPECT_TRUE(h.prompter.messages.empty());
}

TEST(CompareCharacters, TheOtherCategoryListsOnlyTheSeparator) {
    Fixture f;
    f.folder.Nongilled["oth"] = {WithCharacters("Odd one", {0, 1}), WithCharacters("Odd two", {1})};
    f.Write();
    Harness h(f.dir, 1);
    h.Load();
    std::int16_t a = 0, b = 1;
    const auto lines = ViewDifferences(h.quiz, a, b, {false, '.'}, h.prompter);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, std::vector<std::string>{""});
}

TEST(CompareCharacters, SizesInInchesAreShownInInches) {
    Fixture f;
    f.folder.Gilled = {WithCharacters("Amanita alpha", {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})};
    f.Write();
    f.dir.WriteLines("user.txt", {" 14 ", " 1 "});
    Harness h(f.dir);
    h.Load();
    const auto lines = Build(h, 0, -1, false);
    EXPECT_EQ(lines[5].substr(37), Pad("6 in", 25));
    EXPECT_EQ(lines[6].substr(37), Pad("7 um", 25));
}

TEST(CompareCharacters, MissingOrDamagedLabelsAreReportedAndTheQuizGoesOn) {
    Fixture f;
    f.folder.Gilled = {WithCharacters("Amanita alpha", {1})};
    f.Write();
    Harness h(f.dir);
    h.Load();
    auto lines = quizlabels::QuizLabelLines();
    for (const auto& [name, content] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"truncated", {lines.begin(), lines.begin() + 40}},
             {"no count", {"ten"}},
             {"empty", {}}}) {
        f.dir.WriteLines(kQuizLabelsFileName, content);
        std::int16_t a = 0, b = -1;
        h.prompter.messages.clear();
        EXPECT_FALSE(ViewDifferences(h.quiz, a, b, {}, h.prompter)) << name;
        ASSERT_EQ(h.prompter.messages.size(), 1u) << name;
        EXPECT_NE(h.prompter.messages[0].text.find("quizlabels.txt"), std::string::npos) << name;
    }
    std::remove((f.dir / kQuizLabelsFileName).c_str());
    std::int16_t a = 0, b = -1;
    EXPECT_FALSE(ViewDifferences(h.quiz, a, b, {}, h.prompter));
    // An asked species the set does not hold cannot be compared either.
    a = -1;
    EXPECT_FALSE(ViewDifferences(h.quiz, a, b, {}, h.prompter));
}

TEST(QuizLabels, ACompareSectionBeyondTheLimitsIsRefusedOtherSectionsAreSkipped) {
    auto lines = quizlabels::QuizLabelLines();
    // The first section of block 1 (boletes) grows to 11 labels.
    lines[0] = "11,labels";
    lines.insert(lines.begin() + 1, "Extra");
    std::string error;
    EXPECT_FALSE(ParseQuizLabels(lines, 0, &error));
    EXPECT_NE(error.find("at most 10"), std::string::npos) << error;
    const auto gil = ParseQuizLabels(lines, kGilledSection, &error);
    ASSERT_TRUE(gil);
    EXPECT_EQ(gil->CharacterCaptions.size(), 498u);
    EXPECT_EQ(gil->PageNames.size(), Form("gil").TabPages.size());
}

TEST(GetPage, HeadingsFollowTheFormsPages) {
    // Every category's heading table against the page each form puts the
    // character on; toothed fungi past 273 and the Other form have none.
    for (std::size_t s = 0; s < kCategoryCodes.size(); ++s) {
        const std::string code(kCategoryCodes[s]);
        const auto labels = ParseQuizLabels(quizlabels::QuizLabelLines(), static_cast<int>(s), nullptr);
        ASSERT_TRUE(labels) << code;
        for (int i = 0; i < Form(code).CharacterCount(); ++i) {
            const std::string expected = code == "oth" || (code == "too" && i >= 274) ? "" : Heading(code, i);
            EXPECT_EQ(GetPage(code, labels->PageNames, i), expected) << code << " " << i;
        }
    }
}

TEST(GetPage, FixedAndMissingHeadings) {
    const std::vector<std::string> pages = {"P0", "P1", "P2"};
    const struct {
        std::string_view code;
        int p;
        std::string heading;
    } cases[] = {
        {"gil", 0, "CAP"},           {"gil", 69, "CAP"},           {"gil", 70, "FLESH"},
        {"gil", 363, "HABITAT    "}, {"gil", 423, "MILK       "}, {"gil", 437, "CHEMICAL   "},
        {"gil", 438, "COLOR CHANGES"}, {"pol", 55, "P2"},         {"pol", 56, "P0"},
        {"pol", 180, "P0"},          {"pol", 61, "P1"},            {"pol", 96, "P2"},
        {"pol", 135, ""},            {"too", 274, ""},             {"oth", 0, ""},
        {"xyz", 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(GetPage(c.code, pages, c.p), c.heading) << c.code << " " << c.p;
}

TEST(FixContainerCaptions, ShortensCaptionsForTheNarrowColumn) {
    const struct {
        std::string caption;
        int index;
        std::string shown;
    } cases[] = {
        {"CAP COLOR", 0, ""},
        {"CAP", 3, ""},
        {"CAP / FLESH", 14, "CAP / FLESH"},
        {"CAP / CAP FLESH", 0, "CAP / CAP FLESH"},
        {"STAINING WITH KOH", 14, "KOH"},
        {"STAINING WITH KOH", 7, "STAINING WITH KOH"},
        {"UNIVERSAL VEIL /  PARTIAL VEIL", 14, "VEIL"},
        {"MILK CHANGING COLOR", 14, "MILK CHANGING"},
        {"MILK CHANGING COLOR", 0, "MILK CHANGING COLOR"},
        {"SPORE SHAPE", 14, "SPORE SHAPE"},
        {"STAINING WITH SULPH-VANILLIN", 14, "SULPH-VANILLIN"},
        {"cap colour", 14, "cap colour"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> v{c.caption};
        FixContainerCaptions(v, 1, c.index);
        EXPECT_EQ(v[0], c.shown) << c.caption << " " << c.index;
    }
}

TEST(Measurements, PartNamesUnitsAndValues) {
    EXPECT_EQ(MeasurePartName("gil", 0), "CAP");
    EXPECT_EQ(MeasurePartName("vei", 9), "SPORES");
    EXPECT_EQ(MeasurePartName("cup", 1), "UPPER SURFACE");
    EXPECT_EQ(MeasurePartName("bir", 4), "EGG");
    EXPECT_EQ(MeasurePartName("clu", 3), "FRUITBODY");
    EXPECT_EQ(MeasurePartName("jel", 2), "STEM");
    EXPECT_EQ(MeasurePartName("cru", 2), "SPORES");
    EXPECT_EQ(MeasurePartName("tru", 1), "OUTER SURFACE");
    EXPECT_EQ(MeasurePartName("tru", 7), "");
    EXPECT_EQ(MeasureUnit(10, 5, false), " cm");
    EXPECT_EQ(MeasureUnit(10, 6, false), " um");
    EXPECT_EQ(MeasureUnit(6, 1, false), " cm");
    EXPECT_EQ(MeasureUnit(6, 2, true), " um");
    EXPECT_EQ(MeasureUnit(6, 0, true), " in");
    EXPECT_EQ(MeasureValueText(0.1f), "0.1");
    EXPECT_EQ(MeasureValueText(12.0f), "12");
    EXPECT_EQ(MeasureValueText(0.0f), "0");
    EXPECT_EQ(MeasureValueText(7.5f, ','), "7,5");
    EXPECT_EQ(QuizCategoryIndex("bol"), 0);
    EXPECT_EQ(QuizCategoryIndex("oth"), 13);
    EXPECT_EQ(QuizCategoryIndex("gil"), std::nullopt);
}

// A record of n lines: the number, then "FAMILY  F<k>", then lines "L<i>".
std::vector<std::string> Record(int number, int n) {
    std::vector<std::string> r{std::to_string(number), "FAMILY  F" + std::to_string(number)};
    for (int i = 2; i < n; ++i) r.push_back("L" + std::to_string(i) + " of " + std::to_string(number));
    return r;
}

void WriteRecords(const testsupport::TempDir& dir, const std::string& code, int first, int count, int n) {
    std::vector<std::string> lines{std::to_string(first), std::to_string(first + count - 1)};
    for (int k = 0; k < count; ++k) {
        auto r = Record(first + k, n);
        lines.insert(lines.end(), r.begin(), r.end());
    }
    dir.WriteLines(code + ".txt", lines);
}

TEST(Descriptions, CaretsMilkAndVolvaParts) {
    std::vector<std::string> r(19);
    r[1] = "FAMILY  Russulaceae";
    r[2] = "LATIN NAME(S)  Lactarius x^ Fr.";
    r[3] = "NOTES  no caret here";
    r[6] = "FLESH  white^, thick, MILK  white^, staining";
    r[8] = "STEM  white^,  VOLVA  saccate^ and big";
    r[9] = "SPORES  a^b^c";
    const std::string shortText = DescriptionText(r, true);
    EXPECT_EQ(shortText.substr(0, shortText.find("\r\n")), "LATIN NAME(S)  Lactarius x");
    EXPECT_NE(shortText.find("\r\nNOTES  no caret here\r\n"), std::string::npos);
    EXPECT_NE(shortText.find("\r\nFLESH  white, MILK  white^, staining\r\n"), std::string::npos);
    EXPECT_NE(shortText.find("\r\nSTEM  white,  VOLVA  saccate^ and big\r\n"), std::string::npos);
    EXPECT_NE(shortText.find("\r\nSPORES  a\r\n"), std::string::npos);
    EXPECT_EQ(shortText.substr(shortText.size() - 21), "\r\nFAMILY  Russulaceae");

    const std::string longText = DescriptionText(r, false);
    EXPECT_NE(longText.find("\r\nFLESH  white, thick, MILK  white^, staining\r\n"), std::string::npos);
    EXPECT_NE(longText.find("\r\nSPORES  ab^c\r\n"), std::string::npos);
    EXPECT_NE(longText.find("\r\nNOTES  no caret here\r\n"), std::string::npos);

    // A caret without a milk part keeps only the flesh text.
    std::vector<std::string> plain(19);
    plain[6] = "FLESH  firm^ and pale";
    EXPECT_NE(DescriptionText(plain, true).find("\r\nFLESH  firm\r\n"), std::string::npos);
}

TEST(Descriptions, ABirdsNestRecordIsLines2To14ThenItsFamily) {
    testsupport::TempDir dir;
    WriteRecords(dir, "bir", 1, 3, 15);
    Harness h(dir, 1);
    h.quiz.engine.set.LatinNames = {"Boletus a", "Boletus b", "Nest a", "Nest b", "Nest c"};
    h.quiz.engine.set.LatinCategories = {"bol", "bol", "bir", "bir", "bir"};
    h.quiz.engine.set.LatinCount = 5;
    std::int16_t ind = 4;  // the category begins at 2: its third species
    const auto text = SpeciesDescription(h.quiz.state, h.quiz.engine.set, ind, h.prompter);
    ASSERT_TRUE(text);
    EXPECT_EQ(ind, 2);
    std::string expected;
    for (int i = 2; i < 15; ++i) expected += "L" + std::to_string(i) + " of 3\r\n";
    EXPECT_EQ(*text, expected + "FAMILY  F3");
}

TEST(Descriptions, RecordsCountFromTheFirstNumberAndAShortFileIsReported) {
    testsupport::TempDir dir;
    WriteRecords(dir, "gil", 2, 2, 19);  // species 2 and 3
    Harness h(dir, 0);
    h.quiz.engine.set.LatinNames = {"A a", "B b", "C c"};
    h.quiz.engine.set.LatinCategories = {"", "", ""};
    h.quiz.engine.set.LatinCount = 3;
    std::int16_t ind = 1;
    auto text = SpeciesDescription(h.quiz.state, h.quiz.engine.set, ind, h.prompter);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->substr(text->size() - 10), "FAMILY  F2");
    ind = 0;  // species 1 comes before the file's first record
    EXPECT_FALSE(SpeciesDescription(h.quiz.state, h.quiz.engine.set, ind, h.prompter));
    dir.WriteLines("gil.txt", {"1", "3", "1", "FAMILY  short"});
    ind = 2;
    EXPECT_FALSE(SpeciesDescription(h.quiz.state, h.quiz.engine.set, ind, h.prompter));
    std::remove((dir / "gil.txt").c_str());
    EXPECT_FALSE(SpeciesDescription(h.quiz.state, h.quiz.engine.set, ind, h.prompter));
    ASSERT_EQ(h.prompter.messages.size(), 3u);
    EXPECT_NE(h.prompter.messages[1].text.find("ends before the record of species 3"), std::string::npos);
}

TEST(CompareMenus, TitlesCaptionsAndIndexesAfterAWrongAnswer) {
    Fixture f;
    f.folder.Gilled = {WithCharacters("Amanita alpha", {0}), WithCharacters("Boletus beta", {1})};
    f.Write();
    WriteRecords(f.dir, "gil", 1, 2, 19);
    Harness h(f.dir);
    h.Load();
    h.quiz.state.CurrentImagePath = h.quiz.engine.set.ImagePaths[0];
    h.quiz.engine.WrongChoice = "Boletus beta";

    CompareControls c;
    ASSERT_TRUE(CompareCharacters(h.quiz, true, '.', c, h.prompter));
    EXPECT_EQ(c.Caption, "Characters for Comparison");
    EXPECT_EQ(h.quiz.state.DifferencesOnly, 1);
    EXPECT_TRUE(c.ListVisible);
    EXPECT_FALSE(c.TextVisible[0] || c.TextVisible[1] || c.Title1Visible);
    // The names stand over the two character columns of the list (16 + 21
    // characters in, 25 wide).
    EXPECT_EQ(c.Titles[0], std::string(37, ' ') + Pad("Amanita alpha", 25) + "Boletus beta");
    for (std::size_t i = 11; i < c.List1.size(); ++i) {
        const std::string& line = c.List1[i];
        ASSERT_GE(line.size(), 62u) << line;
        const bool first = line[37] != ' ';
        const bool second = line.size() > 62 && line.substr(37, 25) == std::string(25, ' ') && line[62] != ' ';
        EXPECT_TRUE(line[36] == ' ' && (first || second)) << line;
    }
    EXPECT_EQ(c.List1.size(), 10u + 1 + 2);

    ASSERT_TRUE(CompareDescriptions(h.quiz, c, h.prompter));
    EXPECT_EQ(c.Caption, "Descriptions for Comparison");
    EXPECT_EQ(h.quiz.state.DifferencesOnly, 0);
    EXPECT_FALSE(c.ListVisible);
    EXPECT_TRUE(c.TextVisible[0] && c.TextVisible[1] && c.Title1Visible);
    EXPECT_EQ(c.Titles[0], "   " + Pad("Amanita alpha", 49));
    EXPECT_EQ(c.Titles[1], "   Boletus beta");
    EXPECT_EQ(c.Text2[0].substr(c.Text2[0].size() - 10), "FAMILY  F1");
    EXPECT_EQ(c.Text2[1].substr(c.Text2[1].size() - 10), "FAMILY  F2");

    // After a right answer there is no second species.
    h.quiz.engine.WrongChoice.clear();
    ASSERT_TRUE(CompareDescriptions(h.quiz, c, h.prompter));
    EXPECT_EQ(h.quiz.engine.CompareIndex[1], -1);
    EXPECT_EQ(c.Titles[1], "");
    EXPECT_EQ(c.Text2[1], "");
    ASSERT_TRUE(CompareCharacters(h.quiz, false, '.', c, h.prompter));
    EXPECT_EQ(c.Titles[0], std::string(37, ' ') + Pad("Amanita alpha", 25));
    EXPECT_TRUE(h.prompter.messages.empty());
}

TEST(CompareLayout, FillsTheWorkAreaFromTheScreensCorner) {
    const auto L = LayOutCompare({0, 0, 19200, 14400}, false);
    EXPECT_EQ(L.Window, (TwipRect{0, 0, 19200, 14400}));
    EXPECT_EQ(L.List1, (TwipRect{60, 210, 18920, 13200}));
    EXPECT_EQ(L.Text2[0], (TwipRect{60, 210, 9325, 13080}));
    EXPECT_EQ(L.Text2[1], (TwipRect{9600, 210, 9325, 13080}));
    EXPECT_EQ(L.cmdOK, (TwipRect{9100, 13350, 1000, 500}));
    EXPECT_EQ(L.Titles[1], (TwipRect{9600, 0, 19140, 400}));
    const auto big = LayOutCompare({0, 300, 15360, 12288}, true);
    EXPECT_EQ(big.cmdOK, (TwipRect{7180, 11168, 1000, 300}));
    const auto tiny = LayOutCompare({0, 0, 400, 900}, false);
    EXPECT_EQ(tiny.List1, (TwipRect{60, 210, 120, 0}));
    EXPECT_EQ(tiny.Text2[0].width, 0);
    EXPECT_EQ(tiny.cmdOK.left, 0);
    EXPECT_EQ(tiny.cmdOK.top, 0);
}

}  // namespace
}  // namespace quiz
