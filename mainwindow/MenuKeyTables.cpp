// The Pictorial Key/Tables menu: the pictorial key and the tables of
// characters shipped in the data folder, and their newest versions on the web.
#include "mainwindow/MainWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/gui/QtText.h"
#include "views/HelpCommands.h"
#include "views/Launchers.h"

namespace mainwindow {

void MainWindow::BuildKeyTablesMenu(QMenuBar* bar) {
    QMenu* menu = bar->addMenu("Pictorial Key/&Tables");
    menu->setObjectName("mnuKeyTables");
    connect(menu, &QMenu::aboutToShow, this, [this] { mnuKeyTables_Click(); });
    const views::KeyTablesMenu captions;
    auto local = [this](std::function<std::string()> page) {
        return [this, page] { views::OpenLocalPage(Launcher(), prompter_, program_.main.DataFolder, page()); };
    };
    auto web = [this](std::string address) {
        return [this, address] { views::OpenWebPage(Launcher(), prompter_, address); };
    };
    AddAction(menu, "mnuKeyTablesPictorialKey", platform::ToQString(captions.pictorialKey),
              local([] { return std::string(views::kPictorialKeyPage); }));
    AddAction(menu, "mnuKeyTablesPictorialKeyWeb", "Pictorial Key (latest &internet version)",
              web(views::kSocietyPictorialKeyPage));
    AddAction(menu, "mnuKeyTablesUpdatePictorialKey", "Pictorial Key (&download update)",
              web(views::PictorialKeyUpdateAddress()));
    menu->addSeparator();
    AddAction(menu, "mnuKeyTablesCategoryTables", platform::ToQString(captions.categoryTables), [this] {
        // OTHER has no tables page.
        if (program_.main.CurrentCategory == store::kOther) return;
        views::OpenLocalPage(Launcher(), prompter_, program_.main.DataFolder,
                             views::CategoryTablesPage(program_.main.CurrentCategory));
    });
    AddAction(menu, "mnuKeyTablesAllTables", platform::ToQString(captions.allTables),
              local([] { return std::string(views::kAllTablesPage); }));
    AddAction(menu, "mnuKeyTablesUpdateTables", "&Update Tables", web(views::TablesUpdateAddress()));
}

// Runs each time the menu drops down.
void MainWindow::mnuKeyTables_Click() {
    UnloadInstructions();
    QAction* pictorialKey = Action("mnuKeyTablesPictorialKey");
    QAction* allTables = Action("mnuKeyTablesAllTables");
    QAction* categoryTables = Action("mnuKeyTablesCategoryTables");
    views::KeyTablesMenu captions{platform::FromQString(pictorialKey->text()), platform::FromQString(allTables->text()),
                                  platform::FromQString(categoryTables->text()), categoryTables->isEnabled()};
    views::OpenKeyTablesMenu(program_.main.DataFolder, program_.main.CurrentCategory, captions);
    pictorialKey->setText(platform::ToQString(captions.pictorialKey));
    allTables->setText(platform::ToQString(captions.allTables));
    categoryTables->setText(platform::ToQString(captions.categoryTables));
    categoryTables->setEnabled(captions.categoryTablesEnabled);
}

}  // namespace mainwindow
