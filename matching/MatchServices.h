#pragma once
// What the matching engine asks of the main window: its match menu items,
// the Reduce button and the "Matched at" label, the results list, the report
// windows and the unloading of secondary windows. The main window implements
// it; tests use the recording fake of tests/support/MatchingFakes.h.
#include <string>
#include <vector>

#include "store/MainServices.h"

namespace matching {

// Menu items of the main window the engine enables, disables or checks.
inline constexpr const char* kMnuMakeANewMatch = "mnuSorvantaMakeANewMatch";
inline constexpr const char* kMnuChangeTheMatch = "mnuSorvantaChangeTheMatch";
inline constexpr const char* kMnuBestCharacters = "mnuSorvantaBestCharacters";
inline constexpr const char* kMnuViewCharactersChecked = "mnuSorvantaViewCharactersChecked";
inline constexpr const char* kMnuMatchCommonOnly = "mnuSorvantaMatchCommonOnly";
inline constexpr const char* kMnuMatchAllSpecies = "mnuSorvantaMatchAllSpecies";
inline constexpr const char* kMnuRevertToGenusOnly = "mnuSorvantaRevertToGenusOnly";
inline constexpr const char* kMnuUndoLastMatch = "mnuSorvantaUndoLastMatch";
inline constexpr const char* kMnuListSelectedSpecies = "mnuListSelectedSpecies";

// Controls of the main window the engine shows and captions.
inline constexpr const char* kCmdReducePercentBy10 = "cmdReducePercentBy10";
inline constexpr const char* kLblPercentUsed = "lblPercentUsed";

// Secondary windows the engine unloads or asks about.
inline constexpr const char* kWindowFindBox = "FindBox";
inline constexpr const char* kWindowInstructions = "Instructions";
inline constexpr const char* kWindowBestChar = "BestChar";
inline constexpr const char* kWindowCharactersChecked = "CharactersChecked";
inline constexpr const char* kWindowCompare = "Compare";

class MatchServices : public store::MainServices {
public:
    // The text the status line shows now (a run that finds nothing to match
    // puts it back).
    virtual std::string StatusText() const = 0;
    // A message box with an OK button (a file the engine cannot read).
    virtual void ShowMessage(const std::string& text) = 0;

    virtual void SetMenuEnabled(const std::string& item, bool enabled) = 0;
    virtual void SetMenuChecked(const std::string& item, bool checked) = 0;
    // Removes the check mark from every item of the List menu.
    virtual void UncheckListMenus() = 0;

    // Shows or hides a control of the main window (kCmdReducePercentBy10,
    // kLblPercentUsed) and sets a label's caption.
    virtual void SetControlVisible(const std::string& control, bool visible) = 0;
    virtual void SetControlCaption(const std::string& control, const std::string& caption) = 0;

    // Refills the results list for the current list kind (MainState::
    // CurrentListMode); in kind 4 it rebuilds MatchedSpecies from the match.
    virtual void ShowList() = 0;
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
