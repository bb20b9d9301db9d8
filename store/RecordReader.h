#pragma once
// A record file read for a category load: piece by piece, each record's
// lines handed on as views while its bytes are fresh in the cache, checked
// as ReadRecordFile checks a file. A load copies only the lines it keeps,
// and reads the file once, through a buffer of a fixed size used again and
// again. The same reader walks a file's bytes already in memory.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"

namespace store {

class RecordReader {
public:
    // Opens the file and reads its two header lines: no value and a reason
    // (as ReadRecordFile gives) when the file cannot be read or its header is
    // broken.
    static std::optional<RecordReader> Open(const std::string& path, int linesPerRecord, std::string* error,
                                            std::size_t pieceBytes = 256 * 1024);
    // The same over bytes held in memory, which must outlive the reader: the
    // lines handed on are views into them.
    static std::optional<RecordReader> OverBytes(std::string_view bytes, int linesPerRecord, std::string* error);
    // The species count the header announces.
    int Count() const { return count_; }
    // The lines of the next record, valid until the next call; no value
    // after the last record, or when the file ends before it (then `broken`
    // is true and *error says why).
    std::optional<std::span<const std::string_view>> Next(std::string* error);
    bool Broken() const { return broken_; }

private:
    RecordReader(platform::FileReader file, std::size_t pieceBytes, int linesPerRecord);
    RecordReader(std::string_view bytes, int linesPerRecord);
    static std::optional<RecordReader> ReadHeader(RecordReader reader, std::string* error);
    const char* Data() const { return inMemory_ ? memory_.data() : buffer_.data(); }
    void BeginGroup();
    bool ReadLine();
    void Fill();
    std::span<const std::string_view> Group();

    platform::FileReader file_;
    std::vector<char> buffer_;
    std::string_view memory_;
    int linesPerRecord_ = 0, count_ = 0, handed_ = 0;
    std::size_t have_ = 0, next_ = 0, groupStart_ = 0;
    bool inMemory_ = false, ended_ = false, failed_ = false, broken_ = false;
    std::vector<std::size_t> starts_, lengths_;
    std::vector<std::string_view> views_;
};

}  // namespace store
