#include "mainwindow/UserSettingsFile.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "platform/FileCommit.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace mainwindow {
namespace {

std::optional<long long> ParseWhole(const std::string& line, long long lo, long long hi) {
    std::size_t b = line.find_first_not_of(" \t");
    if (b == std::string::npos) return std::nullopt;
    std::size_t e = line.find_last_not_of(" \t");
    const char* first = line.data() + b;
    const char* last = line.data() + e + 1;
    if (*first == '+') ++first;
    long long value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last) return std::nullopt;
    if (value < lo || value > hi) return std::nullopt;
    return value;
}

}  // namespace

void ApplyDefaultFont(std::int16_t useDefault, std::string& name, std::int16_t& size, std::int16_t& italic,
                      std::int16_t& bold) {
    if (useDefault == 0) return;
    name = kDefaultFontName;
    size = 12;
    italic = 0;
    bold = 0;
}

std::string PrintNumber(long long value) {
    return value < 0 ? platform::IntText(value) + " " : " " + platform::IntText(value) + " ";
}

std::string CommonListPath(const std::string& dataFolder, const std::string& value) {
    if (value.empty() || value.front() == '/') return value;
    return platform::ResolvePath(dataFolder, value);
}

std::vector<std::string> SerializeUserSettings(const store::UserSettings& s) {
    return {
        PrintNumber(s.StartCategory),
        PrintNumber(s.MeasurementUnits),
        PrintNumber(s.DefaultListFont),
        PrintNumber(s.DefaultDescriptionFont),
        s.ListFontName,
        PrintNumber(s.ListFontSize),
        PrintNumber(s.ListFontItalic),
        PrintNumber(s.ListFontBold),
        s.DescriptionFontName,
        PrintNumber(s.DescriptionFontSize),
        PrintNumber(s.DescriptionFontItalic),
        PrintNumber(s.DescriptionFontBold),
        PrintNumber(s.HeadingColor),
        PrintNumber(s.SpeciesNameColor),
        PrintNumber(s.DescriptionWindowLimit),
        PrintNumber(s.AllowMultipleIllustrations),
        PrintNumber(s.ShowInstructions),
        PrintNumber(s.ShowRequiredButton),
        PrintNumber(s.ShowNeverButton),
        PrintNumber(s.GoodCharactersOnly),
        PrintNumber(s.CompareAllFeatures),
        PrintNumber(s.CompareDifferences),
        PrintNumber(s.IllustrationMode),
        PrintNumber(s.IllustrationPosition),
        PrintNumber(s.ShortDescriptions),
        PrintNumber(s.ShowCommonOnly),
        PrintNumber(s.ShowGlossaryHyperlinks),
        s.CommonListFile,
    };
}

std::optional<store::UserSettings> ParseUserSettings(const std::vector<std::string>& lines,
                                                     const std::string& dataFolder, int* badLine) {
    if (badLine) *badLine = 0;
    if (lines.size() < static_cast<std::size_t>(kUserSettingsLines)) {
        if (badLine) *badLine = static_cast<int>(lines.size()) + 1;
        return std::nullopt;
    }
    bool ok = true;
    auto fail = [&](int lineNo) {
        if (ok && badLine) *badLine = lineNo;
        ok = false;
    };
    auto i16 = [&](int lineNo, std::int16_t& field) {
        auto v = ParseWhole(lines[static_cast<std::size_t>(lineNo - 1)], std::numeric_limits<std::int16_t>::min(),
                            std::numeric_limits<std::int16_t>::max());
        if (!v) return fail(lineNo);
        field = static_cast<std::int16_t>(*v);
    };
    auto i32 = [&](int lineNo, std::int32_t& field) {
        auto v = ParseWhole(lines[static_cast<std::size_t>(lineNo - 1)], std::numeric_limits<std::int32_t>::min(),
                            std::numeric_limits<std::int32_t>::max());
        if (!v) return fail(lineNo);
        field = static_cast<std::int32_t>(*v);
    };

    store::UserSettings s;
    i16(1, s.StartCategory);
    i16(2, s.MeasurementUnits);
    i16(3, s.DefaultListFont);
    i16(4, s.DefaultDescriptionFont);
    if (s.DefaultListFont == 0) {
        s.ListFontName = lines[4];
        i16(6, s.ListFontSize);
        i16(7, s.ListFontItalic);
        i16(8, s.ListFontBold);
    }
    ApplyDefaultFont(s.DefaultListFont, s.ListFontName, s.ListFontSize, s.ListFontItalic, s.ListFontBold);
    if (s.DefaultDescriptionFont == 0) {
        s.DescriptionFontName = lines[8];
        i16(10, s.DescriptionFontSize);
        i16(11, s.DescriptionFontItalic);
        i16(12, s.DescriptionFontBold);
    }
    ApplyDefaultFont(s.DefaultDescriptionFont, s.DescriptionFontName, s.DescriptionFontSize,
                     s.DescriptionFontItalic, s.DescriptionFontBold);
    i32(13, s.HeadingColor);
    i32(14, s.SpeciesNameColor);
    i16(15, s.DescriptionWindowLimit);
    i16(16, s.AllowMultipleIllustrations);
    i16(17, s.ShowInstructions);
    i16(18, s.ShowRequiredButton);
    i16(19, s.ShowNeverButton);
    i16(20, s.GoodCharactersOnly);
    i16(21, s.CompareAllFeatures);
    i16(22, s.CompareDifferences);
    i16(23, s.IllustrationMode);
    i16(24, s.IllustrationPosition);
    i16(25, s.ShortDescriptions);
    i16(26, s.ShowCommonOnly);
    i16(27, s.ShowGlossaryHyperlinks);
    s.CommonListFile = CommonListPath(dataFolder, lines[27]);
    if (!ok) return std::nullopt;
    return s;
}

