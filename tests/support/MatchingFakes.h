#pragma once
// Main-window services for report tests: remember what the reports asked for
// and keep the matched list as the main window keeps it.
#include <string>
#include <vector>

#include "matching/MatchRun.h"
#include "matching/MatchServices.h"
#include "matching/Program.h"

namespace testsupport {

class RecordingMatchServices : public matching::MatchServices {
public:
    // When set, "Matched Species" rebuilds MatchedSpecies from the match.
    matching::Program* program = nullptr;

    std::string status;
    std::vector<std::string> statuses;
    std::vector<double> fills;
    bool progressVisible = false;
    bool busy = false;
    bool compareOpen = false;
    std::vector<std::string> calls;  // UseTwoDescriptionWindows

    std::vector<std::string> bestLines;
    std::string bestFootnote;
    bool bestSortedByPercent = false;
    std::vector<std::string> checkedLines;
    std::string compareTitle;
    std::vector<std::string> compareLines;

    void ShowStatus(const std::string& text) override {
        status = text;
        statuses.push_back(text);
    }
    void HideStatus() override { status.clear(); }
    void ShowProgressBar() override { progressVisible = true; }
    void SetProgressFill(double fraction) override { fills.push_back(fraction); }
    void HideProgressBar() override { progressVisible = false; }
    void SetBusy(bool b) override { busy = b; }

    void UseTwoDescriptionWindows() override {
        calls.push_back("UseTwoDescriptionWindows");
        if (program) program->settings.DescriptionWindowLimit = 2;
    }
    bool CompareWindowOpen() const override { return compareOpen; }
    void ShowBestCharacters(const std::vector<std::string>& lines, const std::string& footnote,
                            bool sortedByPercent) override {
        bestLines = lines;
        bestFootnote = footnote;
        bestSortedByPercent = sortedByPercent;
    }
    void ShowCharactersChecked(const std::vector<std::string>& lines) override {
        checkedLines = lines;
    }
    void ShowCompare(const std::string& title, const std::vector<std::string>& lines) override {
        compareTitle = title;
        compareLines = lines;
        compareOpen = true;
    }

    // The listed species of kind 4, as the main window lists them.
    void RebuildMatchedList() {
        auto& m = program->main;
        matching::ListedSpecies(program->match, program->category.SpeciesCount, m.MatchedSpecies);
        m.MatchedSpeciesCount = static_cast<std::int16_t>(m.MatchedSpecies.size());
        m.ListItemSpecies = m.MatchedSpecies;
        m.CurrentSpecies = -1;
    }
};

}  // namespace testsupport
