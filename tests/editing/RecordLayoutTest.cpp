// Records built from the description fields of every category, and the
// fields taken back out of them.
#include <gtest/gtest.h>

#include "editing/RecordLayout.h"
#include "platform/Prompter.h"
#include "platform/Text.h"
#include "store/CategoryTable.h"
#include "store/RecordFile.h"

namespace {

using editing::DescriptionFields;
using store::CategoryIndex;

// Every field a category writes, with a text of its own.
DescriptionFields FullFields(CategoryIndex c) {
    DescriptionFields f;
    for (int k = 0; k < editing::DescriptionFieldTotal(c); ++k) f[static_cast<std::size_t>(k)] = "field " + std::to_string(k) + " text";
    f[0] = "Boletaceae";
    f[1] = "Boletus edulis Bull.; =Boletus aereus";
    f[3] = "Common. RANGE WA, OR, BC";
    f[static_cast<std::size_t>(editing::OrderField(c))] =
        c == store::kGilled ? "Agaricales" : "Boletales Agaricomycetes Basidiomycota";
    return f;
}

// What the editor gives back: the written fields, the others empty.
DescriptionFields WrittenOnly(CategoryIndex c, const DescriptionFields& f) {
    DescriptionFields out;
    for (const auto& line : editing::RecordLineFields(c))
        for (int k : line) out[static_cast<std::size_t>(k)] = f[static_cast<std::size_t>(k)];
    return out;
}

TEST(RecordLayout, EveryCategoryWritesItsLinesWithTheStoreKeywordsAndReadsThemBack) {
    for (CategoryIndex c = 0; c < store::kCategoryCount; ++c) {
        SCOPED_TRACE(std::string(store::Category(c).Prefix));
        platform::ScriptedPrompter prompter;
        const DescriptionFields fields = FullFields(c);
        const auto record = editing::BuildSpeciesRecord(c, fields, "7", prompter);
        ASSERT_EQ(static_cast<int>(record.size()), store::Category(c).RecordLineCount);
        const auto keywords = store::RecordKeywords(c);
        EXPECT_EQ(record[0], "7");
        for (std::size_t n = 1; n < record.size(); ++n)
            EXPECT_EQ(record[n].rfind(keywords[n] + "  ", 0), 0u) << record[n];
        EXPECT_EQ(record[2], "LATIN NAME(S)  Boletus edulis Bull.; =Boletus aereus");
        EXPECT_EQ(record.back().rfind("SOURCES  ", 0), 0u);
        EXPECT_EQ(editing::FieldsFromRecord(c, record, prompter), WrittenOnly(c, fields));
        EXPECT_TRUE(prompter.messages.empty());
    }
}

TEST(RecordLayout, WrittenFieldsFollowTheCategoryTable) {
    // Line n carries the n-th written field: bir, clu, jel, cru, oth skip some.
    auto written = [](CategoryIndex c) {
        std::vector<int> out;
        const auto& lines = editing::RecordLineFields(c);
        for (std::size_t n = 2; n < lines.size(); ++n) out.push_back(lines[n][0]);
        return out;
    };
    EXPECT_EQ(written(store::kBirdsNests), (std::vector<int>{1, 2, 3, 5, 6, 7, 8, 11, 12, 14, 15, 16, 17}));
    EXPECT_EQ(written(store::kClubs), (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(written(store::kJelly), (std::vector<int>{1, 2, 3, 6, 12, 14, 15, 16, 17}));
    EXPECT_EQ(written(store::kOther), written(store::kCrusts));
    EXPECT_EQ(editing::FieldCaption(store::kBirdsNests, 11), "EDIBILITY");
    EXPECT_EQ(editing::FieldCaption(store::kClubs, 6), "FRUITING BODY");
    EXPECT_EQ(editing::FieldCaption(store::kGilled, 4), "CHEMICAL REACTIONS");
    EXPECT_EQ(editing::FieldCaption(store::kGilled, 7), "MILK");
    EXPECT_EQ(editing::FieldCaption(store::kGilled, 19), "SOURCES");
}

struct GilledJoin {
    const char* notes;
    const char* chemical;
    const char* flesh;
    const char* milk;
    const char* line4;
    const char* line6;
};

TEST(RecordLayout, GilledNotesAndFleshLinesJoinTheirSecondFieldAndSplitBack) {
    const GilledJoin cases[] = {
        {"Common.", "", "White.", "", "NOTES  Common.", "FLESH  White."},
        {"Common.", "KOH red.", "White", "white, scanty.", "NOTES  Common. CHEMICAL REACTIONS KOH red.",
         "FLESH  White, MILK white, scanty."},
        {"", "KOH red.", "", "white.", "NOTES  CHEMICAL REACTIONS KOH red.", "FLESH  MILK white."},
        // A text of its own that ends in a comma and a figure keeps it.
        {"Spores 5,6", "KOH red.", "Ratio 5,67", "white.", "NOTES  Spores 5,6 CHEMICAL REACTIONS KOH red.",
         "FLESH  Ratio 5,67, MILK white."},
        {"Ends with a comma,", "KOH.", "Thin,", "white.", "NOTES  Ends with a comma, CHEMICAL REACTIONS KOH.",
         "FLESH  Thin,, MILK white."},
        // One character before the second field.
        {"A", "KOH red.", "B", "white.", "NOTES  A CHEMICAL REACTIONS KOH red.", "FLESH  B, MILK white."},
    };
    for (const auto& c : cases) {
        platform::ScriptedPrompter prompter;
        DescriptionFields f = FullFields(store::kGilled);
        f[3] = c.notes;
        f[4] = c.chemical;
        f[6] = c.flesh;
        f[7] = c.milk;
        const auto record = editing::BuildSpeciesRecord(store::kGilled, f, "1", prompter);
        EXPECT_EQ(record[4], c.line4);
        EXPECT_EQ(record[6], c.line6);
        const auto back = editing::FieldsFromRecord(store::kGilled, record, prompter);
        EXPECT_EQ(back[3], c.notes);
        EXPECT_EQ(back[4], c.chemical);
        EXPECT_EQ(back[6], c.flesh);
        EXPECT_EQ(back[7], c.milk);
    }
}

TEST(RecordLayout, OlderRecordsWithACommaAndTwoBlanksStillSplit) {
    platform::ScriptedPrompter prompter;
    std::vector<std::string> lines(19);
    lines[1] = "FAMILY  Russulaceae of Order Russulales";
    lines[4] = "NOTES  Common,  CHEMICAL REACTIONS FeSO4 green.";
    lines[6] = "FLESH  White, firm,  MILK white.";
    auto f = editing::FieldsFromRecord(store::kGilled, lines, prompter);
    EXPECT_EQ(f[0], "Russulaceae");
    EXPECT_EQ(f[20], "Russulales");
    EXPECT_EQ(f[3], "Common");
    EXPECT_EQ(f[4], "FeSO4 green.");
    EXPECT_EQ(f[6], "White, firm");
    EXPECT_EQ(f[7], "white.");
    lines[6] = "FLESH  White, MILK white.";
    EXPECT_EQ(editing::FieldsFromRecord(store::kGilled, lines, prompter)[6], "White");
}

TEST(RecordLayout, FamilyLineForms) {
    platform::ScriptedPrompter prompter;
    DescriptionFields f = FullFields(store::kGilled);
    f[0] = "Agaricaceae";
    f[20] = "Agaricales";
    EXPECT_EQ(editing::BuildSpeciesRecord(store::kGilled, f, "1", prompter)[1], "FAMILY  Agaricaceae of Order Agaricales");

    f = FullFields(store::kBoletes);
    EXPECT_EQ(editing::BuildSpeciesRecord(store::kBoletes, f, "1", prompter)[1],
              "FAMILY  Boletaceae, Order Boletales, Class Agaricomycetes, Phylum Basidiomycota");
    f[18] = "Pezizales Pezizomycetes Ascomycota Fungi";
    const auto withKingdom = editing::BuildSpeciesRecord(store::kBoletes, f, "1", prompter);
    EXPECT_EQ(withKingdom[1], "FAMILY  Boletaceae, Order Pezizales, Class Pezizomycetes, Phylum Ascomycota, Kingdom Fungi");
    EXPECT_EQ(editing::FieldsFromRecord(store::kBoletes, withKingdom, prompter)[18],
              "Pezizales Pezizomycetes Ascomycota Fungi");
    f[18] = "Anamorphic Fungi";
    const auto anamorphic = editing::BuildSpeciesRecord(store::kBoletes, f, "1", prompter);
    EXPECT_EQ(anamorphic[1], "FAMILY  Anamorphic Fungi");
    auto back = editing::FieldsFromRecord(store::kBoletes, anamorphic, prompter);
    EXPECT_EQ(back[18], "Anamorphic Fungi");
    EXPECT_EQ(back[0], "");
    EXPECT_TRUE(prompter.messages.empty());
}

// A gilled family text may hold the word "Order" (a family line written in
// the other categories' form, say): the order field is what follows the
// " of Order " the family ends at, so a save and a reopening change nothing,
// where the text once grew by an "of Order" at every save; a family text
// that begins "of Order" is not taken for the order's start.
TEST(RecordLayout, GilledFamilyHoldingTheWordOrderOpensAsItWasSaved) {
    platform::ScriptedPrompter prompter;
    const std::pair<std::string, std::string> cases[] = {
        {"Russulaceae, Order Russulales", ""},
        {"Auriscalpiaceae, Order Russulales, Class Agaricomycetes", "Russulales"},
        {"Agaricaceae", "Agaricales Order"},
        {"Agaricaceae", ""},
        {"of Order Agaricales", ""},
        {"of Order Agaricales", "Agaricales"},
    };
    for (const auto& [family, order] : cases) {
        DescriptionFields f = FullFields(store::kGilled);
        f[0] = family;
        f[20] = order;
        const auto saved = editing::BuildSpeciesRecord(store::kGilled, f, "1", prompter);
        const DescriptionFields opened = editing::FieldsFromRecord(store::kGilled, saved, prompter);
        EXPECT_EQ(opened[0], family);
        EXPECT_EQ(opened[20], order) << family;
        EXPECT_EQ(editing::BuildSpeciesRecord(store::kGilled, opened, "1", prompter), saved) << family;
    }
    EXPECT_TRUE(prompter.messages.empty());
}

TEST(RecordLayout, OrderClassPhylumFieldOfTheWrongShapeIsReportedOnceAndKeepsTheOrder) {
    struct Case {
        const char* field;
        const char* tail;
        int boxes;
    } cases[] = {
        {"  Boletales Agaricomycetes Basidiomycota ", ", Order Boletales, Class Agaricomycetes, Phylum Basidiomycota", 0},
        // Not the special value in other letter case: order and phylum, one box.
        {"anamorphic fungi", ", Order anamorphic, Class , Phylum fungi", 1},
        {"Uncertain", ", Order Uncertain, Class , Phylum ", 1},
    };
    for (const auto& c : cases) {
        platform::ScriptedPrompter prompter;
        std::string field = c.field;
        EXPECT_EQ(editing::FormatOrderClassPhylum(field, prompter), c.tail);
        EXPECT_EQ(field, platform::TrimBlanks(c.field));  // trimmed in place
        EXPECT_EQ(static_cast<int>(prompter.messages.size()), c.boxes) << c.field;
        for (const auto& m : prompter.messages) EXPECT_EQ(m.text, "Error in ORDER CLASS PHYLUM field");
    }
    // A single order written and read back stays the order.
    platform::ScriptedPrompter prompter;
    std::string line = "FAMILY  Xylariaceae, Order Uncertain, Class , Phylum ";
    EXPECT_EQ(editing::ParseFamilyLine(line, prompter), "Uncertain");
}

TEST(RecordLayout, ParseFamilyLineReportsMissingParts) {
    platform::ScriptedPrompter prompter;
    std::string line = "FAMILY  Boletaceae, Order Boletales, Class Agaricomycetes, Phylum Basidiomycota";
    EXPECT_EQ(editing::ParseFamilyLine(line, prompter), "Boletales Agaricomycetes Basidiomycota");
    EXPECT_EQ(line, "Basidiomycota");  // the argument keeps the rest
    EXPECT_TRUE(prompter.messages.empty());

    line = "FAMILY  Boletaceae, Order Boletales, Class Agaricomycetes, Phylum Basidiomycota,";
    EXPECT_EQ(editing::ParseFamilyLine(line, prompter), "Boletales Agaricomycetes Basidiomycota");
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, "Error in FAMILY line of current species");

    prompter.messages.clear();
    line = "FAMILY  Boletaceae";
    editing::ParseFamilyLine(line, prompter);
    // The order is cut at the blank the missing word leaves; the class has
    // neither comma nor blank.
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, "Error in FAMILY line of current species.");
}

TEST(RecordLayout, FamilyLinesWithoutTheirOrderPartLoseNothing) {
    platform::ScriptedPrompter prompter;
    std::vector<std::string> lines(19);
    lines[1] = "FAMILY  Agaricaceae";
    auto f = editing::FieldsFromRecord(store::kGilled, lines, prompter);
    EXPECT_EQ(f[0], "Agaricaceae");
    EXPECT_EQ(f[20], "");
    lines[1] = "FAMILY  Boletaceae, Class Agaricomycetes";
    f = editing::FieldsFromRecord(store::kBoletes, lines, prompter);
    EXPECT_EQ(f[0], "Boletaceae, Class Agaricomycetes");
    EXPECT_EQ(f[18], "");
    EXPECT_TRUE(prompter.messages.empty());
    // Fewer lines than the category has: the missing ones are empty.
    f = editing::FieldsFromRecord(store::kGilled, {"1", "FAMILY  Agaricaceae of Order Agaricales"}, prompter);
    EXPECT_EQ(f[20], "Agaricales");
    EXPECT_EQ(f[19], "");
}

TEST(RecordLayout, SkipLabelPrefix) {
    EXPECT_EQ(editing::SkipLabelPrefix("SPORE DEPOSIT  White."), "White.");
    EXPECT_EQ(editing::SkipLabelPrefix("LATIN NAME(S)  Boletus edulis"), "Boletus edulis");
    EXPECT_EQ(editing::SkipLabelPrefix("CAP  Brown, 5-20cm."), "Brown, 5-20cm.");
    EXPECT_EQ(editing::SkipLabelPrefix("CAP   Brown"), "Brown");
    EXPECT_EQ(editing::SkipLabelPrefix("SPORE DEPOSIT"), "");
    EXPECT_EQ(editing::SkipLabelPrefix("HABITAT"), "");
    EXPECT_EQ(editing::SkipLabelPrefix("CAP"), "");
    EXPECT_EQ(editing::SkipLabelPrefix("NAME ORIGIN  From the Greek."), "From the Greek.");
}

TEST(RecordLayout, LineBreaksInAnyFieldNeverStartANewRecordLine) {
    platform::ScriptedPrompter prompter;
    DescriptionFields f = FullFields(store::kJelly);
    f[2] = "Witches'\r\nButter";
    f[12] = "On wood\nof oak.";
    const auto record = editing::BuildSpeciesRecord(store::kJelly, f, "3", prompter);
    EXPECT_EQ(record[3], "ENGLISH NAME(S)  Witches' Butter");
    EXPECT_EQ(record[6], "HABITAT  On wood of oak.");
}

TEST(RecordLayout, NumberLineGilledAsGivenOthersAsInteger) {
    platform::ScriptedPrompter prompter;
    EXPECT_EQ(editing::BuildSpeciesRecord(store::kGilled, FullFields(store::kGilled), " 12", prompter)[0], " 12");
    EXPECT_EQ(editing::BuildSpeciesRecord(store::kBoletes, FullFields(store::kBoletes), " 12 ", prompter)[0], "12");
}

TEST(RecordLayout, LogEntryHoldsTheBareNameThenWrittenOrChangedLines) {
    platform::ScriptedPrompter prompter;
    DescriptionFields f = FullFields(store::kGilled);
    const auto record = editing::BuildSpeciesRecord(store::kGilled, f, "4", prompter);
    editing::ChangedFlags none{};
    auto added = editing::DescriptionLogEntry(store::kGilled, f, record, true, none);
    ASSERT_EQ(added.size(), 19u);
    EXPECT_EQ(added[0], "Boletus edulis");
    EXPECT_EQ(std::vector<std::string>(added.begin() + 1, added.end()),
              std::vector<std::string>(record.begin() + 1, record.end()));

    editing::ChangedFlags changed{};
    changed[20] = store::kTrue;  // the order: line 1
    changed[4] = store::kTrue;   // the chemical reactions: line 4
    changed[19] = store::kTrue;  // the sources: line 18
    auto edited = editing::DescriptionLogEntry(store::kGilled, f, record, false, changed);
    EXPECT_EQ(edited, (std::vector<std::string>{"Boletus edulis", record[1], record[4], record[18]}));

    const auto jelly = editing::BuildSpeciesRecord(store::kJelly, FullFields(store::kJelly), "1", prompter);
    editing::ChangedFlags habitat{};
    habitat[12] = store::kTrue;
    EXPECT_EQ(editing::DescriptionLogEntry(store::kJelly, FullFields(store::kJelly), jelly, false, habitat),
              (std::vector<std::string>{"Boletus edulis", jelly[6]}));
}

}  // namespace
