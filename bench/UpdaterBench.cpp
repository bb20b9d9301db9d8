// QZUpdate's plan for a deletion list: looking a name up by letter case
// needs the folder's listing, which is made once per folder and run, so
// the plan costs time linear in the list's lines plus the folder's entries,
// never their product. Each figure sets N to lines + entries: the fitted
// complexity (O(N)) and the time per item, flat from the smallest case to
// the million-line list, show it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/Files.h"
#include "platform/Text.h"
#include "tests/support/TempDir.h"
#include "updater/SafeDelete.h"

namespace {

// A folder of `entries` files and a list of `lines` names none of them has:
// every line takes the slow path, the look-up by letter case.
struct MissingNames {
    testsupport::TempDir dir;
    std::string list = dir / "lists/99_delete.txt";
    updater::RootRef root;

    MissingNames(long lines, long entries) {
        namespace fs = std::filesystem;
        fs::create_directories(dir / "data");
        for (long i = 0; i < entries; ++i)
            platform::WriteFileAtomic(dir / ("data/kept" + platform::IntText(i) + ".jpg"), "x");
        std::string text;
        for (long i = 0; i < lines; ++i)
            text += "Help\\missing" + platform::IntText(i) + ".htm\r\nmissing" + platform::IntText(i) + ".dat\r\n";
        fs::create_directories(dir / "lists");
        platform::WriteFileAtomic(list, text);
        fs::create_directories(dir / "data/Help");
        root = updater::OpenRoot(dir / "data");
    }
};

void BM_PlanOfMissingNames(benchmark::State& state) {
    const long lines = state.range(0), entries = state.range(1);
    MissingNames setup(lines / 2, entries);
    for (auto _ : state) {
        updater::Plan plan;
        updater::Planner(plan).DeleteListed(setup.list, setup.root, "");
        benchmark::DoNotOptimize(plan.actions.size());
    }
    state.SetComplexityN(lines + entries);
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(lines + entries),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlanOfMissingNames)
    ->Args({10'000, 1'000})
    ->Args({100'000, 1'000})
    ->Args({1'000'000, 1'000})
    ->Args({100'000, 10'000})
    ->Args({1'000'000, 10'000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
