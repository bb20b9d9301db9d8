#pragma once
// Changing the unit of every size in the species data, centimetres to inches
// or back: the numbers written against the unit in the descriptions of every
// category's record file, and the length columns of every category's
// measurement table.
//
// All fifteen categories change as one. Every new file is made in memory
// and written as a temporary copy beside its file; only when all of them are
// complete are they put in place together (platform::ReplaceFilesTogether,
// one journal for the data folder), with the settings file that names the
// unit when the caller passes it. A failure before that leaves every file as
// it was; a failure while they are put in place puts the old ones back. A
// crash in the middle leaves the journal, and the next start (or the next
// category load) completes the change before anything is read, so the data
// are never half in one unit and half in the other, and the unit the
// settings name is always the unit of the data.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileCommit.h"
#include "platform/Prompter.h"
#include "store/CategoryTable.h"
#include "store/MainServices.h"

namespace matching {
struct Program;  // matching/Program.h
}  // namespace matching

namespace editing {

// 2.5, not 2.54: the sizes of the data were written to this rule, and a
// round trip must give back the numbers it started from.
inline constexpr double kCentimetresToInches = 1.0 / 2.5;
inline constexpr double kInchesToCentimetres = 2.5;

// One record line with every number written against `unit` (a digit or ")"
// directly before it) multiplied by `factor`, and the unit replaced. The
// numbers of one measurement are found walking left from the unit across
// "-", parentheses and a " x " between two numbers: "(2)6-9(10)cm" becomes
// "(0.8)2.4-3.6(4)in", "3-8 x 1-2cm" becomes "1.2-3.2 x 0.4-0.8in". A unit
// after a blank or a letter ("5 cm") is left alone. The search is
// case-sensitive and finds the unit inside words too ("10inch" becomes
// "25cmch" on the way back), as the description validation expects.
std::string ConvertUnitsLine(std::string line, std::string_view unit, std::string_view replacement, double factor);

// A converted number as the descriptions write it: single precision, at
// most seven significant digits, a point as decimal separator (whatever the
// user's locale: the next conversion reads only the point), no trailing
// zeros and no exponent.
std::string UnitNumberText(float value);

// A measurement-table value in the other unit, each step rounded to single
// precision as the table stores it: v x 10000 (to a whole number), then
// x factor, then / 10000. 0 (no measurement) stays 0; a round trip gives
// back every value of up to three decimals.
float ScaleLength(float value, double factor);

// How many leading measurement boxes hold lengths: 6 (cap, stem length,
// stem width as min-max pairs), 2 for crusts and truffles. The boxes after
// them hold spore sizes in micrometres and never change.
int LengthBoxCount(store::CategoryIndex category);

struct ConversionOutcome {
    bool ok = false;
    bool unreadable = false;  // a data file could not be read (damaged or missing)
    std::string file;         // the file that failed, when one did (UTF-8 path)
    std::string reason;       // why (Windows-1252 text)
    bool leftAsWas = true;    // on failure: every file as it was (false: the way back failed too,
                              // and the next start completes it)
};

// The file work: reads, converts and puts in place the record file and the
// character file of all fifteen categories of `dataFolder`, together with
// `alongside` (files of the same folder that must change with them). The
// current species counts are those of the files themselves. `progress`
// hears the share done, 0..1.
ConversionOutcome ConvertDataFolder(const std::string& dataFolder, std::string_view unit, std::string_view replacement,
                                    double factor, const std::vector<platform::FileReplacement>& alongside = {},
                                    const std::function<void(double)>& progress = {});

// The unit the settings file of `dataFolder` names (line 2: 0 centimetres,
// 1 inches); no value when the file or its line cannot be read.
std::optional<std::int16_t> UnitOfDataFolder(const std::string& dataFolder);

// The files that change with a conversion (the settings file naming the new
// unit), built under the folder's lock from what they hold then.
using Alongside = std::function<std::vector<platform::FileReplacement>()>;

// The command: busy pointer, progress bar and "Changing to " + replacement
// in the status line while ConvertDataFolder runs; then the current
// category's measurement table is read again, and the gilled records held
// for the lists are dropped (they are read again when next needed). On
// success MeasurementUnits becomes 0 for "cm", 1 otherwise. On failure the
// user is told which file failed and that no file was changed, and
// MeasurementUnits stays. The menu check marks are the caller's. When the
// settings file names the new unit already (another running copy converted
// the data), nothing is converted a second time: the user is told, and the
// program takes the unit. Everything runs under the folder's lock.
bool ConvertUnits(matching::Program& program, store::MainServices& services, platform::Prompter& prompter,
                  const std::string& unit, const std::string& replacement, double factor,
                  const Alongside& alongside = {});

}  // namespace editing
