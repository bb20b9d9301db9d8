#pragma once
// The CompareTwoFiles window's work: two text files compared line by line,
// the differences written as new files beside the first one. In the
// unillustrated mode the lines of a complete species list that an
// illustrated list lacks go to "Unillustrated Fendrel.txt"; in the compare
// mode five files hold the lines of one file only, of both and of either.
// Lines keep the order of their file and are not made unique.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Prompter.h"

namespace maintenance {

inline constexpr const char* kCompareMode = "Compare";
inline constexpr const char* kUnillustratedMode = "Unillustrated";
// An input file may hold at most this many lines.
inline constexpr std::size_t kComparisonLineLimit = 30001;

// What the LimitedList buttons put into the comparison window before they
// show it. The box texts are paths as on disk.
struct ComparisonPreset {
    std::string Mode;
    std::string Upper;
    std::string Lower;
    std::string Button;
    std::array<std::string, 4> Labels;
};
ComparisonPreset UnillustratedPreset(const std::string& maintenanceFolder);  // "All Non-illustrated taxa in Fendrel"
ComparisonPreset CompareAnyPreset(const std::string& maintenanceFolder);     // "Compare Any Two Text Files"

// The message for a box whose file name breaks the naming rules (a ".txt"
// extension, "txt" and "." nowhere else; lists and web pages are exempt from
// the first two); no value when the name is fine. Only the file name is
// judged: folders may hold dots.
std::optional<std::string> ComparisonNameProblem(const std::string& boxText, bool upperBox);

// A box text split into its folder (with its trailing "/") and file name; a
// text without a folder names a file in `programFolder`.
std::pair<std::string, std::string> SplitBoxPath(const std::string& boxText, const std::string& programFolder);

// The files of one comparison: file names (without folder) and their lines.
using ComparisonFiles = std::vector<std::pair<std::string, std::vector<std::string>>>;
ComparisonFiles CompareLines(const std::vector<std::string>& a, const std::vector<std::string>& b, bool compareMode,
                             const std::string& file1, const std::string& file2);

// The window's button: checks both names, reads both files, writes the
// output files of `mode` into the first file's folder and says where they
// are. False when a name, a file or a write failed (reported; files written
// before a failed write stay), and when an output would replace an input
// (nothing written).
bool MakeComparisonFiles(const std::string& mode, const std::string& upperText, const std::string& lowerText,
                         const std::string& programFolder, platform::Prompter& prompter);

}  // namespace maintenance
