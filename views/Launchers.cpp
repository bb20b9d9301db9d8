#include "views/Launchers.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace views {

namespace fs = std::filesystem;

namespace {

bool IsWebAddress(const std::string& a) {
    const std::string lower = platform::LowerCase(a);
    std::size_t rest = 0;
    if (lower.rfind("https://", 0) == 0)
        rest = 8;
    else if (lower.rfind("http://", 0) == 0)
        rest = 7;
    else
        return false;
    if (a.size() == rest) return false;  // no host
    return std::none_of(a.begin(), a.end(), [](char c) {
        auto b = static_cast<unsigned char>(c);
        return b <= 0x20 || b == 0x7F;
    });
}

// True when `path` lies inside `folder` (both already made canonical).
bool Inside(const fs::path& path, const fs::path& folder) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (f->empty()) continue;  // a trailing separator of the folder
        if (p == path.end() || *p != *f) return false;
    }
    return true;
}

bool IsDocument(const fs::path& path) {
    const std::string ext = platform::LowerCase(path.extension().string());
    return ext == ".htm" || ext == ".html" || ext == ".pdf" || ext == ".txt" || ext == ".rtf";
}

}  // namespace

std::string MobileDownloadAddress() { return std::string(kProductSite) + "/FendrelMobile.htm"; }

bool LaunchAddress(platform::Launcher& launcher, const std::string& address) {
    const std::string a = platform::TrimBlanks(address);
    if (!IsWebAddress(a)) return false;
    return launcher.OpenAddress(platform::Cp1252ToUtf8(a));
}

bool LaunchDataFile(platform::Launcher& launcher, const std::string& dataFolder, const std::string& name) {
    const std::string relative = platform::TrimBlanks(name);
    if (relative.empty() || dataFolder.empty()) return false;
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(dataFolder, ec);
    if (ec) return false;
    const fs::path path =
        fs::weakly_canonical(platform::ResolvePath(dataFolder, platform::Cp1252ToUtf8(relative)), ec);
    if (ec || !Inside(path, folder) || path == folder) return false;
    if (!fs::is_regular_file(path, ec) || !IsDocument(path)) return false;
    return launcher.OpenFile(path.string());
}

bool ReaderLauncher::OpenFile(const std::string& path) {
    return desktop_().OpenFile(path) || (reader_ && reader_(path));
}

void OpenLink(platform::Launcher& launcher, platform::Prompter& prompter, const std::string& dataFolder, int index) {
    const auto lines = platform::ReadLines(platform::ResolvePath(dataFolder, "links.txt"));
    std::string line;
    if (lines && index >= 0 && static_cast<std::size_t>(index) < lines->size()) line = (*lines)[index];
    // The file must hold all eight addresses; the message still gives the
    // item's own address when its line was read.
    if (!lines || lines->size() < 8) {
        prompter.MsgBox("links.txt is not accessible\r\nThe address to try with your browser is\r\n" + line,
                        platform::Buttons::Ok);
        return;
    }
    if (!LaunchAddress(launcher, line))
        prompter.MsgBox("Link procedure is not supported by your system\r\nThe address to use with your browser is\r\n" +
                            line,
                        platform::Buttons::Ok);
}

void OpenWebPage(platform::Launcher& launcher, platform::Prompter& prompter, const std::string& address) {
    if (!LaunchAddress(launcher, address))
        prompter.MsgBox("Unable to launch website. Please visit " + address, platform::Buttons::Ok);
}

}  // namespace views
