#pragma once
// The user's options, one value per line of the data folder's user.txt.
#include <cstdint>
#include <string>

#include "store/Flag.h"

namespace store {

// The user's options (user.txt, 28 lines). The main window reads and writes
// the file; the core reads the values it needs.
// The settings file of the data folder (user.txt), one value per line.
inline constexpr const char* kUserSettingsFileName = "user.txt";

struct UserSettings {
    std::int16_t StartCategory = 14;          // line 1, StartupKindOrder
    std::int16_t MeasurementUnits = 0;        // line 2: 0 cm, 1 inches
    std::int16_t DescriptionWindowLimit = 3;  // line 15: 1..3
    Flag GoodCharactersOnly = kFalse;         // line 20
    Flag CompareAllFeatures = kFalse;         // line 21
    Flag CompareDifferences = kTrue;          // line 22
    Flag ShortDescriptions = kFalse;          // line 25
    Flag ShowCommonOnly = kFalse;             // line 26
    std::string CommonListFile;               // line 28: full path, may be empty

    // The other lines of user.txt (the main window reads and writes them).
    std::int16_t DefaultListFont = -1;               // line 3: non-zero = Times New Roman 12
    std::int16_t DefaultDescriptionFont = -1;        // line 4
    std::string ListFontName = "Times New Roman";    // line 5
    std::int16_t ListFontSize = 12;                  // line 6
    std::int16_t ListFontItalic = 0;                 // line 7: -1 italic
    std::int16_t ListFontBold = 0;                   // line 8: -1 bold
    std::string DescriptionFontName = "Times New Roman";  // line 9
    std::int16_t DescriptionFontSize = 12;           // line 10
    std::int16_t DescriptionFontItalic = 0;          // line 11
    std::int16_t DescriptionFontBold = 0;            // line 12
    std::int32_t HeadingColor = 255;                 // line 13: 0x00BBGGRR, red
    std::int32_t SpeciesNameColor = 16711680;        // line 14: blue
    Flag AllowMultipleIllustrations = kFalse;        // line 16
    std::int16_t ShowInstructions = 1;               // line 17: 1 ticked, 0 not
    Flag ShowRequiredButton = kTrue;                 // line 18
    Flag ShowNeverButton = kTrue;                    // line 19
    std::int16_t IllustrationMode = 1;               // line 23: 1..4
    std::int16_t IllustrationPosition = 1;           // line 24: 1..3
    std::int16_t ShowGlossaryHyperlinks = kTrue;     // line 27: exactly -1 = on
    friend bool operator==(const UserSettings&, const UserSettings&) = default;
};

}  // namespace store
