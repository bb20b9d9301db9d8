// QZUpdate: run by the installation package before it installs a new release.
// Cleans up what an older installation left behind; windowless apart from its
// message boxes. The exit status tells the installer whether to go on.
#include <QDate>
#include <QString>
#include <iostream>

#include "platform/Paths.h"
#include "updater/CommandLine.h"
#include "updater/gui/ProgramRuns.h"
#include "updater/gui/UpdaterPrompter.h"

int main(int argc, char** argv) {
    updater::CommandLine command =
        updater::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), platform::ProgramFolder());
    if (command.help) {
        std::cout << updater::UsageText();
        return updater::kExitDone;
    }
    if (!command.error.empty()) {
        std::cerr << command.error << "\n\n" << updater::UsageText();
        return updater::kExitUsage;
    }
    command.options.today = QDate::currentDate().toString(Qt::ISODate).toStdString();
    updater::UpdaterPrompter prompter(argc, argv);
    // A program of the old installation counts for whichever user runs it.
    updater::UpdaterServices services{prompter,
                                      [](const std::string& program, const std::string& installFolder) {
                                          return updater::ProgramRunning(program, installFolder);
                                      },
                                      &std::cout,
                                      {},
                                      {}};
    return updater::Run(command.options, services).exitCode;
}
