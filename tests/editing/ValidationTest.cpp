// The checks of the description fields when DONE is pressed.
#include <gtest/gtest.h>

#include <algorithm>

#include "editing/RecordLayout.h"
#include "editing/Validation.h"
#include "store/CategoryTable.h"
#include "store/RecordFile.h"

namespace {

using editing::DescriptionFields;
using store::CategoryIndex;

TEST(Validation, MeasurementRunsBeforeCm) {
    struct Case {
        const char* run;
        bool valid;
    } cases[] = {
        {"5", true},          {"5.5-8", true},   {"(3)5-8(12)", true}, {"6-9", true},     {"(2)6-9", true},
        {"6-9(10)", true},    {" ", false},      {"A", true},          {"", false},       {"(2", true},
        {"6(10)7", true},     {"(", true},       {"5.", true},         {"(a", true},      {"-", true},
        {"6-9(10", false},    {"(2)6-9(10", false}, {")", false},     {"5)", true},     {"(2)(3)", false},
        {"6(", true},         {"6(1", false},
    };
    for (const auto& c : cases) EXPECT_EQ(editing::IsMeasurementValid(c.run), c.valid) << '"' << c.run << '"';
}

DescriptionFields Valid(CategoryIndex c) {
    DescriptionFields f;
    f[0] = "Boletaceae";
    f[1] = "Boletus edulis Bull.";
    f[static_cast<std::size_t>(editing::OrderField(c))] =
        c == store::kGilled ? "Agaricales" : "Boletales Agaricomycetes Basidiomycota";
    return f;
}

struct Case {
    CategoryIndex category;
    int field;
    const char* text;
    bool passes;
    const char* firstMessage;  // how the first message begins ("" when none)
    int messages;
};

TEST(Validation, FieldChecksInTheirOrder) {
    const CategoryIndex bol = store::kBoletes, tru = store::kTruffles, gil = store::kGilled, oth = store::kOther;
    const Case cases[] = {
        {bol, 5, "5cm across", true, "", 0},
        {bol, 5, "5 cm across", false, "cm must be preceded", 1},
        {bol, 5, "(3)5-8(12)cm across", true, "", 0},
        {bol, 5, "5.5-8cm", true, "", 0},
        {bol, 3, "Like Acmella.", true, "", 0},
        {bol, 3, "cm at the start 5 cm", true, "", 0},   // a text that begins with "cm" is not looked at
        {bol, 16, "Others are 2 cm.", false, "cm must be preceded", 1},
        {bol, 10, "Mild, 2 cm.", true, "", 0},           // TASTE is not a measured field
        {gil, 10, "Veil 2 cm.", false, "cm must be preceded", 1},   // gilled VEIL is
        {gil, 7, "Milk 2 cm.", true, "", 0},
        {bol, 18, "Boletales Agaricomycetes Basidiomycota", true, "", 0},
        {bol, 18, "Boletales Agaricomycetes Basidiomycota Fungi", false, "You must enter an order name, starting", 1},
        {tru, 18, "Boletales Agaricomycetes Basidiomycota Fungi", true, "", 0},
        {bol, 18, "Uncertain Uncertain Ascomycota", true, "", 0},
        {bol, 18, "Uncertain", false, "You must enter an order name, starting", 1},
        {tru, 18, "Uncertain", true, "", 0},
        {bol, 18, "", false, "You must enter an order name, starting with upper case letter and continuing in lower case (usually", 1},
        {bol, 18, "boletales Agaricomycetes Basidiomycota", false, "Order Name must start", 1},
        {oth, 18, "boletales", true, "", 0},              // OTHER takes any order
        {bol, 18, "Boletales Agaricomycetes Basidiomycete", false, "You must enter an order name, starting", 1},
        {bol, 18, "Anamorphic fungi", true, "", 0},       // no family check either
        {gil, 20, "Agaricales", true, "", 0},
        {gil, 20, "Agarics", false, "Order Name must start", 1},
        {bol, 0, "", false, "You must enter a family name", 1},
        {bol, 0, "Boletidae", false, "Family Name must start", 1},
        {bol, 0, "Uncertain", true, "", 0},
        {bol, 1, "Boletus edulis; =Boletus aereus", true, "", 0},
        {bol, 1, "Boletus edulis; ==Boletus aereus", true, "", 0},
        {bol, 1, "Boletus edulis;boletus aereus", false, "Each Latin Name", 1},
        {bol, 1, "boletus edulis", false, "Latin Name must start", 1},
        {bol, 1, "'Boletus' edulis", true, "", 0},
        {bol, 1, "Boletus", false, "Latin Name must start", 1},
    };
    for (const auto& c : cases) {
        platform::ScriptedPrompter prompter;
        DescriptionFields f = Valid(c.category);
        f[static_cast<std::size_t>(c.field)] = c.text;
        SCOPED_TRACE(std::string(store::Category(c.category).Prefix) + " field " + std::to_string(c.field) + ": " + c.text);
        EXPECT_EQ(editing::ValidateSpeciesFields(c.category, f, prompter), c.passes);
        ASSERT_EQ(static_cast<int>(prompter.messages.size()), c.messages);
        if (c.messages > 0) {
            EXPECT_EQ(prompter.messages[0].text.rfind(c.firstMessage, 0), 0u) << prompter.messages[0].text;
            EXPECT_EQ(prompter.messages[0].buttons, platform::Buttons::Ok);
            EXPECT_EQ(prompter.messages[0].title, "");
        }
    }
}

TEST(Validation, AWrongPrimaryNameStillLetsTheMeasurementsBeChecked) {
    platform::ScriptedPrompter prompter;
    DescriptionFields f = Valid(store::kBoletes);
    f[1] = "boletus edulis";
    f[5] = "5 cm";
    EXPECT_FALSE(editing::ValidateSpeciesFields(store::kBoletes, f, prompter));
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(prompter.messages[0].text.rfind("Latin Name must start", 0), 0u);
    EXPECT_EQ(prompter.messages[1].text,
              "cm must be preceded immediately by a number or )\r\nso that the option to convert to inches will work\r\n"
              "and the measurement must take one of the following forms\r\n6cm\r\n6-9cm\r\n(2)6-9cm\r\n6-9(10)cm\r\n"
              "(2)6-9(10)cm");
}

// What a user types or pastes: line breaks, tabs and other control
// characters become blanks in every field, and the blanks at a field's ends
// go, before any check (a break typed after the phylum once failed it as
// "Basidiomycota "). The form shows the cleaned fields; the record holds no
// control character.
TEST(Validation, TypedControlCharactersAndEndBlanksAreCleanedBeforeTheChecks) {
    const CategoryIndex bir = store::kBirdsNests, gil = store::kGilled, oth = store::kOther;
    const struct {
        CategoryIndex category;
        int field;
        const char* typed;
        const char* cleaned;
    } cases[] = {
        {bir, 18, "Agaricales Agaricomycetes Basidiomycota\r\n", "Agaricales Agaricomycetes Basidiomycota"},
        {bir, 18, " Agaricales Agaricomycetes Basidiomycota ", "Agaricales Agaricomycetes Basidiomycota"},
        {gil, 20, "Agaricales\n", "Agaricales"},
        {gil, 0, "Agaricaceae\t", "Agaricaceae"},
        {gil, 11, "Mild.\tafter-tab", "Mild. after-tab"},
        {gil, 3, "First line.\r\nSecond line.\nThird.\rFourth.", "First line. Second line. Third. Fourth."},
        {gil, 2, " Kept\r\nas typed ", "Kept as typed"},
        {gil, 12, "a\x01" "b\x1F" "c\x7F" "d", "a b c d"},
        {gil, 1, "  Boletus edulis  ", "Boletus edulis"},
        {oth, 3, "Two\r\nlines", "Two lines"},
        {oth, 16, "Two  blanks\t\tstay", "Two  blanks  stay"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(store::Category(c.category).Prefix) + " field " + std::to_string(c.field));
        platform::ScriptedPrompter prompter;
        DescriptionFields f = Valid(c.category);
        f[static_cast<std::size_t>(c.field)] = c.typed;
        EXPECT_TRUE(editing::ValidateSpeciesFields(c.category, f, prompter));
        EXPECT_TRUE(prompter.messages.empty()) << prompter.messages[0].text;
        EXPECT_EQ(f[static_cast<std::size_t>(c.field)], c.cleaned);
        for (const auto& line : editing::BuildSpeciesRecord(c.category, f, "1", prompter))
            EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](char ch) { return ch >= 0 && ch < 0x20; })) << line;
    }
}

