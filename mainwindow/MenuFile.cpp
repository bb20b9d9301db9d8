// The File menu.
#include "mainwindow/MainWindow.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace mainwindow {

void MainWindow::BuildFileMenu(QMenuBar* bar) {
    QMenu* file = bar->addMenu("&File");
    AddAction(file, "mnuFileShowNongiiledCategories", "&Show Categories", [this] { ShowChooser(); });
    // Closing settles an edit first and only then unloads the other
    // windows, so a save that fails keeps everything open.
    QAction* exit = AddAction(file, "mnuFileExit", "E&xit", [this] { close(); });
    // The desktop's quit key (Ctrl+Q), from any of the program's windows.
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    exit->setShortcutContext(Qt::ApplicationShortcut);
}

}  // namespace mainwindow
