// The entry form's species-editing modes: changing a species' characters,
// adding a species, editing a description. The form shows and collects;
// storing is the species editor's.
#include "entryforms/Framework.h"

namespace entryforms {

namespace {

constexpr const char* kArrows[] = {"cmdTextSpeciesStart", "cmdTextSpeciesPrevious", "cmdTextSpeciesNext",
                                   "cmdTextSpeciesEnd"};

void ShowFieldPanel(EntryFormControls& form) {
    form.SetVisible(Named("cmdAddFieldsDone"), true);
    form.SetDefaultButton(Named("cmdAddFieldsDone"));
    form.SetVisible(Named("cmdAddFieldsCancel"), true);
    form.SetTop(Named("Frame4"), 0);
    form.SetLeft(Named("Frame4"), 0);
    form.SetVisible(Named("Frame4"), true);
}

}  // namespace

void Framework::ShowChangeCharactersMode() {
    program_.match.EntryMode = matching::ChangeCharacters;
    ResetEntryForm();
    EntryFormControls& form = Form();
    form.SetVisible(Named("chkMatchCase"), false);
    form.SetVisible(Named("chkWholeWord"), false);
    form.SetVisible(Named("cmdSaveChanges"), true);
    form.SetDefaultButton(Named("cmdSaveChanges"));
    form.SetVisible(Named("cmdUndoChanges"), true);
    form.SetVisible(Named("SSTab1"), true);
    const store::MainState& main = program_.main;
    if (main.CurrentSpecies >= 0 && main.CurrentSpecies < static_cast<int>(program_.category.LatinNames.size()))
        form.SetText(Named("TextSpecies"), program_.category.LatinNames[U(main.CurrentSpecies)]);
    form.SetVisible(Named("TextSpecies"), true);
    for (const char* name : kArrows) form.SetVisible(Named(name), true);
    form.SetVisible(Named("lblChoose"), true);
    form.SetText(Named("lblChoose"), IsOtherForm() ? "NO MATCHING DATA IN OTHER CATEGORY.  YOU MAY BROWSE SPECIES"
                                                   : "MATCHING DATA (NOT A CHARACTER LIST).  YOU MAY EDIT CHECKBOXES");
    LoadSpeciesIntoForm();
    session_.BeginCharacters();
    ShowForm();
}

void Framework::ShowAddSpeciesMode(int fieldPoints) {
    program_.match.EntryMode = matching::AddSpecies;
    ResetEntryForm();
    EntryFormControls& form = Form();
    form.SetText(Named("lblChoose"), "CHECK OFF CHARACTERISTICS OF THE NEW SPECIES");
    form.SetVisible(Named("lblChoose"), true);
    ShowFieldPanel(form);
    const int fields = static_cast<int>(Design().DescriptionFields.size());
    for (int i = 0; i < fields; ++i) {
        form.SetText({"txtAddSpeciesText", i}, "");
        form.SetFont({"txtAddSpeciesText", i}, "Times New Roman", fieldPoints);
    }
    loadedFields_.assign(static_cast<std::size_t>(fields), std::string());
    // The window puts the focus on the first field.
    ShowForm();
    session_.BeginDescription();
    session_.OpenFields();
}

void Framework::ShowEditDescriptionMode(const std::vector<std::string>& fields) {
    ResetEntryForm();
    EntryFormControls& form = Form();
    ShowFieldPanel(form);
    // The fields first, then typing counts: putting them in is no edit.
    PutFieldTexts(fields);
    loadedFields_ = FieldTexts();
    session_.OpenFields();
    ShowForm();
}

void Framework::ShowNewSpeciesCharacters() {
    // The description is stored: typing in its fields is no edit now.
    session_.EndDescriptionSave(true);
    if (IsOtherForm()) {
        UnloadForm();
        return;
    }
    // From whatever state the form is in (rebuilt by the list's refill, it
    // shows the controls of a match): only what this step names shows.
    ResetEntryForm();
    EntryFormControls& form = Form();
    for (const char* name : {"chkMatchCase", "chkWholeWord", "lblPercent", "Frame4", "cmdAddFieldsDone",
                             "cmdAddFieldsCancel"})
        form.SetVisible(Named(name), false);
    form.SetVisible(Named("SSTab1"), true);
    form.SetText(Named("TextSpecies"), program_.main.CurrentSpeciesName);
    form.SetLocked(Named("TextSpecies"), true);
    form.SetVisible(Named("TextSpecies"), true);
    form.SetText(Named("lblChoose"),
                 " FILL IN THE CHARACTERISTICS OF THE SPECIES YOU ARE ADDING, THEN CLICK 'SAVE CHANGES'. ");
    form.SetVisible(Named("lblChoose"), true);
    form.SetVisible(Named("cmdSaveChanges"), true);
    form.SetDefaultButton(Named("cmdSaveChanges"));
    form.SetVisible(Named("cmdUndoChanges"), true);
    LoadSpeciesIntoForm();
    // The boxes just loaded are the stored ones: nothing to ask about yet.
    session_.BeginCharacters();
    ShowForm();
}

std::vector<std::string> Framework::SizeTexts() {
    std::vector<std::string> texts;
    if (IsOtherForm()) return texts;
    EntryFormControls& form = Form();
    for (int k = 0; k < Design().MeasurementCount(); ++k) texts.push_back(form.Text(size(k)));
    return texts;
}

std::vector<std::int16_t> Framework::CheckValues() {
    std::vector<std::int16_t> values;
    if (IsOtherForm()) return values;
    EntryFormControls& form = Form();
    for (int i = 0; i < Design().CharacterCount(); ++i) values.push_back(form.Value(check(i)));
    return values;
}

std::vector<std::string> Framework::FieldTexts() {
    std::vector<std::string> texts;
    EntryFormControls& form = Form();
    for (std::size_t i = 0; i < Design().DescriptionFields.size(); ++i)
        texts.push_back(form.Text({"txtAddSpeciesText", static_cast<int>(i)}));
    return texts;
}

void Framework::PutFieldTexts(const std::vector<std::string>& fields) {
    EntryFormControls& form = Form();
    const auto putting = session_.PutFields();
    const std::size_t n = std::min(fields.size(), Design().DescriptionFields.size());
    for (std::size_t i = 0; i < n; ++i) form.SetText({"txtAddSpeciesText", static_cast<int>(i)}, fields[i]);
}

}  // namespace entryforms
