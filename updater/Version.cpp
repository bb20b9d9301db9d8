#include "updater/Version.h"

#include <algorithm>
#include <vector>

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/Version.h"
#include "updater/PlainFile.h"

namespace updater {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads "n.n.n.n" at the start of `text`; `used` is set to its length.
std::optional<FileVersion> ParseLeadingVersion(std::string_view text, std::size_t& used) {
    std::int16_t parts[4] = {};
    std::size_t at = 0;
    for (int p = 0; p < 4; ++p) {
        if (p > 0) {
            if (at >= text.size() || text[at] != '.') return std::nullopt;
            ++at;
        }
        std::size_t start = at;
        long value = 0;
        while (at < text.size() && IsDigit(text[at]) && at - start < 6) value = value * 10 + (text[at++] - '0');
        if (at == start || value > 65535) return std::nullopt;
        parts[p] = static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    }
    used = at;
    return FileVersion{parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace

std::optional<FileVersion> ParseFileVersion(std::string_view text) {
    std::size_t used = 0;
    auto version = ParseLeadingVersion(text, used);
    if (!version || used != text.size()) return std::nullopt;
    return version;
}

std::optional<FileVersion> VersionScan::Add(std::string_view piece, bool last) {
    const std::string_view tag = platform::kFileVersionTag;
    // The longest version with the byte after it is 24 bytes; what is kept
    // of one piece for the next is the tag and that much, so a tag across a
    // piece border is found.
    const std::size_t longest = 24;
    const std::size_t keep = tag.size() + longest;
    buffer_.append(piece.data(), piece.size());
    std::size_t from = 0;
    while (true) {
        std::size_t hit = buffer_.find(tag, from);
        if (hit == std::string::npos) break;
        std::size_t start = hit + tag.size();
        if (!last && buffer_.size() - start < longest) break;  // wait for the rest of this one
        std::size_t used = 0;
        std::string_view rest(buffer_.data() + start, buffer_.size() - start);
        auto version = ParseLeadingVersion(rest, used);
        // The version ends the text: a digit or dot after it means it was cut short.
        if (version && (used == rest.size() || (!IsDigit(rest[used]) && rest[used] != '.'))) return version;
        from = hit + 1;
    }
    if (buffer_.size() > keep) buffer_.erase(0, buffer_.size() - keep);
    return std::nullopt;
}

namespace {

// `programOnly`: a file that is not a compiled program is Unreadable.
ProgramVersion ScanVersion(const std::string& programFile, bool programOnly) {
    ProgramVersion result;
    PlainFile file = OpenPlainFile(programFile, kProgramFileLimit);
    if (file.status == PlainFile::Status::Missing) return result;
    result.status = ProgramVersion::Status::Unreadable;
    if (file.status != PlainFile::Status::Opened) {
        result.why = file.Why();
        return result;
    }
    // Every program of every release is a compiled program; anything else
    // (a script that starts the real one, say) says nothing of its release.
    static constexpr std::string_view kProgramStart("\x7f" "ELF", 4);
    // Pieces of a megabyte, or of the file's size when it is smaller.
    std::vector<char> block(std::clamp<std::size_t>(file.size, kProgramStart.size(), 1 << 20));
    VersionScan scan;
    for (bool first = true;; first = false) {
        ssize_t got = ::read(file.handle.fd(), block.data(), block.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result.why = std::string("cannot be read (") + std::strerror(errno) + ")";
            return result;
        }
        const std::string_view piece(block.data(), static_cast<std::size_t>(got));
        if (programOnly && first && !piece.starts_with(kProgramStart)) {
            result.why = "is not a compiled program (a script, say), so its release is unknown";
            return result;
        }
        const bool last = got == 0;
        if (auto version = scan.Add(piece, last)) {
            result.status = ProgramVersion::Status::Found;
            result.version = version;
            return result;
        }
        if (last) {
            result.status = ProgramVersion::Status::None;
            return result;
        }
    }
}

}  // namespace

ProgramVersion ReadProgramVersion(const std::string& programFile) { return ScanVersion(programFile, true); }

std::optional<FileVersion> ReadFileVersion(const std::string& programFile) {
    return ScanVersion(programFile, false).version;
}

std::int16_t VersionCodeOf(const FileVersion& v) {
    // In this order, as releases were numbered: a major above 2 is only
    // looked at after the 2.0 and 2.1.x.0 cases.
    if (v.major < 2) return 0;
    if (v.major == 2 && v.minor < 1) return 200;
    if (v.major == 2 && v.minor == 1 && v.fourth == 0) return 210;
    if (v.major > 2) return 242;
    if (v.minor == 1) return 211;
    if (v.minor == 2) return v.fourth == 0 ? 220 : 221;
    if (v.minor == 3) return v.fourth == 0 ? 230 : 231;
    if (v.minor == 4 && v.fourth == 0) return 240;
    if (v.minor == 4 && v.fourth == 1) return 241;
    return 242;
}

std::int16_t CheckSorvantaVersion(const std::string& oldInstallExe) {
    if (oldInstallExe.empty()) return 0;
    auto version = ReadFileVersion(oldInstallExe);
    return version ? VersionCodeOf(*version) : 0;
}

}  // namespace updater
