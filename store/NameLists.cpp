#include "store/NameLists.h"

#include "platform/Paths.h"
#include "platform/Text.h"
#include "store/RecordFile.h"
#include "store/TextHelpers.h"

namespace store {

namespace {

std::string WithoutChar(std::string_view s, char c) {
    std::string out;
    out.reserve(s.size());
    for (char x : s)
        if (x != c) out += x;
    return out;
}

std::string LeftTrim(std::string_view s) {
    std::size_t a = 0;
    while (a < s.size() && s[a] == ' ') ++a;
    return std::string(s.substr(a));
}

void AddRow(NameTable& table, std::string text, std::int16_t species) {
    table.push_back({platform::IntText(species), std::move(text)});
}

bool IsRankWord(std::string_view w) {
    for (auto r : {"subsp", "subsp.", "ssp", "ssp.", "var.", "var", "v.", "v", "forma", "f."})
        if (w == r) return true;
    return false;
}
bool IsGroupWord(std::string_view w) { return w == "group" || w == "complex"; }

// The bare-name reduction of an alternate name: like GetBareName's word
// steps, but the rests are only trimmed on the left and a group word counts
// only when another word follows it.
std::string ReduceAlternate(const std::string& name) {
    std::size_t blank = name.find(' ');
    std::string genus = name.substr(0, blank);
    std::string rest = LeftTrim(std::string_view(name).substr(blank + 1));
    std::string n;
    if (std::size_t b = rest.find(' '); b != std::string::npos) {
        n = genus + " " + rest.substr(0, b);
        rest = LeftTrim(std::string_view(rest).substr(b + 1));
    } else {
        return genus + " " + rest;
    }
    while (true) {
        std::size_t b = rest.find(' ');
        if (b == std::string::npos) break;
        std::string word = rest.substr(0, b);
        rest = LeftTrim(std::string_view(rest).substr(b + 1));
        if (IsRankWord(word)) {
            n += " " + word;
            if (std::size_t b2 = rest.find(' '); b2 != std::string::npos) {
                n += " " + rest.substr(0, b2);
                rest = LeftTrim(std::string_view(rest).substr(b2 + 1));
            } else {
                n += " " + rest;
                break;
            }
        } else if (IsGroupWord(word)) {
            n += " " + word;
        }
    }
    return n;
}

}  // namespace

MainPhotoLookup::MainPhotoLookup(const std::vector<std::string>& mainPhotoNames) : names_(mainPhotoNames) {
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const std::string& entry = names_[i];
        if (entry.find('#') == std::string::npos) continue;
        std::string key = platform::UpperCase(entry);
        if (std::size_t cut = key.find(" #"); cut != std::string::npos) key.erase(cut);
        first_.emplace(std::move(key), i);
    }
}

const std::string* MainPhotoLookup::Find(const std::string& key) const {
    auto it = first_.find(key);
    return it == first_.end() ? nullptr : &names_[it->second];
}

std::string MainPhotoLookup::KeyOfBareName(std::string_view bare) {
    return platform::TrimBlanks(platform::UpperCase(WithoutChar(bare, '.')));
}

