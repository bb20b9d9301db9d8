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

void NormaliseSizePairs(std::array<std::string, kBoxes>& texts, int measurementCount) {
    const int pairs = std::min(measurementCount, kBoxes) / 2;
    for (int j = 0; j < pairs; ++j)
        NormaliseSizeTexts(texts[static_cast<std::size_t>(2 * j)], texts[static_cast<std::size_t>(2 * j + 1)]);
}

TextFilters TextFiltersOf(const MatchState& m) {
    TextFilters f;
    f.SearchText = m.SearchText;
    f.SearchSection = m.SearchSection;
    f.SearchPhrase1 = m.SearchPhrase1;
    f.SearchPhrase2 = m.SearchPhrase2;
    f.SearchAnd = m.SearchAnd != 0;
    f.SearchOr = m.SearchOr != 0;
    f.FamilyFilter = m.FamilyFilter;
    f.GenusFilter = m.GenusFilter;
    return f;
}

namespace {

// One run: its inputs, what it read from the criteria, and its result.
struct Run {
    Run(const MatchTables& t, const MatchRequest& r, const MatchProgress& p, MatchResult& o)
        : tables(t), request(r), progress(p), out(o) {}
    const MatchTables& tables;
    const MatchRequest& request;
    const MatchProgress& progress;
    MatchResult& out;
    int n = 0;
    int charCount = 0;
    int boxCount = 0;
    bool other = false;
    int H = 0;  // ticked characters
    int M = 0;  // two boxes for each pair the run tests
    std::array<PairTest, kBoxes / 2> pairs{};
    int pairCount = 0;
    std::vector<std::uint8_t> mask;  // the candidates of the scoring stage

