#pragma once
// One edit of species data on the entry form, from the moment the form
// offers a species' characters or description fields to the moment they are
// saved or dropped. The form reports what the user changed, the save steps
// report what they stored, the save question settles the edit; each asks the
// session what may happen next (is there anything to ask about, may the form
// unload, is typing an edit) instead of reading and writing flags of its own.
//
// The form's mode (MatchState::EntryMode) says which edit the form holds. The
// session does not keep a copy of it: the operations and questions whose
// answer depends on it take it as an argument, so the two never disagree.
#include <cstdint>
#include <optional>

#include "editing/RecordLayout.h"

namespace editing {

class EditSession {
public:
    // Holds a count up while it lives; the count goes down again however the
    // scope is left, an exception included.
    class Hold {
    public:
        Hold(Hold&& other) noexcept : count_(other.count_) { other.count_ = nullptr; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        Hold& operator=(Hold&&) = delete;
        ~Hold() {
            if (count_) --*count_;
        }

    private:
        friend class EditSession;
        explicit Hold(int& count) : count_(&count) { ++*count_; }
        int* count_;
    };

    // --- Begin ---
    // The form shows a species' characters to change (Change Species
    // Characters, or a new species' characters after its description): the
    // boxes as loaded are no change.
    void BeginCharacters();
    // A description is to be written (Add New Species, Edit Description): it
    // is asked about before anything replaces it, no field counts as changed,
    // and neither do the ticks made so far.
    void BeginDescription();
    // The description fields now on the form are what the edit starts from:
    // no field counts as changed, and typing in them from now on does.
    void OpenFields();

    // --- Change ---
    // A tick or a size changed while the form is in `mode`: an edit only
    // where the form edits a species' characters.
    void ChangeCharacters(std::int16_t mode);
    // Description field `index` now differs (or no longer differs) from what
    // it was opened with. Ignored while the fields are not open for typing.
    void ChangeField(int index, bool differs);
    // The fields were emptied with the form: none counts as changed.
    void ClearFields();
    // A species arrow (or the species box) moved while the form is in
    // `mode`: in ChangeCharacters the edit moves on with the form, which
    // stays open after the question about the species left.
    void StepSpecies(std::int16_t mode);
    // Texts the program itself puts into the description fields (a record's
    // fields, their checked form) are no typing: while the returned hold
    // lives, ChangeField is ignored.
    [[nodiscard]] Hold PutFields() { return Hold(putting_); }

    // --- Save ---
    // The characters on the form were stored.
    void CharactersSaved();
    // DONE's save ended. Stored: the fields are closed, typing in them is no
    // longer an edit. Not stored: the description is still to be asked about.
    void EndDescriptionSave(bool saved);
    // A change found the category's files changed by another running copy
    // and read them again: the results list names species by their old
    // places and must be shown anew.
    void CategoryReread();
    // Whether the list must be shown anew because of a re-read; asking
    // clears it, so that one refill answers it.
    bool TakeListOutdated();

    // --- Settle (the save question) ---
    // Starts settling the edit. No value while one settles already (the
    // form's own unload within the question) or while the edit is kept as it
    // is: such a call asks nothing and leaves everything as it is.
    [[nodiscard]] std::optional<Hold> Settle();
    // Keeps the edit as it is, unasked, while the hold lives: a refill of the
    // results list that picks no species of its own asks nothing.
    [[nodiscard]] Hold KeepUnsettled() { return Hold(settling_); }
    // The question about the description is answered: by the save question,
    // by CANCEL, or by DONE's save beginning (what the save leads to, a list
    // refill or an unload, must not ask it again).
    void DescriptionAnswered();
    // A save the user asked for failed: the edit stays, unsaved, and the
    // species arrow that led to the question does not count.
    void SettleFailed();
    // The question about the characters was answered and acted on.
    void CharactersSettled();
    // Settling is over: nothing is left to ask about the characters.
    void Settled();

    // --- Abandon ---
    // The form unloads: whatever it held is no longer asked about.
    void Abandon();

    // --- What may happen next ---
    // Settling in `mode` asks about the description first.
    bool AsksAboutDescription(std::int16_t mode) const;
    // Settling in `mode` asks whether to save the species' characters: they
    // changed and were not stored, and the form edits an existing species (a
    // new one only once its description is saved and its record exists).
    bool AsksAboutCharacters(std::int16_t mode) const;
    // After the question about the characters the form unloads, unless a
    // species arrow moved the edit on.
    bool UnloadsAfterSettle() const { return !stepped_; }
    // Typing in a description field counts as an edit.
    bool FieldsOpen() const { return fieldsOpen_ && putting_ == 0; }
    bool Settling() const { return settling_ > 0; }

    // --- What the edit holds ---
    bool CharactersChanged() const { return charactersChanged_; }
    bool CharactersStored() const { return charactersSaved_; }
    bool DescriptionPending() const { return descriptionPending_; }
    // Any field differs from what it was opened with.
    bool FieldsEdited() const;
    bool FieldChanged(int index) const;
    const ChangedFlags& ChangedFields() const { return fieldChanged_; }
    bool Stepped() const { return stepped_; }
    bool ListOutdated() const { return listOutdated_; }

private:
    bool charactersChanged_ = false;
    bool charactersSaved_ = false;
    bool descriptionPending_ = false;
    bool fieldsOpen_ = false;
    ChangedFlags fieldChanged_{};
    bool stepped_ = false;
    bool listOutdated_ = false;
    int settling_ = 0;
    int putting_ = 0;
};

}  // namespace editing
