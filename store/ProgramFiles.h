#pragma once
// The files the programs keep in the data folder, known by their names, so
// that a command that writes a file the user names (a saved list) never
// writes over one of them: record and character files, name lists and
// indexes, originals, settings, common-species lists, change logs, help
// texts and pages, pictures and the quiz's files.
#include <optional>
#include <string>

namespace store {

enum class ProgramFile {
    Record,            // <code>.txt
    Characters,        // <code>Data.dta
    Original,          // <code>_Origin.txt, <code>Data_Origin.dta, userorig.txt, *.cqz
    NameList,          // <code>_Latin_names.txt, _Genera.txt, ... and the photo lists
    CommonList,        // *.qzc
    Settings,          // user.txt, links.txt, vista.txt, ...
    ChangeLog,         // Sorvanta_Added.txt, ... and the journals of changes under way
    MobileExport,      // <code>QZM.txt, <code>QZM.dta, <code>Tobrin.csv
    Help,              // the help pages and texts, glossaries, tables, pictorial key
    Picture,           // photographs and drawings
    Quiz,              // the quiz's options, scores, saved quiz and labels
};

struct ProgramFileInfo {
    ProgramFile kind;
    std::string what;  // for a message: "the species records of BIRD'S NESTS"
};

// What `path` (a path on disk, of a file that need not exist yet) is to the
// programs when it lies in `dataFolder` or below; no value for a file of
// the user's own or one outside the data folder. Names are compared without
// regard to letter case, as the data folder's files are found.
std::optional<ProgramFileInfo> ProgramFileOf(const std::string& dataFolder, const std::string& path);

}  // namespace store
