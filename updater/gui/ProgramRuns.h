#pragma once
// Whether Sorvanta or the quiz runs, as QZUpdate asks it: the running mark
// a program holds in its user's runtime folder (seen at once in the same
// session), or a process of any user that runs the program from the old
// installation.
#include <QString>
#include <string>

#include "updater/RunningPrograms.h"

namespace updater {

// `markFolder` is the runtime folder to look for the mark in (the user's own
// when empty); `programFolder` the folder a running program file counts in.
Running ProgramRunning(const std::string& program, const std::string& programFolder, const QString& markFolder = {});
// Whether a copy runs for certain.
bool ProgramRuns(const std::string& program, const std::string& programFolder, const QString& markFolder = {});

}  // namespace updater
