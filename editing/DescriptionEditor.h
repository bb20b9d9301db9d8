#pragma once
// Editing a species' description on its category's entry form: the fields
// filled from its record, and the save after DONE, which rewrites the record
// in place or moves it when its name (or its "XX" mark) changed.
//
// What the window does around these calls:
//   Edit Description: PromptSaveChanges; fields = BeginEditDescription(ctx);
//     ResetEntryForm; show DONE (default) and CANCEL and the field frame;
//     put the fields into the form; open them for typing; show the form.
//   DONE: ValidateSpeciesFields (show the normalised fields again); when it
//     passes, the description question is answered; outcome =
//     SaveEditedDescription; then act on the outcome (below); the fields close.
#include <cstdint>
#include <optional>

#include "editing/EditingState.h"
#include "editing/RecordLayout.h"

namespace editing {

// Puts the form into EditDescription mode (the edit session begins a
// description, no field changed yet), remembers whether NOTES begins with "XX", and
// gives the fields of the current species' record. The record is the one
// last shown when it belongs to the current species, else it is read from
// the file. No value when no species is current or its record cannot be read.
std::optional<DescriptionFields> BeginEditDescription(EditContext& ctx);

// What the window does after a save.
struct DescriptionSaveOutcome {
    bool Saved = false;               // false: nothing was written; the form and its fields stay
    std::int16_t SelectSpecies = -1;  // the species the results list selects afterwards (-1 none)
    bool ListCategory = false;        // list the category by Latin names first
    bool ShowList = false;            // refill the results list
    bool PrepareForCharacters = false;  // a new species: the form asks for its characters next
    bool UnloadForm = false;          // unload the entry form
};

// DONE after a successful check. In EditDescription mode: a changed name or
// a flipped "XX" mark rewrites the record in place when it keeps its place
// among its neighbours, else moves it (renaming its photos and list entries
// when the name changed); otherwise only the changed fields' record is
// rewritten and what they affect reloaded (English names, family and order,
// the NOTES regions). In any other mode a new species is added.
DescriptionSaveOutcome SaveEditedDescription(EditContext& ctx, const DescriptionFields& fields);

}  // namespace editing
