// The main window as the category switch and the matching engine see it.
#include "mainwindow/MainWindow.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "platform/gui/QtText.h"

namespace mainwindow {

using platform::ToQString;

store::StoreContext MainWindow::StoreContext() {
    return matching::MakeStoreContext(program_, static_cast<matching::MatchServices&>(engine_), prompter_);
}

void EngineServices::ShowStatus(const std::string& text) { main_.ShowStatus(text); }
void EngineServices::HideStatus() { main_.HideStatus(); }
void EngineServices::ShowProgressBar() { main_.ShowProgressBar(); }
void EngineServices::SetProgressFill(double fraction) { main_.SetProgressFill(fraction); }
void EngineServices::HideProgressBar() { main_.HideProgressBar(); }
void EngineServices::SetBusy(bool busy) { main_.SetBusy(busy); }

void EngineServices::DisableMatchMenus() {
    for (const char* n : {matching::kMnuChangeTheMatch, matching::kMnuBestCharacters,
                          matching::kMnuViewCharactersChecked, matching::kMnuMatchCommonOnly,
                          matching::kMnuMatchAllSpecies, matching::kMnuRevertToGenusOnly, matching::kMnuUndoLastMatch,
                          matching::kMnuListSelectedSpecies})
        main_.SetMenuEnabled(n, false);
}
void EngineServices::HideReduceControls() {
    main_.cmdReducePercentBy10()->hide();
    main_.lblPercentUsed()->hide();
}
void EngineServices::LeaveGlossaryMode() { main_.LeaveGlossaryMode(); }
void EngineServices::UnloadSecondaryForms() { main_.UnloadSecondaryForms(); }

std::string EngineServices::StatusText() const { return main_.StatusText(); }
void EngineServices::ShowMessage(const std::string& text) { main_.prompter().MsgBox(text, platform::Buttons::Ok); }
void EngineServices::SetMenuEnabled(const std::string& item, bool enabled) { main_.SetMenuEnabled(item, enabled); }
void EngineServices::SetMenuChecked(const std::string& item, bool checked) {
    if (QAction* a = main_.Action(item)) a->setChecked(checked);
}
void EngineServices::UncheckListMenus() { main_.UncheckListMenus(); }
namespace {
QWidget* ReduceControl(MainWindow& main, const std::string& control) {
    if (control == matching::kCmdReducePercentBy10) return main.cmdReducePercentBy10();
    if (control == matching::kLblPercentUsed) return main.lblPercentUsed();
    return nullptr;
}
}  // namespace

// The status line makes room for the Reduce button and its label; placing
// them again is needed only when one of them changed.
void EngineServices::SetControlVisible(const std::string& control, bool visible) {
    QWidget* w = ReduceControl(main_, control);
    if (!w || w->isHidden() != visible) return;
    w->setVisible(visible);
    main_.PlaceReduceControls();
}
void EngineServices::SetControlCaption(const std::string& control, const std::string& caption) {
    const QString text = ToQString(caption);
    if (control == matching::kLblPercentUsed && main_.lblPercentUsed()->text() != text)
        main_.lblPercentUsed()->setText(text);
    else if (control == matching::kCmdReducePercentBy10 && main_.cmdReducePercentBy10()->text() != text)
        main_.cmdReducePercentBy10()->setText(text);
    else
        return;
    main_.PlaceReduceControls();
}
void EngineServices::ShowList() { main_.ShowList(); }
void EngineServices::ShowListStatus() { main_.ShowListStatus(); }
void EngineServices::ListSelectedSpecies() { main_.ListCommand(mainwindow::ListSelectedSpecies); }
void EngineServices::UseTwoDescriptionWindows() { main_.UseTwoDescriptionWindows(); }
bool EngineServices::WindowLoaded(const std::string& window) const {
    if (window == matching::kWindowInstructions) return main_.Instructions() != nullptr;
    if (window == matching::kWindowFindBox) return false;
    return main_.Reports().WindowLoaded(window);
}
void EngineServices::UnloadWindow(const std::string& window) {
    if (window == matching::kWindowInstructions) main_.UnloadInstructions();
    else if (window != matching::kWindowFindBox) main_.Reports().Unload(window);
}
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
