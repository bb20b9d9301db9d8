// Changes of the species data killed in the middle. A helper process adds
// species to a large category and is killed with SIGKILL at different
// moments of its changes; and each kind of change is killed just before each
// of its file steps in turn. Each time the folder, settled as the next start
// settles it, holds the old files or the new ones, never a mixture, and
// loads with every species' characters its own.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "editing/CharacterEditor.h"
#include "editing/ConvertUnits.h"
#include "editing/DescriptionEditor.h"
#include "editing/RestoreOriginals.h"
#include "editing/SpeciesWriter.h"
#include "platform/FileCommit.h"
#include "platform/Files.h"
#include "tests/editing/CrashFixture.h"
#include "tests/editing/EditingFixture.h"
#include "tests/support/KillAtStep.h"
#include "tests/support/RecordingRestoreServices.h"
#include "tests/support/SampleCopy.h"

extern char** environ;

namespace editingtest {
namespace {

// The helper, its output on a pipe.
struct Helper {
    pid_t pid = -1;
    int output = -1;

    Helper(const std::string& folder, int adds) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::string program = EDITING_CRASH_HELPER, count = std::to_string(adds);
        std::vector<char*> argv = {program.data(), const_cast<char*>(folder.c_str()), count.data(), nullptr};
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        output = fds[0];
    }
    ~Helper() {
        Kill();
        if (output >= 0) ::close(output);
    }
    // Waits for `n` more signs of progress; false when the helper ended first.
    bool Await(int n) {
        char c;
        for (int i = 0; i < n; ++i) {
            if (::read(output, &c, 1) != 1) return false;
            ++signs;
        }
        return true;
    }
    // After the kill: the signs it gave before it died.
    int AllSigns() {
        char c;
        while (::read(output, &c, 1) == 1) ++signs;
        return signs;
    }
    int signs = 0;
    void Kill() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        pid = -1;
    }
};

TEST(CrashSafety, AKilledAddLeavesFilesThatLoadOldOrNew) {
    testsupport::TempDir dir;
    testsupport::WriteFixtureDataFolder(dir.path(), crashtest::Options());
    std::size_t count = crashtest::kSpecies;
    // Kills land after the helper opened the category and finished `done`
    // adds, then `delay` microseconds into the next one. An add takes some
    // tens of milliseconds (reading, writing and flushing the files, then
    // loading the category again), so the delays step through all of it.
    struct Round {
        int done;
        int delay;
    };
    std::vector<Round> rounds = {{0, 0}, {2, 0}};
    for (int delay = 500; delay <= 27000; delay += 2500) rounds.push_back({1, delay});
    for (const auto& round : rounds) {
        SCOPED_TRACE("kill " + std::to_string(round.delay) + " us after add " + std::to_string(round.done));
        int finished = 0;  // adds the helper completed
        {
            Helper helper(dir.path(), 1000);
            ASSERT_GT(helper.pid, 0);
            ASSERT_TRUE(helper.Await(1 + round.done));
            std::this_thread::sleep_for(std::chrono::microseconds(round.delay));
            helper.Kill();
            finished = helper.AllSigns() - 1;
        }
        LoadedCategory disk = LoadFromDisk(dir.path(), store::kGilled);
        ASSERT_TRUE(disk.ok);
        for (const auto& m : disk.messages) ADD_FAILURE() << m;
        // Every finished add is there; the one the kill cut short is there or not.
        ASSERT_GE(disk.latin.size(), count + static_cast<std::size_t>(finished));
        ASSERT_LE(disk.latin.size(), count + static_cast<std::size_t>(finished) + 1);
        count = disk.latin.size();
        int wrong = 0;
        for (const auto& [latin, row] : disk.rows) {
            editing::SpeciesRow expected;
            if (!crashtest::IsAdded(latin))
                for (int c : crashtest::Signature(latin)) expected.Characters[static_cast<std::size_t>(c)] = 1;
            if (row.Characters != expected.Characters) ++wrong;
        }
        EXPECT_EQ(wrong, 0);
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
            const std::string name = e.path().filename().string();
            EXPECT_FALSE(name.ends_with(".commit")) << name;  // the load settled any interrupted change
        }
    }
    EXPECT_GT(count, static_cast<std::size_t>(crashtest::kSpecies) + 8);
}

}  // namespace
}  // namespace editingtest

