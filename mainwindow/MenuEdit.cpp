// The Edit menu: copying from a description pane, and finding text in the
// newest pane.
#include "mainwindow/MainWindow.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QTextDocumentFragment>

#include "platform/gui/QtText.h"
#include "platform/gui/WindowPlace.h"
#include "views/FindBox.h"

namespace mainwindow {

void MainWindow::BuildEditMenu(QMenuBar* bar) {
    QMenu* edit = bar->addMenu("&Edit");
    AddAction(edit, "mnuEditCopy", "&Copy Selected Text to Clipboard", [this] { mnuEditCopy_Click(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    AddAction(edit, "mnuEditFind", "&Find in Current Description", [this] { mnuEditFind_Click(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    AddAction(edit, "mnuEditFindNext", "Find &Next", [this] { mnuEditFindNext_Click(); });
    connect(edit, &QMenu::aboutToShow, this, [this] { mnuEdit_Click(); });
    // A disabled item's shortcut is dead, and the menu's state is only
    // brought up to date when it opens: Ctrl+F stays live while the menu is
    // closed, and its handler asks for an open pane itself.
    connect(edit, &QMenu::aboutToHide, this, [this] { Action("mnuEditFind")->setEnabled(true); });
}

void MainWindow::mnuEdit_Click() {
    const bool pane = descriptions_->OpenDescriptionWindows() > 0;
    Action("mnuEditFind")->setEnabled(pane);
    Action("mnuEditFindNext")->setEnabled(pane && findHistory_.findNum > 0);
}

// Copies the selection of the description pane that has the focus. With
// the focus elsewhere, or nothing selected, the clipboard keeps what the
// user put there before.
void MainWindow::mnuEditCopy_Click() {
    QWidget* focus = focusWidget();
    if (!focus) return;
    for (QTextBrowser* pane : descriptions_->Panes()) {
        if (focus != pane && !pane->isAncestorOf(focus)) continue;
        const QString selected = pane->textCursor().selection().toPlainText();
        if (!selected.isEmpty()) QGuiApplication::clipboard()->setText(selected);
        return;
    }
}

void MainWindow::mnuEditFind_Click() {
    if (descriptions_->OpenDescriptionWindows() < 1) return;  // Ctrl+F with no description
    if (!findBox_) {
        const auto& last = program_.match.LastMatchCriteria;
        views::FindDefaults defaults{last.MatchCase != 0, last.WholeWord != 0, program_.match.SearchText};
        const platform::ScreenValues screen = MeasuredScreen();
        findBox_ = new views::FindBox(this, tppX_, findHistory_, prompter_, [this] { return descriptions_->NewestPane(); },
                                      defaults,
                                      platform::WorkAreaPixels(screen.WorkArea, screen.twipsPerPixelX,
                                                               screen.twipsPerPixelY));
    }
    findBox_->show();
    findBox_->raise();
    findBox_->activateWindow();
}

void MainWindow::mnuEditFindNext_Click() {
    mnuEditFind_Click();
    if (!findBox_) return;
    if (findHistory_.findNum > 0) findBox_->Combo1->setEditText(platform::ToQString(findHistory_.findLast));
    findBox_->Command1_Click();
}

void MainWindow::UnloadFindBox() {
    if (findBox_) findBox_->close();
}

}  // namespace mainwindow
