#include "editing/RecordLayout.h"

#include <algorithm>
#include <optional>

#include "platform/Text.h"
#include "store/RecordFile.h"
#include "store/TextHelpers.h"

namespace editing {

namespace {

using store::CategoryIndex;

constexpr const char kFamilyLineError[] = "Error in FAMILY line of current species";
constexpr const char kOrderFieldError[] = "Error in ORDER CLASS PHYLUM field";

// The fields 1..17 a non-gilled category writes, in line order from line 2.
std::vector<int> WrittenFields(CategoryIndex category) {
    std::vector<int> skipped;
    switch (category) {
        case store::kBirdsNests: skipped = {4, 9, 10, 13}; break;
        case store::kClubs: skipped = {5}; break;
        case store::kJelly:
        case store::kCrusts:
        case store::kOther: skipped = {4, 5, 7, 8, 9, 10, 11, 13}; break;
        default: break;
    }
    std::vector<int> fields;
    for (int k = 1; k <= 17; ++k)
        if (std::find(skipped.begin(), skipped.end(), k) == skipped.end()) fields.push_back(k);
    return fields;
}

std::vector<std::vector<int>> MakeLineFields(CategoryIndex category) {
    std::vector<std::vector<int>> lines(1);  // the number line carries nothing
    if (category == store::kGilled) {
        lines.push_back({0, 20});
        lines.push_back({1});
        lines.push_back({2});
        lines.push_back({3, 4});
        lines.push_back({5});
        lines.push_back({6, 7});
        for (int k = 8; k <= 19; ++k) lines.push_back({k});
    } else {
        lines.push_back({0, 18});
        for (int k : WrittenFields(category)) lines.push_back({k});
    }
    return lines;
}

// 1-based position of `what` in `text`, 0 when absent (searches count
// letter case).
std::size_t InStr(std::string_view text, std::string_view what, std::size_t from = 0) {
    std::size_t p = text.find(what, from);
    return p == std::string_view::npos ? 0 : p + 1;
}

// The characters from 1-based position `from` to `to` inclusive; empty when
// the range is empty or lies outside the text.
std::string Span(std::string_view text, std::size_t from, std::size_t to) {
    if (from < 1) from = 1;
    if (to > text.size()) to = text.size();
    if (to < from) return {};
    return std::string(text.substr(from - 1, to - from + 1));
}

std::string Line(const std::vector<std::string>& lines, std::size_t n) { return n < lines.size() ? lines[n] : std::string(); }

// The number line of a non-gilled record: the number as a plain integer
// (the leading digits of the text, 0 when there are none).
std::string IntegerLine(std::string_view text) {
    std::string s = platform::TrimBlanks(text);
    long value = 0;
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9' && value < 100000000; ++i) value = value * 10 + (s[i] - '0');
    return platform::IntText(negative ? -value : value);
}

bool IsLabelChar(char c) { return (c >= 'A' && c <= 'Z') || c == '(' || c == ')'; }

// The text before the first "," (else before the first blank), trimmed; no
// value when it has neither.
std::optional<std::string> NameBeforeSeparator(const std::string& text) {
    std::size_t cut = text.find(',');
    if (cut == std::string::npos) cut = text.find(' ');
    if (cut == std::string::npos) return std::nullopt;
    return platform::TrimBlanks(std::string_view(text).substr(0, cut));
}

// The writer ends the NOTES part of a gilled NOTES line with one blank before
// CHEMICAL REACTIONS, and the FLESH part with "," and a blank before MILK;
// older records have a comma and two blanks. Only those separators are taken
// off, so a text that itself ends in "5,6" keeps it.
bool EndsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
std::string StripJoinSeparator(std::string text, bool dropOneBlankFirst) {
    // The blank goes whatever the length: a NOTES text of one character
    // would otherwise reopen with the blank the writer put after it.
    if (dropOneBlankFirst && EndsWith(text, " ")) text.pop_back();
    if (text.size() <= 2) return text;
    if (text.size() > 2 && EndsWith(text, ", ")) text.resize(text.size() - 2);
    if (text.size() > 2 && EndsWith(text, ",  ")) text.resize(text.size() - 3);
    return text;
}

}  // namespace

std::string JoinLineBreaks(std::string_view text) {
    std::string s = platform::ReplaceAll(text, "\r\n", " ");
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') c = ' ';
    return s;
}

int DescriptionFieldTotal(CategoryIndex category) { return category == store::kGilled ? 21 : 19; }
int OrderField(CategoryIndex category) { return category == store::kGilled ? 20 : 18; }

const std::vector<std::vector<int>>& RecordLineFields(CategoryIndex category) {
    static const std::array<std::vector<std::vector<int>>, store::kCategoryCount> tables = [] {
        std::array<std::vector<std::vector<int>>, store::kCategoryCount> t;
        for (CategoryIndex c = 0; c < store::kCategoryCount; ++c) t[static_cast<std::size_t>(c)] = MakeLineFields(c);
        return t;
    }();
    if (category < 0 || category >= store::kCategoryCount) category = store::kGilled;
    return tables[static_cast<std::size_t>(category)];
}

std::string FieldCaption(CategoryIndex category, int field) {
    if (category == store::kGilled && field == 4) return "CHEMICAL REACTIONS";
    if (category == store::kGilled && field == 7) return "MILK";
    const auto& lines = RecordLineFields(category);
    const auto keywords = store::RecordKeywords(category);
    for (std::size_t n = 1; n < lines.size() && n < keywords.size(); ++n)
        for (int k : lines[n])
            if (k == field) return keywords[n];
    return {};
}

std::string FormatOrderClassPhylum(std::string& field, platform::Prompter& prompter) {
    field = platform::TrimBlanks(field);
    std::string order, klass, rest;
    bool reported = false;
    auto report = [&] {
        if (!reported) prompter.MsgBox(kOrderFieldError, platform::Buttons::Ok);
        reported = true;
    };
    if (std::size_t b = field.find(' '); b != std::string::npos) {
        order = field.substr(0, b);
        rest = field.substr(b + 1);
    } else {
        // One name: it is the order; losing it would lose what the user typed.
        report();
        order = field;
    }
    if (std::size_t b = rest.find(' '); b != std::string::npos) {
        klass = rest.substr(0, b);
        rest = rest.substr(b + 1);
    } else {
        report();
    }
    if (std::size_t b = rest.find(' '); b != std::string::npos)
        return ", Order " + order + ", Class " + klass + ", Phylum " + rest.substr(0, b) + ", Kingdom " +
               rest.substr(b + 1);
    return ", Order " + order + ", Class " + klass + ", Phylum " + rest;
}

std::vector<std::string> BuildSpeciesRecord(CategoryIndex category, const DescriptionFields& given,
                                            std::string_view numberLine, platform::Prompter& prompter) {
    DescriptionFields f;
    for (std::size_t k = 0; k < f.size(); ++k) f[k] = JoinLineBreaks(given[k]);
    auto caption = [&](int k) { return FieldCaption(category, k); };
    auto plain = [&](int k) { return caption(k) + "  " + f[static_cast<std::size_t>(k)]; };
    using store::TrimLeadingSpacesWithBlank;
    using store::TrimLeadingSpacesWithIndent;

    std::vector<std::string> record;
    if (category == store::kGilled) {
        record.emplace_back(numberLine);
        record.push_back(caption(0) + "  " + f[0] + " of Order " + f[20]);
        record.push_back(plain(1));
        record.push_back(plain(2));
        if (f[4].empty()) record.push_back(plain(3));
        else if (!f[3].empty())
            record.push_back(caption(3) + TrimLeadingSpacesWithIndent(f[3]) + TrimLeadingSpacesWithBlank(caption(4)) +
                             TrimLeadingSpacesWithBlank(f[4]));
        else
            record.push_back(caption(3) + TrimLeadingSpacesWithIndent(caption(4)) + TrimLeadingSpacesWithBlank(f[4]));
        record.push_back(plain(5));
        if (f[7].empty()) record.push_back(plain(6));
        else if (!f[6].empty())
            record.push_back(caption(6) + TrimLeadingSpacesWithIndent(f[6]) + "," + TrimLeadingSpacesWithBlank(caption(7)) +
                             TrimLeadingSpacesWithBlank(f[7]));
        else
            record.push_back(caption(6) + TrimLeadingSpacesWithIndent(caption(7)) + TrimLeadingSpacesWithBlank(f[7]));
        for (int k = 8; k <= 19; ++k) record.push_back(plain(k));
        return record;
    }
    record.push_back(IntegerLine(numberLine));
    if (f[18] == "Anamorphic Fungi") {
        record.push_back(caption(0) + "  Anamorphic Fungi");
    } else {
        std::string order = f[18];
        record.push_back(caption(0) + "  " + f[0] + FormatOrderClassPhylum(order, prompter));
    }
    const auto& lines = RecordLineFields(category);
    for (std::size_t n = 2; n < lines.size(); ++n) record.push_back(plain(lines[n][0]));
    return record;
}

std::vector<std::string> DescriptionLogEntry(CategoryIndex category, const DescriptionFields& fields,
                                             const std::vector<std::string>& record, bool adding,
                                             const ChangedFlags& changed) {
    std::vector<std::string> entry = {store::GetBareName(JoinLineBreaks(fields[1]))};
    const auto& lines = RecordLineFields(category);
    for (std::size_t n = 1; n < record.size() && n < lines.size(); ++n) {
        bool logged = adding;
        for (int k : lines[n])
            if (changed[static_cast<std::size_t>(k)] == store::kTrue) logged = true;
        if (logged) entry.push_back(record[n]);
    }
    return entry;
}

std::string SkipLabelPrefix(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && IsLabelChar(line[i])) ++i;
    std::string_view rest = line.substr(i);
    if (rest.substr(0, 2) == "  ") return store::TrimLeadingSpaces(rest);
    if (rest.substr(0, 1) == " ") {
        std::size_t j = 1;
        while (j < rest.size() && IsLabelChar(rest[j])) ++j;
        return store::TrimLeadingSpaces(rest.substr(j));
    }
    return {};
}

