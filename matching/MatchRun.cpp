#include "matching/MatchRun.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "matching/RequiredCharacters.h"
#include "matching/WordSearch.h"
#include "platform/Text.h"
#include "store/TextHelpers.h"

namespace matching {

namespace {

// Species are processed in blocks so that the character columns of a block
// stay in the fastest cache and the progress bar moves between blocks. A
// multiple of 30, the step at which the bar is updated.
constexpr int kBlock = 960;

const ControlRef kShape2 = Named("shape2");
const ControlRef kShape3 = Named("shape3");
const ControlRef kPercentMatch = Named("PercentMatch");

// One ticked character and the rule that decides whether a species
// satisfies it in the stage at hand.
enum class Rule : std::uint8_t { Has, Lacks, HasEither, HasBoth, DiffersFromNever };
struct Test {
    const std::uint8_t* column;
    const std::uint8_t* partner;
    Rule rule;
    std::uint8_t never;
};

// One measurement pair whose minimum holds a value above 0.
struct PairTest {
    int k;
    float vMin;
    float vMax;
    std::int16_t mode;
};

// flag &= test, over species [from, to).
void ApplyTest(const Test& t, std::int16_t* __restrict flags, int from, int to) {
    const std::uint8_t* __restrict c = t.column;
    const std::uint8_t* __restrict q = t.partner;
    switch (t.rule) {
        case Rule::Has:
            for (int s = from; s < to; ++s) flags[s] = static_cast<std::int16_t>(flags[s] & (c[s] == 1));
            break;
        case Rule::Lacks:
            for (int s = from; s < to; ++s) flags[s] = static_cast<std::int16_t>(flags[s] & (c[s] == 0));
            break;
        case Rule::HasEither:
            for (int s = from; s < to; ++s)
                flags[s] = static_cast<std::int16_t>(flags[s] & ((c[s] == 1) | (q[s] == 1)));
            break;
        case Rule::HasBoth:
            for (int s = from; s < to; ++s)
                flags[s] = static_cast<std::int16_t>(flags[s] & ((c[s] == 1) & (q[s] == 1)));
            break;
        case Rule::DiffersFromNever:
            for (int s = from; s < to; ++s) flags[s] = static_cast<std::int16_t>(flags[s] & (c[s] != t.never));
            break;
    }
}

// points += test, over species [from, to).
void AddTest(const Test& t, std::int16_t* __restrict points, int from, int to) {
    const std::uint8_t* __restrict c = t.column;
    const std::uint8_t* __restrict q = t.partner;
    switch (t.rule) {
        case Rule::Has:
            for (int s = from; s < to; ++s) points[s] = static_cast<std::int16_t>(points[s] + (c[s] == 1));
            break;
        case Rule::Lacks:
            for (int s = from; s < to; ++s) points[s] = static_cast<std::int16_t>(points[s] + (c[s] == 0));
            break;
        case Rule::HasEither:
            for (int s = from; s < to; ++s)
                points[s] = static_cast<std::int16_t>(points[s] + ((c[s] == 1) | (q[s] == 1)));
            break;
        case Rule::HasBoth:
            for (int s = from; s < to; ++s)
                points[s] = static_cast<std::int16_t>(points[s] + ((c[s] == 1) & (q[s] == 1)));
            break;
        case Rule::DiffersFromNever:
            for (int s = from; s < to; ++s)
                points[s] = static_cast<std::int16_t>(points[s] + (c[s] != t.never));
            break;
    }
}

// Calls f(fits) shaped loops for one pair over species [from, to); `op`
// combines the fit (0/1) into the species' entry.
template <class Op>
void ForPair(const PairTest& p, const store::MeasurementTable& table, std::int16_t* __restrict out, int from, int to,
             Op op) {
    const float* __restrict mn = table.Column(p.k);
    const float* __restrict mx = table.Column(p.k + 1);
    const float vMin = p.vMin, vMax = p.vMax;
    switch (p.mode) {
        case 1:
            for (int s = from; s < to; ++s) out[s] = op(out[s], vMin > mx[s]);
            break;
        case 2:
            for (int s = from; s < to; ++s) out[s] = op(out[s], vMin < mn[s]);
            break;
        default:
            for (int s = from; s < to; ++s) out[s] = op(out[s], (vMin >= mn[s]) & (vMax <= mx[s]));
            break;
    }
}

struct And {
    std::int16_t operator()(std::int16_t a, bool b) const { return static_cast<std::int16_t>(a & static_cast<int>(b)); }
};
struct Plus {
    std::int16_t operator()(std::int16_t a, bool b) const { return static_cast<std::int16_t>(a + static_cast<int>(b)); }
};

// Progress of a block-wise pass: the bar shows the last multiple of 30
// below the block's end, as a share of the species count.
double BlockProgress(int blockEnd, int n) {
    int last = ((blockEnd - 1) / 30) * 30;
    return static_cast<double>(last) / static_cast<double>(n);
}

void EnsureSize(std::vector<std::int16_t>& v, int n) {
    if (static_cast<int>(v.size()) != n) v.assign(static_cast<std::size_t>(n), 0);
}

}  // namespace

std::string SizeValueText(float value) {
    if (value == 0.0f || std::isnan(value)) return "0";
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    return std::string(buf, ptr);
}

float SizeValueNumber(const std::string& sizeValue) { return store::ParseSingle(sizeValue).value_or(0.0f); }

SizeReading ReadSizeText(const std::string& text) {
    SizeReading r;
    std::string v = text;
    if (v.size() > 1 && v[0] == '<') {
        r.mode = 1;
        v.erase(0, 1);
    } else if (v.size() > 1 && v[0] == '>') {
        r.mode = 2;
        v.erase(0, 1);
    }
    // A text that is no number (a lone "<", ".", "#") counts as an empty box.
    r.value = SizeValueText(store::ParseSingle(v).value_or(0.0f));
    return r;
}

std::optional<int> ParsePercentText(const std::string& text) {
    auto value = store::ParseSingle(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    double rounded = std::nearbyint(static_cast<double>(*value));  // halves to even
    if (rounded > 32767.0) return 32767;
    if (rounded < -32768.0) return -32768;
    return static_cast<int>(rounded);
}

void NormaliseSizeTexts(std::string& minText, std::string& maxText) {
    if (minText.empty()) minText = "0";
    if (maxText.empty()) maxText = "0";
    if (minText == "0")
        minText = maxText;
    else if (maxText == "0")
        maxText = minText;
}

void NormaliseSizePairs(EntryFormControls& form, int measurementCount) {
    // A box is read once, and again only after the form was written to: on
    // a window each read converts the box's text.
    for (int j = 0; j < measurementCount / 2; ++j) {
        const ControlRef a = size(2 * j), b = size(2 * j + 1);
        std::string minimum = form.Text(a);
        if (minimum.empty()) {
            form.SetText(a, "0");
            minimum = form.Text(a);
        }
        std::string maximum = form.Text(b);
        if (maximum.empty()) {
            form.SetText(b, "0");
            maximum = form.Text(b);
            minimum = form.Text(a);
        }
        if (minimum == "0")
            form.SetText(a, maximum);
        else if (maximum == "0")
            form.SetText(b, minimum);
    }
}

bool ResetCandidatesForNewMatch(Program& program) {
    MatchState& m = program.match;
    const int n = program.category.SpeciesCount;
    EnsureSize(m.MatchFlags, n);
    EnsureSize(m.MatchPercent, n);
    if (program.main.RefiningMatch != 0) return false;
    m.PendingUndoFlags = m.MatchFlags;
    m.PendingUndoPercent = m.MatchPercent;
    m.PendingUndoTaken = true;
    std::fill(m.MatchFlags.begin(), m.MatchFlags.end(), std::int16_t{1});
    return true;
}

void PrepareShowMatches(Program& program, MatchServices& services) {
    if (!ResetCandidatesForNewMatch(program)) return;
    services.SetMenuEnabled(kMnuUndoLastMatch, false);
    services.SetMenuEnabled(kMnuRevertToGenusOnly, false);
}

void MatchSpecies(Program& program, EntryFormControls& form, MatchServices& services) {
    store::CategoryState& cat = program.category;
    MatchState& m = program.match;
    store::MainState& main = program.main;
    const int n = cat.SpeciesCount;

    // 1. Nothing to do without species (or without their tables).
    if (n <= 0 || cat.Characters.SpeciesCount() < n || cat.Measurements.SpeciesCount() < n) return;
    EnsureSize(m.MatchFlags, n);
    EnsureSize(m.MatchPercent, n);
    EnsureSize(m.UndoMatchFlags, n);
    EnsureSize(m.UndoMatchPercent, n);

    const store::CategoryIndex current = main.CurrentCategory;
    const bool other = current == store::kOther;
    const store::CategoryInfo& info = store::Category(current);
    const int charCount = std::min<int>(info.CharacterCount, kCharacters);
    const int boxCount = std::min<int>(info.MeasurementCount, kBoxes);

    // 2, 3. Busy pointer, the form's progress bar, the status line.
    services.SetBusy(true);
    const bool compact = main.ScreenScale == 0.8f && main.LargeScreen == 0;  // 12 twips per pixel
    // A form scaled down to fit a low work area is shorter than the bar's
    // place: the bar then keeps its distance from the form's bottom edge.
    const int top = compact ? 6725 : std::min(8200, static_cast<int>(std::lround(9000.0f * main.ScreenScale)) - 800);
    for (const ControlRef& c : {kShape2, kShape3}) {
        form.SetTop(c, top);
        if (compact) form.SetLeft(c, 225);
        form.SetVisible(c, true);
    }
    form.SetFillFraction(kShape3, 0.0);
    const std::string keptStatus = services.StatusText();
    services.ShowStatus("Matching");

    // 6. Read the form into the next criteria record: a snapshot, from here
    // on the run works on the record only.
    MatchCriteria next = m.WorkingCriteria;
    int H = 0;
    for (int i = 0; i < kCharacters; ++i) {
        next.Checked[static_cast<std::size_t>(i)] = i < charCount ? form.Value(check(i)) : 0;
        if (next.Checked[static_cast<std::size_t>(i)] == 1) ++H;
    }
    std::array<PairTest, kBoxes / 2> pairs{};
    int pairCount = 0;
    for (int k = 0; k < kBoxes; ++k) {
        auto idx = static_cast<std::size_t>(k);
        if (k < boxCount) {
            next.SizeText[idx] = form.Text(size(k));
            SizeReading r = ReadSizeText(next.SizeText[idx]);
            next.SizeMode[idx] = r.mode;
            next.SizeValue[idx] = r.value;
        } else {
            next.SizeText[idx].clear();
            next.SizeMode[idx] = 0;
            next.SizeValue[idx] = "0";
        }
    }
    for (int k = 0; k + 1 < boxCount; k += 2) {
        auto idx = static_cast<std::size_t>(k);
        float vMin = SizeValueNumber(next.SizeValue[idx]);
        if (vMin > 0.0f)
            pairs[static_cast<std::size_t>(pairCount++)] = {k, vMin, SizeValueNumber(next.SizeValue[idx + 1]),
                                                             next.SizeMode[idx]};
    }
    // Two boxes per pair that the run tests. (Counting every box that is not
    // "0" would let a pair such as "3" / "0.0" count once in the denominator
    // but score its two points, or leave a denominator of 0.)
    const int M = 2 * pairCount;
    next.TextSearch = form.Text(Named("TextSearch"));
    next.TextFamily = form.Text(Named("TextFamily"));
    next.TextSpecies = form.Text(Named("TextSpecies"));
    next.WholeWord = form.Value(Named("chkWholeWord"));
    next.MatchCase = form.Value(Named("chkMatchCase"));

    int T = 100;
    if (!other) {
        // A percent that is no number runs at 100; above 100 counts as 100.
        std::optional<int> typed = ParsePercentText(form.Text(kPercentMatch));
        T = std::clamp(typed.value_or(100), 0, 100);
        if (!typed || *typed != T) form.SetText(kPercentMatch, std::to_string(T));
    }

    // 7. Nothing to match: the last match and its undo copies stay as they are.
    if (m.FamilyFilter.empty() && m.GenusFilter.empty() && m.SearchText.empty() && H == 0 && M == 0) {
        if (m.PendingUndoTaken) {
            m.MatchFlags = m.PendingUndoFlags;
            m.MatchPercent = m.PendingUndoPercent;
            m.PendingUndoTaken = false;
        }
        services.SetBusy(false);
        services.ShowStatus(keptStatus);
        return;
    }

    // 4. Undo copies: the flags as they stood before Show Matches reset them.
    if (m.PendingUndoTaken && static_cast<int>(m.PendingUndoFlags.size()) == n &&
        static_cast<int>(m.PendingUndoPercent.size()) == n) {
        std::swap(m.UndoMatchFlags, m.PendingUndoFlags);
        std::swap(m.UndoMatchPercent, m.PendingUndoPercent);
    } else {
        std::copy(m.MatchFlags.begin(), m.MatchFlags.end(), m.UndoMatchFlags.begin());
        std::copy(m.MatchPercent.begin(), m.MatchPercent.end(), m.UndoMatchPercent.begin());
    }
    m.PendingUndoTaken = false;

    // 5. Shift the records.
    m.UndoCriteria = std::move(m.LastMatchCriteria);
    m.LastMatchCriteria = std::move(next);
    const MatchCriteria& crit = m.LastMatchCriteria;

    std::int16_t* F = m.MatchFlags.data();
    std::int16_t* P = m.MatchPercent.data();
    const bool commonOnly = program.settings.ShowCommonOnly != 0 || main.MatchCommonOnly != 0;
    auto setCandidates = [&] {
        if (!commonOnly) {
            std::fill(F, F + n, std::int16_t{1});
            return;
        }
        const auto& common = cat.CommonFlags;
        for (int s = 0; s < n; ++s)
            F[s] = static_cast<std::size_t>(s) < common.size() && common[static_cast<std::size_t>(s)] > 0;
    };
    auto countKept = [&] {
        int kept = 0;
        for (int s = 0; s < n; ++s) kept += F[s] == 1;
        return kept;
    };
    auto writePercent = [&](int t) {
        if (!other) form.SetText(kPercentMatch, std::to_string(t));
    };

    // The ticked characters with the rule each stage applies to them.
    const bool anyOr = crit.AnyOr != 0, anyAnd = crit.AnyAnd != 0, anyNever = crit.AnyNever != 0;
    std::array<Test, kCharacters> tests{};
    auto buildTests = [&](bool scoring) {
        int count = 0;
        for (int i = 0; i < charCount; ++i) {
            auto idx = static_cast<std::size_t>(i);
            if (crit.Checked[idx] != 1) continue;
            Test t{cat.Characters.Column(i), nullptr, Rule::Has, crit.Never[idx]};
            const int orP = crit.OrPartner[idx], andP = crit.AndPartner[idx];
            const bool hasOr = anyOr && orP >= 0 && orP < kCharacters;
            const bool hasAnd = anyAnd && andP >= 0 && andP < kCharacters;
            if (scoring) {
                // Never, then OR, then AND, then presence.
                if (anyNever && crit.Never[idx] == 1)
                    t.rule = Rule::Lacks;
                else if (hasOr)
                    t.rule = Rule::HasEither, t.partner = cat.Characters.Column(orP);
                else if (hasAnd)
                    t.rule = Rule::HasBoth, t.partner = cat.Characters.Column(andP);
            } else {
                // OR, then never, then presence; AND partners are ticked too.
                if (hasOr)
                    t.rule = Rule::HasEither, t.partner = cat.Characters.Column(orP);
                else if (anyNever)
                    t.rule = Rule::DiffersFromNever;
            }
            tests[static_cast<std::size_t>(count++)] = t;
        }
        return count;
    };

    int Kept = 0;
    bool keptAny = false;
    bool countCriteria = true;
    m.TextFilterProblemShown = false;

    if (T == 100) {
        // 9. Threshold 100: exclusion.
        setCandidates();
        ApplyTextFilters(program, form, services);
        std::fill(P, P + n, std::int16_t{100});
        if (H == 0 && M == 0) {
            Kept = countKept();
            countCriteria = false;
        } else {
            for (int k = 0; k < boxCount; k += 2) {
                for (int p = 0; p < pairCount; ++p)
                    if (pairs[static_cast<std::size_t>(p)].k == k)
                        ForPair(pairs[static_cast<std::size_t>(p)], cat.Measurements, F, 0, n, And{});
                form.SetFillFraction(kShape3, k / 10.0);
            }
            if (H > 0) {
                const int testCount = buildTests(false);
                for (int from = 0; from < n; from += kBlock) {
                    const int to = std::min(n, from + kBlock);
                    for (int t = 0; t < testCount; ++t) ApplyTest(tests[static_cast<std::size_t>(t)], F, from, to);
                    form.SetFillFraction(kShape3, BlockProgress(to, n));
                }
            }
            Kept = countKept();
            if (Kept > 0) {
                keptAny = true;
            } else {
                T = 90;
                writePercent(T);
            }
            form.SetFillFraction(kShape3, 1.0);
        }
    }

    if (T < 100) {
        // 10. Below 100: scoring.
        setCandidates();
        ApplyTextFilters(program, form, services);
        if (m.WorkingCriteria.AnyRequired != 0) ApplyRequiredCharacters(program, form, services);
        m.CandidateMask.resize(static_cast<std::size_t>(n));
        std::uint8_t* mask = m.CandidateMask.data();
        for (int s = 0; s < n; ++s) mask[s] = static_cast<std::uint8_t>(F[s] == 1);
        std::fill(P, P + n, std::int16_t{0});

        const int denominator = H + M / 2;
        if (H + M > 0 && denominator > 0) {
            const int testCount = buildTests(true);
            for (int from = 0; from < n; from += kBlock) {
                const int to = std::min(n, from + kBlock);
                for (int t = 0; t < testCount; ++t) AddTest(tests[static_cast<std::size_t>(t)], P, from, to);
                if (!other)
                    for (int p = 0; p < pairCount; ++p)
                        ForPair(pairs[static_cast<std::size_t>(p)], cat.Measurements, P, from, to, Plus{});
                // points x 100 div D >= T exactly when points x 100 >= T x D.
                const std::int32_t needed = static_cast<std::int32_t>(T) * denominator;
                int kept = 0;
                for (int s = from; s < to; ++s) {
                    const std::int32_t points = P[s] & -static_cast<std::int16_t>(mask[s]);
                    const bool keep = (points * 100 >= needed) & (mask[s] != 0);
                    P[s] = ScorePercent(points, denominator);
                    F[s] = keep;
                    kept += keep;
                }
                Kept += kept;
                form.SetFillFraction(kShape3, BlockProgress(to, n));
            }
            keptAny = Kept > 0;
        }
        form.SetFillFraction(kShape3, 1.0);

        // The recount flags the candidates of this stage only: a typed
        // threshold of 0 must not bring back species the filters removed.
        auto recount = [&] {
            for (int s = 0; s < n; ++s)
                if (mask[s] && P[s] >= T) {
                    F[s] = 1;
                    ++Kept;
                    keptAny = true;
                }
        };
        while (!keptAny) {
            if (T <= 10) {
                keptAny = true;
            } else {
                T -= 10;
                writePercent(T);
            }
            recount();
        }
        if (m.ReduceRematch != 0) {
            while (m.LastMatchCount >= Kept && T > 10) {
                T -= 10;
                Kept = 0;
                writePercent(T);
                recount();
            }
        }
    }

    // 11.
    if (countCriteria) m.CriteriaCount = static_cast<std::int16_t>(H + M / 2);

    // 12. Finish.
    form.SetVisible(kShape2, false);
    form.SetVisible(kShape3, false);
    services.SetBusy(false);
    if (!other) services.SetMenuEnabled(kMnuBestCharacters, true);
    services.SetMenuEnabled(kMnuChangeTheMatch, true);
    services.SetMenuEnabled(kMnuViewCharactersChecked, true);
    services.SetMenuEnabled(kMnuMatchCommonOnly, !commonOnly);
    services.SetMenuEnabled(kMnuMatchAllSpecies, commonOnly);
    main.UndoMatchCommonOnly = store::kFalse;
    if (m.MatchMade != 0) services.SetMenuEnabled(kMnuUndoLastMatch, true);
    m.MatchMade = store::kTrue;
    services.SetControlVisible(kCmdReducePercentBy10, true);
    services.SetControlCaption(kLblPercentUsed, "Matched at " + std::to_string(T) + " %");
    services.SetControlVisible(kLblPercentUsed, true);
    m.LastMatchCriteria.PercentMatch = static_cast<std::int16_t>(T);
    services.SetMenuEnabled(kMnuListSelectedSpecies, true);
    services.UncheckListMenus();
    services.SetMenuChecked(kMnuListSelectedSpecies, true);
    main.CurrentListMode = 4;
    services.ShowList();
    m.LastMatchCount = static_cast<std::int16_t>(Kept);
}

void ReducePercentAndRematch(Program& program, EntryFormControls& form, MatchServices& services,
                             const std::function<void()>& showMatches) {
    (void)services;
    if (program.main.CurrentCategory == store::kOther) return;
    std::optional<int> percent = ParsePercentText(form.Text(kPercentMatch));
    if (!percent || *percent < 11) return;

    MatchState& m = program.match;
    m.WorkingCriteria = m.LastMatchCriteria;
    const MatchCriteria& crit = m.WorkingCriteria;
    const store::CategoryInfo& info = store::Category(program.main.CurrentCategory);
    for (int i = 0; i < std::min<int>(info.CharacterCount, kCharacters); ++i)
        form.SetValue(check(i), crit.Checked[static_cast<std::size_t>(i)]);
    for (int k = 0; k < std::min<int>(info.MeasurementCount, kBoxes); ++k)
        form.SetText(size(k), crit.SizeText[static_cast<std::size_t>(k)]);
    form.SetText(Named("TextSearch"), crit.TextSearch);
    form.SetText(Named("TextFamily"), crit.TextFamily);
    form.SetText(Named("TextSpecies"), crit.TextSpecies);
    form.SetValue(Named("chkMatchCase"), crit.MatchCase);
    form.SetValue(Named("chkWholeWord"), crit.WholeWord);
    form.SetText(Named("lblChoose"), " ");
    form.SetVisible(kPercentMatch, true);
    form.SetVisible(Named("lblPercent"), true);
    // Read again: the check boxes' clicks may have reloaded the form.
    percent = ParsePercentText(form.Text(kPercentMatch));
    form.SetText(kPercentMatch, std::to_string(percent.value_or(100) - 10));

    m.ReduceRematch = store::kTrue;
    if (showMatches) showMatches();
    m.ReduceRematch = store::kFalse;
}

}  // namespace matching
