// What QZUpdate reads: a deletion list (variant 0), the settings file that
// names the installed program (variant 1), a program file's bytes for its
// version (variant 2) and an older installation's dataloc.txt (variant 3).
//
// Properties: a refused deletion-list line is reported and plans nothing;
// the version found in a program's bytes does not depend on where the reads
// happen to cut them; in the file case the file readers find what the cores
// found. A plan is only ever made here, never carried out, and only in an
// empty folder.
#include "fuzz/FuzzSupport.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "updater/OldInstallation.h"
#include "updater/SafeDelete.h"
#include "updater/Version.h"

using fuzzsupport::Check;

namespace {

bool Same(const std::optional<updater::FileVersion>& a, const std::optional<updater::FileVersion>& b) {
    if (!a || !b) return !a && !b;
    return a->major == b->major && a->minor == b->minor && a->third == b->third && a->fourth == b->fourth;
}

void DeletionListCase(std::string_view bytes, bool throughFile) {
    std::size_t refused = 0, named = 0;
    for (const auto& line : fuzzsupport::Lines(bytes)) {
        if (!line.empty()) ++named;
        const updater::ListEntry entry = updater::ParseListLine(line);
        Check(!entry.refusal.empty() || !entry.components.empty(), "a usable line names something");
        if (!line.empty() && !entry.refusal.empty()) ++refused;
    }
    // The file case resolves every line in a folder: a short list is enough.
    if (!throughFile || named > 8) return;
    static const std::string root = [] {
        const std::string folder = platform::JoinPath(fuzzsupport::DataFolder(), "fuzz-empty-root");
        platform::MakeFolders(folder);
        return folder;
    }();
    const std::string list = fuzzsupport::WriteInput("fuzz_delete.txt", bytes);
    updater::Plan plan;
    static const updater::RootRef opened = updater::OpenRoot(root);
    updater::Planner(plan).DeleteListed(list, opened, "");
    Check(plan.actions.empty() && plan.problems.size() == refused,
          "in an empty folder a list plans nothing and reports each refused line");
}

void SettingsCase(std::string_view bytes, bool throughFile) {
    const auto lines = fuzzsupport::Lines(bytes);
    const std::string program = updater::RegistryValueIn(lines, updater::kAppPathsSection, updater::kAppPathsKey);
    Check(program.size() <= 2047, "a value longer than 2047 bytes is no value");
    (void)updater::InstallDirOf(program);
    if (throughFile) {
        const std::string path = fuzzsupport::WriteInput("fuzz-AppPaths.conf", bytes);
        Check(updater::ReadRegistryValue(path, updater::kAppPathsSection, updater::kAppPathsKey) == program,
              "the file reader finds the value the core finds");
    }
}

void VersionCase(std::string_view bytes, bool throughFile) {
    for (const auto& line : fuzzsupport::Lines(bytes))
        if (auto version = updater::ParseFileVersion(line)) (void)updater::VersionCodeOf(*version);
    updater::VersionScan whole;
    const auto found = whole.Add(bytes, true);
    // The same bytes in pieces of 1 to 37 bytes.
    const std::size_t piece = 1 + bytes.size() % 37;
    updater::VersionScan pieces;
    std::optional<updater::FileVersion> inPieces;
    for (std::size_t at = 0; !inPieces && at < bytes.size(); at += piece) {
        const std::string_view part = bytes.substr(at, piece);
        inPieces = pieces.Add(part, at + part.size() == bytes.size());
    }
    Check(Same(found, inPieces), "a version is found wherever the reads cut the file");
    if (throughFile) {
        const std::string path = fuzzsupport::WriteInput("fuzz-program", bytes);
        Check(Same(updater::ReadFileVersion(path), found), "the file reader finds the version the core finds");
    }
}

void OldDataLocCase(std::string_view bytes, bool throughFile) {
    const std::string folder = updater::OldDataLocOf(fuzzsupport::Lines(bytes));
    if (throughFile) {
        static const std::string install = [] {
            const std::string f = platform::JoinPath(fuzzsupport::DataFolder(), "fuzz-install");
            platform::MakeFolders(f);
            return f;
        }();
        fuzzsupport::WriteInput("fuzz-install/dataloc.txt", bytes);
        Check(updater::ReadOldDataLoc(install) == folder, "the file reader finds the folder the core finds");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzzsupport::Split(data, size, 4);
    switch (input.Variant) {
        case 0: DeletionListCase(input.Bytes, input.ThroughFile); break;
        case 1: SettingsCase(input.Bytes, input.ThroughFile); break;
        case 2: VersionCase(input.Bytes, input.ThroughFile); break;
        default: OldDataLocCase(input.Bytes, input.ThroughFile); break;
    }
    return 0;
}
