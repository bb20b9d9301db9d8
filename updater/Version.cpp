#include "updater/Version.h"

#include <algorithm>
#include <vector>

#include "platform/Files.h"
#include "platform/Version.h"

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

std::optional<FileVersion> ReadFileVersion(const std::string& programFile) {
    auto file = platform::OpenFileReader(programFile);
    if (!file) return std::nullopt;
    // Pieces of a megabyte, or of the file's size when it is smaller.
    std::vector<char> block(std::clamp<std::size_t>(file->Size(), 1, 1 << 20));
    VersionScan scan;
    for (;;) {
        const auto got = file->Read(block.data(), block.size());
        if (!got) return std::nullopt;
        const bool last = *got == 0;
        if (auto version = scan.Add(std::string_view(block.data(), *got), last)) return version;
        if (last) return std::nullopt;
    }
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
