// The Advanced menu's species items and the species editor's steps the entry
// form runs: they read the form into plain records, call the editor and put
// the list and the form back in step with what was stored.
#include <QAction>
#include <QLocale>
#include <QSignalBlocker>
#include <algorithm>

#include "editing/CharacterEditor.h"
#include "editing/CommonLists.h"
#include "editing/DescriptionEditor.h"
#include "editing/SpeciesWriter.h"
#include "editing/Validation.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SimpleComboBox.h"
#include "platform/gui/QtText.h"

namespace mainwindow {

namespace {

constexpr const char* kCloseOthers = "Make sure you close any other instances of Fendrel!";

bool Confirmed(platform::Prompter& prompter, const std::string& text) {
    return prompter.MsgBox(text, platform::Buttons::OkCancel) != platform::Answer::Cancel;
}

// "You are about to delete a species completely." with the species and its
// category, then the warning about other running copies.
std::string DeleteQuestion(const std::string& species, const std::string& category) {
    return std::string("You are about to delete a species completely.") + "\n\r\n\r" + species + " (" + category +
           ")\n\r\n\r" + kCloseOthers;
}

editing::DescriptionFields ToFields(const std::vector<std::string>& texts) {
    editing::DescriptionFields fields;
    std::copy_n(texts.begin(), std::min(texts.size(), fields.size()), fields.begin());
    return fields;
}

}  // namespace

editing::EditContext MainWindow::SpeciesEditContext() { return {program_, editing_, *this, prompter_}; }

void MainWindow::mnuAdvanced_Click() {
    const char* items[] = {"mnuAdvancedEditDescription", "mnuAdvancedAddNewSpecies", "mnuAdvancedDeleteSpecies",
                           "mnuAdvancedShowSpeciesCharacters", "mnuAdvancedChangeSpeciesCharacters"};
    for (const char* item : items) Action(item)->setEnabled(false);
    if (!IsSpeciesKind(program_.main.CurrentListMode)) return;
    Action("mnuAdvancedAddNewSpecies")->setEnabled(program_.settings.ShowCommonOnly != store::kTrue);
    if (results_->comboBox1()->ListIndex() < 0) return;
    for (const char* item : {"mnuAdvancedDeleteSpecies", "mnuAdvancedEditDescription", "mnuAdvancedShowSpeciesCharacters",
                             "mnuAdvancedChangeSpeciesCharacters"})
        Action(item)->setEnabled(true);
}

void MainWindow::mnuAdvancedShowSpeciesCharacters_Click() {
    if (!framework_) return;
    formState_.DisarmClickModes();
    framework_->ShowSpeciesCharactersMode();
}

void MainWindow::mnuAdvancedChangeSpeciesCharacters_Click() {
    if (!framework_ || !Confirmed(prompter_, kCloseOthers)) return;
    formState_.DisarmClickModes();
    if (!PromptSaveChanges()) return;
    framework_->ShowChangeCharactersMode();
}

void MainWindow::mnuAdvancedEditDescription_Click() {
    if (!framework_ || !Confirmed(prompter_, kCloseOthers)) return;
    if (!PromptSaveChanges()) return;
    editing::EditContext ctx = SpeciesEditContext();
    auto fields = editing::BeginEditDescription(ctx);
    if (!fields) return;
    framework_->ShowEditDescriptionMode(std::vector<std::string>(fields->begin(), fields->end()));
}

void MainWindow::mnuAdvancedAddNewSpecies_Click() {
    if (!framework_ || !Confirmed(prompter_, kCloseOthers)) return;
    if (!PromptSaveChanges()) return;
    const platform::ScreenValues screen = MeasuredScreen();
    const int points = screen.twipsPerPixelX == 12 && formState_.LargeScreen == 0 ? 10 : 12;
    framework_->ShowAddSpeciesMode(points);
}

void MainWindow::mnuAdvancedDeleteSpecies_Click() {
    if (!IsSpeciesKind(program_.main.CurrentListMode)) return;
    // The species the question names is the one deleted: the current one
    // (the row picked last), whatever the description panes show.
    auto& m = program_.main;
    const auto& latin = program_.category.FullLatinNames;
    if (m.CurrentSpecies < 0 || static_cast<std::size_t>(m.CurrentSpecies) >= latin.size()) {
        prompter_.MsgBox(editing::kSelectSpeciesFirst, platform::Buttons::Ok);
        return;
    }
    const std::string full = latin[static_cast<std::size_t>(m.CurrentSpecies)];
    // Cancel changes nothing: the mode is set only once the user agreed.
    const std::string named = editing::PrimaryLatinName(full);
    if (!Confirmed(prompter_, DeleteQuestion(named, store::CategoryTitle(m.CurrentCategory))))
        return;
    if (!PromptSaveChanges()) return;
    // A save on the way may have added or moved species: the one named goes.
    const auto it = std::find(latin.begin(), latin.end(), full);
    if (it == latin.end()) return;
    m.CurrentSpecies = static_cast<std::int16_t>(it - latin.begin());
    if (static_cast<std::size_t>(m.CurrentSpecies) < program_.category.LatinNames.size())
        m.CurrentSpeciesName = program_.category.LatinNames[static_cast<std::size_t>(m.CurrentSpecies)];
    if (framework_ && !framework_->UnloadForm()) return;
    program_.match.EntryMode = matching::DeleteSpecies;
    editing::EditContext ctx = SpeciesEditContext();
    auto next = editing::DeleteSpecies(ctx);
    if (next) {
        // The list shown here names the species as they are now.
        editing_.Session.TakeListOutdated();
        ShowList();
        SelectSpeciesRow(*next);
    }
    ShowListAfterReread();
}

void MainWindow::mnuAdvancedDataLoc_Click() {
    prompter_.MsgBox(program_.main.DataFolder + "\r\n\r\n" +
                     "This is the location of images, description files, and other data.\r\n"
                     "Rarely, there may be a need to view or alter Sorvanta data directly.");
}

void MainWindow::KeepRowOfCurrentSpecies() {
    const int row = results_->SpeciesRow(program_.main.CurrentSpecies);
    QSignalBlocker quiet(results_->comboBox1());
    results_->comboBox1()->SetListIndex(row);
    results_->SetPickedListIndex(row);
}

void MainWindow::ShowListAfterReread() {
    if (editing_.Session.TakeListOutdated()) RefillListKeepingSpecies();
}

void MainWindow::RefillListKeepingSpecies() {
    const std::int16_t species = program_.main.CurrentSpecies;
    const std::string name = program_.main.CurrentSpeciesName;
    {
        // Refilling asks nothing: whatever the form holds stays on it.
        const auto unasked = editing_.Session.KeepUnsettled();
        ShowList();
    }
    program_.main.CurrentSpecies = species;
    program_.main.CurrentSpeciesName = name;
    KeepRowOfCurrentSpecies();
}

void MainWindow::SelectSpeciesRow(int species) {
    // Cleared first, so that the species' row is picked even when selected.
    results_->comboBox1()->SetListIndex(-1);
    if (const int row = results_->SpeciesRow(species); row >= 0) results_->comboBox1()->SetListIndex(row);
}

// ---- The steps the entry form runs

bool MainWindow::PromptSaveChanges() {
    if (!framework_) return true;
    editing::EditContext ctx = SpeciesEditContext();
    editing::SavePromptSteps steps;
    steps.SaveCharacters = [this] { return SaveSpeciesCharacters(); };
    steps.UnloadIfNoArrow = [this] {
        if (framework_->FormLoaded()) framework_->UnloadIfNoArrow();
    };
    steps.DescriptionDone = [this] { return !framework_->FormLoaded() || framework_->cmdAddFieldsDone_Click(); };
    steps.DescriptionCancel = [this] {
        if (framework_->FormLoaded()) framework_->cmdAddFieldsCancel_click();
    };
    const bool settled = editing::PromptSaveChanges(ctx, steps);
    ShowListAfterReread();
    return settled;
}

bool MainWindow::ValidateSpeciesFields() {
    if (!framework_) return false;
    // A character the files cannot store would be saved as "?".
    auto& form = framework_->Form();
    for (int k = 0; k < static_cast<int>(framework_->Design().DescriptionFields.size()); ++k) {
        const auto foreign = form.CharacterOutsideCodePage({"txtAddSpeciesText", k});
        if (!foreign) continue;
        prompter_.MsgBox(editing::ForeignCharacterMessage(form.Text({"lblAddSpeciesLabel", k}),
                                                          form.Text({"txtAddSpeciesText", k}), foreign->Index,
                                                          foreign->CodePoint),
                         platform::Buttons::Ok);
        return false;
    }
    editing::DescriptionFields fields = ToFields(framework_->FieldTexts());
    const bool ok = editing::ValidateSpeciesFields(program_.main.CurrentCategory, fields, prompter_);
    // The normalised fields go back on the form (putting them there is no edit).
    framework_->PutFieldTexts(std::vector<std::string>(fields.begin(), fields.end()));
    return ok;
}

bool MainWindow::SaveEditedDescription() {
    if (!framework_) return false;
    editing::EditContext ctx = SpeciesEditContext();
    const editing::DescriptionSaveOutcome out =
        editing::SaveEditedDescription(ctx, ToFields(framework_->FieldTexts()));
    if (!out.Saved) {
        // The form keeps what the user filled in, to save again.
        ShowListAfterReread();
        return false;
    }
    // The outcome's own refill shows the list anew; else it is shown below.
    const bool reread = editing_.Session.TakeListOutdated();
    const std::int16_t mode = program_.match.EntryMode;
    const std::string name = program_.main.CurrentSpeciesName;
    if (out.ListCategory) ListCommand(ListCategory);
    else if (out.ShowList) ShowList();
    if (out.ShowList || out.ListCategory) {
        SelectSpeciesRow(out.SelectSpecies);
    } else if (out.SelectSpecies >= 0) {
        // Nothing refilled the list and closed the panes: they close now and
        // the species is picked again, so that its description shows what was
        // saved, once.
        descriptions_->CloseDescriptionWindows();
        SelectSpeciesRow(out.SelectSpecies);
    }
    if (out.PrepareForCharacters) {
        // The list's pick loaded the species; the form now asks for its characters.
        program_.match.EntryMode = mode;
        program_.main.CurrentSpecies = out.SelectSpecies;
        program_.main.CurrentSpeciesName = name;
        framework_->ShowNewSpeciesCharacters();
    } else if (out.UnloadForm) {
        program_.match.EntryMode = matching::Inert;
        framework_->UnloadForm();
    }
    // A re-read of a step on the way was shown by that step; one of the save
    // itself is shown here, unless a refill above showed it.
    editing_.Session.TakeListOutdated();
    if (reread && !out.ListCategory && !out.ShowList) RefillListKeepingSpecies();
    return true;
}

bool MainWindow::SaveSpeciesCharacters() {
    if (!framework_) return false;
    editing::EditContext ctx = SpeciesEditContext();
    editing::CharacterEntry entry{framework_->SizeTexts(), framework_->CheckValues()};
    const QString mark = QLocale::system().decimalPoint();
    const bool saved = editing::SaveSpeciesCharacters(ctx, entry, mark.isEmpty() ? '.' : mark.at(0).toLatin1());
    // Within the save question the command that asked shows the list.
    if (!editing_.Session.Settling()) ShowListAfterReread();
    return saved;
}

}  // namespace mainwindow
