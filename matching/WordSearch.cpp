/*
 * Splits a typed search text into section heading, phrases and operator, and filters the species
 * flags by words, family and genus. ParseSearchText resets and fills the search fields of
 * MatchState, while ApplyTextFilters works from the TextFilters of a request. The word search
 * reads the category's record file and writes flags anew, whereas the family and genus passes only
 * clear them, so the word search has to come first. Without match case, both the phrases and the
 * record lines are upper-cased before they are compared.
 */
#include "matching/WordSearch.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "store/RecordFile.h"
#include "store/TextHelpers.h"

namespace matching {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// Only the text is upper-cased, so the prefix must already be in capitals; a lower-case letter in
// it would not match.
bool StartsWithUpper(std::string_view text, std::string_view upperPrefix) {
    if (text.size() < upperPrefix.size()) return false;
    for (std::size_t i = 0; i < upperPrefix.size(); ++i)
        if (platform::UpperCaseChar(text[i]) != upperPrefix[i]) return false;
    return true;
}

// Whether `text`, upper-cased, contains `upperKey`; no copy of the text.
bool ContainsUpper(std::string_view text, std::string_view upperKey) {
    // An empty key is contained in any text, so it excludes nothing.
    if (upperKey.empty()) return true;
    if (text.size() < upperKey.size()) return false;
    // The bound keeps text[p + i] inside the text: with 5 characters and a key of 3, p runs from 0
    // to 2.
    for (std::size_t p = 0; p + upperKey.size() <= text.size(); ++p) {
        std::size_t i = 0;
        while (i < upperKey.size() && platform::UpperCaseChar(text[p + i]) == upperKey[i]) ++i;
        if (i == upperKey.size()) return true;
    }
    return false;
}

std::string LeftTrim(std::string_view s) { return store::TrimLeadingSpaces(s); }

}  // namespace

