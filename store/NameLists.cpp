#include "store/NameLists.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "platform/Paths.h"
#include "platform/Text.h"
#include "store/RecordFile.h"
#include "store/TextHelpers.h"

namespace store {

namespace {

// Appends `text` without the character `c`.
void AppendWithout(std::string& out, std::string_view text, char c) {
    for (std::size_t p = 0; p < text.size();) {
        std::size_t at = text.find(c, p);
        if (at == std::string_view::npos) at = text.size();
        out.append(text.data() + p, at - p);
        p = at + 1;
    }
}

std::string WithoutChar(std::string_view s, char c) {
    std::string out;
    out.reserve(s.size());
    AppendWithout(out, s, c);
    return out;
}

// Ends the row begun at `start` of `all`, and copies it to `common` when the
// species is a common one.
void EndRow(NameTable& all, NameTable* common, std::size_t start, std::int16_t species) {
    all.EndRow(start, species);
    if (common) common->Add(all.Back(), species);
}

// Appends a text to a row under construction.
void Append(std::string& out, std::string_view text) { out.append(text.data(), text.size()); }

// The bare-name reduction of an alternate name, like GetBareName's word
// steps, but the rests are only trimmed on the left and a group word counts
// only when another word follows it: what follows the genus and its blank,
// handed to `put` piece by piece. `name` holds a blank.
template <class Put>
void PutReducedAlternate(std::string_view name, Put put) {
    std::size_t blank = name.find(' ');
    std::string_view rest = LeftTrimView(name.substr(blank + 1));
    if (std::size_t b = rest.find(' '); b != std::string_view::npos) {
        put(rest.substr(0, b));
        rest = LeftTrimView(rest.substr(b + 1));
    } else {
        put(rest);
        return;
    }
    while (true) {
        std::size_t b = rest.find(' ');
        if (b == std::string_view::npos) break;
        std::string_view word = rest.substr(0, b);
        rest = LeftTrimView(rest.substr(b + 1));
        if (IsRankWord(word)) {
            put(" ");
            put(word);
            put(" ");
            if (std::size_t b2 = rest.find(' '); b2 != std::string_view::npos) {
                put(rest.substr(0, b2));
                rest = LeftTrimView(rest.substr(b2 + 1));
            } else {
                put(rest);
                break;
            }
        } else if (IsGroupWord(word)) {
            put(" ");
            put(word);
        }
    }
}

}  // namespace

MainPhotoLookup::MainPhotoLookup(const std::vector<std::string>& mainPhotoNames) : names_(mainPhotoNames) {
    // The keys first, so that the views into them stay put.
    std::vector<std::pair<std::size_t, std::size_t>> places;  // start, length in keys_
    std::vector<std::size_t> entries;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const std::string& entry = names_[i];
        if (entry.find('#') == std::string::npos) continue;
        const std::size_t start = keys_.size();
        std::size_t length = entry.find(" #");
        if (length == std::string::npos) length = entry.size();
        keys_.resize(start + length);
        platform::UpperCaseInto(std::string_view(entry).substr(0, length), keys_.data() + start);
        places.emplace_back(start, length);
        entries.push_back(i);
    }
    first_.reserve(entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k)
        first_.emplace(std::string_view(keys_).substr(places[k].first, places[k].second), entries[k]);
}

const std::string* MainPhotoLookup::Find(std::string_view key) const {
    auto it = first_.find(key);
    return it == first_.end() ? nullptr : &names_[it->second];
}

const std::string* MainPhotoLookup::FindDotless(std::string_view dotless) const {
    const std::string_view trimmed = TrimView(dotless);
    char small[128];
    if (trimmed.size() > sizeof small) return Find(KeyOfDotlessName(trimmed));
    platform::UpperCaseInto(trimmed, small);
    return Find(std::string_view(small, trimmed.size()));
}

std::string MainPhotoLookup::KeyOfBareName(std::string_view bare) { return KeyOfDotlessName(WithoutChar(bare, '.')); }

