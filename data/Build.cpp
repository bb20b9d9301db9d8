#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include "data/SampleData.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "store/TextHelpers.h"

namespace sampledata {
namespace {

namespace fs = std::filesystem;

const char* kCredit = "Fendrel illustration";

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Lines of a UTF-8 texts/ file without comments ("#" first) and blank lines.
std::vector<std::string> TextLines(const Sources& src, const std::string& name, bool keepBlanks = false) {
    std::vector<std::string> out;
    for (auto& l : platform::SplitLines(src.Text(name))) {
        if (!l.empty() && l[0] == '#') continue;
        if (!keepBlanks && Trim(l).empty()) continue;
        out.push_back(platform::Utf8ToCp1252(l));
    }
    return out;
}

std::string DotlessBareName(const SpeciesSource& s) {
    std::string n = SortName(s);
    n.erase(std::remove(n.begin(), n.end(), '.'), n.end());
    return n;
}

std::string FirstWord(const std::string& s) {
    auto t = Trim(s);
    auto p = t.find_first_of(" ,");
    return p == std::string::npos ? t : t.substr(0, p);
}

struct Writer {
    std::string folder;
    BuildResult& result;
    bool Lines(const std::string& name, const std::vector<std::string>& lines) {
        std::string error;
        if (!platform::WriteLinesAtomic(folder + "/" + name, lines, &error)) {
            result.messages.push_back("cannot write " + name + ": " + error);
            return false;
        }
        return true;
    }
    bool Bytes(const std::string& name, const std::string& bytes) {
        std::string error;
        if (!platform::WriteFileAtomic(folder + "/" + name, bytes, &error)) {
            result.messages.push_back("cannot write " + name + ": " + error);
            return false;
        }
        return true;
    }
};

// "Amanita<TAB>text" lines of a texts/ file -> map from the first word.
std::map<std::string, std::pair<std::string, std::string>> NamedTexts(const Sources& src, const std::string& file) {
    std::map<std::string, std::pair<std::string, std::string>> out;
    for (const auto& l : TextLines(src, file)) {
        auto tab = l.find('\t');
        if (tab == std::string::npos) continue;
        std::string head = Trim(l.substr(0, tab));
        out[FirstWord(head)] = {head, Trim(l.substr(tab + 1))};
    }
    return out;
}

std::vector<std::string> GroupFile(const std::vector<std::pair<std::string, std::vector<std::string>>>& groups,
                                   const std::map<std::string, std::pair<std::string, std::string>>& texts,
                                   const std::string& what) {
    std::vector<std::string> lines{std::to_string(groups.size())};
    for (const auto& [name, members] : groups) {
        auto t = texts.find(name);
        lines.push_back(t == texts.end() ? name : t->second.first);
        std::string list;
        for (size_t i = 0; i < members.size(); ++i) list += (i ? ", " : "") + members[i];
        std::string text = t == texts.end() ? std::string() : t->second.second + "|";
        text += "In this key, " + what + " " + name + " holds: " + list + ".";
        lines.push_back(text);
    }
    return lines;
}

}  // namespace

std::string DefaultSourceFolder() { return FENDREL_SAMPLE_SOURCES; }

std::string KeyArrayBytes(const std::vector<SpeciesSource>& species) {
    const size_t n = species.size();
    std::string out = std::to_string(n);
    out.push_back('\0');
    for (int b = 0; b < store::kMatrixBoxes; ++b)
        for (const auto& s : species) {
            float v = s.boxes[b];
            unsigned char raw[4];
            std::memcpy(raw, &v, 4);  // the file is little-endian, as this machine
            out.append(reinterpret_cast<const char*>(raw), 4);
        }
    for (int c = 0; c < store::kMatrixCharacters; ++c)
        for (const auto& s : species) out.push_back(s.characters.count(c) ? 1 : 0);
    return out;
}

BuildResult BuildSampleData(const BuildOptions& options) {
    BuildResult result;
    const std::string& out = options.outputFolder;
    std::error_code ec;
    if (fs::exists(out, ec) && !fs::is_empty(out, ec) && !options.force) {
        result.messages.push_back("The folder " + out +
                                  " already holds files; nothing was written. Give --force to overwrite the "
                                  "sample files in it.");
        return result;
    }
    Sources src;
    if (!src.Load(options.sourceFolder)) {
        result.messages = src.errors();
        return result;
    }
    for (const char* sub : {"", "/browse", "/Images_G", "/Crgllgrc", "/Images_N", "/Crnggnrc", "/GlosItem"})
        if (!platform::MakeFolders(out + sub)) {
            result.messages.push_back(std::string("cannot create ") + out + sub);
            return result;
        }
    Writer w{out, result};

    const std::string sourcesLine = platform::Utf8ToCp1252(Trim(src.Text("sources_line.txt")));
    std::vector<std::string> everything, edible;
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) {
        const std::string code(store::Category(c).Prefix);
        std::vector<SpeciesSource> sp = src.Species(c);
        std::stable_sort(sp.begin(), sp.end(),
                         [](const SpeciesSource& a, const SpeciesSource& b) { return SortName(a) < SortName(b); });
        std::vector<std::string> lines{"1", std::to_string(sp.size())};
        int k = 0;
        for (auto& s : sp) {
            lines.push_back(std::to_string(++k));
            for (auto l : s.lines) {
                if (l == "SOURCES  ") l += sourcesLine;
                lines.push_back(l);
            }
            everything.push_back(DotlessBareName(s));
            std::string ed = platform::UpperCase(s.Field("EDIBILITY"));
            if (ed.rfind("EDIBLE", 0) == 0 || ed.rfind("CHOICE", 0) == 0) edible.push_back(DotlessBareName(s));
        }
        w.Lines(code + ".txt", lines);
        w.Bytes(code + "Data.dta", KeyArrayBytes(sp));
        result.speciesCount[c] = static_cast<int>(sp.size());

        // Genera and families with the species they hold in this key.
        std::vector<std::pair<std::string, std::vector<std::string>>> genera, families;
        std::map<std::string, std::vector<std::string>> famMembers;
        for (const auto& s : sp) {
            std::string bare = SortName(s), genus = FirstWord(bare);
            if (genera.empty() || genera.back().first != genus) genera.push_back({genus, {}});
            genera.back().second.push_back(bare);
            famMembers[FirstWord(s.Field("FAMILY"))].push_back(bare);
        }
        for (auto& [f, m] : famMembers) families.push_back({f, m});
        w.Lines(code + "_Genera.txt", GroupFile(genera, NamedTexts(src, "genera.txt"), "the genus"));
        w.Lines(code + "_Family.txt", GroupFile(families, NamedTexts(src, "families.txt"), "the family"));

        if (options.pictures) {
            const std::string folder = c == store::kGilled ? "/Images_G/" : "/Images_N/";
            for (const auto& s : sp) {
                std::string name = DotlessBareName(s) + " # " + kCredit + ".jpg";
                if (DrawSpecies(s, c, src, out + folder + platform::Cp1252ToUtf8(name)))
                    ++result.pictureCount;
                else
                    result.messages.push_back("cannot draw " + name);
            }
        }
    }
    std::sort(everything.begin(), everything.end());
    std::sort(edible.begin(), edible.end());
    w.Lines("Everything.qzc", everything);
    w.Lines("Edible.qzc", edible);

