// The Design Phase menu, hidden until a maintainer shows it with Ctrl+D in
// the about box, and the about box's maintainer keys. Its items switch the
// maintainers' modes, run the data repairs and checks of maintenance/ and
// open the two tool windows; what they do and say is decided there.
#include "mainwindow/MainWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "maintenance/Backup.h"
#include "maintenance/DesignCommands.h"
#include "maintenance/MaintenanceSettings.h"
#include "maintenance/MobileExport.h"
#include "maintenance/PhotoListCheck.h"
#include "maintenance/gui/CorrectionsWindow.h"
#include "maintenance/gui/LimitedListWindow.h"
#include "mainwindow/RestoreWindowServices.h"
#include "platform/gui/QtText.h"

namespace mainwindow {

namespace {

// A tool window is made once and belongs to the main window; opening it
// again brings the same window (with what its boxes hold) to the front.
template <class Window, class Make>
void ShowToolWindow(QWidget* owner, Make make) {
    auto* window = owner->findChild<Window*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) {
        // A new window opens over the middle of the main window, not in a
        // corner where the window manager would put a window of its own.
        window = make();
        window->adjustSize();
        window->move(owner->geometry().center() - window->rect().center());
    }
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

void MainWindow::BuildDesignMenu(QMenuBar* bar) {
    QMenu* design = bar->addMenu("Design Phase Only");
    QAction* menu = design->menuAction();
    menu->setObjectName("mnuDesignPhaseOnly");
    actions_["mnuDesignPhaseOnly"] = menu;
    menu->setVisible(false);
    AboutKeyDown = [this](int keyCode, int shift) { MaintainerKeyDown(keyCode, shift); };

    // The tools read the maintenance setting at every click, so a changed
    // setting or data folder needs no new window.
    auto settings = [this] {
        auto s = maintenance::ReadMaintenanceSettings(
            maintenanceSettingsFile.empty() ? maintenance::MaintenanceSettingsPath() : maintenanceSettingsFile);
        s.MaintenanceFolder = maintenance::MaintenanceFolderOf(s, program_.main.DataFolder);
        return s;
    };

    QAction* sort = AddAction(design, "mnuImageSort", "Resort or Remove Images", [this] {
        maintenance::ToggleImageSortMode(maintenance_, prompter_);
        pictures_.SetSortMode(maintenance_.ImageSortMode);
        Action("mnuImageSort")->setChecked(maintenance_.ImageSortMode != store::kFalse);
    });
    sort->setCheckable(true);
    design->addSeparator();
    QAction* verify = AddAction(design, "mnuVerifyCommonFiles", "Verify Common Files", [this] {
        maintenance::ToggleVerifyCommonMode(program_.main, prompter_);
        Action("mnuVerifyCommonFiles")->setChecked(program_.main.VerifyCommonMode != store::kFalse);
    });
    verify->setCheckable(true);
    design->addSeparator();
    AddAction(design, "mnuVerifyPhotos", "Look for Orphaned Photos", [this] {
        auto ctx = StoreContext();
        maintenance::VerifyPhotoLists(ctx);
    });
    AddAction(design, "mnuCreateEverything", "Create Everything.cqz", [this] {
        auto ctx = StoreContext();
        maintenance::CreateEverythingList(ctx);
        Action("mnuVerifyCommonFiles")->setChecked(program_.main.VerifyCommonMode != store::kFalse);
    });
    AddAction(design, "mnuEmptyData", "Look for species w/o data", [this] {
        auto ctx = StoreContext();
        maintenance::LookForSpeciesWithoutData(ctx);
    });
    design->addSeparator();
    // A command, not a switch: every click exports afresh.
    AddAction(design, "mnuCreateQZMFiles", "Create Mobile Character Files", [this] {
        auto ctx = StoreContext();
        maintenance::CreateMobileCharacterFiles(ctx, program_.settings.MeasurementUnits == 0);
    });
    design->addSeparator();
    AddAction(design, "mnuFixFloatingPoint", "Fix Floating Point Errors", [this] {
        auto ctx = StoreContext();
        maintenance::FixFloatingPointErrors(ctx);
    });
    design->addSeparator();
    AddAction(design, "mnuSingleFieldDescription", "Description Only Shows One Field", [this] {
        maintenance::AskFirstDescriptionField(program_.main, prompter_);
        ComboBox1_Click();  // the picked species again, its lines in the new order
    });
    design->addSeparator();
    AddAction(design, "mnuLimitedList", "Limited List Functions", [this, settings] {
        ShowToolWindow<maintenance::gui::LimitedListWindow>(this, [&] {
            return new maintenance::gui::LimitedListWindow(settings, maintenance_, prompter_, this);
        });
    });
    AddAction(design, "mnuCorrections", "Corrections Functions", [this, settings] {
        ShowToolWindow<maintenance::gui::CorrectionsWindow>(
            this, [&] { return new maintenance::gui::CorrectionsWindow(settings, prompter_, this); });
    });

    // Opening the menu: the single-field item names the field in force, and
    // the check marks follow modes that other commands may have switched.
    connect(design, &QMenu::aboutToShow, this, [this] {
        Action("mnuSingleFieldDescription")
            ->setText(platform::ToQString(maintenance::SingleFieldDescriptionCaption(program_.main.FirstDescriptionField)));
        Action("mnuImageSort")->setChecked(maintenance_.ImageSortMode != store::kFalse);
        Action("mnuVerifyCommonFiles")->setChecked(program_.main.VerifyCommonMode != store::kFalse);
    });
}

void MainWindow::MaintainerKeyDown(int keyCode, int shift) {
    switch (maintenance::MaintainerKeyOf(keyCode, shift)) {
        case maintenance::MaintainerKey::Backup:
            maintenance::BackupDataFolder(program_.main.DataFolder, prompter_);
            break;
        case maintenance::MaintainerKey::Restore: {
            RestoreWindowServices services(*this);
            maintenance::RestoreLatestBackup(program_, services, prompter_);
            break;
        }
        case maintenance::MaintainerKey::DesignMode:
            Action("mnuDesignPhaseOnly")->setVisible(maintenance::ToggleDesignMode(maintenance_, prompter_));
            break;
        case maintenance::MaintainerKey::None:
            break;
    }
}

}  // namespace mainwindow
