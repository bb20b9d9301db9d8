/*
 * Tells what kind of program file a path names and describes it in words, or gives no value when
 * the path lies outside the data folder or fits no table. The path is made relative to the data
 * folder and lower-cased first. A file in a subfolder is judged by its topmost folder alone; a
 * file at the top is tried against the fixed names, then the category codes with their suffixes,
 * then the extensions. The first match wins, so the order of these steps decides any name that
 * fits more than one table.
 */
#include "store/ProgramFiles.h"

#include <array>
#include <filesystem>
#include <vector>

#include "platform/Text.h"
#include "store/CategoryTable.h"

namespace fs = std::filesystem;

namespace store {

namespace {

// A row of the fixed-name, extension and folder tables. The name is compared exactly with
// lower-cased text, so a capital letter in a row would keep it from ever matching.
struct Named {
    const char* name;  // lower case
    ProgramFile kind;
    const char* what;
};

// Files at the top of the data folder, by name.
constexpr Named kFixed[] = {
    {"user.txt", ProgramFile::Settings, "the settings of the key"},
    {"userorig.txt", ProgramFile::Original, "the original settings that Restore All Original Species puts back"},
    {"dataloc.txt", ProgramFile::Settings, "the file that names the data folder"},
    {"links.txt", ProgramFile::Settings, "the addresses of the Links menu"},
    {"vista.txt", ProgramFile::Settings, "the list of the help documents"},
    {"quizuser.txt", ProgramFile::Quiz, "the quiz's options and high scores"},
    {"quizsave.txt", ProgramFile::Quiz, "the quiz's saved quiz"},
    {"quizlabels.txt", ProgramFile::Quiz, "the quiz's names of the characters"},
    {"glossary.txt", ProgramFile::Help, "the glossary"},
    {"glossary2.txt", ProgramFile::Help, "the glossary of the descriptions' links"},
    {"context_sensitive.txt", ProgramFile::Help, "the help of the entry forms"},
    {"photogra.txt", ProgramFile::Help, "the list of photographers"},
    {"sourceslist.txt", ProgramFile::Help, "the list of sources"},
    {"readme.txt", ProgramFile::Help, "a help text"},
    {"whatsnew.txt", ProgramFile::Help, "a help text"},
    {"lumewick.txt", ProgramFile::Help, "a text of the about pages"},
    {"orvendal.txt", ProgramFile::Help, "a text of the about pages"},
    {"welr.txt", ProgramFile::Help, "a text of the about pages"},
    {"corvin.txt", ProgramFile::Help, "a text of the about pages"},
    {"harlo.txt", ProgramFile::Help, "a text of the about pages"},
    {"quell.txt", ProgramFile::Help, "a text of the about pages"},
    {"osmer.txt", ProgramFile::Help, "a text of the about pages"},
    {"tavik.txt", ProgramFile::Help, "a text of the about pages"},
    {"treeopen.txt", ProgramFile::NameList, "the index of the taxonomic tree"},
    {"latin_gilled.txt", ProgramFile::NameList, "the list of the gilled mushrooms' photographs"},
    {"latin_nongilled.txt", ProgramFile::NameList, "the list of the other categories' photographs"},
    {"sorvanta_added.txt", ProgramFile::ChangeLog, "the log of added species"},
    {"sorvanta_edited.txt", ProgramFile::ChangeLog, "the log of edited descriptions"},
    {"sorvanta_renamed.txt", ProgramFile::ChangeLog, "the log of renamed photographs"},
    {"sorvanta_deleted.txt", ProgramFile::ChangeLog, "the log of deleted species"},
};

// Files at the top of the data folder, by extension.
constexpr Named kExtensions[] = {
    {".dta", ProgramFile::Characters, "a file of character data"},
    {".qzc", ProgramFile::CommonList, "a common-species list"},
    {".cqz", ProgramFile::Original, "an original common-species list that Restore All Original Species puts back"},
    {".commit", ProgramFile::ChangeLog, "the record of a change under way"},
    {".htm", ProgramFile::Help, "a help page"},
    {".html", ProgramFile::Help, "a help page"},
    {".rtf", ProgramFile::Help, "a help text"},
    {".jpg", ProgramFile::Picture, "a picture"},
    {".jpeg", ProgramFile::Picture, "a picture"},
    {".bmp", ProgramFile::Picture, "a picture"},
    {".gif", ProgramFile::Picture, "a picture"},
    {".png", ProgramFile::Picture, "a picture"},
};

// The folders of the data folder that hold only the programs' files.
constexpr Named kFolders[] = {
    {"help", ProgramFile::Help, "a file of the help"},
    {"tables", ProgramFile::Help, "a file of the species tables"},
    {"pictorialkey", ProgramFile::Help, "a file of the pictorial key"},
    {"browse", ProgramFile::Help, "a page of Browse All Illustrations"},
    {"images_g", ProgramFile::Picture, "a photograph"},
    {"images_n", ProgramFile::Picture, "a photograph"},
    {"crgllgrc", ProgramFile::Picture, "a photograph"},
    {"crnggnrc", ProgramFile::Picture, "a photograph"},
    {"glositem", ProgramFile::Picture, "a picture of the glossary"},
};

// A category's own files: its code followed by one of these.
struct CategoryFile {
    const char* suffix;  // lower case
    ProgramFile kind;
    const char* what;    // followed by the category's title
};
// A suffix must equal everything after the code, so ".txt" does not catch a name ending in
// "_origin.txt", and the order of the rows does not matter.
constexpr CategoryFile kCategoryFiles[] = {
    {".txt", ProgramFile::Record, "the species records of "},
    {".tmp", ProgramFile::Record, "a copy in the making of the species records of "},
    {"data.dta", ProgramFile::Characters, "the characters of "},
    {"_origin.txt", ProgramFile::Original, "the original species records of "},
    {"data_origin.dta", ProgramFile::Original, "the original characters of "},
    {"_latin_names.txt", ProgramFile::NameList, "a name list of "},
    {"_latin_all.txt", ProgramFile::NameList, "a name list of "},
    {"_family_order.txt", ProgramFile::NameList, "a name list of "},
    {"_alternate_names.txt", ProgramFile::NameList, "a name list of "},
    {"_species_names.txt", ProgramFile::NameList, "a name list of "},
    {"_english_names.txt", ProgramFile::NameList, "a name list of "},
    {"_genera.txt", ProgramFile::NameList, "the genus descriptions of "},
    {"_family.txt", ProgramFile::NameList, "the family descriptions of "},
    {"qzm.txt", ProgramFile::MobileExport, "the mobile descriptions of "},
    {"qzm.dta", ProgramFile::MobileExport, "the mobile characters of "},
    {"tobrin.csv", ProgramFile::MobileExport, "the mobile slot labels of "},
};

// The extension starts at the last dot and includes it: "page.old.htm" gives ".htm". A name
// without a dot gives an empty text, which equals no row of the extension table.
std::string Extension(const std::string& name) {
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

}  // namespace

std::optional<ProgramFileInfo> ProgramFileOf(const std::string& dataFolder, const std::string& path) {
    if (dataFolder.empty() || path.empty()) return std::nullopt;
    std::error_code ec;
    // Links and dot parts are resolved in both paths, so two spellings of one place compare equal.
    // The weak form also accepts a path whose last parts do not exist, so a file yet to be written
    // can be classified.
    const fs::path folder = fs::weakly_canonical(dataFolder, ec);
    if (ec) return std::nullopt;
    const fs::path file = fs::weakly_canonical(path, ec);
    if (ec) return std::nullopt;
    const fs::path relative = file.lexically_relative(folder);
    // An empty result means the paths have no common root, a leading ".." means the file lies
    // outside, and "." is the data folder itself.
    if (relative.empty() || *relative.begin() == ".." || relative == ".") return std::nullopt;

    std::vector<std::string> parts;
    for (const auto& part : relative) parts.push_back(platform::LowerCase(part.string()));
    // More than one part means a subfolder. Only the first part is looked up, so a file any number
    // of levels below "help" counts as help, whatever its own name or extension.
    if (parts.size() > 1) {
        for (const Named& f : kFolders)
            if (parts.front() == f.name) return ProgramFileInfo{f.kind, f.what};
        return std::nullopt;  // a folder of the user's own
    }
    const std::string& name = parts.front();
    // Whole names come before the codes, so a listed file keeps its own description even if its
    // name begins with a category's code.
    for (const Named& f : kFixed)
        if (name == f.name) return ProgramFileInfo{f.kind, f.what};
    for (CategoryIndex c = 0; c < kCategoryCount; ++c) {
        const std::string code = platform::LowerCase(CategoryPrefix(c));
        // A name shorter than the code also differs here, which keeps the substr below within the
        // name.
        if (name.compare(0, code.size(), code) != 0) continue;
        // With a code "ab", the name "abqzm.txt" leaves "qzm.txt", which is found in the table. If
        // the rest fits no row, the loop goes on, since another category's code may also begin the
        // name.
        for (const CategoryFile& f : kCategoryFiles)
            if (name.substr(code.size()) == f.suffix) return ProgramFileInfo{f.kind, f.what + CategoryTitle(c)};
    }
    // Extensions come last because they are the broadest test: tried earlier, ".dta" would claim a
    // category's own character file and lose its title.
    const std::string extension = Extension(name);
    for (const Named& f : kExtensions)
        if (extension == f.name) return ProgramFileInfo{f.kind, f.what};
    return std::nullopt;
}

}  // namespace store