    void Fraction(double f) const {
        if (progress.fraction) progress.fraction(f);
    }
    void Stage(MatchStage s) const {
        if (progress.stage) progress.stage(s);
    }
};

// The criteria as the run uses them: ticks beyond the form's characters
// and boxes beyond its sizes count as empty; each size text gives its mode
// and value. Counts the ticks and collects the pairs the run tests.
void ReadCriteria(Run& r) {
    MatchCriteria& c = r.out.criteria;
    for (int i = 0; i < kCharacters; ++i) {
        auto idx = static_cast<std::size_t>(i);
        if (i >= r.charCount) c.Checked[idx] = 0;
        if (c.Checked[idx] == 1) ++r.H;
    }
    for (int k = 0; k < kBoxes; ++k) {
        auto idx = static_cast<std::size_t>(k);
        if (k < r.boxCount) {
            SizeReading reading = ReadSizeText(c.SizeText[idx]);
            c.SizeMode[idx] = reading.mode;
            c.SizeValue[idx] = reading.value;
        } else {
            c.SizeText[idx].clear();
            c.SizeMode[idx] = 0;
            c.SizeValue[idx] = "0";
        }
    }
    for (int k = 0; k + 1 < r.boxCount; k += 2) {
        auto idx = static_cast<std::size_t>(k);
        float vMin = SizeValueNumber(c.SizeValue[idx]);
        if (vMin > 0.0f)
            r.pairs[static_cast<std::size_t>(r.pairCount++)] = {k, vMin, SizeValueNumber(c.SizeValue[idx + 1]),
                                                                 c.SizeMode[idx]};
    }
    // Two boxes per pair that the run tests. (Counting every box that is not
    // "0" would let a pair such as "3" / "0.0" count once in the denominator
    // but score its two points, or leave a denominator of 0.)
    r.M = 2 * r.pairCount;
}

// The threshold the run starts at: a percent that is no number runs at
// 100; above 100 counts as 100. The Other category always runs at 100.
int StartingPercent(const Run& r) {
    if (r.other) return 100;
    return std::clamp(ParsePercentText(r.request.percentText).value_or(100), 0, 100);
}

// Every species a candidate, or only the common ones when asked.
void SetCandidates(Run& r) {
    std::vector<std::int16_t>& flags = r.out.flags;
    if (!r.request.commonOnly) {
        std::fill(flags.begin(), flags.end(), std::int16_t{1});
        return;
    }
    const auto& common = r.tables.category.CommonFlags;
    for (int s = 0; s < r.n; ++s)
        flags[static_cast<std::size_t>(s)] =
            static_cast<std::size_t>(s) < common.size() && common[static_cast<std::size_t>(s)] > 0;
}

int CountKept(const Run& r) {
    return static_cast<int>(std::count(r.out.flags.begin(), r.out.flags.end(), std::int16_t{1}));
}

// The ticked characters with the rule each stage applies to them.
int BuildTests(const Run& r, bool scoring, std::array<Test, kCharacters>& tests) {
    const MatchCriteria& crit = r.out.criteria;
    const store::CharacterMatrix& chars = r.tables.category.Characters;
    const bool anyOr = crit.AnyOr != 0, anyAnd = crit.AnyAnd != 0, anyNever = crit.AnyNever != 0;
    int count = 0;
    for (int i = 0; i < r.charCount; ++i) {
        auto idx = static_cast<std::size_t>(i);
        if (crit.Checked[idx] != 1) continue;
        Test t{chars.Column(i), nullptr, Rule::Has, crit.Never[idx]};
        const int orP = crit.OrPartner[idx], andP = crit.AndPartner[idx];
        const bool hasOr = anyOr && orP >= 0 && orP < kCharacters;
        const bool hasAnd = anyAnd && andP >= 0 && andP < kCharacters;
        if (scoring) {
            // Never, then OR, then AND, then presence.
            if (anyNever && crit.Never[idx] == 1)
                t.rule = Rule::Lacks;
            else if (hasOr)
                t.rule = Rule::HasEither, t.partner = chars.Column(orP);
            else if (hasAnd)
                t.rule = Rule::HasBoth, t.partner = chars.Column(andP);
        } else {
            // OR, then never, then presence; AND partners are ticked too.
            if (hasOr)
                t.rule = Rule::HasEither, t.partner = chars.Column(orP);
            else if (anyNever)
                t.rule = Rule::DiffersFromNever;
        }
        tests[static_cast<std::size_t>(count++)] = t;
    }
    return count;
}

// Threshold 100: a species stays when it fits every pair and satisfies
// every tick. False when none stays.
bool Exclude(Run& r) {
    std::int16_t* F = r.out.flags.data();
    const int n = r.n;
    for (int k = 0; k < r.boxCount; k += 2) {
        for (int p = 0; p < r.pairCount; ++p)
            if (r.pairs[static_cast<std::size_t>(p)].k == k)
                ForPair(r.pairs[static_cast<std::size_t>(p)], r.tables.category.Measurements, F, 0, n, And{});
        r.Fraction(k / 10.0);
    }
    if (r.H > 0) {
        std::array<Test, kCharacters> tests;
        const int testCount = BuildTests(r, false, tests);
        for (int from = 0; from < n; from += kBlock) {
            const int to = std::min(n, from + kBlock);
            for (int t = 0; t < testCount; ++t) ApplyTest(tests[static_cast<std::size_t>(t)], F, from, to);
            r.Fraction(BlockProgress(to, n));
        }
    }
    r.out.kept = CountKept(r);
    r.Fraction(1.0);
    return r.out.kept > 0;
}

// Below 100: every candidate scores a point for each tick it satisfies
// and two for each pair it fits; it stays when its percent reaches T.
void Score(Run& r, int T) {
    const int n = r.n;
    std::int16_t* F = r.out.flags.data();
    std::int16_t* P = r.out.percent.data();
    r.mask.resize(static_cast<std::size_t>(n));
    std::uint8_t* mask = r.mask.data();
    for (int s = 0; s < n; ++s) mask[s] = static_cast<std::uint8_t>(F[s] == 1);
    std::fill(P, P + n, std::int16_t{0});
    r.out.kept = 0;

    const int denominator = r.H + r.M / 2;
    if (r.H + r.M > 0 && denominator > 0) {
        std::array<Test, kCharacters> tests;
        const int testCount = BuildTests(r, true, tests);
        // points x 100 div D >= T exactly when points x 100 >= T x D.
        const std::int32_t needed = static_cast<std::int32_t>(T) * denominator;
        for (int from = 0; from < n; from += kBlock) {
            const int to = std::min(n, from + kBlock);
            for (int t = 0; t < testCount; ++t) AddTest(tests[static_cast<std::size_t>(t)], P, from, to);
            if (!r.other)
                for (int p = 0; p < r.pairCount; ++p)
                    ForPair(r.pairs[static_cast<std::size_t>(p)], r.tables.category.Measurements, P, from, to, Plus{});
            int kept = 0;
            for (int s = from; s < to; ++s) {
                const std::int32_t points = P[s] & -static_cast<std::int16_t>(mask[s]);
                const bool keep = (points * 100 >= needed) & (mask[s] != 0);
                P[s] = ScorePercent(points, denominator);
                F[s] = keep;
                kept += keep;
            }
            r.out.kept += kept;
            r.Fraction(BlockProgress(to, n));
        }
    }
    r.Fraction(1.0);
}

// Lowers the threshold by tens while nothing is kept (down to 10), and in
// Reduce mode on until more species match than last time. Returns the
// threshold it ends at. The recount flags the candidates of the scoring
// stage only: a typed threshold of 0 must not bring back species the
// filters removed.
int Lower(Run& r, int T) {
    std::int16_t* F = r.out.flags.data();
    const std::int16_t* P = r.out.percent.data();
    const std::uint8_t* mask = r.mask.data();
    bool keptAny = r.out.kept > 0;
    auto recount = [&] {
        for (int s = 0; s < r.n; ++s)
            if (mask[s] && P[s] >= T) {
                F[s] = 1;
                ++r.out.kept;
                keptAny = true;
            }
    };
    while (!keptAny) {
        if (T <= 10)
            keptAny = true;
        else
            T -= 10;
        recount();
    }
    if (r.request.reduce) {
        while (r.request.lastMatchCount >= r.out.kept && T > 10) {
            T -= 10;
            r.out.kept = 0;
            recount();
        }
    }
    return T;
}

}  // namespace

