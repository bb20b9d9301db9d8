#include "maintenance/CompareFiles.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "maintenance/TextRules.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "store/RecordFile.h"

namespace fs = std::filesystem;

namespace maintenance {

using platform::Buttons;
using platform::Icon;

ComparisonPreset UnillustratedPreset(const std::string& maintenanceFolder) {
    return {kUnillustratedMode,
            platform::JoinPath(maintenanceFolder, "Fendrel complete list.txt"),
            platform::JoinPath(maintenanceFolder, "Fendrel illustrated list.txt"),
            "Make File of Unillustrated Species",
            {"First make two files in Fendrel:",
             "1) Choose List Menu -> List All Categories,  then Advanced -> Save Species List as Text",
             "2) Choose  List Menu -> List All Illustrated Species, then Advanced -> Save Species List as Text",
             "Then enter locations and filenames in textboxes above with the complete file in the top box.\r\n"
             "They should both be located in the same folder.\r\n"
             "Click Make File of Unillustrated Species.\r\n"
             "Unillustrated Fendrel.txt  will be in the same folder as the first 2 files."}};
}

ComparisonPreset CompareAnyPreset(const std::string& maintenanceFolder) {
    return {kCompareMode,
            platform::JoinPath(maintenanceFolder, "WA_Species_in_Fendrel.txt"),
            platform::JoinPath(maintenanceFolder, "BC_Species_in_Fendrel.txt"),
            "Compare Two Files",
            {"Comparing makes 5 files in same folder as your 2.",
             "2 files: lines (actually paragraphs) in one file and not the other",
             "2 files: lines in one file or the other (exclusive and inclusive)", "1 file: lines in both files"}};
}

std::optional<std::string> ComparisonNameProblem(const std::string& boxText, bool upperBox) {
    const std::string name = platform::FileTitle(boxText);
    const std::string box = upperBox ? "upper" : "lower";
    const bool exempt = Contains(name, ".cqz") || Contains(name, ".qzc") || Contains(name, ".htm");
    const std::size_t length = name.size();
    const std::string rename = "\r\nPlease rename file.";
    std::size_t txt = InStr(name, ".txt");
    if (!exempt && (txt == 0 || txt + 3 != length))
        return "Your filename in the " + box + " box should have .txt extension (only at the end)." + rename;
    if (!exempt && InStr(name, "txt") + 2 != length)
        return "Your filename in the " + box + " box should not contain the word txt except in the file extension." +
               rename;
    std::size_t dot = InStr(name, ".");
    if (dot == 0 || dot + 3 != length)
        return std::string(upperBox ? "your" : "Your") + " filename in the " + box +
               " box should not contain a period except just before the file extension." + rename;
    return std::nullopt;
}

std::pair<std::string, std::string> SplitBoxPath(const std::string& boxText, const std::string& programFolder) {
    std::size_t cut = boxText.find_last_of("/\\");
    if (cut == std::string::npos) return {platform::JoinPath(programFolder, ""), boxText};
    std::string folder = boxText.substr(0, cut);
    std::replace(folder.begin(), folder.end(), '\\', '/');
    return {folder + "/", boxText.substr(cut + 1)};
}

ComparisonFiles CompareLines(const std::vector<std::string>& a, const std::vector<std::string>& b, bool compareMode,
                             const std::string& file1, const std::string& file2) {
    // Counting the lines of B once keeps a comparison of two long lists
    // linear; the output is that of comparing every pair of lines.
    std::unordered_map<std::string, std::size_t> inB;
    for (const auto& line : b) ++inB[line];
    std::vector<std::string> notB, andB, orIncl, orExcl;
    for (const auto& line : a) {
        auto hit = inB.find(line);
        if (hit == inB.end()) {
            notB.push_back(line);
            orIncl.push_back(line);
            orExcl.push_back(line);
            continue;
        }
        for (std::size_t k = 0; k < hit->second; ++k) {
            andB.push_back(line);
            orIncl.push_back(line);
        }
    }
    if (!compareMode) return {{"Unillustrated Fendrel.txt", notB}};
    std::unordered_set<std::string> inA(a.begin(), a.end());
    std::vector<std::string> notA;
    for (const auto& line : b) {
        if (inA.count(line)) continue;
        notA.push_back(line);
        orIncl.push_back(line);
        orExcl.push_back(line);
    }
    return {{file1 + "_NOT_" + file2, notB},
            {file2 + "_NOT_" + file1, notA},
            {file1 + "_AND_" + file2, andB},
            {file1 + "_OR_INCL_" + file2, orIncl},
            {file1 + "_OR_EXCL_" + file2, orExcl}};
}

namespace {

// Whether two paths name one file (both exist: compared by the file
// system, so another spelling or a link counts as the same).
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

std::optional<std::vector<std::string>> ReadInput(const std::string& path, platform::Prompter& prompter) {
    auto lines = platform::ReadLines(path);
    if (!lines) {
        prompter.MsgBox("Input file missing\r\n" + store::PathForMessage(path), Buttons::Ok, {}, Icon::Warning);
        return std::nullopt;
    }
    if (lines->size() > kComparisonLineLimit) {
        prompter.MsgBox(store::PathForMessage(path) + " has more than " + platform::IntText(kComparisonLineLimit) +
                            " lines, more than a comparison can take.",
                        Buttons::Ok, {}, Icon::Warning);
        return std::nullopt;
    }
    return lines;
}

}  // namespace

bool MakeComparisonFiles(const std::string& mode, const std::string& upperText, const std::string& lowerText,
                         const std::string& programFolder, platform::Prompter& prompter) {
    for (bool upper : {true, false}) {
        if (auto problem = ComparisonNameProblem(upper ? upperText : lowerText, upper)) {
            prompter.MsgBox(*problem, Buttons::Ok, {}, Icon::Warning);
            return false;
        }
    }
    const bool compareMode = mode == kCompareMode;
    auto [folder1, file1] = SplitBoxPath(upperText, programFolder);
    auto [folder2, file2] = SplitBoxPath(lowerText, programFolder);
    auto a = ReadInput(folder1 + file1, prompter);
    if (!a) return false;
    auto b = ReadInput(folder2 + file2, prompter);
    if (!b) return false;
    const ComparisonFiles outputs = CompareLines(*a, *b, compareMode, file1, file2);
    // An output written over an input would lose it (the complete list
    // named as the unillustrated list is); the names the comparisons write
    // cannot pass the name checks, but the check costs nothing.
    for (const auto& [name, lines] : outputs) {
        for (bool upper : {true, false}) {
            if (!SameFile(folder1 + name, upper ? folder1 + file1 : folder2 + file2)) continue;
            prompter.MsgBox(std::string("The file in the ") + (upper ? "upper" : "lower") + " box is " + name +
                                ", which this comparison writes: it would be overwritten.\r\nPlease rename file.",
                            Buttons::Ok, {}, Icon::Warning);
            return false;
        }
    }
    for (const auto& [name, lines] : outputs) {
        std::string error;
        if (!platform::WriteLinesAtomic(folder1 + name, lines, &error)) {
            prompter.MsgBox(platform::Utf8ToCp1252(error), Buttons::Ok, {}, Icon::Warning);
            return false;
        }
    }
    prompter.MsgBox(compareMode ? "Comparison Files will appear in the same folder as your 2 files"
                                : "Unillustrated Fendrel.txt  will be in the same folder as the first 2 files.");
    return true;
}

}  // namespace maintenance
