// dataloc.txt beside the program, naming the data folder.
//
// Properties: the folder is the first line without blanks around it and
// one trailing separator; in the file case the file reader finds it too, and
// the data folder found is that folder, or when it names none the next in
// the rule.
#include "fuzz/FuzzSupport.h"
#include "platform/DataLocation.h"
#include "platform/Text.h"

using fuzzsupport::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzzsupport::Split(data, size);
    const auto lines = fuzzsupport::Lines(input.Bytes);
    const std::string folder = platform::DataLocationOf(lines);
    if (!lines.empty()) {
        const std::string first = platform::TrimBlanks(lines[0]);
        Check(first.compare(0, folder.size(), folder) == 0 && first.size() - folder.size() <= 1,
              "the folder is the first line, one separator at most taken off");
    }
    if (input.ThroughFile) {
        fuzzsupport::WriteInput("dataloc.txt", input.Bytes);
        Check(platform::ReadDataLocationFile(fuzzsupport::DataFolder()) == folder,
              "the file reader finds the folder the core finds");
        // A file that names no folder counts as absent: the per-user folder
        // (the run's environment names one) or the public one is used.
        const std::string user = platform::UserDataFolder();
        Check(platform::FindDataFolder(fuzzsupport::DataFolder()) ==
                  (!folder.empty() ? folder : !user.empty() ? user : std::string(platform::kPublicDataFolder)),
              "the data folder is the file's, else the user's, else the public one");
    }
    return 0;
}
