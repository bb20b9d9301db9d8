// quiz: the picture quiz on the species and photographs of Fendrel's data
// folder. Started by Sorvanta's Quiz menu or on its own; it finds the data
// folder by the very rule Sorvanta follows.
#include <QApplication>

#include "platform/DataLocation.h"
#include "platform/Paths.h"
#include "platform/gui/QtLauncher.h"
#include "platform/gui/QtPrompter.h"
#include "quiz/StartUp.h"
#include "quiz/gui/QuizWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The running mark names the program file; the names must agree, or the
    // mark would count as left behind by a program that died.
    QApplication::setApplicationName("quiz");
    quiz::SystemClock clock;
    quiz::ClockSeededChance chance(clock);
    platform::QtPrompter prompter;
    platform::QtLauncher launcher;
    quiz::QuizProgram program;
    quiz::gui::QuizWindow window(program, chance, prompter, launcher);
    prompter.SetParent(&window);
    if (!window.FormLoad(platform::FindDataFolder(platform::ProgramFolder()))) return 1;
    return QApplication::exec();
}