namespace editingtest {
namespace {

// The files that are the user's data: record and character files, change
// logs, common lists, settings and photographs. (The derived name files are
// made again by every load.)
std::map<std::string, std::string> DataFiles(const std::string& folder) {
    std::map<std::string, std::string> out;
    for (const auto& [name, bytes] : testsupport::FolderSnapshot(folder)) {
        const bool record = name.size() == 7 && name.ends_with(".txt") && name.find('_') == std::string::npos;
        if (record || name.ends_with("Data.dta") || name.rfind("Sorvanta_", 0) == 0 || name.ends_with(".qzc") ||
            name == "user.txt" || name.rfind("Images_", 0) == 0)
            out[name] = bytes;
    }
    return out;
}

// Nothing of a change is left lying about: no journal, no hidden copy.
void ExpectNothingLeftOver(const std::string& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        EXPECT_FALSE(name.front() == '.' || name.ends_with(".commit")) << name;
    }
}

struct KilledChange {
    const char* name;
    std::function<void(EditingWorld&)> prepare;  // the folder and the program before the change
    std::function<void(EditingWorld&)> change;   // runs in the child: no test assertions in it
    store::CategoryIndex category;               // the category read back afterwards
};

// The steps a kill lands before: the first and the last of every run of
// steps of one kind (the copies, the kept files, the journal, the
// replacements, the renames, the clean-up), and every eighth one within a
// long run.
std::vector<int> KillPoints(const std::vector<std::string>& steps) {
    std::vector<int> points;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const bool first = i == 0 || steps[i] != steps[i - 1];
        const bool last = i + 1 == steps.size() || steps[i] != steps[i + 1];
        if (first || last || i % 8 == 0) points.push_back(static_cast<int>(i));
    }
    points.push_back(static_cast<int>(steps.size()));  // after the last: the change completes
    return points;
}

// The change killed before its file steps in turn, then the folder settled
// as the next start settles it: every time it holds the data as they were or
// as the change makes them, whole, and nothing else.
void KillAtEveryStep(const KilledChange& c) {
    SCOPED_TRACE(c.name);
    std::map<std::string, std::string> after;
    std::vector<std::string> steps;
    {
        EditingWorld w;
        c.prepare(w);
        platform::ScopedWriteFault record([&](std::string_view step, const std::string&) {
            steps.emplace_back(step);
            return false;
        });
        c.change(w);
        for (const auto& m : w.prompter.messages)
            if (m.buttons != platform::Buttons::YesNo) ADD_FAILURE() << m.text;
        after = DataFiles(w.program.main.DataFolder);
    }
    ASSERT_GE(steps.size(), 6u);
    for (const int step : KillPoints(steps)) {
        SCOPED_TRACE("killed before step " + std::to_string(step) +
                     (step < static_cast<int>(steps.size()) ? " (" + steps[static_cast<std::size_t>(step)] + ")" : ""));
        EditingWorld w;
        c.prepare(w);
        const std::string folder = w.program.main.DataFolder;
        const auto before = DataFiles(folder);
        ASSERT_NE(before, after);
        const bool killed = testsupport::KilledAtStep(step, [&] { c.change(w); });
        EXPECT_EQ(killed, step < static_cast<int>(steps.size()));
        const auto settled = platform::SettleFolder(folder);
        for (const auto& p : settled.Problems) ADD_FAILURE() << p;
        const auto now = DataFiles(folder);
        EXPECT_TRUE(now == before || now == after);
        // Once the journal is written the change is decided: it is completed.
        if (step > 0 && steps[static_cast<std::size_t>(step - 1)] == "journal") {
            EXPECT_EQ(now, after);
        }
        ExpectNothingLeftOver(folder);
        LoadedCategory disk = LoadFromDisk(folder, c.category);
        EXPECT_TRUE(disk.ok);
        for (const auto& m : disk.messages) ADD_FAILURE() << m;
        if (!killed) {
            EXPECT_EQ(now, after);
        }
    }
}

editing::DescriptionFields Renamed(EditingWorld& w, const std::string& latin) {
    auto fields = *editing::BeginEditDescription(w.ctx);
    fields[1] = latin;
    TypeInField(w.editing.Session, 1);
    return fields;
}

// Boletus edulis with a photograph and entries in three lists.
void BoletesWithPhotoAndLists(EditingWorld& w) {
    w.Open(store::kBoletes);
    w.dir.Write("Images_N/Boletus edulis %1 D Tester.jpg", "second photo");
    w.dir.WriteLines("Mine.qzc", {"Suillus luteus", "Boletus edulis"});
    w.dir.WriteLines("Edible.qzc", {"Boletus edulis"});
    w.Pick(0);
}

