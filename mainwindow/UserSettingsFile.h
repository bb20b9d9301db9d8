#pragma once
// user.txt: the user's 28 options, one value per line, no keys. Numbers are
// written in the print form of a number (" 14 ", "-1 "); lines 5, 9 and 28
// hold text unchanged. Plain C++ so the round trip is testable headless.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/UserSettings.h"

namespace mainwindow {

inline constexpr int kUserSettingsLines = 28;
using store::kUserSettingsFileName;
inline constexpr const char* kOriginalSettingsFileName = "userorig.txt";
inline constexpr const char* kDefaultFontName = "Times New Roman";
// The standard colours of headings (red) and species names (blue), 0x00BBGGRR.
inline constexpr std::int32_t kDefaultHeadingColor = 255;
inline constexpr std::int32_t kDefaultSpeciesNameColor = 16711680;

// Applies the font that a "default font" flag (lines 3 and 4) stands for:
// Times New Roman 12, upright, not bold, when `useDefault` is non-zero.
void ApplyDefaultFont(std::int16_t useDefault, std::string& name, std::int16_t& size, std::int16_t& italic,
                      std::int16_t& bold);

// " 14 " for 14, "-1 " for -1.
std::string PrintNumber(long long value);

// The 28 lines of `settings`, in file order.
std::vector<std::string> SerializeUserSettings(const store::UserSettings& settings);

// The settings held by `lines` (the first 28 count; more are ignored). No
// value when there are fewer than 28 lines or a number line that is read
// does not hold a number of its width; `*badLine` then names the 1-based line.
// A relative common-list file (line 28) is placed inside `dataFolder`. When
// line 3 (4) is non-zero the list (description) font lines are not read and
// the default font is taken, as the next save writes it.
std::optional<store::UserSettings> ParseUserSettings(const std::vector<std::string>& lines,
                                                     const std::string& dataFolder, int* badLine = nullptr);

// Outcome of reading the settings at start-up or after a restore.
struct LoadedSettings {
    store::UserSettings settings;
    enum class Source { UserFile, OriginalFile, BuiltIn } source = Source::UserFile;
    // Empty when user.txt was read; else what was wrong and what was used.
    std::string message;
    // LoadOrCreateUserSettings wrote a new user.txt (it was missing).
    bool createdUserFile = false;
};

// Reads user.txt of `dataFolder`; when it is missing or damaged falls back to
// userorig.txt, then to the built-in values. Never fails.
LoadedSettings LoadUserSettingsFile(const std::string& dataFolder);

// As LoadUserSettingsFile; when user.txt is missing (not when it is damaged:
// that file is left as it is for the user to look at), the settings used
// are written to a new user.txt through a temporary copy, so the next start
// reads it without a word. The message then says where it was written, or
// why it could not be.
LoadedSettings LoadOrCreateUserSettings(const std::string& dataFolder);

// The built-in values used when neither file can be read.
store::UserSettings BuiltInUserSettings(const std::string& dataFolder);

// Rewrites user.txt through a temporary copy. False (with a reason) when the
// file cannot be written; the previous file then stays as it was.
bool SaveUserSettingsFile(const std::string& dataFolder, const store::UserSettings& settings,
                          std::string* error = nullptr);

// The lines to write over user.txt for `settings` when `base` is what this
// copy of the program last read or wrote: what the file holds now, with the
// lines this copy changed since put in, so another running copy's choices
// stay. The unit line (line 2) is the file's unless `withUnit`: the unit is
// written only together with the sizes it describes. A file that is missing
// or does not hold valid settings takes every line of `settings`.
std::vector<std::string> MergedUserSettings(const std::string& dataFolder, const store::UserSettings& base,
                                            const store::UserSettings& settings, bool withUnit = false);

// Rewrites user.txt with MergedUserSettings, read and written under the data
// folder's lock. False (with a reason) when it cannot be written; the file
// then stays as it was.
bool SaveUserSettingsFile(const std::string& dataFolder, const store::UserSettings& base,
                          const store::UserSettings& settings, std::string* error = nullptr);

// The full path of a common-list value read from line 28: a relative value
// names a file inside the data folder, an absolute one stays as it is.
std::string CommonListPath(const std::string& dataFolder, const std::string& value);

}  // namespace mainwindow
