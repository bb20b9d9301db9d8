// The about box's maintainer keys on copies of the sample data: backups as
// numbered generations beside the data folder, the originals they make, the
// restore of the latest one, and the Design Phase switch.
#include <gtest/gtest.h>

#include "editing/CommonLists.h"
#include "editing/PhotoRenames.h"
#include "maintenance/Backup.h"
#include "matching/CategorySwitch.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "tests/support/RecordingRestoreServices.h"
#include "tests/support/SampleCopy.h"
#include "tests/support/StoreFixture.h"

namespace {

using maintenance::KeyOutcome;
using platform::Answer;
using Snapshot = std::map<std::string, std::string>;

// The files a backup and a restore carry: records, characters, their
// originals, lists, settings and photos (not the files derived from them).
Snapshot Carried(const Snapshot& all) {
    // The result stays keyed by name and holds the bytes, so comparing two of these maps catches a
    // file that is missing, extra or altered.
    Snapshot out;
    for (const auto& [name, bytes] : all) {
        // A record file is a three-letter code plus ".txt", seven characters as in "gil.txt". Logs
        // such as Sorvanta_Deleted.txt are longer and fall through every test here, so a log
        // written after a backup does not upset a comparison of carried files.
        const bool record = name.size() == 7 && name.ends_with(".txt") && name.find('_') == std::string::npos;
        if (record || name.ends_with(".dta") || name.ends_with("_Origin.txt") || name.ends_with(".qzc") ||
            name.ends_with(".cqz") || name == "user.txt" || name.rfind("Images_", 0) == 0)
            out[name] = bytes;
    }
    return out;
}

TEST(BackupGenerations, TheFirstFreeNumberFromAHundredUp) {
    testsupport::TempDir dir;
    // A folder that does not exist counts like an empty one: both start at 100.
    EXPECT_EQ(maintenance::NextBackupGeneration(dir / "none"), 100);
    EXPECT_EQ(maintenance::NextBackupGeneration(dir.path()), 100);
    dir.Write("GIL_ORIGIN.100", "");  // letter case aside
    EXPECT_EQ(maintenance::NextBackupGeneration(dir.path()), 101);
    // With 100 and 102 taken, the answer is still 101. The first gap is used, not the highest
    // number plus one.
    dir.Write("gil_Origin.102", "");
    dir.Write("bol_Origin.101", "");  // only the gilled original marks a generation
    EXPECT_EQ(maintenance::NextBackupGeneration(dir.path()), 101);
    EXPECT_EQ(maintenance::BackupFolderPath("/srv/fendrel/Sorvanta"), "/srv/fendrel/Sorvanta_Backup_Data");
    // A trailing slash must be dropped before the suffix is added, or the backups would land
    // inside the data folder instead of beside it.
    EXPECT_EQ(maintenance::BackupFolderPath("/srv/fendrel/Sorvanta/"), "/srv/fendrel/Sorvanta_Backup_Data");
}

TEST(MaintainerKeys, SRAndDCountWithCtrlWhateverElseIsHeld) {
    using K = maintenance::MaintainerKey;
    struct Case {
        int code, shift;
        K key;
    };
    // The second number is a set of bits, and only the one worth 2 has to be set. So 7 (4+2+1) and
    // 3 (2+1) still count, while 0, 1 and 4 give None. Codes are those of capital letters: 83 is
    // S, but 115, the small s, gives None.
    const Case cases[] = {{83, 2, K::Backup}, {82, 2, K::Restore},   {68, 2, K::DesignMode}, {68, 7, K::DesignMode},
                          {83, 3, K::Backup}, {83, 0, K::None},      {68, 1, K::None},       {68, 4, K::None},
                          {65, 2, K::None},   {115, 2, K::None}};
    for (const auto& c : cases) EXPECT_EQ(maintenance::MaintainerKeyOf(c.code, c.shift), c.key) << c.code << " " << c.shift;

    maintenance::MaintenanceState state;
    platform::ScriptedPrompter prompter;
    // The return value is the new state, not the old one: a fresh state starts off, so the first
    // call gives true and the second false. Each call also adds one message.
    EXPECT_TRUE(maintenance::ToggleDesignMode(state, prompter));
    EXPECT_EQ(state.DesignMode, store::kTrue);
    EXPECT_FALSE(maintenance::ToggleDesignMode(state, prompter));
    EXPECT_EQ(state.DesignMode, store::kFalse);
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(prompter.messages[0].text, "Design Mode ON");
    EXPECT_EQ(prompter.messages[1].text, "Design Mode OFF");
}

// A copy of the sample data at <temp>/data, its backups at
// <temp>/Sorvanta_Backup_Data, and the program opened on the gilled category.
class Backup : public ::testing::Test {
protected:
    void SetUp() override {
        // The copy has to be in place before the category is opened from it. If opening fails, the
        // fatal assertion here keeps the test body from running.
        testsupport::CopySample(data);
        program.settings.CommonListFile = data + "/Everything.qzc";
        ASSERT_TRUE(testsupport::OpenFixtureCategory(program, data, store::kGilled, prompter));
    }
    // Each call replaces the scripted answers but leaves the messages alone, so a test that counts
    // messages after several calls must clear them in between.
    KeyOutcome Save(Answer answer = Answer::Yes) {
        prompter.answers = {answer};
        return maintenance::BackupDataFolder(data, prompter);
    }
    // The default answers follow the order of a full restore: Yes to "Restore changes?", Ok to the
    // notice about auxiliary files, Yes to the restore warning.
    KeyOutcome Restore(std::vector<Answer> answers = {Answer::Yes, Answer::Ok, Answer::Yes}) {
        prompter.answers = std::move(answers);
        return maintenance::RestoreLatestBackup(program, window, prompter);
    }
    // A change of the species data as an edit makes it.
    void ChangeRecord(const std::string& code, const std::string& text) {
        std::string bytes = dir.Read("data/" + code + ".txt");
        // The text goes in after the first heading of the file. The heading is nine letters and
        // two spaces, hence the 11 below. A second change to the same file lands in front of the
        // first one.
        const auto at = bytes.find("EDIBILITY  ");
        // A fatal assertion in a helper leaves only the helper. The test goes on with the record
        // unchanged, though it is already marked as failed.
        ASSERT_NE(at, std::string::npos);
        bytes.insert(at + 11, text);
        dir.Write("data/" + code + ".txt", bytes);
    }
    std::string Saved(const std::string& name) const { return dir.Read("Sorvanta_Backup_Data/" + name); }
    bool InBackup(const std::string& name) const { return platform::FileExists(dir / ("Sorvanta_Backup_Data/" + name)); }
    // Nothing said but the backup's question and that it is done.
    void OnlyQuestions() {
        // A message passes if it has the backup's title or begins with the done text; the
        // generation number and folder that follow are not compared. Each other message is
        // reported as its own failure.
        for (const auto& m : prompter.messages)
            if (m.title != "Save changes?" && m.text.rfind("The data folder was backed up as generation ", 0) != 0)
                ADD_FAILURE() << m.text;
        // Clearing here lets the caller count the messages of its next step from zero.
        prompter.messages.clear();
    }

