#pragma once
// A small data folder for the main window's tests: every category with a
// few species, the settings files, context help, glossary and the genus and
// family lists.
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace mainwindowtest {

// The 28 lines of a valid user.txt (start category `start`).
std::vector<std::string> UserLines(int start = 0);

struct DataFolder {
    testsupport::TempDir dir;
    DataFolder();
    std::string path() const { return dir.path(); }
};

}  // namespace mainwindowtest
