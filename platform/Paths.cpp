#include "platform/Paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <unordered_map>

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

// The names of a folder as last listed, with the folder's stamp then. A
// folder's modification and change times move whenever an entry is made,
// removed or renamed in it, so an unchanged stamp means unchanged names;
// a folder changed within two seconds of its listing is never kept, as file
// times move in clock ticks and an entry made in the same tick would go
// unseen.
struct ListedFolder {
    dev_t Device = 0;
    ino_t Inode = 0;
    std::int64_t ModifiedNs = 0, ChangedNs = 0;
    std::vector<std::string> Names;
};

std::int64_t Nanoseconds(const timespec& t) { return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

std::mutex& ListedFoldersMutex() {
    static std::mutex mutex;
    return mutex;
}
std::unordered_map<std::string, ListedFolder>& ListedFolders() {
    static std::unordered_map<std::string, ListedFolder> folders;
    return folders;
}

// The entry of `folder` named `name` but for case (the first in byte order
// when there are several), or "" when there is none. Every name a load or a
// window resolves that is not found as written passes here (a journal that
// is normally absent, say): a folder's names are listed again only when it
// changed.
std::string FindIgnoringCase(const std::string& folder, std::string_view name) {
    std::string found;
    auto consider = [&](std::string_view entryName) {
        if (entryName == "." || entryName == "..") return;
        if (SameIgnoringCase(entryName, name) && (found.empty() || entryName < found)) found = entryName;
    };
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) return found;
    const std::int64_t modified = Nanoseconds(st.st_mtim), changed = Nanoseconds(st.st_ctim);
    {
        std::lock_guard lock(ListedFoldersMutex());
        auto& folders = ListedFolders();
        if (auto it = folders.find(folder); it != folders.end()) {
            const ListedFolder& listed = it->second;
            if (listed.Device == st.st_dev && listed.Inode == st.st_ino && listed.ModifiedNs == modified &&
                listed.ChangedNs == changed) {
                for (const auto& entry : listed.Names) consider(entry);
                return found;
            }
            folders.erase(it);
        }
    }
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const bool settled = std::max(modified, changed) < Nanoseconds(now) - 2'000'000'000;
    ListedFolder listed{st.st_dev, st.st_ino, modified, changed, {}};
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return found;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view entryName(entry->d_name);
        consider(entryName);
        if (settled) listed.Names.emplace_back(entryName);
    }
    ::closedir(dir);
    if (settled) {
        std::lock_guard lock(ListedFoldersMutex());
        auto& folders = ListedFolders();
        if (folders.size() >= 64) folders.clear();  // a few folders are looked in again and again
        folders[folder] = std::move(listed);
    }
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
    // Iterative match with back-tracking on the last "*".
    std::size_t p = 0, n = 0, star = std::string::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || UpperCaseChar(pattern[p]) == UpperCaseChar(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string::npos) {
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
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return names;
    // Each name with its upper-cased form, made once: a photo folder holds
    // thousands of names and is listed on every category load.
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        std::string name = entry.path().filename().string();
        if (WildcardMatch(pattern, name)) {
            std::string upper = UpperCase(name);
            found.emplace_back(std::move(upper), std::move(name));
        }
    }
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
