#pragma once
// The behaviour every entry form shares. Each event of a form arrives here
// with its arguments; every procedure acts on the form of the current
// category, reached by control name and index, so one procedure serves all
// fifteen forms, on the screen or headless.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editing/EditSession.h"
#include "entryforms/EntryForms.h"
#include "entryforms/FormHost.h"
#include "entryforms/FormState.h"
#include "entryforms/EntryFormControls.h"
#include "matching/Program.h"
#include "platform/Prompter.h"

namespace entryforms {

inline constexpr int kEnterKey = 13;
inline constexpr int kBackspaceKey = 8;

// Texts of the three filter boxes.
inline constexpr const char* kWillShowOnly = "Will Show only Species of ";
inline constexpr const char* kWillShowWith = "Will Show Species with ";
inline constexpr const char* kGenusHint = "To narrow to 1 genus, type and press Enter";
inline constexpr const char* kFamilyHint = "To narrow to 1 family, type and press Enter";
inline constexpr const char* kSearchHint = "To search for a word, type word, press Enter";

class Framework : public entryforms::EntryFormEvents {
public:
    Framework(matching::Program& program, FormState& state, editing::EditSession& session, FormHost& host,
              EntryForms& forms, platform::Prompter& prompter);
    ~Framework() override;

    matching::Program& program() { return program_; }
    FormState& state() { return state_; }

    // The current category's form; touching an unloaded form loads it from
    // its design (the load steps and the layout's texts run).
    entryforms::EntryFormControls& Form();
    const FormDesign& Design();
    bool FormLoaded() const;
    // Unloads the current category's form (runs EntryFormUnload first).
    // False when the form stays: a save asked for on the way failed.
    bool UnloadForm();
    // Unloads every loaded form (the main window's UnloadSecondaryForms);
    // false, as above, when the current one stays.
    bool UnloadAllForms();
    // Shows the current form, modeless, owned by the main window.
    void ShowForm();

    // Events raised by the form's controls.
    void Click(const ControlRef& control) override;
    void Change(const ControlRef& control) override;

    // --- Entry form and its events ---
    void CancelAddFields();
    void AddFieldsDone() { SaveAddedFields(); }
    // DONE's work: true when the description was checked and stored.
    bool SaveAddedFields();
    void SaveSpeciesChanges();
    void UndoSpeciesChanges();
    // False when the unload must not happen (a save failed on the way).
    bool EntryFormUnload();
    void UnloadUnlessArrow();
    void EnableAllCharacters();
    void MarkFieldChanged(int index);
    // Methods other subsystems call by name on the current form.
    void cmdShowMatches_Click() { ShowMatches(); }
    void UnloadIfNoArrow() { UnloadUnlessArrow(); }
    bool cmdAddFieldsDone_Click() { return SaveAddedFields(); }
    void cmdAddFieldsCancel_click() { CancelAddFields(); }
    void GoodCharactersOn();
    void GoodCharactersOff();

    // --- Character clicks and click modes ---
    void CharacterClick(int index);
    void CharacterRightClick(int index, int button);
    // Right button released over description label `index`.
    void lblAddSpeciesLabel_MouseUp(int index, int button);
    void ArmRequired();
    void ArmNever();
    void ArmLinkOr();
    void ArmLinkAnd();
    void RestoreLastMatch();
    void ColourLastMatch();
    // Toggles a character box as a swatch or picture press does.
    void ToggleCharacter(int character);
    // A press on frame `frame` at (x, y) twips from its corner: its swatch grid.
    void Frame_MouseDown(int frame, float x, float y);
    // A press on a shape picture at (x, y) twips from its corner.
    void Picture_MouseDown(const std::string& picture, float x, float y);
    void Picture_Click(const std::string& picture);

    // --- Measurement, spin and percent boxes ---
    void SpinButtonDown(int index, bool shift);
    void SpinButtonUp(int index);
    void SpinTimerTick();
    void SizeChanged(int index);
    void SelectSizeText(int index);
    void SizeGotFocus(int index) { SelectSizeText(index); }
    void FilterSizeKey(int index, int& key);
    void ClearSizeRequired(int index);
    void SelectPercentText();
    void FilterPercentKey(int& key);
    void PercentDown();
    void PercentUp();

