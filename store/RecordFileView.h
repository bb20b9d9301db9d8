#pragma once
// A record file read for a category load: the whole file in one buffer and
// its lines as views into it, checked as ReadRecordFile checks a file. A load
// copies only the lines it keeps, instead of making a string of every line.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"

namespace store {

struct RecordFileView {
    std::string Path;
    platform::FileBuffer Bytes;
    std::int16_t SpeciesCount = 0;
    int LinesPerRecord = 0;
    std::vector<std::string_view> Lines;  // every line, the two header lines included
    std::string_view Line(int species, int line) const {
        return Lines[2 + static_cast<std::size_t>(species) * static_cast<std::size_t>(LinesPerRecord) +
                     static_cast<std::size_t>(line)];
    }
};

// As ReadRecordFile: no value and a reason when the file cannot be read or
// its frame is broken.
std::optional<RecordFileView> ReadRecordFileView(const std::string& path, int linesPerRecord, std::string* error);

}  // namespace store
