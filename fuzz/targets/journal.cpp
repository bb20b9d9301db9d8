// Settling a change journal left in a folder, whatever the journal says.
//
// The input: one byte of choices, then parts cut at fuzzsupport::kPartMark:
// the journal's text, then the files it names, in the order the journal
// first names them (a part beginning with "!" leaves its file absent; names
// that would not lie below the folder get no file). Choice bit 0: settled
// through SettleFolder (every journal, then the abandoned copies), else
// through FinishInterruptedReplacement of the journal alone.
//
// Properties: settling never touches a file outside the folder (a file
// beside it and one in a sibling folder stay as they were, and nothing new
// appears beside it); when it succeeds on a journal whose names are all
// distinct, no half of the change is left: going forward every file with a
// copy holds the copy's bytes and every removed file is gone, going back
// every file with a kept old copy holds it and no new copy is left, and the
// journal and its copies are gone; a second settle changes nothing.
//
// Each input empties the journal's folder, builds it afresh, settles it
// twice and reads the whole scratch folder twice to compare.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "fuzz/FuzzSupport.h"
#include "platform/FileCommit.h"
#include "platform/Files.h"
#include "platform/Paths.h"

using fuzzsupport::Check;
namespace fs = std::filesystem;

namespace {

// Every file below `root` (and every folder, as an empty value), by path
// relative to it.
using Tree = std::map<std::string, std::optional<std::string>>;
Tree Snapshot(const std::string& root) {
    Tree tree;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // Below `root` by construction: its name past the root, without the
        // folder lookups (a readlink per step) a relative() makes.
        const std::string relative = it->path().generic_string().substr(root.size() + 1);
        if (it->is_symlink(ec)) tree[relative] = "symlink";
        else if (it->is_directory(ec)) tree[relative] = std::nullopt;
        else tree[relative] = platform::ReadFileBytes(it->path().string()).value_or("unreadable");
    }
    return tree;
}

// A name the harness may make a file of: below the folder, whatever the
// journal's own reader thinks of it.
bool Below(const std::string& name) {
    if (name.empty() || name.size() > 200 || name.find('\0') != std::string::npos) return false;
    const fs::path path = fs::path(name).lexically_normal();
    return path.is_relative() && !path.empty() && path != "." && *path.begin() != "..";
}

struct Entry {
    std::string Target, Temporary, Backup, From, To;
    bool Rename = false;
};

