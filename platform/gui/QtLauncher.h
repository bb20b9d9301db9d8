#pragma once
#include <functional>
#include <string>

#include "platform/Launcher.h"

namespace platform {

// The desktop's own handlers: the desktop's standard launcher (xdg-open)
// or QDesktopServices for files, QDesktopServices for addresses,
// QProcess::startDetached for programs.
class QtLauncher : public Launcher {
public:
    // A file goes to xdg-open where there is one, watched: when it gives up
    // at once (no program for the file, no desktop), `whenUnopened` is
    // called with the path, after OpenFile has returned true.
    bool OpenFile(const std::string& path) override;
    bool OpenAddress(const std::string& address) override;
    bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override;

    std::function<void(const std::string& path)> whenUnopened;
};

}  // namespace platform
