// Add, change, rename and delete on the sample data folder itself: after each
// change the category loads as a fresh start reads it, without a message,
// with the species where its name sorts and every other species' characters
// and sizes as they were, and the change logged.
#include <gtest/gtest.h>

#include "editing/DescriptionEditor.h"
#include "editing/SpeciesWriter.h"
#include "editing/Validation.h"
#include "platform/Files.h"
#include "store/TextHelpers.h"
#include "tests/editing/EditingFixture.h"
#include "tests/support/SampleCopy.h"

namespace editingtest {
namespace {

using store::kTrue;

class SampleDataEdit : public EditingFixture {
protected:
    std::vector<std::string> Log(const char* name) const {
        return platform::ReadLines(folder + "/" + name).value_or(std::vector<std::string>{});
    }
    // Loads the category from disk and checks it against the rows before the
    // change: every species but `changed` keeps its row; the species names
    // are sorted and, when given, `expectedAt` holds `latinAt`.
    void ExpectOthersKept(const std::map<std::string, editing::SpeciesRow>& before, const std::string& changed,
                          int expectedAt = -1, const std::string& latinAt = {}) {
        LoadedCategory disk = LoadFromDisk(folder, program.main.CurrentCategory);
        ASSERT_TRUE(disk.ok);
        for (const auto& m : disk.messages) ADD_FAILURE() << m;
        for (const auto& [name, row] : before) {
            if (name == changed) continue;
            ASSERT_TRUE(disk.rows.count(name)) << name;
            EXPECT_EQ(disk.rows.at(name), row) << name;
        }
        if (expectedAt >= 0) {
            ASSERT_LT(static_cast<std::size_t>(expectedAt), disk.latin.size());
            EXPECT_EQ(disk.latin[static_cast<std::size_t>(expectedAt)], latinAt);
        }
        for (std::size_t s = 1; s < disk.latin.size(); ++s)
            EXPECT_LE(store::GetBareName(disk.latin[s - 1]), store::GetBareName(disk.latin[s]));
    }
    editing::DescriptionFields Edit(int species) {
        Pick(species);
        auto f = editing::BeginEditDescription(ctx);
        EXPECT_TRUE(f);
        editing.Session.OpenFields();
        return f.value_or(editing::DescriptionFields{});
    }
    std::string folder;
};

TEST_F(SampleDataEdit, AddChangeRenameAndDeleteInEveryKindOfRecord) {
    for (store::CategoryIndex c : {store::kGilled, store::kBoletes, store::kBirdsNests, store::kClubs, store::kJelly}) {
        SCOPED_TRACE(std::string(store::Category(c).Prefix));
        testsupport::TempDir own;
        folder = own / "data";
        testsupport::CopySample(folder);
        program = matching::Program{};
        OpenFolder(folder, c);
        const int count = program.category.SpeciesCount;

        // Add: a species between the first two.
        auto before = RowsByName(program.category);
        const std::string first = store::GetBareName(program.category.FullLatinNames[0]);
        const std::string added = first + "ii Testauthor";
        program.match.EntryMode = matching::Identify;
        auto fields = NewSpeciesFields(c, added);
        ASSERT_TRUE(editing::ValidateSpeciesFields(c, fields, prompter));
        auto outcome = editing::SaveEditedDescription(ctx, fields);
        ASSERT_TRUE(outcome.Saved);
        EXPECT_EQ(outcome.SelectSpecies, 1);
        ExpectOthersKept(before, added, 1, added);
        EXPECT_EQ(Log("Sorvanta_Added.txt")[0], first + "ii");

        // Change: the last species' SIMILAR field, in place.
        before = RowsByName(program.category);
        const int last = program.category.SpeciesCount - 1;
        auto f = Edit(last);
        f[16] = "Nothing quite like it, 2-3cm across.";
        TypeInField(editing.Session, 16);
        ASSERT_TRUE(editing::SaveEditedDescription(ctx, f).Saved);
        ExpectOthersKept(before, "", last, program.category.FullLatinNames[static_cast<std::size_t>(last)]);
        EXPECT_EQ(Log("Sorvanta_Edited.txt").back(),
                  editing::FieldCaption(c, 16) + "  Nothing quite like it, 2-3cm across.");

        // Rename: the first species takes a name that sorts last, with its characters.
        before = RowsByName(program.category);
        const std::string oldLatin = program.category.FullLatinNames[0];
        f = Edit(0);
        f[1] = "Zzyzxia renamed (Test) Author";
        TypeInField(editing.Session, 1);
        auto moved = editing::SaveEditedDescription(ctx, f);
        ASSERT_TRUE(moved.Saved);
        EXPECT_EQ(moved.SelectSpecies, count);
        ExpectOthersKept(before, oldLatin, count, "Zzyzxia renamed (Test) Author");
        EXPECT_EQ(RowsByName(program.category).at("Zzyzxia renamed (Test) Author"), before.at(oldLatin));
        EXPECT_EQ(Log("Sorvanta_Added.txt").back(), "LATIN NAME(S)  Zzyzxia renamed (Test) Author");

        // Delete: the species added first.
        before = RowsByName(program.category);
        Pick(0);
        ASSERT_EQ(program.category.FullLatinNames[0], added);
        const std::string listed = program.main.CurrentSpeciesName;
        ASSERT_TRUE(editing::DeleteSpecies(ctx));
        ExpectOthersKept(before, added);
        EXPECT_EQ(program.category.SpeciesCount, count);
        EXPECT_EQ(listed, first + "ii");
        EXPECT_EQ(Log("Sorvanta_Deleted.txt").back(), listed);
        for (const auto& m : prompter.messages) ADD_FAILURE() << m.text;
        prompter.messages.clear();
    }
}

}  // namespace
}  // namespace editingtest
