/*
 * Runs the updater from start to end on a made-up old installation, then compares what it reports
 * with what is left on disk. A test first shapes the OldInstall (program version, data location,
 * files), takes a snapshot where nothing may change, and only then runs the updater with a
 * ScriptedPrompter that answers the message boxes and records them. The RunResult brings back the
 * exit code, plan, outcome, problems and backup folder. Snapshot compares paths and Contents
 * compares bytes. A normal run with work to do first asks for the programs to be closed, so later
 * boxes start at messages[1].
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "platform/Text.h"
#include "tests/updater/OldInstallFixture.h"
#include "updater/UserData.h"

using namespace updater;
using platform::Answer;
using platform::ScriptedPrompter;
using updatertest::OldInstall;
namespace fs = std::filesystem;

namespace {

// Plain substring search, case-sensitive; an empty list gives false.
bool AnyHas(const std::vector<std::string>& texts, const std::string& part) {
    for (const auto& t : texts)
        if (t.find(part) != std::string::npos) return true;
    return false;
}

// Searches the composed Text(), so a part may come from the path or from the wording after it.
bool AnyHas(const std::vector<Problem>& problems, const std::string& part) {
    for (const auto& p : problems)
        if (p.Text().find(part) != std::string::npos) return true;
    return false;
}

// Keeps only the wording, so a whole run's boxes compare with one vector of strings; buttons have
// to be checked on the messages themselves.
std::vector<std::string> Texts(const ScriptedPrompter& p) {
    std::vector<std::string> texts;
    for (const auto& m : p.messages) texts.push_back(m.text);
    return texts;
}

}  // namespace

TEST(UpdaterRun, EachVersionRunsItsStepsAndKeepsTheUsersFiles) {
    const std::vector<int> oldest = {200, 210, 211, 220}, latest = {230, 240, 241};
    const struct {
        const char* version;  // "" = the program carries none
        std::vector<int> steps;
    } cases[] = {
        {"", oldest},          {"1.9.0.0", oldest},    {"2.0.0.0", oldest},  {"2.2.0.0", oldest},
        {"2.2.0.3", {220, 221}}, {"2.3.0.0", {230}},   {"2.3.1.5", {230}},   {"2.4.0.0", latest},
        {"2.4.0.2", latest},   {"2.9.0.0", latest},    {"3.0.0.0", latest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        // A new installation for each case, because the run before it deleted files.
        OldInstall old;
        old.InstallProgram(c.version);
        old.WriteDataLoc(old.data);
        old.FillDataFolder(old.data);
        old.FillInstallFolder();
        ScriptedPrompter prompter;
        RunResult r = old.Run(prompter);
        EXPECT_EQ(r.exitCode, kExitDone);
        EXPECT_EQ(r.problems, std::vector<Problem>{});
        // Only the request to close the programs: no change logs, nothing left over.
        EXPECT_EQ(Texts(prompter), std::vector<std::string>{kCloseProgramsMessage});

        for (const auto& [step, files] : old.named) {
            bool runs = std::find(c.steps.begin(), c.steps.end(), step) != c.steps.end();
            for (const auto& f : files) EXPECT_EQ(OldInstall::Exists(f), !runs) << f;
        }
        // Only the oldest group starts with step 200, and only that group also removes the
        // program, its companion files and the old folders.
        bool oldestGroup = c.steps.front() == 200;
        for (const auto& f : updatertest::kOldProgramFiles)
            EXPECT_EQ(OldInstall::Exists(old.install + "/" + f), !oldestGroup) << f;
        EXPECT_EQ(OldInstall::Exists(old.program), !oldestGroup);
        EXPECT_TRUE(OldInstall::Exists(old.install + "/Quenvale"));  // the sibling's folder stays
        for (const auto& d : updatertest::kOldFolders) EXPECT_EQ(OldInstall::Exists(old.data + "/" + d), !oldestGroup);
        for (const auto& f : updatertest::kUserFiles) EXPECT_TRUE(OldInstall::Exists(old.data + "/" + f)) << f;
        EXPECT_TRUE(OldInstall::Exists(old.install + "/dataloc.txt"));
        // A missing file reads as an empty string, so deleting the file and changing it both fail
        // here.
        EXPECT_EQ(platform::ReadFileBytes(old.outside + "/victim.txt").value_or(""), "keep me");
        // The user's files were copied before anything was deleted.
        EXPECT_EQ(r.backupFolder, old.root / "share/Sorvanta_Update_Backup_2025-03-01");
        // Compares the content too, since an empty file of the right name would be no backup.
        EXPECT_EQ(platform::ReadFileBytes(r.backupFolder + "/user.txt").value_or(""), "user data user.txt");
    }
}

// The data location falls back to the fixed folder, but the plan stays empty, and then not even
// the request to close the programs is shown.
TEST(UpdaterRun, WithNothingInstalledItSaysNothingAndChangesNothing) {
    OldInstall old;
    auto before = old.Snapshot();
    ScriptedPrompter prompter;
    RunResult r = old.Run(prompter);
    EXPECT_EQ(r.exitCode, kExitDone);
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_TRUE(r.plan.actions.empty());
    EXPECT_EQ(r.state.oldDataLoc, old.fixedData);
    EXPECT_EQ(old.Snapshot(), before);
}

// Without dataloc.txt a 2.0 program has its data in its own installation folder, so data files and
// program files are cleaned from the same place.
TEST(UpdaterRun, ARelease20WithoutDatalocCleansItsInstallationFolder) {
    OldInstall old;
    old.InstallProgram("2.0.0.0");
    old.FillDataFolder(old.install);
    old.FillInstallFolder();
    ScriptedPrompter prompter;
    RunResult r = old.Run(prompter);
    EXPECT_EQ(r.state.oldDataLoc, old.install);
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty vector.
    EXPECT_TRUE(r.problems.empty()) << r.problems.front().Text();
    for (int step : {200, 210, 211, 220})
        for (const auto& f : old.named[step]) EXPECT_FALSE(OldInstall::Exists(f)) << f;
    // The files of 230 lie in the same folder and must survive: the folder is cleaned by the
    // oldest lists, not swept.
    for (const auto& f : old.named[230]) EXPECT_TRUE(OldInstall::Exists(f)) << f;
    for (const auto& f : updatertest::kUserFiles) EXPECT_TRUE(OldInstall::Exists(old.install + "/" + f)) << f;
    EXPECT_FALSE(OldInstall::Exists(old.program));
}

// A refused data location doesn't stop the run: the installation folder is still cleaned, the exit
// code is still kExitDone, and the user is told why the data was left.
TEST(UpdaterRun, ADataLocationOfRootOrHomeIsNeverCleaned) {
    for (bool home : {false, true}) {
        SCOPED_TRACE(home ? "home" : "root");
        OldInstall old;
        old.InstallProgram("2.0.0.0");
        old.FillDataFolder(old.home);  // even a home that looks like a data folder
        old.WriteDataLoc(home ? old.home : "//");  // one trailing separator goes: "/" is left
        auto before = old.Snapshot();
        // Read before the run, which deletes the program; the backup is compared with these bytes
        // further down.
        const std::string program = platform::ReadFileBytes(old.program).value_or("");
        ScriptedPrompter prompter;
        RunResult r = old.Run(prompter);
        EXPECT_EQ(r.exitCode, kExitDone);
        // rfind with position 0 can match only at the start, so this means "begins with". The
        // added slash keeps out a sibling folder whose name merely starts the same.
        for (const auto& a : r.plan.actions) EXPECT_EQ(a.path.rfind(old.install + "/", 0), 0u) << a.path;
        // Only the old program itself went, from its own folder, and into
        // the backup beside that folder.
        before.erase(old.program);
        // With the data location refused, the backup lies beside the installation folder under opt
        // instead of beside the data folder under share.
        const std::string backup = old.root / "opt/Sorvanta_Update_Backup_2025-03-01";
        EXPECT_EQ(r.backupFolder, backup);
        auto copies = OldInstall::Contents(backup);
        // erase returns how many entries went, so this line proves the record exists and also
        // takes it out before the exact comparison below.
        EXPECT_EQ(copies.erase(kRunRecordFile), 1u);  // beside the copies, the record of the run
        EXPECT_EQ(copies, (std::map<std::string, std::string>{{"Installation/Sorvanta", program}}));
        auto after = old.Snapshot();
        // Drops the backup folder and what lies in it; the rest must equal the earlier paths
        // without the program.
        std::erase_if(after, [&](const std::string& path) { return path.rfind(backup, 0) == 0; });
        EXPECT_EQ(after, before);
        EXPECT_TRUE(AnyHas(r.problems, home ? "is your home folder" : "is the root of the file system"));
        EXPECT_TRUE(AnyHas(Texts(prompter), "nothing in it was deleted"));
    }
}

// Bad lines of a deletion list are refused one by one: they neither reach outside the data folder
// nor keep the good lines and the other lists from running.
TEST(UpdaterRun, HostileListsTouchNothingOutsideTheOldFolders) {
    OldInstall old;
    old.InstallProgram("2.4.0.2");
    old.WriteDataLoc(old.data);
    old.FillDataFolder(old.data);
    // Both links lie inside the data folder but lead outside, so a check of the path text alone
    // would let them through.
    fs::create_directory_symlink(old.outside, old.data + "/Linked");
    fs::create_symlink(old.outside + "/victim.txt", old.data + "/splash23.bmp.lnk");
    OldInstall::Write(old.lists + "/23_delete.txt",
                      "../outside/victim.txt\r\n" + old.outside + "/victim.txt\r\n*\r\npattern:*.*\r\n"
                      "Linked/victim.txt\r\npattern:Linked/*.txt\r\npattern:*.lnk\r\n..\\..\\outside\\victim.txt\r\n"
                      "gil.txt\r\n");  // the last one is a plain, allowed name: it shows the list did run
    ScriptedPrompter prompter;
    RunResult r = old.Run(prompter);
    EXPECT_EQ(r.exitCode, kExitDone);
    EXPECT_EQ(platform::ReadFileBytes(old.outside + "/victim.txt").value_or(""), "keep me");
    EXPECT_TRUE(OldInstall::Exists(old.data + "/Linked"));
    EXPECT_TRUE(OldInstall::Exists(old.data + "/splash23.bmp.lnk"));
    EXPECT_FALSE(OldInstall::Exists(old.data + "/gil.txt"));
    for (const auto& f : updatertest::kUserFiles) {
        // Normally a user file that is kept, but the list above names it, so here it has to be
        // gone.
        if (f == "gil.txt") continue;
        EXPECT_TRUE(OldInstall::Exists(old.data + "/" + f)) << f;
    }
    // The other lists of the same steps still ran.
    for (int step : {240, 241})
        for (const auto& f : old.named[step]) EXPECT_FALSE(OldInstall::Exists(f)) << f;
    // As many problems as there are bad lines: eight stand before gil.txt, which adds none.
    EXPECT_EQ(r.problems.size(), 8u);
    // One box for all of them.
    ASSERT_EQ(prompter.messages.size(), 2u);
    // messages[0] is the request to close the programs, so the report is the second box. It names
    // the list and the line, so the bad entry can be found.
    EXPECT_NE(prompter.messages[1].text.find("23_delete.txt, line 1"), std::string::npos);
    // And the user's data files were copied first.
    EXPECT_EQ(platform::ReadFileBytes(r.backupFolder + "/gil.txt").value_or(""), "user data gil.txt");
}

// One log is enough to bring up the warning, so each name is tried alone in a new installation.
// Cancel has to come before the first change on disk, the backup folder included.
TEST(UpdaterRun, EachChangeLogCountsAsUserEditsAndCancelChangesNothing) {
    for (const char* log : kChangeLogs) {
        SCOPED_TRACE(log);
        OldInstall old;
        old.InstallProgram("2.2.0.0");
        old.WriteDataLoc(old.data);
        old.FillDataFolder(old.data);
        old.FillInstallFolder();
        OldInstall::Write(old.data + "/" + platform::LowerCase(log), "my changes");  // any letter case
        auto before = old.Snapshot();
        ScriptedPrompter prompter;
        // Answers are used in order: OK for closing the programs, Cancel for the warning about
        // edits.
        prompter.answers = {Answer::Ok, Answer::Cancel};
        RunResult r = old.Run(prompter);
        EXPECT_EQ(r.exitCode, kExitStopped);
        ASSERT_EQ(prompter.messages.size(), 2u);
        // Only the start is compared, because the message goes on with details such as the backup
        // folder.
        EXPECT_EQ(prompter.messages[1].text.rfind(kUserEditsMessage, 0), 0u);
        EXPECT_EQ(prompter.messages[1].buttons, platform::Buttons::OkCancel);
        EXPECT_EQ(old.Snapshot(), before);
        EXPECT_EQ(r.backupFolder, "");
    }
}

// With no answers scripted the prompter lets the run go on past the warning, as kExitDone shows.
TEST(UpdaterRun, UserEditsAreCopiedBeforeTheCleanUpGoesOn) {
    OldInstall old;
    old.InstallProgram("2.3.0.0");
    old.WriteDataLoc(old.data);
    old.FillDataFolder(old.data);
    OldInstall::Write(old.data + "/Sorvanta_Added.txt", "added");
    OldInstall::Write(old.data + "/Sorvanta_Renamed.txt", "renamed");
    // A backup of the same day exists already: the new one gets a name of its own.
    OldInstall::Write(old.root / "share/Sorvanta_Update_Backup_2025-03-01/gil.txt", "earlier");
    ScriptedPrompter prompter;
    RunResult r = old.Run(prompter);
    EXPECT_EQ(r.exitCode, kExitDone);
    EXPECT_EQ(prompter.CountStartingWith("You appear to have"), 1);  // two logs, one warning
    // The name without a suffix is taken, so the new folder gets _2.
    EXPECT_EQ(r.backupFolder, old.root / "share/Sorvanta_Update_Backup_2025-03-01_2");
    // The warning already names the final folder, suffix included, so the free name must be chosen
    // before the box is shown.
    EXPECT_NE(prompter.messages[1].text.find(r.backupFolder), std::string::npos);
    // The originals are still in the data folder after step 230, so copy and original can be
    // compared directly.
    for (const char* f : {"Sorvanta_Added.txt", "Sorvanta_Renamed.txt", "gil.txt", "user.txt", "quizuser.txt"})
        EXPECT_EQ(platform::ReadFileBytes(r.backupFolder + "/" + f), platform::ReadFileBytes(old.data + "/" + f)) << f;
    // The earlier backup keeps its content; nothing is merged into it or written over it.
    EXPECT_EQ(platform::ReadFileBytes(old.root / "share/Sorvanta_Update_Backup_2025-03-01/gil.txt").value_or(""),
              "earlier");
    for (const auto& f : old.named[230]) EXPECT_FALSE(OldInstall::Exists(f)) << f;
    EXPECT_TRUE(OldInstall::Exists(old.data + "/Sorvanta_Added.txt"));
}

// The user has agreed to close the programs, but the updater looks for itself and stops with a
// second box if one still runs.
TEST(UpdaterRun, ARunningProgramStopsTheUpdateBeforeAnythingChanges) {
    const std::set<std::string> cases[] = {{"Sorvanta"}, {"quiz"}, {"Sorvanta", "quiz"}};
    for (const auto& running : cases) {
        OldInstall old;
        old.InstallProgram("2.0.0.0");
        old.WriteDataLoc(old.data);
        old.FillDataFolder(old.data);
        auto before = old.Snapshot();
        ScriptedPrompter prompter;
        RunResult r = old.Run(prompter, running);
        EXPECT_EQ(r.exitCode, kExitStopped);
        ASSERT_EQ(prompter.messages.size(), 2u);
        EXPECT_NE(prompter.messages[1].text.find("still running"), std::string::npos);
        // Compares two truth values, so the quiz must be named when it runs and must not be named
        // when only Sorvanta does.
        EXPECT_EQ(prompter.messages[1].text.find("Quiz") != std::string::npos, running.count("quiz") > 0);
        EXPECT_EQ(old.Snapshot(), before);
    }
}

// Problems are kept in full in the result, while the box groups them by kind, so a long bad list
// can't fill the screen.
TEST(UpdaterRun, ManyProblemsMakeOneMessageThatSaysEachKindOnce) {
    OldInstall old;
    old.InstallProgram("2.4.0.2");
    old.WriteDataLoc(old.data);
    old.FillDataFolder(old.data);
    fs::create_directory_symlink(old.outside, old.data + "/Linked");
    std::string lines;
    for (int i = 0; i < 25; ++i) lines += "../x" + platform::IntText(i) + "\r\n";
    // These ten lines name different files, but the problem is reported for the link they share,
    // so the example below shows the folder and not a file.
    for (int i = 0; i < 10; ++i) lines += "Linked/f" + platform::IntText(i) + ".txt\r\n";
    OldInstall::Write(old.lists + "/24_delete.txt", lines);
    // A missing list is a problem of its own and doesn't stop the other steps.
    fs::remove(old.lists + "/241_delete.txt");
    ScriptedPrompter prompter;
    RunResult r = old.Run(prompter);
    // 25 lines that climb out, 10 that go through the link, and 1 missing list.
    EXPECT_EQ(r.problems.size(), 36u);  // every one of them for the log
    ASSERT_EQ(prompter.messages.size(), 2u);
    const std::string report = prompter.messages[1].text;
    // A heading and one line for each kind, with the first case as the example. A kind that came
    // up once is printed as it is, without a count.
    EXPECT_EQ(platform::SplitLines(report),
              (std::vector<std::string>{
                  "The update left some things as they were:",
                  "25 like this, for example: 24_delete.txt, line 1: \"../x0\" climbs out of its folder with \"..\"; "
                  "nothing was deleted for it.",
                  "10 like this, for example: " + old.data + "/Linked is a link; it was left alone.",
                  "The deletion list 241_delete.txt is missing; the files it names were not deleted."}));
    for (const auto& f : old.named[230]) EXPECT_FALSE(OldInstall::Exists(f)) << f;
}

// A kind keeps the place of its first case: b and c join a on the first line although Browse came
// between them. Lines are joined with CR LF, with none after the last.
TEST(ProblemReport, GroupsByKindInTheOrderTheyCameUp) {
    const std::vector<Problem> problems = {
        {"/d/a", "is a link; it was left alone."},
        {"/d/Browse", "holds links, so it was left in place."},
        {"/d/b", "is a link; it was left alone."},
        {"/d/c", "is a link; it was left alone."},
    };
    EXPECT_EQ(ProblemReport(problems),
              "The update left some things as they were:\r\n"
              "3 like this, for example: /d/a is a link; it was left alone.\r\n"
              "/d/Browse holds links, so it was left in place.");
}

// The plan is made and logged as in a real run, but no box is shown and no backup is made, even
// with a change log present.
TEST(UpdaterRun, ADryRunOnlyTellsWhatItWouldDelete) {
    OldInstall old;
    old.InstallProgram("2.2.0.3");
    old.WriteDataLoc(old.data);
    old.FillDataFolder(old.data);
    OldInstall::Write(old.data + "/Sorvanta_Edited.txt", "edits");
    auto before = old.Snapshot();
    UpdaterOptions options = old.Options();
    options.dryRun = true;
    ScriptedPrompter prompter;
    std::ostringstream log;
    // Both programs count as running, which would stop a real run; a dry run changes nothing and
    // goes on.
    UpdaterServices services = OldInstall::Services(prompter, {"Sorvanta", "quiz"});
    services.log = &log;
    RunResult r = updater::Run(options, services);
    EXPECT_EQ(r.exitCode, kExitDone);
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(old.Snapshot(), before);
    // The first file of step 221 stands for the rest of the list.
    EXPECT_NE(log.str().find("Would delete " + *old.named[221].begin()), std::string::npos) << log.str();
    EXPECT_NE(log.str().find("version code 221"), std::string::npos);
}

namespace {

// A prompter that does something while the change-log warning waits for OK,
// as another program or user might.
class WhileTheWarningWaits : public ScriptedPrompter {
public:
    explicit WhileTheWarningWaits(std::function<void()> act) : act_(std::move(act)) {}
    // Acts before the base class answers, so the change falls after the folders were looked
    // through and before the backup starts. Other boxes pass straight through, and the base class
    // still records the message.
    Answer MsgBox(const std::string& text, platform::Buttons buttons, const std::string& title,
                  platform::Icon icon) override {
        if (text.rfind(kUserEditsMessage, 0) == 0) act_();
        return ScriptedPrompter::MsgBox(text, buttons, title, icon);
    }

private:
    std::function<void()> act_;
};

// Looks at direct children only, in no fixed order. directory_iterator throws if the folder itself
// doesn't exist.
std::vector<std::string> BackupFolders(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind("Sorvanta_Update_Backup_", 0) == 0) found.push_back(e.path().string());
    return found;
}

}  // namespace

// The current release keeps its data in the public or per-user folder; with
// no old program installed, the release-2.0 fallback is a legacy folder of
// its own, and even pointed at the current data it cleans nothing there.
TEST(UpdaterRun, WithNoOldProgramOnlyTheLegacyFolderIsCleanedNeverTheCurrentData) {
    for (bool pointedAtCurrent : {false, true}) {
        SCOPED_TRACE(pointedAtCurrent ? "fallback pointed at the current data" : "legacy folder apart");
        OldInstall old;
        const std::string current = old.root / "xdg/Sorvanta";
        for (const char* f : {"gil.txt", "gilData.dta", "GlosItem/amanita.jpg", "browse/back.jpg", "Help/index.htm"})
            OldInstall::Write(current + "/" + f, std::string("current ") + f);
        old.FillDataFolder(old.fixedData);
        // Bytes and paths are both kept: Contents shows a changed file, SnapshotOf also shows a
        // folder that went.
        const auto currentBefore = OldInstall::Contents(current);
        const auto currentFolders = OldInstall::SnapshotOf(current);
        UpdaterOptions options = old.Options();
        options.places.currentDataFolders = {old.root / "public", current};
        // The trailing slash makes the same folder look different as text, and it must still be
        // recognised as the current data folder.
        if (pointedAtCurrent) options.places.fixedDataFolder = current + "/";
        ScriptedPrompter prompter;
        UpdaterServices services = OldInstall::Services(prompter);
        RunResult r = updater::Run(options, services);
        EXPECT_EQ(r.exitCode, kExitDone);
        EXPECT_EQ(OldInstall::Contents(current), currentBefore);
        EXPECT_EQ(OldInstall::SnapshotOf(current), currentFolders);
        // Holds trivially when the fallback is the current data, since the plan is then empty.
        for (const auto& a : r.plan.actions) EXPECT_EQ(a.path.rfind(old.fixedData + "/", 0), 0u) << a.path;
        if (pointedAtCurrent) {
            // A refused location is emptied, so later steps have no data folder to work on.
            EXPECT_EQ(r.state.oldDataLoc, "");
            EXPECT_TRUE(r.plan.actions.empty());
            EXPECT_TRUE(AnyHas(r.problems, "is where this release keeps its data"));
        } else {
            EXPECT_EQ(r.state.oldDataLoc, old.fixedData);
            // No program means no version, which counts as the oldest, so the lists from 200 on
            // run.
            for (const auto& f : old.named[200]) EXPECT_FALSE(OldInstall::Exists(f)) << f;
            for (const auto& d : updatertest::kOldFolders) EXPECT_FALSE(OldInstall::Exists(old.fixedData + "/" + d));
        }
    }
}

TEST(UpdaterRun, EveryFileItDeletesIsFoundAgainInTheBackup) {
    OldInstall old;
    old.InstallProgram("2.0.0.0");
    old.WriteDataLoc(old.data);
    old.FillDataFolder(old.data);
    old.FillInstallFolder();
    OldInstall::Write(old.data + "/GlosItem/my own note.txt", "mine");  // the user's, in a folder that is emptied
    // Taken before the run, because the originals are gone when the copies are checked.
    const auto data = OldInstall::Contents(old.data), install = OldInstall::Contents(old.install);
    ScriptedPrompter prompter;
    RunResult r = old.Run(prompter);
    ASSERT_EQ(r.exitCode, kExitDone);
    ASSERT_FALSE(r.backupFolder.empty());
    EXPECT_FALSE(OldInstall::Exists(old.data + "/GlosItem/my own note.txt"));
    EXPECT_EQ(platform::ReadFileBytes(r.backupFolder + "/GlosItem/my own note.txt").value_or(""), "mine");
    // Each deleted file under its path in its folder: the data folder's at
    // the top, the installation folder's under "Installation".
    ASSERT_FALSE(r.outcome.deleted.empty());
    int files = 0;
    for (const auto& path : r.outcome.deleted) {
        // Decides which folder a deleted path came from, and with it both the map to look in and
        // the place in the backup.
        bool inData = path.rfind(old.data + "/", 0) == 0;
        const auto& before = inData ? data : install;
        // The 1 is for the slash: the data folder plus "/GlosItem/my own note.txt" becomes
        // "GlosItem/my own note.txt", the key Contents uses.
        std::string relative = path.substr((inData ? old.data : old.install).size() + 1);
        auto original = before.find(relative);
        if (original == before.end()) continue;  // a folder
        ++files;
        std::string copy = r.backupFolder + (inData ? "/" : "/Installation/") + relative;
        // "(missing)" instead of an empty string, so a lost copy isn't taken for the copy of an
        // empty file.
        EXPECT_EQ(platform::ReadFileBytes(copy).value_or("(missing)"), original->second) << path;
    }
    // Folders are skipped above, so without this the loop could pass without comparing a single
    // file.
    EXPECT_GT(files, 20);
    EXPECT_EQ(platform::ReadFileBytes(r.backupFolder + "/Installation/Sorvanta").value_or(""), install.at("Sorvanta"));
    // And the user's files at the top, as before.
    EXPECT_EQ(platform::ReadFileBytes(r.backupFolder + "/quizuser.txt").value_or(""), "user data quizuser.txt");
}

// The backup has to be complete before the first deletion. If a folder changes under it, the run
// stops and takes its half-made backup away again.
TEST(UpdaterRun, ABackupThatCannotBeCompletedDeletesNothingAndLeavesNoFolder) {
    OldInstall old;
    old.InstallProgram("2.0.0.0");
    old.WriteDataLoc(old.data);
    old.FillDataFolder(old.data);
    // This log is needed to bring up the warning, the moment at which the prompter below swaps the
    // folder.
    OldInstall::Write(old.data + "/Sorvanta_Edited.txt", "my edits");
    auto contents = OldInstall::Contents(old.data);
    // The swap moves the files of Browse out of the data folder, so they are taken out of what is
    // expected there afterwards.
    std::erase_if(contents, [](const auto& file) { return file.first.rfind("Browse/", 0) == 0; });
    const auto outside = OldInstall::Contents(old.outside);
    // While the warning waits, Browse becomes a link to a folder outside.
    WhileTheWarningWaits prompter([&] {
        // The rename comes first because the link needs the name Browse to be free.
        fs::rename(old.data + "/Browse", old.root / "Browse.moved");
        fs::create_directory_symlink(old.outside, old.data + "/Browse");
    });
    RunResult r = old.Run(prompter);
    EXPECT_EQ(r.exitCode, kExitStopped);
    ASSERT_EQ(prompter.messages.size(), 3u);
    // The third box, after the request to close the programs and the warning about edits.
    EXPECT_NE(prompter.messages[2].text.find("could not be copied"), std::string::npos);
    EXPECT_NE(prompter.messages[2].text.find(old.data + "/Browse was replaced"), std::string::npos)
        << prompter.messages[2].text;
    EXPECT_TRUE(r.outcome.deleted.empty());
    EXPECT_EQ(OldInstall::Contents(old.data), contents);
    // Nothing was deleted or written through the new link either.
    EXPECT_EQ(OldInstall::Contents(old.outside), outside);
    EXPECT_EQ(BackupFolders(old.root / "share"), std::vector<std::string>{});
}
