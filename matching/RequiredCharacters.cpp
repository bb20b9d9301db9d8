/*
 * Clears the flag of a species that fails a required character or a required size pair. Flags are
 * only ever set to 0 here, so a species that comes in at 0 stays out. The size pairs are gathered
 * once, before the species loop; within it the characters are tested first, and the pairs only
 * while the flag is still 1. The flags vector needs an entry for each loaded species.
 */
#include "matching/RequiredCharacters.h"

#include <algorithm>
#include <array>

namespace matching {

void ApplyRequiredCharacters(const MatchTables& tables, const MatchCriteria& criteria,
                             const std::array<std::uint8_t, kBoxes>& sizeRequired, std::vector<std::int16_t>& flags,
                             const MatchProgress& progress) {
    const store::CategoryState& cat = tables.category;
    const int n = cat.SpeciesCount;
    const store::CategoryInfo& info = store::Category(tables.index);
    const int charCount = std::min<int>(info.CharacterCount, kCharacters);
    const int boxCount = std::min<int>(info.MeasurementCount, kBoxes);
    const bool anyOr = criteria.AnyOr != 0, anyNever = criteria.AnyNever != 0;
    auto fraction = [&](double f) {
        if (progress.fraction) progress.fraction(f);
    };

    if (progress.stage) progress.stage(MatchStage::CheckingRequired);

    // The required pairs the pass tests: a pair whose minimum box is empty
    // ("0") is skipped, as in every other stage; testing it would exclude
    // every species whose stored minimum is above 0.
    struct Pair {
        int k;
        float vMin, vMax;
        std::int16_t mode;
    };
    std::array<Pair, kBoxes / 2> pairs{};
    int pairCount = 0;
    // Boxes go in twos, the minimum at an even k and the maximum at k + 1; the required mark and
    // the mode are read at the minimum's index. The bound k + 1 < boxCount leaves out an odd last
    // box and keeps the pairs within the kBoxes / 2 slots of the array.
    for (int k = 0; k + 1 < boxCount; k += 2) {
        auto idx = static_cast<std::size_t>(k);
        if (sizeRequired[idx] != 1) continue;
        float vMin = SizeValueNumber(criteria.SizeValue[idx]);
        if (!(vMin > 0.0f)) continue;
        pairs[static_cast<std::size_t>(pairCount++)] = {k, vMin, SizeValueNumber(criteria.SizeValue[idx + 1]),
                                                         criteria.SizeMode[idx]};
    }

    for (int j = 0; j < n; ++j) {
        auto sj = static_cast<std::size_t>(j);
        for (int i = 0; i < charCount; ++i) {
            auto idx = static_cast<std::size_t>(i);
            if (criteria.Required[idx] != 1) continue;
            const std::uint8_t has = cat.Characters.Get(j, i);
            const int partner = criteria.OrPartner[idx];
            // A valid OR partner decides first: either character is enough, and the never mark is
            // not read. Otherwise, once never marks are in use, a mark of 1 fails a species that
            // has the character, and a mark of 0 fails one that has 0 there.
            bool fails;
            if (anyOr && partner >= 0 && partner < kCharacters)
                fails = has != 1 && cat.Characters.Get(j, partner) != 1;
            else if (anyNever)
                fails = has == criteria.Never[idx];
            else
                fails = has != 1;
            if (fails) {
                flags[sj] = 0;
                break;
            }
        }
        if (flags[sj] == 1) {
            for (int p = 0; p < pairCount; ++p) {
                const Pair& pr = pairs[static_cast<std::size_t>(p)];
                if (!PairFits(pr.vMin, pr.vMax, pr.mode, cat.Measurements.Get(j, pr.k),
                              cat.Measurements.Get(j, pr.k + 1))) {
                    flags[sj] = 0;
                    break;
                }
            }
        }
        if (j % 30 == 0) fraction(static_cast<double>(j) / n);
    }

    fraction(1.0);
    if (progress.stage) progress.stage(MatchStage::Matching);
}

}  // namespace matching
