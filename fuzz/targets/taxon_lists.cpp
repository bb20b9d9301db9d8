// The genus (variant 0) and family (variant 1) list files of a category, as
// the main window lists and shows them.
//
// Properties: never more entries than the first line announces; in the file
// case the file reader finds what the core found.
#include "fuzz/FuzzSupport.h"
#include "mainwindow/ListFiles.h"

using fuzzsupport::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzzsupport::Split(data, size, 2);
    const bool genera = input.Variant == 0;
    const mainwindow::TaxonListFile file = mainwindow::ParseTaxonListFile(fuzzsupport::Lines(input.Bytes));
    Check(static_cast<int>(file.entries.size()) <= mainwindow::LeadingNumber(file.firstLine),
          "no more entries than announced");
    for (const auto& entry : file.entries) {
        (void)mainwindow::TaxonRow(entry.nameLine, genera);
        (void)mainwindow::TaxonDescription(entry);
    }
    if (input.ThroughFile) {
        fuzzsupport::WriteInput(genera ? "fuz_Genera.txt" : "fuz_Family.txt", input.Bytes);
        const auto fromFile = mainwindow::ReadTaxonListFile(fuzzsupport::DataFolder(), "fuz", genera);
        Check(fromFile.has_value() && fromFile->firstLine == file.firstLine &&
                  fromFile->entries.size() == file.entries.size(),
              "the file reader finds the entries the core finds");
        for (std::size_t k = 0; k < file.entries.size(); ++k)
            Check(fromFile->entries[k].nameLine == file.entries[k].nameLine &&
                      fromFile->entries[k].text == file.entries[k].text,
                  "the file reader finds the entries the core finds");
    }
    return 0;
}
