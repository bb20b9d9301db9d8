#include "store/RecordFile.h"

#include <algorithm>
#include <cstring>

#include "store/RecordReader.h"
#include "store/TextHelpers.h"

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
    const std::string_view s = TrimView(text);  // blanks around the number are allowed
    if (s.empty() || s.size() > 9) return std::nullopt;
    long value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

namespace {

std::nullopt_t Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return std::nullopt;
}

// The species count the two header lines announce: a first line of 1, a
// second line holding a count 0..32767. The count, or no value and the reason.
std::optional<std::int16_t> CheckHeader(std::string_view firstLine, std::string_view secondLine, std::string* error) {
    auto first = ParseRecordNumber(firstLine);
    auto last = ParseRecordNumber(secondLine);
    if (!first || *first != 1) return Fail(error, "Line 1 is not the number 1.");
    if (!last) return Fail(error, "Line 2 is not a species count.");
    // Species numbers are 16-bit throughout (lists, matches, the character
    // data): a larger category is refused whole, never read as an empty one.
    if (*last > kMaxSpecies)
        return Fail(error,
                    "Line 2 announces " + platform::IntText(*last) + " species; a category holds at most 32,767.");
    return static_cast<std::int16_t>(*last);
}

const char kNoHeader[] = "The file ends before its two header lines.";

std::string FewerRecords(int count) {
    return "The file holds fewer records than line 2 announces (" + platform::IntText(count) + ").";
}

// The frame of a record file: its header and at least the records it
// announces. The count, or no value and the reason.
template <class Lines>
std::optional<std::int16_t> CheckFrame(const Lines& lines, int linesPerRecord, std::string* error) {
    if (lines.size() < 2) return Fail(error, kNoHeader);
    auto count = CheckHeader(lines[0], lines[1], error);
    if (!count) return std::nullopt;
    std::size_t needed = 2 + static_cast<std::size_t>(*count) * static_cast<std::size_t>(linesPerRecord);
    if (lines.size() < needed) return Fail(error, FewerRecords(*count));
    return count;
}

const char kUnreadable[] = "The file cannot be opened.";

}  // namespace

std::optional<RecordFile> ParseRecordFile(std::string_view bytes, int linesPerRecord, std::string* error) {
    std::vector<std::string> lines = platform::SplitLines(bytes);
    auto count = CheckFrame(lines, linesPerRecord, error);
    if (!count) return std::nullopt;
    RecordFile file;
    file.SpeciesCount = *count;
    file.LinesPerRecord = linesPerRecord;
    file.Lines = std::move(lines);
    return file;
}

std::optional<RecordFile> ReadRecordFile(const std::string& path, int linesPerRecord, std::string* error) {
    auto bytes = platform::ReadFileBytes(path);
    if (!bytes) {
        if (error) *error = kUnreadable;
        return std::nullopt;
    }
    auto file = ParseRecordFile(*bytes, linesPerRecord, error);
    if (file) file->Path = path;
    return file;
}

// The lines are found as SplitLines finds them: CR LF or LF ends, a last
// line without an end kept, an empty tail no line. The lines of one record
// stay put until the next record is begun: the bytes before it may then be
// moved out to make room for more of the file.
RecordReader::RecordReader(platform::FileReader file, std::size_t pieceBytes, int linesPerRecord)
    // A piece no larger than the file and the byte that finds its end: a
    // small file needs no large buffer (a longer record still grows it).
    : file_(std::move(file)),
      buffer_(std::max<std::size_t>(std::min(pieceBytes, file_.Size() + 1), 1)),
      linesPerRecord_(linesPerRecord) {}

// An empty text may have no address at all; the line search needs one.
RecordReader::RecordReader(std::string_view bytes, int linesPerRecord)
    : memory_(bytes.data() ? bytes : std::string_view("")), linesPerRecord_(linesPerRecord), have_(bytes.size()), inMemory_(true), ended_(true) {}

std::optional<RecordReader> RecordReader::Open(const std::string& path, int linesPerRecord, std::string* error,
                                               std::size_t pieceBytes) {
    auto file = platform::OpenFileReader(path);
    if (!file) return Fail(error, kUnreadable);
    return ReadHeader(RecordReader(std::move(*file), pieceBytes, linesPerRecord), error);
}

std::optional<RecordReader> RecordReader::OverBytes(std::string_view bytes, int linesPerRecord, std::string* error) {
    return ReadHeader(RecordReader(bytes, linesPerRecord), error);
}

std::optional<RecordReader> RecordReader::ReadHeader(RecordReader reader, std::string* error) {
    reader.BeginGroup();
    if (!reader.ReadLine() || !reader.ReadLine()) return Fail(error, reader.failed_ ? kUnreadable : kNoHeader);
    const auto header = reader.Group();
    auto count = CheckHeader(header[0], header[1], error);
    if (!count) return std::nullopt;
    reader.count_ = *count;
    return reader;
}

std::optional<std::span<const std::string_view>> RecordReader::Next(std::string* error) {
    if (broken_ || handed_ >= count_) return std::nullopt;
    BeginGroup();
    for (int line = 0; line < linesPerRecord_; ++line)
        if (!ReadLine()) {
            broken_ = true;
            return Fail(error, failed_ ? kUnreadable : FewerRecords(count_));
        }
    ++handed_;
    return Group();
}

void RecordReader::BeginGroup() {
    groupStart_ = next_;
    starts_.clear();
    lengths_.clear();
}

bool RecordReader::ReadLine() {
    for (;;) {
        const char* data = Data();
        const char* at = static_cast<const char*>(std::memchr(data + next_, '\n', have_ - next_));
        std::size_t end = have_;
        if (at) end = static_cast<std::size_t>(at - data);
        else if (!ended_) {
            Fill();
            continue;
        } else if (next_ >= have_) {
            return false;
        }
        // A line, or the last one without an end.
        std::size_t stop = end;
        if (stop > next_ && data[stop - 1] == '\r') --stop;
        starts_.push_back(next_);
        lengths_.push_back(stop - next_);
        next_ = at ? end + 1 : end;
        return true;
    }
}

void RecordReader::Fill() {
    // The record begun moves to the front, and the file is read on behind it.
    if (groupStart_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + groupStart_, have_ - groupStart_);
        for (auto& start : starts_) start -= groupStart_;
        have_ -= groupStart_;
        next_ -= groupStart_;
        groupStart_ = 0;
    }
    if (have_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);  // a record longer than a piece
    auto got = file_.Read(buffer_.data() + have_, buffer_.size() - have_);
    if (!got) failed_ = true;
    if (!got || *got == 0) ended_ = true;
    else have_ += *got;
}

std::span<const std::string_view> RecordReader::Group() {
    views_.clear();
    for (std::size_t k = 0; k < starts_.size(); ++k) views_.emplace_back(Data() + starts_[k], lengths_[k]);
    return views_;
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
