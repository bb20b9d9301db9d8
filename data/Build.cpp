#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "data/RecordConventions.h"
#include "data/SampleData.h"
#include "data/SourceText.h"
#include "data/quizlabels/QuizLabels.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "store/TextHelpers.h"

namespace sampledata {
namespace {

namespace fs = std::filesystem;

const char* kCredit = "Fendrel illustration";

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
        if (!platform::WriteLinesAtomic(platform::JoinPath(folder, name), lines, &error)) {
            result.messages.push_back("cannot write " + name + ": " + error);
            return false;
        }
        return true;
    }
    bool Bytes(const std::string& name, const std::string& bytes) {
        std::string error;
        if (!platform::WriteFileAtomic(platform::JoinPath(folder, name), bytes, &error)) {
            result.messages.push_back("cannot write " + name + ": " + error);
            return false;
        }
        return true;
    }
};

// "Amanita<TAB>text" lines of a texts/ file -> map from the first word.
std::map<std::string, std::pair<std::string, std::string>> NamedTexts(const Sources& src, const std::string& file) {
    std::map<std::string, std::pair<std::string, std::string>> out;
    for (const auto& [head, text] : TabbedTexts(src, file)) out[FirstWord(head)] = {head, text};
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


std::string Html(const std::string& text) {
    std::string out;
    for (char ch : text) {
        if (ch == '&') out += "&amp;";
        else if (ch == '<') out += "&lt;";
        else if (ch == '>') out += "&gt;";
        else if (ch == '|') out += "<br>";
        else if (ch == '^') continue;
        else out += ch;
    }
    return out;
}

std::string Page(const std::string& title, const std::string& body) {
    return "<!DOCTYPE html>\r\n<html lang=\"en\"><head><meta charset=\"windows-1252\"><title>" + Html(title) +
           "</title></head>\r\n<body style=\"font-family: serif; max-width: 60em; margin: 2em auto; line-height: 1.4\">\r\n<h1>" +
           Html(title) + "</h1>\r\n" + body + "</body></html>\r\n";
}

// Phylum, class, order, family of a FAMILY text ("X of Order Y" for gilled).
std::array<std::string, 4> Classification(const std::string& family, bool gilled) {
    std::array<std::string, 4> out{"Basidiomycota", "Agaricomycetes", "", FirstWord(family)};
    if (gilled) {
        auto p = family.find(" of Order ");
        if (p != std::string::npos) out[2] = Trim(family.substr(p + 10));
        return out;
    }
    for (auto [key, slot] : {std::pair<const char*, int>{"Phylum ", 0}, {"Class ", 1}, {"Order ", 2}}) {
        auto p = family.find(key);
        if (p == std::string::npos) continue;
        p += std::strlen(key);
        auto e = family.find(',', p);
        out[slot] = Trim(family.substr(p, e == std::string::npos ? std::string::npos : e - p));
    }
    return out;
}

// The quiz's labels of every entry form, from the forms' own definitions:
// measurement labels, frame and check-box captions, page names; each block
// in the quiz's category order (gilled last).
// A file name as a link of a page: its UTF-8 bytes, each one that is not a
// plain letter, digit or one of "-._~()'" escaped as %XX.
std::string UrlPath(const std::string& name) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    for (char ch : platform::Cp1252ToUtf8(name)) {
        const auto b = static_cast<unsigned char>(ch);
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') ||
            std::strchr("-._~()'", ch)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
    }
    return out;
}

