#include "store/Browse.h"

#include <algorithm>
#include <functional>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "store/CategoryLoad.h"
#include "store/Photos.h"
#include "store/RecordFile.h"

namespace store {

namespace {

using Lines = std::vector<std::string>;

void Append(Lines& to, const Lines& more) { to.insert(to.end(), more.begin(), more.end()); }

Lines PageHead() { return {"<html>", "<A name=\"T\"></A>"}; }
Lines PageStyle() {
    return {"<body text=\"#000000\" background=back.jpg BGCOLOR=\"#000000\">",
            "<font face=\"Verdana, Arial, Helvetica, sans-serif\" color=\"#000000\">"};
}
const char kPhotoTableStart[] = "<table align=\"CENTER\" border=\"0\" cellspacing = \"0\">";

Lines CategoryLinks() {
    Lines l = {"<table align=\"LEFT\" border=\"0\" cellspacing = \"0\">"};
    for (CategoryIndex i = 0; i < kOther + 1; ++i)
        l.push_back("<tr><td><A href=\"" + CategoryPrefix(i) + ".htm\">" + CategoryTitle(i) + "</A></td></tr>");
    l.push_back("<tr><td>&nbsp;</td></tr>");
    return l;
}

Lines TitledHead(const std::string& title) {
    Lines l = PageHead();
    Append(l, {"<TITLE>" + title + "</TITLE>", "<center>", "<H1>" + title + "</H1>"});
    Append(l, PageStyle());
    return l;
}

// One photo file name split into species name and credit; false when the
// name carries neither mark.
bool SplitPhotoName(const std::string& file, bool gilled, std::string& name, std::string& credit) {
    std::size_t hash = file.find('#');
    std::size_t percent = file.find('%');
    if (hash != std::string::npos && hash >= 2) {
        name = file.substr(0, hash - 1);
        credit = Mid(file, hash + 3);
    } else if (percent != std::string::npos && percent >= 2) {
        name = file.substr(0, percent - 1);
        credit = platform::TrimBlanks(Mid(file, percent + 4));
    } else {
        return false;
    }
    bool extension = credit.find(".JPG") != std::string::npos || credit.find(".jpg") != std::string::npos ||
                     (gilled && credit.find(".Jpg") != std::string::npos);
    if (extension && credit.size() >= 4) credit.erase(credit.size() - 4);
    return true;
}

std::string WithoutMarks(const std::string& name) {
    std::string out;
    for (char c : name)
        if (c != '*' && c != '.') out += c;
    return out;
}

struct PageWriter {
    StoreContext& ctx;
    std::string failed;
    void Write(const std::string& page, const Lines& lines) {
        std::string path = BrowsePagePath(ctx.main.DataFolder, page);
        if (!platform::WriteLinesAtomic(path, lines)) failed += "\r\n" + PathForMessage(path);
    }
    bool Finish() {
        if (failed.empty()) return true;
        ctx.prompter.MsgBox("These browse pages could not be written:" + failed, platform::Buttons::Ok, {},
                            platform::Icon::Warning);
        return false;
    }
};

// The walk that pairs the photos of a set with the species of a category
// and writes one page per genus. Returns the genus list in walk order.
Lines WritePhotoPages(PageWriter& out, const std::vector<std::string>& species, const std::vector<PhotoRow>& photos,
                      bool gilled, const std::string& pagePrefix, int& anchor,
                      const std::function<void(std::size_t)>& progress) {
    Lines genera;
    Lines page;
    std::string openGenus;
    bool open = false;
    std::string previousName;
    int photoNumber = 0;
    auto close = [&]() {
        if (!open) return;
        Append(page, {"</table><A name=\"B\"></A>"});
        Append(page, CategoryLinks());
        Append(page, {"<tr><td><A href=\"gilled.htm\">GILLED</A></td></tr>", "</table></html>"});
        out.Write(pagePrefix + SafeGenusForFileName(openGenus) + ".htm", page);
        page.clear();
        open = false;
    };
    std::vector<std::string> names;
    names.reserve(species.size());
    for (const auto& s : species) names.push_back(WithoutMarks(s));
    std::size_t s = 0;
    for (std::size_t p = 0; p < photos.size(); ++p) {
        if (progress) progress(p);
        if (names.empty()) break;
        std::string name, credit;
        if (!SplitPhotoName(photos[p].FileName, gilled, name, credit)) continue;
        while (names[s] < name && s + 1 < names.size()) ++s;
        if (names[s] != name) continue;
        std::string genus = name.substr(0, name.find(' '));
        if (!open || genus != openGenus) {
            close();
            genera.push_back(genus);
            openGenus = genus;
            open = true;
            std::string title = gilled ? platform::UpperCase(genus) : genus;
            page = TitledHead(EscapeHtml(title));
            page.push_back(kPhotoTableStart);
        }
        photoNumber = name == previousName ? photoNumber + 1 : 1;
        previousName = name;
        std::string folder = photos[p].Folder;
        if (!folder.empty() && folder.back() == '/') folder.pop_back();
        std::string folderName = platform::Utf8ToCp1252(platform::FileTitle(folder));
        Append(page, PhotoBlockLines(anchor++, EscapeHtml(name), photoNumber,
                                     EscapeHtml(BrowsePicturePath(folderName, photos[p].FileName)),
                                     EscapeHtml(credit)));
    }
    close();
    return genera;
}

}  // namespace

std::string EscapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string SafeGenusForFileName(std::string_view genus) {
    std::string out;
    for (char c : genus) {
        bool safe = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        out += safe ? c : '_';
    }
    return out.empty() ? "_" : out;
}

std::string BrowsePicturePath(std::string_view folderName, std::string_view fileName) {
    std::string name = platform::ReplaceAll(fileName, "%", "%25");
    name = platform::ReplaceAll(name, "#", "%23");
    name = platform::ReplaceAll(name, " ", "%20");
    return "..\\" + std::string(folderName) + "\\" + name;
}

std::vector<std::string> PhotoBlockLines(int k, std::string_view name, int b, std::string_view path,
                                         std::string_view credit) {
    using platform::IntText;
    return {"<tr align=\"right\"><td><A name=\"n" + IntText(k) + "\"></A><A href=\"#T\">Top</A> <A href=\"#B\">Bottom</A> "
            "<A href=\"#n" + IntText(k - 1) + "\">Previous</A> <A href=\"#n" + IntText(k + 1) + "\">Next</A></td></tr>",
            "<tr align=\"center\" valign=\"center\">",
            "<td><I><font size=\"+2\">",
            std::string(name) + "  </I>(" + IntText(b) + ")",
            "</font><br><br><img src=\"" + std::string(path) + "\" alt=\"" + std::string(name) +
                "\"><br><Font size=\"+1\"><br> &copy; " + std::string(credit) + "</font><br><br><br>",
            "</td>",
            "</tr>"};
}

std::string BrowsePagePath(const std::string& dataFolder, const std::string& page) {
    std::string folder = platform::ResolvePath(dataFolder, "browse");
    return platform::JoinPath(folder, platform::Cp1252ToUtf8(page));
}

bool BrowseMarkerExists(const std::string& dataFolder, bool gilled) {
    return platform::FileExists(
        platform::ResolvePath(dataFolder, gilled ? "browse/gilled.htm" : "browse/bol.htm"));
}

bool MakeGilledBrowseFiles(StoreContext& ctx, const CategoryTables& gilled) {
    if (BrowseMarkerExists(ctx.main.DataFolder, true)) return true;
    if (gilled.LoadedCategory != kGilled) return false;
    platform::MakeFolders(platform::ResolvePath(ctx.main.DataFolder, "browse"));
    ctx.services.ShowStatus("Making gilled browsing files.");
    ctx.services.ShowProgressBar();
    PageWriter out{ctx, {}};
    const auto& photos = ctx.category.GilledImages;
    int anchor = 0;
    std::vector<std::string> species(gilled.LatinNames.begin(),
                                     gilled.LatinNames.begin() +
                                         std::min<std::ptrdiff_t>(gilled.SpeciesCount,
                                                                  static_cast<std::ptrdiff_t>(gilled.LatinNames.size())));
    Lines genera = WritePhotoPages(out, species, photos, true, "_gil_", anchor, [&](std::size_t p) {
        if (p % 30 == 0) ctx.services.SetProgressFill(static_cast<double>(p) / static_cast<double>(photos.size()));
    });
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string l(1, letter);
        Lines page = TitledHead("GILLED names beginning with " + l);
        page.push_back(kPhotoTableStart);
        for (const auto& g : genera)
            if (!g.empty() && g[0] == letter)
                page.push_back("<A href=\"_gil_" + SafeGenusForFileName(g) + ".htm\">" + EscapeHtml(g) + "</A>&nbsp");
        Append(page, {"</table><A name=\"B\"></A>", "</center><P>Go to other groups</P>"});
        Append(page, CategoryLinks());
        Append(page, {"<tr><td><A href=\"gilled.htm\">Return to all GILLED</A></td></tr>", "</table></html>"});
        out.Write("gilled_" + l + ".htm", page);
    }
    Lines index = TitledHead("GILLED");
    index.push_back("Latin name begins with <br><br><H1>");
    for (auto [from, to] : {std::pair{'A', 'J'}, std::pair{'K', 'T'}, std::pair{'U', 'Z'}}) {
        for (char letter = from; letter <= to; ++letter) {
            const std::string l(1, letter);
            index.push_back("<A href=\"gilled_" + l + ".htm\">" + l + "</A>&nbsp;&nbsp;&nbsp;");
        }
        index.push_back("<br>");
    }
    Append(index, CategoryLinks());
    Append(index, {"</table></html>", "</H2></html>"});
    // The marker last: a run that fails half way is done again next time.
    if (out.failed.empty()) out.Write("gilled.htm", index);
    ctx.services.SetProgressFill(1.0);
    ctx.services.HideStatus();
    ctx.services.HideProgressBar();
    return out.Finish();
}

