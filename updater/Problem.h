#pragma once
// Something the updater left as it was, for the report at the end.
#include <string>

namespace updater {

// Problems of one kind share their `detail`, so a report can say each kind
// once: "<subject> <detail>".
struct Problem {
    std::string subject;  // what it is about: a path, a list line
    std::string detail;   // what is wrong with it and what was done
    std::string Text() const { return subject + " " + detail; }
    friend bool operator==(const Problem&, const Problem&) = default;
};

}  // namespace updater
