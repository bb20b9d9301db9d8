// Glossary links in the description panes: only the newest pane carries
// them, and only while the Glossary Hyperlinks option is on.
#include "mainwindow/MainWindow.h"

#include <QTextBrowser>

#include "views/GlossaryLinks.h"

namespace mainwindow {

void MainWindow::ApplyGlossary(int pane) {
    if (pane < 0 || pane > 2) return;
    if (program_.settings.ShowGlossaryHyperlinks != store::kTrue) {
        // The option went off without this window switching it (settings
        // read again): no linker answers clicks any more.
        glossaryLinker_.reset();
        return;
    }
    if (!glossaryLinker_) glossaryLinker_ = std::make_unique<views::GlossaryLinker>(program_.category);
    glossaryLinker_->DoGlossary(descriptions_->Text1(pane));
}

// The Options menu's command calls this. Switching off clears the links
// of every pane at once: a description the refresh does not show again (a
// genus, a family, a glossary term) must not keep links that no longer
// answer.
void MainWindow::SetGlossaryHyperlinks(bool on) {
    program_.settings.ShowGlossaryHyperlinks = on ? store::kTrue : store::kFalse;
    if (on) {
        if (!glossaryLinker_) glossaryLinker_ = std::make_unique<views::GlossaryLinker>(program_.category);
    } else {
        for (QTextBrowser* pane : descriptions_->Panes()) views::ClearGlossaryLinks(*pane->document());
        glossaryLinker_.reset();
    }
    SaveUserSettings();
    RefreshDescription();
    // The refresh shows species again; other descriptions get their links here.
    QTextBrowser* newest = descriptions_->NewestPane();
    if (on && newest && glossaryLinker_ && glossaryLinker_->Watched() != newest)
        ApplyGlossary(descriptions_->OpenDescriptionWindows() - 1);
}

}  // namespace mainwindow
