// The Help menu.
#include "mainwindow/MainWindow.h"

#include <QMenu>
#include <QMenuBar>

#include "mainwindow/WindowFonts.h"
#include "platform/gui/QtLauncher.h"
#include "platform/gui/WindowPlace.h"
#include "views/About2.h"
#include "views/AboutBox.h"
#include "views/HelpCommands.h"
#include "views/Launchers.h"

namespace mainwindow {

void MainWindow::BuildHelpMenu(QMenuBar* bar) {
    QMenu* help = bar->addMenu("&Help");
    // The help, sources and glossary documents that vista.txt names.
    AddAction(help, "mnuHelpShow", "Fendrel &Help", [this] { mnuHelpShow_Click(); });
    AddAction(help, "mnuHelpSources", "&Sources", [this] { mnuHelpSources_Click(); });
    AddAction(help, "mnuHelpGlossary", "&Glossary", [this] { mnuHelpGlossary_Click(); });
    help->addSeparator();
    AddAction(help, "mnuHelpShowInstructions", "Show &Instructions", [this] { mnuHelpShowInstructions_Click(); });
    // The about-and-help pages by number, and the about box.
    AddAction(help, "mnuHelpBeginnersClickHere", "&Beginners Click Here", [this] { ShowAboutPage(5); });
    AddAction(help, "mnuHelpTopicsOfInterest", "&Topics of Interest", [this] { ShowAboutPage(6); });
    help->addSeparator();
    AddAction(help, "mnuHelpAbout", "&About Fendrel", [this] { mnuHelpAbout_Click(); });
    AddAction(help, "mnuHelpAboutOrvendal", "About &Orvendal", [this] { ShowAboutPage(2); });
    AddAction(help, "mnuHelpAboutLumewick", "About &Lumewick", [this] { ShowAboutPage(0); });
    AddAction(help, "mnuHelpAboutBrantel", "About B&rantel", [this] { ShowAboutPage(1); });
    AddAction(help, "mnuHelpAboutThePhotographers", "About the &Photographers", [this] { ShowAboutPage(3); });
    AddAction(help, "mnuHelpAboutTheAuthors", "About the A&uthors", [this] { ShowAboutPage(4); });
}

// The entry form is a window of its own in front of the main window. Owned
// by the main window, the instructions would open behind the form under a
// window manager (which keeps an owned window just above its owner), so
// while the form is shown they belong to the form.
QWidget* MainWindow::InstructionsOwner() const {
    if (forms_)
        if (auto* form = dynamic_cast<QWidget*>(forms_->Loaded(program_.main.CurrentCategory)))
            if (form->isVisible()) return form;
    return const_cast<MainWindow*>(this);
}

void MainWindow::mnuHelpShowInstructions_Click() {
    QWidget* owner = InstructionsOwner();
    if (instructions_) {
        if (instructions_->parentWidget() != owner) {
            instructions_->setParent(owner, instructions_->windowFlags());
            instructions_->show();
        }
        instructions_->raise();
        instructions_->activateWindow();
        return;
    }
    const auto& s = program_.settings;
    instructions_ = new InstructionsWindow(
        owner, tppX_, MakeFont(s.DescriptionFontName, s.DescriptionFontSize, s.DescriptionFontItalic, s.DescriptionFontBold),
        s.ShowInstructions, [this](int value) {
            program_.settings.ShowInstructions = static_cast<std::int16_t>(value);
            SaveUserSettings();
        });
    instructions_->show();
    instructions_->raise();
    instructions_->activateWindow();
}

void MainWindow::mnuHelpShow_Click() { views::OpenHelpDocument(Launcher(), prompter_, program_.main.DataFolder, 1); }
void MainWindow::mnuHelpSources_Click() { views::OpenHelpDocument(Launcher(), prompter_, program_.main.DataFolder, 2); }
void MainWindow::mnuHelpGlossary_Click() { views::OpenHelpDocument(Launcher(), prompter_, program_.main.DataFolder, 3); }

// The page is built afresh for every opening and shown modally; the
// command returns when it closes.
void MainWindow::ShowAboutPage(int page) {
    windowState_.AboutPage = static_cast<std::int16_t>(page);
    views::About2 about(this, windowState_.AboutPage, program_.main.DataFolder, prompter_, tppX_);
    about2_ = &about;
    if (runAbout2)
        runAbout2(about);
    else
        about.exec();
}

void MainWindow::mnuHelpAbout_Click() {
    views::AboutBox about(this, program_.main.DataFolder);
    aboutBox_ = &about;
    about.onKeyDown = [this](int keyCode, int shift) {
        if (AboutKeyDown) AboutKeyDown(keyCode, shift);
    };
    if (runAbout)
        runAbout(about);
    else
        about.exec();
}

platform::Launcher& MainWindow::Launcher() {
    if (!readerLauncher_) {
        auto desktop = [this]() -> platform::Launcher& {
            if (launcher_) return *launcher_;
            if (!ownLauncher_) {
                auto own = std::make_unique<platform::QtLauncher>();
                // xdg-open may give up after it has started (no program for
                // the page): the page then shows in the reader all the same.
                own->whenUnopened = [window = QPointer<MainWindow>(this)](const std::string& path) {
                    if (window) window->ShowPageReader(path);
                };
                ownLauncher_ = std::move(own);
            }
            return *ownLauncher_;
        };
        readerLauncher_ = std::make_unique<views::ReaderLauncher>(
            desktop, [this](const std::string& path) { return ShowPageReader(path); });
    }
    return *readerLauncher_;
}

bool MainWindow::ShowPageReader(const std::string& path) {
    // One reader window, made at its first page and kept for the next.
    if (!pageReader_)
        pageReader_ = new views::PageReader(this, Launcher(), prompter_,
                                            platform::WorkAreaPixels(windowState_.WorkArea, tppX_, tppY_));
    return pageReader_->ShowPage(path);
}

}  // namespace mainwindow
