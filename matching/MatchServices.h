#pragma once
// What the reports ask of the main window: the results list, the report
// windows and the unloading of secondary windows. The main window implements
// it; tests use the recording fake of tests/support/MatchingFakes.h.
#include <string>
#include <vector>

#include "store/MainServices.h"

namespace matching {

// Secondary windows the reports unload or ask about.
inline constexpr const char* kWindowFindBox = "FindBox";
inline constexpr const char* kWindowInstructions = "Instructions";
inline constexpr const char* kWindowBestChar = "BestChar";
inline constexpr const char* kWindowCharactersChecked = "CharactersChecked";
inline constexpr const char* kWindowCompare = "Compare";

class MatchServices : public store::MainServices {
public:
    // Writes the list's own hint into the status line.
    virtual void ShowListStatus() = 0;
    // The List menu's "Matched Species": unloads the entry form, list kind 4,
    // ShowList, checks its item.
    virtual void ListSelectedSpecies() = 0;
    // The Options menu's "2 Description Windows": limit 2, menu checks, closes
    // a third window, saves the settings.
    virtual void UseTwoDescriptionWindows() = 0;

    // Secondary windows by name (kWindowFindBox ...).
    virtual bool WindowLoaded(const std::string& window) const = 0;
    virtual void UnloadWindow(const std::string& window) = 0;

    // The three report windows: each empties its list, adds the lines and
    // shows the window modeless, owned by the main window (views/ provides
    // the windows; see views/ReportWindows.h).
    virtual void ShowBestCharacters(const std::vector<std::string>& lines, const std::string& footnote,
                                    bool sortedByPercent) = 0;
    virtual void ShowCharactersChecked(const std::vector<std::string>& lines) = 0;
    virtual void ShowCompare(const std::string& title, const std::vector<std::string>& lines) = 0;
};

}  // namespace matching
