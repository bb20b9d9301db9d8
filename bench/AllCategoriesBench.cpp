// The commands that read the whole key, on fifteen generated categories of
// 2,000 species each: the index of all categories against reading its 45
// name files (target 3x), the search of all categories against reading the
// 15 record files (target 3x), and the tree of all categories against
// reading its 30 name files (target 5x). Each baseline is work its command
// cannot avoid: the index and the tree split their files into lines, the
// search only needs the files' bytes. Prints the three ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "platform/Files.h"
#include "store/CategoryLoad.h"
#include "store/NameLists.h"
#include "store/RecordFile.h"
#include "tests/support/StoreFixture.h"
#include "tests/support/TempDir.h"
#include "views/allcategories/NameIndex.h"
#include "views/allcategories/SearchAll.h"
#include "views/allcategories/TaxonTree.h"

namespace {

constexpr int kSpecies = 2000;

std::string Word(int i) {
    std::string w;
    for (int k = 0; k < 3; ++k) {
        w += static_cast<char>('a' + i % 26);
        i /= 26;
    }
    return w;
}

std::string Capital(std::string w) {
    w[0] = static_cast<char>(w[0] - 'a' + 'A');
    return w;
}

// Forty species a genus, five genera a family, four families an order; a
// few classes and phyla, and a second kingdom in OTHER.
std::string FamilyLine(store::CategoryIndex k, int i) {
    const int genus = i / 40, family = genus / 5, order = family / 4;
    const std::string f = Capital(Word(family + 100 * k)) + "aceae";
    const std::string o = Capital(Word(order + 100 * k)) + "ales";
    if (k == store::kGilled) return f + " of Order " + o;
    std::string line = f + ", Order " + o + ", Class " + (order % 2 ? "Agaricomycetes" : "Pezizomycetes") +
                       ", Phylum " + (order % 2 ? "Basidiomycota" : "Ascomycota");
    if (k == store::kOther && order % 3 == 0) line = f + ", Order " + o + ", Class Myxomycetes, Phylum Amoebozoa, Kingdom Protozoa";
    return line;
}

struct Data {
    testsupport::TempDir dir;
    std::vector<std::string> nameFiles, treeFiles, recordFiles;
    Data() {
        testsupport::FixtureOptions options;
        for (store::CategoryIndex k = 0; k < store::kCategoryCount; ++k) {
            auto& category = options.Category(k);
            for (int i = 0; i < kSpecies; ++i) {
                testsupport::FixtureSpecies s;
                const std::string genus = "G" + store::CategoryPrefix(k) + Word(i / 40);
                s.Latin = genus + " " + Word(i) + "ensis (Fr.) Quel.; =Agaricus " + Word(i) + "us Pers.";
                s.English = "Common " + Word(i) + " Mushroom";
                s.Family = FamilyLine(k, i);
                s.Notes = "Common in woods.^ Fruits in autumn. RANGE WA, OR, BC, Mexico";
                category.Species.push_back(std::move(s));
            }
        }
        options.GilledPhotos.clear();
        options.NongilledPhotos.clear();
        testsupport::WriteFixtureDataFolder(dir.path(), options);
        // The derived name files, as the data store writes them.
        testsupport::StoreHarness h(dir.path(), store::kGilled);
        if (!store::RefreshAllCategories(h.ctx)) std::fprintf(stderr, "the generated data did not load\n");
        for (store::CategoryIndex k = 0; k < store::kCategoryCount; ++k) {
            for (auto suffix : {store::kLatinNamesSuffix, store::kSpeciesNamesSuffix, store::kAlternateNamesSuffix})
                nameFiles.push_back(store::DerivedFilePath(dir.path(), k, suffix));
            for (auto suffix : {store::kFamilyOrderSuffix, store::kLatinNamesSuffix})
                treeFiles.push_back(store::DerivedFilePath(dir.path(), k, suffix));
            recordFiles.push_back(store::RecordFilePath(dir.path(), k));
        }
    }
};

Data& Shared() {
    static Data data;
    return data;
}

void ReadLinesOf(const std::vector<std::string>& files) {
    for (const auto& f : files) benchmark::DoNotOptimize(platform::ReadLines(f));
}
void ReadBytesOf(const std::vector<std::string>& files) {
    for (const auto& f : files) benchmark::DoNotOptimize(platform::ReadFileBytes(f));
}
views::TaxonTreeRequest AllCategories() {
    views::TaxonTreeRequest r;
    r.DataFolder = Shared().dir.path();
    r.AllCategories = true;
    r.SpeciesCount = kSpecies;
    r.CurrentSpeciesName = "Ggilabc abcensis";
    return r;
}

void BM_ReadIndexFiles(benchmark::State& state) {
    for (auto _ : state) ReadLinesOf(Shared().nameFiles);
}
BENCHMARK(BM_ReadIndexFiles)->Unit(benchmark::kMillisecond);

void BM_GenerateIndex(benchmark::State& state) {
    std::size_t n = 0;
    for (auto _ : state) n = views::GenerateIndex(Shared().dir.path()).size();
    state.counters["entries"] = static_cast<double>(n);
}
BENCHMARK(BM_GenerateIndex)->Unit(benchmark::kMillisecond);

void BM_ReadRecordFiles(benchmark::State& state) {
    for (auto _ : state) ReadBytesOf(Shared().recordFiles);
}
BENCHMARK(BM_ReadRecordFiles)->Unit(benchmark::kMillisecond);

void BM_SearchAllCategories(benchmark::State& state, const char* text) {
    std::size_t lines = 0;
    for (auto _ : state) lines = views::SearchAllCategories(Shared().dir.path(), text).Lines.size();
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK_CAPTURE(BM_SearchAllCategories, name, "abcensis")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchAllCategories, keyword, "habitat")->Unit(benchmark::kMillisecond);

void BM_ReadTreeFiles(benchmark::State& state) {
    for (auto _ : state) ReadLinesOf(Shared().treeFiles);
}
BENCHMARK(BM_ReadTreeFiles)->Unit(benchmark::kMillisecond);

void BM_BuildTaxonTreeAllCategories(benchmark::State& state) {
    std::size_t n = 0;
    for (auto _ : state) n = views::BuildTaxonTree(AllCategories()).Nodes.size();
    state.counters["nodes"] = static_cast<double>(n);
}
BENCHMARK(BM_BuildTaxonTreeAllCategories)->Unit(benchmark::kMillisecond);

// Each command and its baseline in one run, so the ratio is measured on the
// same machine state.
using benchsupport::MedianSeconds;

void Ratio(benchmark::State& state, const char* what, double target, const std::function<void()>& command,
           const std::function<void()>& baseline) {
    double work = 0, base = 0;
    for (auto _ : state) {
        base = MedianSeconds(baseline, 11);
        work = MedianSeconds(command, 11);
    }
    state.counters["baseline_ms"] = base * 1e3;
    state.counters["command_ms"] = work * 1e3;
    state.counters["ratio"] = work / base;
    std::printf("%s %.2f ms, baseline %.2f ms, ratio %.2f (target <= %.0f)\n", what, work * 1e3, base * 1e3,
                work / base, target);
}

void BM_IndexRatio(benchmark::State& state) {
    Ratio(state, "Index of all categories", 3, [] { benchmark::DoNotOptimize(views::GenerateIndex(Shared().dir.path())); },
          [] { ReadLinesOf(Shared().nameFiles); });
}
BENCHMARK(BM_IndexRatio)->Iterations(1)->Unit(benchmark::kMillisecond);

// A name found in 15 records, and a keyword found in every record.
void BM_SearchRatio(benchmark::State& state) {
    Ratio(state, "Search all categories for a name", 3,
          [] { benchmark::DoNotOptimize(views::SearchAllCategories(Shared().dir.path(), "abcensis")); },
          [] { ReadBytesOf(Shared().recordFiles); });
}
BENCHMARK(BM_SearchRatio)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SearchEverySpeciesRatio(benchmark::State& state) {
    Ratio(state, "Search all categories for a keyword", 3,
          [] { benchmark::DoNotOptimize(views::SearchAllCategories(Shared().dir.path(), "habitat")); },
          [] { ReadBytesOf(Shared().recordFiles); });
}
BENCHMARK(BM_SearchEverySpeciesRatio)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TreeRatio(benchmark::State& state) {
    Ratio(state, "Tree of all categories", 5, [] { benchmark::DoNotOptimize(views::BuildTaxonTree(AllCategories())); },
          [] { ReadLinesOf(Shared().treeFiles); });
}
BENCHMARK(BM_TreeRatio)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
