// The checks of the description fields when DONE is pressed.
#include <gtest/gtest.h>

#include "editing/Validation.h"
#include "store/CategoryTable.h"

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

TEST(Validation, LongFieldsAreJoinedToOneLineAndWrittenBack) {
    platform::ScriptedPrompter prompter;
    DescriptionFields f = Valid(store::kGilled);
    f[3] = "First line.\r\nSecond line.\nThird.";
    f[2] = "Kept\r\nas typed";  // not one of the joined fields
    EXPECT_TRUE(editing::ValidateSpeciesFields(store::kGilled, f, prompter));
    EXPECT_EQ(f[3], "First line. Second line. Third.");
    EXPECT_EQ(f[2], "Kept\r\nas typed");

    DescriptionFields o = Valid(store::kOther);
    o[3] = "Two\r\nlines";
    EXPECT_TRUE(editing::ValidateSpeciesFields(store::kOther, o, prompter));
    EXPECT_EQ(o[3], "Two\r\nlines");  // the OTHER form joins nothing; the record writer still does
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
