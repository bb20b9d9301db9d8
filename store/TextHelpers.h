#pragma once
// Small stateless helpers the whole program shares: bare Latin names, the
// whole-word search, tolerant number parsing, padding and trimming, and the
// quick-sort family whose order (including that of equal keys) the lists show.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Text.h"

namespace store {

// The genus, epithet, a rank word with its epithet and a trailing "group" or
// "complex" of a name line; authors and alternate names dropped.
std::string GetBareName(std::string_view name);
// The same for a LATIN NAME(S) line with or without its label; only the first
// two apostrophes and the first caret are removed.
std::string GetBareLatinName(std::string_view line);

// Whole-word search: a hit must not touch an ASCII letter on either side.
bool ContainsWholeWord(std::string_view text, std::string_view word);
// 1-based position of the first whole-word hit, 0 when none.
std::size_t FindWholeWord(std::string_view text, std::string_view word);

std::string RemoveCaret(std::string_view text);

// The text without its leading blanks; without blanks at either end. Views
// into the text, for the many names a load cuts from one line.
std::string_view LeftTrimView(std::string_view text);
std::string_view TrimView(std::string_view text);

// A decimal number typed with a point or a comma as the decimal mark, with
// blanks allowed around it. Anything else (an empty text, trailing junk,
// digit grouping) gives no value.
std::optional<float> ParseSingle(std::string_view text);

std::string PadRight(std::string_view text, int width);
std::string TrimLeadingSpaces(std::string_view text);
std::string TrimLeadingSpacesWithBlank(std::string_view text);
std::string TrimLeadingSpacesWithIndent(std::string_view text);

namespace detail {
// The one quick-sort of the family: middle-value pivot, Hoare partition,
// left part first. `keys` runs parallel to `items` and moves with them.
template <class Item, class Key>
void QuickSortWithKeys(std::vector<Item>& items, std::vector<Key>& keys, int lo, int hi) {
    while (true) {
        Key pivot = keys[static_cast<std::size_t>((lo + hi) / 2)];
        int i = lo, j = hi;
        do {
            while (keys[static_cast<std::size_t>(i)] < pivot) ++i;
            while (pivot < keys[static_cast<std::size_t>(j)]) --j;
            if (i <= j) {
                std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
                std::swap(keys[static_cast<std::size_t>(i)], keys[static_cast<std::size_t>(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (lo < j) QuickSortWithKeys(items, keys, lo, j);
        if (i < hi) {
            lo = i;  // the second call of the recursion, as a loop
            continue;
        }
        return;
    }
}
}  // namespace detail

// Sorts entries lo..hi (inclusive) of a list of values by value.
template <class T>
void QuickSortArr(std::vector<T>& list, int lo, int hi) {
    if (lo >= hi) return;
    std::vector<T> keys(list);
    detail::QuickSortWithKeys(list, keys, lo, hi);
}

// A sort key: a text with its first eight bytes as one number, so that most
// comparisons of a sort are one integer comparison. It orders exactly as the
// text does (bytes compared unsigned, a shorter text first).
struct PrefixedKey {
    std::uint64_t Prefix = 0;
    std::string_view Text;
    explicit PrefixedKey(std::string_view text = {}) : Text(text) {
        for (std::size_t i = 0; i < 8; ++i)
            Prefix = (Prefix << 8) | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
    }
    friend bool operator<(const PrefixedKey& a, const PrefixedKey& b) {
        if (a.Prefix != b.Prefix) return a.Prefix < b.Prefix;
        // Equal prefixes: texts of eight bytes or more agree on those.
        if (a.Text.size() >= 8 && b.Text.size() >= 8) return a.Text.substr(8) < b.Text.substr(8);
        return a.Text < b.Text;
    }
};

// Sorts entries lo..hi of `items` by the upper-cased text textOf(item) with
// the family's quick-sort. The keys are made once, in one buffer, and the
// sort runs on row numbers and keys, so its steps move no text; the items
// are then put in the order found. The comparisons, and so the order of
// equal keys, are those of sorting the items themselves.
template <class Item, class TextOf>
void SortByUpperText(std::vector<Item>& items, TextOf textOf, int lo, int hi) {
    if (lo >= hi) return;
    std::size_t total = 0;
    for (const auto& item : items) total += std::string_view(textOf(item)).size();
    std::string upper(total, '\0');
    std::vector<PrefixedKey> keys;
    keys.reserve(items.size());
    char* out = upper.data();
    for (const auto& item : items) {
        const std::string_view text = textOf(item);
        for (std::size_t i = 0; i < text.size(); ++i) out[i] = platform::UpperCaseChar(text[i]);
        keys.emplace_back(std::string_view(out, text.size()));
        out += text.size();
    }
    std::vector<int> order(items.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    detail::QuickSortWithKeys(order, keys, lo, hi);
    // Place i takes the item of place order[i]: followed cycle by cycle, so
    // each item moves once and no second table of items is made.
    for (int start = lo; start <= hi; ++start) {
        if (order[static_cast<std::size_t>(start)] == start) continue;
        Item held = std::move(items[static_cast<std::size_t>(start)]);
        int place = start;
        while (true) {
            const int from = order[static_cast<std::size_t>(place)];
            order[static_cast<std::size_t>(place)] = place;  // done
            if (from == start) {
                items[static_cast<std::size_t>(place)] = std::move(held);
                break;
            }
            items[static_cast<std::size_t>(place)] = std::move(items[static_cast<std::size_t>(from)]);
            place = from;
        }
    }
}

// Sorts texts lo..hi by their upper-cased text.
void QuickSortNamesArr(std::vector<std::string>& list, int lo, int hi);

// Sorts rows lo..hi of a two-column table by the value in column 1 (numbers
// by size when the column holds numbers).
template <class Value>
void QuickSortPairArr(std::vector<std::array<Value, 2>>& table, int lo, int hi) {
    if (lo >= hi) return;
    std::vector<Value> keys;
    keys.reserve(table.size());
    for (const auto& row : table) keys.push_back(row[1]);
    detail::QuickSortWithKeys(table, keys, lo, hi);
}

// Whole-table conveniences.
inline void SortNames(std::vector<std::string>& list) { QuickSortNamesArr(list, 0, static_cast<int>(list.size()) - 1); }

}  // namespace store
