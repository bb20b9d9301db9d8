// The match reports of a category other than the gilled one name its
// characters' groups and frames as its entry form shows them.
#include <gtest/gtest.h>

#include "matching/Reports.h"
#include "store/TextHelpers.h"
#include "tests/support/MatchingFakes.h"
#include "views/DefinitionCaptions.h"

namespace {

using store::PadRight;

// Four boletes with no matches yet, so that each test sets only the characters it is about. The
// program, the recording services and the captions are rebuilt for each test.
class BoleteReports : public ::testing::Test {
protected:
    matching::Program program;
    testsupport::RecordingMatchServices services;
    // Must name the same category as CurrentCategory in SetUp; the expected group and frame texts
    // below are those of the boletes.
    views::DefinitionCaptions captions{store::kBoletes};

    void SetUp() override {
        services.program = &program;
        program.main.CurrentCategory = store::kBoletes;
        auto& c = program.category;
        c.SpeciesCount = 4;
        c.Characters.Reset(4);
        c.Measurements.Reset(4);
        for (int s = 0; s < 4; ++s) {
            // Goes in before the full name, which is built from the entry just added.
            c.LatinNames.push_back("Boletus sp" + std::to_string(s));
            c.FamilyOfSpecies.push_back("Boletaceae");
            c.FullLatinNames.push_back(c.LatinNames.back() + " Auth.");
        }
        c.CommonFlags.assign(4, 0);
        // Sizes the match arrays for the four species before a test writes MatchFlags by index.
        program.match.RecreateMatchArrays(4);
    }
};

TEST_F(BoleteReports, BestCharactersNameTheBoletePagesAndFrames) {
    // Two of four listed species have scabers on the stem, one has an
    // adnate pore attachment and one grows under aspen or birch.
    for (int s = 0; s < 4; ++s) {
        program.main.MatchedSpecies.push_back(static_cast<std::int16_t>(s));
        program.match.MatchFlags[static_cast<std::size_t>(s)] = 1;
    }
    // Must agree with the entries pushed above: the percentages are shares of these four, so one
    // species gives 25 and two give 50.
    program.main.MatchedSpeciesCount = 4;
    program.category.Characters.Set(0, 133, 1);
    program.category.Characters.Set(1, 133, 1);
    program.category.Characters.Set(2, 80, 1);
    program.category.Characters.Set(3, 277, 1);
    matching::ComputeBestCharacters(program, captions, services);
    // One line for each distinct character set, not for each species: 133 is held by two species
    // but listed once. The lower share comes first, and the two at 25 stand in character order, 80
    // before 277.
    ASSERT_EQ(services.bestLines.size(), 3u);
    EXPECT_EQ(services.bestLines[0], PadRight("PORES", 17) + PadRight("SHAPE", 23) + PadRight("Adnate", 31) + "25");
    // This group has no frame caption, so 23 blanks keep the character in its column.
    EXPECT_EQ(services.bestLines[1], PadRight("HABITAT", 17) + std::string(23, ' ') +
                                         PadRight("Under Aspen or Birch", 31) + "25");
    EXPECT_EQ(services.bestLines[2], PadRight("STEM", 17) + PadRight("SURFACE", 23) + PadRight("Scabers", 31) + "50");
}

TEST_F(BoleteReports, CharactersCheckedNameTheBoletePagesAndFrames) {
    auto& last = program.match.LastMatchCriteria;
    // One checked character for each expected line after the spore size, in the same order: 0 is
    // the cap color and 269 the Melzer's reaction.
    for (int i : {0, 60, 146, 214, 269}) last.Checked[static_cast<std::size_t>(i)] = 1;
    // Adds " -Req" to the pore color, inside the 31 padded places.
    last.Required[60] = 1;
    last.SizeValue[6] = "12";
    last.SizeText[6] = "12";
    const std::vector<std::string> lines = matching::CharactersCheckedLines(program, captions);
    const std::vector<std::string> expected = {
        PadRight("SPORES", 17) + PadRight("MIN. LENGTH", 23) + "12 um",
        PadRight("CAP", 17) + PadRight("COLOR", 23) + PadRight("White", 31),
        PadRight("PORES", 17) + PadRight("COLOR", 23) + PadRight("White -Req", 31),
        // Frame captions of other categories are shown whole, a blank before
        // the character.
        PadRight("COLOR CHANGES", 17) + "TYPE OF CHANGE (WITH INJURY OR AGE, NOT SPORES OR DRYING) " +
            PadRight("No Color Change", 31),
        PadRight("CHEMICAL", 17) + PadRight("KOH ON CAP", 23) + PadRight("Vinaceous / Purple-Brown", 31),
        PadRight("MICROSCOPIC", 17) + "MELZER'S REACTION OF SPORES " + PadRight("Dextrinoid", 31),
    };
    // Compares whole strings, so order and trailing blanks count too.
    EXPECT_EQ(lines, expected);
}

}  // namespace
