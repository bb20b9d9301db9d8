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
    name.reserve(s.size());
    name.assign(s.substr(0, blank));
    std::string_view rest = TrimView(s.substr(blank + 1));
    bool taken = false;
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
    if (!s.empty() && s[0] == '+') s.erase(0, 1);
    if (s.empty()) return std::nullopt;
    float value = 0.0f;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return value;
}

std::string PadRight(std::string_view text, int width) {
    std::string s(text);
    if (static_cast<int>(s.size()) < width) s.append(static_cast<std::size_t>(width) - s.size(), ' ');
    return s;
}

std::string PadColumn(std::string_view text, int width) {
    std::string s = PadRight(text, width);
    if (!s.empty() && static_cast<int>(text.size()) >= width) s += ' ';
    return s;
}

std::string TrimLeadingSpaces(std::string_view text) { return LeftTrimmed(text); }
std::string TrimLeadingSpacesWithBlank(std::string_view text) { return " " + LeftTrimmed(text); }
std::string TrimLeadingSpacesWithIndent(std::string_view text) { return "  " + LeftTrimmed(text); }

namespace {

// Sorts the row numbers idx[0..n) by the texts' bytes from `depth` on, all
// the texts agreeing before it. Rows are dealt into 257 piles by the byte at
// `depth` (pile 0: the text ends there), and each pile is sorted from the
// next byte; small piles are sorted by comparing.
void RadixSortRows(int* idx, int* spare, std::uint16_t* piles, std::size_t n, std::size_t depth,
                   const std::string_view* texts) {
    while (n > 1) {
        if (n <= 24) {
            for (std::size_t i = 1; i < n; ++i) {
                const int row = idx[i];
                const std::string_view tail = texts[row].substr(depth);
                std::size_t j = i;
                for (; j > 0 && tail < texts[idx[j - 1]].substr(depth); --j) idx[j] = idx[j - 1];
                idx[j] = row;
            }
            return;
        }
        // Bytes every text shares from `depth` on are skipped at once: names
        // often share long beginnings ("MUSHROOM, COMMON ..."), and counting
        // them into one pile byte by byte is the slow part of the sort.
        {
            const std::string_view first = texts[idx[0]];
            std::size_t shared = first.size() > depth ? first.size() - depth : 0;
            for (std::size_t i = 1; i < n && shared > 0; ++i) {
                const std::string_view t = texts[idx[i]];
                const std::size_t most = std::min(shared, t.size() > depth ? t.size() - depth : 0);
                std::size_t k = 0;
                while (k < most && t[depth + k] == first[depth + k]) ++k;
                shared = k;
            }
            depth += shared;
        }
        std::size_t count[257] = {};
        std::size_t low = 256, high = 0;
        // Each row's pile is noted as it is counted, so that dealing the rows
        // out does not look at their texts again.
        for (std::size_t i = 0; i < n; ++i) {
            const std::string_view t = texts[idx[i]];
            const std::size_t pile = t.size() > depth ? static_cast<unsigned char>(t[depth]) + 1u : 0u;
            piles[i] = static_cast<std::uint16_t>(pile);
            ++count[pile];
            low = std::min(low, pile);
            high = std::max(high, pile);
        }
        // One pile: every text agrees on this byte too (or all have ended).
        if (low == high) {
            if (low == 0) return;
            ++depth;
            continue;
        }
        std::size_t start[257];
        std::size_t sum = 0;
        for (std::size_t b = low; b <= high; ++b) {
            start[b] = sum;
            sum += count[b];
        }
        for (std::size_t i = 0; i < n; ++i) spare[start[piles[i]]++] = idx[i];
        std::copy(spare, spare + n, idx);
        // Pile b now ends at start[b]; pile 0 holds equal texts.
        for (std::size_t b = std::max<std::size_t>(low, 1); b <= high; ++b)
            if (count[b] > 1)
                RadixSortRows(idx + (start[b] - count[b]), spare, piles, count[b], depth + 1, texts);
        return;
    }
}

// The rows in text order (equal texts in any order) and each row's rank.
struct RankedTexts {
    std::vector<int> Sorted;
    std::vector<int> Ranks;
    bool AllDifferent = true;
};

RankedTexts RankTexts(const std::vector<std::string_view>& texts) {
    const std::size_t n = texts.size();
    RankedTexts out;
    out.Sorted.resize(n);
    out.Ranks.resize(n);
    std::vector<int> spare(n);
    std::vector<std::uint16_t> piles(n);
    for (std::size_t i = 0; i < n; ++i) out.Sorted[i] = static_cast<int>(i);
    RadixSortRows(out.Sorted.data(), spare.data(), piles.data(), n, 0, texts.data());
    int rank = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const auto row = static_cast<std::size_t>(out.Sorted[k]);
        if (k > 0) {
            if (texts[row] != texts[static_cast<std::size_t>(out.Sorted[k - 1])]) ++rank;
            else out.AllDifferent = false;
        }
        out.Ranks[row] = rank;
    }
    return out;
}

}  // namespace

std::vector<int> TextRanks(const std::vector<std::string_view>& texts) { return RankTexts(texts).Ranks; }

std::vector<int> QuickSortOrderOfTexts(const std::vector<std::string_view>& texts) {
    const std::size_t n = texts.size();
    if (n < 2) return std::vector<int>(n, 0);
    RankedTexts ranked = RankTexts(texts);
    // No two texts alike: any sort leaves them in text order.
    if (ranked.AllDifferent) return std::move(ranked.Sorted);
    std::vector<int>& rank = ranked.Ranks;
    std::vector<int> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<int>(i);
    std::vector<int> count(n, 0);
    for (int k : rank) ++count[static_cast<std::size_t>(k)];
    std::vector<unsigned char> tied(n);  // by rank: another row has the same rank
    std::vector<int> place(n);           // by rank: its first place in text order
    int sum = 0;
    for (std::size_t k = 0; k < n; ++k) {
        tied[k] = count[k] > 1;
        place[k] = sum;
        sum += count[k];
    }
    // A part without tied rows is dealt straight to its places: its rows are
    // all different, so the sort would leave them in rank order, each at the
    // place its rank has in the whole.
    std::vector<int> spare(2 * n);
    auto settled = [&](int lo, int hi) {
        for (int k = lo; k <= hi; ++k)
            if (tied[static_cast<std::size_t>(rank[static_cast<std::size_t>(k)])]) return false;
        const auto size = static_cast<std::size_t>(hi - lo + 1);
        std::copy(order.begin() + lo, order.begin() + hi + 1, spare.begin());
        std::copy(rank.begin() + lo, rank.begin() + hi + 1, spare.begin() + static_cast<std::ptrdiff_t>(size));
        for (std::size_t k = 0; k < size; ++k) {
            const int r = spare[size + k];
            const auto to = static_cast<std::size_t>(place[static_cast<std::size_t>(r)]);
            order[to] = spare[k];
            rank[to] = r;
        }
        return true;
    };
    detail::QuickSortWithKeys(order, rank, 0, static_cast<int>(n) - 1, settled);
    return order;
}

void QuickSortNamesArr(std::vector<std::string>& list, int lo, int hi) {
    if (lo >= hi) return;
    SortByUpperText(list, [](const std::string& s) -> const std::string& { return s; }, lo, hi);
}

}  // namespace store
