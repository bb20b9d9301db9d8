#pragma once
// A small category in memory, a headless entry form and recording main-window
// services: the stage on which the engine tests run a match.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "matching/EntryFormControls.h"
#include "matching/MatchRun.h"
#include "matching/Program.h"
#include "tests/support/MatchingFakes.h"
#include "tests/support/TempDir.h"

namespace matchtest {

using namespace matching;

class MatchFixture : public ::testing::Test {
protected:
    Program program;
    HeadlessEntryForm form;
    testsupport::RecordingMatchServices services;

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
        if (category != store::kOther) form.SetText(Named("PercentMatch"), "100");
    }
    void Has(int s, std::initializer_list<int> chars) {
        for (int i : chars) program.category.Characters.Set(s, i, 1);
    }
    void Sizes(int s, int k, float min, float max) {
        program.category.Measurements.Set(s, k, min);
        program.category.Measurements.Set(s, k + 1, max);
    }
    void Tick(std::initializer_list<int> chars) {
        for (int i : chars) form.SetValue(check(i), 1);
    }
    void Percent(const std::string& text) { form.SetText(Named("PercentMatch"), text); }
    void Box(int k, const std::string& text) { form.SetText(size(k), text); }

    // Show Matches as the form runs it: normalise the pairs, keep the undo
    // copy and reset the candidates, then the run.
    void Run() {
        NormaliseSizePairs(form, store::Category(program.main.CurrentCategory).MeasurementCount);
        PrepareShowMatches(program, services);
        MatchSpecies(program, form, services);
    }

    std::vector<int> Listed() const {
        return std::vector<int>(program.main.MatchedSpecies.begin(), program.main.MatchedSpecies.end());
    }
    int PercentOf(int s) const { return program.match.MatchPercent[static_cast<std::size_t>(s)]; }
    std::string Label() { return services.captions[kLblPercentUsed]; }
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