std::string MainPhotoLookup::KeyOfDotlessName(std::string_view dotless) {
    const std::string_view trimmed = TrimView(dotless);
    std::string key(trimmed.size(), ' ');
    platform::UpperCaseInto(trimmed, key.data());
    return key;
}

void ResetNameLists(CategoryTables& c) {
    c.LatinNames.clear();
    c.CommonFlags.clear();
    c.CommonIndexes.clear();
    c.CommonCount = 0;
    c.IllustratedSpecies.clear();
    c.IllustratedCommonSpecies.clear();
    c.IllustratedCounts = {0, 0};
    c.AlternateNames.clear();
    c.CommonAlternateNames.clear();
    c.AlternateNameCounts = {0, 0};
    c.SpeciesNames.clear();
    c.CommonSpeciesNames.clear();
    c.EnglishNames.clear();
    c.CommonEnglishNames.clear();
    c.EnglishNameCounts = {0, 0};
}

CommonNameSet::CommonNameSet(const std::vector<std::string>& commonListNames) {
    names_.reserve(commonListNames.size());
    // The empty entry that stands for "no list" matches no species.
    for (const auto& entry : commonListNames)
        if (!entry.empty()) names_.insert(entry);
}

bool CommonNameSet::Contains(std::string_view name) const { return names_.count(name) > 0; }

bool CommonNameSet::Empty() const { return names_.empty(); }

std::string AddSpeciesListEntry(CategoryTables& c, const MainPhotoLookup& photos, std::string_view latin,
                                std::int16_t i, bool& f) {
    std::string line;
    AddBareSpeciesListEntry(c, photos, CommonNameSet(c.CommonListNames), GetBareName(latin), i, f, line);
    return line;
}

void AddBareSpeciesListEntry(CategoryTables& c, const MainPhotoLookup& photos, const CommonNameSet& commonNames,
                             std::string_view bare, std::int16_t i, bool& f, std::string& line) {
    // Most names have no dot: the name is then its own dotless form.
    std::string withoutDots;
    std::string_view dotless = bare;
    const bool dotted = bare.find('.') != std::string_view::npos;
    if (dotted) dotless = withoutDots = WithoutChar(bare, '.');
    f = false;
    // A name without dots is looked up once.
    const bool common =
        !commonNames.Empty() && (commonNames.Contains(bare) || (dotted && commonNames.Contains(dotless)));
    line += common ? "c " : "  ";
    Append(line, bare);
    if (const std::string* photo = photos.FindDotless(dotless)) {
        std::size_t p = photo->find('#');
        std::size_t dot = photo->find('.', p);
        f = true;
        line += ' ';
        Append(line, std::string_view(*photo).substr(p, dot == std::string::npos ? std::string::npos : dot - p));
    }

    auto index = static_cast<std::size_t>(i);
    if (c.LatinNames.size() <= index) c.LatinNames.resize(index + 1);
    if (c.CommonFlags.size() <= index) c.CommonFlags.resize(index + 1);
    std::string& name = c.LatinNames[index];
    if (f) {
        const std::string_view trimmed = RightTrimView(bare);
        name.reserve(trimmed.size() + 1);
        name.assign(trimmed);
        name += '*';
        if (common) {
            c.IllustratedCommonSpecies.push_back(i);
            ++c.IllustratedCounts[1];
        }
        c.IllustratedSpecies.push_back(i);
        ++c.IllustratedCounts[0];
    } else {
        name.assign(bare);
    }
    if (common) {
        c.CommonFlags[index] = 1;
        c.CommonIndexes.push_back(platform::IntText(i));
        ++c.CommonCount;
    } else {
        c.CommonFlags[index] = 0;
    }
}

static bool IsCommon(const CategoryTables& c, std::int16_t i) {
    auto index = static_cast<std::size_t>(i);
    return index < c.CommonFlags.size() && c.CommonFlags[index] > 0;
}

