// user.txt as the main window reads it at start-up.
//
// Round trip: settings the reader accepts, written by the program's writer
// and read again, are the same settings, compared value by value. In the file case, the start-up
// reader finds in the file what the core found.
#include "fuzz/FuzzSupport.h"
#include "mainwindow/UserSettingsFile.h"
#include "platform/Files.h"

using fuzzsupport::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzzsupport::Split(data, size);
    const std::string& folder = fuzzsupport::DataFolder();
    int bad = 0;
    const auto settings = mainwindow::ParseUserSettings(fuzzsupport::Lines(input.Bytes), folder, &bad);
    Check(settings.has_value() == (bad == 0), "a refused file names its line, an accepted one none");
    std::vector<std::string> written;
    if (settings) {
        written = mainwindow::SerializeUserSettings(*settings);
        int badAgain = 0;
        const auto again = mainwindow::ParseUserSettings(fuzzsupport::Lines(platform::JoinLines(written)), folder,
                                                         &badAgain);
        Check(again.has_value(), "written settings are read again");
        Check(*again == *settings, "written settings read back as the same values");
        Check(mainwindow::SerializeUserSettings(*again) == written, "written settings are written again the same");
    }
    if (input.ThroughFile) {
        fuzzsupport::WriteInput(mainwindow::kUserSettingsFileName, input.Bytes);
        const auto loaded = mainwindow::LoadUserSettingsFile(folder);
        Check((loaded.source == mainwindow::LoadedSettings::Source::UserFile) == settings.has_value(),
              "the file reader accepts what the core accepts");
        if (settings) Check(loaded.settings == *settings, "the file reader finds the settings the core finds");
    }
    return 0;
}
