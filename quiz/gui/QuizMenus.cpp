// The menu bar of the quiz window: every item carries the name the quiz's
// handlers go by, and runs its handler of the controller.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "quiz/gui/QuizWindow.h"

namespace quiz::gui {

// Gives null for a name that was not put in items_, which is filled by Item and, for the
// differences submenu, by hand in BuildMenus. Top menus such as mnuFile carry only an object name
// and are not found here. Refresh uses the result without a test, so a renamed item must be
// renamed there too.
QAction* QuizWindow::MenuItem(const std::string& name) const {
    auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second;
}

// Makes one item, owned by its menu, and files it under its name. With a null handler nothing is
// connected, and the caller must connect triggered itself; BuildMenus does so where the handler
// needs an argument. A given handler goes through Run, so it is skipped once the window is closing
// and followed by a redraw otherwise.
QAction* QuizWindow::Item(QMenu* menu, const char* name, const char* caption, void (QuizController::*handler)(),
                          bool checkable) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    // Qt flips the tick of a checkable item before triggered is sent. The Refresh after the
    // handler then sets it from the controller's Checks, so the tick shows the option in force,
    // not the click.
    a->setCheckable(checkable);
    if (handler)
        connect(a, &QAction::triggered, this, [this, handler] { Run([this, handler] { (controller_.*handler)(); }); });
    // Names must be unique: a second item of the same name would take the first one's place in the
    // map, and Refresh would no longer reach the first.
    items_[name] = a;
    return a;
}

