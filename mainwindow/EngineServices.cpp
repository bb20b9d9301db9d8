// The main window as the category switch and the engine's reports see it.
#include "mainwindow/EngineServices.h"

#include <QLabel>
#include <QPushButton>

#include "mainwindow/MainWindow.h"

namespace mainwindow {

// Each call puts together a new context from the program data, this window and the prompter, so
// callers get nothing cached.
store::StoreContext MainWindow::StoreContext() { return matching::MakeStoreContext(program_, *this, prompter_); }

// The window is passed on twice: the base gets it for the status part, main_ keeps it for the
// calls below. It is held by reference and must outlive this object.
SwitchServices::SwitchServices(MainWindow& main) : WindowStatus(main), main_(main) {}
void SwitchServices::DisableMatchMenus() { main_.DisableMatchMenus(); }
void SwitchServices::HideReduceControls() {
    main_.cmdReducePercentBy10()->hide();
    main_.lblPercentUsed()->hide();
}
void SwitchServices::LeaveGlossaryMode() { main_.LeaveGlossaryMode(); }
void SwitchServices::UnloadSecondaryForms() { main_.UnloadSecondaryForms(); }

ReportServices::ReportServices(MainWindow& main) : WindowStatus(main), main_(main) {}
// Runs the menu item's own click handler, so the switch takes the same path as a user's pick.
void ReportServices::UseTwoDescriptionWindows() { main_.mnuOptions2DescriptionWindows_Click(); }
// The window is found by name, so this text must match the one the reports register.
bool ReportServices::CompareWindowOpen() const { return main_.Reports().WindowLoaded("Compare"); }
void ReportServices::ShowBestCharacters(const std::vector<std::string>& lines, const std::string& footnote,
                                        bool sortedByPercent) {
    main_.Reports().ShowBestCharacters(lines, footnote, sortedByPercent);
}
void ReportServices::ShowCharactersChecked(const std::vector<std::string>& lines) {
    main_.Reports().ShowCharactersChecked(lines);
}
void ReportServices::ShowCompare(const std::string& title, const std::vector<std::string>& lines) {
    main_.Reports().ShowCompare(title, lines);
}

}  // namespace mainwindow
