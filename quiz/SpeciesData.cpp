#include "quiz/SpeciesData.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "quiz/Numbers.h"
#include "store/KeyArrays.h"
#include "store/NameLists.h"
#include "store/Photos.h"
#include "store/RecordFile.h"

namespace quiz {
namespace {

std::string WithoutDots(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != '.') out += c;
    return out;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::vector<std::string_view> SetCodes(std::int16_t nongilledSet) {
    if (nongilledSet != 0) return {kCategoryCodes.begin(), kCategoryCodes.end()};
    return {kGilledCode};
}

std::string DerivedPath(const std::string& dataFolder, std::string_view code, std::string_view suffix) {
    return platform::ResolvePath(dataFolder, std::string(code) + std::string(suffix));
}

}  // namespace

std::string LatinNamesPath(const std::string& dataFolder, std::string_view code) {
    return DerivedPath(dataFolder, code, store::kLatinNamesSuffix);
}
std::string EnglishNamesPath(const std::string& dataFolder, std::string_view code) {
    return DerivedPath(dataFolder, code, store::kEnglishNamesSuffix);
}
std::string LatinAllPath(const std::string& dataFolder, std::string_view code) {
    return DerivedPath(dataFolder, code, store::kLatinAllSuffix);
}

std::string LatinNameEntry(std::string_view line) {
    std::string s = WithoutDots(line);
    s = s.size() > 2 ? s.substr(2) : std::string();
    return platform::TrimBlanks(s);
}

bool CanBeAsked(std::string_view entry) {
    return Contains(entry, "#") && !Contains(entry, " group") && !Contains(entry, " species");
}

bool GetImagePaths(const std::string& dataFolder, std::int16_t nongilledSet, SpeciesSet& set, Chance& chance) {
    chance.Randomize();
    set.ImagePaths.clear();
    set.ImageCount = 0;
    const std::string list = nongilledSet != 0 ? store::NongilledPhotoListPath(dataFolder)
                                               : store::GilledPhotoListPath(dataFolder);
    auto lines = platform::ReadLines(list);
    if (!lines) return false;
    SetImagePaths(*lines, platform::ResolvePath(dataFolder, nongilledSet != 0 ? "Images_N" : "Images_G"), set);
    return true;
}

void SetImagePaths(const std::vector<std::string>& lines, const std::string& photoFolder, SpeciesSet& set) {
    const std::size_t n = std::min<std::size_t>(lines.size(), kMaxCount);
    set.ImagePaths.clear();
    set.ImagePaths.reserve(n);
    for (std::size_t i = 0; i < n; ++i) set.ImagePaths.push_back(photoFolder + "/" + lines[i]);
    set.ImageCount = static_cast<std::int16_t>(n);
}

std::string PhotoListMissingMessage(std::int16_t nongilledSet) {
    return std::string(nongilledSet != 0 ? "latin_nongilled.txt" : "latin_gilled.txt") +
           " was not found. Make sure that\r\n quiz.exe is located in the same folder as Sorvanta.exe";
}

bool GetLatinNames(const std::string& dataFolder, std::int16_t nongilledSet, SpeciesSet& set,
                   std::string* unreadable) {
    std::vector<std::string> names, categories;
    int askable = 0;
    for (std::string_view code : SetCodes(nongilledSet)) {
        const std::string path = LatinNamesPath(dataFolder, code);
        auto lines = platform::ReadLines(path);
        if (!lines) {
            if (unreadable) *unreadable = path;
            return false;
        }
        for (const auto& line : *lines) {
            if (names.size() >= static_cast<std::size_t>(kMaxCount)) break;
            names.push_back(LatinNameEntry(line));
            categories.push_back(nongilledSet != 0 ? std::string(code) : std::string());
            if (CanBeAsked(names.back())) ++askable;
        }
    }
    set.LatinCount = static_cast<std::int16_t>(names.size());
    set.LatinNames = std::move(names);
    set.LatinCategories = std::move(categories);
    set.PhotoSpeciesCount = static_cast<std::int16_t>(askable);
    return true;
}

bool GetEnglishNames(const std::string& dataFolder, std::int16_t nongilledSet, SpeciesSet& set,
                     std::string* unreadable) {
    std::vector<std::string> english(set.LatinNames.size());
    std::vector<bool> askable(set.LatinNames.size());
    for (std::size_t k = 0; k < set.LatinNames.size(); ++k) askable[k] = CanBeAsked(set.LatinNames[k]);
    long rowsRead = 0;
    store::NameRowCount askedRows = 0;
    for (std::string_view code : SetCodes(nongilledSet)) {
        const std::string path = EnglishNamesPath(dataFolder, code);
        auto lines = platform::ReadLines(path);
        std::optional<store::NameRowCount> n;
        if (lines && !lines->empty()) n = store::CountedNameFileCount((*lines)[0]);
        if (!n) {
            if (unreadable) *unreadable = path;
            return false;
        }
        // The entries of this category in the set: a category's entries stand
        // together, so its d-th species is the d-th entry carrying its code.
        std::vector<std::size_t> positions;
        if (nongilledSet != 0) {
            for (std::size_t k = 0; k < set.LatinCategories.size(); ++k)
                if (set.LatinCategories[k] == code) positions.push_back(k);
        }
        const long rows = std::min<long>(*n, static_cast<long>((lines->size() - 1) / 2));
        rowsRead += rows;
        for (long r = 0; r < rows; ++r) {
            std::string text = (*lines)[static_cast<std::size_t>(1 + 2 * r)];
            const auto d = WholeNumber((*lines)[static_cast<std::size_t>(2 + 2 * r)]);
            const std::size_t star = text.find('*');
            if (star != std::string::npos) text.erase(star);
            // Inverted forms ("Chanterelle, Golden") are not asked for.
            if (Contains(text, ",") || !d || *d < 0) continue;
            std::size_t k = static_cast<std::size_t>(*d);
            if (nongilledSet != 0) {
                if (k >= positions.size()) continue;
                k = positions[k];
            }
            if (k >= english.size()) continue;
            english[k] = text;  // a later row overwrites: the last name in file order stays
            if (askable[k]) ++askedRows;
        }
    }
    set.EnglishNames = std::move(english);
    set.EnglishCount = static_cast<store::NameRowCount>(rowsRead);
    set.EnglishPhotoCount = askedRows;
    return true;
}

void ReadCommonList(const std::string& commonListFile, SpeciesSet& set) {
    set.CommonNames.clear();
    set.CommonCount = 0;
    set.CommonPhotoCount = 0;
    if (commonListFile.empty()) return;
    auto lines = platform::ReadLines(commonListFile);
    if (!lines) return;
    SetCommonNames(*lines, set);
}

void SetCommonNames(const std::vector<std::string>& lines, SpeciesSet& set) {
    set.CommonNames.clear();
    std::vector<const std::string*> askable;
    for (const auto& entry : set.LatinNames)
        if (CanBeAsked(entry)) askable.push_back(&entry);
    int photoLines = 0;
    for (const auto& line : lines) {
        if (set.CommonNames.size() >= static_cast<std::size_t>(kMaxCount)) break;
        set.CommonNames.push_back(WithoutDots(line));
        const std::string& name = set.CommonNames.back();
        for (const std::string* entry : askable)
            if (Contains(*entry, name)) {
                ++photoLines;
                break;
            }
    }
    set.CommonCount = static_cast<std::int16_t>(set.CommonNames.size());
    set.CommonPhotoCount = static_cast<std::int16_t>(photoLines);
}

std::string UnreadableFileMessage(const std::string& path) {
    return "The quiz cannot read the file\r\n" + store::PathForMessage(path) +
           "\r\nof the data folder, and closes. Start the quiz from Fendrel's Quiz menu, which rebuilds the "
           "name files.";
}

bool LoadSpeciesSet(const std::string& dataFolder, const QuizOptions& options, SpeciesSet& set, Chance& chance,
                    platform::Prompter& prompter) {
    SpeciesSet fresh;
    std::string unreadable;
    if (!GetLatinNames(dataFolder, options.NongilledSet, fresh, &unreadable) ||
        !GetEnglishNames(dataFolder, options.NongilledSet, fresh, &unreadable)) {
        prompter.MsgBox(UnreadableFileMessage(unreadable), platform::Buttons::Ok, {}, platform::Icon::Critical);
        return false;
    }
    if (!GetImagePaths(dataFolder, options.NongilledSet, fresh, chance))
        prompter.MsgBox(PhotoListMissingMessage(options.NongilledSet), platform::Buttons::Ok);
    ReadCommonList(options.CommonListFile, fresh);
    set = std::move(fresh);
    return true;
}

int CategorySpeciesCount(const SpeciesSet& set, std::int16_t nongilledSet, std::string_view code) {
    if (nongilledSet == 0) return set.LatinCount;
    return static_cast<int>(std::count(set.LatinCategories.begin(), set.LatinCategories.end(), code));
}

bool MakeKeyArray(QuizState& state, const SpeciesSet& set, std::string_view fn, platform::Prompter& prompter) {
    KeyData& key = state.key;
    if (fn == key.KeyArrayCategory) return true;
    const int n = CategorySpeciesCount(set, state.options.NongilledSet, fn);
    const std::string path = platform::ResolvePath(state.DataFolder, std::string(fn) + "Data.dta");
    auto bytes = platform::ReadFileBytes(path);
    if (!bytes) {
        prompter.MsgBox(UnreadableFileMessage(path), platform::Buttons::Ok, {}, platform::Icon::Critical);
        return false;
    }
    // Each species keeps its own values even when the counts disagree: the
    // file is read with its own count as stride, what it lacks stays 0.
    const store::KeyArraysRead read = store::DecodeKeyArrays(*bytes, n, key.KeyCharacters, key.KeyMeasures);
    if (read.FileCount != n || read.Truncated) prompter.MsgBox("ASSERT! Key Array is Wrong Size!", platform::Buttons::Ok);
    key.KeyArrayCategory = std::string(fn);
    return true;
}

std::string GetCredit(std::string_view fileStr) {
    std::string credit;
    if (std::size_t hash = fileStr.find('#'); hash != std::string_view::npos) {
        credit = platform::TrimBlanks(fileStr.substr(hash + 1));
    } else if (std::size_t pct = fileStr.find('%'); pct != std::string_view::npos) {
        std::string_view rest = fileStr.substr(pct);
        std::size_t blank = rest.find(' ');
        if (blank != std::string_view::npos) credit = std::string(rest.substr(blank + 1));
    }
    if (std::size_t dot = credit.find('.'); dot != std::string::npos) credit.erase(dot);
    return credit;
}

std::string PhotoDiskPath(std::string_view imagePath) {
    std::size_t cut = imagePath.rfind('/');
    if (cut == std::string_view::npos) return platform::Cp1252ToUtf8(imagePath);
    return std::string(imagePath.substr(0, cut + 1)) + platform::Cp1252ToUtf8(imagePath.substr(cut + 1));
}

}  // namespace quiz
