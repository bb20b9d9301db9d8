// A category load must feel instant: RefreshCategory of a 2,000-species
// gilled category whose records are shaped like the sample data's (about
// 1,300 bytes each), its six derived files and photo list included. Budget:
// at most 20 ms. Reading the record file into lines is printed beside it, to
// show what part of the load the file itself is.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>

#include <cstdio>
#include <functional>
#include <vector>

#include "bench/BenchSupport.h"
#include "platform/Files.h"
#include "store/AllSpecies.h"
#include "store/CategoryLoad.h"
#include "tests/support/StoreFixture.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kSpecies = 2000;

using benchsupport::MedianSeconds;

struct Data {
    testsupport::TempDir dir;
    Data() {
        testsupport::FixtureOptions options;
        options.Category(store::kGilled).Species = benchsupport::SampleShapedGilled(kSpecies, std::array<int, 0>{});
        options.GilledPhotos = benchsupport::SampleShapedPhotos(kSpecies);
        testsupport::WriteFixtureDataFolder(dir.path(), options);
        // One load writes the derived files, as the program's first run did
        // in a real data folder.
        testsupport::StoreHarness first(dir.path(), store::kGilled);
        store::RefreshCategory(first.ctx);
    }
};

Data& Shared() {
    static Data data;
    return data;
}

void BM_ReadLinesRecordFile(benchmark::State& state) {
    const std::string path = Shared().dir / "gil.txt";
    for (auto _ : state) {
        auto lines = platform::ReadLines(path);
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_ReadLinesRecordFile)->Unit(benchmark::kMillisecond);

void BM_RefreshCategory(benchmark::State& state) {
    testsupport::StoreHarness h(Shared().dir.path(), store::kGilled);
    for (auto _ : state) {
        bool ok = store::RefreshCategory(h.ctx);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["species"] = h.category.SpeciesCount;
}
BENCHMARK(BM_RefreshCategory)->Unit(benchmark::kMillisecond);

// The first load after the data changed: every derived file is written anew.
void BM_RefreshCategoryWritingFiles(benchmark::State& state) {
    testsupport::StoreHarness h(Shared().dir.path(), store::kGilled);
    for (auto _ : state) {
        state.PauseTiming();
        for (const char* f : {"gil_Latin_names.txt", "gil_Latin_all.txt", "gil_Family_Order.txt",
                              "gil_Alternate_names.txt", "gil_Species_names.txt", "gil_English_names.txt",
                              "latin_gilled.txt"})
            platform::RemoveFile(Shared().dir / f);
        state.ResumeTiming();
        benchmark::DoNotOptimize(store::RefreshCategory(h.ctx));
    }
}
BENCHMARK(BM_RefreshCategoryWritingFiles)->Unit(benchmark::kMillisecond);

// The all-species index built from the loaded gilled category and the
// fourteen other record files.
void BM_AllSpeciesIndex(benchmark::State& state) {
    testsupport::StoreHarness h(Shared().dir.path(), store::kGilled);
    store::RefreshCategory(h.ctx);
    for (auto _ : state) {
        h.category.AllSpeciesLoaded[0] = store::kFalse;
        store::SeedAllSpeciesIndex(h.category, h.category);
        benchmark::DoNotOptimize(store::LoadAllNongilledSpecies(h.ctx, h.category));
    }
    state.counters["rows"] = h.category.AllSpeciesCounts[0];
}
BENCHMARK(BM_AllSpeciesIndex)->Unit(benchmark::kMillisecond);

// The figures the budget is about, each a median of runs interleaved so
// that both see the same machine load.
void BM_LoadFigures(benchmark::State& state) {
    testsupport::StoreHarness h(Shared().dir.path(), store::kGilled);
    const std::string path = Shared().dir / "gil.txt";
    double load = 0, read = 0;
    for (auto _ : state) {
        std::vector<double> l, r;
        for (int run = 0; run < 15; ++run) {
            l.push_back(MedianSeconds([&] { benchmark::DoNotOptimize(store::RefreshCategory(h.ctx)); }, 1));
            r.push_back(MedianSeconds([&] { benchmark::DoNotOptimize(platform::ReadLines(path)); }, 1));
        }
        load = benchsupport::Median(l), read = benchsupport::Median(r);
    }
    state.counters["load_ms"] = load * 1e3;
    std::printf("RefreshCategory of %d sample-shaped species (%zu bytes): %.2f ms, median of 15 (budget 20 ms)\n",
                kSpecies, platform::ReadFileBytes(path)->size(), load * 1e3);
    std::printf("  reading the record file into lines (ReadLines): %.2f ms\n", read * 1e3);
}
BENCHMARK(BM_LoadFigures)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