store::UserSettings BuiltInUserSettings(const std::string& dataFolder) {
    store::UserSettings s;
    s.CommonListFile = CommonListPath(dataFolder, "Everything.qzc");
    return s;
}

LoadedSettings LoadUserSettingsFile(const std::string& dataFolder) {
    LoadedSettings out;
    auto describe = [&dataFolder](const char* name, const std::optional<std::vector<std::string>>& lines, int bad) {
        std::string why = std::string("\"") + name + "\" ";
        if (!lines && !platform::FileExists(platform::ResolvePath(dataFolder, name))) return why + "is missing";
        if (!lines) return why + "could not be read";
        if (lines->size() < static_cast<std::size_t>(kUserSettingsLines))
            return why + "holds " + platform::IntText(static_cast<long long>(lines->size())) + " of its " +
                   platform::IntText(kUserSettingsLines) + " lines";
        return why + "holds no valid number in line " + platform::IntText(bad);
    };

    std::string userPath = platform::ResolvePath(dataFolder, kUserSettingsFileName);
    auto lines = platform::ReadLines(userPath);
    int bad = 0;
    if (lines) {
        if (auto s = ParseUserSettings(*lines, dataFolder, &bad)) {
            out.settings = *s;
            out.source = LoadedSettings::Source::UserFile;
            return out;
        }
    }
    std::string problem = describe(kUserSettingsFileName, lines, bad);

    auto orig = platform::ReadLines(platform::ResolvePath(dataFolder, kOriginalSettingsFileName));
    int badOrig = 0;
    if (orig) {
        if (auto s = ParseUserSettings(*orig, dataFolder, &badOrig)) {
            out.settings = *s;
            out.source = LoadedSettings::Source::OriginalFile;
            out.message = "The user settings file " + problem +
                          ".\r\nThe shipped settings of \"userorig.txt\" are used instead.";
            return out;
        }
    }
    out.settings = BuiltInUserSettings(dataFolder);
    out.source = LoadedSettings::Source::BuiltIn;
    out.message = "The user settings file " + problem + ", and " + describe(kOriginalSettingsFileName, orig, badOrig) +
                  ".\r\nThe standard settings are used instead.";
    return out;
}

LoadedSettings LoadOrCreateUserSettings(const std::string& dataFolder) {
    const std::string path = platform::ResolvePath(dataFolder, kUserSettingsFileName);
    const bool missing = !platform::FileExists(path);
    LoadedSettings out = LoadUserSettingsFile(dataFolder);
    if (!missing || out.source == LoadedSettings::Source::UserFile) return out;
    std::string error;
    if (SaveUserSettingsFile(dataFolder, out.settings, &error)) {
        out.createdUserFile = true;
        out.message += "\r\nThey have been saved as your settings in \"" + path + "\".";
    } else {
        out.message += "\r\nThey could not be saved as your settings in \"" + path + "\" (" + error + ").";
    }
    return out;
}

bool SaveUserSettingsFile(const std::string& dataFolder, const store::UserSettings& settings, std::string* error) {
    return platform::WriteLinesAtomic(platform::ResolvePath(dataFolder, kUserSettingsFileName),
                                      SerializeUserSettings(settings), error);
}

std::vector<std::string> MergedUserSettings(const std::string& dataFolder, const store::UserSettings& base,
                                            const store::UserSettings& settings, bool withUnit) {
    std::vector<std::string> lines = SerializeUserSettings(settings);
    const auto disk = platform::ReadLines(platform::ResolvePath(dataFolder, kUserSettingsFileName));
    if (!disk || !ParseUserSettings(*disk, dataFolder)) return lines;
    const std::vector<std::string> was = SerializeUserSettings(base);
    constexpr std::size_t kUnitLine = 1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool mine = i == kUnitLine ? withUnit : lines[i] != was[i];
        if (!mine) lines[i] = (*disk)[i];
    }
    return lines;
}

bool SaveUserSettingsFile(const std::string& dataFolder, const store::UserSettings& base,
                          const store::UserSettings& settings, std::string* error) {
    platform::FolderLock lock(dataFolder);
    return platform::WriteLinesAtomic(platform::ResolvePath(dataFolder, kUserSettingsFileName),
                                      MergedUserSettings(dataFolder, base, settings), error);
}

}  // namespace mainwindow
