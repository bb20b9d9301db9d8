// The maintainers' tools on the sample data folder: the correction checks
// find nothing to correct in it, and the mobile export writes a row of 500
// slots per gilled species that follows the slot rules (two species worked
// out by hand).
#include <gtest/gtest.h>

#include <set>

#include "data/SampleData.h"
#include "maintenance/CorrectionsRun.h"
#include "maintenance/MobileExport.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "store/CategoryLoad.h"
#include "store/KeyArrays.h"
#include "tests/support/StoreFixture.h"
#include "tests/support/TempDir.h"

namespace {

class SampleFolder : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new testsupport::TempDir;
        sampledata::BuildOptions o;
        o.sourceFolder = sampledata::DefaultSourceFolder();
        o.outputFolder = Folder();
        auto result = sampledata::BuildSampleData(o);
        for (const auto& m : result.messages) ADD_FAILURE() << m;
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    static std::string Folder() { return dir_->path() + "/data"; }
    static std::vector<std::string> Lines(const std::string& name) {
        return platform::ReadLines(platform::JoinPath(Folder(), name)).value_or(std::vector<std::string>{"MISSING"});
    }
    static testsupport::TempDir* dir_;
};
testsupport::TempDir* SampleFolder::dir_ = nullptr;

TEST_F(SampleFolder, AllChecksFindNothingToCorrect) {
    platform::ScriptedPrompter prompter;
    maintenance::CorrectionsRun run(Folder(), prompter);
    ASSERT_TRUE(maintenance::AllChecks(run));
    ASSERT_EQ(prompter.messages.size(), 2u) << prompter.messages[1].text;  // the sources instructions, All Checks Done

    for (const char* report :
         {"_caretErrors.txt", "_douSpaces.txt", "_illegal_strings.txt", "_genera_not_found_in_xxx_genera.txt",
          "_families_not_found_in_xxx_family.txt", "_long_paragraphs.txt", "_number_errors_at_start_of_file.txt",
          "_photographers_not_in_photogra_txt.txt", "_oddDoubleQuotes.txt", "_oddSingleQuotes.txt",
          "_oddSquareBrackets.txt", "_sourceInternalLinkErrors.txt", "_sourcesInDescriptionNotInSourcesHtm.txt",
          "_spaces_before_cm.txt", "_upperCaseExtensionReport.txt"})
        EXPECT_EQ(Lines(report), std::vector<std::string>{}) << report << ": " << Lines(report).front();
    // Reports with fixed lines of their own hold only those.
    EXPECT_EQ(Lines("_shortDescriptionsCaretErrors.txt").size(), 2u);
    EXPECT_EQ(Lines("_oddRoundBracketsAndConsecutiveLists.txt").size(), 5u);
    EXPECT_EQ(Lines("_alphabetical order in list of sources.txt").size(), 2u);
    EXPECT_EQ(Lines("_proposed_names_in_synonyms.txt"), std::vector<std::string>{"0 occurrences of \"proposed\""});
    EXPECT_EQ(Lines("_nom. prov._names.txt"), (std::vector<std::string>{"", "0 occurrences of \"nom. prov.\""}));
    EXPECT_EQ(Lines("_photographer_output_no_numbers.txt"), std::vector<std::string>{"Fendrel illustration"});
    for (const char* code : {"bol", "gil", "oth"})
        EXPECT_EQ(Lines(std::string(code) + "b.txt"), Lines(std::string(code) + ".txt")) << code;
    // The list of records under 1000 characters is an inventory for the
    // authors, not a fault: some sample records are brief.
    EXPECT_FALSE(Lines("_latin_names_by_description_length.txt").empty());
}

std::set<int> RowSlots(const std::string& row) {
    std::set<int> slots;
    std::size_t at = row.find(',');
    for (int s = 0; s < 500; ++s, at += 2)
        if (row[at + 1] == '1') slots.insert(s);
    return slots;
}

TEST_F(SampleFolder, MobileExportRowsFollowTheSlotRules) {
    // A backup makes the working records the originals; the export needs them.
    ASSERT_TRUE(platform::CopyFileOver(platform::JoinPath(Folder(), "gil.txt"), platform::JoinPath(Folder(), "gil_Origin.txt")));
    testsupport::StoreHarness h(Folder(), store::kGilled);
    ASSERT_TRUE(store::RefreshCategory(h.ctx));
    ASSERT_TRUE(store::ReadKeyArrays(h.ctx));
    ASSERT_TRUE(maintenance::CreateMobileCharacterFiles(h.ctx, true));

    auto rows = Lines("gilQZM.dta");
    const int species = h.category.SpeciesCount;
    ASSERT_GE(species, 140);
    ASSERT_EQ(rows.size(), 1u + static_cast<std::size_t>(species));
    // Labels for slots 0 to 499: "ID" and 500 fields, then the empty field after the last comma.
    EXPECT_EQ(std::count(rows[0].begin(), rows[0].end(), ','), 501);
    EXPECT_EQ(rows[0].substr(0, 33), "ID,Cap diameter|up to 0.1 cm,Cap ");
    for (int s = 0; s < species; ++s) {
        const auto& row = rows[static_cast<std::size_t>(s) + 1];
        EXPECT_EQ(row.substr(0, row.find(',')), std::to_string(s + 1));
        EXPECT_EQ(std::count(row.begin(), row.end(), ','), 500);
    }
    auto rowOf = [&](const std::string& bare) {
        for (int s = 0; s < species; ++s)
            if (store::GetBareName(h.category.FullLatinNames[static_cast<std::size_t>(s)]) == bare)
                return rows[static_cast<std::size_t>(s) + 1];
        return std::string();
    };
    // Amanita muscaria: cap 10-20, stem 15-20 long and 1.5-2 thick; yellow to
    // red warty cap with a grooved margin, white flesh, gills and stem, free
    // gills, bulb, scaly stem, ring, volva of scales, mild odour and taste,
    // white spores, under conifers and hardwoods.
    EXPECT_EQ(RowSlots(rowOf("Amanita muscaria")),
              (std::set<int>{6,   7,   8,   9,   22,  23,  24,  52,  57,  69,  89,  109, 136, 163, 164,
                             165, 181, 194, 196, 212, 225, 226, 240, 252, 271, 289, 290, 336, 337, 338}));
    // Marasmius oreades: cap 2-5, stem 3-6 long and 0.2-0.4 thick; in grass.
    EXPECT_EQ(RowSlots(rowOf("Marasmius oreades")),
              (std::set<int>{4,   5,   6,   21,  30,  41,  52,  89,  110, 122, 137, 161, 162,
                             178, 179, 259, 261, 279, 289, 290, 336, 337, 338, 339, 366}));

    auto description = Lines("gilQZM.txt");
    EXPECT_EQ(description.size(), 2u + 20u * static_cast<std::size_t>(species));
}

}  // namespace
