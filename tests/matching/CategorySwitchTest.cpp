// The category switch: what it ends, what it loads, and the work done when
// leaving the gilled category.
#include <gtest/gtest.h>

#include "matching/CategorySwitch.h"
#include "platform/Files.h"
#include "tests/support/StoreFixture.h"
#include "tests/support/TempDir.h"

using namespace matching;
using testsupport::TempDir;

namespace {

using SwitchServices = testsupport::RecordingSwitchServices;

struct Fixture {
    TempDir dir;
    Program program;
    SwitchServices services;
    platform::ScriptedPrompter prompter;
    explicit Fixture(const testsupport::FixtureOptions& options = {}) {
        testsupport::WriteFixtureDataFolder(dir.path(), options);
        program.main.DataFolder = dir.path();
    }
    bool SwitchTo(store::CategoryIndex category) {
        PrepareCategoryChange(program, services, prompter);
        return ChangeCategory(program, category, services, prompter);
    }
};

}  // namespace

TEST(CategorySwitch, LoadsTablesCharacterDataAndFreshMatchArrays) {
    Fixture f;
    f.program.main.CurrentCategory = store::kCups;
    ASSERT_TRUE(ChangeCategory(f.program, f.services, f.prompter));
    f.program.match.MatchFlags[1] = 1;
    f.program.match.MatchMade = kTrue;
    f.program.match.EntryMode = ShowCharacters;
    f.program.match.GenusFilter = "Peziza";
    f.program.main.CurrentListMode = 4;
    ASSERT_TRUE(f.SwitchTo(store::kBoletes));
    EXPECT_EQ(f.program.category.LoadedCategory, store::kBoletes);
    EXPECT_EQ(f.program.category.SpeciesCount, 3);
    EXPECT_EQ(f.program.category.Characters.SpeciesCount(), 3);
    EXPECT_EQ(f.program.category.Characters.Get(0, 0), 1);
    EXPECT_FLOAT_EQ(f.program.category.Measurements.Get(1, 1), 4.5f);
    EXPECT_EQ(f.program.match.MatchFlags, std::vector<std::int16_t>(3, 0));
    EXPECT_EQ(f.program.match.UndoMatchPercent.size(), 3u);
    EXPECT_EQ(f.program.match.MatchMade, kFalse);
    EXPECT_EQ(f.program.match.EntryMode, Identify);
    EXPECT_TRUE(f.program.match.GenusFilter.empty());
    EXPECT_EQ(f.program.main.CurrentListMode, 0);
    EXPECT_EQ(f.services.menusDisabled, 1);
    EXPECT_EQ(f.services.reduceHidden, 1);
    EXPECT_EQ(f.services.glossaryLeft, 1);
    EXPECT_EQ(f.services.formsUnloaded, 1);
    EXPECT_TRUE(f.prompter.messages.empty());
}

TEST(CategorySwitch, LeavingGilledBuildsBrowsePagesAndIndexOnce) {
    Fixture f;
    f.program.main.CurrentCategory = store::kGilled;
    ASSERT_TRUE(ChangeCategory(f.program, f.services, f.prompter));
    EXPECT_FALSE(platform::FileExists(f.dir / "browse/gilled.htm"));
    ASSERT_TRUE(f.SwitchTo(store::kCups));
    EXPECT_TRUE(platform::FileExists(f.dir / "browse/gilled.htm"));
    EXPECT_TRUE(platform::FileExists(f.dir / "browse/_gil_Agaricus.htm"));
    EXPECT_EQ(f.program.category.AllSpeciesLoaded[0], kTrue);
    EXPECT_EQ(f.program.category.AllSpeciesCounts[0], 3 * 13 + 2 + 3);

    // Between two other categories nothing is built again.
    platform::RemoveFile(f.dir / "browse/gilled.htm");
    ASSERT_TRUE(f.SwitchTo(store::kBoletes));
    EXPECT_FALSE(platform::FileExists(f.dir / "browse/gilled.htm"));
}

TEST(CategorySwitch, EmptyCategoryGetsEmptyMatchArrays) {
    testsupport::FixtureOptions options;
    options.Category(store::kOther).Species = {};
    Fixture f(options);
    f.program.main.CurrentCategory = store::kCups;
    ASSERT_TRUE(ChangeCategory(f.program, f.services, f.prompter));
    ASSERT_TRUE(f.SwitchTo(store::kOther));
    EXPECT_TRUE(f.program.match.MatchFlags.empty());
    EXPECT_TRUE(f.program.match.UndoMatchFlags.empty());
}

TEST(CategorySwitch, UnreadableCategoryLeavesTheLoadedOneCurrent) {
    testsupport::FixtureOptions options;
    options.Category(store::kJelly).WriteRecordFile = false;
    Fixture f(options);
    f.program.main.CurrentCategory = store::kCups;
    ASSERT_TRUE(ChangeCategory(f.program, f.services, f.prompter));
    f.program.match.MatchFlags[0] = 1;
    EXPECT_FALSE(f.SwitchTo(store::kJelly));
    EXPECT_EQ(f.program.main.CurrentCategory, store::kCups);
    EXPECT_EQ(f.program.category.LoadedCategory, store::kCups);
    EXPECT_EQ(f.program.match.MatchFlags.size(), 3u);
    ASSERT_EQ(f.prompter.messages.size(), 1u);
    EXPECT_NE(f.prompter.messages[0].text.find("jel.txt"), std::string::npos);
}

TEST(CategorySwitch, AFirstCategoryThatCannotBeReadIsCurrentWithoutTables) {
    testsupport::FixtureOptions options;
    options.Category(store::kJelly).WriteRecordFile = false;
    Fixture f(options);
    EXPECT_FALSE(f.SwitchTo(store::kJelly));
    EXPECT_EQ(f.program.main.CurrentCategory, store::kJelly);
    EXPECT_EQ(f.program.category.LoadedCategory, -1);
    EXPECT_EQ(f.program.category.SpeciesCount, 0);
}

TEST(CategorySwitch, RefreshOfTheSameCategoryKeepsTheMatch) {
    Fixture f;
    f.program.main.CurrentCategory = store::kCups;
    ASSERT_TRUE(ChangeCategory(f.program, f.services, f.prompter));
    f.program.match.MatchFlags = {1, 0, 1};
    f.program.match.MatchPercent = {100, 0, 90};
    ASSERT_TRUE(RefreshCurrentCategory(f.program, f.services, f.prompter));
    EXPECT_EQ(f.program.match.MatchFlags, (std::vector<std::int16_t>{1, 0, 1}));
    EXPECT_EQ(f.program.match.MatchPercent, (std::vector<std::int16_t>{100, 0, 90}));
}

TEST(CategorySwitch, EveryFixtureCategoryOpensWithoutAMessage) {
    Fixture f;
    for (int c = 0; c < store::kCategoryCount; ++c) {
        ASSERT_TRUE(testsupport::OpenFixtureCategory(f.program, f.dir.path(), c, f.prompter)) << c;
        EXPECT_EQ(f.program.category.LoadedCategory, c);
        EXPECT_EQ(f.program.category.SpeciesCount, c == store::kOther ? 2 : 3);
        EXPECT_EQ(f.program.category.KeyArraysWrongSize, kFalse);
    }
    EXPECT_TRUE(f.prompter.messages.empty());
}
