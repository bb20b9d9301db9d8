// The List menu: the list kinds, the all-category lists, the glossary, and
// the index, search and tree windows over all categories.
#include "mainwindow/MainWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/gui/QtText.h"
#include "store/CategoryLoad.h"

namespace mainwindow {

using platform::ToQString;

namespace {

const char* kListItemOfKind[12] = {"mnuListCategory",   "mnuListBySpecies",          "mnuListAlternate",
                                   "mnuListEnglishNames", "mnuListSelectedSpecies",  "mnuListGenera",
                                   "mnuListFamilies",   "mnuListGlossary",           "mnuListIllustratedSpecies",
                                   "mnuListAllGallery", "mnuListSimilarSpecies",     "mnuListAllSpecies"};

}  // namespace

void MainWindow::BuildListMenu(QMenuBar* bar) {
    QMenu* list = bar->addMenu("&List");
    list->setObjectName("mnuList");
    auto kindAction = [&](const char* name, const char* caption, int kind) {
        QAction* a = AddAction(list, name, caption, [this, kind] { ListCommand(kind); });
        a->setCheckable(true);
    };
    kindAction("mnuListCategory", "&List This Category", ListCategory);
    kindAction("mnuListBySpecies", "  &By Species Name", ListBySpecies);
    kindAction("mnuListAlternate", "  Alternate &Names", ListAlternate);
    kindAction("mnuListEnglishNames", "  &English Names", ListEnglishNames);
    kindAction("mnuListIllustratedSpecies", "  &Illustrated Only", ListIllustratedSpecies);
    kindAction("mnuListSelectedSpecies", "  &Matched Species", ListSelectedSpecies);
    kindAction("mnuListSimilarSpecies", "  &Similar Species", ListSimilarSpecies);
    kindAction("mnuListGenera", "&Genera", ListGenera);
    kindAction("mnuListFamilies", "&Families", ListFamilies);
    AddAction(list, "mnuListOtherNongilledCategories", "Choose Another &Category", [this] { ShowChooser(); });
    list->addSeparator();
    kindAction("mnuListAllSpecies", "List &All Categories", ListAllSpecies);
    kindAction("mnuListAllGallery", "List All Illustrated S&pecies", ListAllGallery);
    list->addSeparator();
    AddAction(list, "mnuListGlossary", "Gl&ossary", [this] { mnuListGlossary_Click(); })->setCheckable(true);
    list->addSeparator();
    AddAction(list, "mnuListIndexAllSpecies", "Inde&x All Categories",
              [this] { AllCategories().ShowIndex(program_.main.DataFolder); });
    AddAction(list, "mnuListSearchAllSpecies", "Sea&rch All Categories",
              [this] { AllCategories().ShowSearch(program_.main.DataFolder); });
    AddAction(list, "mnuListTreeViewGroup", "&Tree View This Category", [this] { ShowTree(false); });
    AddAction(list, "mnuListTreeViewAll", "Tree &View All Categories", [this] { ShowTree(true); });
    Action("mnuListCategory")->setChecked(true);
    Action("mnuListSelectedSpecies")->setEnabled(false);
    // The rewritten captions keep an access key of their own in the menu.
    connect(list, &QMenu::aboutToShow, this, [this] {
        Action("mnuListCategory")
            ->setText(ToQString("&List " + store::CategoryTitle(program_.main.CurrentCategory) + " as 'Genus species'"));
        Action("mnuListBySpecies")->setText("  as 'species, Gen&us'");
        Action("mnuListSimilarSpecies")
            ->setEnabled(program_.main.CurrentSpecies >= 0 && program_.main.CurrentCategory != store::kOther);
    });
}

views::AllCategoryWindows& MainWindow::AllCategories() {
    if (!allCategories_) {
        allCategories_ = std::make_unique<views::AllCategoryWindows>(this, prompter_, [this] { return MeasuredScreen(); });
        allCategories_->ShowStatus = [this](const std::string& text) { ShowStatus(text); };
        allCategories_->ShowListStatus = [this] { ShowListStatus(); };
        allCategories_->RefreshAllCategories = [this] {
            store::StoreContext ctx = StoreContext();
            store::RefreshAllCategories(ctx);
            ShowListStatus();  // the loads hid the status line
        };
    }
    return *allCategories_;
}

void MainWindow::ShowTree(bool allCategories) {
    windowState_.TreeAllCategories = allCategories ? 1 : 0;
    views::TaxonTreeRequest request;
    request.DataFolder = program_.main.DataFolder;
    request.AllCategories = windowState_.TreeAllCategories != 0;
    request.CurrentCategory = program_.main.CurrentCategory;
    request.CurrentSpeciesName = program_.main.CurrentSpeciesName;
    request.SpeciesCount = program_.category.SpeciesCount;
    AllCategories().ShowTree(request);
}

void MainWindow::UncheckListMenus() {
    for (const char* n : kListItemOfKind) Action(n)->setChecked(false);
}

void MainWindow::CheckListItem(int kind) {
    if (kind >= 0 && kind < 12 && kind != ListGlossary) Action(kListItemOfKind[kind])->setChecked(true);
}

void MainWindow::ListCommand(int kind) {
    // The list's refill leaves no species current: an edit is settled first,
    // and a save that fails keeps the list and the form as they are.
    if (SettleAndUnloadEntryForm()) {
        LeaveGlossaryMode();
        program_.main.CurrentListMode = static_cast<std::int16_t>(kind);
        ShowList();
    }
    UncheckListMenus();
    CheckListItem(program_.main.CurrentListMode);
}

}  // namespace mainwindow
