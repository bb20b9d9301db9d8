#include "matching/RequiredCharacters.h"

#include <algorithm>
#include <array>

#include "matching/MatchRun.h"

namespace matching {

void ApplyRequiredCharacters(Program& program, EntryFormControls& form, MatchServices& services) {
    MatchState& m = program.match;
    const store::CategoryState& cat = program.category;
    const int n = cat.SpeciesCount;
    const store::CategoryInfo& info = store::Category(program.main.CurrentCategory);
    const int charCount = std::min<int>(info.CharacterCount, kCharacters);
    const int boxCount = std::min<int>(info.MeasurementCount, kBoxes);
    const MatchCriteria& marks = m.WorkingCriteria;
    const MatchCriteria& sizes = m.LastMatchCriteria;
    const bool anyOr = marks.AnyOr != 0, anyNever = marks.AnyNever != 0;

    services.SetBusy(true);
    services.ShowProgressBar();
    services.ShowStatus("Checking for required, negative and linked");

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
    for (int k = 0; k + 1 < boxCount; k += 2) {
        auto idx = static_cast<std::size_t>(k);
        if (m.SizeRequired[idx] != 1) continue;
        float vMin = SizeValueNumber(sizes.SizeValue[idx]);
        if (!(vMin > 0.0f)) continue;
        pairs[static_cast<std::size_t>(pairCount++)] = {k, vMin, SizeValueNumber(sizes.SizeValue[idx + 1]),
                                                         sizes.SizeMode[idx]};
    }

    for (int j = 0; j < n; ++j) {
        auto sj = static_cast<std::size_t>(j);
        for (int i = 0; i < charCount; ++i) {
            auto idx = static_cast<std::size_t>(i);
            if (marks.Required[idx] != 1) continue;
            const std::uint8_t has = cat.Characters.Get(j, i);
            const int partner = marks.OrPartner[idx];
            bool fails;
            if (anyOr && partner >= 0 && partner < kCharacters)
                fails = has != 1 && cat.Characters.Get(j, partner) != 1;
            else if (anyNever)
                fails = has == marks.Never[idx];
            else
                fails = has != 1;
            if (fails) {
                m.MatchFlags[sj] = 0;
                break;
            }
        }
        if (m.MatchFlags[sj] == 1) {
            for (int p = 0; p < pairCount; ++p) {
                const Pair& pr = pairs[static_cast<std::size_t>(p)];
                if (!PairFits(pr.vMin, pr.vMax, pr.mode, cat.Measurements.Get(j, pr.k),
                              cat.Measurements.Get(j, pr.k + 1))) {
                    m.MatchFlags[sj] = 0;
                    break;
                }
            }
        }
        if (j % 30 == 0) services.SetProgressFill(static_cast<double>(j) / n);
    }

    services.SetProgressFill(1.0);
    form.SetFillFraction(Named("Shape6"), 1.0);
    services.SetBusy(false);
    services.ShowStatus("Matching");
    services.HideProgressBar();
}

}  // namespace matching
