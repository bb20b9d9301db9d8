// The Advanced menu: its items, saving the list shown, restoring the original
// species (the species items are in MenuAdvancedSpecies.cpp).
#include "mainwindow/MainWindow.h"

#include <QMenu>
#include <QMenuBar>

#include "mainwindow/RestoreWindowServices.h"
#include "mainwindow/SimpleComboBox.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/gui/QtText.h"
#include "store/ProgramFiles.h"

namespace mainwindow {

// Fills the Advanced menu and carries out its restore and save commands. Each item's lambda
// forwards to a method of the window, and both save items share SaveSpeciesList, told apart by its
// flag. Opening the menu first runs mnuAdvanced_Click, which enables the species items to suit the
// list and its selected row. Saving goes from the file dialog through a check of the chosen name
// to the rows of the results list, and a cancel or a refused name ends it before anything is
// written.
void MainWindow::BuildAdvancedMenu(QMenuBar* bar) {
    QMenu* advanced = bar->addMenu("&Advanced");
    advanced->setObjectName("mnuAdvanced");
    // The name given here is the key by which mnuAdvanced_Click finds the item through Action(),
    // so the two strings must change together.
    AddAction(advanced, "mnuAdvancedShowSpeciesCharacters", "&Show Species Characters",
              [this] { mnuAdvancedShowSpeciesCharacters_Click(); });
    AddAction(advanced, "mnuAdvancedChangeSpeciesCharacters", "&Change Species Characters",
              [this] { mnuAdvancedChangeSpeciesCharacters_Click(); });
    AddAction(advanced, "mnuAdvancedEditDescription", "&Edit Description", [this] { mnuAdvancedEditDescription_Click(); });
    AddAction(advanced, "mnuAdvancedAddNewSpecies", "&Add New Species", [this] { mnuAdvancedAddNewSpecies_Click(); });
    AddAction(advanced, "mnuAdvancedDeleteSpecies", "&Delete Species", [this] { mnuAdvancedDeleteSpecies_Click(); });
    advanced->addSeparator();
    AddAction(advanced, "mnuAdvancedRestoreAllOriginalSpecies", "Restore All &Original Species",
              [this] { mnuAdvancedRestoreAllOriginalSpecies_Click(); });
    advanced->addSeparator();
    AddAction(advanced, "mnuAdvancedSaveSpeciesListQZC", "Save Species List as Common List...",
              [this] { SaveSpeciesList(true); });
    AddAction(advanced, "mnuAdvancedSaveSpeciesListTXT", "Save Species List as Text...",
              [this] { SaveSpeciesList(false); });
    AddAction(advanced, "mnuAdvancedDataLoc", "Data Location", [this] { mnuAdvancedDataLoc_Click(); });
    // aboutToShow comes before the menu appears, so the states are worked out anew at each
    // opening.
    connect(advanced, &QMenu::aboutToShow, this, [this] { mnuAdvanced_Click(); });
}

void MainWindow::mnuAdvancedRestoreAllOriginalSpecies_Click() {
    // Lives only for this call; nothing may keep a reference to it afterwards.
    RestoreWindowServices services(*this);
    editing::RestoreAllOriginalSpecies(program_, services, prompter_);
}

void MainWindow::SaveSpeciesList(bool commonList) {
    std::vector<platform::FileFilter> filter{commonList ? platform::FileFilter{"Sorvanta Common", "*.qzc"}
                                                        : platform::FileFilter{"Text", "*.txt"}};
    auto path = prompter_.SaveFileName("Save Species List", program_.main.DataFolder, "", filter);
    if (!path || path->empty()) return;
    // The dialog opens in the data folder: a list saved over one of the
    // program's own files there would destroy it (a common list may of
    // course replace a common list).
    const auto own = store::ProgramFileOf(program_.main.DataFolder, *path);
    // With commonList true, a name that belongs to a common list passes; with it false, the same
    // name is refused. A path that is none of the program's files gives an empty result and passes
    // either way.
    if (own && !(commonList && own->kind == store::ProgramFile::CommonList)) {
        prompter_.MsgBox(platform::Utf8ToCp1252(platform::FileTitle(*path)) + " is " + own->what +
                             ", which Fendrel keeps in its data folder.\r\n"
                             "The list was not saved. Please choose another name.",
                         platform::Buttons::Ok, "", platform::Icon::Warning);
        return;
    }
    std::vector<std::string> lines;
    const SimpleComboBox* list = results_->comboBox1();
    // Rows go out in the order shown, each through SavedRowText; an empty list passes no lines to
    // the writer.
    for (int i = 0; i < list->ListCount(); ++i) lines.push_back(SavedRowText(platform::FromQString(list->List(i))));
    std::string error;
    if (!platform::WriteLinesAtomic(*path, lines, &error))
        prompter_.MsgBox("The list could not be saved in \"" + *path + "\" (" + error + ").", platform::Buttons::Ok, "",
                         platform::Icon::Warning);
}

}  // namespace mainwindow
