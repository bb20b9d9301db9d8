#pragma once
// What the reports ask of the main window: the report windows and the
// description-window limit a comparison sets. The main window implements
// it; tests use the recording fake of tests/support/MatchingFakes.h.
#include <string>
#include <vector>

#include "store/MainServices.h"

namespace matching {

class MatchServices : public store::MainServices {
public:
    // The Options menu's "2 Description Windows": limit 2, menu checks, closes
    // a third window, saves the settings.
    virtual void UseTwoDescriptionWindows() = 0;

    // Whether the comparison of two species is on show.
    virtual bool CompareWindowOpen() const = 0;

    // The three report windows: each empties its list, adds the lines and
    // shows the window modeless, owned by the main window (views/ provides
    // the windows; see views/ReportWindows.h).
    virtual void ShowBestCharacters(const std::vector<std::string>& lines, const std::string& footnote,
                                    bool sortedByPercent) = 0;
    virtual void ShowCharactersChecked(const std::vector<std::string>& lines) = 0;
    virtual void ShowCompare(const std::string& title, const std::vector<std::string>& lines) = 0;
};

}  // namespace matching
