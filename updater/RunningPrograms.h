#pragma once
// Seeing a running Sorvanta or quiz of any user, whatever session or runtime
// folder it started in: by the processes the system lists, each with the
// program file it runs. An updater that is not root may not look at another
// user's program file, and /proc mounted with "hidepid" hides other users'
// processes altogether: what cannot be seen is said, never taken for "not
// running".
#include <optional>
#include <string>
#include <vector>

namespace updater {

// What the updater knows of a program's running copies.
struct Running {
    bool seen = false;  // a copy runs from the installation for certain
    // Processes named like the program whose program file may not be looked
    // at: "process 1234 of user ann". They may be a copy, or something else
    // of that name.
    std::vector<std::string> byNameOnly;
    // Some processes of other users could not be looked at (their program
    // files, or the processes themselves): a copy may run unseen.
    bool othersUnseen = false;
};

// The processes of the system, as the updater looks at them; a test gives
// its own to show what an updater that is not root sees.
class ProcessTable {
public:
    virtual ~ProcessTable() = default;
    virtual std::vector<int> Processes() = 0;
    // The program file a process runs; no value with `error` set when it
    // cannot be looked at (EACCES or EPERM: another user's).
    virtual std::optional<std::string> ProgramOf(int pid, int& error) = 0;
    virtual std::string NameOf(int pid) = 0;
    virtual std::string UserOf(int pid) = 0;
    // Whether the list hides other users' processes ("hidepid").
    virtual bool HidesOthers() = 0;
    // Whether the updater may look at every user's program files (root). A
    // file even root may not look at is no user's program but something the
    // system keeps to itself (a container's own first process, say): it
    // counts by its name alone.
    virtual bool SeesEveryUser() { return false; }
};

// The system's own, under `procFolder` ("/proc").
class SystemProcessTable : public ProcessTable {
public:
    explicit SystemProcessTable(std::string procFolder = "/proc") : proc_(std::move(procFolder)) {}
    std::vector<int> Processes() override;
    std::optional<std::string> ProgramOf(int pid, int& error) override;
    std::string NameOf(int pid) override;
    std::string UserOf(int pid) override;
    bool HidesOthers() override;
    bool SeesEveryUser() override;

private:
    std::string proc_;
};

// Whether the program `name` ("Sorvanta", "quiz"; ASCII letter case
// ignored) runs from `programFolder`. A program file the kernel marks as
// deleted (replaced while it ran) still counts from its folder. Nothing is
// looked for when no folder is given.
Running CheckRunning(const std::string& name, const std::string& programFolder, ProcessTable& table);

}  // namespace updater