// The journal's lines as the settling reads them, where they are well formed.
std::optional<std::pair<std::string, std::vector<Entry>>> Parse(const std::vector<std::string>& lines) {
    if (lines.empty() || (lines[0] != "forward" && lines[0] != "backward")) return std::nullopt;
    std::vector<Entry> entries;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty()) continue;
        const std::size_t a = line.find('\t');
        const std::size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
        if (b == std::string::npos) return std::nullopt;
        Entry e;
        if (a == 0) {
            e.Rename = true;
            e.From = line.substr(1, b - 1);
            e.To = line.substr(b + 1);
        } else {
            e.Target = line.substr(0, a);
            e.Temporary = line.substr(a + 1, b - a - 1);
            e.Backup = line.substr(b + 1);
        }
        entries.push_back(e);
    }
    return std::make_pair(lines[0], entries);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const bool wholeFolder = (data[0] & 1) != 0;
    const auto parts = fuzzsupport::Parts(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), 12);
    // <scratch>/beside.txt, <scratch>/sibling/kept.txt and the folder
    // <scratch>/j, emptied for each input. What lies outside j is made once:
    // an input that touched it would have stopped the run.
    const std::string& root = fuzzsupport::ScratchFolder();
    const std::string folder = platform::JoinPath(root, "j");
    static const bool made = [&] {
        platform::MakeFolders(folder);
        platform::MakeFolders(platform::JoinPath(root, "sibling"));
        fuzzsupport::WriteFile(platform::JoinPath(root, "beside.txt"), "beside");
        fuzzsupport::WriteFile(platform::JoinPath(root, "sibling/kept.txt"), "kept");
        return true;
    }();
    (void)made;
    platform::MakeFolders(folder);
    fuzzsupport::ClearFolder(folder, [](const std::string&) { return true; });
    const std::string journal = platform::JoinPath(folder, "bol.commit");
    fuzzsupport::WriteFile(journal, parts[0]);

    // The files the journal names, in order.
    const auto parsed = Parse(fuzzsupport::Lines(parts[0]));
    std::vector<std::string> names;
    if (parsed)
        for (const Entry& e : parsed->second)
            for (const std::string* n : {&e.Target, &e.Temporary, &e.Backup, &e.From, &e.To})
                if (Below(*n) && *n != "bol.commit" && std::find(names.begin(), names.end(), *n) == names.end())
                    names.push_back(*n);
    std::map<std::string, std::string> before;
    for (std::size_t i = 0; i < names.size() && i + 1 < parts.size(); ++i) {
        if (parts[i + 1].starts_with("!")) continue;
        const std::string path = folder + "/" + names[i];  // as the settling joins them
        std::error_code ec;
        fs::create_directories(fs::path(path).parent_path(), ec);
        // A name below another the journal names as a file ("a" and "a/b")
        // has no folder to lie in: it gets no file, as a name outside.
        if (ec || fs::is_directory(path, ec)) continue;
        fuzzsupport::WriteFile(path, parts[i + 1]);
        before[names[i]] = std::string(parts[i + 1]);
    }

    // What lies outside j is the same for every input.
    static const Tree outside = [&] {
        Tree t = Snapshot(root);
        std::erase_if(t, [](const auto& kv) { return kv.first == "j" || kv.first.starts_with("j/"); });
        return t;
    }();
    auto settle = [&] {
        if (wholeFolder) return platform::SettleFolder(folder).Problems.empty();
        return platform::FinishInterruptedReplacement(journal);
    };
    const bool settled = settle();
    const Tree after = Snapshot(root);
    for (const auto& [name, bytes] : outside)
        Check(after.count(name) && after.at(name) == bytes, "settling never touches a file outside its folder");
    for (const auto& [name, bytes] : after)
        Check(name == "j" || name.starts_with("j/") || outside.count(name), "settling makes nothing outside its folder");

    // No half change, where the journal's names are all distinct.
    if (settled && parsed) {
        std::set<std::string> seen;
        bool distinct = true;
        std::size_t count = 0;
        for (const Entry& e : parsed->second)
            for (const std::string* n : {&e.Target, &e.Temporary, &e.Backup, &e.From, &e.To})
                if (!n->empty()) {
                    ++count;
                    seen.insert(*n);
                    // A rename's own folders count as its names too.
                    for (std::size_t s = n->find('/'); s != std::string::npos; s = n->find('/', s + 1))
                        distinct = distinct && !seen.count(n->substr(0, s));
                }
        distinct = distinct && seen.size() == count && !seen.count("bol.commit");
        const bool forward = parsed->first == "forward";
        auto holds = [&](const std::string& name) -> std::optional<std::string> {
            return platform::ReadFileBytes(folder + "/" + name);
        };
        // Settling a whole folder also removes the hidden copies no journal
        // names any more: a journal's file of such a name (the program's
        // changes never make one) is not looked for after it.
        auto copyName = [&](const std::string& name) {
            return wholeFolder && name.starts_with('.') && name.find('/') == std::string::npos;
        };
        if (distinct) {
            Check(!fs::exists(journal), "a settled journal is gone");
            for (const Entry& e : parsed->second) {
                if (e.Rename) {
                    if (forward && before.count(e.From) && !before.count(e.To) && !copyName(e.To))
                        Check(holds(e.To) == before[e.From], "a rename going forward is made");
                    continue;
                }
                if (copyName(e.Target)) continue;
                if (forward) {
                    if (e.Temporary.empty()) Check(!holds(e.Target), "a file removed going forward is gone");
                    else if (before.count(e.Temporary)) Check(holds(e.Target) == before[e.Temporary],
                                                              "a file going forward holds its new copy");
                } else {
                    if (!e.Temporary.empty()) Check(!holds(e.Temporary), "no new copy stays after going back");
                    if (!e.Backup.empty() && before.count(e.Backup) && !before.count(e.Temporary))
                        Check(holds(e.Target) == before[e.Backup], "a file going back holds its old copy");
                }
                if (!e.Backup.empty()) Check(!holds(e.Backup), "a settled change keeps no old copy");
            }
        }
    }

    // A second settle changes nothing.
    // The checks above only read: the folder is as the settle left it.
    (void)settle();
    Check(Snapshot(root) == after, "a second settle changes nothing");
    return 0;
}
