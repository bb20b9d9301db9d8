// Sorvanta: the identification key. Starts the main window, which runs the
// whole start-up and offers the category chooser.
#include <QApplication>

#include "mainwindow/MainWindow.h"
#include "matching/Program.h"
#include "platform/gui/QtPrompter.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Sorvanta");
    matching::Program program;
    platform::QtPrompter prompter;
    mainwindow::MainWindow main(program, prompter);
    prompter.SetParent(&main);
    if (!main.FormLoad()) return 1;
    return QApplication::exec();
}