// The record keeps two fields on one line apart by a text the reader splits
// the line at: a field that holds that text would not read back as typed
// (a gilled family "Agaricaceae of Order Agaricales" grew an "of Order" at
// every save). DONE refuses it, naming the field; every refused text of a
// field that comes first on its line is one the record could not hold, and
// every allowed one reads back. (The gilled order comes last, and could be
// held, but an order holding "of Order" is the same mistake.)
TEST(Validation, AFieldHoldingItsLinesSeparatorIsRefusedNamingTheField) {
    const CategoryIndex gil = store::kGilled, bol = store::kBoletes;
    const struct {
        CategoryIndex category;
        int field;
        const char* text;
        const char* refusal;  // how the message begins; "" when the text passes
    } cases[] = {
        {gil, 0, "Agaricaceae of Order Agaricales", "The FAMILY field holds \"of Order\""},
        {gil, 0, "Agaricaceae of Orders", "The FAMILY field holds \"of Order\""},
        {gil, 20, "Agaricales of Order Agaricales", "The ORDER field holds \"of Order\""},
        {gil, 3, "See the CHEMICAL tests.", "The NOTES field holds \"CHEMIC\""},
        {gil, 6, "White; MILK none.", "The FLESH field holds \"MILK\""},
        {bol, 0, "Boletaceae Order Boletales", "The FAMILY field holds \"Order\""},
        {gil, 0, "Agaricaceae of order Agaricales", ""},  // letter case counts for the reader
        {gil, 3, "Chemical tests negative.", ""},
        {gil, 6, "White; milk none.", ""},
        {bol, 0, "Boletaceae", ""},
        {bol, 3, "Order Boletales is large.", ""},  // only the family shares the line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        platform::ScriptedPrompter prompter;
        DescriptionFields f = Valid(c.category);
        f[static_cast<std::size_t>(c.field)] = c.text;
        const bool refused = *c.refusal != '\0';
        const auto record = editing::BuildSpeciesRecord(c.category, f, "1", prompter);
        const bool lastOnItsLine = c.category == gil && c.field == 20;
        EXPECT_EQ(editing::FieldsFromRecord(c.category, record, prompter)[static_cast<std::size_t>(c.field)] == c.text,
                  !refused || lastOnItsLine);
        prompter.messages.clear();
        EXPECT_EQ(editing::ValidateSpeciesFields(c.category, f, prompter), !refused);
        if (!refused) {
            EXPECT_TRUE(prompter.messages.empty());
            continue;
        }
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0].text.rfind(c.refusal, 0), 0u) << prompter.messages[0].text;
        EXPECT_EQ(editing::SeparatorRefusal(c.category, f), prompter.messages[0].text);
    }
}