void QuizWindow::BuildMenus() {
    using C = QuizController;
    QMenuBar* bar = menuBar();

    QMenu* file = bar->addMenu("&File");
    file->setObjectName("mnuFile");
    Item(file, "mnuFileSaveQuiz", "&Save Quiz", &C::mnuFileSaveQuiz_Click);
    Item(file, "mnuFileRestoreQuiz", "&Restore Quiz", &C::mnuFileRestoreQuiz_Click);
    QAction* exit = Item(file, "mnuFileExitProgram", "E&xit Program", &C::mnuFileExitProgram_Click);
    // The desktop's quit key (Ctrl+Q), from any of the quiz's windows.
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    exit->setShortcutContext(Qt::ApplicationShortcut);

    QMenu* play = bar->addMenu("&Play");
    play->setObjectName("mnuPlay");
    QMenu* differences = play->addMenu("&View Differences");
    differences->setObjectName("mnuPlayViewDifferences");
    // A submenu does not come from Item, so its action is filed by hand. Refresh looks it up to
    // enable or grey the whole submenu.
    items_["mnuPlayViewDifferences"] = differences->menuAction();
    const char* const compare[] = {"mnuPlayViewDifferencesCompareDescriptions",
                                   "mnuPlayViewDifferencesCompareAllCharacters",
                                   "mnuPlayViewDifferencesCompareDifferences"};
    const char* const compareCaptions[] = {"Compare &Descriptions", "Compare &All Characters", "Compare Di&fferences"};
    for (int i = 0; i < 3; ++i) {
        // The separator falls between the first entry and the other two.
        if (i == 1) differences->addSeparator()->setObjectName("mnuDash64");
        QAction* a = Item(differences, compare[i], compareCaptions[i], nullptr);
        // The position in the array is the argument: Compare All Characters, at index 1, calls
        // ViewDifferences(1). Reordering the names therefore changes what each item does.
        connect(a, &QAction::triggered, this, [this, i] { Run([this, i] { controller_.ViewDifferences(i); }); });
    }
    Item(play, "mnuPlayNewQuiz", "New &Quiz", &C::mnuPlayNewQuiz_Click);
    Item(play, "mnuPlayNewPlayer", "&New Player", &C::mnuPlayNewPlayer_Click);

    QMenu* options = bar->addMenu("&Options");
    options->setObjectName("mnuOptions");
    Item(options, "mnuOptionsShowCommonOnly", "Use &Common Only", &C::mnuOptionsShowCommonOnly_Click, true);
    Item(options, "mnuOptionsShowAllSpecies", "Use &All Species", &C::mnuOptionsShowAllSpecies_Click, true);
    Item(options, "mnuOptionsChooseCommonList", "Choose Common &List...", &C::mnuOptionsChooseCommonList_Click);
    options->addSeparator()->setObjectName("mnuDash1");
    QMenu* mode = options->addMenu("&Mode");
    mode->setObjectName("mnuOptionsMode");
    QMenu* choice = mode->addMenu("Multiple &Choice");
    choice->setObjectName("mnuOptionsModeMultipleChoice");
    // No action group ties the options that exclude each other. Which of them are ticked is
    // decided by the controller's Checks alone.
    Item(choice, "mnuOptionsModeMultipleChoiceEasy", "&Easy", &C::mnuOptionsModeMultipleChoiceEasy_Click, true);
    Item(choice, "mnuOptionsModeMultipleChoiceHard", "&Hard", &C::mnuOptionsModeMultipleChoiceHard_Click, true);
    Item(mode, "mnuOptionsModeTypeIn", "&Type In", &C::mnuOptionsModeTypeIn_Click, true);
    Item(mode, "mnuOptionsModeEnglishNames", "&English Names", &C::mnuOptionsModeEnglishNames_Click, true);
    Item(options, "mnuOptionsGilled", "&Gilled", &C::mnuOptionsGilled_Click, true);
    Item(options, "mnuOptionsNongilled", "&Nongilled", &C::mnuOptionsNongilled_Click, true);
    QMenu* number = options->addMenu("Number of &Questions");
    number->setObjectName("mnuOptionsNumberOfQuestions");
    // Runs parallel to values below: index 2 pairs the 50 Questions item with 50. The access key
    // of 100 Questions is its first 0, because 10 Questions already uses the 1.
    const std::pair<const char*, const char*> counts[] = {
        {"mnuOptionsChooseNumberOfQuestions10Questions", "&10 Questions"},
        {"mnuOptionsChooseNumberOfQuestions25Questions", "&25 Questions"},
        {"mnuOptionsChooseNumberOfQuestions50Questions", "&50 Questions"},
        {"mnuOptionsChooseNumberOfQuestions100Questions", "1&00 Questions"}};
    const std::int16_t values[] = {10, 25, 50, 100};
    for (int i = 0; i < 4; ++i) {
        QAction* a = Item(number, counts[i].first, counts[i].second, nullptr, true);
        const std::int16_t n = values[i];
        connect(a, &QAction::triggered, this, [this, n] { Run([this, n] { controller_.ChooseNumberOfQuestions(n); }); });
    }
    // This caption lasts only until the first Refresh, which puts in the controller's
    // SizeItemCaption and sets the access mark before Size again.
    Item(options, "mnuOptionsIncreaseQuizSize", "Increase Quiz &Size", &C::mnuOptionsIncreaseQuizSize_Click);
    QMenu* advanced = options->addMenu("Ad&vanced");
    advanced->setObjectName("mnuAdvanced");
    Item(advanced, "mnuOptionsAdvancedShortDescriptions", "&Short Descriptions",
         &C::mnuOptionsAdvancedShortDescriptions_Click, true);
    Item(advanced, "mnuOptionsAdvancedChooseFontForDescriptions", "&Choose Font For Descriptions",
         &C::mnuOptionsAdvancedChooseFontForDescriptions_Click, true);
    Item(advanced, "mnuOptionsAdvancedDefaultFontForDescriptions", "&Default Font for Descriptions",
         &C::mnuOptionsAdvancedDefaultFontForDescriptions_Click, true);

    QMenu* scores = bar->addMenu("&Scores");
    scores->setObjectName("mnuScores");
    Item(scores, "mnuScoresAllHighScores", "&All High Scores", &C::mnuScoresAllHighScores_Click);
    Item(scores, "mnuScoresYourHighScores", "&Your High Scores", &C::mnuScoresYourHighScores_Click);

    QMenu* help = bar->addMenu("&Help");
    help->setObjectName("mnuHelp");
    Item(help, "mnuHelpShowHelp", "&Show Help", &C::mnuHelpShowHelp_Click);
    Item(help, "mnuHelpAboutQuiz", "&About Quiz", &C::mnuHelpAboutQuiz_Click);
}

}  // namespace quiz::gui
