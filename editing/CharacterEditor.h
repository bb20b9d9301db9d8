#pragma once
// Storing what the entry form holds for one species: its ticked characters
// and its size boxes. Every size box is read and checked before anything is
// stored, so a bad number leaves the tables, the character file and the logs
// as they were, and the form as the user filled it.
//
// The character logs, appended to and never cut: "Sorvanta_Added.dta" (the
// sizes line and the characters line of a new species) and
// "Sorvanta_Changed.dta" (the listed name, then the two lines).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editing/EditingState.h"

namespace editing {

inline constexpr const char* kCharactersAddedLog = "Sorvanta_Added.dta";
inline constexpr const char* kCharactersChangedLog = "Sorvanta_Changed.dta";

inline constexpr const char* kSelectSpeciesFirst = "Select a species first";
inline constexpr const char* kNotANumber = "A measurement box contains an expression that is not a number.";
inline constexpr const char* kRegionalHint =
    "Your Windows regional settings may expect\r\na comma (,) in place of a decimal point (.).";

// The form's matching data as the user left it: the size boxes' texts in box
// order and the check boxes' values in character order.
struct CharacterEntry {
    std::vector<std::string> Sizes;
    std::vector<std::int16_t> Checks;
};

// A size as stored: values above 1000 lose whole thousands until they are
// 1000 or less (1250 -> 250, 2000 -> 1000).
float ReduceSize(float value);

// Every size box read as a number, reduced. On the first box that is not a
// number: no value, and `message` holds what to tell the user (the
// regional-settings hint when the text holds a point).
std::optional<std::vector<float>> ParseSizeBoxes(const std::vector<std::string>& texts, std::string& message);

// The log lines: each size as "0000.000" with `decimalMark`, each character
// as one digit.
std::string SizesLine(const std::vector<float>& sizes, char decimalMark = '.');
std::string CharactersLine(const std::vector<std::int16_t>& checks);

// SAVE CHANGES (or Yes to the save question): in AddSpecies, ChangeCharacters
// and EditDescription mode the entry becomes the current species' row, the
// character file and the mode's log are written as one change, and the edit
// session counts the characters saved. False, with the reason shown, when
// nothing was stored: no species chosen, a size box that is not a number, or a file that
// could not be written (with the restore advice).
bool SaveSpeciesCharacters(EditContext& ctx, const CharacterEntry& entry, char decimalMark = '.');

// What the save question runs on the entry form.
struct SavePromptSteps {
    std::function<bool()> SaveCharacters;     // SaveSpeciesCharacters with the form's entry; false: nothing stored
    std::function<void()> UnloadIfNoArrow;    // unload the form unless a species arrow moved
    std::function<bool()> DescriptionDone;    // DONE: check and save the description fields; false: not saved
    std::function<void()> DescriptionCancel;  // CANCEL: drop them
};

// Asked before anything leaves or replaces the current edit. Unsaved
// description fields are asked about first, while the form still holds
// them; then changed characters of an existing species ("Do you want to save
// any changes you have made to species data?"), and the form is unloaded
// unless a species arrow moved. A call made while one runs (the form's own
// unload) does nothing and gives true.
//
// False when the user asked to save and the save failed (a field the check
// refused, a size that is not a number, a file that could not be written):
// the form, its species and what the user filled in stay as they are, the
// edit still counts as unsaved, and the caller must not go on with what
// would replace it (a pick, a close, a category switch, a new match).
bool PromptSaveChanges(EditContext& ctx, const SavePromptSteps& steps);

}  // namespace editing
