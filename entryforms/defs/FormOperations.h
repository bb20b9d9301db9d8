#pragma once
// The operations every form with characters carries for its definition:
// good characters only on and off, and the page captions its SetTabs copies.
#include <string>
#include <vector>

#include "entryforms/defs/EntryFormDefinition.h"
#include "entryforms/EntryFormControls.h"

namespace entryforms::defs {

// Disables every check box outside the form's GoodCharacterSet; boxes in the
// set are not touched (one that something else disabled stays disabled).
void GoodCharactersOn(const EntryFormDefinition& form, entryforms::EntryFormControls& controls);
// Enables every check box of the form.
void GoodCharactersOff(const EntryFormDefinition& form, entryforms::EntryFormControls& controls);
// The captions of the form's pages in order: what SetTabs stores in
// TabCaptions 0 .. N - 1 on a form whose CopiesTabCaptions is true.
std::vector<std::string> PageCaptions(const EntryFormDefinition& form);

}  // namespace entryforms::defs
