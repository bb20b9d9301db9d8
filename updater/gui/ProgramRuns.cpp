#include "updater/gui/ProgramRuns.h"

#include "platform/gui/RunningMark.h"
#include "updater/RunningPrograms.h"

namespace updater {

bool ProgramRuns(const std::string& program, const std::string& programFolder, const QString& markFolder) {
    return platform::IsProgramRunning(QString::fromStdString(program), markFolder) ||
           !ProcessesRunning(program, programFolder).empty();
}

}  // namespace updater
