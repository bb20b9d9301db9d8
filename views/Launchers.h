#pragma once
// Opening web pages and the documents of the data folder with the user's
// own programs, and the Links and Mobile menus built on that. Nothing goes
// through a shell: an address reaches the browser as one address, a
// document as one path, so no character read from the data folder can
// change what runs.
#include <functional>
#include <string>
#include <vector>

#include "platform/Launcher.h"
#include "platform/Prompter.h"

namespace views {

// The web addresses the program opens. The product site and the society's
// page are the hosts to configure for a release.
inline constexpr const char* kProductSite = "https://www.fendrel.org";
inline constexpr const char* kSocietyPictorialKeyPage = "https://www.fendrel.org/society/PictorialKey/index.htm";
std::string MobileDownloadAddress();  // the mobile companion's page, "/FendrelMobile.htm"

// Opens a web address (blanks around it ignored) in the browser. Only web
// pages are opened: an address that is not http or https, or holds blanks
// or control characters inside, is refused. False when refused or when the
// desktop did not take it; shows no message.
bool LaunchAddress(platform::Launcher& launcher, const std::string& address);

// Opens a document of the data folder, `name` relative to it ("Tables\x.htm",
// blanks around it ignored, letter case as the files have it). Only an
// existing document (.htm, .html, .pdf, .txt, .rtf) inside the data folder
// is opened, so that a missing page is reported rather than passed on, and
// a name can never start a program. Shows no message.
bool LaunchDataFile(platform::Launcher& launcher, const std::string& dataFolder, const std::string& name);

// The launcher of the main window's commands. A file goes to the desktop
// and, where the desktop has no program to open it, to the program's own
// reader, so a help page or table still shows on a bare desktop; web
// addresses and programs go to the desktop as they are.
class ReaderLauncher : public platform::Launcher {
public:
    using Desktop = std::function<platform::Launcher&()>;
    // Shows a file in the reader; false when it cannot.
    using Reader = std::function<bool(const std::string& path)>;
    ReaderLauncher(Desktop desktop, Reader reader) : desktop_(std::move(desktop)), reader_(std::move(reader)) {}

    bool OpenFile(const std::string& path) override;
    bool OpenAddress(const std::string& address) override { return desktop_().OpenAddress(address); }
    bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override {
        return desktop_().StartProgram(program, arguments);
    }

private:
    Desktop desktop_;
    Reader reader_;
};

// A Links menu item: line index + 1 of links.txt, read afresh, opened in the
// browser; a message carrying the address when it cannot be.
void OpenLink(platform::Launcher& launcher, platform::Prompter& prompter, const std::string& dataFolder, int index);

// A web page of a menu item; "Unable to launch website. Please visit " and
// the address when it cannot be opened.
void OpenWebPage(platform::Launcher& launcher, platform::Prompter& prompter, const std::string& address);

}  // namespace views