void AddAlternateNames(CategoryTables& c, std::string_view s, std::int16_t i, bool f) {
    std::size_t semi = s.find(';');
    if (semi == std::string_view::npos || s.size() - semi - 1 < 2) return;
    const std::string_view primary = semi > 15 ? s.substr(15, semi - 15) : std::string_view();
    NameTable* common = IsCommon(c, i) ? &c.CommonAlternateNames : nullptr;
    std::string_view rest = s.substr(semi + 1);
    while (!rest.empty() && rest.front() == ';') rest.remove_prefix(1);
    while (!rest.empty()) {
        std::string_view part;
        std::size_t next = rest.find(';', 1);
        if (next != std::string_view::npos) {
            part = LeftTrimView(rest.substr(0, next));
            rest = LeftTrimView(rest.substr(next + 1));
        } else {
            part = LeftTrimView(rest);
            rest = {};
        }
        if (part.empty() || part == ";") break;
        std::string_view name = part;
        if (name.substr(0, 2) == "==") name.remove_prefix(2);
        else if (name.substr(0, 1) == "=") name.remove_prefix(1);
        name = LeftTrimView(name);
        if (name.find(' ') == std::string_view::npos) break;
        std::string_view g = name.substr(0, name.find(' '));
        if (!g.empty() && (g[0] == '(' || g[0] == '?' || g[0] == '[' || g[0] == '{')) g.remove_prefix(1);
        NameTable& all = c.AlternateNames;
        std::string& row = all.Buffer();
        const std::size_t start = all.Begin();
        PutReducedAlternate(name, [&row](std::string_view piece) { AppendWithout(row, piece, '\''); });
        row.append(", ", 2);
        AppendWithout(row, g, '\'');
        row += f ? "* = " : " = ";
        AppendWithout(row, primary, '\'');
        EndRow(all, common, start, i);
        if (common) ++c.AlternateNameCounts[0];
        ++c.AlternateNameCounts[1];
    }
}

void AddSpeciesEpithetName(CategoryTables& c, std::string_view t, std::int16_t i, bool f) {
    std::size_t blank = t.find(' ');
    std::string_view genus = t.substr(0, blank);
    if (!genus.empty() && genus[0] == '\'') {
        genus.remove_prefix(1);
        // The closing apostrophe, looked for from the second character on.
        if (std::size_t q = genus.find('\'', 1); q != std::string_view::npos) genus = genus.substr(0, q);
    }
    std::string_view epithet;
    if (blank == std::string_view::npos || blank + 1 == t.size()) epithet = TrimView(t);
    else epithet = t.substr(blank + 1);
    for (int k = 0; k < 2; ++k)
        if (!epithet.empty() && (epithet[0] == '\'' || epithet[0] == ' ')) epithet.remove_prefix(1);
    for (char cut : {' ', ',', '\'', '^', ';'})
        if (std::size_t p = epithet.find(cut); p != std::string_view::npos) epithet = epithet.substr(0, p);
    NameTable& all = c.SpeciesNames;
    std::string& text = all.Buffer();
    const std::size_t start = all.Begin();
    Append(text, epithet);
    text.append(", ", 2);
    Append(text, genus);
    if (f) text += '*';
    EndRow(all, IsCommon(c, i) ? &c.CommonSpeciesNames : nullptr, start, i);
}

