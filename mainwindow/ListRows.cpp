/*
 * Turns the category's tables and the match results into list rows, each a text with the index it
 * stands for, and builds the hints shown with them. NameListRows reads stored tables,
 * MatchedListRows takes its species from the match, and SimilarListRows scores species against a
 * reference and sorts them. The last two add a percentage to the name, in forms that SavedRowText
 * can cut off again. Nothing is kept between calls, so a changed category or match needs its rows
 * built anew.
 */
#include "mainwindow/ListRows.h"

#include <algorithm>
#include <array>

#include "matching/MatchRun.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace mainwindow {
namespace {

// Stored common indexes are text. One that isn't a number, or is out of range, gives -1, which the
// latin helper turns into an empty row.
int Species(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (...) {
        return -1;
    }
}

// Limits a stored count to what the table holds: 5 with a table of 3 gives 3, and a negative count
// gives 0.
std::size_t Count(int count, std::size_t size) {
    return count < 0 ? 0 : std::min(static_cast<std::size_t>(count), size);
}

void AddTable(std::vector<ListRow>& rows, const store::NameTable& table, int count, bool alternate) {
    const std::size_t n = Count(count, table.size());
    rows.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        rows.push_back({alternate ? AlternateRowText(std::string(table.Text(i))) : std::string(table.Text(i)),
                        table.Species(i)});
}

// The text before the character that precedes the first occurrence of
// `mark` when `mark` stands after the first character; else the whole text.
std::string CutBeforeMark(const std::string& text, char mark) {
    // For "ab = c" the mark is at 3, so the first two characters stay and the blank goes too. A
    // mark in first place would leave nothing to show, so the text is returned whole.
    std::size_t at = text.find(mark);
    if (at == std::string::npos || at == 0) return text;
    return text.substr(0, at - 1);
}

}  // namespace

std::string AlternateRowText(const std::string& name) { return CutBeforeMark(name, '='); }

// The matched and similar lists have their own functions; asking for them here falls to the
// default case and gives no rows.
std::vector<ListRow> NameListRows(int kind, const store::CategoryState& c, bool commonOnly) {
    std::vector<ListRow> rows;
    // An index outside the names still makes a row, with empty text, so the row count keeps step
    // with the stored list.
    auto latin = [&](int s) {
        std::string text = s >= 0 && static_cast<std::size_t>(s) < c.LatinNames.size()
                               ? c.LatinNames[static_cast<std::size_t>(s)]
                               : std::string();
        rows.push_back({text, s});
    };
    auto species = [&](const std::vector<std::int16_t>& list, int count) {
        const std::size_t n = Count(count, list.size());
        for (std::size_t i = 0; i < n; ++i) latin(list[i]);
    };
    // Unlike latin, this leaves out an index that isn't in the table. The row carries the
    // AllSpecies position, not a species index of this category.
    auto all = [&](int r) {
        if (r >= 0 && static_cast<std::size_t>(r) < c.AllSpecies.size())
            rows.push_back({c.AllSpecies[static_cast<std::size_t>(r)].DisplayName, r});
    };
    switch (kind) {
        case ListCategory:
            if (commonOnly) {
                const std::size_t n = Count(c.CommonCount, c.CommonIndexes.size());
                for (std::size_t i = 0; i < n; ++i) latin(Species(c.CommonIndexes[i]));
            } else {
                for (int s = 0; s < c.SpeciesCount && static_cast<std::size_t>(s) < c.LatinNames.size(); ++s) latin(s);
            }
            break;
        case ListBySpecies:
            if (commonOnly)
                AddTable(rows, c.CommonSpeciesNames, c.CommonCount, false);
            else
                AddTable(rows, c.SpeciesNames, c.SpeciesCount, false);
            break;
        case ListAlternate:  // (0) counts the common rows, (1) all
            if (commonOnly)
                AddTable(rows, c.CommonAlternateNames, c.AlternateNameCounts[0], true);
            else
                AddTable(rows, c.AlternateNames, c.AlternateNameCounts[1], true);
            break;
        case ListEnglishNames:  // (0) counts all rows, (1) the common ones
            if (commonOnly)
                AddTable(rows, c.CommonEnglishNames, c.EnglishNameCounts[1], false);
            else
                AddTable(rows, c.EnglishNames, c.EnglishNameCounts[0], false);
            break;
        // Here (0) counts all rows and (1) the common ones, the reverse of the alternate names.
        // The two gallery and all-species cases below follow the same order.
        case ListIllustratedSpecies:
            if (commonOnly)
                species(c.IllustratedCommonSpecies, c.IllustratedCounts[1]);
            else
                species(c.IllustratedSpecies, c.IllustratedCounts[0]);
            break;
        case ListAllGallery: {
            const auto& list = commonOnly ? c.AllIllustratedCommonSpecies : c.AllIllustratedSpecies;
            const std::size_t n = Count(c.AllIllustratedCounts[commonOnly ? 1 : 0], list.size());
            for (std::size_t i = 0; i < n; ++i) all(list[i]);
            break;
        }
        case ListAllSpecies:
            if (commonOnly) {
                const std::size_t n = Count(c.AllSpeciesCounts[1], c.AllCommonSpecies.size());
                for (std::size_t i = 0; i < n; ++i) all(c.AllCommonSpecies[i]);
            } else {
                const std::size_t n = Count(c.AllSpeciesCounts[0], c.AllSpecies.size());
                for (std::size_t r = 0; r < n; ++r) all(static_cast<int>(r));
            }
            break;
        default:
            break;
    }
    return rows;
}

