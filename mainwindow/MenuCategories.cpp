// The Categories menu, the category switch and the chooser.
#include "mainwindow/MainWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "mainwindow/ChooseDialog.h"
#include "mainwindow/StartUp.h"
#include "platform/gui/QtText.h"
#include "platform/gui/WindowPlace.h"

namespace mainwindow {

using platform::ToQString;

void MainWindow::BuildCategoriesMenu(QMenuBar* bar) {
    QMenu* categories = bar->addMenu("&Categories");
    AddAction(categories, "mnuCategoryShowChoices", "&Show Categories", [this] { ShowChooser(); });
    struct Item {
        const char* name;
        const char* caption;
        store::CategoryIndex index;
    };
    const Item items[15] = {
        {"mnuChooseGilled", "    &Gilled", store::kGilled},
        {"mnuChooseBoletes", "    &Boletes", store::kBoletes},
        {"mnuChoosePolypores", "    &Polypores", store::kPolypores},
        {"mnuChooseToothed", "    &Toothed", store::kToothed},
        {"mnuChooseVeined", "    &Veined", store::kVeined},
        {"mnuChooseMorels", "    &Morels etc.", store::kMorels},
        {"mnuChooseCups", "    &Cups", store::kCups},
        {"mnuChooseBirdsNests", "    Bird's &Nests", store::kBirdsNests},
        {"mnuChooseCorals", "    C&orals", store::kCorals},
        {"mnuChooseClubs", "    C&lubs", store::kClubs},
        {"mnuChooseJelly", "    &Jelly", store::kJelly},
        {"mnuChooseCrusts", "    C&rusts", store::kCrusts},
        {"mnuChoosePuffballs", "    Pu&ffballs etc.", store::kPuffballs},
        {"mnuChooseTruffles", "    Tr&uffles etc.", store::kTruffles},
        {"mnuChooseOther", "    Ot&her", store::kOther},
    };
    for (const Item& it : items) {
        QAction* a = AddAction(categories, it.name, it.caption, [this, c = it.index] { SwitchCategory(c); });
        a->setCheckable(true);
        categoryActions_[static_cast<std::size_t>(it.index)] = a;
    }
}

void MainWindow::RunStartupKind(int startupKind) {
    if (auto c = store::CategoryFromStartupKind(startupKind)) SwitchCategory(*c);
}

bool MainWindow::ChangeCategory(store::CategoryIndex category) {
    SetBusy(true);
    bool ok = matching::ChangeCategory(program_, category, switchServices_, prompter_);
    SetBusy(false);
    results_->SetSimilarReference(-1);
    return ok;
}

void MainWindow::SwitchCategory(store::CategoryIndex category) {
    // The species being edited belongs to this category: its edit is settled
    // first, and a save that fails keeps the category, the form and its edits.
    if (!SettleAndUnloadEntryForm()) {
        UncheckCategoryMenus();
        categoryActions_[static_cast<std::size_t>(program_.main.CurrentCategory)]->setChecked(true);
        return;
    }
    matching::PrepareCategoryChange(program_, switchServices_, prompter_);
    // The chosen category's caption while it loads; one that cannot be read
    // leaves the one still loaded current, with its caption.
    setWindowTitle(ToQString(MainCaption(category, program_.settings)));
    ChangeCategory(category);
    SetMainCaption();
    UncheckCategoryMenus();
    categoryActions_[static_cast<std::size_t>(program_.main.CurrentCategory)]->setChecked(true);
    ListCommand(ListCategory);
}

void MainWindow::UncheckCategoryMenus() {
    for (auto* a : categoryActions_) a->setChecked(false);
}

void MainWindow::SetMainCaption() { setWindowTitle(ToQString(MainCaption(program_.main.CurrentCategory, program_.settings))); }

void MainWindow::ShowChooser() {
    const platform::ScreenValues screen = MeasuredScreen();
    ChooseDialog dialog(this, screen.LargeScreen, tppX_,
                        platform::WorkAreaPixels(screen.WorkArea, screen.twipsPerPixelX, screen.twipsPerPixelY));
    connect(&dialog, &ChooseDialog::KindClicked, this, [this](int index, bool makeDefault) {
        if (makeDefault) {
            program_.settings.StartCategory = static_cast<std::int16_t>(index);
            SaveUserSettings();
        }
    });
    if (runChooser)
        runChooser(dialog);
    else
        dialog.exec();
    if (dialog.Picked() >= 0) RunStartupKind(dialog.Picked());
}

}  // namespace mainwindow
