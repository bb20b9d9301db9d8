#include "updater/gui/ProgramRuns.h"

#include "platform/gui/RunningMark.h"

namespace updater {

Running ProgramRunning(const std::string& program, const std::string& programFolder, const QString& markFolder) {
    SystemProcessTable processes;
    Running running = CheckRunning(program, programFolder, processes);
    running.seen = running.seen || platform::IsProgramRunning(QString::fromStdString(program), markFolder);
    return running;
}

bool ProgramRuns(const std::string& program, const std::string& programFolder, const QString& markFolder) {
    return ProgramRunning(program, programFolder, markFolder).seen;
}

}  // namespace updater