namespace {

// Takes a leading "neggative" and a section heading ("HEADING includes ..."
// or "HEADING=...") off the search text and returns the words left.
std::string TakeNegationAndSection(MatchState& m, std::string S, store::CategoryIndex category) {
    // The word has 9 letters, and substr(10) also drops the character after it: "neggative red"
    // leaves "red". With fewer than 11 characters nothing follows the separator, and the search
    // text becomes empty.
    if (S.size() > 8 && StartsWith(S, "neggative")) {
        m.SearchNegated = store::kTrue;
        S = S.size() >= 11 ? S.substr(10) : std::string();
    }
    // "includes" is looked for before "=", so a text with both is split at the word. "Stem
    // includes hollow" gives the section "STEM" and, once one blank is taken off, the text
    // "hollow". The heading is upper-cased because WordSearch compares it with the start of a
    // record line exactly as it stands.
    std::string heading;
    bool sectioned = false;
    if (std::size_t p = S.find("includes"); p != std::string::npos) {
        heading = S.substr(0, p);
        S = S.substr(p + 8);
        sectioned = true;
    } else if (std::size_t q = S.find('='); q != std::string::npos) {
        heading = S.substr(0, q);
        S = S.substr(q + 1);
        sectioned = true;
    }
    if (sectioned) {
        if (!S.empty() && S[0] == ' ') S.erase(0, 1);
        m.SearchSection = platform::UpperCase(platform::TrimBlanks(heading));
    } else {
        m.SearchSection.clear();
    }
    // Headings that stand inside another field of the record.
    if (m.SearchSection == "RANGE") m.SearchSection = "NOTES";
    if (category == store::kGilled) {
        if (m.SearchSection == "CHEMICAL REACTIONS") m.SearchSection = "NOTES";
        if (m.SearchSection == "MILK") m.SearchSection = "FLESH";
        if (m.SearchSection == "VOLVA") m.SearchSection = "STEM";
    }
    return S;
}

// Two phrases in quotes `Q` joined by "&", "AND", "|" or "OR"; a text that
// is not of that form is searched as the words it holds.
void ParseQuotedPhrases(MatchState& m, const std::string& S, char Q) {
    // Example with double quotes: "red cap" AND "white gills" gives the phrases red cap and white
    // gills and sets SearchAnd. SearchText is overwritten only where the form breaks down; on
    // success it keeps the whole typed text, and the flags tell the search to use the phrases
    // instead.
    std::string s = LeftTrim(S);
    if (s.find(Q) >= 1) {  // does not begin with the quote
        m.SearchText = s;
        return;
    }
    s.erase(0, 1);
    std::size_t q = s.find(Q);
    if (q == std::string::npos) {
        m.SearchText = s;
        return;
    }
    m.SearchPhrase1 = s.substr(0, q);
    s = LeftTrim(s.substr(q + 1));
    bool isAnd = false, isOr = false;
    if (StartsWith(s, "& ") || StartsWithUpper(s, "AND "))
        isAnd = true;
    else if (StartsWith(s, "| ") || StartsWithUpper(s, "OR "))
        isOr = true;
    else {
        m.SearchText = m.SearchPhrase1;
        return;
    }
    // Skips the operator up to its blank. The opening quote of the second phrase may be missing,
    // but its closing quote may not: without it the search falls back to the first phrase alone.
    std::size_t blank = s.find(' ');
    s = LeftTrim(blank == std::string::npos ? std::string_view() : std::string_view(s).substr(blank + 1));
    if (!s.empty() && s[0] == Q) s.erase(0, 1);
    q = s.find(Q);
    if (s.empty() || q == std::string::npos) {
        m.SearchText = m.SearchPhrase1;
        return;
    }
    m.SearchPhrase2 = s.substr(0, q);
    if (isAnd) m.SearchAnd = store::kTrue;
    if (isOr) m.SearchOr = store::kTrue;
}

// Unquoted operators, in this order, at a position of 2 or more.
void ParseUnquotedOperators(MatchState& m, const std::string& T) {
    if (T.find(' ') == std::string::npos) return;
    // The word operators are found in the upper-cased copy, but the phrases are cut from T at the
    // same positions, so they keep their typed case for a match-case search.
    const std::string upper = platform::UpperCase(T);
    bool isAnd = false;
    std::size_t p;
    // p >= 1 demands text before the operator. In "red and white" p is 3: the first phrase is
    // "red", and the cut at p + 4 starts at the blank after the operator, which trimming removes.
    if ((p = upper.find(" AND ")) != std::string::npos && p >= 1) {
        m.SearchPhrase1 = T.substr(0, p);
        m.SearchPhrase2 = platform::TrimBlanks(T.substr(p + 4));
        isAnd = true;
    } else if ((p = T.find('&')) != std::string::npos && p >= 1) {
        // The sign is expected to have one blank before it.
        m.SearchPhrase1 = T.substr(0, p - 1);
        m.SearchPhrase2 = platform::TrimBlanks(T.substr(p + 1));
        isAnd = true;
    } else if ((p = upper.find(" OR ")) != std::string::npos && p >= 1) {
        m.SearchPhrase1 = T.substr(0, p);
        m.SearchPhrase2 = platform::TrimBlanks(T.substr(p + 3));
    } else if ((p = T.find('|')) != std::string::npos && p >= 1) {
        m.SearchPhrase1 = T.substr(0, p - 1);
        m.SearchPhrase2 = platform::TrimBlanks(T.substr(p + 1));
    } else {
        return;
    }
    // With nothing after the operator, as in "red &", neither flag is set, and the search goes by
    // SearchText as typed.
    if (m.SearchPhrase2.empty()) return;
    if (isAnd)
        m.SearchAnd = store::kTrue;
    else
        m.SearchOr = store::kTrue;
}

}  // namespace

