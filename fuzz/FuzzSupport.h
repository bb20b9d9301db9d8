#pragma once
// What the fuzz targets share: how an input is split into a choice and a
// file's bytes, the folder where a reader's file case runs, and the check
// that turns a broken property into a finding.
//
// Every reader is fuzzed through its core, which parses bytes (or lines)
// held in memory: no file is written and no category built per input. The
// first byte of an input chooses the variant (which file, which category)
// in its low seven bits; its high bit asks for the file case as well: the
// bytes are written to a file of the data folder and the reader's own
// file-reading function must find what the core found. The data folder is
// the one named by FENDREL_FUZZ_DATA (fuzz/run.sh points it at a fresh copy
// of the sample data, one per target), else a small valid folder made once
// per run and removed at its end.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "store/RecordFile.h"
#include "store/State.h"

namespace fuzzsupport {

struct Input {
    int Variant = 0;           // the first byte's low seven bits, modulo the count of variants
    bool ThroughFile = false;  // the first byte's high bit
    std::string_view Bytes;    // the rest: the file
};
Input Split(const std::uint8_t* data, std::size_t size, int variants = 1);

const std::string& DataFolder();

// Writes `bytes` as `name` inside the data folder and returns its path. A
// plain write, neither through a temporary copy nor flushed to disk: the
// file is read back at once and then forgotten.
std::string WriteInput(const std::string& name, std::string_view bytes);

// An empty folder of the run's own under TMPDIR (fuzz/run.sh points TMPDIR
// at a memory-backed file system where there is one), for a target that
// builds a data folder per input; removed at the run's end.
const std::string& ScratchFolder();

// Removes every file and folder inside `folder` whose name `gone` takes.
void ClearFolder(const std::string& folder, const std::function<bool(const std::string&)>& gone);

// Writes `bytes` as the file `path` (a plain write, as WriteInput).
void WriteFile(const std::string& path, std::string_view bytes);

// The input's files, for targets that take several: `bytes` cut at every
// kPartMark, at most `most` parts (the last keeps the rest, marks and all).
inline constexpr std::string_view kPartMark = "\x1E\x1E";
std::vector<std::string_view> Parts(std::string_view bytes, std::size_t most);

// The lines of `bytes` as the program's line reader splits a file.
std::vector<std::string> Lines(std::string_view bytes);

// The order of the program's sorted lists: upper-cased text, byte by byte.
bool UpperLess(std::string_view a, std::string_view b);

// The lines of record `species` of `file`, its number line first.
std::vector<std::string> RecordOf(const store::RecordFile& file, int species);

// Whether two character tables hold the same species and the same bytes
// (measurements compared bit for bit, so a NaN read equals itself).
bool SameKeyTables(const store::CharacterMatrix& a, const store::MeasurementTable& am, const store::CharacterMatrix& b,
                   const store::MeasurementTable& bm);

// Stops the run as a finding (libFuzzer keeps the input) when a property
// does not hold.
void Check(bool holds, const char* property);

}  // namespace fuzzsupport
