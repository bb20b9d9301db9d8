// A category's record file or character file, read as a category load reads
// it. Variant 2c + 0: the record file of category c, worked on record by
// record into the category's tables and derived files, then the last
// record's description; variant 2c + 1: its character file.
//
// Properties: the record reader that a load uses and the whole-file reader
// (of the gilled descriptions, the search and the editors) accept the same
// files and find the same records; a character file read and written again
// reads back the same, and one in the program's own form comes back byte for
// byte; in the file case, the reader over the file (in pieces
// of a size the input chooses) finds what the core found.
#include <algorithm>

#include "fuzz/FuzzSupport.h"
#include "store/CategoryLoad.h"
#include "store/CategoryTable.h"
#include "store/Description.h"
#include "store/KeyArrays.h"
#include "store/RecordFile.h"
#include "store/RecordReader.h"
#include "store/TextHelpers.h"
#include "tests/support/StoreFixture.h"

using fuzzsupport::Check;

namespace {

// The main photos and common list a load marks its species from.
const std::vector<std::string>& MainPhotos() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = {"Boletus edulis # C Tester.jpg", "Agaricus augustus # A Tester.jpg",
                                      "Amanita muscaria var. formosa # B.jpg", "Stereum # odd.jpg"};
        store::SortNames(n);
        n.emplace_back();
        return n;
    }();
    return names;
}

std::vector<std::string> CommonList() {
    std::vector<std::string> n = {"Agaricus augustus", "Boletus edulis", "Stereum hirsutum", ""};
    store::SortNames(n);
    return n;
}

std::vector<std::vector<std::string>> Records(const store::RecordFile& file) {
    std::vector<std::vector<std::string>> records;
    for (int s = 0; s < file.SpeciesCount; ++s) records.push_back(fuzzsupport::RecordOf(file, s));
    return records;
}

void RecordFileCase(store::CategoryIndex category, std::string_view bytes, bool throughFile) {
    const int n = store::Category(category).RecordLineCount;
    std::string readerError, wholeError;
    store::CategoryRecords loaded;
    bool read = false;
    if (auto reader = store::RecordReader::OverBytes(bytes, n, &readerError))
        read = store::ReadCategoryRecords(*reader, category, MainPhotos(), CommonList(), loaded, &readerError);
    const auto whole = store::ParseRecordFile(bytes, n, &wholeError);
    Check(read == whole.has_value(), "the load's record reader and the whole-file reader accept the same files");
    if (!read) {
        Check(readerError == wholeError, "both readers give the same reason");
    } else {
        const store::CategoryTables& t = loaded.Tables;
        const auto count = static_cast<std::size_t>(whole->SpeciesCount);
        Check(t.SpeciesCount == whole->SpeciesCount, "both readers find the same count");
        Check(t.LatinNames.size() == count && t.CommonFlags.size() == count && t.FamilyOfSpecies.size() == count &&
                  t.RegionFlags.size() == count && t.FullLatinNames.size() == count,
              "a table per species");
        for (std::size_t s = 0; s < count; ++s)
            Check(t.FullLatinNames[s] == store::Mid(whole->Line(static_cast<int>(s), 2), 16),
                  "both readers find the same LATIN NAME(S) lines");
        if (count > 0)
            for (int j = 0; j < n; ++j)
                Check(t.RecordLines[static_cast<std::size_t>(j)] == whole->Line(static_cast<int>(count) - 1, j),
                      "the last record is kept as read");
        for (bool shortened : {false, true}) {
            store::DescriptionOptions options;
            options.ShortDescriptions = shortened;
            (void)store::ComposeDescription(t.RecordLines, category, options);
        }
    }
    if (!throughFile) return;
    // The file case: the file read whole and in pieces of a size from 1 to
    // 64 bytes, so records and lines straddle the pieces' ends.
    const std::string path = fuzzsupport::WriteInput(store::CategoryPrefix(category) + ".txt", bytes);
    std::string fileError;
    const auto fromFile = store::ReadRecordFile(path, n, &fileError);
    Check(fromFile.has_value() == whole.has_value() && fileError == wholeError,
          "the file reader accepts what the core accepts");
    if (fromFile) Check(fromFile->Lines == whole->Lines, "the file reader finds the lines the core finds");
    std::string pieceError;
    auto pieces = store::RecordReader::Open(path, n, &pieceError, 1 + bytes.size() % 64);
    std::vector<std::vector<std::string>> records;
    if (pieces) {
        while (auto record = pieces->Next(&pieceError)) records.emplace_back(record->begin(), record->end());
        Check(pieces->Broken() == !whole.has_value(), "the file read in pieces breaks where the core does");
    }
    if (whole) Check(records == Records(*whole), "the file read in pieces finds the records the core finds");
    else Check(pieceError == wholeError, "the file read in pieces fails for the core's reason");
}

void CharacterFileCase(store::CategoryIndex category, std::string_view view, bool throughFile) {
    const std::string bytes(view);
    store::CharacterMatrix characters;
    store::MeasurementTable measurements;
    // The count the file announces (no tables yet), capped so that one input
    // never allocates much.
    const int announced = store::DecodeKeyArrays(bytes, 0, characters, measurements).FileCount;
    const int species = std::clamp(announced, 0, 600);
    const store::KeyArraysRead read = store::DecodeKeyArrays(bytes, species, characters, measurements);
    Check(read.FileCount == announced, "the count does not depend on the tables' size");
    // Read with a stride other than its own, as after a species was added
    // to the record file but not yet to this one.
    {
        store::CharacterMatrix c;
        store::MeasurementTable m;
        (void)store::DecodeKeyArrays(bytes, species + 1, c, m);
    }
    if (read.FileCount == species && !read.Truncated) {
        // What the character editor writes back reads as the same tables.
        const std::string written = store::EncodeKeyArrays(characters, measurements, species);
        store::CharacterMatrix c;
        store::MeasurementTable m;
        const store::KeyArraysRead again = store::DecodeKeyArrays(written, species, c, m);
        Check(again.FileCount == species && !again.Truncated && fuzzsupport::SameKeyTables(characters, measurements, c, m),
              "a character file written back reads as the same tables");
        // A file as the program writes it (its count in plain digits, then
        // exactly the tables) comes back byte for byte.
        if (bytes.size() == written.size() && bytes.starts_with(std::to_string(species) + '\0'))
            Check(written == bytes, "a character file in the program's own form is written back byte for byte");
    }
    if (!throughFile) return;
    static testsupport::StoreHarness h(fuzzsupport::DataFolder());
    h.main.CurrentCategory = category;
    h.category.SpeciesCount = static_cast<std::int16_t>(species);
    fuzzsupport::WriteInput(store::CategoryPrefix(category) + "Data.dta", bytes);
    const bool fits = store::ReadKeyArrays(h.ctx);
    Check(fits == (read.FileCount == species && !read.Truncated), "the file reader accepts what the core accepts");
    Check(fuzzsupport::SameKeyTables(h.category.Characters, h.category.Measurements, characters, measurements),
          "the file reader finds the tables the core finds");
    h.prompter.messages.clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzzsupport::Split(data, size, 2 * store::kCategoryCount);
    const auto category = static_cast<store::CategoryIndex>(input.Variant / 2);
    if (input.Variant % 2 == 0) RecordFileCase(category, input.Bytes, input.ThroughFile);
    else CharacterFileCase(category, input.Bytes, input.ThroughFile);
    return 0;
}
