#pragma once
// Opening another category, in two steps around the change of
// CurrentCategory: PrepareCategoryChange ends what belongs to the old
// category (match commands, glossary mode, secondary windows, and, leaving
// the gilled category, the browse pages and all-species index that need its
// tables); ChangeCategory loads the new one with its character data and
// empty match arrays.
//
//   PrepareCategoryChange(program, services, prompter);
//   program.main.CurrentCategory = chosen;
//   ChangeCategory(program, services, prompter);  // false: CurrentCategory is back on the loaded one
#include "matching/Program.h"
#include "platform/Prompter.h"
#include "store/MainServices.h"
#include "store/StoreContext.h"

namespace matching {

// The main-window operations the switch calls.
class CategorySwitchServices : public store::MainServices {
public:
    // Disables the Match and List commands that act on a match (change it,
    // its reports, common-only and all-species matching, revert to genus,
    // undo, the list of matched species).
    virtual void DisableMatchMenus() = 0;
    // Hides the Reduce button and the caption of the percent used.
    virtual void HideReduceControls() = 0;
    virtual void LeaveGlossaryMode() = 0;
    virtual void UnloadSecondaryForms() = 0;
};

store::StoreContext MakeStoreContext(Program& program, store::MainServices& services, platform::Prompter& prompter);

// Called while CurrentCategory still holds the old category.
void PrepareCategoryChange(Program& program, CategorySwitchServices& services, platform::Prompter& prompter);

// Called after CurrentCategory holds the new category. Resets the list kind,
// the entry mode and the filters, loads the category and its character data
// and re-creates the match arrays for it. When the record file cannot be
// read the user is told, CurrentCategory goes back to the category still
// loaded, and the result is false.
bool ChangeCategory(Program& program, CategorySwitchServices& services, platform::Prompter& prompter);

// Reloads the current category (after an edit, another common list, ...)
// and keeps the current match; the match arrays are re-created only when the
// species count changed.
bool RefreshCurrentCategory(Program& program, store::MainServices& services, platform::Prompter& prompter);

}  // namespace matching
