/*
 * Cuts Latin name lines down to bare names, and supplies the blank trimming, whole-word search,
 * number parsing, padding and name sorting used on such texts. Both ways to a bare name take out
 * marks and whatever follows the first semicolon, then pass the rest to BareFromWords, which picks
 * the words to keep. No state is kept between calls, so their order is free. The trimming views
 * point into the caller's text and are valid only as long as it is.
 */
#include "store/TextHelpers.h"

#include <algorithm>
#include <charconv>

namespace store {

namespace {

std::string LeftTrimmed(std::string_view s) { return std::string(LeftTrimView(s)); }

void AppendWord(std::string& name, std::string_view word) {
    name += ' ';
    name += word;
}

// Steps 3 to 8 of the bare-name rule, on a text already freed of marks and
// alternate names. Every name of a category passes here on each load, so
// the words are views into the text and only the result is built.
void BareFromWords(std::string_view s, std::string& name) {
    std::size_t blank = s.find(' ');
    if (blank == std::string_view::npos) {
        name.assign(s);
        return;
    }
    // The kept words and their single blanks never need more room than s. Since name is rewritten
    // while s is still being read, s must not be a view into name.
    name.reserve(s.size());
    name.assign(s.substr(0, blank));
    std::string_view rest = TrimView(s.substr(blank + 1));
    bool taken = false;
    // The second word is kept untested. From "Amanita muscaria var. alba Peck group" the steps
    // below keep "var." with "alba", drop "Peck" and add the closing "group".
    if (std::size_t b = rest.find(' '); b != std::string_view::npos) {
        AppendWord(name, rest.substr(0, b));
        rest = TrimView(rest.substr(b + 1));
    } else {
        AppendWord(name, rest);
        taken = true;
    }
    while (!taken) {
        std::size_t b = rest.find(' ');
        if (b == std::string_view::npos) break;
        std::string_view word = rest.substr(0, b);
        rest = LeftTrimView(rest.substr(b + 1));
        if (IsRankWord(word)) {
            AppendWord(name, word);
            // The word behind a rank word is its epithet and is kept whatever it is; if it is also
            // the last word, taken stops the closing test from looking at it again.
            if (std::size_t b2 = rest.find(' '); b2 != std::string_view::npos) {
                AppendWord(name, rest.substr(0, b2));
                rest = LeftTrimView(rest.substr(b2 + 1));
            } else {
                AppendWord(name, rest);
                taken = true;
            }
        } else if (IsGroupWord(word)) {
            AppendWord(name, word);
        }
    }
    // The loop stops at the last word, which has no blank behind it. Only a group word counts
    // there: a rank word without an epithet is dropped.
    if (!taken && IsGroupWord(rest)) AppendWord(name, rest);
}

std::string BareFromWords(std::string_view s) {
    std::string name;
    BareFromWords(s, name);
    return name;
}

std::string_view CutAtSemicolon(std::string_view s) {
    if (std::size_t semi = s.find(';'); semi != std::string_view::npos) s = s.substr(0, semi);
    return s;
}

void EraseFirst(std::string& s, char c) {
    if (std::size_t p = s.find(c); p != std::string::npos) s.erase(p, 1);
}

}  // namespace

bool IsRankWord(std::string_view w) {
    // Compared exactly, case included: "f." is a rank word, "f" and "Var." are not.
    static constexpr std::string_view kRanks[] = {"subsp", "subsp.", "ssp", "ssp.", "var.",
                                                  "var",   "v.",     "v",   "forma", "f."};
    for (auto r : kRanks)
        if (w == r) return true;
    return false;
}

bool IsGroupWord(std::string_view w) { return w == "group" || w == "complex"; }

std::string_view LeftTrimView(std::string_view text) {
    std::size_t a = 0;
    while (a < text.size() && text[a] == ' ') ++a;
    return text.substr(a);
}

std::string_view RightTrimView(std::string_view text) {
    std::size_t b = text.size();
    while (b > 0 && text[b - 1] == ' ') --b;
    return text.substr(0, b);
}

std::string_view TrimView(std::string_view text) { return RightTrimView(LeftTrimView(text)); }

void GetBareNameInto(std::string_view name, std::string& bare) {
    name = CutAtSemicolon(name);  // the marks removed below are never semicolons
    // A name without marks is worked on in place; only a marked one needs the cleaned copy.
    const bool marked = name.find('\'') != std::string_view::npos || name.find('^') != std::string_view::npos;
    if (!marked) {
        BareFromWords(name, bare);
        return;
    }
    std::string s;
    s.reserve(name.size());
    for (char c : name)
        if (c != '\'' && c != '^') s += c;
    BareFromWords(s, bare);
}

std::string GetBareName(std::string_view name) {
    std::string bare;
    GetBareNameInto(name, bare);
    return bare;
}

std::string GetBareLatinName(std::string_view line) {
    std::string s = platform::TrimBlanks(line);
    // The label has 13 characters and the two behind it are skipped as well, so a line with
    // nothing further gives an empty name.
    if (s.rfind("LATIN NAME(S)", 0) == 0) s = s.size() > 15 ? s.substr(15) : std::string();
    EraseFirst(s, '\'');
    EraseFirst(s, '\'');
    EraseFirst(s, '^');
    return BareFromWords(CutAtSemicolon(s));
}

std::size_t FindWholeWord(std::string_view text, std::string_view word) {
    if (word.empty()) return 0;
    std::size_t from = 0;
    while (true) {
        std::size_t p = text.find(word, from);
        if (p == std::string_view::npos) return 0;
        bool before = p == 0 || !IsAsciiLetter(text[p - 1]);
        std::size_t after = p + word.size();
        bool behind = after >= text.size() || !IsAsciiLetter(text[after]);
        if (before && behind) return p + 1;
        // Goes on one character further, not one word, so that overlapping places are tried too.
        // Looking for "red" in "redwood red", the hit at 0 touches "w" and the one at 8 returns 9.
        from = p + 1;
    }
}

bool ContainsWholeWord(std::string_view text, std::string_view word) { return FindWholeWord(text, word) != 0; }

std::string RemoveCaret(std::string_view text) {
    std::string s(text);
    EraseFirst(s, '^');
    return s;
}

std::optional<float> ParseSingle(std::string_view text) {
    std::string s = platform::TrimBlanks(text);
    for (char& c : s)
        if (c == ',') c = '.';
    // from_chars takes a minus sign but no plus, so one leading plus is removed first.
    if (!s.empty() && s[0] == '+') s.erase(0, 1);
    if (s.empty()) return std::nullopt;
    float value = 0.0f;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
    // The whole text must be used up: "1,234.5" has become "1.234.5" and stops at the second
    // point, and "1e5" stops at the "e". A value out of float's range gives none either.
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return value;
}

std::string PadRight(std::string_view text, int width) {
    std::string s(text);
    // Compared as int, so a zero or negative width leaves the text as it is; it is never cut.
    if (static_cast<int>(s.size()) < width) s.append(static_cast<std::size_t>(width) - s.size(), ' ');
    return s;
}

std::string PadColumn(std::string_view text, int width) {
    std::string s = PadRight(text, width);
    // With width 4, "abc" gets its blank from the padding and "abcd" gets it here.
    if (!s.empty() && static_cast<int>(text.size()) >= width) s += ' ';
    return s;
}

std::string TrimLeadingSpaces(std::string_view text) { return LeftTrimmed(text); }
std::string TrimLeadingSpacesWithBlank(std::string_view text) { return " " + LeftTrimmed(text); }
std::string TrimLeadingSpacesWithIndent(std::string_view text) { return "  " + LeftTrimmed(text); }

void QuickSortNamesArr(std::vector<std::string>& list, int lo, int hi) {
    if (lo >= hi) return;
    // The lambda must return a reference: SortByUpperText holds a view of the result, which would
    // dangle if a copy were returned.
    SortByUpperText(list, [](const std::string& s) -> const std::string& { return s; }, lo, hi);
}

}  // namespace store
