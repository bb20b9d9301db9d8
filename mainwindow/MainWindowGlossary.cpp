// Glossary list mode: the glossary takes the list's place until Esc brings
// the list back as it was.
#include "mainwindow/MainWindow.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <algorithm>

#include "mainwindow/DescriptionFormat.h"
#include "mainwindow/SimpleComboBox.h"
#include "platform/gui/QtText.h"

namespace mainwindow {

using platform::ToQString;

// Swaps the species list for the glossary and back. Entering settles any open edit, saves the list
// mode, row and status, and fills the second list; a click there formats the term into a
// description pane. LeaveGlossaryMode restores what was saved. GlossaryMode is -1 while the
// glossary shows, and both entering and leaving test it, so a repeated call cannot overwrite or
// reapply the saved state.
void MainWindow::mnuListGlossary_Click() {
    auto& m = program_.main;
    if (windowState_.GlossaryMode == -1) {
        // Already shown: keep the state to return to.
        comboBox2_->ListWidget()->setFocus();
        UncheckListMenus();
        Action("mnuListGlossary")->setChecked(true);
        return;
    }
    // The glossary leaves no species current: an edit is settled first, and
    // a save that fails keeps the list and the form as they are.
    if (!SettleAndUnloadEntryForm()) {
        UncheckListMenus();
        CheckListItem(m.CurrentListMode);
        return;
    }
    HideWelcomePanel();
    windowState_.GlossaryMode = -1;
    savedListMode_ = m.CurrentListMode;
    savedStatus_ = statusText_;
    const int row = results_->comboBox1()->ListIndex();
    // The picked row stands in when nothing is selected. This must be read before
    // FillGlossaryList, which resets both to -1.
    savedListIndex_ = row >= 0 ? row : results_->PickedListIndex();
    m.CurrentListMode = ListGlossary;
    results_->comboBox1()->hide();
    comboBox2_->show();
    FillGlossaryList();
    UncheckListMenus();
    Action("mnuListGlossary")->setChecked(true);
    label10_->show();
    label12_->show();
    shape4_->show();
    shape4_->lower();
}

void MainWindow::FillGlossaryList() {
    auto& m = program_.main;
    results_->comboBox1()->SetListIndex(-1);
    m.CurrentSpecies = -1;
    m.CurrentSpeciesName.clear();
    results_->SetPickedListIndex(-1);
    descriptions_->CloseDescriptionWindows();
    comboBox2_->Clear();
    SetBusy(true);
    QStringList rows;
    const auto& glossary = program_.category.GlossaryEntries;
    // The smaller of the stored count and the real size is used, with a negative count taken as 0:
    // 50 entries and a count of 40 give 40 rows. Row i is entry i, which ComboBox2_Click relies
    // on.
    const std::size_t count = std::min(glossary.size(), static_cast<std::size_t>(std::max<int>(program_.category.GlossaryCount, 0)));
    for (std::size_t i = 0; i < count; ++i) rows << ToQString(GlossaryRowText(glossary[i].Term));
    comboBox2_->AddItems(rows);
    SetBusy(false);
    ShowStatus("Press Esc when finished");
    comboBox2_->ListWidget()->setFocus();
}

void MainWindow::ComboBox2_Click() {
    int i = comboBox2_->ListIndex();
    const auto& glossary = program_.category.GlossaryEntries;
    if (i < 0 || static_cast<std::size_t>(i) >= glossary.size()) return;
    SetBusy(true);
    HideWelcomePanel();
    // A term's picture never outlives the pick of another term.
    pictures_.CloseViewers();
    const auto& e = glossary[static_cast<std::size_t>(i)];
    glossaryPickIndex_ = i;
    glossaryPickText_ = platform::FromQString(comboBox2_->List(i));
    descriptions_->NextDescriptionWindow();
    // Panes are numbered from 0, so the newest is the open count less one.
    descriptions_->FormatDescription(GlossaryHeading(e.Term) + "\r\n" + ParagraphBreaks(e.Definition),
                                     descriptions_->OpenDescriptionWindows() - 1);
    SetBusy(false);
    if (program_.settings.IllustrationMode == 4) ShowIllustrations(false);
}

void MainWindow::LeaveGlossaryMode() {
    auto& m = program_.main;
    if (windowState_.GlossaryMode != -1) return;
    windowState_.GlossaryMode = 0;
    descriptions_->CloseDescriptionWindows();
    comboBox2_->hide();
    results_->comboBox1()->show();
    // ComboBox1_Click reads both the list mode and GlossaryMode, so both are restored before the
    // saved row is selected.
    m.CurrentListMode = static_cast<std::int16_t>(savedListMode_);
    results_->comboBox1()->SetListIndex(-1);
    results_->comboBox1()->SetListIndex(savedListIndex_);
    UncheckListMenus();
    CheckListItem(m.CurrentListMode);
    // This follows the selection because ComboBox1_Click writes a status of its own, which would
    // replace the saved one.
    ShowStatus(savedStatus_);
    label10_->hide();
    label12_->hide();
    shape4_->hide();
}

}  // namespace mainwindow
