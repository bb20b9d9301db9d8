#pragma once
// A framework on headless forms, with a main window that records what it is
// asked to do.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "entryforms/Framework.h"
#include "tests/entryforms/SampleDesign.h"

namespace entryforms::testing {

class RecordingHost : public FormHost {
public:
    int beeps = 0;
    int instructionsUnloads = 0;
    int findBoxUnloads = 0;
    int matchRuns = 0;
    int parses = 0;
    int prompts = 0;
    int savedCharacters = 0;
    int savedDescriptions = 0;
    bool validateAnswer = true;
    bool promptAnswer = true;  // false: a save the prompt asked for failed
    std::map<std::string, bool> menus;
    std::vector<std::string> rows;
    std::vector<int> rowSpecies;
    int selected = -1;
    std::function<void()> onMatch;
    // What the last run was given, and the percent it reports back.
    matching::MatchCriteria matchedCriteria;
    std::string matchedPercent;
    bool matchedReduce = false;
    std::optional<int> percentUsed = 100;
    std::function<void()> onPrompt;
    std::function<void(int)> onSelect;

    void Beep() override { ++beeps; }
    void UnloadInstructions() override { ++instructionsUnloads; }
    void UnloadFindBox() override { ++findBoxUnloads; }
    void SetMenuEnabled(const std::string& item, bool enabled) override { menus[item] = enabled; }
    int ListCount() const override { return static_cast<int>(rows.size()); }
    int ListIndex() const override { return selected; }
    void SetListIndex(int row) override {
        selected = row;
        if (onSelect) onSelect(row);
    }
    std::string ListText(int row) const override { return rows.at(static_cast<std::size_t>(row)); }
    bool PromptSaveChanges() override {
        ++prompts;
        if (onPrompt) onPrompt();
        return promptAnswer;
    }
    bool ValidateSpeciesFields() override { return validateAnswer; }
    bool SaveEditedDescription() override {
        ++savedDescriptions;
        return true;
    }
    bool SaveSpeciesCharacters() override {
        ++savedCharacters;
        return true;
    }
    void ParseSearchText() override { ++parses; }
    std::optional<int> MatchSpecies(const matching::MatchCriteria& criteria, const std::string& percentText,
                                    bool reduce, const std::function<void(double)>& progress) override {
        ++matchRuns;
        matchedCriteria = criteria;
        matchedPercent = percentText;
        matchedReduce = reduce;
        if (progress) progress(0.5);
        if (onMatch) onMatch();
        return percentUsed;
    }
};

class FrameworkTest : public ::testing::Test {
protected:
    matching::Program program;
    FormState state;
    editing::EditSession session;
    RecordingHost host;
    platform::ScriptedPrompter prompter;
    EntryForms forms{[](store::CategoryIndex c) { return SampleDesign(c); }, EntryForms::HeadlessBuilder()};
    Framework fw{program, state, session, host, forms, prompter};

    entryforms::EntryFormControls& form() { return fw.Form(); }
    std::int16_t value(int i) { return form().Value(entryforms::check(i)); }
    entryforms::Colour colour(int i) { return form().ForeColour(entryforms::check(i)); }
    void tick(int i) { form().SetValue(entryforms::check(i), 1); }
    void untick(int i) { form().SetValue(entryforms::check(i), 0); }
    // The user clicks box i: its value flips.
    void click(int i) { form().SetValue(entryforms::check(i), static_cast<std::int16_t>(1 - value(i))); }
    std::string text(const std::string& name, int index = -1) { return form().Text({name, index}); }
    void setText(const std::string& name, const std::string& t, int index = -1) { form().SetText({name, index}, t); }
    matching::MatchCriteria& working() { return program.match.WorkingCriteria; }

    // A category of `n` species with names, families, characters and sizes.
    void LoadSpecies(const std::vector<std::string>& names, const std::vector<std::string>& families) {
        auto& cat = program.category;
        cat.SpeciesCount = static_cast<std::int16_t>(names.size());
        cat.LatinNames = names;
        cat.FamilyOfSpecies = families;
        cat.Characters.Reset(static_cast<int>(names.size()));
        cat.Measurements.Reset(static_cast<int>(names.size()));
        program.match.RecreateMatchArrays(static_cast<int>(names.size()));
    }
};

// A framework on headless forms made from the real form definitions.
struct DefinitionStage {
    matching::Program program;
    FormState state;
    editing::EditSession session;
    RecordingHost host;
    platform::ScriptedPrompter prompter;
    EntryForms forms{DefinitionDesigns(), EntryForms::HeadlessBuilder()};
    Framework fw{program, state, session, host, forms, prompter};
};

}  // namespace entryforms::testing
