#include "views/allcategories/NameIndex.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <optional>

#include "platform/Files.h"
#include "platform/Text.h"
#include "store/CategoryTable.h"
#include "store/NameLists.h"
#include "store/RecordFile.h"

namespace views {

namespace {

std::string_view Trimmed(std::string_view s) {
    std::size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The text up to the first "*" when that stands after the first character.
std::string_view BeforeStar(std::string_view s) {
    const std::size_t star = s.find('*');
    return star != std::string_view::npos && star >= 1 ? s.substr(0, star) : s;
}

// A name the data writes as 'Genus epithet' loses its leading apostrophe
// and the first apostrophe after it: the pieces left.
std::array<std::string_view, 2> WithoutEnclosingApostrophes(std::string_view s) {
    if (s.empty() || s.front() != '\'') return {s, {}};
    s.remove_prefix(1);
    const std::size_t q = s.find('\'');
    if (q == std::string_view::npos) return {s, {}};
    return {s.substr(0, q), s.substr(q + 1)};
}

// Gathers entries one after another in one text, each start remembered.
class Gatherer {
public:
    std::string Text;
    std::vector<std::size_t> Starts;

    void Add(std::initializer_list<std::string_view> parts) {
        Starts.push_back(Text.size());
        for (auto p : parts) Text.append(p);
    }
    // Blanks at both ends of the last entry removed.
    void TrimLast() {
        const std::size_t start = Starts.back();
        while (Text.size() > start && Text.back() == ' ') Text.pop_back();
        std::size_t lead = 0;
        while (start + lead < Text.size() && Text[start + lead] == ' ') ++lead;
        Text.erase(start, lead);
    }
    std::size_t Count() const { return Starts.size(); }
    std::string_view Entry(std::size_t i) const {
        const std::size_t end = i + 1 < Starts.size() ? Starts[i + 1] : Text.size();
        return std::string_view(Text).substr(Starts[i], end - Starts[i]);
    }
};

void AddLatinNameEntry(Gatherer& g, std::string_view line, std::string_view title) {
    std::string_view name = line.size() > 2 ? line.substr(2) : std::string_view();
    // "#" past the first character: the blank before it and the photo mark
    // are not part of the name.
    if (std::size_t p = name.find('#'); p != std::string_view::npos && p >= 1) name = name.substr(0, p - 1);
    g.Add({Trimmed(name), " - ", title});
}

void AddSpeciesNameEntry(Gatherer& g, std::string_view line, std::string_view title) {
    const auto [a, b] = WithoutEnclosingApostrophes(BeforeStar(line));
    g.Add({a, b, " - ", title});
}

// An alternate name's entries: the genus-first one into `genusFirst` (when
// the name has a genus after a comma), the epithet-first one into `g`.
void AddAlternateNameEntries(Gatherer& g, Gatherer& genusFirst, std::string_view line, std::string_view title) {
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return;
    // The alternate part ends with the blank before "="; a photo's "*"
    // (written without a blank before it) gives way to that blank.
    const std::string_view alternate = line.substr(0, eq);
    const std::string_view beforeStar = BeforeStar(alternate);
    const std::string_view trailing = beforeStar.size() < alternate.size() ? " " : "";
    // The accepted name's first two words, from two characters after "=".
    const std::string_view t = eq + 2 < line.size() - 1 ? line.substr(eq + 2) : std::string_view();
    std::string_view first, blank, second;
    if (std::size_t b = t.find(' '); b != std::string_view::npos) {
        first = t.substr(0, b);
        blank = " ";
        const std::size_t next = t.find(' ', b + 1);
        second = t.substr(b + 1, next == std::string_view::npos ? std::string_view::npos : next - b - 1);
    }
    // The alternate part without its apostrophes is the pieces p1 p2 and
    // the trailing blank; the comma that ends the epithet lies in one of them.
    const auto [p1, p2] = WithoutEnclosingApostrophes(beforeStar);
    std::string a;
    a.reserve(p1.size() + p2.size() + 1);
    a.append(p1).append(p2).append(trailing);
    const std::string_view av = a;
    if (std::size_t comma = av.find(','); comma != std::string_view::npos && comma >= 1) {
        const std::string_view genus = comma + 2 <= av.size() ? av.substr(comma + 2) : std::string_view();
        genusFirst.Add({genus, av.substr(0, comma), " - see ", first, blank, second, " - ", title});
        genusFirst.TrimLast();
    }
    g.Add({av, "- see ", first, blank, second, " - ", title});
    g.TrimLast();
}

// A counted name file (count, then pairs of text line and species index):
// its text lines. A file cut short is reported and what it holds is used.
std::optional<std::vector<std::string>> CountedTexts(const std::string& path, std::vector<FileProblem>& problems) {
    auto lines = platform::ReadLines(path);
    if (!lines) {
        problems.push_back({path, "The file cannot be opened."});
        return std::nullopt;
    }
    std::vector<std::string> texts;
    if (lines->empty()) {
        problems.push_back({path, "The file is empty: its first line should hold the number of names."});
        return texts;
    }
    texts.reserve(lines->size() / 2);
    for (std::size_t i = 1; i < lines->size(); i += 2) texts.push_back(std::move((*lines)[i]));
    const std::size_t pairs = (lines->size() - 1) / 2;
    auto announced = store::CountedNameFileCount((*lines)[0]);
    if (!announced)
        problems.push_back({path, "Its first line is not the number of names."});
    else if (static_cast<std::size_t>(*announced) > pairs)
        problems.push_back({path, "The file holds fewer names than its first line announces (" +
                                      platform::IntText(*announced) + ")."});
    return texts;
}

// The gathered entries' order by character codes. They arrive in runs, one
// per file, that the data store wrote in nearly this order: each run is put
// in order (most already are), then the runs are merged pairwise. The first
// 24 bytes of an entry are compared as three numbers, the texts only when
// those tie.
std::vector<std::uint32_t> SortedOrder(const Gatherer& g, const std::vector<std::size_t>& runEnds) {
    constexpr std::size_t kWords = 3, kPrefix = 8 * kWords;
    struct Key {
        std::array<std::uint64_t, kWords> Prefix;
        std::uint32_t Index;
    };
    auto less = [&](const Key& x, const Key& y) {
        for (std::size_t w = 0; w < kWords; ++w)
            if (x.Prefix[w] != y.Prefix[w]) return x.Prefix[w] < y.Prefix[w];
        // Texts hold no NUL, so a shorter text's padding sorts first.
        const std::string_view a = g.Entry(x.Index), b = g.Entry(y.Index);
        return a.substr(std::min(kPrefix, a.size())) < b.substr(std::min(kPrefix, b.size()));
    };
    std::vector<Key> keys(g.Count());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string_view e = g.Entry(i);
        std::array<unsigned char, kPrefix> bytes{};
        std::memcpy(bytes.data(), e.data(), std::min(kPrefix, e.size()));
        for (std::size_t w = 0; w < kWords; ++w) {
            std::uint64_t v = 0;
            for (std::size_t b = 0; b < 8; ++b) v = (v << 8) | bytes[8 * w + b];
            keys[i].Prefix[w] = v;
        }
        keys[i].Index = static_cast<std::uint32_t>(i);
    }
    auto at = [](std::vector<Key>& v, std::size_t i) { return v.begin() + static_cast<std::ptrdiff_t>(i); };
    std::vector<std::size_t> bounds = {0};
    for (std::size_t end : runEnds)
        if (end > bounds.back()) bounds.push_back(end);
    if (bounds.back() < keys.size()) bounds.push_back(keys.size());
    for (std::size_t r = 0; r + 1 < bounds.size(); ++r)
        if (!std::is_sorted(at(keys, bounds[r]), at(keys, bounds[r + 1]), less))
            std::sort(at(keys, bounds[r]), at(keys, bounds[r + 1]), less);
    std::vector<Key> merged(keys.size());
    while (bounds.size() > 2) {
        std::vector<std::size_t> next = {0};
        for (std::size_t r = 0; r + 1 < bounds.size(); r += 2) {
            const std::size_t lo = bounds[r], mid = bounds[r + 1];
            const std::size_t hi = r + 2 < bounds.size() ? bounds[r + 2] : mid;
            std::merge(at(keys, lo), at(keys, mid), at(keys, mid), at(keys, hi), at(merged, lo), less);
            next.push_back(hi);
        }
        keys.swap(merged);
        bounds = std::move(next);
    }
    std::vector<std::uint32_t> order;
    order.reserve(keys.size());
    for (const Key& k : keys) order.push_back(k.Index);
    return order;
}

template <class List>
long FirstStartingWith(const List& list, std::size_t count, std::string_view typed) {
    if (typed.empty()) return -1;
    const std::string upper = platform::UpperCase(typed);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view e = list[i];
        if (e.size() < upper.size()) continue;
        std::size_t j = 0;
        while (j < upper.size() && platform::UpperCaseChar(e[j]) == upper[j]) ++j;
        if (j == upper.size()) return static_cast<long>(i);
    }
    return -1;
}

}  // namespace

