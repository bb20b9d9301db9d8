#pragma once
// The main window as the category switch and the engine's reports see it:
// one object for each, so neither needs telling apart from the other.
#include <string>
#include <vector>

#include "mainwindow/WindowStatus.h"
#include "matching/CategorySwitch.h"
#include "matching/MatchServices.h"

namespace mainwindow {

class MainWindow;

class SwitchServices final : public WindowStatus<matching::CategorySwitchServices> {
public:
    explicit SwitchServices(MainWindow& main);
    void DisableMatchMenus() override;
    void HideReduceControls() override;
    void LeaveGlossaryMode() override;
    void UnloadSecondaryForms() override;

private:
    MainWindow& main_;
};

class ReportServices final : public WindowStatus<matching::MatchServices> {
public:
    explicit ReportServices(MainWindow& main);
    void UseTwoDescriptionWindows() override;
    bool CompareWindowOpen() const override;
    void ShowBestCharacters(const std::vector<std::string>& lines, const std::string& footnote,
                            bool sortedByPercent) override;
    void ShowCharactersChecked(const std::vector<std::string>& lines) override;
    void ShowCompare(const std::string& title, const std::vector<std::string>& lines) override;

private:
    MainWindow& main_;
};

}  // namespace mainwindow
