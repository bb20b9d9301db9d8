#include "store/CommonList.h"

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "store/RecordFile.h"
#include "store/TextHelpers.h"

namespace store {

std::string CommonListPath(const MainState& main, const UserSettings& settings) {
    std::string name = platform::TrimBlanks(settings.CommonListFile);
    if (name.empty()) return {};
    std::string onDisk = platform::Cp1252ToUtf8(name);
    bool absolute = onDisk.front() == '/' || (onDisk.size() > 2 && onDisk[1] == ':');
    if (absolute) return onDisk;
    return platform::ResolvePath(main.DataFolder, onDisk);
}

std::vector<std::string> CommonListNames(std::vector<std::string> lines) {
    if (lines.empty()) return std::vector<std::string>(1);
    if (lines.size() > 1) SortNames(lines);
    return lines;
}

std::vector<std::string> ReadCommonList(StoreContext& ctx) {
    std::vector<std::string> names(1);
    std::string path = CommonListPath(ctx.main, ctx.settings);
    // A list not written yet (a new name just chosen) is simply empty.
    if (path.empty() || (!platform::FileExists(path) && !platform::FolderExists(path))) return names;
    auto lines = platform::ReadLines(path);
    if (!lines) {
        // Without a word the user would see every common-only list empty.
        if (ctx.category.CommonListProblemReported != path) {
            ctx.category.CommonListProblemReported = path;
            ctx.prompter.MsgBox("The list of common species " + PathForMessage(path) +
                                    " cannot be read.\r\nNo species is marked as common.",
                                platform::Buttons::Ok, {}, platform::Icon::Warning);
        }
        return names;
    }
    names = CommonListNames(std::move(*lines));

    const CategoryState& index = ctx.category;
    if (ctx.main.VerifyCommonMode == kTrue && index.AllSpeciesLoaded[0] == kTrue) {
        ctx.prompter.MsgBox("Testing " + platform::FileTitle(ctx.settings.CommonListFile), platform::Buttons::Ok);
        std::vector<std::string> display;
        for (int r = 0; r < index.AllSpeciesCounts[0] && static_cast<std::size_t>(r) < index.AllSpecies.size(); ++r) {
            std::string d;
            for (char c : index.AllSpecies[static_cast<std::size_t>(r)].DisplayName)
                if (c != '.' && c != '*') d += c;
            display.push_back(std::move(d));
        }
        for (const auto& entry : names) {
            bool found = false;
            for (const auto& d : display)
                if (d == entry) {
                    found = true;
                    break;
                }
            if (!found) ctx.prompter.MsgBox(entry + " NOT FOUND", platform::Buttons::Ok);
        }
    }
    return names;
}

void LoadCommonList(StoreContext& ctx) { ctx.category.CommonListNames = ReadCommonList(ctx); }

}  // namespace store
