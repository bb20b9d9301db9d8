// The user settings: reading and saving user.txt, and applying the options
// to the menus and the list and description fonts.
#include "mainwindow/MainWindow.h"

#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include "mainwindow/SimpleComboBox.h"
#include "mainwindow/UserSettingsFile.h"
#include "mainwindow/WindowFonts.h"
#include "platform/gui/QtText.h"
#include "store/CategoryChange.h"

namespace mainwindow {

void MainWindow::LoadUserSettings() {
    // A change of units that a crash interrupted took user.txt with it:
    // completed (or undone) first, the unit read is the unit of the data.
    store::FinishInterruptedDataFolderChange(program_.main.DataFolder, prompter_);
    // A missing user.txt is written from the fallback, so only this start
    // mentions it; a damaged one is reported each time and left alone.
    LoadedSettings loaded = LoadOrCreateUserSettings(program_.main.DataFolder);
    program_.settings = loaded.settings;
    settingsBase_ = loaded.settings;
    if (!loaded.message.empty())
        prompter_.MsgBox(loaded.message, platform::Buttons::Ok, "",
                         loaded.createdUserFile ? platform::Icon::Information : platform::Icon::Warning);
    ApplySettingsToMenus();
    ApplyListFont();
    ApplyDescriptionFont();
}

void MainWindow::SaveUserSettings() {
    std::string error;
    if (SaveUserSettingsFile(program_.main.DataFolder, settingsBase_, program_.settings, &error)) {
        settingsBase_ = program_.settings;
        settingsSaveFailed_ = false;
        return;
    }
    // One message per run of failures; the options stay in effect meanwhile.
    if (settingsSaveFailed_) return;
    settingsSaveFailed_ = true;
    prompter_.MsgBox("The settings could not be saved in \"user.txt\" (" + error +
                         ").\r\nYour choices stay in effect until the program ends.",
                     platform::Buttons::Ok, "", platform::Icon::Warning);
}

void MainWindow::ApplySettingsToMenus() {
    const auto& s = program_.settings;
    Action("mnuSorvantaCompareTo")->setVisible(s.CompareAllFeatures != 0 || s.CompareDifferences != 0);
    Action("mnuSorvantaMatchCommonOnly")->setVisible(s.ShowCommonOnly == 0);
    Action("mnuSorvantaMatchAllSpecies")->setVisible(s.ShowCommonOnly != 0);
    ApplySettingsToOptionsMenu();
}

void MainWindow::ApplyListFont() {
    auto& s = program_.settings;
    ApplyDefaultFont(s.DefaultListFont, s.ListFontName, s.ListFontSize, s.ListFontItalic, s.ListFontBold);
    Action("mnuOptionsFontsDefaultFontForLists")->setChecked(s.DefaultListFont != 0);
    Action("mnuOptionsFontsChooseFontForLists")->setChecked(s.DefaultListFont == 0);
    QFont f = MakeFont(s.ListFontName, s.ListFontSize, s.ListFontItalic, s.ListFontBold);
    results_->comboBox1()->setFont(f);
    comboBox2_->setFont(f);
    PositionMainControls();
}

void MainWindow::ApplyDescriptionFont() {
    auto& s = program_.settings;
    ApplyDefaultFont(s.DefaultDescriptionFont, s.DescriptionFontName, s.DescriptionFontSize, s.DescriptionFontItalic,
                     s.DescriptionFontBold);
    Action("mnuOptionsFontsDefaultFontForDescriptions")->setChecked(s.DefaultDescriptionFont != 0);
    Action("mnuOptionsFontsChooseFontForDescriptions")->setChecked(s.DefaultDescriptionFont == 0);
    QFont f = MakeFont(s.DescriptionFontName, s.DescriptionFontSize, s.DescriptionFontItalic, s.DescriptionFontBold);
    descriptions_->SetFont(f);
}

}  // namespace mainwindow
