#pragma once
// The category record file: two header lines (first and last species
// number), then RecordLineCount lines per species, each a keyword, two
// blanks and the text. One checked reader serves every procedure that reads
// a whole record file, so a broken file is reported instead of read past its
// end.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Prompter.h"
#include "store/CategoryTable.h"

namespace store {

// The keyword of each record line of a category (line 0, the number, has
// none): "FAMILY", "LATIN NAME(S)", "ENGLISH NAME(S)", "NOTES", ...
std::vector<std::string> RecordKeywords(CategoryIndex category);

// The path on disk of a category's record file (<code>.txt), its letter case
// resolved inside the data folder.
std::string RecordFilePath(const std::string& dataFolder, CategoryIndex category);

struct RecordFile {
    std::string Path;                 // as opened (UTF-8 file name)
    std::int16_t SpeciesCount = 0;    // line 2 of the file
    int LinesPerRecord = 0;
    std::vector<std::string> Lines;   // every line of the file, the two header lines included
    const std::string& Line(int species, int line) const {
        return Lines[2 + static_cast<std::size_t>(species) * static_cast<std::size_t>(LinesPerRecord) +
                     static_cast<std::size_t>(line)];
    }
    std::string& MutableLine(int species, int line) {
        return Lines[2 + static_cast<std::size_t>(species) * static_cast<std::size_t>(LinesPerRecord) +
                     static_cast<std::size_t>(line)];
    }
};

// Reads a record file and checks its frame: a readable file, a first line of
// 1, a second line holding a species count 0..32767 and at least that many
// records. On failure gives no value and a reason (Windows-1252 text).
std::optional<RecordFile> ReadRecordFile(const std::string& path, int linesPerRecord, std::string* error);
// The same checks on a record file's bytes held in memory (Path stays empty).
std::optional<RecordFile> ParseRecordFile(std::string_view bytes, int linesPerRecord, std::string* error);
std::optional<RecordFile> ReadCategoryRecordFile(const std::string& dataFolder, CategoryIndex category,
                                                 std::string* error);

// A header or number line read as a plain decimal number (blanks around it
// allowed); no value for anything else.
std::optional<long> ParseRecordNumber(std::string_view text);

// The text of s from the 1-based position `start` on; empty beyond its end.
std::string Mid(std::string_view s, std::size_t start);
// The same as a view into s.
std::string_view MidView(std::string_view s, std::size_t start);

// A file path for messages: file names on disk are UTF-8, messages are
// Windows-1252.
std::string PathForMessage(const std::string& path);

// The data-restore advice: five lines joined by CR LF.
std::string RestoreAdviceText();
void ShowRestoreAdvice(platform::Prompter& prompter, std::int16_t errorNumber = 0);

// A file that could not be read: the restore advice (its first line
// "Error has occurred."), then the file and the reason, in one box.
void ShowFileProblem(platform::Prompter& prompter, const std::string& path, const std::string& reason);

}  // namespace store
