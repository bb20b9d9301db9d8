// The match run on a large generated category (5,000 species x 498
// characters, 10 ticked characters, two size pairs) at 100 % and at 70 %,
// against a baseline that only reads the matrix bytes and sizes the match
// must read. Prints both times and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <string>

#include "matching/MatchRun.h"

// Counts the allocations of the program, to show that a run makes none per
// species. (The replacement pair is malloc/free on both sides; the compiler
// cannot see that through the inlined standard containers.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
static std::size_t g_allocations = 0;
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace matching;

constexpr int kSpecies = 5000;
constexpr std::array<int, 10> kTicked{3, 17, 40, 88, 120, 201, 260, 333, 402, 470};

struct Stage {
    Program program;
    MatchCriteria criteria;  // what the entry form holds

    Stage() {
        program.main.CurrentCategory = store::kGilled;
        auto& c = program.category;
        c.SpeciesCount = kSpecies;
        c.Characters.Reset(kSpecies);
        c.Measurements.Reset(kSpecies);
        c.CommonFlags.assign(kSpecies, 0);
        std::mt19937 random(42);
        std::uniform_int_distribution<int> percent(0, 99);
        std::uniform_real_distribution<float> length(0.5f, 4.0f);
        for (int s = 0; s < kSpecies; ++s) {
            for (int i = 0; i < kCharacters; ++i)
                if (percent(random) < 30) c.Characters.Set(s, i, 1);
            if (s % 50 == 0)  // a few species have every ticked character
                for (int i : kTicked) c.Characters.Set(s, i, 1);
            for (int k = 0; k < kBoxes; k += 2) {
                float min = length(random);
                c.Measurements.Set(s, k, min);
                c.Measurements.Set(s, k + 1, min + length(random));
            }
        }
        program.match.RecreateMatchArrays(kSpecies);
        for (int i : kTicked) criteria.Checked[static_cast<std::size_t>(i)] = 1;
        criteria.SizeText = {"2", "3", "0", "0", "0", "0", "5", "6", "0", "0"};
    }

    // The run on the criteria, its result kept as the last match.
    void Match(const char* percent) {
        MatchResult result = matching::Match(TablesOf(program), RequestFor(program, criteria, percent));
        RecordMatch(program, result);
    }
};

Stage& TheStage() {
    static Stage stage;
    return stage;
}

// The baseline is compiled at its fastest whatever the build type: GCC is
// told per function; Clang, which has no such attribute, vectorises the
// loops at -O2 already.
#if defined(__clang__)
#define FENDREL_FASTEST [[gnu::noinline]]
#else
#define FENDREL_FASTEST [[gnu::noinline, gnu::optimize("O3")]]
#endif

// Reads what a run must read: the ticked columns and the sizes of the two
// tested pairs, once each, as fast as the machine reads them (vectorised).
FENDREL_FASTEST long Baseline(const Stage& st) {
    const auto& c = st.program.category;
    unsigned sum = 0;
    for (int i : kTicked) {
        const std::uint8_t* col = c.Characters.Column(i);
        for (int s = 0; s < kSpecies; ++s) sum += col[s];
    }
    int positive = 0;
    for (int k : {0, 1, 6, 7}) {
        const float* col = c.Measurements.Column(k);
        for (int s = 0; s < kSpecies; ++s) positive += col[s] > 0.0f;
    }
    return static_cast<long>(sum) + positive;
}

void BM_Baseline(benchmark::State& state) {
    Stage& st = TheStage();
    for (auto _ : state) benchmark::DoNotOptimize(Baseline(st));
}
BENCHMARK(BM_Baseline);

void BM_MatchAt100(benchmark::State& state) {
    Stage& st = TheStage();
    for (auto _ : state) {
        st.Match("100");
        benchmark::DoNotOptimize(st.program.match.MatchFlags.data());
    }
    state.counters["kept"] = st.program.match.LastMatchCount;
}
BENCHMARK(BM_MatchAt100);

void BM_MatchAt70(benchmark::State& state) {
    Stage& st = TheStage();
    for (auto _ : state) {
        st.Match("70");
        benchmark::DoNotOptimize(st.program.match.MatchFlags.data());
    }
    state.counters["kept"] = st.program.match.LastMatchCount;
}
BENCHMARK(BM_MatchAt70);

// Time of one call: the best of several batches, so that other work on the
// machine does not count against either side of the ratio.
template <class F>
double BestMicroseconds(F&& f) {
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < 50; ++i) f();  // warm up
    double best = 1e300;
    for (int batch = 0; batch < 9; ++batch) {
        const int reps = 300;
        auto start = Clock::now();
        for (int i = 0; i < reps; ++i) f();
        std::chrono::duration<double, std::micro> spent = Clock::now() - start;
        best = std::min(best, spent.count() / reps);
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    Stage& st = TheStage();
    long sink = 0;
    const double base = BestMicroseconds([&] {
        benchmark::DoNotOptimize(&st);
        sink += Baseline(st);
        benchmark::ClobberMemory();
    });
    const double at100 = BestMicroseconds([&] { st.Match("100"); });
    const double at70 = BestMicroseconds([&] { st.Match("70"); });
    benchmark::DoNotOptimize(sink);
    std::size_t before = g_allocations;
    st.Match("100");
    const std::size_t at100Allocations = g_allocations - before;
    before = g_allocations;
    st.Match("70");
    const std::size_t at70Allocations = g_allocations - before;
    std::printf("\nMatch of %d species x %d characters, %zu ticked, two size pairs\n", kSpecies, kCharacters,
                kTicked.size());
    std::printf("  baseline (reading the bytes and sizes)  %8.2f us\n", base);
    std::printf("  Match at 100 %%                         %8.2f us   ratio %.2f\n", at100, at100 / base);
    std::printf("  Match at 70 %%                          %8.2f us   ratio %.2f\n", at70, at70 / base);
    std::printf("  allocations in one run: %zu at 100 %%, %zu at 70 %% (none per species: the result's arrays)\n", at100Allocations,
                at70Allocations);
    std::printf("  target: ratio at most 3, well under 1000 us\n");
    return 0;
}
