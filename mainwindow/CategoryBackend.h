#pragma once
// What the main window needs of the data store to open a category, fill the
// results list and compose a species description. One implementation reads
// the record and character files directly; the data store's own procedures
// take its place where they exist.
#include <memory>
#include <string>
#include <vector>

#include "mainwindow/ListRows.h"
#include "matching/Program.h"
#include "platform/Prompter.h"
#include "store/MainServices.h"

namespace mainwindow {

class CategoryBackend {
public:
    virtual ~CategoryBackend() = default;
    // Loads the category named by program.main.CurrentCategory completely
    // (records, names, common marks, character data) and sizes the match
    // arrays. Problems are reported through `prompter`; the category is then
    // empty, never half loaded.
    virtual void RefreshCategory(matching::Program& program, store::MainServices& services,
                                 platform::Prompter& prompter) = 0;
    // The name tables of the loaded category (and of all categories, once built).
    virtual const ListSources& Sources() const = 0;
    // Builds the index of all fifteen categories when it is not built.
    virtual void BuildAllSpeciesIndex(matching::Program& program, store::MainServices& services,
                                      platform::Prompter& prompter) = 0;
    // The description text of species `species` of the loaded category.
    virtual std::string SpeciesDescription(const matching::Program& program, int species) = 0;
    // The description of row `row` of AllSpecies.
    virtual std::string AllListDescription(const matching::Program& program, int row) = 0;
};

// Reads "<code>.txt" and "<code>Data.dta" of the data folder.
std::unique_ptr<CategoryBackend> MakeRecordFileBackend();

}  // namespace mainwindow