    // Keep this ahead of the data path, which is built from it: members are initialised in the
    // order they are declared. Being first, it is also destroyed last, after the program that was
    // opened on its files.
    testsupport::TempDir dir;
    std::string data = dir / "data";
    matching::Program program;
    platform::ScriptedPrompter prompter;
    testsupport::RecordingRestoreServices window;
};

TEST_F(Backup, TheFirstBackupWritesGenerationAHundredAndMakesTheCurrentFilesTheOriginals) {
    // Read now, because the backup overwrites this original with the changed record; the text is
    // compared further down with the copy kept in the generation.
    const std::string shipped = dir.Read("data/gil_Origin.txt");
    ChangeRecord("gil", "Changed. ");
    dir.Write("data/Mine.first.qzc", "Amanita muscaria\r\n");
    dir.Write("data/Sorvanta_Edited.txt", "Amanita muscaria\r\n");
    dir.Write("data/Sorvanta_Renamed.txt", "Images_G\\a # x.jpg\r\nImages_G\\b # x.jpg\r\n");

    EXPECT_EQ(Save(), KeyOutcome::Done);
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(prompter.messages[0].title, "Save changes?");
    EXPECT_EQ(prompter.messages[0].text,
              "Do you want to copy originals into sister folder Sorvanta_Backup_Data\r\n"
              "and current .txt and .dta files over originals?");
    // One line says it is done, and where.
    EXPECT_EQ(prompter.messages[1].text, "The data folder was backed up as generation 100 in " +
                                             dir / "Sorvanta_Backup_Data" +
                                             "; its current files are now the originals.");
    // The data folder's originals are its current files now, lists included.
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) {
        // Each category is checked in both forms the backup writes: the numbered copy that stays
        // with its generation and the plain-named one. Both hold the new originals, so for gil
        // they include the inserted text.
        const std::string code = store::CategoryPrefix(c);
        EXPECT_EQ(dir.Read("data/" + code + "_Origin.txt"), dir.Read("data/" + code + ".txt")) << code;
        EXPECT_EQ(dir.Read("data/" + code + "Data_Origin.dta"), dir.Read("data/" + code + "Data.dta")) << code;
        EXPECT_EQ(Saved(code + "_Origin.100"), dir.Read("data/" + code + ".txt")) << code;
        EXPECT_EQ(Saved(code + "_Origin.txt"), dir.Read("data/" + code + ".txt")) << code;
        EXPECT_TRUE(InBackup(code + "_Genera.100")) << code;
        EXPECT_TRUE(InBackup(code + "Data_Origin.100")) << code;
    }
    EXPECT_EQ(dir.Read("data/Mine.cqz"), "Amanita muscaria\r\n");  // named by the text before the first dot
    EXPECT_EQ(dir.Read("data/Everything.cqz"), dir.Read("data/Everything.qzc"));
    // The shipped originals are kept in the generation before they are replaced.
    EXPECT_EQ(Saved("gil_Origin_before.100"), shipped);
    EXPECT_TRUE(InBackup("Everything_cqz_before.100"));
    // Logs and lists are expected under numbered names as well as plain ones. In a numbered list
    // name the old extension becomes part of the stem: Mine.first.qzc is kept as Mine_qzc.100,
    // while its original is plain Mine.cqz.
    for (const char* name : {"photogra.100", "photogra.txt", "glossary.100", "glossary2.txt", "Sources.100",
                             "Sorvanta_Edited.100", "Sorvanta_Edited.txt", "Mine_qzc.100", "Mine.cqz",
                             "Everything_qzc.100", "Sorvanta_Renamed.100"})
        EXPECT_TRUE(InBackup(name)) << name;
    // The photo renames are part of the new originals: their log moves
    // into the generation and nowhere else.
    EXPECT_FALSE(platform::FileExists(data + "/Sorvanta_Renamed.txt"));
    EXPECT_FALSE(InBackup("Sorvanta_Renamed.txt"));
    EXPECT_FALSE(InBackup("Sorvanta_Added_txt.100"));  // logs only when there are any