MatchResult Match(const MatchTables& tables, const MatchRequest& request, const MatchProgress& progress) {
    MatchResult out;
    const store::CategoryState& cat = tables.category;
    const int n = cat.SpeciesCount;
    // Nothing to do without species (or without their tables).
    if (n <= 0 || cat.Characters.SpeciesCount() < n || cat.Measurements.SpeciesCount() < n) return out;

    Run r(tables, request, progress, out);
    r.n = n;
    r.other = tables.index == store::kOther;
    const store::CategoryInfo& info = store::Category(tables.index);
    r.charCount = std::min<int>(info.CharacterCount, kCharacters);
    r.boxCount = std::min<int>(info.MeasurementCount, kBoxes);
    r.Stage(MatchStage::Matching);
    r.Fraction(0.0);

    out.criteria = request.criteria;
    ReadCriteria(r);
    int T = StartingPercent(r);
    out.percentUsed = T;
    if (request.filters.Empty() && r.H == 0 && r.M == 0) {
        out.outcome = MatchOutcome::NothingToMatch;
        return out;
    }
    out.outcome = MatchOutcome::Matched;
    out.commonOnly = request.commonOnly;
    out.genusFiltered = !request.filters.GenusFilter.empty();
    out.flags.resize(static_cast<std::size_t>(n));
    out.percent.resize(static_cast<std::size_t>(n));
    out.criteriaCounted = true;

    if (T == 100) {
        SetCandidates(r);
        ApplyTextFilters(tables, request, out.flags, progress, out.problems);
        std::fill(out.percent.begin(), out.percent.end(), std::int16_t{100});
        if (r.H == 0 && r.M == 0) {
            out.kept = CountKept(r);
            out.criteriaCounted = false;
        } else if (!Exclude(r)) {
            T = 90;
        }
    }
    if (T < 100) {
        SetCandidates(r);
        ApplyTextFilters(tables, request, out.flags, progress, out.problems);
        if (out.criteria.AnyRequired != 0) ApplyRequiredCharacters(tables, out.criteria, request.sizeRequired, out.flags, progress);
        Score(r, T);
        T = Lower(r, T);
    }
    if (out.criteriaCounted) out.criteriaCount = r.H + r.M / 2;
    out.percentUsed = T;
    out.criteria.PercentMatch = static_cast<std::int16_t>(T);
    return out;
}

void ListedSpecies(const MatchState& match, int speciesCount, std::vector<std::int16_t>& listed) {
    listed.clear();
    const int n = std::min<int>(speciesCount, static_cast<int>(match.MatchFlags.size()));
    // A match lists the species it flagged, a negated word search those it
    // did not: the flag sought is chosen once, before the scan of every
    // species that each SHOW MATCHES makes.
    if (match.SearchNegated != 0 && match.SearchNegated != -1) return;
    const std::int16_t listedFlag = match.SearchNegated == 0 ? 1 : 0;
    const std::int16_t* const flags = match.MatchFlags.data();
    const std::int16_t* const end = flags + std::max(n, 0);
    for (const std::int16_t* f = flags; (f = std::find(f, end, listedFlag)) != end; ++f)
        listed.push_back(static_cast<std::int16_t>(f - flags));
}