    // --- Show matches, filter boxes and species navigation ---
    void ShowMatches();
    // The criteria the form's controls hold now, with the marks the
    // character clicks set.
    matching::MatchCriteria ReadCriteria();
    // Runs a match again on kept criteria (the Match menu's reruns, Reduce %):
    // the form is unloaded, the filter boxes' texts set the filters as SHOW
    // MATCHES sets them, and the match runs at `percentText` (lowered until
    // more species match than in the last match when `reduce`).
    void Rematch(const matching::MatchCriteria& criteria, const std::string& percentText, bool reduce);
    // The last match again, at the percent it was made at.
    void RematchLastMatch();
    // Revert to Genus Only: a new match at 100 % on nothing but the genus
    // filter `genus`, made without the form.
    void RevertToGenusOnly(std::string genus);
    void SpeciesBoxKeyPress(int& key);
    void FamilyBoxKeyPress(int& key);
    void SearchBoxKeyPress(int& key);
    void SelectSpeciesText();
    void SelectSearchText();
    void SelectFamilyText();
    void FirstSpecies();
    void PreviousSpecies();
    void NextSpecies();
    void LastSpecies();

    // --- Entry-form states for matching and browsing ---
    void ResetEntryForm();
    void LoadSpeciesIntoForm();
    void ColourMatchedCharacters();
    void ShowSpeciesCharactersMode();

    // --- Species editing on the form (EditModes.cpp) ---
    // Change Species Characters: the current species' stored characters
    // with SAVE CHANGES, UNDO CHANGES and the species arrows.
    void ShowChangeCharactersMode();
    // Add New Species: empty description fields over the form, in a plain
    // font of `fieldPoints`, DONE and CANCEL.
    void ShowAddSpeciesMode(int fieldPoints);
    // Edit Description: the fields of the current species with DONE and CANCEL.
    void ShowEditDescriptionMode(const std::vector<std::string>& fields);
    // After a new species' description was stored: the form asks for its
    // characters (SAVE CHANGES), the name locked.
    void ShowNewSpeciesCharacters();
    // What the form holds: the size box texts, the check box values, the
    // description fields.
    std::vector<std::string> SizeTexts();
    std::vector<std::int16_t> CheckValues();
    std::vector<std::string> FieldTexts();
    void PutFieldTexts(const std::vector<std::string>& fields);

    // --- Context help ---
    void ShowWhatsThis();

    // --- The Match menu's steps on the form ---
    // Make A New Match: resets the modes, marks and filters, resets the form,
    // shows the controls of identify mode with the percent at 100, and shows it.
    void MakeANewMatch();
    // Change the Match: the last match back on the form, recoloured.
    void ChangeTheMatch();
    // Shows the controls identify mode uses (tabs, mode buttons, percent,
    // filter boxes, Show Matches).
    void ShowIdentifyControls();

private:
    // What a new match starts from besides the form: identify mode, no
    // armed click, no size marks, filters or character marks.
    void ClearMatchEntry();
    // An index of the program's arrays, which are indexed by int as the
    // controls are.
    static std::size_t U(int i) { return static_cast<std::size_t>(i); }

    void LoadForm(store::CategoryIndex category);
    // The load steps of a form just built or reset (texts, units, tab
    // captions, the first page, the events).
    void RunLoadSteps(entryforms::EntryFormControls& form, store::CategoryIndex category);
    // The unload steps of the loaded form, marked as running so that an
    // unload they cause is not started again.
    bool RunUnloadSteps();
    // The unload steps, then the loaded form back in its design state, as an
    // unload and a load would leave it. False when no form was loaded.
    bool ResetLoadedForm();
    void SetCheckGuarded(int i, std::int16_t value);
    void ApplyMode(int i, bool reChecked);
    void Dissolve(int i, entryforms::Colour colour);
    void LinkStep(int i, bool orLink, bool withCancel, bool requiredRow);
    void PlainStep(int button);
    // One press of a percent arrow: the next value by `step`, or a beep.
    void StepPercent(std::optional<int> (*step)(int));
    void SetSizeText(int box, const std::string& text);
    void ArmCommon();
    void NavigateTo(int row);
    // Enter on a genus or family name the category does not hold.
    void RefuseUnknownFilterName(const std::string& what, const char* box, const std::string& typed);
    // The first step of SHOW MATCHES and of a rerun: a new match makes every
    // species a candidate again and takes back Undo and Revert to Genus Only.
    void BeginMatch();
    // The match on `criteria` with the form's percent box and progress bar.
    void RunMatchOnForm(const matching::MatchCriteria& criteria);
    // Checks, size boxes, filter boxes, word options and percent as `criteria`
    // hold them; each change raises its control's event.
    void PutCriteriaOnForm(const matching::MatchCriteria& criteria);
    bool IsOtherForm();

    matching::Program& program_;
    FormState& state_;
    editing::EditSession& session_;
    FormHost& host_;
    EntryForms& forms_;
    platform::Prompter& prompter_;
    bool unloading_ = false;
    // The description fields as the editing mode opened them: a field is
    // changed while its text differs from its entry here.
    std::vector<std::string> loadedFields_;
};

}  // namespace entryforms