void ResetNameLists(CategoryState& c) {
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

std::string AddSpeciesListEntry(CategoryState& c, const MainPhotoLookup& photos, std::string_view latin,
                                std::int16_t i, bool& f) {
    std::string bare = GetBareName(latin);
    std::string dotless = WithoutChar(bare, '.');
    f = false;
    std::string line = bare;
    if (const std::string* photo = photos.Find(MainPhotoLookup::KeyOfBareName(bare))) {
        std::size_t p = photo->find('#');
        std::size_t dot = photo->find('.', p);
        f = true;
        line = bare + " " + photo->substr(p, dot == std::string::npos ? std::string::npos : dot - p);
    }
    bool common = false;
    // The empty entry that stands for "no list" matches no species.
    for (const auto& entry : c.CommonListNames)
        if (!entry.empty() && (entry == bare || entry == dotless)) {
            common = true;
            break;
        }
    line = (common ? "c " : "  ") + line;

    auto index = static_cast<std::size_t>(i);
    if (c.LatinNames.size() <= index) c.LatinNames.resize(index + 1);
    if (c.CommonFlags.size() <= index) c.CommonFlags.resize(index + 1);
    if (f) {
        c.LatinNames[index] = platform::TrimRightBlanks(bare) + "*";
        if (common) {
            c.IllustratedCommonSpecies.push_back(i);
            ++c.IllustratedCounts[1];
        }
        c.IllustratedSpecies.push_back(i);
        ++c.IllustratedCounts[0];
    } else {
        c.LatinNames[index] = bare;
    }
    if (common) {
        c.CommonFlags[index] = 1;
        c.CommonIndexes.push_back(platform::IntText(i));
        ++c.CommonCount;
    } else {
        c.CommonFlags[index] = 0;
    }
    return line;
}

static bool IsCommon(const CategoryState& c, std::int16_t i) {
    auto index = static_cast<std::size_t>(i);
    return index < c.CommonFlags.size() && c.CommonFlags[index] > 0;
}

void AddAlternateNames(CategoryState& c, std::string_view s, std::int16_t i, bool f) {
    std::size_t semi = s.find(';');
    if (semi == std::string_view::npos || s.size() - semi - 1 < 2) return;
    std::string primary = semi > 15 ? WithoutChar(s.substr(15, semi - 15), '\'') : std::string();
    std::string rest(s.substr(semi + 1));
    while (!rest.empty() && rest.front() == ';') rest.erase(0, 1);
    while (!rest.empty()) {
        std::string part;
        std::size_t next = rest.find(';', 1);
        if (next != std::string::npos) {
            part = LeftTrim(std::string_view(rest).substr(0, next));
            rest = LeftTrim(std::string_view(rest).substr(next + 1));
        } else {
            part = LeftTrim(rest);
            rest.clear();
        }
        if (part.empty() || part == ";") break;
        std::string name = part;
        if (name.rfind("==", 0) == 0) name.erase(0, 2);
        else if (name.rfind("=", 0) == 0) name.erase(0, 1);
        name = LeftTrim(name);
        if (name.find(' ') == std::string::npos) break;
        std::string n = ReduceAlternate(name);
        std::size_t blank = n.find(' ');
        std::string g = n.substr(0, blank);
        if (!g.empty() && (g[0] == '(' || g[0] == '?' || g[0] == '[' || g[0] == '{')) g.erase(0, 1);
        std::string text = WithoutChar(n.substr(blank + 1) + ", " + g, '\'');
        std::string row = text + (f ? "* = " : " = ") + primary;
        if (IsCommon(c, i)) {
            AddRow(c.CommonAlternateNames, row, i);
            ++c.AlternateNameCounts[0];
        }
        AddRow(c.AlternateNames, std::move(row), i);
        ++c.AlternateNameCounts[1];
    }
}

void AddSpeciesEpithetName(CategoryState& c, std::string_view t, std::int16_t i, bool f) {
    std::size_t blank = t.find(' ');
    std::string genus(t.substr(0, blank));
    if (!genus.empty() && genus[0] == '\'') {
        genus.erase(0, 1);
        if (std::size_t q = genus.find('\'', 1); q != std::string::npos) genus.erase(q);
    }
    std::string epithet;
    if (blank == std::string_view::npos || blank + 1 == t.size()) epithet = platform::TrimBlanks(t);
    else epithet = std::string(t.substr(blank + 1));
    for (int k = 0; k < 2; ++k)
        if (!epithet.empty() && (epithet[0] == '\'' || epithet[0] == ' ')) epithet.erase(0, 1);
    for (char cut : {' ', ',', '\'', '^', ';'})
        if (std::size_t p = epithet.find(cut); p != std::string::npos) epithet.erase(p);
    std::string text = epithet + ", " + genus + (f ? "*" : "");
    if (IsCommon(c, i)) AddRow(c.CommonSpeciesNames, text, i);
    AddRow(c.SpeciesNames, std::move(text), i);
}

void AddEnglishNames(CategoryState& c, std::string_view t, std::int16_t i, bool f) {
    std::string rest(t);
    const std::string star = f ? "*" : "";
    auto add = [&](std::string text) {
        if (IsCommon(c, i)) {
            AddRow(c.CommonEnglishNames, text, i);
            ++c.EnglishNameCounts[1];
        }
        AddRow(c.EnglishNames, std::move(text), i);
        ++c.EnglishNameCounts[0];
    };
    do {
        std::size_t comma = rest.find(',');
        std::string name = (comma == std::string::npos || comma == 0) ? rest : rest.substr(0, comma);
        name = platform::TrimBlanks(name);
        if (name.empty() || name == ",") break;
        if (name.front() == '\'') name.erase(0, 1);
        if (!name.empty() && name.back() == '\'') name.pop_back();
        // Words split at blanks: the last word, and the others joined by one blank.
        std::vector<std::string> words;
        std::string word;
        for (char ch : name) {
            if (ch == ' ') {
                if (!word.empty()) words.push_back(word);
                word.clear();
            } else {
                word += ch;
            }
        }
        if (!word.empty()) words.push_back(word);
        add(name + star);
        if (words.size() > 1) {
            std::string others;
            for (std::size_t w = 0; w + 1 < words.size(); ++w) others += (w ? " " : "") + words[w];
            add(words.back() + ", " + others + star);
        }
        rest = comma == std::string::npos ? std::string() : LeftTrim(std::string_view(rest).substr(comma + 1));
    } while (!rest.empty());
}

void SortNameLists(CategoryState& c) {
    for (NameTable* t : {&c.AlternateNames, &c.CommonAlternateNames, &c.SpeciesNames, &c.CommonSpeciesNames,
                         &c.EnglishNames, &c.CommonEnglishNames})
        if (t->size() > 1) SortTaxa(*t);
}

std::vector<std::string> CountedNameFileLines(const NameTable& rows) {
    std::vector<std::string> lines;
    lines.reserve(1 + 2 * rows.size());
    lines.push_back(platform::IntText(static_cast<long long>(rows.size())));
    for (const auto& r : rows) {
        lines.push_back(r[1]);
        lines.push_back(r[0]);
    }
    return lines;
}

std::string DerivedFilePath(const std::string& dataFolder, CategoryIndex category, std::string_view suffix) {
    return platform::ResolvePath(dataFolder, CategoryPrefix(category) + std::string(suffix));
}

}  // namespace store
