#pragma once
// Opening another category, in two steps: PrepareCategoryChange ends what
// belongs to the old category (match commands, glossary mode, secondary
// windows, and, leaving the gilled category, the browse pages and
// all-species index that need its tables); ChangeCategory loads the new one
// with its character data and empty match arrays and makes it current.
//
//   PrepareCategoryChange(program, services, prompter);
//   ChangeCategory(program, chosen, services, prompter);  // false: the loaded one stays current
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

// Resets the list kind, the entry mode and the filters, loads `chosen` and
// its character data, makes it current in one step and re-creates the match
// arrays for it. When the record file cannot be read the user is told, the
// loaded category stays current (with none loaded yet, `chosen` becomes
// current without tables), and the result is false.
bool ChangeCategory(Program& program, store::CategoryIndex chosen, CategorySwitchServices& services,
                    platform::Prompter& prompter);
// The same for a caller that has already set CurrentCategory to the chosen
// category; on failure CurrentCategory goes back to the one still loaded.
bool ChangeCategory(Program& program, CategorySwitchServices& services, platform::Prompter& prompter);

// Reloads the current category (after an edit, another common list, ...)
// and keeps the current match; the match arrays are re-created only when the
// species count changed.
bool RefreshCurrentCategory(Program& program, store::MainServices& services, platform::Prompter& prompter);

}  // namespace matching
