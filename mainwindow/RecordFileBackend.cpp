// A category backend that reads the record and character files itself.
#include <cstring>
#include <map>
#include <set>

#include "mainwindow/CategoryBackend.h"
#include "mainwindow/ListFiles.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "store/CategoryTable.h"
#include "store/TextHelpers.h"

namespace mainwindow {
namespace {

struct CategoryRecords {
    std::vector<std::vector<std::string>> records;  // record lines without the number line
    std::string error;
};

CategoryRecords ReadRecords(const std::string& dataFolder, store::CategoryIndex c) {
    CategoryRecords out;
    const auto& info = store::Category(c);
    std::string name = std::string(info.Prefix) + ".txt";
    auto lines = platform::ReadLines(platform::ResolvePath(dataFolder, name));
    if (!lines) {
        out.error = "The species file \"" + name + "\" could not be read.";
        return out;
    }
    if (lines->size() < 2) return out;
    int n = LeadingNumber((*lines)[1]);
    const std::size_t per = static_cast<std::size_t>(info.RecordLineCount);
    for (int k = 0; k < n; ++k) {
        std::size_t at = 2 + per * static_cast<std::size_t>(k);
        if (at + per > lines->size()) {
            out.error = "The species file \"" + name + "\" ends inside species " + platform::IntText(k + 1) + ".";
            break;
        }
        out.records.emplace_back(lines->begin() + static_cast<long>(at) + 1, lines->begin() + static_cast<long>(at + per));
    }
    return out;
}

std::string FieldText(const std::string& line) {
    std::size_t at = line.find("  ");
    return at == std::string::npos ? std::string() : line.substr(at + 2);
}

std::set<std::string> IllustratedNames(const std::string& dataFolder, bool gilled) {
    std::set<std::string> names;
    for (const auto& file : platform::ListFiles(dataFolder, gilled ? "Images_G" : "Images_N", "*# *")) {
        std::string cp = platform::Utf8ToCp1252(file);
        std::size_t at = cp.find(" #");
        if (at != std::string::npos) names.insert(cp.substr(0, at));
    }
    return names;
}

class RecordFileBackend : public CategoryBackend {
public:
    void RefreshCategory(matching::Program& p, store::MainServices& services, platform::Prompter& prompter) override {
        const auto c = p.main.CurrentCategory;
        services.ShowStatus("Loading information from file");
        CategoryRecords read = ReadRecords(p.main.DataFolder, c);
        if (!read.error.empty()) prompter.MsgBox(read.error, platform::Buttons::Ok, "", platform::Icon::Warning);
        records_ = std::move(read.records);
        keepAll_ = sources_.AllSpecies;
        ListSources s;
        s.AllSpecies = std::move(keepAll_);
        s.AllCommonSpecies = sources_.AllCommonSpecies;
        s.AllIllustratedSpecies = sources_.AllIllustratedSpecies;
        s.AllIllustratedCommonSpecies = sources_.AllIllustratedCommonSpecies;
        auto illustrated = IllustratedNames(p.main.DataFolder, c == store::kGilled);
        std::set<std::string> common;
        if (auto lines = platform::ReadLines(p.settings.CommonListFile))
            for (const auto& l : *lines) common.insert(platform::TrimBlanks(l));

        auto& cat = p.category;
        const int n = static_cast<int>(records_.size());
        cat.SpeciesCount = static_cast<std::int16_t>(n);
        cat.LatinNames.clear();
        cat.FullLatinNames.clear();
        cat.FamilyOfSpecies.clear();
        cat.CommonFlags.assign(static_cast<std::size_t>(n), 0);
        for (int i = 0; i < n; ++i) {
            const auto& rec = records_[static_cast<std::size_t>(i)];
            std::string latinLine = rec.size() > 1 ? rec[1] : std::string();
            std::string bare = store::GetBareLatinName(latinLine);
            bool pic = illustrated.count(bare) > 0;
            cat.LatinNames.push_back(bare + (pic ? "*" : ""));
            cat.FullLatinNames.push_back(FieldText(latinLine));
            cat.FamilyOfSpecies.push_back(rec.empty() ? std::string() : FieldText(rec[0]));
            if (common.count(bare)) {
                cat.CommonFlags[static_cast<std::size_t>(i)] = 1;
                s.CommonIndexes.push_back(i);
            }
            if (pic) {
                s.IllustratedSpecies.push_back(i);
                if (common.count(bare)) s.IllustratedCommonSpecies.push_back(i);
            }
            std::size_t blank = bare.find(' ');
            if (blank != std::string::npos) {
                store::NameRow row{platform::IntText(i), bare.substr(blank + 1) + ", " + bare.substr(0, blank) + (pic ? "*" : "")};
                s.SpeciesNames.push_back(row);
                if (common.count(bare)) s.CommonSpeciesNames.push_back(row);
            }
            std::string english = rec.size() > 2 ? FieldText(rec[2]) : std::string();
            if (!english.empty()) {
                store::NameRow row{platform::IntText(i), english + (pic ? "*" : "")};
                s.EnglishNames.push_back(row);
                if (common.count(bare)) s.CommonEnglishNames.push_back(row);
            }
        }
        store::SortTaxa(s.SpeciesNames);
        store::SortTaxa(s.CommonSpeciesNames);
        store::SortTaxa(s.EnglishNames);
        store::SortTaxa(s.CommonEnglishNames);
        s.LatinNames = cat.LatinNames;
        sources_ = std::move(s);
        ReadCharacterData(p, prompter);
        p.match.RecreateMatchArrays(n);
        services.HideStatus();
    }

    const ListSources& Sources() const override { return sources_; }

