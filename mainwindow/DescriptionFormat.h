#pragma once
// Which parts of a description are coloured: the section headings and the
// species name, or for genera, families and glossary terms the first word or
// line. Works on the text with CR LF turned into one line break, so the
// offsets are those of the rich-text document the pane shows.
#include <array>
#include <string>
#include <vector>

namespace mainwindow {

struct ColourSpan {
    int start = 0;
    int length = 0;
    enum Kind { Heading, Name } kind = Heading;
    friend bool operator==(const ColourSpan&, const ColourSpan&) = default;
};

extern const std::array<const char*, 39> kDescriptionHeadings;

// CR LF (and a lone CR) to LF.
std::string NormaliseLineBreaks(const std::string& text);

// The whole-word, same-case search: first hit at or after `from`, -1 when
// none. A hit must not touch a letter or digit on either side.
int FindWholeWordFrom(const std::string& text, const std::string& word, int from);

// Spans of description mode: the headings (their search position carried
// from one heading to the next) and the words of `speciesName` (before its
// "*"), each searched after the previous word's hit.
std::vector<ColourSpan> DescriptionSpans(const std::string& normalisedText, const std::string& speciesName);

// The first-line span: the first word (genera, families) or the whole first
// line (glossary), never beyond the first line.
ColourSpan FirstLineSpan(const std::string& normalisedText, bool glossary);

}  // namespace mainwindow
