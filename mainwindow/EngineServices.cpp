// The main window as the category switch and the matching engine see it.
#include "mainwindow/MainWindow.h"

#include <QLabel>
#include <QPushButton>

namespace mainwindow {

store::StoreContext MainWindow::StoreContext() {
    return matching::MakeStoreContext(program_, static_cast<matching::MatchServices&>(engine_), prompter_);
}

void EngineServices::ShowStatus(const std::string& text) { main_.ShowStatus(text); }
void EngineServices::HideStatus() { main_.HideStatus(); }
void EngineServices::ShowProgressBar() { main_.ShowProgressBar(); }
void EngineServices::SetProgressFill(double fraction) { main_.SetProgressFill(fraction); }
void EngineServices::HideProgressBar() { main_.HideProgressBar(); }
void EngineServices::SetBusy(bool busy) { main_.SetBusy(busy); }

void EngineServices::DisableMatchMenus() { main_.DisableMatchMenus(); }
void EngineServices::HideReduceControls() {
    main_.cmdReducePercentBy10()->hide();
    main_.lblPercentUsed()->hide();
}
void EngineServices::LeaveGlossaryMode() { main_.LeaveGlossaryMode(); }
void EngineServices::UnloadSecondaryForms() { main_.UnloadSecondaryForms(); }

void EngineServices::UseTwoDescriptionWindows() { main_.UseTwoDescriptionWindows(); }
bool EngineServices::CompareWindowOpen() const { return main_.Reports().WindowLoaded("Compare"); }
void EngineServices::ShowBestCharacters(const std::vector<std::string>& lines, const std::string& footnote,
                                        bool sortedByPercent) {
    main_.Reports().ShowBestCharacters(lines, footnote, sortedByPercent);
}
void EngineServices::ShowCharactersChecked(const std::vector<std::string>& lines) {
    main_.Reports().ShowCharactersChecked(lines);
}
void EngineServices::ShowCompare(const std::string& title, const std::vector<std::string>& lines) {
    main_.Reports().ShowCompare(title, lines);
}

}  // namespace mainwindow
