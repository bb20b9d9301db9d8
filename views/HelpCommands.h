#pragma once
// The Pictorial Key/Tables menu, the Help menu's three documents and the
// start of the quiz: what they read from the data folder, what they open
// through the launchers and the messages when they cannot.
#include <optional>
#include <string>

#include "platform/Launcher.h"
#include "platform/Prompter.h"
#include "store/CategoryTable.h"

namespace views {

// Pages of the data folder the Pictorial Key/Tables menu opens.
inline constexpr const char* kPictorialKeyPage = "PictorialKey\\PictorialKey\\index.htm";
inline constexpr const char* kAllTablesPage = "Tables\\tables_Hadrel.htm";
std::string CategoryTablesPage(store::CategoryIndex category);  // "Tables\tables_<code>.htm"
// Web pages of the same menu (see Launchers.h for the hosts).
std::string PictorialKeyUpdateAddress();  // the product site, "/PictorialKey"
std::string TablesUpdateAddress();        // the product site, "/Tables"

// The first field of a file's first line, read as a data field: up to the
// first comma, leading blanks skipped, enclosing double quotes removed
// ("3.0,beta" gives 3.0). No value when the file does not exist or cannot
// be read.
std::optional<std::string> ReadFirstField(const std::string& path);

// The captions of the Pictorial Key/Tables menu that change.
struct KeyTablesMenu {
    std::string pictorialKey = "Pictorial &Key (local v2.2)";
    std::string allTables = "&All Tables (version 2.2)";
    std::string categoryTables = "&Tables for Category";
    bool categoryTablesEnabled = true;
};

// The menu's opener: the versions of the shipped key and tables (a version
// file that is missing leaves its caption as it was), and the tables item
// of the open category, disabled for OTHER, which has no tables.
void OpenKeyTablesMenu(const std::string& dataFolder, store::CategoryIndex category, KeyTablesMenu& menu);

// A local page of the menu; a message naming the file when it is missing
// from the data folder or cannot be opened.
void OpenLocalPage(platform::Launcher& launcher, platform::Prompter& prompter, const std::string& dataFolder,
                   const std::string& page);

// Help document `line` (1 help, 2 sources, 3 glossary) named by vista.txt;
// a message naming the file when it is missing or cannot be opened.
void OpenHelpDocument(platform::Launcher& launcher, platform::Prompter& prompter, const std::string& dataFolder,
                      int line);

// Starts the quiz program from the program's own folder, without
// arguments; a message naming the folder when it is missing or cannot run.
bool StartQuizProgram(platform::Launcher& launcher, platform::Prompter& prompter, const std::string& programFolder);

}  // namespace views
