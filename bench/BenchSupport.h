#pragma once
// Helpers the benchmarks share.
#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/support/StoreFixture.h"

namespace benchsupport {

// A made-up word of `letters` small letters, different for each i below
// 26^letters: names for generated species.
inline std::string Word(int i, int letters = 3) {
    std::string w;
    for (int k = 0; k < letters; ++k) {
        w += static_cast<char>('a' + i % 26);
        i /= 26;
    }
    return w;
}

// The median of several timings (the upper one of an even count).
inline double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The median wall time of several runs of one operation, for benchmarks that
// set an operation against its baseline in one run on the same machine state.
inline double MedianSeconds(const std::function<void()>& f, int runs) {
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        auto a = std::chrono::steady_clock::now();
        f();
        t.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count());
    }
    return Median(std::move(t));
}

// A gilled category of `count` species whose records are shaped like the
// sample data's: 19 lines of about 1,300 bytes in all, names with authors
// and synonyms, a range in the notes. About 30 % of the 498 characters are
// shown by each species, and every 50th shows all of `ticked`; five size
// pairs of random lengths.
template <std::size_t N>
std::vector<testsupport::FixtureSpecies> SampleShapedGilled(int count, const std::array<int, N>& ticked) {
    std::vector<testsupport::FixtureSpecies> out;
    out.reserve(static_cast<std::size_t>(count));
    std::mt19937 random(42);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_real_distribution<float> length(0.5f, 4.0f);
    const char* parts[] = {"Cap", "Flesh", "Gills", "Stem", "Veil", "Odor", "Taste", "Edibility", "Habitat",
                           "Spore deposit", "Microscopic", "Named for", "Similar", "Sources"};
    for (int i = 0; i < count; ++i) {
        testsupport::FixtureSpecies s;
        const std::string genus = "Genus" + Word(i / 40);
        s.Latin = genus + " " + Word(i) + "ensis (Fr.) Quel.; =Agaricus " + Word(i) + "us Pers.";
        s.English = "Common " + Word(i) + " Mushroom, 'Little " + Word(i) + "'";
        s.Notes = "Common in mixed woods, often in troops.^ Fruits late summer to autumn. RANGE WA, OR, BC, "
                  "ID, MT, CA, Mexico";
        for (int j = 0; j < 14; ++j)
            s.Lines[5 + j] = std::string(parts[j]) + " " + Word(i) +
                             ", smooth to fibrillose, whitish to buff, darker with age.";
        for (int c = 0; c < 498; ++c)
            if (percent(random) < 30 ||
                (i % 50 == 0 && std::find(ticked.begin(), ticked.end(), c) != ticked.end()))
                s.Characters.push_back(c);
        for (std::size_t k = 0; k < 10; k += 2) {
            s.Sizes[k] = length(random);
            s.Sizes[k + 1] = s.Sizes[k] + length(random);
        }
        out.push_back(std::move(s));
    }
    return testsupport::SortedByBareName(std::move(out));
}

// The gilled photographs of every fourth species of SampleShapedGilled.
inline std::vector<std::string> SampleShapedPhotos(int count) {
    std::vector<std::string> photos;
    for (int i = 0; i < count; i += 4) photos.push_back("Genus" + Word(i / 40) + " " + Word(i) + "ensis # Tester.jpg");
    return photos;
}

}  // namespace benchsupport
