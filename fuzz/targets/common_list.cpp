// A common-species list (.qzc): read by the key at every category load
// (sorted, looked up by name), by the quiz (counted against the species it
// can ask), and by the list operations that add, remove and rename names.
//
// Properties: the key's list is sorted and never empty; round trip: the
// entries the list operations read, written one a line as they write them
// and read again, are the same entries. In the file case the key's and the
// quiz's file readers find what their cores found.
#include "editing/CommonLists.h"
#include "fuzz/FuzzSupport.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "quiz/SpeciesData.h"
#include "store/CommonList.h"
#include "store/NameLists.h"
#include "tests/support/StoreFixture.h"

using fuzzsupport::Check;

namespace {

// The format is a name a line, written as it stands: an entry with blanks
// around it, or in double quotes, reads back without them.
bool Held(const std::string& entry) {
    if (entry != platform::TrimBlanks(entry)) return false;
    return !(entry.size() >= 2 && entry.front() == '"' && entry.back() == '"');
}

quiz::SpeciesSet QuizSet() {
    quiz::SpeciesSet set;
    set.LatinNames = {"Agaricus augustus # A Tester", "Amanita muscaria", "Boletus edulis # C Tester",
                      "Russula species # D", "Suillus luteus # E"};
    return set;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzzsupport::Split(data, size);
    const std::vector<std::string> lines = fuzzsupport::Lines(input.Bytes);

    const std::vector<std::string> names = store::CommonListNames(lines);
    Check(!names.empty(), "a list has at least its empty entry");
    for (std::size_t k = 1; k < names.size(); ++k)
        Check(!fuzzsupport::UpperLess(names[k], names[k - 1]), "the key's list is sorted");
    const store::CommonNameSet set(names);
    for (const auto& name : lines) Check(name.empty() || set.Contains(name), "every listed name is found");

    quiz::SpeciesSet quizSet = QuizSet();
    quiz::SetCommonNames(lines, quizSet);
    Check(quizSet.CommonCount == static_cast<int>(quizSet.CommonNames.size()) &&
              quizSet.CommonPhotoCount <= quizSet.CommonCount,
          "the quiz counts what it read");

    const std::vector<std::string> entries = editing::ListEntries(lines);
    bool held = true;
    for (const auto& entry : entries) held = held && Held(entry);
    if (held)
        Check(editing::ListEntries(fuzzsupport::Lines(platform::JoinLines(entries))) == entries,
              "a list written by the list operations reads back the same names");

    if (input.ThroughFile) {
        static testsupport::StoreHarness h(fuzzsupport::DataFolder());
        const std::string path = fuzzsupport::WriteInput("fuzz.qzc", input.Bytes);
        h.settings.CommonListFile = "fuzz.qzc";
        Check(store::ReadCommonList(h.ctx) == names, "the key's file reader finds the names the core finds");
        quiz::SpeciesSet fromFile = QuizSet();
        quiz::ReadCommonList(path, fromFile);
        Check(fromFile.CommonNames == quizSet.CommonNames && fromFile.CommonPhotoCount == quizSet.CommonPhotoCount,
              "the quiz's file reader finds the names the core finds");
    }
    return 0;
}
