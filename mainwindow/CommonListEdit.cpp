/*
 * Adds a species name to a text file of one name per line, or takes it out. Both operations strip
 * the name the same way, ask the user, and only then read the file, change the lines in memory and
 * write them all back. The returned value tells a refusal, a missing list, an absent name and a
 * failed write apart.
 */
#include "mainwindow/CommonListEdit.h"

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace mainwindow {
namespace {

// Drops each character that occurs in `chars`: "*Amanita muscaria var. alba" without "*." is
// "Amanita muscaria var alba".
std::string Without(std::string text, const char* chars) {
    std::string out;
    for (char c : text)
        if (std::string_view(chars).find(c) == std::string_view::npos) out += c;
    return out;
}

CommonListEdit Failed(const std::string& path, const std::string& error, platform::Prompter& prompter) {
    prompter.MsgBox("The common species file \"" + path + "\" could not be written (" + error + ").",
                    platform::Buttons::Ok, "", platform::Icon::Warning);
    return CommonListEdit::Failed;
}

}  // namespace

CommonListEdit AddToCommonList(const std::string& path, const std::string& displayName, platform::Prompter& prompter) {
    std::string name = platform::TrimBlanks(Without(displayName, "*."));
    if (path.empty() || name.empty()) return CommonListEdit::NoList;
    if (prompter.MsgBox("OK to add " + name + " to Common Species File \"" + platform::FileTitle(path) + "\"?",
                        platform::Buttons::YesNo) != platform::Answer::Yes)
        return CommonListEdit::Declined;
    std::vector<std::string> lines = platform::ReadLines(path).value_or(std::vector<std::string>{});
    // The name goes to the end; the list is neither sorted nor searched for an earlier entry.
    lines.push_back(name);
    std::string error;
    if (!platform::WriteLinesAtomic(path, lines, &error)) return Failed(path, error, prompter);
    return CommonListEdit::Changed;
}

CommonListEdit RemoveFromCommonList(const std::string& path, const std::string& displayName,
                                    platform::Prompter& prompter) {
    if (path.empty() || !platform::FileExists(path)) return CommonListEdit::NoList;
    std::string name = platform::TrimBlanks(Without(displayName, "*."));
    if (prompter.MsgBox("OK to remove " + name + " from Common Species File \"" + platform::FileTitle(path) + "\"?",
                        platform::Buttons::YesNo) != platform::Answer::Yes)
        return CommonListEdit::Declined;
    auto lines = platform::ReadLines(path);
    if (!lines) return Failed(path, "it cannot be read", prompter);
    std::vector<std::string> kept;
    bool found = false;
    for (const auto& line : *lines) {
        // Dots are dropped here because the name has lost its own. Kept lines are written back
        // dotless too, but with their outer blanks. The comparison is case-sensitive, and every
        // matching line goes.
        std::string dotless = Without(line, ".");
        if (platform::TrimBlanks(dotless) == name)
            found = true;
        else
            kept.push_back(dotless);
    }
    // Without a match the file is not rewritten, so its dots stay.
    if (!found) return CommonListEdit::NotInList;
    std::string error;
    if (!platform::WriteLinesAtomic(path, kept, &error)) return Failed(path, error, prompter);
    return CommonListEdit::Changed;
}

}  // namespace mainwindow
