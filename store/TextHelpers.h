#pragma once
// Small stateless helpers the whole program shares: bare Latin names, the
// whole-word search, tolerant number parsing, padding and trimming, and the
// quick-sort family whose order (including that of equal keys) the lists show.
#include <array>
#include <cstdint>
#include <memory>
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
// The same into `bare`, whose room is used again: a load finds the bare name
// of every species.
void GetBareNameInto(std::string_view name, std::string& bare);
// The same for a LATIN NAME(S) line with or without its label; only the first
// two apostrophes and the first caret are removed.
std::string GetBareLatinName(std::string_view line);

// The rank words of a name ("var.", "subsp", "f." ...) and the words that
// make it a group ("group", "complex").
bool IsRankWord(std::string_view word);
bool IsGroupWord(std::string_view word);
// A to Z and a to z: the letters a whole word must not touch.
inline bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Whole-word search: a hit must not touch an ASCII letter on either side.
bool ContainsWholeWord(std::string_view text, std::string_view word);
// 1-based position of the first whole-word hit, 0 when none.
std::size_t FindWholeWord(std::string_view text, std::string_view word);

std::string RemoveCaret(std::string_view text);

// The text without its leading blanks; without blanks at either end. Views
// into the text, for the many names a load cuts from one line.
std::string_view LeftTrimView(std::string_view text);
std::string_view RightTrimView(std::string_view text);
std::string_view TrimView(std::string_view text);

// A decimal number typed with a point or a comma as the decimal mark, with
// blanks allowed around it. Anything else (an empty text, trailing junk,
// digit grouping) gives no value.
std::optional<float> ParseSingle(std::string_view text);

std::string PadRight(std::string_view text, int width);
// A column of a fixed-pitch report line: `text` padded to `width`, and a
// text that fills its column keeps one blank, so that the next column never
// runs into it.
std::string PadColumn(std::string_view text, int width);
std::string TrimLeadingSpaces(std::string_view text);
std::string TrimLeadingSpacesWithBlank(std::string_view text);
std::string TrimLeadingSpacesWithIndent(std::string_view text);

namespace detail {
// The one quick-sort of the family: middle-value pivot, Hoare partition.
// `keys` runs parallel to `items` and moves with them. The two parts a
// partition leaves are sorted independently of each other, so the order in
// which they are sorted does not change the result: the smaller part is
// sorted by a call and the larger by the loop, which keeps the depth of
// calls within log2 of the rows, whatever the keys.
template <class Item, class Key>
void QuickSortWithKeys(std::vector<Item>& items, std::vector<Key>& keys, int lo, int hi) {
    while (lo < hi) {
        const Key pivot = keys[static_cast<std::size_t>(lo + (hi - lo) / 2)];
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
        if (j - lo < hi - i) {
            QuickSortWithKeys(items, keys, lo, j);
            lo = i;
        } else {
            QuickSortWithKeys(items, keys, i, hi);
            hi = j;
        }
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

// Sorts entries lo..hi of `items` by the upper-cased text textOf(item) with
// the family's quick-sort. The keys are upper-cased once, into one buffer,
// and compared as unsigned bytes.
template <class Item, class TextOf>
void SortByUpperText(std::vector<Item>& items, TextOf textOf, int lo, int hi) {
    if (lo >= hi) return;
    const auto first = static_cast<std::size_t>(lo), last = static_cast<std::size_t>(hi);
    std::size_t total = 0;
    for (std::size_t i = first; i <= last; ++i) total += std::string_view(textOf(items[i])).size();
    const auto upper = std::make_unique_for_overwrite<char[]>(total);
    std::vector<std::string_view> keys(last + 1);
    char* out = upper.get();
    for (std::size_t i = first; i <= last; ++i) {
        const std::string_view text = textOf(items[i]);
        platform::UpperCaseInto(text, out);
        keys[i] = std::string_view(out, text.size());
        out += text.size();
    }
    detail::QuickSortWithKeys(items, keys, lo, hi);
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
