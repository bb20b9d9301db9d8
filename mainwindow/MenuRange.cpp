// The Range menu: the range map of the species shown.
#include "mainwindow/MainWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace mainwindow {

void MainWindow::BuildRangeMenu(QMenuBar* bar) {
    QMenu* range = bar->addMenu("&Range");
    AddAction(range, "mnuRangeMapForSpecies", "&Map for Species", [this] { mnuRangeMapForSpecies_Click(); })
        ->setEnabled(false);
    connect(range, &QMenu::aboutToShow, this, [this] { mnuRange_Click(); });
}

// Only a species of the current category has regions to show: the
// all-category lists and a list refill leave none current.
void MainWindow::mnuRange_Click() {
    Action("mnuRangeMapForSpecies")->setEnabled(program_.main.CurrentSpecies >= 0);
}

void MainWindow::mnuRangeMapForSpecies_Click() {
    const auto species = program_.main.CurrentSpecies;
    const auto& flags = program_.category.RegionFlags;
    if (species < 0 || static_cast<std::size_t>(species) >= flags.size()) return;
    GetScreenMetrics();
    views::ShowCurrentSpeciesMap(range_, this, flags[static_cast<std::size_t>(species)], windowState_.WorkArea, tppX_,
                                 tppY_);
}

void MainWindow::UnloadRange() {
    if (range_) range_->close();
}

}  // namespace mainwindow
