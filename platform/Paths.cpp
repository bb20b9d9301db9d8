#include "platform/Paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "platform/Text.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

std::vector<std::string> SplitComponents(const std::string& relative) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : relative) {
        if (c == '/' || c == '\\') {
            if (!cur.empty()) parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) parts.push_back(cur);
    return parts;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (UpperCaseChar(a[i]) != UpperCaseChar(b[i])) return false;
    return true;
}

// The entry of `folder` named `name` but for case (the first in byte order
// when there are several), or "" when there is none. Every name a load or a
// window resolves that is not found as written passes here (a journal that
// is normally absent, say), so the entries are compared as they are read,
// without making a string of each.
std::string FindIgnoringCase(const std::string& folder, std::string_view name) {
    std::string found;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return found;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view entryName(entry->d_name);
        if (entryName == "." || entryName == "..") continue;
        if (SameIgnoringCase(entryName, name) && (found.empty() || entryName < found)) found = entryName;
    }
    ::closedir(dir);
    return found;
}

}  // namespace

std::string JoinPath(const std::string& folder, const std::string& relative) {
    std::string rel = relative;
    std::replace(rel.begin(), rel.end(), '\\', '/');
    while (!rel.empty() && rel.front() == '/') rel.erase(rel.begin());
    if (folder.empty()) return rel;
    if (folder.back() == '/') return folder + rel;
    return folder + "/" + rel;
}

std::string ResolvePath(const std::string& folder, const std::string& relative) {
    std::string path = folder;
    std::error_code ec;
    for (const auto& part : SplitComponents(relative)) {
        std::string exact = JoinPath(path, part);
        if (fs::exists(exact, ec)) {
            path = exact;
            continue;
        }
        const std::string found = FindIgnoringCase(path.empty() ? "." : path, part);
        path = JoinPath(path, found.empty() ? part : found);
    }
    return path;
}

bool WildcardMatch(const std::string& pattern, const std::string& name) {
    return WildcardMatch(pattern, name, UpperCaseChar);
}

bool WildcardMatch(std::string_view pattern, std::string_view name, char (*upper)(char)) {
    // Iterative match with back-tracking on the last "*".
    std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || upper(pattern[p]) == upper(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return names;
    // Each name with its upper-cased form, made once: a photo folder holds
    // thousands of names and is listed on every category load. A name is
    // matched as it is read, so the entries a pattern leaves out (a search
    // for journals, say, finds none in most folders) cost no string at all.
    std::vector<std::pair<std::string, std::string>> found;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == ".." || !WildcardMatch(pattern, name, UpperCaseChar)) continue;
        // A link counts as what it leads to; some file systems do not say
        // what an entry is without a look.
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat st {};
            regular = ::stat(JoinPath(folder, std::string(name)).c_str(), &st) == 0 && S_ISREG(st.st_mode);
        }
        if (regular) found.emplace_back(UpperCase(name), std::string(name));
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end());
    names.reserve(found.size());
    for (auto& f : found) names.push_back(std::move(f.second));
    return names;
}

std::vector<std::string> ListFiles(const std::string& base, const std::string& relativeFolder,
                                   const std::string& pattern) {
    return ListFiles(ResolvePath(base, relativeFolder), pattern);
}

std::string FileTitle(const std::string& path) {
    std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string ProgramFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path().string();
}

}  // namespace platform