    // Glossary: "term<TAB>definition" in the source; pairs of lines here.
    std::vector<std::pair<std::string, std::string>> terms;
    for (const auto& l : TextLines(src, "glossary.txt")) {
        auto tab = l.find('\t');
        if (tab == std::string::npos) {
            result.messages.push_back("glossary.txt: no tab in " + l);
            continue;
        }
        terms.push_back({Trim(l.substr(0, tab)), Trim(l.substr(tab + 1))});
    }
    std::vector<std::string> g1, g2;
    for (const auto& [t, d] : terms) g1.insert(g1.end(), {t, d});
    // Description links take the terms in file order: longer terms first, so
    // that "partial veil" is linked before "veil".
    auto linked = terms;
    std::stable_sort(linked.begin(), linked.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    for (const auto& [t, d] : linked) g2.insert(g2.end(), {t, d});
    w.Lines("glossary.txt", g1);
    w.Lines("glossary2.txt", g2);

    // Help lines, user settings.
    w.Lines("context_sensitive.txt", ContextHelpLines(src));
    auto user = TextLines(src, "user.txt", true);
    w.Lines("user.txt", user);
    w.Lines("userorig.txt", user);

    if (options.pictures) {
        if (!DrawWelcome(out + "/QZscreen_3_mushrooms.jpg")) result.messages.push_back("cannot draw the welcome picture");
        if (!DrawBrowseBack(out + "/browse/back.jpg")) result.messages.push_back("cannot draw browse/back.jpg");
        for (const auto& l : TextLines(src, "glossary_pictures.txt")) {
            std::string t = Trim(l);
            bool known = std::any_of(terms.begin(), terms.end(), [&](const auto& p) { return p.first == t; });
            if (!known) {
                result.messages.push_back("glossary picture of an unknown term: " + t);
                continue;
            }
            std::string name = "/GlosItem/" + platform::Cp1252ToUtf8(t) + " # " + kCredit + ".jpg";
            if (DrawGlossaryPicture(t, out + name)) ++result.pictureCount;
        }
    }
    result.ok = result.messages.empty();
    return result;
}

}  // namespace sampledata