bool MakeNongilledBrowseFiles(StoreContext& ctx) {
    platform::MakeFolders(platform::ResolvePath(ctx.main.DataFolder, "browse"));
    ctx.services.ShowStatus("Making nongilled browsing files.");
    ctx.services.ShowProgressBar();
    PageWriter out{ctx, {}};
    // The photos as they are now, whichever set the program indexed last.
    PhotoIndex photos = BuildNongilledPhotoIndex(ctx.main.DataFolder);
    Lines markerPage;
    bool allRead = true;
    for (CategoryIndex c = 0; c <= kOther; ++c) {
        std::vector<std::string> names;
        std::string error;
        if (!ReadCategoryLatinNames(ctx.main.DataFolder, names, c, &error)) {
            ShowFileProblem(ctx.prompter, RecordFilePath(ctx.main.DataFolder, c), error);
            allRead = false;
            continue;
        }
        const std::string code = CategoryPrefix(c);
        int anchor = 0;
        Lines genera = WritePhotoPages(out, names, photos.Rows, false, "_" + code + "_", anchor, {});
        Lines page = TitledHead(CategoryTitle(c));
        page.push_back(kPhotoTableStart);
        for (const auto& g : genera)
            page.push_back("<A href=\"_" + code + "_" + SafeGenusForFileName(g) + ".htm\">" + EscapeHtml(g) +
                           "</A>&nbsp");
        page.push_back("</table><br><br></center>Other Groups<br><br>");
        Append(page, CategoryLinks());
        Append(page, {"<tr><td><A href=\"gilled.htm\">GILLED</A></td></tr>", "</table></html>"});
        if (c == kBoletes) markerPage = std::move(page);
        else out.Write(code + ".htm", page);
        ctx.services.SetProgressFill(static_cast<double>(c + 1) / 14.0);
    }
    if (out.failed.empty() && allRead && !markerPage.empty()) out.Write("bol.htm", markerPage);
    ctx.services.SetProgressFill(1.0);
    ctx.services.HideStatus();
    ctx.services.HideProgressBar();
    return out.Finish() && allRead;
}

}  // namespace store
