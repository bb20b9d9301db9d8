#pragma once
// The plain parts of start-up and the category switch: the window's place in
// the work area, the context-help lines, the start category, the caption.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Prompter.h"
#include "store/CategoryTable.h"
#include "store/UserSettings.h"

namespace mainwindow {

inline constexpr int kContextHelpLineCount = 2825;
inline constexpr const char* kContextHelpFileName = "context_sensitive.txt";
inline constexpr const char* kWelcomePictureName = "QZscreen_3_mushrooms.jpg";
inline constexpr const char* kProductCaption = "Fendrel (Sorvanta)";

// Left, top, width, height in twips.
struct TwipRect {
    std::int32_t left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const TwipRect&, const TwipRect&) = default;
};

// The main window's place: nine tenths of the work area, centred, on a large
// screen at 15 twips per pixel; the whole work area otherwise. Left and Top
// count from the screen's origin.
TwipRect MainWindowPlacement(const std::array<std::int32_t, 4>& workArea, std::int16_t largeScreen,
                             int twipsPerPixelX);

// Reads the context-help file into `lines` (2825 entries, the rest empty).
// At most 2825 lines are taken. False when the file cannot be read; the
// entries are then all empty.
bool ReadContextHelp(const std::string& dataFolder, std::vector<std::string>& lines);

// True when `dataFolder` exists and holds the record file of at least one
// category ("gil.txt", "bol.txt" ...): a folder the key can work from.
bool HoldsSpeciesData(const std::string& dataFolder);

// Before anything reads the data folder: changes of the species data that a
// crash or a kill interrupted are completed (or undone) from their journals,
// and the temporary copies the program's writers left behind are removed.
// A journal that cannot be settled is told (it is tried again before the
// next change); the start goes on.
void SettleDataFolder(const std::string& dataFolder, platform::Prompter& prompter);

// The category a saved start category (StartupKindOrder) opens. A value
// outside 0..14 opens the gilled category rather than none.
store::CategoryIndex StartCategoryIndex(int startCategory);

// "Fendrel (Sorvanta) - BOLETES - All Species" or
// "... - Common Species - mine.qzc".
std::string MainCaption(store::CategoryIndex category, const store::UserSettings& settings);

}  // namespace mainwindow
