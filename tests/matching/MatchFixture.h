#pragma once
// A small category in memory, what an entry form would hold and recording
// main-window services: the stage on which the engine tests run a match.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "matching/MatchRun.h"
#include "matching/Program.h"
#include "tests/support/MatchingFakes.h"
#include "tests/support/TempDir.h"

namespace matchtest {

using namespace matching;

class MatchFixture : public ::testing::Test {
protected:
    Program program;
    // What the entry form holds: ticks, size texts, filter-box texts and
    // word options (the marks come from WorkingCriteria, as on the form).
    MatchCriteria entered;
    std::string percentText = "100";
    // The window as the reports see it.
    testsupport::RecordingMatchServices services;
    MatchResult result;
    bool undoOffered = false;
    std::vector<MatchStage> stages;
    std::vector<double> fractions;
    std::vector<std::string> messages;  // what the window would tell the user, run after run

    void SetUp() override { services.program = &program; }

    // n species "Genus{s} sp{s}" of `category`, no characters, no sizes.
    void Species(int n, store::CategoryIndex category = store::kGilled) {
        program.main.CurrentCategory = category;
        auto& c = program.category;
        c.SpeciesCount = static_cast<std::int16_t>(n);
        c.Characters.Reset(n);
        c.Measurements.Reset(n);
        c.LatinNames.clear();
        c.FamilyOfSpecies.clear();
        c.FullLatinNames.clear();
        for (int s = 0; s < n; ++s) {
            c.LatinNames.push_back("Genus" + std::to_string(s) + " sp" + std::to_string(s));
            c.FamilyOfSpecies.push_back("Familyaceae");
            c.FullLatinNames.push_back(c.LatinNames.back() + " Auth.");
        }
        c.CommonFlags.assign(static_cast<std::size_t>(n), 0);
        program.match.RecreateMatchArrays(n);
        percentText = "100";
    }
    void Has(int s, std::initializer_list<int> chars) {
        for (int i : chars) program.category.Characters.Set(s, i, 1);
    }
    void Sizes(int s, int k, float min, float max) {
        program.category.Measurements.Set(s, k, min);
        program.category.Measurements.Set(s, k + 1, max);
    }
    void Tick(std::initializer_list<int> chars) {
        for (int i : chars) entered.Checked[static_cast<std::size_t>(i)] = 1;
    }
    void Untick(int i) { entered.Checked[static_cast<std::size_t>(i)] = 0; }
    void Percent(const std::string& text) { percentText = text; }
    void Box(int k, const std::string& text) { entered.SizeText[static_cast<std::size_t>(k)] = text; }

    // Show Matches as the form runs it: the pairs tidied, the undo copy kept
    // and the candidates reset, the run on what the form holds, its result
    // kept.
    void Run(bool reduce = false) {
        NormaliseSizePairs(entered.SizeText, store::Category(program.main.CurrentCategory).MeasurementCount);
        MatchCriteria criteria = program.match.WorkingCriteria;
        criteria.Checked = entered.Checked;
        criteria.SizeText = entered.SizeText;
        criteria.TextSearch = entered.TextSearch;
        criteria.TextFamily = entered.TextFamily;
        criteria.TextSpecies = entered.TextSpecies;
        criteria.WholeWord = entered.WholeWord;
        criteria.MatchCase = entered.MatchCase;
        ResetCandidatesForNewMatch(program);
        MatchProgress progress;
        progress.stage = [this](MatchStage s) { stages.push_back(s); };
        progress.fraction = [this](double f) { fractions.push_back(f); };
        result = Match(TablesOf(program), RequestFor(program, criteria, percentText, reduce), progress);
        undoOffered = RecordMatch(program, result);
        messages.insert(messages.end(), result.problems.begin(), result.problems.end());
        // The window lists the matched species.
        if (result.outcome == MatchOutcome::Matched) services.RebuildMatchedList();
    }

    // Reduce % and ReMatch: the last match again at `percent`, lowered
    // until more species match than in it.
    void ReduceRun(const std::string& percent) {
        entered = program.match.LastMatchCriteria;
        program.match.WorkingCriteria = program.match.LastMatchCriteria;
        Percent(percent);
        program.main.RefiningMatch = 1;
        Run(true);
    }

    std::vector<int> Listed() const {
        std::vector<std::int16_t> listed;
        ListedSpecies(program.match, program.category.SpeciesCount, listed);
        return std::vector<int>(listed.begin(), listed.end());
    }
    int PercentOf(int s) const { return program.match.MatchPercent[static_cast<std::size_t>(s)]; }
    // The percent the match was made at ("Matched at ... %").
    int Used() const { return result.percentUsed; }
};

// The 19 lines of a gilled record: number, then KEYWORD + two blanks + text.
inline std::vector<std::string> GilledRecord(int number, const std::string& latin, const std::string& notes,
                                             const std::string& cap, const std::string& flesh = "",
                                             const std::string& stem = "", const std::string& family =
                                                                               "Familyaceae of Order Agaricales") {
    return {std::to_string(number),
            "FAMILY  " + family,
            "LATIN NAME(S)  " + latin,
            "ENGLISH NAME(S)  ",
            "NOTES  " + notes,
            "CAP  " + cap,
            "FLESH  " + flesh,
            "GILLS  ",
            "STEM  " + stem,
            "VEIL  ",
            "ODOR  ",
            "TASTE  ",
            "EDIBILITY  ",
            "HABITAT  ",
            "SPORE DEPOSIT  ",
            "MICROSCOPIC  ",
            "NAME ORIGIN  ",
            "SIMILAR  ",
            "SOURCES  Test data."};
}

}  // namespace matchtest
