#include "views/HelpCommands.h"

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "views/Launchers.h"

namespace views {

namespace {

// The data folder and a name in it, as a message shows the path.
std::string DataPath(const std::string& dataFolder, const std::string& name) {
    std::string folder = dataFolder;
    if (folder.empty() || folder.back() != '/') folder += '/';
    return platform::JoinPath(folder, name);
}

// Whether a name of the data folder names a file that is there: one that
// is not gets a message saying so rather than one about the desktop.
bool DataFileExists(const std::string& dataFolder, const std::string& name) {
    return platform::FileExists(
        platform::ResolvePath(dataFolder, platform::Cp1252ToUtf8(platform::TrimBlanks(name))));
}

}  // namespace

std::string CategoryTablesPage(store::CategoryIndex category) {
    return "Tables\\tables_" + std::string(store::Category(category).Prefix) + ".htm";
}

std::string PictorialKeyUpdateAddress() { return std::string(kProductSite) + "/PictorialKey"; }
std::string TablesUpdateAddress() { return std::string(kProductSite) + "/Tables"; }

std::optional<std::string> ReadFirstField(const std::string& path) {
    if (!platform::FileExists(path)) return std::nullopt;
    auto lines = platform::ReadLines(path);
    if (!lines) return std::nullopt;
    if (lines->empty()) return std::string();
    const std::string& line = lines->front();
    std::size_t p = line.find_first_not_of(" \t");
    if (p == std::string::npos) return std::string();
    if (line[p] == '"') {
        std::size_t end = line.find('"', p + 1);
        return line.substr(p + 1, end == std::string::npos ? std::string::npos : end - p - 1);
    }
    std::size_t comma = line.find(',', p);
    return platform::TrimRightBlanks(line.substr(p, comma == std::string::npos ? std::string::npos : comma - p));
}

void OpenKeyTablesMenu(const std::string& dataFolder, store::CategoryIndex category, KeyTablesMenu& menu) {
    if (auto v = ReadFirstField(platform::ResolvePath(dataFolder, "Tables\\version.txt")))
        menu.allTables = "&All Tables (version " + *v + ")";
    if (auto v = ReadFirstField(platform::ResolvePath(dataFolder, "PictorialKey\\version.txt")))
        menu.pictorialKey = "Pictorial &Key (local v" + *v + ")";
    menu.categoryTables = "&Tables for " + std::string(store::Category(category).Title);
    menu.categoryTablesEnabled = category != store::kOther;
}

void OpenLocalPage(platform::Launcher& launcher, platform::Prompter& prompter, const std::string& dataFolder,
                   const std::string& page) {
    if (!DataFileExists(dataFolder, page)) {
        prompter.MsgBox("This page is missing from the data folder:\r\n" + DataPath(dataFolder, page),
                        platform::Buttons::Ok, {}, platform::Icon::Warning);
        return;
    }
    if (!LaunchDataFile(launcher, dataFolder, page))
        prompter.MsgBox("Unable to open the page. Please open this file in your browser:\r\n" +
                            DataPath(dataFolder, page),
                        platform::Buttons::Ok);
}

void OpenHelpDocument(platform::Launcher& launcher, platform::Prompter& prompter, const std::string& dataFolder,
                      int line) {
    if (line < 1 || line > 3) return;
    const auto lines = platform::ReadLines(platform::ResolvePath(dataFolder, "vista.txt"));
    std::string name;
    if (lines && static_cast<std::size_t>(line) <= lines->size()) name = (*lines)[line - 1];
    if (!lines || lines->size() < 3) {
        prompter.MsgBox("vista.txt is not accessible\r\nClick on this file:\r\n" + DataPath(dataFolder, name),
                        platform::Buttons::Ok);
        return;
    }
    if (!DataFileExists(dataFolder, name)) {
        static const char* const kDocuments[] = {"The help document", "The sources document", "The glossary"};
        prompter.MsgBox(std::string(kDocuments[line - 1]) + " is missing from the data folder:\r\n" +
                            DataPath(dataFolder, platform::TrimBlanks(name)),
                        platform::Buttons::Ok, {}, platform::Icon::Warning);
        return;
    }
    if (!LaunchDataFile(launcher, dataFolder, name))
        prompter.MsgBox(std::string("Link procedure is not supported by your system\r\n") +
                            (line == 1 ? "Click on the file:" : "Click on this file:") + "\r\n" +
                            DataPath(dataFolder, platform::TrimBlanks(name)),
                        platform::Buttons::Ok);
}

bool StartQuizProgram(platform::Launcher& launcher, platform::Prompter& prompter, const std::string& programFolder) {
    const std::string quiz = platform::JoinPath(programFolder, "quiz");
    if (!programFolder.empty() && platform::FileExists(quiz) && launcher.StartProgram(quiz, {})) return true;
    prompter.MsgBox("quiz is not accessible directly from Sorvanta\r\nDouble click on quiz in " + programFolder,
                    platform::Buttons::Ok);
    return false;
}

}  // namespace views
