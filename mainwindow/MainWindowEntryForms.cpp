// What the entry forms ask of the main window (FormHost), and the captions
// the reports take from the current form's design.
#include "mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>

#include "mainwindow/SimpleComboBox.h"
#include "matching/WordSearch.h"
#include "platform/gui/QtText.h"

namespace mainwindow {

// Ties the entry forms to the main window: it builds the framework that drives them, answers their
// requests by passing them to the window's own controls, and gathers report captions from the
// current category's design. The framework is built on the forms object, so the old framework goes
// before the forms are replaced, and the new one is made last.
void MainWindow::SetEntryForms(entryforms::DesignProvider designs, entryforms::EntryForms::Builder builder) {
    framework_.reset();
    forms_ = std::make_unique<entryforms::EntryForms>(std::move(designs), std::move(builder));
    framework_ = std::make_unique<entryforms::Framework>(program_, formState_, editing_.Session, *this, *forms_,
                                                         prompter_);
}

bool MainWindow::SettleAndUnloadEntryForm() {
    // The order matters: when PromptSaveChanges returns false, the form is not unloaded. Without a
    // framework there is nothing to unload, and the first answer decides.
    return PromptSaveChanges() && (!framework_ || framework_->UnloadForm());
}

void MainWindow::Beep() { QApplication::beep(); }
void MainWindow::UnloadInstructions() {
    if (instructions_) instructions_->close();
}
void MainWindow::SetMenuEnabled(const std::string& item, bool enabled) {
    if (QAction* a = Action(item)) a->setEnabled(enabled);
}
int MainWindow::ListCount() const { return results_->comboBox1()->ListCount(); }
int MainWindow::ListIndex() const { return results_->comboBox1()->ListIndex(); }
void MainWindow::SetListIndex(int row) { results_->comboBox1()->SetListIndex(row); }
std::string MainWindow::ListText(int row) const { return platform::FromQString(results_->comboBox1()->List(row)); }
void MainWindow::ParseSearchText() { matching::ParseSearchText(program_.match, program_.main.CurrentCategory); }

matching::CaptionTables MainWindow::ReportCaptions() {
    matching::CaptionTables t;
    if (!forms_) return t;
    const entryforms::FormDesign& d = forms_->Design(program_.main.CurrentCategory);
    t.Checks = d.Characters;
    // Frames runs parallel to Checks, with an empty caption for a character in no frame. With
    // three characters and a frame "Cap" listing 0, 2 and 7, the result is "Cap", "", "Cap": the 7
    // is out of range and skipped. Where two frames list one character, the later caption wins.
    t.Frames.assign(d.Characters.size(), std::string());
    for (const auto& f : d.Frames)
        for (int i : f.Characters())
            if (i >= 0 && i < static_cast<int>(t.Frames.size())) t.Frames[static_cast<std::size_t>(i)] = f.Caption;
    for (const auto& b : d.SizeBoxes) t.Labels.push_back(b.Label);
    t.Tabs = d.TabCaptions;
    return t;
}

}  // namespace mainwindow
