// A description composed from the lines of one record of any category.
#include "fuzz/FuzzSupport.h"
#include "store/CategoryTable.h"
#include "store/Description.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzzsupport::Split(data, size, store::kCategoryCount);
    const int category = input.Variant;
    std::vector<std::string> lines = fuzzsupport::Lines(input.Bytes);
    lines.resize(20);
    for (bool shortened : {false, true}) {
        store::DescriptionOptions options;
        options.ShortDescriptions = shortened;
        std::vector<std::string> transformed;
        (void)store::ComposeDescription(lines, static_cast<store::CategoryIndex>(category), options, &transformed);
    }
    return 0;
}