TEST(CrashSafety, EveryFileOfAChangeIsOldOrNewAfterAKillAtAnyStep) {
    const KilledChange changes[] = {
        {"rename in place, with photos and lists", BoletesWithPhotoAndLists,
         [](EditingWorld& w) { editing::SaveEditedDescription(w.ctx, Renamed(w, "Aboletus edulis (Bull.) Test")); },
         store::kBoletes},
        {"rename that moves, with photos and lists", BoletesWithPhotoAndLists,
         [](EditingWorld& w) { editing::SaveEditedDescription(w.ctx, Renamed(w, "Xerocomus edulis (Bull.) Test")); },
         store::kBoletes},
        {"add", [](EditingWorld& w) { w.Open(store::kBoletes); },
         [](EditingWorld& w) { editing::AddSpeciesRecord(w.ctx, NewSpeciesFields(store::kBoletes, "Chalciporus piperatus")); },
         store::kBoletes},
        {"delete",
         [](EditingWorld& w) {
             w.Open(store::kBoletes);
             w.Pick(0);
         },
         [](EditingWorld& w) { editing::DeleteSpecies(w.ctx); }, store::kBoletes},
        {"characters",
         [](EditingWorld& w) {
             w.Open(store::kBoletes);
             w.Pick(1);
         },
         [](EditingWorld& w) {
             w.program.match.EntryMode = matching::ChangeCharacters;
             editing::SaveSpeciesCharacters(w.ctx, {std::vector<std::string>(10, "7.5"), std::vector<std::int16_t>(300, 1)});
         },
         store::kBoletes},
        {"unit conversion with the settings",
         [](EditingWorld& w) {
             w.Open(store::kBoletes);
             w.dir.WriteLines("user.txt", {"settings in cm"});
         },
         [](EditingWorld& w) {
             editing::ConvertUnits(w.program, w.services, w.prompter, "cm", "in", editing::kCentimetresToInches, [&w] {
                 return std::vector<platform::FileReplacement>{
                     {w.dir / "user.txt", platform::JoinLines({"settings in inches"})}};
             });
         },
         store::kGilled},
    };
    for (const auto& c : changes) KillAtEveryStep(c);
}

// Restore All Original Species: the settings, the lists, all fifteen
// categories and the photo renames come back together or not at all.
TEST(CrashSafety, ARestoreIsWholeOrNotDoneAfterAKillAtAnyStep) {
    KillAtEveryStep(
        {"restore of the originals",
         [](EditingWorld& w) {
             testsupport::CopySample(w.dir / "data");
             w.OpenFolder(w.dir / "data", store::kBoletes);
             w.dir.Write("data/Images_N/Boletus edulis # C Tester.jpg", "photo");
             w.Pick(0);
             editing::SaveEditedDescription(w.ctx, Renamed(w, "Xerocomus edulis (Bull.) Test"));
             w.dir.Write("data/user.txt", "changed settings\r\n");
             w.dir.Write("data/Edible.qzc", "Boletus edulis\r\n");
             w.prompter.messages.clear();
         },
         [](EditingWorld& w) {
             testsupport::RecordingRestoreServices window;
             editing::RestoreOriginalFiles(w.program, window, w.prompter);
         },
         store::kBoletes});
}

// A bolete character save killed once its journal is written, then, with no
// start in between, a gilled save: both change the log of changed
// characters, each through its own copy, and the pending bolete change is
// completed first, so neither log entry is lost.
TEST(CrashSafety, AChangeKilledAfterItsJournalIsCompletedBeforeAnotherCategorysChange) {
    EditingWorld boletes;
    boletes.Open(store::kBoletes);
    boletes.Pick(1);
    boletes.program.match.EntryMode = matching::ChangeCharacters;
    const editing::CharacterEntry ticks{std::vector<std::string>(10, "2"), std::vector<std::int16_t>(300, 1)};
    int journal = -1, calls = 0;
    {
        EditingWorld probe;
        probe.Open(store::kBoletes);
        probe.Pick(1);
        probe.program.match.EntryMode = matching::ChangeCharacters;
        platform::ScopedWriteFault count([&](std::string_view step, const std::string&) {
            if (step == "journal" && journal < 0) journal = calls;
            ++calls;
            return false;
        });
        ASSERT_TRUE(editing::SaveSpeciesCharacters(probe.ctx, ticks));
    }
    ASSERT_GE(journal, 0);
    ASSERT_TRUE(testsupport::KilledAtStep(journal + 1, [&] { editing::SaveSpeciesCharacters(boletes.ctx, ticks); }));
    const std::string folder = boletes.dir.path();

    EditingWorld gilled;
    gilled.OpenFolder(folder, store::kGilled);
    gilled.Pick(0);
    gilled.program.match.EntryMode = matching::ChangeCharacters;
    ASSERT_TRUE(editing::SaveSpeciesCharacters(gilled.ctx, ticks));
    for (const auto& m : gilled.prompter.messages) ADD_FAILURE() << m.text;

    const auto log = platform::ReadLines(folder + "/Sorvanta_Changed.dta").value_or(std::vector<std::string>{});
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[0], boletes.program.main.CurrentSpeciesName);
    EXPECT_EQ(log[3], gilled.program.main.CurrentSpeciesName);
    LoadedCategory disk = LoadFromDisk(folder, store::kBoletes);
    ASSERT_TRUE(disk.ok);
    const auto& row = disk.rows.at(boletes.program.category.FullLatinNames[1]);
    for (int c = 0; c < store::Category(store::kBoletes).CharacterCount; ++c)
        EXPECT_EQ(row.Characters[static_cast<std::size_t>(c)], 1) << c;
    ExpectNothingLeftOver(folder);
}

}  // namespace
}  // namespace editingtest
