// The results list: filling it by list kind, its status hint, and the
// clicks and keys of its rows.
#include "mainwindow/MainWindow.h"

#include <QListWidget>
#include <algorithm>

#include "editing/CommonLists.h"
#include "mainwindow/SimpleComboBox.h"
#include "matching/MatchRun.h"
#include "platform/gui/QtText.h"
#include "store/AllSpecies.h"
#include "store/CategoryLoad.h"
#include "store/CommonList.h"
#include "store/Description.h"

namespace mainwindow {

using platform::ToQString;

void MainWindow::ShowTaxonList(bool genera) {
    const auto& m = program_.main;
    std::string prefix = store::CategoryPrefix(m.CurrentCategory);
    auto& taxa = results_->TaxonFile();
    taxa = ReadTaxonListFile(m.DataFolder, prefix, genera);
    if (!taxa) {
        prompter_.MsgBox(std::string("The ") + (genera ? "genus" : "family") + " list \"" + prefix +
                             (genera ? "_Genera.txt" : "_Family.txt") + "\" could not be read.",
                         platform::Buttons::Ok, "", platform::Icon::Warning);
        ShowStatus(TaxonStatusText("0", genera, tppX_, formState_.LargeScreen));
        return;
    }
    QStringList rows;
    for (const auto& e : taxa->entries) rows << ToQString(TaxonRow(e.nameLine, genera));
    results_->comboBox1()->AddItems(rows);
    ShowStatus(TaxonStatusText(taxa->firstLine, genera, tppX_, formState_.LargeScreen));
}

void MainWindow::ShowList() {
    results_->CountFill();
    auto& m = program_.main;
    auto& cat = program_.category;
    const int kind = m.CurrentListMode;
    const bool commonOnly = program_.settings.ShowCommonOnly == -1;
    // A new list ends an armed comparison: its second species must be picked
    // from the rows the first was picked from.
    m.CompareArmed = store::kFalse;
    m.PickedSpecies = -1;
    if (cat.SpeciesCount == 0 && kind != ListGenera && kind != ListFamilies && !IsAllCategoryKind(kind)) {
        results_->comboBox1()->Clear();
        m.ListItemSpecies.clear();
        descriptions_->CloseDescriptionWindows();
        ShowListStatus();
        return;
    }
    // The reference of the similar list: the current species, or the one the
    // list was last built for when no species is current (a refill leaves none).
    if (m.CurrentSpecies >= 0) results_->SetSimilarReference(m.CurrentSpecies);
    results_->SetPickedListIndex(-1);
    results_->comboBox1()->Clear();
    SetBusy(true);
    if (IsAllCategoryKind(kind) && cat.AllSpeciesLoaded[0] == 0) {
        store::StoreContext ctx = StoreContext();
        store::EnsureAllSpeciesIndex(ctx);
    }
    const auto& info = store::Category(m.CurrentCategory);
    switch (kind) {
        case ListSelectedSpecies: {
            auto rows = MatchedListRows(cat, program_.match, commonOnly || m.MatchCommonOnly == -1, m.MatchedSpecies);
            m.MatchedSpeciesCount = static_cast<std::int16_t>(m.MatchedSpecies.size());
            results_->FillRows(rows);
            ShowListStatus();
            break;
        }
        case ListGenera:
        case ListFamilies:
            ShowTaxonList(kind == ListGenera);
            break;
        case ListGlossary:
            break;
        case ListSimilarSpecies: {
            const int reference = results_->SimilarReference();
            if (reference < 0 || reference >= cat.SpeciesCount) {
                // No species was ever current: the category list stands in.
                m.CurrentListMode = ListCategory;
                results_->FillRows(NameListRows(ListCategory, cat, commonOnly));
                ShowListStatus();
                break;
            }
            ShowProgressBar();
            auto rows = SimilarListRows(cat, reference, info.MeasurementCount, info.CharacterCount,
                                        commonOnly, [this](double f) { SetProgressFill(f); });
            HideProgressBar();
            results_->FillRows(rows);
            ShowListStatus();
            break;
        }
        default:
            results_->FillRows(NameListRows(kind, cat, commonOnly));
            ShowListStatus();
            break;
    }
    descriptions_->CloseDescriptionWindows();
    PromptSaveChanges();
    m.CurrentSpecies = -1;
    m.CurrentSpeciesName.clear();
    {
        store::StoreContext ctx = StoreContext();
        store::LoadGilledRecords(ctx);
    }
    SetBusy(false);
}

void MainWindow::ShowListStatus() {
    const auto& m = program_.main;
    StatusHintInput in;
    in.kind = m.CurrentListMode;
    in.rowCount = results_->comboBox1()->ListCount();
    in.commonOnly = program_.settings.ShowCommonOnly == -1;
    in.largeScreen = formState_.LargeScreen;
    in.illustrationMode = program_.settings.IllustrationMode;
    in.gilledCurrent = m.CurrentCategory == store::kGilled;
    in.gilledPhotoCount = program_.category.GilledPhotoCount;
    in.nongilledPhotoCount = program_.category.NongilledPhotoCount;
    in.commonListFile = program_.settings.CommonListFile;
    ShowStatus(ListStatusText(in));
}

void MainWindow::ComboBox1_Click() {
    auto& m = program_.main;
    const int r = results_->comboBox1()->ListIndex();
    if (r < 0) return;
    // A pick replaces the species being edited: its edit is settled first. A
    // save that fails keeps the form, its species and its edits, the list on
    // that species; one that refilled the list has taken the row picked away.
    const int fills = results_->Fills();
    if (!PromptSaveChanges()) {
        KeepRowOfCurrentSpecies();
        return;
    }
    if (fills != results_->Fills()) return;
    const int kind = m.CurrentListMode;
    const auto row = static_cast<std::size_t>(r);
    const bool speciesRow = IsSpeciesKind(kind) && row < m.ListItemSpecies.size();
    const bool allRow = IsAllCategoryKind(kind) && row < m.ListItemSpecies.size();
    bool compared = false;
    if (allRow) results_->SetPickedListIndex(r);
    if (speciesRow) {
        results_->SetPickedListIndex(r);
        // Compare To: the species picked before against this row's, before
        // PickedSpecies moves on.
        if (m.CompareArmed == -1) {
            auto captions = ReportCaptions();
            compared = matching::CompareSpecies(program_, captions, reportServices_, r);
        }
        m.PickedSpecies = m.ListItemSpecies[row];
    }
    SetBusy(true);
    HideWelcomePanel();
    // The pictures of the species picked before go, unless several may stay.
    if (program_.settings.AllowMultipleIllustrations == 0 || windowState_.GlossaryMode == store::kTrue) pictures_.CloseViewers();
    UnloadRange();  // the map shows the species picked before
    descriptions_->NextDescriptionWindow();
    const int window = descriptions_->OpenDescriptionWindows() - 1;
    store::StoreContext ctx = StoreContext();
    if (speciesRow) {
        if (auto text = store::ShowListedSpecies(ctx, m.ListItemSpecies[row])) {
            ShowPickedSpeciesOnForm();
            descriptions_->FormatDescription(*text, window);
        }
        if (compared && reports_->Compare())
            reports_->Compare()->activateWindow();
        else
            results_->comboBox1()->ListWidget()->setFocus();
    } else if (allRow) {
        const std::string listed = platform::FromQString(results_->comboBox1()->List(r));
        std::string text = store::ShowAllListSpecies(ctx, m.ListItemSpecies[row], listed);
        descriptions_->FormatDescription(text, window);
    } else if (const auto& taxa = results_->TaxonFile();
               (kind == ListGenera || kind == ListFamilies) && taxa && row < taxa->entries.size()) {
        descriptions_->FormatDescription(TaxonDescription(taxa->entries[row]), window);
    }
    ShowListStatus();
    SetBusy(false);
    // In click-for-picture mode a pick also shows the species' main picture.
    if (program_.settings.IllustrationMode == 4 && (IsSpeciesKind(kind) || IsAllCategoryKind(kind)))
        ShowIllustrations(false);
}

// The picked species' characters and sizes go onto the category's entry
// form (built hidden when it is not open), and while the form shows species
// they are coloured against the last match. The user's own match is not
// lost: it is the last match, which Change the Match puts back.
void MainWindow::ShowPickedSpeciesOnForm() {
    if (!framework_) return;
    // In identify mode the ticks raise the form's clicks: a mode button
    // pressed and not yet used must not turn them into marks.
    if (program_.match.EntryMode == matching::Identify) formState_.DisarmClickModes();
    framework_->LoadSpeciesIntoForm();
    if (program_.match.EntryMode == matching::ShowCharacters) framework_->ColourMatchedCharacters();
}

void MainWindow::ComboBox1_Change() {
    if (results_->comboBox1()->ListIndex() >= 0) return;
    program_.main.CurrentSpecies = -1;
    program_.main.CurrentSpeciesName.clear();
}

bool MainWindow::ComboBox1_KeyDown(int key, Qt::KeyboardModifiers) {
    auto& m = program_.main;
    const int a = results_->comboBox1()->ListIndex();
    const int kind = m.CurrentListMode;
    const bool del = key == Qt::Key_Delete || key == Qt::Key_F1;
    if (del && a >= 0 && kind == ListSelectedSpecies) {
        // The row's own species leaves the matched list: with common-only rows
        // or a negated search, entry a of MatchedSpecies is another species.
        const auto row = static_cast<std::size_t>(a);
        int species = row < m.ListItemSpecies.size() ? m.ListItemSpecies[row] : -1;
        auto& flags = program_.match.MatchFlags;
        if (species >= 0 && static_cast<std::size_t>(species) < flags.size())
            flags[static_cast<std::size_t>(species)] = program_.match.SearchNegated == -1 ? 1 : 0;
        auto it = std::find(m.MatchedSpecies.begin(), m.MatchedSpecies.end(), species);
        if (it != m.MatchedSpecies.end()) {
            m.MatchedSpecies.erase(it);
            m.MatchedSpeciesCount = static_cast<std::int16_t>(m.MatchedSpecies.size());
        }
        results_->RemoveRow(a);
        ShowListStatus();
        return true;
    }
    const bool listKind = IsSpeciesKind(kind) || IsAllCategoryKind(kind);
    const bool ins = key == Qt::Key_Insert || key == Qt::Key_F2;
    const bool commonOnly = program_.settings.ShowCommonOnly == -1;
    if (a >= 0 && listKind && ((del && commonOnly) || (ins && !commonOnly))) {
        // The picked row's species as listed; the list and the category
        // are reloaded by the change itself.
        std::string name =
            m.CurrentSpeciesName.empty() ? platform::FromQString(results_->comboBox1()->List(a)) : m.CurrentSpeciesName;
        if (!del) {
            editing::AddToCommonList(program_, *this, prompter_, name);
        } else if (editing::RemoveFromCommonList(program_, *this, prompter_, name) ==
                   editing::CommonListChange::Changed) {
            ShowList();
            int count = results_->comboBox1()->ListCount();
            results_->comboBox1()->SetListIndex(-1);
            results_->comboBox1()->SetListIndex(a < count ? a : count - 1);
        }
        return true;
    }
    return false;
}

bool MainWindow::DisplayListKey(int key, int) {
    const auto& s = program_.settings;
    if (!(s.AllowMultipleIllustrations == 0 && s.IllustrationMode == 4)) return false;
    int r = results_->comboBox1()->ListIndex();
    if (key == Qt::Key_Down) {
        if (r < results_->comboBox1()->ListCount() - 1) results_->comboBox1()->SetListIndex(r + 1);
        return true;
    }
    if (key == Qt::Key_Up) {
        if (r > 0) results_->comboBox1()->SetListIndex(r - 1);
        return true;
    }
    return false;
}

}  // namespace mainwindow
