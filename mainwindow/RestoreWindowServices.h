#pragma once
// The main window as the restore of the original species sees it: its
// status line and progress bar, and what it does around the restore.
#include "editing/RestoreOriginals.h"
#include "mainwindow/ListRows.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/WindowStatus.h"

namespace mainwindow {

class RestoreWindowServices final : public WindowStatus<editing::RestoreServices> {
public:
    explicit RestoreWindowServices(MainWindow& main) : WindowStatus(main), main_(main) {}
    void UnloadSecondaryForms() override { main_.UnloadSecondaryForms(); }
    void LoadUserSettings() override { main_.LoadUserSettings(); }
    void ListCategory() override {
        main_.ListCommand(mainwindow::ListCategory);
        // The settings read back may show all species, or another common list.
        main_.SetMainCaption();
    }

private:
    MainWindow& main_;
};

}  // namespace mainwindow
