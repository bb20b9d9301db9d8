#pragma once
// Main-window services for engine tests: remember what the engine asked for
// and keep just enough state (the results list in kind 4) to check a run.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "matching/MatchServices.h"
#include "matching/Program.h"

namespace testsupport {

class RecordingMatchServices : public matching::MatchServices {
public:
    // When set, ShowList in kind 4 rebuilds MatchedSpecies from the match as
    // the main window does (flag 1 and not negated, or flag 0 and negated;
    // common species only when asked).
    matching::Program* program = nullptr;

    std::string status;
    std::vector<std::string> statuses;
    std::vector<double> fills;
    bool progressVisible = false;
    bool busy = false;
    std::map<std::string, bool> menuEnabled;
    std::map<std::string, bool> menuChecked;
    std::map<std::string, bool> controlVisible;
    std::map<std::string, std::string> captions;
    std::set<std::string> loadedWindows;
    std::vector<std::string> unloaded;
    std::vector<std::string> calls;  // ShowList, ShowListStatus, UncheckListMenus, ...
    std::vector<std::string> listLines;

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

    std::vector<std::string> messages;
    std::string StatusText() const override { return status; }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void SetMenuEnabled(const std::string& item, bool enabled) override { menuEnabled[item] = enabled; }
    void SetMenuChecked(const std::string& item, bool checked) override { menuChecked[item] = checked; }
    void UncheckListMenus() override {
        calls.push_back("UncheckListMenus");
        menuChecked[matching::kMnuListSelectedSpecies] = false;
    }
    void SetControlVisible(const std::string& control, bool visible) override { controlVisible[control] = visible; }
    void SetControlCaption(const std::string& control, const std::string& caption) override {
        captions[control] = caption;
    }
    void ShowList() override {
        calls.push_back("ShowList");
        if (program && program->main.CurrentListMode == 4) RebuildMatchedList();
    }
    void ShowListStatus() override { calls.push_back("ShowListStatus"); }
    void ListSelectedSpecies() override {
        calls.push_back("ListSelectedSpecies");
        if (program) program->main.CurrentListMode = 4;
        ShowList();
    }
    void UseTwoDescriptionWindows() override {
        calls.push_back("UseTwoDescriptionWindows");
        if (program) program->settings.DescriptionWindowLimit = 2;
    }
    bool WindowLoaded(const std::string& window) const override { return loadedWindows.count(window) > 0; }
    void UnloadWindow(const std::string& window) override {
        unloaded.push_back(window);
        loadedWindows.erase(window);
    }
    void ShowBestCharacters(const std::vector<std::string>& lines, const std::string& footnote,
                            bool sortedByPercent) override {
        bestLines = lines;
        bestFootnote = footnote;
        bestSortedByPercent = sortedByPercent;
        loadedWindows.insert(matching::kWindowBestChar);
    }
    void ShowCharactersChecked(const std::vector<std::string>& lines) override {
        checkedLines = lines;
        loadedWindows.insert(matching::kWindowCharactersChecked);
    }
    void ShowCompare(const std::string& title, const std::vector<std::string>& lines) override {
        compareTitle = title;
        compareLines = lines;
        loadedWindows.insert(matching::kWindowCompare);
    }

    // The listed species of kind 4, as the main window lists them.
    void RebuildMatchedList() {
        auto& m = program->main;
        const auto& match = program->match;
        const auto& cat = program->category;
        bool commonOnly = program->settings.ShowCommonOnly != 0 || m.MatchCommonOnly != 0;
        m.MatchedSpecies.clear();
        listLines.clear();
        for (int s = 0; s < cat.SpeciesCount; ++s) {
            auto idx = static_cast<std::size_t>(s);
            bool listed = (match.MatchFlags[idx] == 1 && match.SearchNegated == 0) ||
                          (match.MatchFlags[idx] == 0 && match.SearchNegated != 0);
            if (!listed) continue;
            if (commonOnly && !(idx < cat.CommonFlags.size() && cat.CommonFlags[idx] > 0)) continue;
            m.MatchedSpecies.push_back(static_cast<std::int16_t>(s));
            std::string name = idx < cat.LatinNames.size() ? cat.LatinNames[idx] : std::to_string(s);
            listLines.push_back(name + "  " + std::to_string(match.MatchPercent[idx]) + "%");
        }
        m.MatchedSpeciesCount = static_cast<std::int16_t>(m.MatchedSpecies.size());
        m.ListItemSpecies = m.MatchedSpecies;
        m.CurrentSpecies = -1;
    }
};

}  // namespace testsupport
