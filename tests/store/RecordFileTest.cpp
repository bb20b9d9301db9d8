// The record file read piece by piece finds the same records, and the same
// faults, as the file read whole, wherever the pieces happen to end; and so
// do both readers over the file's bytes in memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Files.h"
#include "store/RecordFile.h"
#include "store/RecordReader.h"
#include "tests/support/TempDir.h"

using namespace store;

namespace {

struct Outcome {
    std::vector<std::vector<std::string>> Records;
    std::string Error;
    bool operator==(const Outcome&) const = default;
};

// What a whole-file read found.
Outcome OutcomeOf(const std::optional<RecordFile>& file, std::string error, int linesPerRecord) {
    Outcome out;
    out.Error = std::move(error);
    if (!file) return out;
    for (int s = 0; s < file->SpeciesCount; ++s) {
        out.Records.emplace_back();
        for (int k = 0; k < linesPerRecord; ++k) out.Records.back().push_back(file->Line(s, k));
    }
    return out;
}

Outcome ReadWhole(const std::string& path, int linesPerRecord) {
    std::string error;
    auto file = ReadRecordFile(path, linesPerRecord, &error);
    return OutcomeOf(file, error, linesPerRecord);
}

Outcome ParseWhole(std::string_view bytes, int linesPerRecord) {
    std::string error;
    auto file = ParseRecordFile(bytes, linesPerRecord, &error);
    return OutcomeOf(file, error, linesPerRecord);
}

// What the record reader found: nothing but the reason for a broken file,
// as read whole.
Outcome ReadRecords(std::optional<RecordReader> reader, std::string error) {
    Outcome out;
    out.Error = std::move(error);
    if (!reader) return out;
    std::vector<std::vector<std::string>> records;
    while (auto record = reader->Next(&out.Error)) records.emplace_back(record->begin(), record->end());
    if (reader->Broken()) return out;
    EXPECT_EQ(static_cast<int>(records.size()), reader->Count());
    out.Records = std::move(records);
    return out;
}

Outcome ReadInPieces(const std::string& path, int linesPerRecord, std::size_t pieceBytes) {
    std::string error;
    auto reader = RecordReader::Open(path, linesPerRecord, &error, pieceBytes);
    return ReadRecords(std::move(reader), error);
}

// The same reader over the file's bytes in memory.
Outcome ReadInMemory(std::string_view bytes, int linesPerRecord) {
    std::string error;
    auto reader = RecordReader::OverBytes(bytes, linesPerRecord, &error);
    return ReadRecords(std::move(reader), error);
}

}  // namespace

TEST(RecordReader, FindsWhatTheWholeFileHoldsWhereverThePiecesEnd) {
    testsupport::TempDir dir;
    const std::string path = dir / "rec.txt";
    const std::string longLine(700, 'x');
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"crlf", "1\r\n2\r\n1\r\nA\r\n2\r\nB\r\n"},
        {"lf and a last line without an end", "1\n2\n1\nA\n2\nB"},
        {"blank lines and a lone CR kept", "1\r\n2\r\n\r\n\rA\r\r\n \r\nB\r\n"},
        {"records past the count ignored", "1\r\n1\r\n1\r\nA\r\n2\r\nB\r\n"},
        {"a record longer than a piece", "1\r\n2\r\n1\r\n" + longLine + "\r\n2\r\n" + longLine + "y\r\n"},
        {"no species", "1\r\n0\r\n"},
        {"ends inside the last record", "1\r\n2\r\n1\r\nA\r\n2\r\n"},
        {"ends after the header", "1\r\n3\r\n"},
        {"one header line", "1\r\n"},
        {"empty", ""},
        {"first line not 1", "2\r\n1\r\n1\r\nA\r\n"},
        {"count not a number", "1\r\nmany\r\n"},
        {"count too large", "1\r\n40000\r\n"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(platform::WriteFileAtomic(path, c.bytes));
        const Outcome whole = ReadWhole(path, 2);
        for (std::size_t piece : {1u, 2u, 3u, 5u, 8u, 64u, 256u * 1024u})
            EXPECT_EQ(ReadInPieces(path, 2, piece), whole) << c.name << ", pieces of " << piece;
        // The bytes in memory, read record by record and whole.
        EXPECT_EQ(ReadInMemory(c.bytes, 2), whole) << c.name;
        EXPECT_EQ(ParseWhole(c.bytes, 2), whole) << c.name;
    }
    std::string error;
    EXPECT_FALSE(RecordReader::Open(dir / "missing.txt", 2, &error));
    EXPECT_EQ(error, "The file cannot be opened.");
}
