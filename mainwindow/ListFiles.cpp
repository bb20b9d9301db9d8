/*
 * Loads a genus or family list into name and text pairs and forms the strings shown for them.
 * ReadTaxonListFile picks the file name and hands the lines to ParseTaxonListFile, which trusts
 * the leading number only as an upper limit. TaxonRow and TaxonDescription then work on single
 * entries and need no file.
 */
#include "mainwindow/ListFiles.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace mainwindow {

int LeadingNumber(const std::string& line) {
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos) return 0;
    bool negative = false;
    if (line[i] == '-' || line[i] == '+') {
        negative = line[i] == '-';
        ++i;
    }
    long value = 0;
    bool any = false;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
        value = value * 10 + (line[i] - '0');
        // Capping after each digit keeps a long run of digits from overflowing.
        if (value > 32767) value = 32767;
        any = true;
        ++i;
    }
    // A minus sign gives 0, so "-5" means no entries.
    if (!any || negative) return 0;
    return static_cast<int>(value);
}

std::string TaxonRow(const std::string& nameLine, bool genera) {
    std::size_t blank = nameLine.find(' ');
    if (blank == std::string::npos) return nameLine;
    if (genera) {
        std::string remark = nameLine.substr(blank + 1);
        // For genera, "Alba SUBGENUS x" stays whole while "Alba Fr." becomes "Alba".
        if (remark.rfind("SEC", 0) == 0 || remark.rfind("SUB", 0) == 0) return nameLine;
    }
    return nameLine.substr(0, blank);
}

std::string ParagraphBreaks(const std::string& text) { return platform::ReplaceAll(text, "|", "\r\n\t"); }

std::string TaxonDescription(const TaxonListFile::Entry& entry) {
    return entry.nameLine + "\r\n" + ParagraphBreaks(entry.text);
}

TaxonListFile ParseTaxonListFile(const std::vector<std::string>& lines) {
    TaxonListFile file;
    if (lines.empty()) return file;
    file.firstLine = lines[0];
    int n = LeadingNumber(file.firstLine);
    for (int k = 0; k < n; ++k) {
        std::size_t at = 1 + 2 * static_cast<std::size_t>(k);
        if (at >= lines.size()) break;
        TaxonListFile::Entry e;
        e.nameLine = lines[at];
        if (at + 1 < lines.size()) e.text = lines[at + 1];
        file.entries.push_back(std::move(e));
    }
    return file;
}

std::optional<TaxonListFile> ReadTaxonListFile(const std::string& dataFolder, const std::string& prefix, bool genera) {
    auto lines = platform::ReadLines(
        platform::ResolvePath(dataFolder, prefix + (genera ? "_Genera.txt" : "_Family.txt")));
    // An unreadable file gives no value; an empty one gives a list without entries.
    if (!lines) return std::nullopt;
    return ParseTaxonListFile(*lines);
}

}  // namespace mainwindow
