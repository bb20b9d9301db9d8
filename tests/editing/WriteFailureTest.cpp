// A write that fails at any step of a species change (a temporary copy, the
// copy of an old file, the journal, putting a copy in place, a list or a
// photo that follows the species) leaves every file as it was, the loaded
// category as it was, and tells the user so first, without advising a
// restore of the originals.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "editing/CharacterEditor.h"
#include "editing/DescriptionEditor.h"
#include "editing/SpeciesWriter.h"
#include "platform/FileCommit.h"
#include "platform/Files.h"
#include "platform/WriteFaults.h"
#include "store/RecordFile.h"
#include "tests/editing/EditingFixture.h"
#include "tests/support/SampleCopy.h"

namespace editingtest {
namespace {

using store::kBoletes;
using store::kTrue;

using testsupport::FolderSnapshot;

// The stage of every test here: bolete species 1 picked, with a photo and
// an entry in a list of the user's, and a log of earlier changes.
struct Stage : EditingWorld {
    Stage() {
        Open(kBoletes);
        dir.WriteLines("Sorvanta_Deleted.txt", {"Boletus aereus"});
        dir.Write("Images_N/Leccinum scabrum # A Tester.jpg", "photo");
        dir.WriteLines("Mine.qzc", {"Leccinum scabrum", "Boletus edulis"});
        Pick(1);
    }
};

struct Operation {
    const char* name;
    std::function<bool(editing::EditContext&)> run;
};

editing::DescriptionFields PickedFields(editing::EditContext& c) {
    return editing::FieldsFromRecord(kBoletes, c.program.category.ShownRecordLines, c.prompter);
}

const Operation kOperations[] = {
    {"add",
     [](editing::EditContext& c) {
         return editing::AddSpeciesRecord(c, NewSpeciesFields(kBoletes, "Chalciporus piperatus (Bull.) Bataille"))
             .has_value();
     }},
    {"move",
     [](editing::EditContext& c) {
         auto fields = PickedFields(c);
         fields[1] = "Aboletus scabrum";
         TypeInField(c.editing.Session, 1);
         c.program.match.EntryMode = matching::EditDescription;
         return editing::AddSpeciesRecord(c, fields).has_value();
     }},
    {"replace",
     [](editing::EditContext& c) {
         auto fields = PickedFields(c);
         fields[5] = "Brown, 5-15cm.";
         TypeInField(c.editing.Session, 5);
         c.program.match.EntryMode = matching::EditDescription;
         return editing::ReplaceSpeciesRecord(c, fields);
     }},
    {"rename with its photo and lists",
     [](editing::EditContext& c) {
         auto fields = *editing::BeginEditDescription(c);
         fields[1] = "Aboletus scabrum (Bull.) Test";
         TypeInField(c.editing.Session, 1);
         return editing::SaveEditedDescription(c, fields).Saved;
     }},
    {"delete", [](editing::EditContext& c) { return editing::DeleteSpecies(c).has_value(); }},
    {"characters",
     [](editing::EditContext& c) {
         c.program.match.EntryMode = matching::ChangeCharacters;
         editing::CharacterEntry entry{std::vector<std::string>(10, "7.5"), std::vector<std::int16_t>(300, 1)};
         return editing::SaveSpeciesCharacters(c, entry);
     }},
};

// The steps an operation's change asks the file layer for.
std::vector<std::string> StepsOf(const Operation& op) {
    Stage probe;
    std::vector<std::string> steps;
    platform::ScopedWriteFault record([&](std::string_view step, const std::string& path) {
        steps.push_back(std::string(step) + " " + std::filesystem::path(path).filename().string());
        return false;
    });
    EXPECT_TRUE(op.run(probe.ctx));
    return steps;
}

TEST(WriteFailure, EveryStepOfEveryChangeLeavesTheOldFilesWhole) {
    for (const auto& op : kOperations) {
        const auto steps = StepsOf(op);
        ASSERT_GE(steps.size(), 4u) << op.name;
        for (std::size_t failing = 0; failing < steps.size(); ++failing) {
            // Past the change: a failed clean-up leaves only what the next start removes.
            if (steps[failing].rfind("clean up", 0) == 0) continue;
            SCOPED_TRACE(std::string(op.name) + ", failing step " + steps[failing]);
            Stage t;
            const auto files = FolderSnapshot(t.dir.path());
            const auto rows = RowsByName(t.program.category);
            const auto latin = t.program.category.FullLatinNames;
            const auto species = t.program.main.CurrentSpecies;
            std::size_t call = 0;
            bool failed = false;
            {
                platform::ScopedWriteFault fault([&](std::string_view, const std::string&) {
                    if (call++ != failing) return false;
                    failed = true;
                    return true;
                });
                EXPECT_FALSE(op.run(t.ctx));
            }
            ASSERT_TRUE(failed);
            // Said first: nothing was damaged, so there is nothing to restore.
            ASSERT_EQ(t.prompter.messages.size(), 1u);
            EXPECT_EQ(t.prompter.messages[0].text.rfind("The change was not saved; the species data were left as they were.", 0), 0u);
            EXPECT_EQ(t.prompter.messages[0].text.find("Restore All Original Species"), std::string::npos);
            EXPECT_EQ(FolderSnapshot(t.dir.path()), files);  // no file changed, none left behind
            EXPECT_EQ(RowsByName(t.program.category), rows);
            EXPECT_EQ(t.program.category.FullLatinNames, latin);
            EXPECT_EQ(t.program.main.CurrentSpecies, species);
            LoadedCategory disk = LoadFromDisk(t.dir.path(), kBoletes);
            EXPECT_TRUE(disk.ok);
            EXPECT_TRUE(disk.messages.empty());
            EXPECT_EQ(disk.rows, rows);
        }
    }
}

// A failure that could not be undone either (the old file cannot be put
// back) is the one case where the data may be damaged: then the restore
// advice is shown, and the next start puts the old files back.
TEST(WriteFailure, AFailureThatCannotBeUndoneAdvisesAndIsUndoneAtTheNextStart) {
    Stage t;
    const auto files = FolderSnapshot(t.dir.path());
    int replaced = 0;
    {
        platform::ScopedWriteFault fault([&](std::string_view step, const std::string&) {
            if (step == "replace") return ++replaced == 2;
            return step == "put back";
        });
        EXPECT_FALSE(editing::DeleteSpecies(t.ctx));
    }
    ASSERT_EQ(t.prompter.messages.size(), 1u);
    EXPECT_EQ(t.prompter.messages[0].text.rfind("Error has occurred.", 0), 0u);
    EXPECT_NE(t.prompter.messages[0].text.find("finishes undoing it when it next starts"), std::string::npos);
    EXPECT_NE(FolderSnapshot(t.dir.path()), files);
    const auto settled = platform::SettleFolder(t.dir.path());
    EXPECT_TRUE(settled.Problems.empty());
    EXPECT_EQ(FolderSnapshot(t.dir.path()), files);
}

TEST(WriteFailure, AChangeAfterAFailureGoesThroughWhole) {
    Stage s;
    auto& ctx = s.ctx;
    auto& prompter = s.prompter;
    auto& dir = s.dir;
    {
        bool once = true;
        platform::ScopedWriteFault fault([&](std::string_view step, const std::string&) {
            bool fail = once && step == "replace";
            if (fail) once = false;
            return fail;
        });
        EXPECT_FALSE(editing::DeleteSpecies(ctx));
    }
    prompter.messages.clear();
    auto next = editing::DeleteSpecies(ctx);
    ASSERT_TRUE(next);
    EXPECT_TRUE(prompter.messages.empty());
    LoadedCategory disk = LoadFromDisk(dir.path(), kBoletes);
    ASSERT_TRUE(disk.ok);
    EXPECT_EQ(disk.latin.size(), 2u);
    EXPECT_EQ(platform::ReadLines(dir / "Sorvanta_Deleted.txt").value(),
              (std::vector<std::string>{"Boletus aereus", "Leccinum scabrum"}));
}

}  // namespace
}  // namespace editingtest
