#include <gtest/gtest.h>

#include "entryforms/defs/ContextHelp.h"
#include "entryforms/defs/EntryFormDefinition.h"

using namespace entryforms::defs;

TEST(ContextHelp, CharacterLines) {
    EXPECT_EQ(CharacterHelpLine(store::kGilled, 298), 1198);
    EXPECT_EQ(CharacterHelpLine(store::kVeined, 298), 1198);
    struct Row { store::CategoryIndex c; int base; };
    const Row rows[] = {{0, 0}, {1, 285}, {2, 626}, {3, 900}, {4, 1398}, {5, 1476}, {6, 1629}, {7, 1729},
                        {8, 1948}, {9, 2167}, {10, 2229}, {11, 2374}, {12, 2571}, {13, 2785}, {14, 900}};
    for (const Row& r : rows) {
        EXPECT_EQ(CharacterHelpBase(r.c), r.base) << r.c;
        EXPECT_EQ(FormDefinition(r.c).CharacterHelpBase, r.base) << r.c;
    }
    // The highest character line is the truffles' last.
    EXPECT_EQ(CharacterHelpLine(store::kTruffles, store::Category(store::kTruffles).CharacterCount - 1), 2784);
}

TEST(ContextHelp, LabelTopics) {
    EXPECT_EQ(LabelHelpLine(LabelHelpId(store::kGilled, 10)), 2795);   // "VEIL"
    EXPECT_EQ(LabelHelpLine(LabelHelpId(store::kVeined, 7)), 2809);    // "UNDERSIDE"
    EXPECT_EQ(LabelHelpLine(LabelHelpId(store::kBoletes, 7)), 2807);   // default 22
    EXPECT_EQ(LabelHelpId(store::kGilled, 7), 7);
    const std::vector<std::int16_t> others = {0, 1, 2, 3, 4, 5, 6, 22, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21};
    EXPECT_EQ(DefaultLabelHelpIds(store::kBoletes), others);
    EXPECT_EQ(DefaultLabelHelpIds(store::kGilled).size(), 21u);
}

TEST(ContextHelp, ParsesTitleAndTextAroundTheFirstBackslash) {
    struct Case { const char* line; bool hasTitle; const char* title; const char* text; };
    const Case cases[] = {
        {"Convex \\ Rounded like a dome.", true, "Convex", "Rounded like a dome."},
        {"Two  \\ blanks", true, "Two ", "blanks"},
        {"Tight \\text", true, "Tight", "ext"},
        {"A \\ b \\ c", true, "A", "b \\ c"},
        {"\\ starts with it", true, "", "starts with it"},
        {"X\\ y", true, "", "y"},
        {"Title \\", true, "Title", ""},
        {"no backslash", false, "", "No \\ in line 42"},
        {"", false, "", "No \\ in line 42"},
    };
    for (const Case& c : cases) {
        HelpMessage m = ParseContextHelpLine(c.line, "42");
        EXPECT_EQ(m.HasTitle, c.hasTitle) << c.line;
        EXPECT_EQ(m.Title, c.title) << c.line;
        EXPECT_EQ(m.Text, c.text) << c.line;
    }
}

TEST(ContextHelp, WhatsThisReadsTheNumberedLine) {
    std::vector<std::string> lines = {"Zero \\ first", "One \\ second"};
    EXPECT_EQ(WhatsThis(lines, "1").Text, "second");
    // Beyond a short file, or a number that is not one: the notice.
    EXPECT_EQ(WhatsThis(lines, "1198").Text, "No \\ in line 1198");
    EXPECT_FALSE(WhatsThis(lines, "x").HasTitle);
}