    void BuildAllSpeciesIndex(matching::Program& p, store::MainServices& services, platform::Prompter& prompter) override {
        if (p.category.AllSpeciesLoaded[0] == -1) return;
        std::set<std::string> common;
        if (auto lines = platform::ReadLines(p.settings.CommonListFile))
            for (const auto& l : *lines) common.insert(platform::TrimBlanks(l));
        store::NameTable all;
        services.ShowProgressBar();
        for (int c = 0; c < store::kCategoryCount; ++c) {
            auto read = ReadRecords(p.main.DataFolder, static_cast<store::CategoryIndex>(c));
            if (!read.error.empty()) {
                prompter.MsgBox(read.error, platform::Buttons::Ok, "", platform::Icon::Warning);
                services.HideProgressBar();
                return;
            }
            auto illustrated = IllustratedNames(p.main.DataFolder, c == store::kGilled);
            for (const auto& rec : read.records) {
                std::string bare = store::GetBareLatinName(rec.size() > 1 ? rec[1] : std::string());
                all.push_back({std::string(store::Category(static_cast<store::CategoryIndex>(c)).Prefix),
                               bare + (illustrated.count(bare) ? "*" : "")});
            }
            services.SetProgressFill((c + 1) / 15.0);
        }
        services.HideProgressBar();
        store::SortTaxa(all);
        sources_.AllSpecies = std::move(all);
        sources_.AllCommonSpecies.clear();
        sources_.AllIllustratedSpecies.clear();
        sources_.AllIllustratedCommonSpecies.clear();
        for (std::size_t r = 0; r < sources_.AllSpecies.size(); ++r) {
            std::string name = sources_.AllSpecies[r][1];
            bool pic = !name.empty() && name.back() == '*';
            if (pic) name.pop_back();
            bool isCommon = common.count(name) > 0;
            int row = static_cast<int>(r);
            if (isCommon) sources_.AllCommonSpecies.push_back(row);
            if (pic) sources_.AllIllustratedSpecies.push_back(row);
            if (pic && isCommon) sources_.AllIllustratedCommonSpecies.push_back(row);
        }
        p.category.AllSpeciesLoaded[0] = -1;
    }

    std::string SpeciesDescription(const matching::Program& p, int species) override {
        if (species < 0 || static_cast<std::size_t>(species) >= records_.size()) return {};
        return Compose(records_[static_cast<std::size_t>(species)], p.settings.ShortDescriptions == -1);
    }

    std::string AllListDescription(const matching::Program& p, int row) override {
        if (row < 0 || static_cast<std::size_t>(row) >= sources_.AllSpecies.size()) return {};
        const auto& entry = sources_.AllSpecies[static_cast<std::size_t>(row)];
        auto c = store::CategoryFromPrefix(platform::TrimBlanks(entry[0]));
        if (!c) return {};
        std::string name = entry[1];
        if (!name.empty() && name.back() == '*') name.pop_back();
        for (const auto& rec : ReadRecords(p.main.DataFolder, *c).records) {
            if (rec.size() > 1 && store::GetBareLatinName(rec[1]) == name) {
                std::vector<std::string> lines(rec.begin() + 2, rec.end());
                lines.push_back(rec[0]);
                std::string text = "LATIN NAME(S)  " + name + "\r\n";
                for (const auto& l : lines) text += Clean(l, p.settings.ShortDescriptions == -1) + "\r\n";
                return text;
            }
        }
        return {};
    }

private:
    static std::string Clean(const std::string& line, bool shortForm) {
        std::string t = line;
        if (shortForm) {
            std::size_t caret = t.find('^');
            if (caret != std::string::npos) t.resize(caret);
        }
        t = platform::ReplaceAll(t, "^", "");
        return ParagraphBreaks(t);
    }

    static std::string Compose(const std::vector<std::string>& rec, bool shortForm) {
        // The Latin name line first, then the fields in record order, the family last.
        std::string text;
        for (std::size_t i = 1; i < rec.size(); ++i) text += Clean(rec[i], shortForm) + "\r\n";
        if (!rec.empty()) text += Clean(rec[0], shortForm) + "\r\n";
        return text;
    }

    void ReadCharacterData(matching::Program& p, platform::Prompter& prompter) {
        const auto c = p.main.CurrentCategory;
        const int n = p.category.SpeciesCount;
        p.category.Characters.Reset(n);
        p.category.Measurements.Reset(n);
        std::string name = std::string(store::Category(c).Prefix) + "Data.dta";
        auto bytes = platform::ReadFileBytes(platform::ResolvePath(p.main.DataFolder, name));
        if (!bytes || n == 0) return;
        std::size_t nul = bytes->find('\0');
        if (nul == std::string::npos || LeadingNumber(bytes->substr(0, nul)) != n ||
            bytes->size() < nul + 1 + static_cast<std::size_t>(n) * 538) {
            prompter.MsgBox("The character file \"" + name + "\" does not fit the species file.",
                            platform::Buttons::Ok, "", platform::Icon::Warning);
            return;
        }
        const char* at = bytes->data() + nul + 1;
        auto& values = p.category.Measurements.Values();
        std::memcpy(values.data(), at, values.size() * sizeof(float));
        at += values.size() * sizeof(float);
        auto& chars = p.category.Characters.Bytes();
        std::memcpy(chars.data(), at, chars.size());
    }

    std::vector<std::vector<std::string>> records_;
    ListSources sources_;
    store::NameTable keepAll_;
};

}  // namespace

std::unique_ptr<CategoryBackend> MakeRecordFileBackend() { return std::make_unique<RecordFileBackend>(); }

}  // namespace mainwindow