std::string LatinNameEntry(std::string_view line, std::string_view title) {
    Gatherer g;
    AddLatinNameEntry(g, line, title);
    return g.Text;
}

std::string SpeciesNameEntry(std::string_view line, std::string_view title) {
    Gatherer g;
    AddSpeciesNameEntry(g, line, title);
    return g.Text;
}

std::vector<std::string> AlternateNameEntries(std::string_view line, std::string_view title) {
    Gatherer epithetFirst, genusFirst;
    AddAlternateNameEntries(epithetFirst, genusFirst, line, title);
    std::vector<std::string> entries;
    for (const Gatherer* g : {&genusFirst, &epithetFirst})
        for (std::size_t i = 0; i < g->Count(); ++i) entries.emplace_back(g->Entry(i));
    return entries;
}

std::vector<std::string> NameIndex::Texts() const {
    std::vector<std::string> texts;
    texts.reserve(size());
    for (std::size_t i = 0; i < size(); ++i) texts.emplace_back((*this)[i]);
    return texts;
}

NameIndex GenerateIndex(const std::string& folder) {
    NameIndex index;
    Gatherer g;
    std::vector<std::size_t> runEnds;
    std::array<std::optional<std::vector<std::string>>, store::kCategoryCount> latin;
    std::size_t bytes = 0, species = 0;
    for (store::CategoryIndex k = 0; k < store::kCategoryCount; ++k) {
        const std::string path = store::DerivedFilePath(folder, k, store::kLatinNamesSuffix);
        auto& lines = latin[static_cast<std::size_t>(k)];
        lines = platform::ReadLines(path);
        if (!lines) {
            index.Problems.push_back({path, "The file cannot be opened."});
            continue;
        }
        species += lines->size();
        for (const auto& line : *lines) bytes += line.size() + store::Category(k).Title.size();
    }
    // Room for a Latin name, a species name and an alternate in both forms
    // for each species: growing a large text moves all of it.
    g.Text.reserve(5 * bytes);
    g.Starts.reserve(4 * species + 1);
    for (store::CategoryIndex k = 0; k < store::kCategoryCount; ++k) {
        const auto& lines = latin[static_cast<std::size_t>(k)];
        if (!lines) continue;
        for (const auto& line : *lines) AddLatinNameEntry(g, line, store::Category(k).Title);
        runEnds.push_back(g.Count());
    }
    for (store::CategoryIndex k = 0; k < store::kCategoryCount; ++k) {
        auto texts = CountedTexts(store::DerivedFilePath(folder, k, store::kSpeciesNamesSuffix), index.Problems);
        if (!texts) continue;
        for (const auto& text : *texts) AddSpeciesNameEntry(g, text, store::Category(k).Title);
        runEnds.push_back(g.Count());
    }
    Gatherer genusFirst;
    for (store::CategoryIndex k = 0; k < store::kCategoryCount; ++k) {
        auto texts = CountedTexts(store::DerivedFilePath(folder, k, store::kAlternateNamesSuffix), index.Problems);
        if (!texts) continue;
        genusFirst.Text.clear();
        genusFirst.Starts.clear();
        for (const auto& text : *texts) AddAlternateNameEntries(g, genusFirst, text, store::Category(k).Title);
        runEnds.push_back(g.Count());
        // The genus-first entries follow as a run of their own.
        for (std::size_t i = 0; i < genusFirst.Count(); ++i) g.Add({genusFirst.Entry(i)});
        runEnds.push_back(g.Count());
    }
    // Equal entries are identical texts, so any sort gives the one order.
    index.order_ = SortedOrder(g, runEnds);
    index.starts_ = std::move(g.Starts);
    index.starts_.push_back(g.Text.size());
    index.text_ = std::move(g.Text);
    return index;
}

std::string IndexCountLabel(std::size_t entries) {
    return platform::IntText(static_cast<long long>(entries)) + " entries.  Genus names given first, then species names.";
}

long FirstEntryStartingWith(const NameIndex& index, std::string_view typed) {
    return FirstStartingWith(index, index.size(), typed);
}

long FirstEntryStartingWith(const std::vector<std::string>& entries, std::string_view typed) {
    return FirstStartingWith(entries, entries.size(), typed);
}

}  // namespace views
