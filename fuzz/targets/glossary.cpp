// The glossary: glossary.txt (variant 0), glossary2.txt (variant 1) and the
// names of the pictures in GlosItem (variant 2), made into the glossary
// tables every category load builds.
//
// Properties: a term is kept for every pair of lines, sorted; a link for
// every pair, in file order. In the file case (the two files) the load's
// reader finds in the data folder what the core found.
#include <algorithm>

#include "fuzz/FuzzSupport.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "store/Photos.h"

using fuzzsupport::Check;

namespace {

struct Folder {
    std::vector<std::string> pictures, glossary, glossary2;
    std::string glossaryBytes, glossary2Bytes;
};

// The first twenty terms of a glossary file of the data folder: what the
// tables are built with besides the input (the whole file would be sorted
// again for every input).
std::vector<std::string> FirstTerms(const std::string& name) {
    auto lines = platform::ReadLines(platform::ResolvePath(fuzzsupport::DataFolder(), name))
                     .value_or(std::vector<std::string>{});
    if (lines.size() > 40) lines.resize(40);
    return lines;
}

const Folder& DataFolderFiles() {
    static const Folder folder = [] {
        Folder f;
        for (auto& name : platform::ListFiles(platform::ResolvePath(fuzzsupport::DataFolder(), "GlosItem"), "*.jpg"))
            f.pictures.push_back(platform::Utf8ToCp1252(name));
        f.glossary = FirstTerms("glossary.txt");
        f.glossary2 = FirstTerms("glossary2.txt");
        f.glossaryBytes = platform::JoinLines(f.glossary);
        f.glossary2Bytes = platform::JoinLines(f.glossary2);
        return f;
    }();
    return folder;
}

bool SameRows(const std::vector<store::GlossaryRow>& a, const std::vector<store::GlossaryRow>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.Term == y.Term && x.Definition == y.Definition;
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzzsupport::Split(data, size, 3);
    const Folder& folder = DataFolderFiles();
    const std::vector<std::string> lines = fuzzsupport::Lines(input.Bytes);
    const auto& glossary = input.Variant == 0 ? lines : folder.glossary;
    const auto& glossary2 = input.Variant == 1 ? lines : folder.glossary2;
    const store::GlossaryTables tables =
        store::MakeGlossaryTables(input.Variant == 2 ? lines : folder.pictures, glossary, glossary2);
    Check(tables.Entries.size() == (glossary.size() + 1) / 2, "a term for every pair of lines");
    Check(tables.Links.size() == (glossary2.size() + 1) / 2, "a link for every pair of lines");
    for (std::size_t k = 1; k < tables.Entries.size(); ++k)
        Check(!fuzzsupport::UpperLess(tables.Entries[k].Term, tables.Entries[k - 1].Term), "the terms are sorted");
    if (input.ThroughFile && input.Variant < 2) {
        // The other file as the core had it.
        fuzzsupport::WriteInput("glossary.txt", input.Variant == 0 ? input.Bytes : std::string_view(folder.glossaryBytes));
        fuzzsupport::WriteInput("glossary2.txt", input.Variant == 1 ? input.Bytes : std::string_view(folder.glossary2Bytes));
        const store::GlossaryTables fromFile = store::BuildGlossaryTables(fuzzsupport::DataFolder());
        Check(SameRows(fromFile.Entries, tables.Entries) && SameRows(fromFile.Links, tables.Links),
              "the file reader finds the tables the core finds");
    }
    return 0;
}
