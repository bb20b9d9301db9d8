#pragma once
// A small, valid data folder of all fifteen categories for tests: record
// files sorted and numbered, matching character data files, glossary files,
// a few photos, a common-species list and an empty browse folder. Every
// category gets three (OTHER two) default species unless the options give
// its own.
//
//   testsupport::TempDir dir;
//   testsupport::FixtureOptions options;
//   options.Category(store::kBoletes).Species = {{"Boletus edulis Bull."}, ...};
//   testsupport::WriteFixtureDataFolder(dir.path(), options);
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "matching/CategorySwitch.h"
#include "platform/Prompter.h"
#include "store/StoreContext.h"
#include "tests/support/RecordingServices.h"

namespace testsupport {

struct FixtureSpecies {
    std::string Latin;    // LATIN NAME(S) text after its label
    std::string English;  // ENGLISH NAME(S) text; empty gives "<Genus> Fixture"
    std::string Family;   // FAMILY text; empty gives one in the category's style
    std::string Notes;    // NOTES text; empty gives "Fixture species. RANGE WA, OR, BC"
    std::map<int, std::string> Lines;  // any other record line by index: text after its keyword
    std::vector<int> Characters;       // characters the species shows
    std::array<float, 10> Sizes{};     // measurement boxes
};

struct FixtureCategory {
    std::vector<FixtureSpecies> Species;
    bool KeepOrder = false;       // write the species as given instead of sorted by bare name
    bool WriteRecordFile = true;
    bool WriteCharacterData = true;
    std::optional<int> CharacterDataCount;  // a count other than the species count in <code>Data.dta
};

struct FixtureOptions {
    std::array<std::optional<FixtureCategory>, 15> Categories;
    FixtureCategory& Category(int category) {
        auto& c = Categories[static_cast<std::size_t>(category)];
        if (!c) c.emplace();
        return *c;
    }
    std::vector<std::string> GilledPhotos = {"Agaricus augustus # A Tester.jpg", "Agaricus augustus %1 B Tester.jpg"};
    std::vector<std::string> NongilledPhotos = {"Boletus edulis # C Tester.jpg"};
    std::vector<std::string> GlossaryLines = {"Annulus #old", "A ring on the stem.", "Volva",
                                              "A cup at the base of the stem."};
    std::vector<std::string> Glossary2Lines = {"annulus", "A ring on the stem.", "volva", "A cup at the base."};
    std::vector<std::string> GlossaryPictures = {"annulus # A Dodir.jpg"};
    std::vector<std::string> CommonList = {"Agaricus augustus", "Boletus edulis"};
    std::string CommonListName = "Everything.qzc";
};

// The default species of a category (already in bare-name order).
std::vector<FixtureSpecies> DefaultFixtureSpecies(int category);
// The lines of a record file for these species, in the given order.
std::vector<std::string> FixtureRecordLines(int category, const std::vector<FixtureSpecies>& species);
// The species sorted by bare name (byte order), as a valid file holds them.
std::vector<FixtureSpecies> SortedByBareName(std::vector<FixtureSpecies> species);
// Writes the data folder (creating it). Windows-1252 texts, CR LF lines.
void WriteFixtureDataFolder(const std::string& path, const FixtureOptions& options = {});

// A data-store context with its own state, recording services and a
// scripted prompter, pointed at a data folder.
struct StoreHarness {
    explicit StoreHarness(const std::string& dataFolder, int category = 14) {
        main.DataFolder = dataFolder;
        main.CurrentCategory = static_cast<store::CategoryIndex>(category);
    }
    store::MainState main;
    store::UserSettings settings;
    store::CategoryState category;
    RecordingServices services;
    platform::ScriptedPrompter prompter;
    store::StoreContext ctx{main, settings, category, services, prompter};
};

// Main-window services of the category switch that count what was asked.
class RecordingSwitchServices : public RecordingMainServices<matching::CategorySwitchServices> {
public:
    int menusDisabled = 0, reduceHidden = 0, glossaryLeft = 0, formsUnloaded = 0;
    void DisableMatchMenus() override { ++menusDisabled; }
    void HideReduceControls() override { ++reduceHidden; }
    void LeaveGlossaryMode() override { ++glossaryLeft; }
    void UnloadSecondaryForms() override { ++formsUnloaded; }
};

// Points `program` at `dataFolder` and opens `category` as the category
// commands do (PrepareCategoryChange, ChangeCategory).
inline bool OpenFixtureCategory(matching::Program& program, const std::string& dataFolder, int category,
                                platform::Prompter& prompter) {
    RecordingSwitchServices services;
    program.main.DataFolder = dataFolder;
    matching::PrepareCategoryChange(program, services, prompter);
    return matching::ChangeCategory(program, static_cast<store::CategoryIndex>(category), services, prompter);
}

}  // namespace testsupport
