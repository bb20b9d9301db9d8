#pragma once
// Which release an installed main program belongs to. Every program of the
// project carries its version as text in its file (platform/Version.h); the
// updater reads that text back without running the program and turns it into
// the `VersionCode` that chooses the clean-up steps.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace updater {

// The four parts major.minor.third.fourth, each a signed 16-bit number as
// the version resources of older releases stored them (65535 reads as -1).
struct FileVersion {
    std::int16_t major = 0;
    std::int16_t minor = 0;
    std::int16_t third = 0;
    std::int16_t fourth = 0;
};

// "2.4.0.2": four decimal parts of at most 65535 each, nothing else.
std::optional<FileVersion> ParseFileVersion(std::string_view text);

// Looks for the version in a program file's bytes, handed on piece by
// piece: the first version tag that four numbers follow.
class VersionScan {
public:
    // Takes the next piece (`last`: the file ends after it); the version once
    // it is found.
    std::optional<FileVersion> Add(std::string_view piece, bool last);

private:
    std::string buffer_;  // the end of the pieces so far that a tag may begin in
};

// What a program file says of its version.
struct ProgramVersion {
    enum class Status {
        Found,      // `version` holds it
        None,       // a program that carries no version: one of the oldest releases
        Missing,    // no such file
        Unreadable  // not a plain file, not a program (a script, say), or it cannot be read: unknown
    };
    Status status = Status::Missing;
    std::optional<FileVersion> version;
    std::string why;  // Unreadable: what is wrong, to follow the file's name
};
ProgramVersion ReadProgramVersion(const std::string& programFile);

// The version carried by a program file: the first version tag in its bytes
// that four numbers follow. No value when the file cannot be read or carries
// no version.
std::optional<FileVersion> ReadFileVersion(const std::string& programFile);

// The code of this release, and of every later one.
inline constexpr std::int16_t kThisReleaseCode = 242;

// The code of a version: 0 below 2.0, 200 for 2.0, 210/211 for 2.1, 220/221,
// 230/231, 240/241 for 2.4.0/2.4.1, and 242 for every later release.
std::int16_t VersionCodeOf(const FileVersion& version);

// The code of the installed main program `oldInstallExe`: 0 when the path is
// empty or the file carries no version.
std::int16_t CheckSorvantaVersion(const std::string& oldInstallExe);

}  // namespace updater
