#pragma once
// The character data file <code>Data.dta: the species count in ASCII digits,
// one zero byte, the measurement table (10 little-endian floats per species,
// box-major) and the character matrix (498 bytes per species,
// character-major). Length: digits + 1 + 538 x count.
#include <optional>
#include <string>

#include "store/StoreContext.h"

namespace store {

std::string CharacterDataPath(const std::string& dataFolder, CategoryIndex category);

// The file's bytes for the given tables (which must hold `speciesCount` species).
std::string EncodeKeyArrays(const CharacterMatrix& characters, const MeasurementTable& measurements,
                            int speciesCount);

// The outcome of decoding a character data file into tables of `speciesCount`
// species.
struct KeyArraysRead {
    int FileCount = -1;   // the count the file announces; -1 when it has none
    bool Truncated = false;  // shorter than its count says
};
// Decodes with the file's own count as stride; species beyond either count
// stay 0.
KeyArraysRead DecodeKeyArrays(const std::string& bytes, int speciesCount, CharacterMatrix& characters,
                              MeasurementTable& measurements);

// Reads the character data file of `category` into `tables`, sized for
// `speciesCount` species. A file whose count differs from the species count
// shows "ASSERT! Key Array is Wrong Size!"; a missing or short file is
// reported too. In each of these cases KeyArraysWrongSize is set so the
// tables are not written back. False when the file did not fit.
bool ReadCharacterTables(const std::string& dataFolder, CategoryIndex category, int speciesCount,
                         platform::Prompter& prompter, CharacterTables& tables);

// ReadCharacterTables of the current category into ctx.category.
bool ReadKeyArrays(StoreContext& ctx);

// Writes both tables of the current category through a temporary copy.
// Refused (false, with a message) while KeyArraysWrongSize is set or when
// the tables do not hold SpeciesCount species.
bool WriteKeyArrays(StoreContext& ctx);

}  // namespace store