// ---- Keeping and undoing matches ----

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

MatchTables TablesOf(const Program& program) {
    const store::MainState& main = program.main;
    return MatchTables{program.category, main.CurrentCategory, main.CategoryFiles.DataFile, main.DataFolder};
}

MatchRequest RequestFor(const Program& program, MatchCriteria criteria, std::string percentText, bool reduce) {
    MatchRequest request;
    request.criteria = std::move(criteria);
    request.percentText = std::move(percentText);
    request.sizeRequired = program.match.SizeRequired;
    request.filters = TextFiltersOf(program.match);
    request.commonOnly = program.settings.ShowCommonOnly != 0 || program.main.MatchCommonOnly != 0;
    request.shortDescriptions = program.settings.ShortDescriptions != 0;
    request.reduce = reduce;
    request.lastMatchCount = program.match.LastMatchCount;
    return request;
}

bool RecordMatch(Program& program, MatchResult& result) {
    MatchState& m = program.match;
    const int n = program.category.SpeciesCount;
    if (result.outcome == MatchOutcome::NoSpecies) return false;
    if (result.outcome == MatchOutcome::NothingToMatch) {
        // The last match and its undo copies stay as they are.
        if (m.PendingUndoTaken) {
            m.MatchFlags = m.PendingUndoFlags;
            m.MatchPercent = m.PendingUndoPercent;
            m.PendingUndoTaken = false;
        }
        return false;
    }
    EnsureSize(m.MatchFlags, n);
    EnsureSize(m.MatchPercent, n);
    EnsureSize(m.UndoMatchFlags, n);
    EnsureSize(m.UndoMatchPercent, n);
    // The undo copies: the flags as they stood before Show Matches reset them.
    if (m.PendingUndoTaken && static_cast<int>(m.PendingUndoFlags.size()) == n &&
        static_cast<int>(m.PendingUndoPercent.size()) == n) {
        std::swap(m.UndoMatchFlags, m.PendingUndoFlags);
        std::swap(m.UndoMatchPercent, m.PendingUndoPercent);
    } else {
        std::swap(m.UndoMatchFlags, m.MatchFlags);
        std::swap(m.UndoMatchPercent, m.MatchPercent);
    }
    m.PendingUndoTaken = false;
    m.UndoCriteria = std::move(m.LastMatchCriteria);
    m.LastMatchCriteria = result.criteria;
    std::swap(m.MatchFlags, result.flags);
    std::swap(m.MatchPercent, result.percent);
    if (result.criteriaCounted) m.CriteriaCount = static_cast<std::int16_t>(result.criteriaCount);
    if (result.genusFiltered) m.GenusFilter = platform::TrimBlanks(m.GenusFilter);
    program.main.UndoMatchCommonOnly = store::kFalse;
    const bool undo = m.MatchMade != 0;
    m.MatchMade = store::kTrue;
    m.LastMatchCount = static_cast<std::int16_t>(result.kept);
    return undo;
}

int UndoLastMatch(Program& program) {
    MatchState& mt = program.match;
    MainState& m = program.main;
    mt.LastMatchCriteria = mt.UndoCriteria;
    const std::size_t n = std::min({static_cast<std::size_t>(std::max<int>(program.category.SpeciesCount, 0)),
                                    mt.MatchFlags.size(), mt.UndoMatchFlags.size()});
    int kept = 0;
    for (std::size_t s = 0; s < n; ++s) {
        mt.MatchFlags[s] = mt.UndoMatchFlags[s];
        mt.MatchPercent[s] = mt.UndoMatchPercent[s];
        if (mt.MatchFlags[s] == 1) ++kept;
    }
    // The restored match is now the last one: Reduce must lower the
    // threshold until more species match than in it, not than in the match
    // that was undone (fewer, so Reduce would stop at once on the same list).
    mt.LastMatchCount = static_cast<std::int16_t>(kept);
    m.MatchCommonOnly = m.UndoMatchCommonOnly;
    return mt.LastMatchCriteria.PercentMatch;
}

}  // namespace matching
