// A category load must feel instant: RefreshCategory of a 2,000-species
// gilled category whose records are shaped like the sample data's (about
// 1,300 bytes each), its six derived files and photo list included.
//
// The baseline is what any load must do at the least: read the record file
// into a buffer and find its lines. It reads into one buffer and one table
// of line views that are kept from run to run, so it never pays for fresh
// memory (the page faults of a new allocation), and it builds nothing: an
// honest lower bound. Target: the load takes at most five times the
// baseline. The old baseline (platform::ReadLines, a string per line) is
// printed beside it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

#include "bench/BenchSupport.h"
#include "platform/Files.h"
#include "store/AllSpecies.h"
#include "store/CategoryLoad.h"
#include "tests/support/StoreFixture.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kSpecies = 2000;

using benchsupport::Word;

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
        // A load trusts a folder to be unchanged only once its last change
        // is two seconds old (file times move in clock ticks); a real data
        // folder's photos and derived files are older than that.
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    }
};

// Reads a file into a kept buffer and splits it into kept line views.
struct ReadAndSplit {
    std::string buffer;
    std::vector<std::string_view> lines;

    std::size_t operator()(const std::string& path) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        struct stat st {};
        ::fstat(fd, &st);
        buffer.resize(static_cast<std::size_t>(st.st_size));
        std::size_t have = 0;
        while (have < buffer.size()) {
            const ssize_t got = ::read(fd, buffer.data() + have, buffer.size() - have);
            if (got <= 0) break;
            have += static_cast<std::size_t>(got);
        }
        ::close(fd);
        lines.clear();
        const std::string_view bytes(buffer.data(), have);
        std::size_t start = 0;
        while (start < bytes.size()) {
            std::size_t nl = bytes.find('\n', start);
            if (nl == std::string_view::npos) nl = bytes.size();
            std::size_t stop = nl;
            if (stop > start && bytes[stop - 1] == '\r') --stop;
            lines.push_back(bytes.substr(start, stop - start));
            start = nl + 1;
        }
        return lines.size();
    }
};

Data& Shared() {
    static Data data;
    return data;
}

void BM_ReadAndSplitRecordFile(benchmark::State& state) {
    const std::string path = Shared().dir / "gil.txt";
    ReadAndSplit baseline;
    for (auto _ : state) benchmark::DoNotOptimize(baseline(path));
}
BENCHMARK(BM_ReadAndSplitRecordFile)->Unit(benchmark::kMillisecond);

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
        store::SeedAllSpeciesIndex(h.category);
        benchmark::DoNotOptimize(store::LoadAllNongilledSpecies(h.ctx));
    }
    state.counters["rows"] = h.category.AllSpeciesCounts[0];
}
BENCHMARK(BM_AllSpeciesIndex)->Unit(benchmark::kMillisecond);

// Both in one run, so the ratio is measured on the same machine state.
using benchsupport::MedianSeconds;

void BM_LoadToBaselineRatio(benchmark::State& state) {
    testsupport::StoreHarness h(Shared().dir.path(), store::kGilled);
    const std::string path = Shared().dir / "gil.txt";
    ReadAndSplit baseline;
    double load = 0, base = 0, oldBase = 0, listing = 0;
    for (auto _ : state) {
        // Interleaved, so that all four see the same machine load.
        std::vector<double> b, l, o, f;
        for (int r = 0; r < 15; ++r) {
            b.push_back(MedianSeconds([&] { benchmark::DoNotOptimize(baseline(path)); }, 1));
            l.push_back(MedianSeconds([&] { benchmark::DoNotOptimize(store::RefreshCategory(h.ctx)); }, 1));
            o.push_back(MedianSeconds([&] { benchmark::DoNotOptimize(platform::ReadLines(path)); }, 1));
            // The same load with its photo folders listed anew, as the first
            // load of a run or the first after a photo changed.
            h.category.HeldPhotoIndexes = {};
            f.push_back(MedianSeconds([&] { benchmark::DoNotOptimize(store::RefreshCategory(h.ctx)); }, 1));
        }
        base = benchsupport::Median(b), load = benchsupport::Median(l), oldBase = benchsupport::Median(o),
        listing = benchsupport::Median(f);
    }
    state.counters["baseline_ms"] = base * 1e3;
    state.counters["load_ms"] = load * 1e3;
    state.counters["ratio"] = load / base;
    std::printf("RefreshCategory of %d sample-shaped species (%zu bytes): %.2f ms (median of 15)\n", kSpecies,
                platform::ReadFileBytes(path)->size(), load * 1e3);
    std::printf("  read into a kept buffer and split into kept views: %.3f ms, ratio %.2f (target <= 5)\n",
                base * 1e3, load / base);
    std::printf("  old baseline, ReadLines (a string per line): %.3f ms, ratio %.2f\n", oldBase * 1e3,
                load / oldBase);
    std::printf("  the same load listing its photo folders anew: %.2f ms, ratio %.2f\n", listing * 1e3,
                listing / base);
}
BENCHMARK(BM_LoadToBaselineRatio)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
