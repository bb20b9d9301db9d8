// The common-species lists on a copy of the sample data: the all-species
// list follows added and deleted species, a rename reaches every working
// list that holds the name, and the results list's keys edit the chosen list.
#include <gtest/gtest.h>

#include <algorithm>

#include "editing/CommonLists.h"
#include "platform/Files.h"
#include "tests/editing/EditingFixture.h"
#include "tests/support/SampleCopy.h"

namespace editingtest {
namespace {

using editing::CommonListChange;
using Names = std::vector<std::string>;

class CommonLists : public ::testing::Test, public EditingWorld {
protected:
    void SetUp() override {
        testsupport::CopySample(folder);
        OpenFolder(folder, store::kBoletes);
    }
    Names List(const std::string& name) const { return platform::ReadLines(folder + "/" + name).value_or(Names{}); }
    void SetList(const std::string& name, const Names& lines) const {
        ASSERT_TRUE(platform::WriteLinesAtomic(folder + "/" + name, lines));
    }
    void Choose(const std::string& list) { program.settings.CommonListFile = list; }
    // Puts a list change in place, as the species change it goes with does.
    static bool Apply(const std::optional<platform::FileReplacement>& change) {
        return change && platform::WriteFileAtomic(change->Path, change->Bytes);
    }
    bool Apply(const std::vector<platform::FileReplacement>& changes) {
        for (const auto& c : changes)
            if (!Apply(std::optional(c))) return false;
        return !changes.empty();
    }
    std::string folder = dir / "data";
};

TEST_F(CommonLists, TheAllSpeciesListGainsANewSpeciesWithoutItsFullStops) {
    Names all = List("Everything.qzc");
    ASSERT_GT(all.size(), 200u);
    EXPECT_TRUE(Apply(editing::EverythingWithAdded(folder, "Boletus edulis var. grandis", prompter)));
    all.push_back("Boletus edulis var grandis");
    EXPECT_EQ(List("Everything.qzc"), all);
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(CommonLists, ADeletedSpeciesLeavesEachListOnceAndTheListLosesItsFullStops) {
    Names all = List("Everything.qzc");
    ASSERT_NE(std::find(all.begin(), all.end(), "Boletus edulis"), all.end());
    all.push_back("Amanita muscaria var. formosa");
    all.push_back("Boletus edulis");
    SetList("Everything.qzc", all);

    SetList("Mine.qzc", {"Amanita muscaria", "Boletus edulis"});
    SetList("Other.qzc", {"Amanita muscaria"});
    const std::string other = dir.Read("data/Other.qzc");
    EXPECT_TRUE(Apply(editing::ListsWithout(folder, "Boletus edulis*", prompter)));
    EXPECT_EQ(List("Mine.qzc"), (Names{"Amanita muscaria"}));
    EXPECT_EQ(dir.Read("data/Other.qzc"), other);
    const Names after = List("Everything.qzc");
    EXPECT_EQ(after.size(), all.size() - 1);
    EXPECT_EQ(std::count(after.begin(), after.end(), "Boletus edulis"), 1);
    EXPECT_EQ(after.back(), "Boletus edulis");  // the first of the two went
    EXPECT_EQ(after[after.size() - 2], "Amanita muscaria var formosa");
    EXPECT_TRUE(std::none_of(after.begin(), after.end(), [](const std::string& l) { return l.find('.') != l.npos; }));

    const std::string bytes = dir.Read("data/Everything.qzc");
    EXPECT_FALSE(Apply(editing::ListsWithout(folder, "Nonesuch fungus", prompter)));
    EXPECT_EQ(dir.Read("data/Everything.qzc"), bytes);
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(CommonLists, AMissingAllSpeciesListIsReportedAndNotMadeUp) {
    ASSERT_TRUE(platform::RemoveFile(folder + "/Everything.qzc"));
    EXPECT_FALSE(Apply(editing::EverythingWithAdded(folder, "Boletus edulis", prompter)));
    EXPECT_FALSE(platform::FileExists(folder + "/Everything.qzc"));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].text.find("\"Everything.qzc\" is not in the data folder: Boletus edulis was not added"),
              std::string::npos);
}

TEST_F(CommonLists, ARenameReachesEveryWorkingListThatHoldsTheNameAndNoOther) {
    SetList("Mine.qzc", {"Amanita muscaria", "Boletus edulis, \"Imleria badia\"", "Suillus luteus"});
    SetList("Other.qzc", {"Amanita muscaria", "Cantharellus cibarius var. roseus"});
    ASSERT_NE(List("Edible.qzc").size(), 0u);
    auto before = testsupport::FolderSnapshot(folder);

    EXPECT_TRUE(Apply(editing::ListsWithRenamed(folder, "Boletus edulis*", "Boletus edulis var. grandis", prompter)));
    EXPECT_EQ(List("Mine.qzc"), (Names{"Amanita muscaria", "Boletus edulis var grandis", "Imleria badia", "Suillus luteus"}));
    for (const char* list : {"Everything.qzc", "Edible.qzc"}) {
        const Names l = List(list);
        EXPECT_EQ(std::count(l.begin(), l.end(), "Boletus edulis var grandis"), 1) << list;
        EXPECT_EQ(std::count(l.begin(), l.end(), "Boletus edulis"), 0) << list;
    }
    // A list without the name and the originals keep every byte.
    auto after = testsupport::FolderSnapshot(folder);
    for (const char* same : {"Other.qzc", "Everything.cqz", "Edible.cqz"}) EXPECT_EQ(after[same], before[same]) << same;

    // Names that differ only in full stops and photo marks rename nothing.
    before = after;
    EXPECT_FALSE(Apply(editing::ListsWithRenamed(folder, "Amanita muscaria*", "Amanita. muscaria", prompter)));
    EXPECT_EQ(testsupport::FolderSnapshot(folder), before);
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(CommonLists, InsertMovesANameToTheEndOfTheChosenListOrStartsTheList) {
    SetList("Mine.qzc", {"Boletus edulis", "Amanita muscaria", "Boletus. edulis"});
    Choose("Mine.qzc");
    prompter.answers = {platform::Answer::Yes};
    EXPECT_EQ(editing::AddToCommonList(program, services, prompter, "Boletus edulis*"), CommonListChange::Changed);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, "OK to add Boletus edulis to Common Species File \"Mine.qzc\"?");
    EXPECT_EQ(prompter.messages[0].buttons, platform::Buttons::YesNo);
    EXPECT_EQ(List("Mine.qzc"), (Names{"Amanita muscaria", "Boletus edulis"}));
    EXPECT_EQ(program.category.AllSpeciesLoaded[0], store::kFalse);

    // The category is loaded again with the list: the species is common now.
    const auto& latin = program.category.FullLatinNames;
    const auto at = std::find_if(latin.begin(), latin.end(), [](const std::string& l) { return l.rfind("Boletus edulis", 0) == 0; });
    ASSERT_NE(at, latin.end());
    EXPECT_EQ(program.category.CommonFlags[static_cast<std::size_t>(at - latin.begin())], 1);

    Choose("New.qzc");
    prompter.answers = {platform::Answer::No};
    EXPECT_EQ(editing::AddToCommonList(program, services, prompter, "Suillus luteus"), CommonListChange::Declined);
    EXPECT_FALSE(platform::FileExists(folder + "/New.qzc"));
    prompter.answers = {platform::Answer::Yes};
    EXPECT_EQ(editing::AddToCommonList(program, services, prompter, "Suillus luteus"), CommonListChange::Changed);
    EXPECT_EQ(dir.Read("data/New.qzc"), "Suillus luteus\r\n");
}

TEST_F(CommonLists, DeleteRemovesEveryEntryOfTheNameFromTheChosenList) {
    const Names mine = {"Amanita muscaria", "Boletus edulis", "Amanita. muscaria", "Suillus luteus"};
    SetList("Mine.qzc", mine);
    Choose(folder + "/Mine.qzc");

    struct Case {
        const char* name;
        platform::Answer answer;
        CommonListChange result;
        Names after;
    };
    const Case cases[] = {
        {"Amanita muscaria*", platform::Answer::No, CommonListChange::Declined, mine},
        {"Nonesuch fungus", platform::Answer::Yes, CommonListChange::NotInList, mine},
        {"Amanita muscaria*", platform::Answer::Yes, CommonListChange::Changed, {"Boletus edulis", "Suillus luteus"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.messages.clear();
        prompter.answers = {c.answer};
        EXPECT_EQ(editing::RemoveFromCommonList(program, services, prompter, c.name), c.result);
        EXPECT_EQ(List("Mine.qzc"), c.after);
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0].text, "OK to remove " + editing::Without(c.name, "*") +
                                                 " from Common Species File \"Mine.qzc\"?");
    }

    // Without the chosen file there is nothing to ask.
    prompter.messages.clear();
    Choose("Missing.qzc");
    EXPECT_EQ(editing::RemoveFromCommonList(program, services, prompter, "Boletus edulis"), CommonListChange::NoList);
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_FALSE(platform::FileExists(folder + "/Missing.qzc"));
}

}  // namespace
}  // namespace editingtest
