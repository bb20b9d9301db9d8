#include "fuzz/FuzzSupport.h"

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "tests/support/StoreFixture.h"

namespace fuzzsupport {

namespace {

std::string made;  // a folder this run made, removed at its end

void RemoveMadeFolder() {
    std::error_code ec;
    if (!made.empty()) std::filesystem::remove_all(made, ec);
}

std::string MakeFolder() {
    if (const char* given = std::getenv("FENDREL_FUZZ_DATA"); given && *given) return given;
    std::string pattern = (std::filesystem::temp_directory_path() / "fendrel-fuzz-XXXXXX").string();
    const char* folder = mkdtemp(pattern.data());
    if (!folder) std::abort();
    made = folder;
    std::atexit(RemoveMadeFolder);
    testsupport::WriteFixtureDataFolder(made);
    return made;
}

std::string scratch;  // the run's scratch folder, removed at its end

void RemoveScratchFolder() {
    std::error_code ec;
    if (!scratch.empty()) std::filesystem::remove_all(scratch, ec);
}

}  // namespace

const std::string& ScratchFolder() {
    static const std::string& folder = [] () -> const std::string& {
        std::string pattern = (std::filesystem::temp_directory_path() / "fendrel-scratch-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        scratch = pattern;
        std::atexit(RemoveScratchFolder);
        return scratch;
    }();
    return folder;
}

void ClearFolder(const std::string& folder, const std::function<bool(const std::string&)>& gone) {
    // Names as the folder gives them, without a path made of each entry:
    // the start-up target's folder holds a hundred files.
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            std::string name(entry->d_name);
            if (name != "." && name != ".." && gone(name)) names.push_back(std::move(name));
        }
        ::closedir(dir);
    }
    std::error_code ec;
    for (const auto& name : names) {
        const std::string path = platform::JoinPath(folder, name);
        if (std::remove(path.c_str()) != 0) std::filesystem::remove_all(path, ec);
    }
}

void WriteFile(const std::string& path, std::string_view bytes) {
    // A new file rather than the old one cut short: on ext4 a file truncated
    // to nothing and written again is pushed to the disk when it is closed,
    // a new one is not, and inputs rewrite the same few files thousands of
    // times a second.
    std::remove(path.c_str());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) std::abort();
}

std::vector<std::string_view> Parts(std::string_view bytes, std::size_t most) {
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < most) {
        const std::size_t mark = bytes.find(kPartMark);
        if (mark == std::string_view::npos) break;
        parts.push_back(bytes.substr(0, mark));
        bytes.remove_prefix(mark + kPartMark.size());
    }
    parts.push_back(bytes);
    return parts;
}

Input Split(const std::uint8_t* data, std::size_t size, int variants) {
    Input input;
    if (size == 0) return input;
    input.Variant = (data[0] & 0x7F) % (variants > 0 ? variants : 1);
    input.ThroughFile = (data[0] & 0x80) != 0;
    input.Bytes = std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1);
    return input;
}

const std::string& DataFolder() {
    static const std::string folder = MakeFolder();
    return folder;
}

std::string WriteInput(const std::string& name, std::string_view bytes) {
    std::string path = platform::JoinPath(DataFolder(), name);
    WriteFile(path, bytes);
    return path;
}

std::vector<std::string> Lines(std::string_view bytes) { return platform::SplitLines(bytes); }

bool UpperLess(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(platform::UpperCaseChar(x)) <
               static_cast<unsigned char>(platform::UpperCaseChar(y));
    });
}

std::vector<std::string> RecordOf(const store::RecordFile& file, int species) {
    std::vector<std::string> record;
    for (int j = 0; j < file.LinesPerRecord; ++j) record.push_back(file.Line(species, j));
    return record;
}

bool SameKeyTables(const store::CharacterMatrix& a, const store::MeasurementTable& am, const store::CharacterMatrix& b,
                   const store::MeasurementTable& bm) {
    return a.SpeciesCount() == b.SpeciesCount() && am.SpeciesCount() == bm.SpeciesCount() && a.Bytes() == b.Bytes() &&
           am.Values().size() == bm.Values().size() &&
           (am.Values().empty() ||
            std::memcmp(am.Values().data(), bm.Values().data(), am.Values().size() * sizeof(float)) == 0);
}

void Check(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "\n== Broken property: %s\n", property);
    std::abort();
}

}  // namespace fuzzsupport

// The fuzz build's file writes skip the flush to the device. A flush only
// orders the disk's writes for a power failure, which no input can cause; the
// writes, renames and removals the readers and settlers see are the same.
// On a disk it costs milliseconds each, enough to set a target's pace.
extern "C" int fsync(int fd) { return fd < 0 ? (errno = EBADF, -1) : 0; }
extern "C" int fdatasync(int fd) { return fsync(fd); }