// One cell per species: its drawing with the Latin and English names under
// it, three to a row. A table keeps each caption under its own picture in
// any browser and in the program's own reader, which lays out tables but
// not boxes that wrap.
std::string PictorialKeyFigures(std::vector<SpeciesSource> species, bool gilled) {
    std::stable_sort(species.begin(), species.end(),
                     [](const SpeciesSource& a, const SpeciesSource& b) { return SortName(a) < SortName(b); });
    if (species.empty()) return "<p>No species of this category are in this key yet.</p>\r\n";
    constexpr std::size_t kColumns = 3;
    std::string body = "<table border=\"0\" cellspacing=\"0\" cellpadding=\"8\">\r\n";
    for (std::size_t i = 0; i < species.size(); ++i) {
        const SpeciesSource& s = species[i];
        if (i % kColumns == 0) body += "<tr>\r\n";
        body += "<td width=\"256\" align=\"center\" valign=\"top\"><img width=\"240\" alt=\"\" src=\"../../" +
                std::string(gilled ? "Images_G/" : "Images_N/") + UrlPath(DotlessBareName(s) + " # " + kCredit + ".jpg") +
                "\"><br><i>" + Html(SortName(s)) + "</i><br>" + Html(s.Field("ENGLISH NAME(S)")) + "</td>\r\n";
        if (i % kColumns == kColumns - 1 || i + 1 == species.size()) body += "</tr>\r\n";
    }
    return body + "</table>\r\n";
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
    for (const char* sub : {"", "/browse", "/Images_G", "/Crgllgrc", "/Images_N", "/Crnggnrc", "/GlosItem", "/Help",
                            "/Tables", "/PictorialKey/PictorialKey"})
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
                lines.push_back(DataFolderRecordLine(l));
            }
            everything.push_back(DotlessBareName(s));
            std::string ed = platform::UpperCase(s.Field("EDIBILITY"));
            if (ed.rfind("EDIBLE", 0) == 0 || ed.rfind("CHOICE", 0) == 0) edible.push_back(DotlessBareName(s));
        }
        // The working files and the untouched originals that Restore All
        // Original Species puts back.
        w.Lines(code + ".txt", lines);
        w.Lines(code + "_Origin.txt", lines);
        w.Bytes(code + "Data.dta", KeyArrayBytes(sp));
        w.Bytes(code + "Data_Origin.dta", KeyArrayBytes(sp));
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
    // Readable tables of every category but OTHER, and the default branch of
    // the classification tree (phylum, class, order, family, genus of each
    // category's first species).
    std::vector<std::string> tree;
    std::string allTables;
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) {
        std::vector<SpeciesSource> sp = src.Species(c);
        std::stable_sort(sp.begin(), sp.end(),
                         [](const SpeciesSource& a, const SpeciesSource& b) { return SortName(a) < SortName(b); });
        const bool gilled = c == store::kGilled;
        auto cls = sp.empty() ? std::array<std::string, 4>{} : Classification(sp.front().Field("FAMILY"), gilled);
        for (const auto& part : cls) tree.push_back(part);
        tree.push_back(sp.empty() ? std::string() : FirstWord(SortName(sp.front())));
        if (c == store::kOther) continue;
        std::string rows = "<table border=\"1\" cellpadding=\"4\" style=\"border-collapse: collapse\">\r\n"
                           "<tr><th>Latin name</th><th>English names</th><th>Family</th><th>Edibility</th></tr>\r\n";
        for (const auto& s : sp)
            rows += "<tr><td><i>" + Html(SortName(s)) + "</i></td><td>" + Html(s.Field("ENGLISH NAME(S)")) + "</td><td>" +
                    Html(Classification(s.Field("FAMILY"), gilled)[3]) + "</td><td>" + Html(s.Field("EDIBILITY")) +
                    "</td></tr>\r\n";
        rows += "</table>\r\n";
        w.Bytes("Tables/tables_" + std::string(store::Category(c).Prefix) + ".htm",
                Page(std::string(store::Category(c).Title), rows));
        allTables += "<h2>" + Html(std::string(store::Category(c).Title)) + "</h2>\r\n" + rows;
    }
    w.Bytes("Tables/tables_Hadrel.htm", Page("All categories", allTables));
    w.Lines("Tables/version.txt", {"1.0"});
    w.Lines("treeopen.txt", tree);
    w.Lines(quizlabels::kQuizLabelsFileName, quizlabels::QuizLabelLines());
    // The pictorial key: a page of pictures per category, and an index of them.
    {
        std::string body = "<p>Pick the kind of fungus, then compare your find with the pictures.</p>\r\n<ul>\r\n";
        for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) {
            const std::string code(store::Category(c).Prefix), title(store::Category(c).Title);
            body += "<li><a href=\"" + code + ".htm\">" + Html(title) + "</a></li>\r\n";
            w.Bytes("PictorialKey/PictorialKey/" + code + ".htm",
                    Page(title, PictorialKeyFigures(src.Species(c), c == store::kGilled)));
        }
        body += "</ul>\r\n";
        w.Bytes("PictorialKey/PictorialKey/index.htm", Page("Pictorial key", body));
        w.Lines("PictorialKey/version.txt", {"1.0"});
    }

    // Files kept verbatim in sources/folder (texts converted to the code page).
    const fs::path extra = fs::path(options.sourceFolder) / "folder";
    if (fs::exists(extra, ec))
        for (const auto& entry : fs::recursive_directory_iterator(extra, ec)) {
            if (!entry.is_regular_file()) continue;
            std::string rel = fs::relative(entry.path(), extra).generic_string();
            platform::MakeFolders((fs::path(out) / rel).parent_path().string());
            auto bytes = platform::ReadFileBytes(entry.path().string());
            if (!bytes) {
                result.messages.push_back("cannot read folder/" + rel);
                continue;
            }
            if (entry.path().extension() == ".txt" || entry.path().extension() == ".csv") {
                std::vector<std::string> lines;
                for (const auto& l : platform::SplitLines(*bytes)) lines.push_back(platform::Utf8ToCp1252(l));
                w.Lines(rel, lines);
            } else {
                w.Bytes(rel, *bytes);
            }
        }

    std::sort(everything.begin(), everything.end());
    std::sort(edible.begin(), edible.end());
    // The common-species lists, each with its original.
    w.Lines("Everything.qzc", everything);
    w.Lines("Everything.cqz", everything);
    w.Lines("Edible.qzc", edible);
    w.Lines("Edible.cqz", edible);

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
    {
        std::string body = "<dl>\r\n";
        for (const auto& [t, d] : terms) body += "<dt><b>" + Html(t) + "</b></dt><dd>" + Html(d) + "</dd>\r\n";
        body += "</dl>\r\n";
        w.Bytes("Help/glossary.htm", Page("Glossary", body));
    }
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
        if (!DrawGlossaryPicture("Getting started", out + "/Beginner.jpg") ||
            !DrawGlossaryPicture("Topics of interest", out + "/Topics.jpg"))
            result.messages.push_back("cannot draw the welcome page pictures");
        // The about-and-help pages, each at its box's size.
        bool about = DrawAboutPicture("Mycena", 272, 403, out + "/Mycena.jpg");
        for (const char* name : {"Lumewick", "Brantel", "Orvendal"})
            about = DrawAboutPicture(name, 280, 227, out + "/" + name + ".jpg") && about;
        for (const char* name : {"welR", "Corvin", "Harlo", "Quell", "Osmer", "Tavik"})
            about = DrawAboutPicture(name, 130, 130, out + "/" + name + ".jpg") && about;
        if (!about) result.messages.push_back("cannot draw the pictures of the about pages");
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
    // Last, once every record and picture is in place.
    WriteQuizFiles(out, options.pictures, result.messages);
    result.ok = result.messages.empty();
    return result;
}

}  // namespace sampledata
