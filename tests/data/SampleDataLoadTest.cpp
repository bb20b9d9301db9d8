// The store's own loader opens every category of the sample folder without a
// single message: sorted, numbered, counted alike in record and character
// files. The all-species index and the browse pages are built from it too.
#include <gtest/gtest.h>

#include "data/SampleData.h"
#include "platform/Files.h"
#include "store/AllSpecies.h"
#include "store/CategoryLoad.h"
#include "store/KeyArrays.h"
#include "tests/support/StoreFixture.h"
#include "tests/support/TempDir.h"

namespace {

TEST(SampleDataLoad, EveryCategoryLoadsWithoutAMessage) {
    testsupport::TempDir dir;
    sampledata::BuildOptions o;
    o.sourceFolder = sampledata::DefaultSourceFolder();
    o.outputFolder = dir / "data";
    o.pictures = false;
    ASSERT_TRUE(sampledata::BuildSampleData(o).ok);

    testsupport::StoreHarness h(o.outputFolder);
    h.settings.CommonListFile = o.outputFolder + "/Everything.qzc";
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) {
        SCOPED_TRACE(std::string(store::Category(c).Prefix));
        h.main.CurrentCategory = c;
        ASSERT_TRUE(store::RefreshCategory(h.ctx));
        ASSERT_TRUE(store::ReadKeyArrays(h.ctx));
        EXPECT_GE(h.category.SpeciesCount, 8);
        for (const auto& m : h.prompter.messages) ADD_FAILURE() << m.text;
        h.prompter.messages.clear();
        EXPECT_TRUE(platform::FileExists(o.outputFolder + "/" + std::string(store::Category(c).Prefix) +
                                         "_Latin_names.txt"));
    }
    // Leaving the gilled category builds the index over all fifteen files.
    h.main.CurrentCategory = store::kGilled;
    ASSERT_TRUE(store::RefreshCategory(h.ctx));
    EXPECT_TRUE(store::EnsureAllSpeciesIndex(h.ctx));
    for (const auto& m : h.prompter.messages) ADD_FAILURE() << m.text;
}

TEST(SampleDataLoad, BrowsePagesAreBuiltFromTheIllustrations) {
    testsupport::TempDir dir;
    sampledata::BuildOptions o;
    o.sourceFolder = sampledata::DefaultSourceFolder();
    o.outputFolder = dir / "data";
    ASSERT_TRUE(sampledata::BuildSampleData(o).ok);
    testsupport::StoreHarness h(o.outputFolder);
    ASSERT_TRUE(store::RefreshCategory(h.ctx));
    auto page = store::PrepareBrowseIllustrations(h.ctx);
    ASSERT_TRUE(page);
    EXPECT_TRUE(platform::FileExists(o.outputFolder + "/browse/gilled.htm"));
    EXPECT_TRUE(platform::FileExists(o.outputFolder + "/browse/bol.htm"));
    for (const auto& m : h.prompter.messages) ADD_FAILURE() << m.text;
}

}  // namespace

namespace {

// The readable caption table of the sources says what the forms say.
TEST(SampleDataTables, CaptionTableAgreesWithTheFormDefinitions) {
    sampledata::Sources src;
    ASSERT_TRUE(src.Load(sampledata::DefaultSourceFolder()));
    auto table = platform::ReadLines(sampledata::DefaultSourceFolder() + "/tables/form_captions.txt");
    ASSERT_TRUE(table);
    int i = 0;
    for (const auto& line : *table) {
        if (line.empty() || line[0] == '#') continue;
        auto f1 = line.find('\t'), f2 = line.find('\t', f1 + 1), f3 = line.find('\t', f2 + 1);
        auto f4 = line.find('\t', f3 + 1);
        std::string gilled = line.substr(f3 + 1, f4 == std::string::npos ? std::string::npos : f4 - f3 - 1);
        std::string veined = f4 == std::string::npos ? gilled : line.substr(f4 + 1);
        EXPECT_EQ(platform::Utf8ToCp1252(gilled), src.Captions()[i].gilled) << "character " << i;
        EXPECT_EQ(platform::Utf8ToCp1252(veined), src.Captions()[i].veined) << "character " << i;
        ++i;
    }
    EXPECT_EQ(i, 498);
    EXPECT_EQ(src.FindCharacter("TASTE:Fishy"), 298);
    EXPECT_EQ(src.FindCharacter("capcolor:lt.brown /buff"), 13 + 11);  // canonical row name
    EXPECT_EQ(src.FindCharacter("CAPCOLOR:Light Brown  / Buff"), 13 + 11);
    EXPECT_EQ(src.FindCharacter("CAPCOLOR:Tartan"), -1);
}

}  // namespace