std::vector<ListRow> MatchedListRows(const store::CategoryState& category,
                                     const matching::MatchState& match, bool commonOnly,
                                     std::vector<std::int16_t>& matched) {
    std::vector<ListRow> rows;
    // Filled before the common filter below, so `matched` can be longer than the returned rows.
    matching::ListedSpecies(match, category.SpeciesCount, matched);
    for (const std::int16_t l : matched) {
        // A negative number would become a huge one here and fail each of the bounds checks that
        // follow. Species beyond CommonFlags count as not common.
        auto i = static_cast<std::size_t>(l);
        bool common = i < category.CommonFlags.size() && category.CommonFlags[i] > 0;
        if (commonOnly && !common) continue;
        std::string name = i < category.LatinNames.size() ? category.LatinNames[i] : std::string();
        int percent = i < match.MatchPercent.size() ? match.MatchPercent[i] : 0;
        rows.push_back({name + "  " + platform::IntText(percent) + "%", l});
    }
    return rows;
}

// Each usable measurement weighs 2, each character of the reference 1. With two measurements that
// both agree and three characters of which one is shared, m is 7 and g is 5, giving 500 / 7 = 71.
// Only the reference's characters count, so extra ones in `j` cost nothing and swapping the two
// species can change the result.
int SimilarityPercent(const store::CategoryState& c, int s, int j, int measurementCount, int characterCount) {
    int m = 0;
    long g = 0;
    // When the table doesn't reach both species, the whole part is skipped and adds nothing to
    // either sum.
    const bool haveMeasurements = c.Measurements.SpeciesCount() > std::max(s, j);
    for (int k = 0; haveMeasurements && k < measurementCount; ++k) {
        float a = c.Measurements.Get(s, k);
        float b = c.Measurements.Get(j, k);
        // Both values must lie strictly between 0 and 100, else the measurement is left out of the
        // total too. The test also keeps the divisor below above zero.
        if (!(a > 0 && a < 100 && b > 0 && b < 100)) continue;
        m += 2;
        float q = (a - b) / (a + b);
        if (q < 0.2f) g += 2;
    }
    const bool haveCharacters = c.Characters.SpeciesCount() > std::max(s, j);
    for (int i = 0; haveCharacters && i < characterCount; ++i) {
        if (c.Characters.Get(s, i) != 1) continue;
        m += 1;
        if (c.Characters.Get(j, i) == 1) g += 1;
    }
    // With nothing to compare the answer is 0, which avoids dividing by zero. The division drops
    // the fraction.
    return m == 0 ? 0 : static_cast<int>(g * 100 / m);
}

