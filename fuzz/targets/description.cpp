// A description composed from the lines of one record of any category, in
// the normal order and with a heading shown first.
//
// Properties: a heading no line starts with changes nothing; one the record
// has moves a line and loses none.
#include "fuzz/FuzzSupport.h"
#include "store/CategoryTable.h"
#include "store/Description.h"

using fuzzsupport::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzzsupport::Split(data, size, store::kCategoryCount);
    const int category = input.Variant;
    std::vector<std::string> lines = fuzzsupport::Lines(input.Bytes);
    lines.resize(20);
    // A heading to show first: one no line starts with (a line end), then the first word
    // of the record's fifth line (a heading of the record's own, mostly).
    const std::string line5 = lines[4].substr(0, lines[4].find(' '));
    for (bool shortened : {false, true}) {
        store::DescriptionOptions options;
        options.ShortDescriptions = shortened;
        std::vector<std::string> transformed;
        const std::string plain =
            store::ComposeDescription(lines, static_cast<store::CategoryIndex>(category), options, &transformed);
        options.FirstDescriptionField = "\n";
        Check(store::ComposeDescription(lines, static_cast<store::CategoryIndex>(category), options) == plain,
              "a first heading no line has leaves the order as it is");
        if (line5.empty()) continue;
        options.FirstDescriptionField = line5;
        const std::string first = store::ComposeDescription(lines, static_cast<store::CategoryIndex>(category), options);
        // The same lines in another order: one more line end when the
        // FAMILY line, which ends the text, comes first.
        Check(first.size() == plain.size() || first.size() == plain.size() + 2,
              "a first heading moves a line, and loses none");
    }
    return 0;
}
