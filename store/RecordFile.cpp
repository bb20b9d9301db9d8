#include "store/RecordFile.h"

#include <algorithm>
#include <cstring>

#include "store/RecordFileView.h"

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace store {

std::vector<std::string> RecordKeywords(CategoryIndex category) {
    std::vector<std::string> k = {"", "FAMILY", "LATIN NAME(S)", "ENGLISH NAME(S)", "NOTES"};
    auto nineteen = [&](const char* a, const char* b, const char* c, const char* d) {
        for (const char* w : {"CHEMICAL REACTIONS", a, b, c, d, "ODOR", "TASTE", "EDIBILITY", "HABITAT",
                              "SPORE DEPOSIT", "MICROSCOPIC", "NAME ORIGIN", "SIMILAR", "SOURCES"})
            k.emplace_back(w);
    };
    switch (category) {
        case kGilled:
            for (const char* w : {"CAP", "FLESH", "GILLS", "STEM", "VEIL", "ODOR", "TASTE", "EDIBILITY", "HABITAT",
                                  "SPORE DEPOSIT", "MICROSCOPIC", "NAME ORIGIN", "SIMILAR", "SOURCES"})
                k.emplace_back(w);
            break;
        case kBoletes:
        case kPolypores: nineteen("CAP", "FLESH", "PORES", "STEM"); break;
        case kToothed: nineteen("CAP", "FLESH", "TEETH", "STEM"); break;
        case kVeined:
        case kMorels: nineteen("CAP", "FLESH", "UNDERSIDE", "STEM"); break;
        case kCups: nineteen("UPPER SURFACE", "FLESH", "UNDERSIDE", "STEM"); break;
        case kCorals: nineteen("FRUITING BODY", "FLESH", "BRANCH COLOR", "STEM"); break;
        case kPuffballs: nineteen("OUTER SURFACE", "INNER LAYER", "SPORE MASS", "STEM"); break;
        case kTruffles: nineteen("OUTER SURFACE", "INNER LAYER", "INTERIOR", "STEM"); break;
        case kClubs:
            for (const char* w : {"CHEMICAL REACTIONS", "FRUITING BODY", "FLESH", "STEM", "ODOR", "TASTE",
                                  "EDIBILITY", "HABITAT", "SPORE DEPOSIT", "MICROSCOPIC", "NAME ORIGIN", "SIMILAR",
                                  "SOURCES"})
                k.emplace_back(w);
            break;
        case kBirdsNests:
            for (const char* w : {"NEST", "OUTER SURFACE", "INNER SURFACE", "EGGS", "EDIBILITY", "HABITAT",
                                  "MICROSCOPIC", "NAME ORIGIN", "SIMILAR", "SOURCES"})
                k.emplace_back(w);
            break;
        default:  // jelly fungi, crusts, OTHER
            for (const char* w : {"FRUITING BODY", "HABITAT", "MICROSCOPIC", "NAME ORIGIN", "SIMILAR", "SOURCES"})
                k.emplace_back(w);
            break;
    }
    return k;
}

std::string RecordFilePath(const std::string& dataFolder, CategoryIndex category) {
    return platform::ResolvePath(dataFolder, CategoryPrefix(category) + ".txt");
}

std::optional<long> ParseRecordNumber(std::string_view text) {
    // Blanks (spaces only) around the number are allowed.
    std::string_view s = text;
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    if (s.empty() || s.size() > 9) return std::nullopt;
    long value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

namespace {

// The frame of a record file: a first line of 1, a second line holding a
// species count 0..32767 and at least that many records. The count, or no
// value and the reason.
template <class Lines>
std::optional<std::int16_t> CheckFrame(const Lines& lines, int linesPerRecord, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<std::int16_t> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (lines.size() < 2) return fail("The file ends before its two header lines.");
    auto first = ParseRecordNumber(lines[0]);
    auto last = ParseRecordNumber(lines[1]);
    if (!first || *first != 1) return fail("Line 1 is not the number 1.");
    if (!last) return fail("Line 2 is not a species count.");
    // Species numbers are 16-bit throughout (lists, matches, the character
    // data): a larger category is refused whole, never read as an empty one.
    if (*last > kMaxSpecies)
        return fail("Line 2 announces " + platform::IntText(*last) + " species; a category holds at most 32,767.");
    std::size_t needed = 2 + static_cast<std::size_t>(*last) * static_cast<std::size_t>(linesPerRecord);
    if (lines.size() < needed)
        return fail("The file holds fewer records than line 2 announces (" + platform::IntText(*last) + ").");
    return static_cast<std::int16_t>(*last);
}

}  // namespace

std::optional<RecordFile> ReadRecordFile(const std::string& path, int linesPerRecord, std::string* error) {
    auto lines = platform::ReadLines(path);
    if (!lines) {
        if (error) *error = "The file cannot be opened.";
        return std::nullopt;
    }
    auto count = CheckFrame(*lines, linesPerRecord, error);
    if (!count) return std::nullopt;
    RecordFile file;
    file.Path = path;
    file.SpeciesCount = *count;
    file.LinesPerRecord = linesPerRecord;
    file.Lines = std::move(*lines);
    return file;
}

std::optional<RecordFileView> ReadRecordFileView(const std::string& path, int linesPerRecord, std::string* error) {
    RecordFileView file;
    auto bytes = platform::ReadFileBuffer(path);
    if (!bytes) {
        if (error) *error = "The file cannot be opened.";
        return std::nullopt;
    }
    file.Bytes = std::move(*bytes);
    // The lines as platform::SplitLines finds them: CR LF or LF ends, a last
    // line without an end kept, an empty tail no line.
    const std::string_view all = file.Bytes.View();
    auto split = [&](std::size_t start) {
        const std::size_t nl = all.find('\n', start);
        const std::size_t end = nl == std::string_view::npos ? all.size() : nl;
        std::size_t stop = end;
        if (stop > start && all[stop - 1] == '\r') --stop;
        file.Lines.push_back(all.substr(start, stop - start));
        return nl == std::string_view::npos ? all.size() : nl + 1;
    };
    std::size_t start = 0;
    for (int header = 0; header < 2 && start < all.size(); ++header) start = split(start);
    // Room for the lines the header announces, as far as the file could
    // hold them: one allocation, and no second pass to count the lines.
    if (file.Lines.size() == 2)
        if (auto count = ParseRecordNumber(file.Lines[1]); count && *count <= kMaxSpecies)
            file.Lines.reserve(std::min(all.size() + 1, 2 + static_cast<std::size_t>(*count) *
                                                                static_cast<std::size_t>(linesPerRecord)));
    while (start < all.size()) start = split(start);
    auto count = CheckFrame(file.Lines, linesPerRecord, error);
    if (!count) return std::nullopt;
    file.Path = path;
    file.SpeciesCount = *count;
    file.LinesPerRecord = linesPerRecord;
    return file;
}

std::optional<RecordFile> ReadCategoryRecordFile(const std::string& dataFolder, CategoryIndex category,
                                                 std::string* error) {
    return ReadRecordFile(RecordFilePath(dataFolder, category), Category(category).RecordLineCount, error);
}

std::string_view MidView(std::string_view s, std::size_t start) {
    if (start < 1) start = 1;
    if (start > s.size()) return {};
    return s.substr(start - 1);
}

std::string Mid(std::string_view s, std::size_t start) { return std::string(MidView(s, start)); }

std::string PathForMessage(const std::string& path) { return platform::Utf8ToCp1252(path); }

std::string RestoreAdviceText() {
    return "Error has occurred.\r\nAt next opportunity\r\nChoose Restore All Original Species from Advanced "
           "menu\r\nor if you have added or deleted species or changed descriptions or data\r\ncontact the authors";
}

void ShowRestoreAdvice(platform::Prompter& prompter, std::int16_t) {
    prompter.MsgBox(RestoreAdviceText(), platform::Buttons::Ok);
}

void ShowFileProblem(platform::Prompter& prompter, const std::string& path, const std::string& reason) {
    // The restore advice comes first, as the user knows it; the file and the
    // reason follow for whoever has to mend it.
    prompter.MsgBox(RestoreAdviceText() + "\r\n\r\nCannot read " + PathForMessage(path) + "\r\n" + reason,
                    platform::Buttons::Ok, {}, platform::Icon::Warning);
}

}  // namespace store