    EXPECT_EQ(Save(), KeyOutcome::Done);
    EXPECT_TRUE(InBackup("gil_Origin.101"));
    // The generations chain: what the second backup replaces is the original that the first one
    // made, so "before" of 101 equals the original of 100.
    EXPECT_EQ(Saved("gil_Origin_before.101"), Saved("gil_Origin.100"));
}

TEST_F(Backup, NoAtEitherQuestionChangesNothing) {
    // The snapshot covers the whole temporary folder, so a file written beside the data folder
    // would show up too.
    const Snapshot before = testsupport::FolderSnapshot(dir.path());
    EXPECT_EQ(Save(Answer::No), KeyOutcome::Declined);
    EXPECT_EQ(testsupport::FolderSnapshot(dir.path()), before);
    ASSERT_EQ(Save(), KeyOutcome::Done);
    // The data must differ from the backup here, or a restore that went ahead despite the No could
    // leave the files equal and pass unnoticed.
    ChangeRecord("bol", "Changed. ");
    const Snapshot saved = testsupport::FolderSnapshot(dir.path());
    // The first list refuses at once. The second gets past the question and the notice and refuses
    // at the last warning, so nothing may be written before that answer.
    for (auto answers : {std::vector<Answer>{Answer::No}, std::vector<Answer>{Answer::Yes, Answer::Ok, Answer::No}}) {
        EXPECT_EQ(Restore(answers), KeyOutcome::Declined);
        EXPECT_EQ(testsupport::FolderSnapshot(dir.path()), saved);
    }
    EXPECT_EQ(window.listed, 0);
}

