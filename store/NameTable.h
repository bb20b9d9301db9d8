#pragma once
// A name list of a category: rows of a text shown and the species it names.
// A load builds tens of thousands of rows; their texts lie back to back in
// one buffer and a row is a place in it, so a load makes a few allocations
// instead of one per name, and a sort moves twelve-byte rows, not texts.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace store {

class NameTable {
public:
    struct Row {
        std::uint32_t Start = 0;
        std::uint32_t Length = 0;
        std::int16_t Species = 0;
    };

    NameTable() = default;
    // Rows as (species, text), in order.
    NameTable(std::initializer_list<std::pair<std::int16_t, std::string_view>> rows);

    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    void clear() {
        rows_.clear();
        text_.clear();
    }
    // Room for `rows` rows of `bytes` bytes of text in all.
    void reserve(std::size_t rows, std::size_t bytes) {
        rows_.reserve(rows);
        text_.reserve(bytes);
    }

    std::string_view Text(std::size_t i) const { return TextOf(rows_[i]); }
    std::int16_t Species(std::size_t i) const { return rows_[i].Species; }

    void Add(std::string_view text, std::int16_t species) {
        const std::size_t start = text_.size();
        text_.append(text.data(), text.size());
        EndRow(start, species);
    }
    // A row whose text is written straight into the buffer: take Begin(),
    // append to Buffer(), then end the row with the place Begin() gave.
    std::size_t Begin() const { return text_.size(); }
    std::string& Buffer() { return text_; }
    void EndRow(std::size_t start, std::int16_t species) {
        rows_.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(text_.size() - start), species});
    }
    // The last row's text again, for another species or list.
    std::string_view Back() const { return Text(rows_.size() - 1); }

    // The rows in order, for a sort that moves rows and leaves the texts.
    std::vector<Row>& Rows() { return rows_; }
    const std::vector<Row>& Rows() const { return rows_; }
    std::string_view TextOf(const Row& r) const { return std::string_view(text_.data() + r.Start, r.Length); }

    // Equal when the rows say the same, wherever their texts lie.
    friend bool operator==(const NameTable& a, const NameTable& b);

private:
    std::vector<Row> rows_;
    std::string text_;
};

// Sorts rows lo..hi (inclusive) by their upper-cased text with the program's
// one quick-sort, whose order of equal texts the lists and files show.
void QuickSortTaxonArr(NameTable& table, int lo, int hi);
inline void SortTaxa(NameTable& table) { QuickSortTaxonArr(table, 0, static_cast<int>(table.size()) - 1); }

}  // namespace store
