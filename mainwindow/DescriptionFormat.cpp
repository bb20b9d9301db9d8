/*
 * Computes, without any GUI type, which stretches of a description get a colour. Text passes
 * through NormaliseLineBreaks first; DescriptionSpans or FirstLineSpan then returns offsets and
 * lengths into that result. The offsets count bytes, so they fit a document only where each byte
 * becomes one character.
 */
#include "mainwindow/DescriptionFormat.h"

#include <cctype>

namespace mainwindow {

const std::array<const char*, 39> kDescriptionHeadings{
    "LATIN NAME(S)", "ENGLISH NAME(S)", "NOTES", "RANGE", "CHEMICAL REACTIONS", "CAP", "FRUITING BODY", "GILLS",
    "FLESH", "PORES", "BRANCH COLOR", "STEM", "VEIL", "MILK", "VOLVA", "ODOR", "TASTE", "EDIBILITY", "HABITAT",
    "SPORE DEPOSIT", "MICROSCOPIC", "NAME ORIGIN", "SIMILAR", "SOURCES", "FAMILY", "OUTER SURFACE", "INNER SURFACE",
    "NEST", "EGGS", "INNER LAYER", "OUTER LAYER", "INTERIOR", "EXTERIOR", "UPPER SURFACE", "UNDERSIDE", "SPORE MASS",
    "BRANCHES", "TEETH", "SURFACE"};

namespace {
// Letters and digits of Windows-1252: ASCII ones and the accented letters.
bool IsWordChar(char c) {
    // std::isalnum needs a non-negative value, hence the cast. 0xD7 and 0xF7 are the
    // multiplication and division signs amid the accented letters.
    auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || u == 0x8A || u == 0x8C || u == 0x8E || u == 0x9A || u == 0x9C || u == 0x9E ||
           u == 0x9F || (u >= 0xC0 && u != 0xD7 && u != 0xF7);
}
}  // namespace

std::string NormaliseLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            // The LF of a pair is skipped, or each line would push later offsets one too far:
            // "a\r\nb\rc" becomes "a\nb\nc".
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

int FindWholeWordFrom(const std::string& text, const std::string& word, int from) {
    if (word.empty() || from < 0) return -1;
    std::size_t at = static_cast<std::size_t>(from);
    while ((at = text.find(word, at)) != std::string::npos) {
        // A side counts as touching only if both characters there are word characters. "CAP" is
        // thus found in "CAP:" but not in "CAPS", and "NAME(S)" may be followed by anything, as it
        // ends in a bracket.
        bool before = at > 0 && IsWordChar(text[at - 1]) && IsWordChar(word.front());
        std::size_t end = at + word.size();
        bool after = end < text.size() && IsWordChar(text[end]) && IsWordChar(word.back());
        if (!before && !after) return static_cast<int>(at);
        ++at;
    }
    return -1;
}

std::vector<ColourSpan> DescriptionSpans(const std::string& text, const std::string& speciesName) {
    std::vector<ColourSpan> spans;
    int p = -1;
    for (const char* heading : kDescriptionHeadings) {
        std::string h(heading);
        do {
            // A miss leaves p at -1, so the next heading starts from offset 0 again. A hit at
            // offset 0 ends the loop, and the next heading starts from 1.
            p = FindWholeWordFrom(text, h, p + 1);
            if (p < 0) break;
            spans.push_back({p, static_cast<int>(h.size()), ColourSpan::Heading});
        } while (p > 0);
    }
    std::string name = speciesName.substr(0, speciesName.find('*'));
    // Every word of the name is searched; the name is rarely more than four words.
    int r = -1;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t blank = name.find(' ', start);
        std::string w = name.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
        // Going one past the end stops the loop after the last word.
        start = blank == std::string::npos ? name.size() + 1 : blank + 1;
        if (w.empty()) {
            r = -1;  // an empty word is never found
            continue;
        }
        // This is a plain substring search for one hit per word. For "Amanita muscaria" at the
        // start of the text, the hits are 0 and then, searching from 1, 8. After a miss the next
        // word is searched from the start.
        std::size_t hit = text.find(w, static_cast<std::size_t>(r + 1));
        r = hit == std::string::npos ? -1 : static_cast<int>(hit);
        if (r >= 0) spans.push_back({r, static_cast<int>(w.size()), ColourSpan::Name});
    }
    return spans;
}

ColourSpan FirstLineSpan(const std::string& text, bool glossary) {
    int length = static_cast<int>(text.size());
    if (!glossary) {
        std::size_t blank = text.find(' ');
        if (blank != std::string::npos) length = static_cast<int>(blank);
    }
    std::size_t lineEnd = text.find('\n');
    // In "Agaricus\nlarge cap" the first blank is at 14 but the line ends at 8, so the length is
    // 8.
    if (lineEnd != std::string::npos && static_cast<int>(lineEnd) < length) length = static_cast<int>(lineEnd);
    return {0, length, ColourSpan::Name};
}

}  // namespace mainwindow