// SearchText is both input and output: the negation word and the heading are removed from it, so a
// second call on the same state would start from the shortened text and lose both.
void ParseSearchText(MatchState& m, store::CategoryIndex category) {
    m.SearchAnd = store::kFalse;
    m.SearchOr = store::kFalse;
    m.SearchPhrase1.clear();
    m.SearchPhrase2.clear();
    m.SearchNegated = store::kFalse;
    const std::string S = TakeNegationAndSection(m, m.SearchText, category);
    m.SearchText = S;
    // A double quote takes precedence over an apostrophe. A text such as "crow's foot" also goes
    // to ParseQuotedPhrases, which keeps it as plain words because it does not begin with the
    // quote.
    char Q = 0;
    if (S.find('"') != std::string::npos)
        Q = '"';
    else if (S.find('\'') != std::string::npos)
        Q = '\'';
    if (Q != 0)
        ParseQuotedPhrases(m, S, Q);
    else
        ParseUnquotedOperators(m, platform::TrimBlanks(S));
}

namespace {

// The word search over the category's record file. False (with the reason
// in *error) when the file cannot be read as a record file; the flags are
// then left as they were.
bool WordSearch(const MatchTables& tables, const MatchRequest& request, std::vector<std::int16_t>& flags,
                const MatchProgress& progress, std::string* error) {
    const TextFilters& filters = request.filters;
    const store::CategoryState& cat = tables.category;
    const int n = cat.SpeciesCount;
    const bool MC = request.criteria.MatchCase == 1;
    const bool WW = request.criteria.WholeWord == 1;
    const std::string F0 = MC ? filters.SearchText : platform::UpperCase(filters.SearchText);
    const std::string F1 = MC ? filters.SearchPhrase1 : platform::UpperCase(filters.SearchPhrase1);
    const std::string F2 = MC ? filters.SearchPhrase2 : platform::UpperCase(filters.SearchPhrase2);
    const bool isAnd = filters.SearchAnd, isOr = filters.SearchOr;
    const std::string& section = filters.SearchSection;
    const bool shortDescriptions = request.shortDescriptions;
    const bool commonOnly = request.commonOnly;
    const int recordLines = store::Category(tables.index).RecordLineCount;

    if (progress.stage) progress.stage(MatchStage::SearchingWords);

    std::string path = tables.recordFile;
    if (path.empty()) path = store::RecordFilePath(tables.dataFolder, tables.index);
    auto file = store::ReadRecordFile(path, recordLines, error);
    if (!file) return false;
    const std::vector<std::string>* lines = &file->Lines;
    const int from = 0;
    const int to = file->SpeciesCount - 1;

    // A species without an entry in CommonFlags counts as not common.
    auto passesCommon = [&](int i) {
        if (!commonOnly) return true;
        auto idx = static_cast<std::size_t>(i);
        return idx < cat.CommonFlags.size() && cat.CommonFlags[idx] > 0;
    };
    // The plain find comes first, so the whole-word test runs only on lines that hold the phrase
    // at all.
    auto found = [&](const std::string& U, const std::string& F) {
        if (U.find(F) == std::string::npos) return false;
        return !WW || store::ContainsWholeWord(U, F);
    };

    // Species records start at index 2 and follow one another without gaps. The counter moves on
    // in the loop header, so a line skipped by continue still counts; with 10 lines to a record,
    // species 3 starts at index 32.
    std::size_t line = 2;
    std::string U;
    for (int i = from; i <= to; ++i) {
        const bool inRange = i >= 0 && i < n;  // a header that promises more species than loaded
        auto idx = static_cast<std::size_t>(i);
        if (inRange) flags[idx] = 0;
        bool found1 = false, found2 = false, hit = false;
        for (int r = 0; r < recordLines; ++r, ++line) {
            std::string_view L = (*lines)[line];
            // Short descriptions end at the first caret; whatever follows it on the line is not
            // searched.
            if (shortDescriptions) {
                std::size_t caret = L.find('^');
                if (caret != std::string_view::npos) L = L.substr(0, caret);
            }
            const bool inSection = section.empty() || StartsWith(L, section);
            if (!inSection) continue;
            U = MC ? std::string(L) : platform::UpperCase(L);
            // For AND the two phrases may stand on different lines of the record, so what was
            // found is carried along and judged after its last line. For OR one line with either
            // phrase is enough.
            if (isAnd) {
                found1 = found1 || found(U, F1);
                found2 = found2 || found(U, F2);
            } else if (isOr) {
                if (found(U, F1) || found(U, F2)) hit = true;
            } else {
                // With a section, the word is looked for after the heading,
                // so a word that also stands in the heading is still found.
                const std::string scope = section.empty() ? U : U.substr(std::min(section.size(), U.size()));
                if (found(scope, F0)) hit = true;
            }
        }
        if (isAnd && found1 && found2) hit = true;
        if (inRange && hit && passesCommon(i)) flags[idx] = 1;
        if (i % 30 == 0 && n > 0 && progress.fraction) progress.fraction(static_cast<double>(i) / n);
    }
    return true;
}

}  // namespace

