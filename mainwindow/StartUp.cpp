#include "mainwindow/StartUp.h"

#include <algorithm>

#include "platform/FileCommit.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "store/RecordFile.h"

namespace mainwindow {

bool HoldsSpeciesData(const std::string& dataFolder) {
    if (dataFolder.empty() || !platform::FolderExists(dataFolder)) return false;
    for (const auto& info : store::CategoryTable())
        if (platform::FileExists(platform::ResolvePath(dataFolder, std::string(info.Prefix) + ".txt"))) return true;
    return false;
}

void SettleDataFolder(const std::string& dataFolder, platform::Prompter& prompter) {
    const platform::FolderSettlement settled = platform::SettleFolder(dataFolder);
    if (settled.Problems.empty()) return;
    std::string text = "A change of the species data was interrupted and could not be completed:";
    for (const auto& p : settled.Problems) text += "\r\n" + store::PathForMessage(p);
    text += "\r\n\r\nFendrel tries again before the data are next changed.";
    prompter.MsgBox(text, platform::Buttons::Ok, {}, platform::Icon::Warning);
}

TwipRect MainWindowPlacement(const std::array<std::int32_t, 4>& workArea, std::int16_t largeScreen,
                             int twipsPerPixelX) {
    std::int32_t areaW = workArea[2] - workArea[0];
    std::int32_t areaH = workArea[3] - workArea[1];
    TwipRect r;
    r.width = areaW;
    r.height = areaH;
    if (largeScreen == 1 && twipsPerPixelX == 15) {
        r.width = areaW * 9 / 10;
        r.height = areaH * 9 / 10;
    }
    r.left = (areaW - r.width) / 2;
    r.top = (areaH - r.height) / 2;
    return r;
}

bool ReadContextHelp(const std::string& dataFolder, std::vector<std::string>& lines) {
    lines.assign(kContextHelpLineCount, std::string());
    auto read = platform::ReadLines(platform::ResolvePath(dataFolder, kContextHelpFileName));
    if (!read) return false;
    std::size_t n = std::min(read->size(), static_cast<std::size_t>(kContextHelpLineCount));
    for (std::size_t i = 0; i < n; ++i) lines[i] = std::move((*read)[i]);
    return true;
}

store::CategoryIndex StartCategoryIndex(int startCategory) {
    return store::CategoryFromStartupKind(startCategory).value_or(store::kGilled);
}

std::string MainCaption(store::CategoryIndex category, const store::UserSettings& settings) {
    std::string tail = settings.ShowCommonOnly == -1
                           ? "Common Species - " + platform::FileTitle(settings.CommonListFile)
                           : std::string("All Species");
    return std::string(kProductCaption) + " - " + store::CategoryTitle(category) + " - " + tail;
}

}  // namespace mainwindow
