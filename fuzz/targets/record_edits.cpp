// What the species editors write back of what they read. Variant c (0-14):
// a record file of category c; variant 15: a character file.
//
// Round trips, for the first few species of a file the readers accept (the
// file rewrites for one of them):
// - the description editor's fields of a record, saved and opened again,
//   are the same fields, and saving them again writes the same record;
//   where the FAMILY line or a line break keeps that from holding exactly,
//   the fields of the other lines still reopen as they were;
// - a record rewritten in place, a species added at its alphabetical place
//   and that species deleted again leave a file that reads as the same
//   records (number lines compared as the numbers they stand for);
// - a species' characters and sizes inserted as a new row and removed
//   again, or removed and put back, leave the same tables, and the tables
//   written to a character file read back the same.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "editing/RecordEdits.h"
#include "editing/RecordLayout.h"
#include "editing/Validation.h"
#include "fuzz/FuzzSupport.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "store/CategoryTable.h"
#include "store/KeyArrays.h"
#include "store/RecordFile.h"
#include "store/TextHelpers.h"

using fuzzsupport::Check;
using fuzzsupport::RecordOf;

namespace {

constexpr int kSpeciesTried = 2;

// The file a rewrite writes, as the next load reads it.
store::RecordFile Reread(const std::vector<std::string>& lines, int linesPerRecord) {
    std::string error;
    auto file = store::ParseRecordFile(platform::JoinLines(lines), linesPerRecord, &error);
    Check(file.has_value(), "a record file the editors wrote is read again");
    return *file;
}

// A number line as the reader sees it: the number, or none.
std::optional<long> Number(const std::string& line) { return store::ParseRecordNumber(line); }

// The ORDER CLASS PHYLUM field is written as the names it holds between
// blanks, and read back from the FAMILY line's words: it is held as it
// stands when it is three names, or three and the kingdom (which may hold
// blanks), without commas and without blanks around them.
bool OrderFieldHeld(std::string_view field) {
    if (field.find(',') != std::string_view::npos) return false;
    const std::size_t a = field.find(' ');
    if (a == std::string_view::npos || a == 0) return false;
    const std::size_t b = field.find(' ', a + 1);
    if (b == std::string_view::npos || b == a + 1 || b + 1 == field.size()) return false;
    const std::size_t c = field.find(' ', b + 1);
    if (c == std::string_view::npos) return true;
    const std::string_view kingdom = field.substr(c + 1);
    return c > b + 1 && !kingdom.empty() && kingdom.front() != ' ' && kingdom.back() != ' ';
}

void SameRecords(const store::RecordFile& a, const store::RecordFile& b) {
    Check(a.SpeciesCount == b.SpeciesCount, "the same count");
    for (int s = 0; s < a.SpeciesCount; ++s) {
        const auto na = Number(a.Line(s, 0));
        if (na) Check(na == Number(b.Line(s, 0)), "a number line keeps its number");
        for (int j = 1; j < a.LinesPerRecord; ++j) Check(a.Line(s, j) == b.Line(s, j), "a record keeps its lines");
    }
}

void RecordCase(store::CategoryIndex category, std::string_view bytes) {
    const int n = store::Category(category).RecordLineCount;
    std::string error;
    const auto file = store::ParseRecordFile(bytes, n, &error);
    if (!file) return;
    platform::ScriptedPrompter prompter;
    for (int s = 0; s < std::min<int>(file->SpeciesCount, kSpeciesTried); ++s) {
        const auto read = RecordOf(*file, s);
        // The description editor: open, DONE (which cleans the fields),
        // save, open again.
        prompter.messages.clear();
        editing::DescriptionFields fields = editing::FieldsFromRecord(category, read, prompter);
        editing::CleanDescriptionFields(category, fields);
        const auto saved = editing::BuildSpeciesRecord(category, fields, read[0], prompter);
        Check(static_cast<int>(saved.size()) == n, "a saved record has its category's lines");
        // Not held exactly, by design: a FAMILY line or an ORDER CLASS PHYLUM
        // field the editor cannot take apart (it says so, and writes what it
        // can), an ORDER CLASS PHYLUM field whose names hold blanks or
        // commas (it is written as words), and a field holding a text its
        // record line is split at, which DONE refuses to save.
        const bool refused = static_cast<bool>(editing::SeparatorRefusal(category, fields));
        const bool exact =
            prompter.messages.empty() &&
            (category == store::kGilled || fields[18] == "Anamorphic Fungi" || OrderFieldHeld(fields[18])) &&
            !refused;
        const editing::DescriptionFields reopened = editing::FieldsFromRecord(category, saved, prompter);
        // Whatever the FAMILY line holds, the fields of the other lines
        // reopen as they were (blanks at a field's ends not kept), unless
        // one holds a text DONE refuses.
        const auto& lineFields = editing::RecordLineFields(category);
        for (std::size_t j = 2; j < lineFields.size() && !refused; ++j)
            for (int f : lineFields[j]) {
                const auto k = static_cast<std::size_t>(f);
                const std::string expected = platform::TrimBlanks(editing::JoinLineBreaks(fields[k]));
                if (platform::TrimBlanks(reopened[k]) != expected)
                    std::fprintf(stderr, "line %zu field %d: [%s] -> [%s]\n", j, f, fields[k].c_str(), reopened[k].c_str());
                Check(platform::TrimBlanks(reopened[k]) == expected,
                      "a saved description opens with the fields of its other lines");
            }
        if (exact) {
            for (std::size_t k = 0; k < fields.size(); ++k)
                if (reopened[k] != fields[k])
                    std::fprintf(stderr, "field %zu: [%s] -> [%s]\n", k, fields[k].c_str(), reopened[k].c_str());
            Check(reopened == fields, "a saved description opens with the fields it was saved from");
            Check(editing::BuildSpeciesRecord(category, reopened, saved[0], prompter) == saved,
                  "saving a description again writes the same record");
        }

        // The file rewrites for one of them.
        if (s != static_cast<int>(bytes.size() % static_cast<std::size_t>(std::min<int>(file->SpeciesCount, kSpeciesTried))))
            continue;
        // In place.
        const auto replaced = Reread(editing::ReplaceRecordLines(*file, s, saved), n);
        Check(RecordOf(replaced, s) == saved, "a record rewritten in place reads back as written");
        // Added at its place, then deleted.
        if (file->SpeciesCount >= store::kMaxSpecies) continue;
        const auto place = editing::FindInsertPlace(*file, store::GetBareName(fields[1]));
        auto record = editing::BuildSpeciesRecord(category, fields, place.Number, prompter);
        const auto added = Reread(editing::InsertRecordLines(*file, place.Species, record), n);
        Check(added.SpeciesCount == file->SpeciesCount + 1, "an added species counts one more");
        auto addedRecord = RecordOf(added, place.Species);
        Check(std::equal(addedRecord.begin() + 1, addedRecord.end(), record.begin() + 1),
              "an added species reads back as written");
        const auto removed = Reread(editing::RemoveRecordLines(added, place.Species), n);
        SameRecords(*file, removed);
    }
}

// Sizes compared bit for bit: a NaN read from a file is still itself.
bool SameRow(const editing::SpeciesRow& a, const editing::SpeciesRow& b) {
    return a.Characters == b.Characters &&
           std::memcmp(a.Measurements.data(), b.Measurements.data(), sizeof a.Measurements) == 0;
}

void RowCase(std::string_view view) {
    const std::string bytes(view);
    store::CharacterMatrix characters;
    store::MeasurementTable measurements;
    const int announced = store::DecodeKeyArrays(bytes, 0, characters, measurements).FileCount;
    if (announced < 0 || announced > 40) return;
    const store::KeyArraysRead read = store::DecodeKeyArrays(bytes, announced, characters, measurements);
    if (read.Truncated) return;
    const int n = announced;
    for (int s = 0; s < std::min(n, kSpeciesTried); ++s) {
        const editing::SpeciesRow row = editing::RowOf(characters, measurements, s);
        // A copy of the row inserted at another place, then removed.
        const int at = (s * 7 + n / 2) % (n + 1);
        const editing::KeyTables grown = editing::InsertRow(characters, measurements, at, row);
        Check(SameRow(editing::RowOf(grown.Characters, grown.Measurements, at), row), "an inserted row reads back");
        const editing::KeyTables back = editing::RemoveRow(grown.Characters, grown.Measurements, at);
        Check(fuzzsupport::SameKeyTables(back.Characters, back.Measurements, characters, measurements),
              "a row inserted and removed leaves the tables as they were");
        // The row removed, then put back where it was.
        const editing::KeyTables shrunk = editing::RemoveRow(characters, measurements, s);
        const editing::KeyTables restored = editing::InsertRow(shrunk.Characters, shrunk.Measurements, s, row);
        Check(fuzzsupport::SameKeyTables(restored.Characters, restored.Measurements, characters, measurements),
              "a row removed and put back leaves the tables as they were");
        // The grown tables as the character file the editor writes.
        const std::string written = store::EncodeKeyArrays(grown.Characters, grown.Measurements, n + 1);
        store::CharacterMatrix c;
        store::MeasurementTable m;
        const store::KeyArraysRead again = store::DecodeKeyArrays(written, n + 1, c, m);
        Check(again.FileCount == n + 1 && !again.Truncated &&
                  fuzzsupport::SameKeyTables(c, m, grown.Characters, grown.Measurements),
              "a character file written reads back the same tables");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzzsupport::Split(data, size, store::kCategoryCount + 1);
    if (input.Variant < store::kCategoryCount) RecordCase(static_cast<store::CategoryIndex>(input.Variant), input.Bytes);
    else RowCase(input.Bytes);
    return 0;
}
