#include "matching/CategorySwitch.h"

#include "store/AllSpecies.h"
#include "store/CategoryLoad.h"
#include "store/KeyArrays.h"
#include "store/ListMode.h"

namespace matching {

store::StoreContext MakeStoreContext(Program& program, store::MainServices& services, platform::Prompter& prompter) {
    return store::StoreContext{program.main, program.settings, program.category, services, prompter};
}

void PrepareCategoryChange(Program& program, CategorySwitchServices& services, platform::Prompter& prompter) {
    store::StoreContext ctx = MakeStoreContext(program, services, prompter);
    if (program.main.CurrentCategory == store::kGilled) store::PrepareLeavingGilled(ctx);
    services.DisableMatchMenus();
    services.HideReduceControls();
    program.match.MatchMade = kFalse;
    services.LeaveGlossaryMode();
    services.UnloadSecondaryForms();
}

bool ChangeCategory(Program& program, store::CategoryIndex chosen, CategorySwitchServices& services,
                    platform::Prompter& prompter) {
    store::StoreContext ctx = MakeStoreContext(program, services, prompter);
    program.main.CurrentListMode = store::ListCategory;
    program.match.EntryMode = Identify;
    program.match.GenusFilter.clear();
    program.match.FamilyFilter.clear();
    program.match.SearchText.clear();
    // A species index means nothing in another category: a comparison
    // armed before the switch ends, and no species stays picked for it.
    program.main.CompareArmed = kFalse;
    program.main.PickedSpecies = -1;
    auto loaded = store::LoadCategory(ctx, chosen);
    if (!loaded) {
        // With no category loaded yet (at start-up) there is none to stay on.
        if (program.category.LoadedCategory < 0) program.main.CurrentCategory = chosen;
        return false;
    }
    store::ReadCharacters(ctx, *loaded);
    store::MakeCurrent(ctx, std::move(*loaded));
    // Arrays of the new category, also when it has no species: arrays sized
    // for the old category would be read past the new one's end.
    program.match.RecreateMatchArrays(program.category.SpeciesCount);
    return true;
}

bool ChangeCategory(Program& program, CategorySwitchServices& services, platform::Prompter& prompter) {
    if (ChangeCategory(program, program.main.CurrentCategory, services, prompter)) return true;
    if (program.category.LoadedCategory >= 0) program.main.CurrentCategory = program.category.LoadedCategory;
    return false;
}

bool RefreshCurrentCategory(Program& program, store::MainServices& services, platform::Prompter& prompter) {
    store::StoreContext ctx = MakeStoreContext(program, services, prompter);
    if (!store::RefreshCategory(ctx)) return false;
    if (program.match.MatchFlags.size() != static_cast<std::size_t>(program.category.SpeciesCount))
        program.match.RecreateMatchArrays(program.category.SpeciesCount);
    return true;
}

}  // namespace matching
