#pragma once
// The genus and family list files of a category ("<code>_Genera.txt",
// "<code>_Family.txt"): line 1 the number of entries N, then N pairs of a
// name line and a text line ("|" marks a paragraph).
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace mainwindow {

struct TaxonListFile {
    std::string firstLine;  // line 1 exactly as read (the status line echoes it)
    struct Entry {
        std::string nameLine;
        std::string text;
    };
    std::vector<Entry> entries;  // at most N; fewer when the file is short
};

// No value when the file cannot be read.
std::optional<TaxonListFile> ReadTaxonListFile(const std::string& dataFolder, const std::string& prefix, bool genera);
// The same from the file's lines.
TaxonListFile ParseTaxonListFile(const std::vector<std::string>& lines);

// The list row of a name line: the part before the first blank, except that
// a genus remark beginning with "SEC" or "SUB" keeps the line whole.
std::string TaxonRow(const std::string& nameLine, bool genera);

// The leading whole number of a line ("12 genera" -> 12); 0 when none.
int LeadingNumber(const std::string& line);

// The text shown for an entry: the name line, CR LF, and the text with every
// "|" turned into CR LF TAB.
std::string TaxonDescription(const TaxonListFile::Entry& entry);

// "|" to CR LF TAB, as every description shows a paragraph break.
std::string ParagraphBreaks(const std::string& text);

}  // namespace mainwindow

