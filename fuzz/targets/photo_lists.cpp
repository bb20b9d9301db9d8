// The photo lists, latin_gilled.txt (variant 0) and latin_nongilled.txt
// (variant 1): the quiz reads them for its photographs and their credits;
// the same names, as the key sorts and orders the photo index, go through
// the maintainers' check for orphaned photos.
//
// Properties: the quiz keeps a path per line (up to its limit); sorting and
// moving the tenth photos keeps every row; in the file case the quiz's file
// reader finds what the core found.
#include <algorithm>

#include "fuzz/FuzzSupport.h"
#include "maintenance/PhotoListCheck.h"
#include "platform/Paths.h"
#include "quiz/Chance.h"
#include "quiz/SpeciesData.h"
#include "store/Photos.h"

using fuzzsupport::Check;

namespace {

// A generator that never needs the clock.
class FixedChance final : public quiz::Chance {
public:
    double Rnd() override { return 0.5; }
    void Randomize() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzzsupport::Split(data, size, 2);
    const bool nongilled = input.Variant == 1;
    const auto lines = fuzzsupport::Lines(input.Bytes);
    const std::string& folder = fuzzsupport::DataFolder();

    quiz::SpeciesSet set;
    const std::string photoFolder = platform::ResolvePath(folder, nongilled ? "Images_N" : "Images_G");
    quiz::SetImagePaths(lines, photoFolder, set);
    Check(set.ImageCount == static_cast<int>(set.ImagePaths.size()) && set.ImagePaths.size() <= lines.size(),
          "a path per line");
    // What the quiz makes of a photograph it asks: the first few will do.
    for (std::size_t k = 0; k < set.ImagePaths.size() && k < 8; ++k) {
        (void)quiz::GetCredit(set.ImagePaths[k]);
        (void)quiz::PhotoDiskPath(set.ImagePaths[k]);
    }

    std::vector<store::PhotoRow> rows;
    rows.reserve(lines.size());
    for (const auto& name : lines) rows.push_back({"I/", name});
    store::SortPhotoRows(rows);
    if (!nongilled) store::ReorderTenthPhotos(rows);
    std::vector<std::string> names;
    for (const auto& row : rows) names.push_back(row.FileName);
    std::vector<std::string_view> sortedNames(names.begin(), names.end()), sortedLines(lines.begin(), lines.end());
    std::sort(sortedNames.begin(), sortedNames.end());
    std::sort(sortedLines.begin(), sortedLines.end());
    Check(sortedNames == sortedLines, "sorting and ordering the photos keeps every one");
    static const std::set<std::string> species = {"Agaricus augustus", "Boletus edulis", "Amanita muscaria"};
    maintenance::PhotoRunState state;
    std::vector<std::string> report;
    maintenance::CheckPhotoRuns(names, species, state, report);

    if (input.ThroughFile) {
        fuzzsupport::WriteInput(nongilled ? "latin_nongilled.txt" : "latin_gilled.txt", input.Bytes);
        quiz::SpeciesSet fromFile;
        FixedChance chance;
        Check(quiz::GetImagePaths(folder, nongilled ? 1 : 0, fromFile, chance) &&
                  fromFile.ImagePaths == set.ImagePaths,
              "the quiz's file reader finds the photographs the core finds");
    }
    return 0;
}