void AddEnglishNames(CategoryTables& c, std::string_view t, std::int16_t i, bool f) {
    std::string_view rest = t;
    const std::string_view star = f ? "*" : "";
    const bool isCommon = IsCommon(c, i);
    NameTable& all = c.EnglishNames;
    NameTable* common = isCommon ? &c.CommonEnglishNames : nullptr;
    std::string& text = all.Buffer();
    auto ended = [&](std::size_t start) {
        EndRow(all, common, start, i);
        if (isCommon) ++c.EnglishNameCounts[1];
        ++c.EnglishNameCounts[0];
    };
    do {
        std::size_t comma = rest.find(',');
        std::string_view name = (comma == std::string_view::npos || comma == 0) ? rest : rest.substr(0, comma);
        name = TrimView(name);
        if (name.empty() || name == ",") break;
        if (name.front() == '\'') name.remove_prefix(1);
        if (!name.empty() && name.back() == '\'') name.remove_suffix(1);
        std::size_t start = all.Begin();
        Append(text, name);
        Append(text, star);
        ended(start);
        // Words split at blanks: the last word, then the others joined by
        // one blank. A name of one word has no turned row.
        std::string_view last;
        std::size_t lastAt = 0, words = 0;
        for (std::size_t p = 0; p < name.size();) {
            std::size_t b = name.find(' ', p);
            if (b == std::string_view::npos) b = name.size();
            if (b > p) {
                last = name.substr(p, b - p);
                lastAt = p;
                ++words;
            }
            p = b + 1;
        }
        if (words > 1) {
            start = all.Begin();
            Append(text, last);
            text.append(", ", 2);
            bool first = true;
            for (std::size_t p = 0; p < lastAt;) {
                std::size_t b = name.find(' ', p);
                if (b > p) {
                    if (!first) text += ' ';
                    Append(text, name.substr(p, b - p));
                    first = false;
                }
                p = b + 1;
            }
            Append(text, star);
            ended(start);
        }
        rest = comma == std::string_view::npos ? std::string_view() : LeftTrimView(rest.substr(comma + 1));
    } while (!rest.empty());
}

void SortNameLists(CategoryTables& c) {
    for (NameTable* t : {&c.AlternateNames, &c.CommonAlternateNames, &c.SpeciesNames, &c.CommonSpeciesNames,
                         &c.EnglishNames, &c.CommonEnglishNames})
        if (t->size() > 1) SortTaxa(*t);
}

std::optional<NameRowCount> CountedNameFileCount(std::string_view firstLine) {
    // At most nine digits, well within the count's type.
    const auto count = ParseRecordNumber(firstLine);
    if (!count) return std::nullopt;
    return static_cast<NameRowCount>(*count);
}

std::string CountedNameFileBytes(const NameTable& rows) {
    // Sized exactly first, then written through a pointer: a list of ten
    // thousand rows is forty thousand short pieces. Each species' number is
    // made once, and written as one eight-byte piece of which only its
    // digits count (the buffer has eight bytes to spare at its end).
    struct Number {
        char Digits[8];
        std::size_t Length;
    };
    // Rows name species 0 and up; a row of no species (a negative index)
    // would be written as species 0.
    auto place = [](const NameTable::Row& r) { return static_cast<std::size_t>(std::max<int>(r.Species, 0)); };
    std::size_t most = 0;
    for (const auto& r : rows.Rows()) most = std::max(most, place(r));
    std::vector<Number> numbers(most + 1);
    for (std::size_t species = 0; species < numbers.size(); ++species) {
        Number& number = numbers[species];
        const auto written = std::to_chars(number.Digits, number.Digits + sizeof number.Digits, species);
        number.Length = static_cast<std::size_t>(written.ptr - number.Digits);
    }
    const std::string count = platform::IntText(static_cast<long long>(rows.size()));
    std::size_t total = count.size() + 2;
    for (const auto& r : rows.Rows()) total += r.Length + numbers[place(r)].Length + 4;
    std::string bytes(total + 8, '\0');
    char* out = bytes.data();
    auto lineEnd = [&out] {
        out[0] = '\r';
        out[1] = '\n';
        out += 2;
    };
    std::memcpy(out, count.data(), count.size());
    out += count.size();
    lineEnd();
    for (const auto& r : rows.Rows()) {
        std::memcpy(out, rows.TextOf(r).data(), r.Length);
        out += r.Length;
        lineEnd();
        const Number& number = numbers[place(r)];
        std::memcpy(out, number.Digits, 8);
        out += number.Length;
        lineEnd();
    }
    bytes.resize(total);
    return bytes;
}

std::string DerivedFilePath(const std::string& dataFolder, CategoryIndex category, std::string_view suffix) {
    return platform::ResolvePath(dataFolder, CategoryPrefix(category) + std::string(suffix));
}

}  // namespace store
