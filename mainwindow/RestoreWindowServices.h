#pragma once
// The main window as the restore of the original species sees it: its
// status line and progress bar, and what it does around the restore.
#include "editing/RestoreOriginals.h"
#include "mainwindow/ListRows.h"
#include "mainwindow/MainWindow.h"

namespace mainwindow {

class RestoreWindowServices final : public editing::RestoreServices {
public:
    explicit RestoreWindowServices(MainWindow& main) : main_(main) {}
    void ShowStatus(const std::string& text) override { main_.ShowStatus(text); }
    void HideStatus() override { main_.HideStatus(); }
    void ShowProgressBar() override { main_.ShowProgressBar(); }
    void SetProgressFill(double fraction) override { main_.SetProgressFill(fraction); }
    void HideProgressBar() override { main_.HideProgressBar(); }
    void SetBusy(bool busy) override { main_.SetBusy(busy); }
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
