// What the user waits for, timed through the real main window and the real
// entry form (offscreen) on a gilled category of 5,000 species whose records
// are shaped like the sample data's:
//   (a) SHOW MATCHES with 10 ticks and two size pairs, from the button to the
//       list shown: at most 5 ms;
//   (b) Make a New Match on a form that is already loaded: at most 10 ms;
//   (d) a switch to the gilled category, its list shown: at most 50 ms;
//   and the first pick in the list after a match: at most 50 ms.
// "Shown" includes the event processing that paints the windows, pass after
// pass until one paints nothing: a list view lays its rows out on a timer, and
// whatever waits for that paints in a later pass than the rest of the window.
// The quiet pass that ends the wait is not counted. Each figure is the median
// of several runs.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <functional>
#include <cstdio>
#include <random>

#include "bench/BenchSupport.h"
#include "entryforms/gui/CategoryEntryForm.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SimpleComboBox.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/support/StoreFixture.h"
#include "tests/support/TempDir.h"

namespace {

using entryforms::check;
using entryforms::Named;
using entryforms::size;

constexpr int kSpecies = 5000;
constexpr int kRuns = 15;
constexpr std::array<int, 10> kTicked{3, 17, 40, 88, 120, 201, 260, 333, 402, 470};

void WriteDataFolder(const std::string& path) {
    testsupport::FixtureOptions options;
    options.Category(store::kGilled).Species = benchsupport::SampleShapedGilled(kSpecies, kTicked);
    options.GilledPhotos = benchsupport::SampleShapedPhotos(kSpecies);
    testsupport::WriteFixtureDataFolder(path, options);
    platform::WriteLinesAtomic(platform::JoinPath(path, "user.txt"), mainwindowtest::UserLines());
    platform::WriteLinesAtomic(platform::JoinPath(path, "userorig.txt"), mainwindowtest::UserLines());
    std::vector<std::string> help;
    for (int i = 0; i < 3500; ++i) help.push_back("Topic \\ Help.");
    platform::WriteLinesAtomic(platform::JoinPath(path, "context_sensitive.txt"), help);
}

// Counts the paint events the application delivers.
struct PaintCounter : QObject {
    int paints = 0;
    PaintCounter() { QApplication::instance()->installEventFilter(this); }
    ~PaintCounter() override { QApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Seconds from the start of `op` to the end of the last event pass after it
// that painted something.
double ShownSeconds(const std::function<void()>& op) {
    PaintCounter counter;
    const auto start = std::chrono::steady_clock::now();
    op();
    QApplication::processEvents();
    auto shown = std::chrono::steady_clock::now();
    for (int pass = 0; pass < 20; ++pass) {
        const int before = counter.paints;
        QApplication::processEvents();
        if (counter.paints == before) break;
        shown = std::chrono::steady_clock::now();
    }
    return std::chrono::duration<double>(shown - start).count();
}

// Event passes until the windows are quiet, untimed.
void Settle() { ShownSeconds([] {}); }

struct Stage {
    testsupport::TempDir dir;
    matching::Program program;
    platform::ScriptedPrompter prompter;
    std::unique_ptr<mainwindow::MainWindow> main;

    Stage() {
        WriteDataFolder(dir.path());
        main = std::make_unique<mainwindow::MainWindow>(program, prompter);
        mainwindow::StartOptions o;
        o.dataFolder = dir.path();
        o.showSplash = false;
        o.showChooser = false;
        main->FormLoad(o);
        main->show();
        main->SwitchCategory(store::kGilled);
        Settle();
    }

    entryforms::CategoryEntryForm& Form() {
        return dynamic_cast<entryforms::CategoryEntryForm&>(main->Framework()->Form());
    }

    // Make a New Match, then the user's 10 ticks and two size pairs.
    void EnterCharacters() {
        main->mnuSorvantaMakeaNewMatch_Click();
        auto& form = Form();
        for (int i : kTicked) form.SetValue(check(i), 1);
        form.SetText(size(0), "2");
        form.SetText(size(1), "3");
        form.SetText(size(6), "5");
        form.SetText(size(7), "6");
        Settle();
    }

    void ClickShowMatches() { static_cast<QPushButton*>(Form().Widget(Named("cmdShowMatches")))->click(); }
};

void Report(const char* what, double seconds, double limitMs) {
    std::printf("  %-52s %8.2f ms   (budget %.0f ms)\n", what, seconds * 1e3, limitMs);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Stage st;
    for (const auto& m : st.prompter.messages) std::printf("message: %s\n", m.text.c_str());
    std::printf("Main window on %d gilled species (%d loaded)\n", kSpecies, st.program.category.SpeciesCount);

    // (a) SHOW MATCHES on a loaded, ticked form.
    std::vector<double> whole;
    for (int r = 0; r < kRuns; ++r) {
        st.EnterCharacters();
        whole.push_back(ShownSeconds([&] { st.ClickShowMatches(); }));
    }
    std::printf("\n(a) SHOW MATCHES, 10 ticks and two size pairs, %d rows listed\n",
                st.main->Results().comboBox1()->ListCount());
    Report("button to list shown (median)", benchsupport::Median(whole), 5);

    // The first pick after the list was filled: the species' description and
    // its characters on the (hidden) entry form.
    std::vector<double> picks;
    for (int r = 0; r < kRuns; ++r) {
        st.EnterCharacters();
        st.ClickShowMatches();
        Settle();
        picks.push_back(ShownSeconds([&] { st.main->Results().comboBox1()->SetListIndex(0); }));
    }
    Report("first pick after a match (median)", benchsupport::Median(picks), 50);

    // (b) Make a New Match on a form already loaded and ticked.
    std::vector<double> fresh;
    for (int r = 0; r < kRuns; ++r) {
        st.EnterCharacters();
        fresh.push_back(ShownSeconds([&] { st.main->mnuSorvantaMakeaNewMatch_Click(); }));
    }
    std::printf("\n(b) Make a New Match\n");
    Report("on a loaded, ticked form (median)", benchsupport::Median(fresh), 10);
    st.main->Framework()->UnloadForm();
    Settle();
    std::vector<double> reopened;
    for (int r = 0; r < kRuns; ++r) {
        reopened.push_back(ShownSeconds([&] { st.main->mnuSorvantaMakeaNewMatch_Click(); }));
        st.main->Framework()->UnloadForm();
        Settle();
    }
    Report("after SHOW MATCHES closed the form", benchsupport::Median(reopened), 10);

    // (d) A switch to the gilled category from another one, its list shown.
    std::vector<double> switches;
    for (int r = 0; r < 9; ++r) {
        st.main->SwitchCategory(store::kBoletes);
        Settle();
        switches.push_back(ShownSeconds([&] { st.main->SwitchCategory(store::kGilled); }));
    }
    std::printf("\n(d) Category switch\n");
    Report("to 5,000 gilled species, list shown (median)", benchsupport::Median(switches), 50);
    for (const auto& m : st.prompter.messages) std::printf("message: %s\n", m.text.c_str());
    return 0;
}