void ApplyTextFilters(const MatchTables& tables, const MatchRequest& request, std::vector<std::int16_t>& flags,
                      const MatchProgress& progress, std::vector<std::string>& problems) {
    const TextFilters& filters = request.filters;
    const store::CategoryState& cat = tables.category;
    const int n = cat.SpeciesCount;
    auto fraction = [&](double f) {
        if (progress.fraction) progress.fraction(f);
    };

    if (filters.Empty()) return;

    std::string error;
    // A run that goes on from 100 % to scoring searches twice; it says once
    // that the descriptions could not be searched.
    if (!filters.SearchText.empty() && !WordSearch(tables, request, flags, progress, &error) && problems.empty()) {
        // The test for an empty problem list stands after the WordSearch call in the condition, so
        // the search still runs when a problem is already noted; only the second message is held
        // back.
        std::string name = store::CategoryPrefix(tables.index) + ".txt";
        problems.push_back("The species descriptions (" + name + ") cannot be read: " + error +
                           "\r\nThe word search was left out of this match.");
    }

    // Progress of the family and genus passes (a one-species category shows
    // a full bar at once).
    auto progressAt = [&](int s) {
        // Reports once in 300 species: with 601 of them, s = 300 gives 0.5 and s = 600 gives 1.0.
        // The test n > 1 avoids a division by zero.
        if (s % 300 != 0) return;
        fraction(n > 1 ? static_cast<double>(s) / (n - 1) : 1.0);
    };

    if (!filters.FamilyFilter.empty()) {
        const std::string key = platform::UpperCase(filters.FamilyFilter);
        for (int s = 0; s < n; ++s) {
            auto idx = static_cast<std::size_t>(s);
            // A species without a family entry is treated as having an empty name, which a
            // non-empty key cannot match, so it leaves the match.
            std::string_view family = idx < cat.FamilyOfSpecies.size() ? cat.FamilyOfSpecies[idx] : std::string_view();
            if (!ContainsUpper(family, key)) flags[idx] = 0;
            progressAt(s);
        }
        fraction(1.0);
    }

    if (!filters.GenusFilter.empty()) {
        const std::string genus = platform::TrimBlanks(filters.GenusFilter);
        // The key gets a capital first letter and small letters after it, since the names are
        // searched with their case: "RUSSula" becomes "Russula". A filter of blanks only leaves
        // the key empty; find then succeeds at 0 for any name and no species is dropped.
        std::string key;
        if (!genus.empty())
            key = std::string(1, platform::UpperCaseChar(genus[0])) + platform::LowerCase(std::string_view(genus).substr(1));
        for (int s = 0; s < n; ++s) {
            auto idx = static_cast<std::size_t>(s);
            std::string_view names = idx < cat.FullLatinNames.size() ? cat.FullLatinNames[idx] : std::string_view();
            if (names.find(key) == std::string_view::npos) flags[idx] = 0;
            progressAt(s);
        }
        fraction(1.0);
    }
}

}  // namespace matching
