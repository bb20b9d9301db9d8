#include "entryforms/defs/FormOperations.h"

namespace entryforms::defs {

void GoodCharactersOn(const EntryFormDefinition& form, entryforms::EntryFormControls& controls) {
    for (int i = 0; i < form.CharacterCount(); ++i)
        if (!form.IsGoodCharacter(i)) controls.SetEnabled(entryforms::check(i), false);
}

void GoodCharactersOff(const EntryFormDefinition& form, entryforms::EntryFormControls& controls) {
    for (int i = 0; i < form.CharacterCount(); ++i) controls.SetEnabled(entryforms::check(i), true);
}

std::vector<std::string> PageCaptions(const EntryFormDefinition& form) {
    std::vector<std::string> captions;
    for (const TabPage& page : form.TabPages) captions.push_back(page.Caption);
    return captions;
}

}  // namespace entryforms::defs