std::string ParseFamilyLine(std::string& line, platform::Prompter& prompter) {
    auto nameOrReport = [&](const std::string& text, const char* message) {
        auto name = NameBeforeSeparator(text);
        if (name) return *name;
        prompter.MsgBox(message, platform::Buttons::Ok);
        return std::string();
    };
    const std::string fullStop = std::string(kFamilyLineError) + ".";
    // A missing word counts as position 0, as the positions are 1-based: the
    // text is then cut after its first 6 (7) characters.
    line = store::Mid(line, InStr(line, " Order") + 7);
    std::string order = nameOrReport(line, fullStop.c_str());
    line = store::Mid(line, InStr(line, " Class") + 7);
    std::string klass = nameOrReport(line, fullStop.c_str());
    line = store::Mid(line, InStr(line, " Phylum") + 8);
    std::string phylum, kingdom;
    if (std::size_t comma = InStr(line, ","); comma > 0) {
        phylum = platform::TrimBlanks(Span(line, 1, comma - 1));
        if (comma + 10 <= line.size()) kingdom = platform::TrimBlanks(store::Mid(line, comma + 10));
        else prompter.MsgBox(kFamilyLineError, platform::Buttons::Ok);
    } else {
        phylum = line;
    }
    return platform::TrimBlanks(order + " " + klass + " " + phylum + " " + kingdom);
}

