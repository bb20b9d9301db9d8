// Restore All Original Species on copies of the sample data: the originals
// come back byte for byte after species were added, edited and deleted,
// lists changed and photos renamed; nothing is touched when the user says No
// or an original is missing or unsound; list originals never replace a list
// of another making; a copy that fails half way still leaves the program
// loaded from what is on disk.
#include <gtest/gtest.h>

#include <algorithm>

#include "editing/CommonLists.h"
#include "editing/DescriptionEditor.h"
#include "editing/PhotoRenames.h"
#include "editing/RestoreOriginals.h"
#include "editing/SpeciesWriter.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/WriteFaults.h"
#include "store/RecordFile.h"
#include "tests/editing/EditingFixture.h"
#include "tests/support/RecordingRestoreServices.h"
#include "tests/support/SampleCopy.h"

namespace editingtest {
namespace {

using editing::RestoreOutcome;
using store::kTrue;
using Snapshot = std::map<std::string, std::string>;

class RestoreOriginals : public ::testing::Test, public EditingWorld {
protected:
    void SetUp() override {
        testsupport::CopySample(folder);
        OpenFolder(folder, store::kGilled);
    }
    RestoreOutcome Restore(platform::Answer answer = platform::Answer::Yes) {
        prompter.answers = {answer};
        return editing::RestoreAllOriginalSpecies(program, window, prompter);
    }
    // The files a restore puts back, and the photos.
    static Snapshot Working(const Snapshot& all) {
        Snapshot out;
        for (const auto& [name, bytes] : all) {
            const bool category = name.size() == 7 && name.ends_with(".txt") && name.find('_') == std::string::npos;
            if (category || name.ends_with("Data.dta") || name.ends_with(".qzc") || name == "user.txt" ||
                name.rfind("Images_", 0) == 0)
                out[name] = bytes;
        }
        return out;
    }
    std::string folder = dir / "data";
    testsupport::RecordingRestoreServices window;
};

TEST_F(RestoreOriginals, AFreshSampleFolderIsGivenBackByteForByte) {
    const Snapshot before = testsupport::FolderSnapshot(folder);
    EXPECT_EQ(Restore(), RestoreOutcome::Restored);
    EXPECT_EQ(testsupport::FolderSnapshot(folder), before);
    EXPECT_EQ(prompter.messages.size(), 1u);  // the warning only
    EXPECT_EQ(prompter.messages[0].text, editing::RestoreWarningText());
    EXPECT_EQ(prompter.messages[0].buttons, platform::Buttons::YesNo);
    EXPECT_TRUE(prompter.messages[0].title.empty());
}

TEST_F(RestoreOriginals, AddedEditedAndDeletedSpeciesListsAndPhotoRenamesAreUndone) {
    for (const char* photo : {"Amanita muscaria # A Tester.jpg", "Amanita muscaria %1 B Tester.jpg"})
        dir.Write(std::string("data/Images_G/") + photo, photo);
    program.category.AllSpeciesLoaded[1] = store::kFalse;
    const Snapshot before = Working(testsupport::FolderSnapshot(folder));
    const int gilled = program.category.SpeciesCount;

    // A new gilled species, an edited one, a deleted one; a renamed one with photos.
    program.match.EntryMode = matching::Identify;
    ASSERT_TRUE(editing::AddSpeciesRecord(ctx, NewSpeciesFields(store::kGilled, "Agaricus testensis Auct.")));
    Pick(5);
    auto fields = editing::FieldsFromRecord(store::kGilled, program.category.ShownRecordLines, prompter);
    fields[16] = "Changed by a test.";
    TypeInField(editing.Session, 16);
    ASSERT_TRUE(editing::ReplaceSpeciesRecord(ctx, fields));
    Pick(7);
    ASSERT_TRUE(editing::DeleteSpecies(ctx));
    const auto& latin = program.category.FullLatinNames;
    const auto muscaria = std::find_if(latin.begin(), latin.end(), [](const std::string& l) { return l.rfind("Amanita muscaria", 0) == 0; });
    ASSERT_NE(muscaria, latin.end());
    Pick(static_cast<int>(muscaria - latin.begin()));
    editing.Session.ClearFields();
    fields = *editing::BeginEditDescription(ctx);
    fields[1] = "Amanita regalis (Fr.) Michael";
    TypeInField(editing.Session, 1);
    ASSERT_TRUE(editing::SaveEditedDescription(ctx, fields).Saved);
    ASSERT_TRUE(platform::FileExists(folder + "/Images_G/Amanita regalis # A Tester.jpg"));
    // A bolete deleted, the settings and a shipped list changed, a list of the user's own.
    OpenFolder(folder, store::kBoletes);
    Pick(0);
    ASSERT_TRUE(editing::DeleteSpecies(ctx));
    dir.Write("data/user.txt", "changed settings\r\n");
    dir.Write("data/Edible.qzc", "Boletus edulis\r\n");
    dir.Write("data/Mine.qzc", "Amanita regalis\r\n");
    for (const auto& m : prompter.messages) ADD_FAILURE() << m.text;
    prompter.messages.clear();
    ASSERT_NE(Working(testsupport::FolderSnapshot(folder)), before);

    EXPECT_EQ(Restore(), RestoreOutcome::Restored);
    Snapshot after = Working(testsupport::FolderSnapshot(folder));
    EXPECT_EQ(after.erase("Mine.qzc"), 1u);  // the user's own list is kept
    EXPECT_EQ(after, before);
    EXPECT_EQ(dir.Read("data/Mine.qzc"), "Amanita regalis\r\n");
    // The change logs stay; the photo-rename log was used up.
    for (const char* log : {"Sorvanta_Added.txt", "Sorvanta_Edited.txt", "Sorvanta_Deleted.txt"})
        EXPECT_TRUE(platform::FileExists(folder + "/" + log)) << log;
    EXPECT_FALSE(platform::FileExists(folder + "/Sorvanta_Renamed.txt"));
    EXPECT_EQ(prompter.messages.size(), 1u);

    // The program works on the restored data: every category loaded again,
    // the current one with its characters, and listed.
    EXPECT_EQ(window.settingsLoaded, 1);
    EXPECT_EQ(window.listed, 1);
    EXPECT_EQ(program.main.CurrentCategory, store::kBoletes);
    EXPECT_EQ(program.category.SpeciesCount, static_cast<int>(store::ReadCategoryRecordFile(folder, store::kBoletes, nullptr)->SpeciesCount));
    EXPECT_EQ(program.category.Characters.SpeciesCount(), program.category.SpeciesCount);
    EXPECT_EQ(program.match.EntryMode, matching::RestoreOriginals);
    LoadedCategory disk = LoadFromDisk(folder, store::kGilled);
    ASSERT_TRUE(disk.ok);
    EXPECT_EQ(static_cast<int>(disk.latin.size()), gilled);
}

TEST_F(RestoreOriginals, NoChangesNothingButTheWindowsAreClosed) {
    ASSERT_TRUE(platform::WriteFileAtomic(folder + "/Everything.qzc", dir.Read("data/Everything.qzc") + "Agaricus testensis\r\n"));
    const Snapshot before = testsupport::FolderSnapshot(folder);
    EXPECT_EQ(Restore(platform::Answer::No), RestoreOutcome::Declined);
    EXPECT_EQ(testsupport::FolderSnapshot(folder), before);
    EXPECT_EQ(window.windowsClosed, 1);
    EXPECT_EQ(window.listed, 0);
    EXPECT_EQ(program.match.EntryMode, matching::RestoreOriginals);
}

TEST_F(RestoreOriginals, AMissingOrUnsoundOriginalRefusesTheRestoreBeforeAnythingIsCopied) {
    ASSERT_TRUE(platform::WriteFileAtomic(folder + "/Everything.qzc", dir.Read("data/Everything.qzc") + "Agaricus testensis\r\n"));
    dir.Write("data/user.txt", "changed settings\r\n");
    struct Case {
        const char* what;
        std::function<void(const testsupport::TempDir&)> spoil;
        const char* named;
    };
    const Case cases[] = {
        {"a missing record original", [](const auto& d) { platform::RemoveFile(d / "data/pol_Origin.txt"); },
         "pol_Origin.txt"},
        {"a missing character original", [](const auto& d) { platform::RemoveFile(d / "data/truData_Origin.dta"); },
         "truData_Origin.dta"},
        {"a character original of another species count",
         [](const auto& d) { d.Write("data/cruData_Origin.dta", "1" + std::string(1, '\0') + std::string(538, '\0')); },
         "cruData_Origin.dta"},
        {"a cut record original", [](const auto& d) { d.Write("data/bir_Origin.txt", "1\r\n8\r\n1\r\n"); },
         "bir_Origin.txt"},
        {"missing settings", [](const auto& d) { platform::RemoveFile(d / "data/userorig.txt"); }, "userorig.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir own;
        const std::string spoilt = own / "data";
        std::filesystem::copy(folder, spoilt, std::filesystem::copy_options::recursive);
        c.spoil(own);
        program.main.DataFolder = spoilt;
        prompter.messages.clear();
        window.listed = 0;
        const Snapshot before = testsupport::FolderSnapshot(spoilt);
        EXPECT_EQ(Restore(), RestoreOutcome::Refused);
        EXPECT_EQ(testsupport::FolderSnapshot(spoilt), before);
        ASSERT_EQ(prompter.messages.size(), 2u);
        EXPECT_EQ(prompter.messages[1].text.rfind("The original species data could not be restored; no file was changed:", 0), 0u);
        EXPECT_NE(prompter.messages[1].text.find(c.named), std::string::npos) << prompter.messages[1].text;
        EXPECT_EQ(window.listed, 0);
    }
}

TEST_F(RestoreOriginals, ListOriginalsNeverReplaceAListOfAnotherMaking) {
    dir.Write("data/My.list.cqz", "Amanita muscaria\r\n");        // -> My.qzc, which does not exist
    dir.Write("data/Own.list.cqz", "Amanita muscaria\r\n");       // Own.qzc is the user's
    dir.Write("data/Own.qzc", "Boletus edulis\r\n");
    dir.Write("data/Two.cqz", "Suillus luteus\r\n");              // Two.cqz and Two.x.cqz compete:
    dir.Write("data/Two.x.cqz", "Imleria badia\r\n");             // the list's own original wins
    dir.Write("data/Same.list.cqz", "Suillus luteus\r\n");        // Same.qzc already as the original
    dir.Write("data/Same.qzc", "Suillus luteus\r\n");
    EXPECT_EQ(Restore(), RestoreOutcome::Restored);
    EXPECT_EQ(dir.Read("data/My.qzc"), "Amanita muscaria\r\n");
    EXPECT_EQ(dir.Read("data/Own.qzc"), "Boletus edulis\r\n");
    EXPECT_EQ(dir.Read("data/Two.qzc"), "Suillus luteus\r\n");
    EXPECT_EQ(dir.Read("data/Same.qzc"), "Suillus luteus\r\n");
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(prompter.messages[1].text,
              "These common-list originals were not copied, so as not to replace a list of another making:\r\n"
              "Own.list.cqz (Own.qzc)\r\nTwo.x.cqz (Two.qzc)");
}

// The settings, the lists, every category and the photo renames are one
// change: a failure at any step of it (a copy, a kept file, the journal, a
// file put in place, a photo renamed back, the used log removed) leaves
// every file as it was, says so, and advises no restore.
TEST_F(RestoreOriginals, AFailureAtAnyStepLeavesEveryFileAsItWas) {
    dir.Write("data/Images_G/Amanita muscaria # A Tester.jpg", "photo");
    ASSERT_TRUE(editing::RenameImageFiles(folder, store::kGilled, "Amanita muscaria", "Amanita regalis", prompter));
    for (const char* code : {"pol", "mor"}) {
        dir.Write(std::string("data/") + code + ".txt", "1\r\n0\r\n");
        dir.Write(std::string("data/") + code + "Data.dta", std::string("0") + '\0');
    }
    dir.Write("data/user.txt", "changed settings\r\n");
    const Snapshot before = testsupport::FolderSnapshot(folder);
    const std::string veined = platform::ResolvePath(folder, "vei.txt");
    const std::string log = platform::ResolvePath(folder, "Sorvanta_Renamed.txt");
    const struct {
        const char* step;
        std::string path;  // empty: the first of its kind
    } failures[] = {{"temporary", ""}, {"backup", ""}, {"journal", ""}, {"replace", veined}, {"rename", ""}, {"remove", log}};
    for (const auto& f : failures) {
        SCOPED_TRACE(f.step);
        prompter.messages.clear();
        window.listed = window.settingsLoaded = 0;
        bool failed = false;
        {
            platform::ScopedWriteFault fault([&](std::string_view step, const std::string& path) {
                if (failed || step != f.step || (!f.path.empty() && path != f.path)) return false;
                return failed = true;
            });
            EXPECT_EQ(Restore(), RestoreOutcome::Failed);
        }
        ASSERT_TRUE(failed);
        ASSERT_EQ(prompter.messages.size(), 2u);
        EXPECT_EQ(prompter.messages[1].text.rfind("The original species data could not be restored; no file was changed:", 0), 0u);
        EXPECT_EQ(prompter.messages[1].text.find("Restore All Original Species"), std::string::npos);
        EXPECT_EQ(testsupport::FolderSnapshot(folder), before);
        EXPECT_EQ(window.settingsLoaded, 0);
        EXPECT_EQ(window.listed, 0);
    }
}

}  // namespace
}  // namespace editingtest
