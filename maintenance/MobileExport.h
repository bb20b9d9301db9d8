#pragma once
// "Create Mobile Character Files": the gilled category exported for a mobile
// companion application. gilQZM.txt holds the text of every record of
// gil_Origin.txt (20 lines per species); gilQZM.dta a header of slot labels
// taken from the maintainer's gilTobrin.csv and one row of 500 slots per
// species (see MobileSlots.h), as bytes with CR LF line ends.
#include <optional>
#include <string>
#include <vector>

#include "maintenance/MobileSlots.h"
#include "store/StoreContext.h"

namespace maintenance {

// The description file's lines for the lines of gil_Origin.txt: its two
// header lines, then per record "ID: <number line>", "Species: <bare name>",
// record lines 2 to 18 and the FAMILY line. No value (and a reason) when
// the file holds fewer records than its header promises or a name line
// holds a one-word name.
std::optional<std::vector<std::string>> MobileDescriptionLines(const std::vector<std::string>& originLines,
                                                               std::string* error);

// One line of gilTobrin.csv: the slot number at its start and the label (the
// text after the first comma without the final comma, further commas as
// "|"). No value for a line without a comma before its last character.
struct MobileLabel {
    long Slot = 0;
    std::string Text;
};
std::optional<MobileLabel> ParseMobileLabelLine(const std::string& line);

// The header row, CR LF included: "ID," and each label with "," after it,
// "BLANK," standing in for each slot the table skips. No value (and a
// reason) for an empty table or a malformed label line.
std::optional<std::string> MobileHeaderRow(const std::vector<std::string>& labelTable, std::string* error);

// A species row: its number s + 1, then the 500 slots, CR LF.
std::string MobileRow(int species, const MobileSlotRow& slots);

// The whole character file for the loaded gilled category.
std::string MobileCharacterFileBytes(const std::string& header, const store::CategoryState& category);

// "Create Mobile Character Files": shows what it writes and, with the
// gilled category current and centimetres chosen, writes both files into
// the data folder together (both new, or both as they were), then says so.
// Every click exports afresh. False, with the reason shown, when nothing
// was written.
bool CreateMobileCharacterFiles(store::StoreContext& ctx, bool centimetres);

}  // namespace maintenance