// The input the record editors' fuzz target found (kept in its corpus): a
// gilled FAMILY line the reader cannot split gives the family field
// "e of Order", which saved as "e of Order of Order " and opened otherwise.
// DONE refuses it before any other check.
TEST(Validation, TheFamilyTextTheFuzzTargetFoundIsRefused) {
    const std::string bytes = "1\n1\n\n e of Order" + std::string(17, '\n') + "u";
    std::string error;
    const auto file = store::ParseRecordFile(bytes, store::Category(store::kGilled).RecordLineCount, &error);
    ASSERT_TRUE(file) << error;
    std::vector<std::string> record;
    for (int j = 0; j < file->LinesPerRecord; ++j) record.push_back(file->Line(0, j));
    platform::ScriptedPrompter prompter;
    DescriptionFields f = editing::FieldsFromRecord(store::kGilled, record, prompter);
    EXPECT_EQ(f[0], "e of Order");
    EXPECT_FALSE(editing::ValidateSpeciesFields(store::kGilled, f, prompter));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text.rfind("The FAMILY field holds \"of Order\"", 0), 0u);
}

}  // namespace

namespace {

// A character the files cannot hold is named by its Unicode number, with
// enough of the text before it to find it by, and the field's caption.
TEST(Validation, ACharacterTheFilesCannotHoldIsNamedWithWhereItStands) {
    const struct {
        const char* text;  // as the files would take it: "?" in its place
        std::size_t index;
        std::uint32_t codePoint;
        const char* expected;
    } cases[] = {
        {"Boletus ?", 8, 0x141, "The LATIN NAME(S) field holds a character that cannot be saved: U+0141, after \"Boletus \"."},
        {"?ukasz", 0, 0x141, "The LATIN NAME(S) field holds a character that cannot be saved: U+0141, at the start."},
        {"A very long text that goes on and on ?", 37, 0x1F344,
         "The LATIN NAME(S) field holds a character that cannot be saved: U+1F344, after \"...ext that goes on and on \"."},
    };
    for (const auto& c : cases) {
        const std::string message = editing::ForeignCharacterMessage(" LATIN NAME(S) ", c.text, c.index, c.codePoint);
        EXPECT_EQ(message.rfind(c.expected, 0), 0u) << message;
        EXPECT_NE(message.find("Windows-1252"), std::string::npos);
    }
}

}  // namespace