DescriptionFields FieldsFromRecord(CategoryIndex category, const std::vector<std::string>& lines,
                                   platform::Prompter& prompter) {
    DescriptionFields f;
    const std::string family = Line(lines, 1);
    if (category == store::kGilled) {
        // The family text starts after "FAMILY" and its two blanks, so a
        // family that itself begins "of Order" is not taken for the end.
        if (std::size_t p = InStr(family, " of Order", 8); p > 0) {
            f[0] = Span(family, 7, p - 1);
            // The order follows the " of Order " the family ends at, not an
            // "Order" the family text itself may hold.
            f[20] = store::Mid(family, p + 10);
        } else {
            f[0] = SkipLabelPrefix(family);
        }
        f[1] = store::Mid(Line(lines, 2), 14);
        f[2] = store::Mid(Line(lines, 3), 16);
        const std::string notes = Line(lines, 4);
        if (std::size_t p = InStr(notes, "CHEMIC"); p > 0) {
            f[3] = StripJoinSeparator(store::TrimLeadingSpaces(Span(notes, 6, p - 1)), true);
            f[4] = store::Mid(notes, p + 19);
        } else {
            f[3] = store::Mid(notes, 6);
        }
        f[5] = store::Mid(Line(lines, 5), 4);
        const std::string flesh = Line(lines, 6);
        if (std::size_t p = InStr(flesh, "MILK"); p > 0) {
            f[6] = StripJoinSeparator(store::TrimLeadingSpaces(Span(flesh, 6, p - 1)), false);
            f[7] = store::Mid(flesh, p + 5);
        } else {
            f[6] = store::Mid(flesh, 6);
        }
        // Lines 7..18 carry fields 8..19; each text starts after its keyword.
        constexpr std::size_t kFrom[] = {6, 5, 5, 5, 6, 10, 8, 14, 12, 12, 8, 8};
        for (std::size_t n = 7; n <= 18; ++n) f[n + 1] = store::Mid(Line(lines, n), kFrom[n - 7]);
    } else {
        if (platform::UpperCase(family).find("ANAMORPHIC") != std::string::npos) {
            f[18] = "Anamorphic Fungi";
        } else if (std::size_t p = InStr(family, " Order"); p > 0) {
            std::string copy = family;
            f[18] = ParseFamilyLine(copy, prompter);
            // The family name without the comma that follows it.
            f[0] = Span(family, 7, p >= 2 && family[p - 2] == ',' ? p - 2 : p - 1);
        } else {
            f[0] = SkipLabelPrefix(family);
        }
        const auto& map = RecordLineFields(category);
        for (std::size_t n = 2; n < map.size(); ++n) f[static_cast<std::size_t>(map[n][0])] = SkipLabelPrefix(Line(lines, n));
    }
    for (auto& text : f) text = store::TrimLeadingSpaces(text);
    return f;
}

}  // namespace editing
