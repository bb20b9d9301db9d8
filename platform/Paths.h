#pragma once
// Paths inside the data folder. The data names folders and files in varying
// letter case and joins them with "\"; on Linux names are case-sensitive, so
// every name inside the data folder goes through ResolvePath.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Joins a folder and a relative name with "/"; "\" in the name counts as "/".
std::string JoinPath(const std::string& folder, const std::string& relative);

// The path of `relative` ("Images_G\x.jpg") inside `folder`, each component
// matched without regard to letter case against what exists. A component
// that exists in its exact spelling wins; one that does not exist at all is
// kept as written, so the result also names files about to be created.
std::string ResolvePath(const std::string& folder, const std::string& relative);

// True when `name` matches a wildcard pattern with "*" and "?", ignoring case.
bool WildcardMatch(const std::string& pattern, const std::string& name);
// The same with each byte compared by its upper case as `upper` gives it.
bool WildcardMatch(std::string_view pattern, std::string_view name, char (*upper)(char));

// File names (no folder) of the regular files in `folder` that match
// `pattern`, sorted by their upper-cased names (ties by exact bytes). A
// missing folder gives an empty list. `folder` itself is resolved
// case-insensitively when `base` is given: ListFiles(data, "images_g", "*.jpg").
std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern);
std::vector<std::string> ListFiles(const std::string& base, const std::string& relativeFolder,
                                   const std::string& pattern);

// The text after the last "/" or "\" of a path, or the whole text.
std::string FileTitle(const std::string& path);

// The folder of the running program (from /proc/self/exe), without a
// trailing "/"; empty when unknown.
std::string ProgramFolder();

}  // namespace platform