std::vector<ListRow> SimilarListRows(const store::CategoryState& category, int reference,
                                     int measurementCount, int characterCount, bool commonOnly,
                                     const std::function<void(double)>& progress) {
    const int n = category.SpeciesCount;
    std::vector<std::array<int, 2>> scores(static_cast<std::size_t>(std::max(n, 0)), {0, 0});
    std::vector<bool> scored(scores.size(), false);
    // The reference isn't left out: it is scored against itself and gets 100 if it has anything to
    // compare.
    for (int j = 0; j < n; ++j) {
        auto i = static_cast<std::size_t>(j);
        bool common = i < category.CommonFlags.size() && category.CommonFlags[i] > 0;
        if (!commonOnly || common) {
            scores[i] = {j, SimilarityPercent(category, reference, j, measurementCount, characterCount)};
            scored[i] = true;
        }
        // With 100 species the calls are 0, 0.3, 0.6 and 0.9, and the one after the loop reports
        // 1. That last call comes even when there are no species.
        if (progress && j % 30 == 0) progress(static_cast<double>(j) / n);
    }
    if (progress) progress(1.0);
    // Common only: the scored rows move to the front in species order.
    // Tracked explicitly, so species 0 (whose row reads {0, p}) is kept too.
    if (commonOnly) {
        std::vector<std::array<int, 2>> kept;
        for (std::size_t i = 0; i < scores.size(); ++i)
            if (scored[i]) kept.push_back(scores[i]);
        scores = std::move(kept);
    }
    // An empty list passes the bounds 0 and -1.
    store::QuickSortPairArr(scores, 0, static_cast<int>(scores.size()) - 1);
    std::vector<ListRow> rows;
    // Walking from the back reverses the sorted order, which is what puts the highest percent on
    // top.
    for (auto it = scores.rbegin(); it != scores.rend(); ++it) {
        int s = (*it)[0];
        std::string name = static_cast<std::size_t>(s) < category.LatinNames.size()
                               ? category.LatinNames[static_cast<std::size_t>(s)]
                               : std::string();
        rows.push_back({name + " (" + platform::IntText((*it)[1]) + "%)", s});
    }
    return rows;
}

// The hint is put together from left to right, so the order of these steps is the order of the
// words. With largeScreen 1, 120 rows of illustrated species in the gilled category and 340
// photos, it starts "340 images of 120 illustrated taxa. Click for description".
std::string ListStatusText(const StatusHintInput& in) {
    std::string t;
    if (in.largeScreen == 1) {
        // The photo counts cover whole categories, so they are left out when only common species
        // are listed.
        if (!in.commonOnly) {
            if (in.kind == ListIllustratedSpecies && in.gilledCurrent)
                t += platform::IntText(in.gilledPhotoCount) + " images of ";
            else if (in.kind == ListAllGallery)
                t += platform::IntText(in.gilledPhotoCount + in.nongilledPhotoCount) + " images of ";
        }
        t += platform::IntText(in.rowCount) + " ";
        if (in.commonOnly) t += "common ";
        if (in.kind == ListIllustratedSpecies || in.kind == ListAllGallery) t += "illustrated ";
        t += in.rowCount == 1 ? "taxon. " : "taxa. ";
    }
    if (IsAllCategoryKind(in.kind)) t += "(ALL CATEGORIES) ";
    t += "Click for description";
    if (in.illustrationMode == 4)
        t += " and illustrations. ";
    else if (in.illustrationMode == 3)
        t += ". Use menu for illustrations. ";
    else
        t += ". Double click for illustrations. ";
    // Tested before commonOnly, so a matched list limited to common species still offers removal
    // from the Matched List.
    if (in.kind == ListSelectedSpecies)
        t += "Press DEL/F1 to remove from Matched List.";
    else if (in.commonOnly)
        t += "Press DEL/F1 to remove from Common List.";
    else
        t += "Press INS/F2 to add to Common List - " + platform::FileTitle(in.commonListFile);
    return t;
}

std::string TaxonStatusText(const std::string& firstLine, bool genera, int tpp, std::int16_t largeScreen) {
    // Both conditions must hold for the short text; either one alone keeps the long hint.
    bool shortText = tpp == 12 && largeScreen == 0;
    if (genera)
        return firstLine + (shortText ? " genera listed." : " genera listed.  Click with left mouse button on genus desired.");
    return firstLine +
           (shortText ? " families listed." : " families listed.  Click with left mouse button on family desired.");
}

std::string SavedRowText(const std::string& row) {
    std::string t = row;
    // Each cut works on what the one before left. "Alba rosea  85%" from the matched list and
    // "Alba rosea (85%)" from the similar list both end as "Alba rosea".
    for (const char* cut : {"*", "  ", " ("}) {
        std::size_t at = t.find(cut);
        if (at != std::string::npos) t.resize(at);
    }
    return t;
}

std::string GlossaryHeading(const std::string& term) { return CutBeforeMark(term, '#'); }

std::string GlossaryRowText(const std::string& term) {
    std::size_t at = term.find('#');
    if (at == std::string::npos || at == 0) return term;
    // In "Term #credit" the mark is at 5, so four characters stay. Trimming removes further
    // blanks, so the star always follows the word directly.
    return platform::TrimRightBlanks(term.substr(0, at - 1)) + "*";
}

}  // namespace mainwindow