TEST_F(Backup, ARestoreGivesBackTheLatestOfTwoGenerations) {
    ChangeRecord("gil", "First change. ");
    ASSERT_EQ(Save(), KeyOutcome::Done);
    // This record changes between the two backups, so it can tell generation 101 from 100. The
    // change to gil is in both and could not.
    ChangeRecord("bol", "Second change. ");
    dir.Write("data/Mine.qzc", "Boletus edulis\r\n");
    dir.Write("data/Images_G/Amanita muscaria # A Tester.jpg", "photo");
    ASSERT_EQ(Save(), KeyOutcome::Done);
    OnlyQuestions();
    // Taken after the backup, so that it holds the originals the backup has just made and not the
    // ones they replaced.
    const Snapshot second = Carried(testsupport::FolderSnapshot(data));

    // After the second backup: more changes, a photo renamed, the originals spoilt.
    ChangeRecord("gil", "Third change. ");
    ASSERT_TRUE(editing::RenameImageFiles(data, store::kGilled, "Amanita muscaria", "Amanita regalis", prompter));
    // With this original spoilt, a restore that relied on the data folder's own originals would
    // fail the comparison; the good text exists only in the backup folder.
    dir.Write("data/bol_Origin.txt", "spoilt");
    dir.Write("data/Mine.qzc", "Suillus luteus\r\n");
    dir.Write("data/Sorvanta_Deleted.txt", "Suillus luteus\r\n");
    // Makes sure the changes above are visible in the carried files; otherwise the equality after
    // the restore would prove nothing.
    ASSERT_NE(Carried(testsupport::FolderSnapshot(data)), second);

    EXPECT_EQ(Restore(), KeyOutcome::Done);
    // The rename above used the same prompter, so this count also shows that it raised no message.
    ASSERT_EQ(prompter.messages.size(), 3u);
    EXPECT_EQ(prompter.messages[0].title, "Restore changes?");
    EXPECT_EQ(prompter.messages[1].text,
              "The program will now refresh auxiliary files. Ignore the warning that comes next warning about losing "
              "added data.");
    EXPECT_EQ(prompter.messages[2].text, editing::RestoreWarningText());
    // Record, character and list files are those of the second backup, the
    // photo has its name again, and the log written since is kept.
    EXPECT_EQ(Carried(testsupport::FolderSnapshot(data)), second);
    const Snapshot now = testsupport::FolderSnapshot(data);
    EXPECT_NE(now.at("bol.txt"), dir.Read("Sorvanta_Backup_Data/bol_Origin.100"));
    EXPECT_EQ(now.at("bol.txt"), dir.Read("Sorvanta_Backup_Data/bol_Origin.101"));
    EXPECT_EQ(dir.Read("data/Sorvanta_Deleted.txt"), "Suillus luteus\r\n");
    EXPECT_TRUE(platform::FileExists(data + "/Images_G/Amanita muscaria # A Tester.jpg"));
    EXPECT_EQ(window.listed, 1);
    EXPECT_EQ(program.category.LoadedCategory, store::kGilled);
}

TEST_F(Backup, ARestoreBringsBackALogOnlyWhereTheDataFolderHasNone) {
    dir.Write("data/Sorvanta_Added.txt", "Agaricus one\r\n");
    dir.Write("data/Sorvanta_Edited.txt", "Agaricus two\r\n");
    ASSERT_EQ(Save(), KeyOutcome::Done);
    // One log is removed and the other grows by a line. The restore should bring back the first
    // from the backup and leave the second with its newer line, not return it to the saved text.
    ASSERT_TRUE(platform::RemoveFile(data + "/Sorvanta_Added.txt"));
    dir.Write("data/Sorvanta_Edited.txt", "Agaricus two\r\nAgaricus three\r\n");
    EXPECT_EQ(Restore(), KeyOutcome::Done);
    EXPECT_EQ(dir.Read("data/Sorvanta_Added.txt"), "Agaricus one\r\n");
    EXPECT_EQ(dir.Read("data/Sorvanta_Edited.txt"), "Agaricus two\r\nAgaricus three\r\n");
}

