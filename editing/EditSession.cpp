/*
 * Tracks one edit as a few flags and works out from them, and from the mode the caller passes in,
 * whether a description or characters still need asking about. Begin and change calls prepare and
 * set the flags; save, settle and abandon calls move them on. Fields being open links the two
 * halves: typing counts only while they are open, and a new species' characters are asked about
 * only once they are closed.
 */
#include "editing/EditSession.h"

#include <algorithm>

#include "matching/MatchState.h"

namespace editing {

namespace {

using store::kFalse;
using store::kTrue;

bool EditsCharacters(std::int16_t mode) { return mode == matching::AddSpecies || mode == matching::ChangeCharacters; }

bool WritesDescription(std::int16_t mode) { return mode == matching::AddSpecies || mode == matching::EditDescription; }

}  // namespace

void EditSession::BeginCharacters() { charactersChanged_ = false; }

// Does not open the fields: until OpenFields runs, ChangeField drops what is typed.
void EditSession::BeginDescription() {
    fieldChanged_.fill(kFalse);
    charactersChanged_ = false;
    descriptionPending_ = true;
}

void EditSession::OpenFields() {
    fieldChanged_.fill(kFalse);
    fieldsOpen_ = true;
}

void EditSession::ChangeCharacters(std::int16_t mode) {
    if (EditsCharacters(mode)) charactersChanged_ = true;
}

// The flag follows the latest comparison, so typing a value and then restoring it leaves the field
// unchanged.
void EditSession::ChangeField(int index, bool differs) {
    if (!FieldsOpen() || index < 0 || index >= static_cast<int>(fieldChanged_.size())) return;
    fieldChanged_[static_cast<std::size_t>(index)] = differs ? kTrue : kFalse;
}

void EditSession::ClearFields() { fieldChanged_.fill(kFalse); }

void EditSession::StepSpecies(std::int16_t mode) {
    if (mode == matching::ChangeCharacters) stepped_ = true;
}

void EditSession::CharactersSaved() { charactersSaved_ = true; }

// After a failed save the fields stay open, and the pending mark that DescriptionAnswered cleared
// is set again.
void EditSession::EndDescriptionSave(bool saved) {
    // Not stored: later changes of the fields count too, and leaving asks.
    if (saved) fieldsOpen_ = false;
    else descriptionPending_ = true;
}

void EditSession::CategoryReread() { listOutdated_ = true; }

bool EditSession::TakeListOutdated() {
    const bool outdated = listOutdated_;
    listOutdated_ = false;
    return outdated;
}

// The returned hold raises settling_, so a nested call gets no value until that hold is destroyed.
std::optional<EditSession::Hold> EditSession::Settle() {
    if (settling_ > 0) return std::nullopt;
    return Hold(settling_);
}

void EditSession::DescriptionAnswered() { descriptionPending_ = false; }

void EditSession::SettleFailed() { stepped_ = false; }

void EditSession::CharactersSettled() { charactersChanged_ = false; }

void EditSession::Settled() {
    stepped_ = false;
    charactersChanged_ = false;
    charactersSaved_ = false;
}

// The changed-field flags stay as they are; ClearFields, OpenFields or BeginDescription resets
// them.
void EditSession::Abandon() {
    descriptionPending_ = false;
    fieldsOpen_ = false;
    charactersChanged_ = false;
}

bool EditSession::AsksAboutDescription(std::int16_t mode) const { return WritesDescription(mode) && descriptionPending_; }

bool EditSession::AsksAboutCharacters(std::int16_t mode) const {
    // A new species has characters to store only once its record exists,
    // that is once its description was saved (it is then the current species).
    const bool ownsSpecies = mode == matching::ChangeCharacters || (mode == matching::AddSpecies && !fieldsOpen_);
    return ownsSpecies && charactersChanged_ && !charactersSaved_;
}

bool EditSession::FieldsEdited() const {
    return std::find(fieldChanged_.begin(), fieldChanged_.end(), kTrue) != fieldChanged_.end();
}

bool EditSession::FieldChanged(int index) const {
    return index >= 0 && index < static_cast<int>(fieldChanged_.size()) &&
           fieldChanged_[static_cast<std::size_t>(index)] == kTrue;
}

}  // namespace editing
