/*
 * Builds the text lines of three reports, the characters that best split the listed species, the
 * criteria of the last match and a comparison of two species, and hands them to MatchServices to
 * show. Each character line takes its group name, frame caption and check caption from the
 * FormCaptionSource, padded to fixed columns. ComputeBestCharacters fills parallel index and
 * percent arrays in MatchState; the two sorts reorder them together and refill the list, so a list
 * row stays an index into both arrays. ApplyBestCharacter relies on that to turn a picked row into
 * a further criterion, narrowing the match in place without a new run.
 */
#include "matching/Reports.h"

#include <algorithm>
#include <cmath>

#include "matching/MatchRun.h"
#include "platform/Text.h"
#include "store/ListMode.h"
#include "store/TextHelpers.h"

namespace matching {

namespace {

// The largest 16-bit signed value, so a range ending here takes in any character number that an
// int16 can hold.
constexpr int kAbove = 32767;  // "and above"

// Both ends are inclusive. A tab may own several separate ranges, so a category's table need not
// be in ascending order.
struct TabRange {
    int from, to, tab;
};

// Tab positions by character number, category by category.
const std::vector<TabRange>& TabRanges(store::CategoryIndex category) {
    using namespace store;
    // Categories without a table get this empty one, which makes CharacterTabIndex return -1.
    static const std::vector<TabRange> kNone;
    static const std::vector<TabRange> boletes{{0, 39, 0},    {40, 59, 1},   {60, 94, 2},   {95, 145, 3},
                                               {146, 211, 4}, {212, 237, 5}, {238, 243, 6}, {244, 252, 7},
                                               {253, 270, 8}, {271, kAbove, 9}};
    // Some characters sit on another tab than their neighbours: 54 and 56 belong to tab 0, but 55
    // belongs to tab 2. Such strays need ranges of their own, and merging neighbouring ranges
    // would put them under the wrong group name.
    static const std::vector<TabRange> polypores{
        {0, 54, 0},    {56, 58, 0},    {180, 180, 0},  {61, 95, 1},    {55, 55, 2},    {59, 60, 2},
        {96, 134, 2},  {135, 172, 3},  {173, 179, 4},  {181, 197, 4},  {198, 219, 5},  {220, 227, 6},
        {230, 238, 6}, {239, 252, 7},  {298, 302, 8},  {228, 229, 9},  {303, 340, 9},  {253, 272, 10},
        {273, 284, 11}, {285, 297, 12}, {341, kAbove, 12}};
    // This table has no open-ended last range: a number above 273 finds no tab, and its group name
    // comes out empty.
    static const std::vector<TabRange> toothed{{0, 50, 0},    {51, 83, 1},   {84, 119, 2},  {120, 158, 3},
                                               {159, 166, 4}, {167, 184, 5}, {185, 195, 6}, {196, 197, 7},
                                               {198, 208, 8}, {209, 213, 9}, {214, 273, 10}};
    static const std::vector<TabRange> veined{{0, 69, 0},     {70, 97, 1},    {98, 140, 2},   {141, 199, 3},
                                              {200, 218, 4},  {219, 289, 5},  {290, 315, 6},  {316, 336, 7},
                                              {337, 362, 8},  {363, 394, 9},  {395, 423, 10}, {424, 437, 11},
                                              {438, kAbove, 12}};
    static const std::vector<TabRange> morels{{0, 29, 0}, {30, 32, 1}, {33, 59, 2}, {60, 64, 3},
                                              {67, 67, 3}, {65, 66, 4}, {68, kAbove, 4}};
    static const std::vector<TabRange> cups{{0, 37, 0},  {38, 41, 1},  {42, 54, 2},       {55, 84, 3},
                                            {85, 87, 4}, {88, 116, 5}, {117, kAbove, 6}};
    static const std::vector<TabRange> birds{{0, 6, 0}, {7, 31, 1}, {32, 55, 2}, {56, 81, 3}, {82, kAbove, 4}};
    static const std::vector<TabRange> corals{{0, 36, 0},    {37, 64, 1},    {65, 96, 2},   {97, 116, 3},
                                              {117, 124, 4}, {125, 142, 5},  {143, 156, 6}, {157, 167, 7},
                                              {168, 180, 8}, {181, 199, 9},  {200, kAbove, 10}};
    static const std::vector<TabRange> clubs{{0, 56, 0},    {57, 86, 1},    {87, 125, 2},  {126, 129, 3},
                                             {130, 158, 4}, {159, 163, 5},  {164, 169, 6}, {170, 175, 7},
                                             {176, 194, 8}, {195, kAbove, 9}};
    static const std::vector<TabRange> jelly{{0, 28, 0}, {29, 30, 1}, {31, 40, 2}, {41, kAbove, 3}};
    static const std::vector<TabRange> crusts{{0, 50, 0}, {51, 77, 1}, {78, 101, 2}, {102, 121, 3}, {122, kAbove, 4}};
    static const std::vector<TabRange> puffballs{{0, 40, 0},    {42, 45, 0},    {48, 51, 0},  {41, 41, 1},
                                                 {46, 47, 1},   {52, 94, 1},    {193, 193, 1}, {95, 121, 2},
                                                 {122, 138, 3}, {139, 160, 4},  {161, 171, 5}, {194, 194, 5},
                                                 {172, 192, 6}, {195, kAbove, 6}};
    // The numbers from 201 to 213 are spread over earlier tabs, so the last tab is split into
    // 161-200 and 214 upwards to leave them out.
    static const std::vector<TabRange> truffles{
        {0, 29, 0},    {30, 63, 1},    {211, 212, 1}, {64, 67, 2},    {68, 95, 3},    {208, 208, 3},
        {213, 213, 3}, {96, 104, 4},   {105, 128, 5}, {201, 203, 5},  {129, 135, 6},  {204, 206, 6},
        {136, 146, 7}, {207, 207, 7},  {147, 160, 8}, {209, 210, 8},  {161, 200, 9},  {214, kAbove, 9}};
    // The gilled category has no case here because CharacterGroupName names its groups itself from
    // fixed limits.
    switch (category) {
        case kBoletes: return boletes;
        case kPolypores: return polypores;
        case kToothed: return toothed;
        case kVeined: return veined;
        case kMorels: return morels;
        case kCups: return cups;
        case kBirdsNests: return birds;
        case kCorals: return corals;
        case kClubs: return clubs;
        case kJelly: return jelly;
        case kCrusts: return crusts;
        case kPuffballs: return puffballs;
        case kTruffles: return truffles;
        default: return kNone;
    }
}

// The length test comes first, so a text shorter than the prefix is simply no match.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// Measurement parts of the two reports, by box pair.
struct Parts {
    // One name per pair of boxes: names[0] serves boxes 0 and 1, names[4] boxes 8 and 9.
    // Categories with three pairs leave the last two names empty.
    const char* names[5];
};

// Gives the part name that the characters-checked report puts before size box k. The wording
// differs from ComparePart for some categories, for instance SPORE CASE here and OUTER SURFACE
// there for puffballs, so a change to one table does not carry over to the other.
const char* CheckedPart(store::CategoryIndex category, int k) {
    using namespace store;
    static const Parts common{{"CAP", "STEM", "STEM", "SPORES", "SPORES"}};
    static const Parts birds{{"NEST", "NEST", "EGG", "SPORES", "SPORES"}};
    static const Parts fruitbody{{"FRUITBODY", "STEM", "STEM", "SPORES", "SPORES"}};
    static const Parts clubs{{"FRUITBODY", "FRUITBODY", "STEM", "SPORES", "SPORES"}};
    static const Parts puffballs{{"SPORE CASE", "SPORE CASE", "STEM", "SPORES", "SPORES"}};
    static const Parts thin{{"THICKNESS", "SPORES", "SPORES", "", ""}};
    const Parts* p = &common;
    switch (category) {
        case kBirdsNests: p = &birds; break;
        case kCorals:
        case kJelly: p = &fruitbody; break;
        case kClubs: p = &clubs; break;
        case kPuffballs: p = &puffballs; break;
        case kCrusts:
        case kTruffles: p = &thin; break;
        default: break;
    }
    // Halving the box number gives the pair, so boxes 4 and 5 both read names[2]. The clamp keeps
    // an out-of-range box number inside the five names.
    return p->names[std::clamp(k / 2, 0, 4)];
}

// The comparison's counterpart of CheckedPart, with its own names for cups, puffballs, crusts and
// truffles. Categories not listed in the switch use the common cap, stem and spores names.
const char* ComparePart(store::CategoryIndex category, int k) {
    using namespace store;
    static const Parts common{{"CAP", "STEM", "STEM", "SPORES", "SPORES"}};
    static const Parts fruitbody{{"FRUITBODY", "STEM", "STEM", "SPORES", "SPORES"}};
    static const Parts cups{{"UPPER SURFACE", "STEM", "STEM", "SPORES", "SPORES"}};
    static const Parts birds{{"NEST", "NEST", "EGG", "SPORES", "SPORES"}};
    static const Parts clubs{{"FRUITBODY", "FRUITBODY", "STEM", "SPORES", "SPORES"}};
    static const Parts puffballs{{"OUTER SURFACE", "OUTER SURFACE", "STEM", "SPORES", "SPORES"}};
    static const Parts crusts{{"FRUITBODY", "SPORES", "SPORES", "", ""}};
    static const Parts truffles{{"OUTER SURFACE", "SPORES", "SPORES", "", ""}};
    const Parts* p = &common;
    switch (category) {
        case kCorals:
        case kJelly: p = &fruitbody; break;
        case kCups: p = &cups; break;
        case kBirdsNests: p = &birds; break;
        case kClubs: p = &clubs; break;
        case kPuffballs: p = &puffballs; break;
        case kCrusts: p = &crusts; break;
        case kTruffles: p = &truffles; break;
        default: break;
    }
    return p->names[std::clamp(k / 2, 0, 4)];
}

// Boxes in micrometres: 6-9 of a ten-box category, 2-5 of a six-box one.
bool MicrometreBox(store::CategoryIndex category, int k) {
    // The remaining boxes hold lengths shown in inches or centimetres, so this test decides the
    // unit text in both reports.
    return store::Category(category).MeasurementCount == 6 ? k >= 2 : k >= 6;
}

// Capped at kCharacters because the loops index the criteria arrays, which have exactly that many
// entries.
int CharacterCountOf(store::CategoryIndex category) {
    return std::min<int>(store::Category(category).CharacterCount, kCharacters);
}
// Capped at kBoxes for the same reason: SizeValue and SizeText have no entries beyond it.
int BoxCountOf(store::CategoryIndex category) {
    return std::min<int>(store::Category(category).MeasurementCount, kBoxes);
}

// Round to nearest, halves to the even integer.
double RoundHalfEven(double x) { return std::nearbyint(x); }

}  // namespace

// Returns the tab of the first range that holds n, or -1 when the category has no table or no
// range covers n. Callers must test for -1 before asking for a tab caption.
int CharacterTabIndex(store::CategoryIndex category, int n) {
    for (const TabRange& r : TabRanges(category))
        if (n >= r.from && n <= r.to) return r.tab;
    return -1;
}

std::string CharacterGroupName(store::CategoryIndex category, int n, const FormCaptionSource& captions) {
    // Each test relies on the ones before it having failed, so the limits must stay in ascending
    // order: 98 fails "<= 97" and becomes GILLS. The limits are the same as those of the veined
    // table above.
    if (category == store::kGilled) {
        if (n < 0) return "";
        if (n <= 69) return "CAP";
        if (n <= 97) return "FLESH";
        if (n <= 140) return "GILLS";
        if (n <= 199) return "STEM";
        if (n <= 218) return "VEIL";
        if (n <= 289) return "ODOR";
        if (n <= 315) return "TASTE";
        if (n <= 336) return "SPORE DEPOSIT";
        if (n <= 362) return "MICROSCOPIC";
        if (n <= 394) return "HABITAT    ";
        if (n <= 423) return "MILK       ";
        if (n <= 437) return "CHEMICAL   ";
        return "COLOR CHANGES";
    }
    // Here the name is the caption of the form's own tab, so the report follows the wording on the
    // form. A character without a tab gives an empty name rather than a request for caption -1.
    int tab = CharacterTabIndex(category, n);
    return tab < 0 ? std::string() : captions.TabCaption(tab);
}

// Shortens a frame caption for the report's second column. The steps build on each other: CAP
// captions are blanked first, then the gilled category's special wordings are replaced, and the
// cut to two words comes last.
std::string NormaliseFrameCaption(store::CategoryIndex category, const std::string& caption,
                                  bool forCharactersChecked) {
    if (category == store::kOther) return "";
    std::string c = caption;
    // A caption such as "CAP / FLESH" survives this test, while "CAP COLOR" becomes empty. This
    // applies to every category except Other, which has already returned.
    if (StartsWith(c, "CAP") && !StartsWith(c, "CAP /")) c.clear();
    // The wording rules below are for gilled mushrooms only; the other categories keep the rest of
    // their captions at full length.
    if (category != store::kGilled) return c;
    // Position 14 is just past "STAINING WITH" and its space, so "STAINING WITH KOH" gives "KOH".
    // The length test leaves an empty text when nothing follows, since substr throws if it starts
    // beyond the end.
    if (StartsWith(c, "STAINING WITH"))
        c = c.size() > 14 ? c.substr(14) : std::string();
    else if (StartsWith(c, "UNIVERSAL"))
        c = "VEIL";
    if (forCharactersChecked) {
        if (StartsWith(c, "MILK STAINING WHITE PAPER"))
            c = "STAINING WHITE PAPER";
        else if (StartsWith(c, "MELZER'S REACTION OF"))
            c = "MELZER REACTION SPORES";
    }
    // Keep the first two words of a longer caption.
    std::size_t first = c.find(' ');
    // "CAP / FLESH" is exempt because its slash counts as a word here and the cut would leave "CAP
    // /". A caption of one or two words has no second space and stays whole.
    if (first != std::string::npos && c != "CAP / FLESH") {
        std::size_t second = c.find(' ', first + 1);
        if (second != std::string::npos) c = c.substr(0, second);
    }
    return c;
}

std::string CharacterContainerCaption(store::CategoryIndex category, int n, const FormCaptionSource& captions) {
    // Returns before the caption source is asked, so no frame caption is looked up for the Other
    // category.
    if (category == store::kOther) return "";
    return NormaliseFrameCaption(category, captions.FrameCaption(n));
}

// ---- Best characters ----

void ComputeBestCharacters(Program& program, const FormCaptionSource& captions, MatchServices& services) {
    MatchState& m = program.match;
    const store::CategoryState& cat = program.category;
    const MainState& main = program.main;
    services.SetBusy(true);
    // The old list is emptied before counting, so an empty match ends with an empty list on show
    // instead of the previous one.
    m.BestCharacterCount = 0;
    m.BestCharacterIndex.assign(kCharacters, 0);
    m.BestCharacterPercent.assign(kCharacters, 0);

    // The species of the match as the results list shows it (also the
    // species lacking the word of a negated search).
    std::vector<int> listed;
    // The stored count may be smaller than the vector, whose tail can hold unused entries; the
    // clamp also stops a count larger than the vector from reading past its end.
    const int shown = std::clamp<int>(main.MatchedSpeciesCount, 0, static_cast<int>(main.MatchedSpecies.size()));
    for (int i = 0; i < shown; ++i) {
        int s = main.MatchedSpecies[static_cast<std::size_t>(i)];
        // The species number indexes a raw column below without a further check, so it must lie
        // within both the category's count and the character table's.
        if (s >= 0 && s < cat.SpeciesCount && s < cat.Characters.SpeciesCount()) listed.push_back(s);
    }
    const int n = static_cast<int>(listed.size());
    const int charCount = CharacterCountOf(main.CurrentCategory);
    // With no listed species the loop does not start, which also keeps n from being a zero
    // divisor.
    for (int i = 0; i < charCount && n > 0; ++i) {
        const std::uint8_t* column = cat.Characters.Column(i);
        int j = 0;
        // The comparison adds 1 for each listed species that has the character, so j ends between
        // 0 and n.
        for (int s : listed) j += column[s] == 1;
        // A character every listed species has, or none, cannot narrow the
        // match; every other one is listed.
        if (j == 0 || j == n) continue;
        int p;
        // Up to 100 species the percent is truncated, so 2 of 3 gives 66 and the smallest possible
        // value is 1. Above 100 it is rounded, so 1 of 300 gives 0, which the list shows as "<1".
        if (n > 100)
            p = static_cast<int>(RoundHalfEven(static_cast<double>(j) / n * 100.0));
        else
            p = (j * 100) / n;
        p = std::min(p, 99);  // 299 of 300 still splits the list
        // The count before the increment is the next free entry. It can't pass the arrays' size,
        // because each character adds at most one entry and CharacterCountOf limits the characters
        // to kCharacters.
        auto e = static_cast<std::size_t>(m.BestCharacterCount++);
        m.BestCharacterIndex[e] = static_cast<std::int16_t>(i);
        m.BestCharacterPercent[e] = p;
    }
    // The entries were gathered in character order; this call sorts them and also shows the
    // window, so nothing else has to display the result.
    SortBestCharactersByPercent(program, captions, services);
    services.SetBusy(false);
}

void SortBestCharactersByPercent(Program& program, const FormCaptionSource& captions, MatchServices& services) {
    MatchState& m = program.match;
    // Ascending percent; entries of equal percent by ascending character.
    std::vector<std::pair<std::int32_t, std::int16_t>> rows;
    // Only the first BestCharacterCount entries are in use. Pairing percent with character keeps
    // the two arrays in step through the sort, and comparing pairs orders equal percents by
    // character.
    for (int e = 0; e < m.BestCharacterCount; ++e)
        rows.emplace_back(m.BestCharacterPercent[static_cast<std::size_t>(e)],
                          m.BestCharacterIndex[static_cast<std::size_t>(e)]);
    std::sort(rows.begin(), rows.end());
    for (std::size_t e = 0; e < rows.size(); ++e) {
        m.BestCharacterPercent[e] = rows[e].first;
        m.BestCharacterIndex[e] = rows[e].second;
    }
    FillBestCharacterList(program, captions, services, true);
}

void SortBestCharactersByCharacter(Program& program, const FormCaptionSource& captions, MatchServices& services) {
    MatchState& m = program.match;
    // Character numbers are unique in the list, so the percent never decides the order here; it
    // only travels with its character.
    std::vector<std::pair<std::int16_t, std::int32_t>> rows;
    for (int e = 0; e < m.BestCharacterCount; ++e)
        rows.emplace_back(m.BestCharacterIndex[static_cast<std::size_t>(e)],
                          m.BestCharacterPercent[static_cast<std::size_t>(e)]);
    std::sort(rows.begin(), rows.end());
    for (std::size_t e = 0; e < rows.size(); ++e) {
        m.BestCharacterIndex[e] = rows[e].first;
        m.BestCharacterPercent[e] = rows[e].second;
    }
    FillBestCharacterList(program, captions, services, false);
}

void FillBestCharacterList(Program& program, const FormCaptionSource& captions, MatchServices& services,
                           bool sortedByPercent) {
    MatchState& m = program.match;
    const store::CategoryIndex category = program.main.CurrentCategory;
    m.BestCharacterLines.clear();
    // In the Other category no lines are made, but the window is still shown with an empty list.
    if (category != store::kOther) {
        for (int e = 0; e < m.BestCharacterCount; ++e) {
            const int ch = m.BestCharacterIndex[static_cast<std::size_t>(e)];
            const std::int32_t p = m.BestCharacterPercent[static_cast<std::size_t>(e)];
            std::string percent = p < 1 ? "<1" : std::to_string(p);
            // One line is added per entry, in array order. Skipping or inserting a line here would
            // make the row passed to ApplyBestCharacter point at a different character.
            m.BestCharacterLines.push_back(store::PadColumn(CharacterGroupName(category, ch, captions), 17) +
                                           store::PadColumn(CharacterContainerCaption(category, ch, captions), 23) +
                                           store::PadColumn(captions.CheckCaption(ch), 31) + percent);
        }
    }
    services.ShowBestCharacters(m.BestCharacterLines, kBestCharactersFootnote, sortedByPercent);
}

// Works out a species' new percent when it also meets one added criterion. Adding 1 to p makes up
// for the truncation of the stored percent: 2 of 3 is kept as 66, and 66 x 3 / 100 would floor to
// 1, whereas 67 x 3 / 100 + 1 floors to 3. That is 3 of 4, so the result is 75.
std::int16_t RescaledPercent(int p, int C) {
    // Int((p + 1) x C / 100) criteria of C met, plus the new one, of C + 1.
    const double met = std::floor(static_cast<double>((p + 1) * C) / 100.0 + 1.0);
    return static_cast<std::int16_t>(RoundHalfEven(met * 100.0 / (C + 1)));
}

// Makes the character in the given list row a criterion of the last match and drops the listed
// species that lack it. Returns the character number, or no value for a row outside the list, in
// which case nothing changes. The row is read in the current sort order.
std::optional<int> ApplyBestCharacter(Program& program, int row) {
    MatchState& m = program.match;
    MainState& main = program.main;
    const store::CategoryState& cat = program.category;
    if (row < 0 || row >= m.BestCharacterCount) return std::nullopt;
    const int ch = m.BestCharacterIndex[static_cast<std::size_t>(row)];
    // Taken before CriteriaCount is raised below, because RescaledPercent needs the number of
    // criteria the stored percents were based on.
    const int C = m.CriteriaCount;
    // The flag value that takes a species off the listed match: a negated
    // search lists the species whose flag is 0.
    const std::int16_t removed = m.SearchNegated != 0 ? 1 : 0;

    auto& list = main.MatchedSpecies;
    int count = std::clamp<int>(main.MatchedSpeciesCount, 0, static_cast<int>(list.size()));
    int i = 0;
    while (i < count) {
        const int s = list[static_cast<std::size_t>(i)];
        // An entry that is no species of this category is stepped over and still counted, so it
        // never indexes the match arrays.
        if (s < 0 || s >= cat.SpeciesCount) {
            ++i;
            continue;
        }
        auto idx = static_cast<std::size_t>(s);
        if (cat.Characters.Get(s, ch) != 0) {
            // A species at 100 met every earlier criterion and meets this one too, so its percent
            // stays as it is.
            if (m.MatchPercent[idx] < 100) m.MatchPercent[idx] = RescaledPercent(m.MatchPercent[idx], C);
            ++i;
        } else {
            // The flag has to change along with the list, because ListedSpecies rebuilds the list
            // from the flags and would bring the species back.
            m.MatchFlags[idx] = removed;
            // Closes the gap while keeping the species order: removing 7 from 4, 7, 9 leaves 4, 9,
            // -1 with a count of 2. The index does not advance, since the next species has moved
            // into this place and must be tested as well.
            std::move(list.begin() + i + 1, list.begin() + count, list.begin() + i);
            list[static_cast<std::size_t>(count - 1)] = -1;
            --count;
        }
    }
    main.MatchedSpeciesCount = static_cast<std::int16_t>(count);
    m.CriteriaCount = static_cast<std::int16_t>(m.CriteriaCount + 1);
    // When no species is left the vector keeps its length, and only the count of 0 says that the
    // list is empty.
    if (count >= 1) list.resize(static_cast<std::size_t>(count));
    // Ticks the character in the last match's criteria, so the characters-checked report includes
    // it like one ticked on the form.
    m.LastMatchCriteria.Checked[static_cast<std::size_t>(ch)] = 1;
    return ch;
}

// ---- Characters checked ----

std::vector<std::string> CharactersCheckedLines(const Program& program, const FormCaptionSource& captions) {
    const store::CategoryIndex category = program.main.CurrentCategory;
    // Reads the criteria of the last match, not the working ones, so ticks changed on the form
    // since then do not appear.
    const MatchCriteria& c = program.match.LastMatchCriteria;
    const bool inches = program.settings.MeasurementUnits == 1;
    std::vector<std::string> lines;
    for (int k = 0; k < BoxCountOf(category); ++k) {
        const std::string& value = c.SizeValue[static_cast<std::size_t>(k)];
        // "0" is how an empty size box is stored, so such a box gets no line.
        if (value == "0" || value.empty()) continue;
        std::string unit;
        // Singular or plural is decided by the number without its sign: "<1" is held as the value
        // "1" and gives "<1 inch".
        const bool one = SizeValueNumber(value) == 1.0f;
        if (MicrometreBox(category, k))
            unit = " um";
        else if (inches)
            unit = one ? " inch" : " inches";
        else
            unit = one ? " centimeter" : " centimeters";
        // The size is printed as typed, which keeps a leading "<" or ">" that SizeValue no longer
        // has.
        lines.push_back(store::PadColumn(CheckedPart(category, k), 17) +
                        store::PadColumn(platform::UpperCase(captions.LabelAboveCaption(k)), 23) +
                        c.SizeText[static_cast<std::size_t>(k)] + unit);
    }
    for (int i = 0; i < CharacterCountOf(category); ++i) {
        auto idx = static_cast<std::size_t>(i);
        if (c.Checked[idx] != 1) continue;
        std::string marked;
        if (c.Never[idx] == 1) marked += "Not- ";
        marked += captions.CheckCaption(i);
        if (c.Required[idx] == 1) marked += " -Req";
        // Partners are character numbers and 0 is a valid one, so -1 marks "no partner" and the
        // test must be ">= 0".
        if (c.OrPartner[idx] >= 0) marked += " -Or ";
        if (c.AndPartner[idx] >= 0) marked += " -And";
        lines.push_back(store::PadColumn(CharacterGroupName(category, i, captions), 17) +
                        store::PadColumn(NormaliseFrameCaption(category, captions.FrameCaption(i), true), 23) +
                        store::PadRight(marked, 31));
    }
    return lines;
}

// The lines are built inside the call, between the two SetBusy calls, so the busy state covers
// both the building and the showing.
void ListCharactersChecked(Program& program, const FormCaptionSource& captions, MatchServices& services) {
    services.SetBusy(true);
    services.ShowCharactersChecked(CharactersCheckedLines(program, captions));
    services.SetBusy(false);
}

// ---- Species comparison ----

CompareReport CompareLines(const Program& program, const FormCaptionSource& captions, int a, int b) {
    // Both species numbers must be valid for the character and measurement tables; CompareSpecies
    // checks them before calling.
    const store::CategoryIndex category = program.main.CurrentCategory;
    const store::CategoryState& cat = program.category;
    const bool inches = program.settings.MeasurementUnits == 1;
    const bool differencesOnly = program.settings.CompareDifferences == store::kTrue;
    CompareReport report;
    auto valueWithUnit = [&](int k, float v) {
        std::string text = SizeValueText(v);
        std::string unit;
        if (MicrometreBox(category, k))
            unit = " um";
        else if (inches)
            unit = text == "1" ? " inch" : " inches";
        else
            unit = " cm";
        return text + unit;
    };
    // Measurements are listed for every box, even when both species have the same value; the
    // differences-only setting affects characters alone.
    for (int k = 0; k < BoxCountOf(category); ++k) {
        report.lines.push_back(store::PadColumn(ComparePart(category, k), 16) +
                               store::PadColumn(platform::UpperCase(captions.LabelAboveCaption(k)), 21) +
                               store::PadColumn(valueWithUnit(k, cat.Measurements.Get(a, k)), 25) +
                               valueWithUnit(k, cat.Measurements.Get(b, k)));
    }
    report.lines.emplace_back();
    // As wide as the first species' caption column, so a character that only the second species
    // has still lands in the second column.
    const std::string gap(25, ' ');
    for (int i = 0; i < CharacterCountOf(category); ++i) {
        const bool A = cat.Characters.Get(a, i) == 1, B = cat.Characters.Get(b, i) == 1;
        // A character that neither species has says nothing about them and is left out whatever
        // the setting.
        if (!A && !B) continue;
        if (differencesOnly && A && B) continue;
        const std::string head = store::PadColumn(CharacterGroupName(category, i, captions), 16) +
                                 store::PadColumn(CharacterContainerCaption(category, i, captions), 21);
        const std::string caption = store::PadColumn(captions.CheckCaption(i), 25);
        if (A && B)
            report.lines.push_back(head + caption + caption);
        else if (A)
            report.lines.push_back(head + caption);
        else
            report.lines.push_back(head + gap + caption);
    }
    auto name = [&](int s) {
        auto idx = static_cast<std::size_t>(s);
        // A species without a stored Latin name gets an empty title column instead of a read past
        // the end of the names.
        return idx < cat.LatinNames.size() ? cat.LatinNames[idx] : std::string();
    };
    report.title = std::string(39, ' ') + store::PadColumn(name(a), 25) + store::PadRight(name(b), 31);
    return report;
}

bool CompareSpecies(Program& program, const FormCaptionSource& captions, MatchServices& services, int pickedRow) {
    MainState& main = program.main;
    const store::CategoryState& cat = program.category;
    const int a = main.PickedSpecies;
    int b = -1;
    // The row comes from the results list, so it is checked against that list before use;
    // otherwise b stays -1 and is refused below.
    if (pickedRow >= 0 && static_cast<std::size_t>(pickedRow) < main.ListItemSpecies.size())
        b = main.ListItemSpecies[static_cast<std::size_t>(pickedRow)];
    // Only the species lists hold species of the current category.
    const int kind = main.CurrentListMode;
    const bool speciesList = store::IsSpeciesKind(kind);
    // The smallest of the three counts is the limit, because the report reads both the character
    // and the measurement table for each species.
    const int n = std::min<int>({cat.SpeciesCount, cat.Characters.SpeciesCount(), cat.Measurements.SpeciesCount()});
    auto valid = [&](int s) { return s >= 0 && s < n; };
    if (!speciesList || !valid(a) || !valid(b)) {
        services.ShowStatus("To compare two species, pick the first species in the list, then the second.");
        return false;
    }
    services.SetBusy(true);
    CompareReport report = CompareLines(program, captions, a, b);
    // The limit is saved only when no comparison is on show, and before UseTwoDescriptionWindows
    // sets it to 2. Saving again during a second comparison would store that 2, and closing the
    // window could no longer bring back the user's own limit.
    if (!services.CompareWindowOpen()) {
        program.match.SavedDescriptionWindowLimit = static_cast<std::uint8_t>(program.settings.DescriptionWindowLimit);
        services.UseTwoDescriptionWindows();
    }
    services.ShowCompare(report.title, report.lines);
    services.SetBusy(false);
    return true;
}

// Restores the description-window limit and ends the comparison mode. Returns the limit now in
// force.
int CompareWindowUnload(Program& program) {
    int limit = program.match.SavedDescriptionWindowLimit;
    // The saved limit starts at 0, which lies outside 1 to 3, so without a saved value the current
    // setting is kept.
    if (limit < 1 || limit > 3) limit = program.settings.DescriptionWindowLimit;  // nothing was saved
    program.settings.DescriptionWindowLimit = static_cast<std::int16_t>(limit);
    program.main.CompareArmed = store::kFalse;
    return limit;
}

}  // namespace matching