TEST_F(Backup, ARestoreWithoutABackupOrFromAnIncompleteOneChangesNothing) {
    const Snapshot before = testsupport::FolderSnapshot(data);
    EXPECT_EQ(Restore(), KeyOutcome::Failed);
    // The question comes first even when there is nothing to restore; then the missing folder is
    // reported, and then the general backup error.
    ASSERT_EQ(prompter.messages.size(), 3u);
    EXPECT_EQ(prompter.messages[1].text, "Backup Directory not found in expected location.");
    EXPECT_EQ(prompter.messages[2].text.rfind(maintenance::kBackupError, 0), 0u);
    EXPECT_EQ(testsupport::FolderSnapshot(data), before);

    ASSERT_EQ(Save(), KeyOutcome::Done);
    // Only the plain-named copy is taken away. The restore has to notice this before it writes
    // anything, and name the file.
    ASSERT_TRUE(platform::RemoveFile(dir / "Sorvanta_Backup_Data/cruData_Origin.dta"));
    ChangeRecord("gil", "Changed. ");
    const Snapshot changed = testsupport::FolderSnapshot(data);
    prompter.messages.clear();
    EXPECT_EQ(Restore(), KeyOutcome::Failed);
    // Two messages mean that the restore stopped before the notice about auxiliary files, which
    // would have been the second of three.
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(prompter.messages[1].text.rfind(maintenance::kBackupError, 0), 0u);
    EXPECT_NE(prompter.messages[1].text.find("cruData_Origin.dta"), std::string::npos);
    EXPECT_EQ(testsupport::FolderSnapshot(data), changed);
    EXPECT_EQ(window.listed, 0);
}

TEST_F(Backup, ABackupThatCannotBeWholeWritesNothing) {
    struct Case {
        const char* what;
        std::function<void(const testsupport::TempDir&)> spoil;
        const char* named;
    };
    // In the first case My.a.qzc and My.b.qzc would both become My.cqz, and one list would
    // overwrite the other. In the second the character file is cut to two bytes, a "1" and a zero
    // byte; the zero is added as a character because a plain literal would end before it.
    const Case cases[] = {
        {"two lists of one name before their first dot",
         [](const auto& d) {
             d.Write("data/My.a.qzc", "Amanita muscaria\r\n");
             d.Write("data/My.b.qzc", "Boletus edulis\r\n");
         },
         "My.cqz"},
        {"a character file that does not fit its record file",
         [](const auto& d) { d.Write("data/jelData.dta", std::string("1") + '\0'); }, "jelData.dta"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case keeps one case's spoilt files out of the next, and gives
        // each its own place for the backup folder.
        testsupport::TempDir own;
        const std::string copy = own / "data";
        std::filesystem::copy(data, copy, std::filesystem::copy_options::recursive);
        c.spoil(own);
        // Taken after the spoiling, so only what the backup itself does can make a difference.
        const Snapshot before = testsupport::FolderSnapshot(own.path());
        prompter.messages.clear();
        prompter.answers = {Answer::Yes};
        EXPECT_EQ(maintenance::BackupDataFolder(copy, prompter), KeyOutcome::Failed);
        ASSERT_EQ(prompter.messages.size(), 2u);
        EXPECT_EQ(prompter.messages[1].text.rfind(maintenance::kBackupError, 0), 0u);
        EXPECT_NE(prompter.messages[1].text.find(c.named), std::string::npos) << prompter.messages[1].text;
        Snapshot after = testsupport::FolderSnapshot(own.path());
        EXPECT_EQ(after, before);  // the backup folder made, but empty
        // The snapshot lists files and not empty folders, so the folder has to be checked
        // separately.
        EXPECT_TRUE(platform::FolderExists(own / "Sorvanta_Backup_Data"));
    }
}

}  // namespace
