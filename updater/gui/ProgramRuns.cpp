#include "updater/gui/ProgramRuns.h"

#include "platform/gui/RunningMark.h"
#include "updater/RunningPrograms.h"

namespace updater {

bool ProgramRuns(const std::string& program, const std::vector<std::string>& programFolders,
                 const QString& markFolder) {
    return platform::IsProgramRunning(QString::fromStdString(program), markFolder) ||
           !ProcessesRunning(program, programFolders).empty();
}

}  // namespace updater
