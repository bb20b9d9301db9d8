// The quiz's readers of what the key writes, each against the key's own
// reader of the same bytes: the Latin, English and Latin-all name files of
// a category, its record file (a species' description) and its character
// file.
//
// The input: one byte of choices, then parts cut at fuzzsupport::kPartMark:
// the record file, the character file, and (for name files of the input's
// own) the Latin names, English names and Latin-all files. Choice bits 0-3:
// the category (modulo 15: the fourteen non-gilled ones in the quiz's order,
// then the gilled one); bit 4: the name files are the input's, else the key
// writes them from the record file as a load does; bit 5: the quiz shows
// short descriptions; bit 6: the first species has a main photograph.
//
// Properties, name files the key wrote: the quiz reads the species the key
// listed, in order, under the names listed, the English name the list shows
// last for each, as many English rows as the key wrote, and each species'
// Latin-all line is the LATIN NAME(S) text the key read. Name files of the
// input's own: the quiz reads an entry for every line of the Latin file, the
// English file exactly when the key's count reader takes its first line,
// and as many rows as the count and the file both hold; each English name
// it keeps is one of the file's rows, and each Latin-all line is the line
// the key's line reader finds. Either way: where the key's reader takes the
// record file, the quiz's description of a species is the key's record's;
// the quiz reads the character tables the key reads for the same count, and
// says the file has the wrong size exactly when the key does.
#include <algorithm>
#include <map>
#include <optional>

#include "fuzz/FuzzSupport.h"
#include "fuzz/QuizChecks.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Prompter.h"
#include "quiz/AnswerCheck.h"
#include "quiz/SpeciesData.h"
#include "store/CategoryLoad.h"
#include "store/CategoryTable.h"
#include "store/KeyArrays.h"
#include "store/NameLists.h"
#include "store/RecordFile.h"
#include "store/RecordReader.h"
#include "store/TextHelpers.h"

using fuzzsupport::Check;

namespace {

// Every category's name files, empty: the non-gilled set reads all of them.
const std::string& Folder() { return fuzzsupport::ScratchFolder(); }

// Writes a file of the folder unless it holds these bytes already (from an
// earlier input): most inputs change one or two of their files.
void Write(const std::string& code, std::string_view suffix, std::string_view bytes) {
    static std::map<std::string, std::string> held;
    const std::string path = platform::JoinPath(Folder(), code + std::string(suffix));
    const auto it = held.find(path);
    if (it != held.end() && it->second == bytes) return;
    fuzzsupport::WriteFile(path, bytes);
    held[path] = std::string(bytes);
}

// The name files of a category as the folder began with them.
void ResetNameFiles(store::CategoryIndex category) {
    const std::string code = store::CategoryPrefix(category);
    Write(code, store::kLatinNamesSuffix, "");
    Write(code, store::kEnglishNamesSuffix, "0\r\n");
}

std::string_view Part(const std::vector<std::string_view>& parts, std::size_t i) {
    return i < parts.size() ? parts[i] : std::string_view();
}

// The key's tables of a category whose record file the load took, with the
// character file read for `speciesCount` species.
store::CategoryState KeyTables(store::CategoryTables tables, store::CategoryIndex category, int speciesCount) {
    store::CategoryState c;
    static_cast<store::CategoryTables&>(c) = std::move(tables);
    platform::ScriptedPrompter prompter;
    store::ReadCharacterTables(Folder(), category, speciesCount, prompter, c);
    return c;
}

// Name files the key wrote from the record file, as a load writes them.
void KeyWritten(store::CategoryIndex category, std::string_view records, const store::RecordFile& whole,
                bool photo) {
    const std::string code = store::CategoryPrefix(category);
    std::vector<std::string> photos;
    if (photo && whole.SpeciesCount > 0)
        photos.push_back(store::GetBareName(store::Mid(whole.Line(0, 2), 16)) + " # A Tester.jpg");
    photos.emplace_back();
    std::string error;
    auto reader = store::RecordReader::OverBytes(records, store::Category(category).RecordLineCount, &error);
    store::CategoryRecords out;
    Check(reader && store::ReadCategoryRecords(*reader, category, photos, {std::string()}, out, &error),
          "the load takes a record file the whole-file reader takes");
    Write(code, store::kLatinNamesSuffix, out.LatinNames);
    Write(code, store::kEnglishNamesSuffix, out.EnglishNamesFile);
    Write(code, store::kLatinAllSuffix, out.LatinAll);
    const store::CategoryState c = KeyTables(std::move(out.Tables), category, whole.SpeciesCount);
    const quiz::SpeciesSet set = fuzzsupport::CheckQuizNames(Folder(), c, category);
    for (int s = 0; s < std::min<int>(c.SpeciesCount, quiz::kMaxCount); ++s)
        Check(quiz::LatinAllLine(Folder(), code, static_cast<std::int16_t>(s)) ==
                  c.FullLatinNames[static_cast<std::size_t>(s)],
              "the quiz reads a species' Latin-all line as the key read it");
    fuzzsupport::CheckQuizFiles(Folder(), set, category, whole, c);
}

// Name files of the input's own, read by the quiz and by the key's line and
// count readers.
void OwnFiles(store::CategoryIndex category, const std::vector<std::string_view>& parts,
              const std::optional<store::RecordFile>& whole) {
    const std::string code = store::CategoryPrefix(category);
    const std::int16_t nongilled = category == store::kGilled ? 0 : 1;
    Write(code, store::kLatinNamesSuffix, Part(parts, 2));
    Write(code, store::kEnglishNamesSuffix, Part(parts, 3));
    Write(code, store::kLatinAllSuffix, Part(parts, 4));
    const auto latin = fuzzsupport::Lines(Part(parts, 2));
    const auto english = fuzzsupport::Lines(Part(parts, 3));
    const auto all = fuzzsupport::Lines(Part(parts, 4));

    quiz::SpeciesSet set;
    std::string unreadable;
    Check(quiz::GetLatinNames(Folder(), nongilled, set, &unreadable), "the quiz reads the Latin name files");
    const int count = quiz::CategorySpeciesCount(set, nongilled, code);
    Check(count == static_cast<int>(std::min<std::size_t>(latin.size(), quiz::kMaxCount)),
          "the quiz reads an entry for every line of the Latin names");
    const auto announced = english.empty() ? std::nullopt : store::CountedNameFileCount(english[0]);
    Check(quiz::GetEnglishNames(Folder(), nongilled, set, &unreadable) == announced.has_value(),
          "the quiz reads the English names exactly when the key's count reader takes them");
    if (announced) {
        Check(set.EnglishCount == std::min<long>(*announced, static_cast<long>((english.size() - 1) / 2)),
              "the quiz counts the rows both the count and the file hold");
        for (const std::string& name : set.EnglishNames) {
            if (name.empty()) continue;
            bool found = false;
            for (std::size_t r = 1; r < english.size() && !found; r += 2)
                found = english[r].substr(0, english[r].find('*')) == name;
            Check(found && name.find(',') == std::string::npos, "an English name the quiz keeps is a row of the file");
        }
    }
    for (std::size_t s = 0; s <= std::min<std::size_t>(all.size(), 40); ++s) {
        const auto line = quiz::LatinAllLine(Folder(), code, static_cast<std::int16_t>(s));
        Check(s < all.size() ? line == all[s] : !line, "the quiz reads the Latin-all line the key's reader finds");
    }
    if (!whole) return;
    const store::CategoryState c = KeyTables({}, category, count);
    fuzzsupport::CheckQuizFiles(Folder(), set, category, *whole, c);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const int choices = data[0];
    const auto parts = fuzzsupport::Parts(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), 5);
    const int which = (choices & 15) % 15;
    const store::CategoryIndex category =
        which == 14 ? store::kGilled : *store::CategoryFromPrefix(quiz::kCategoryCodes[static_cast<std::size_t>(which)]);
    const std::string code = store::CategoryPrefix(category);
    // Every other category's name files are as the folder began with them:
    // the last input's category is set back when this one is another.
    static std::optional<store::CategoryIndex> last;
    if (!last)
        for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) ResetNameFiles(c);
    else if (*last != category)
        ResetNameFiles(*last);
    last = category;
    const std::string_view records = Part(parts, 0);
    Write(code, ".txt", records);
    Write(code, "Data.dta", Part(parts, 1));
    std::string error;
    const auto whole = store::ParseRecordFile(records, store::Category(category).RecordLineCount, &error);
    if (choices & 16) OwnFiles(category, parts, whole);
    else if (whole) KeyWritten(category, records, *whole, (choices & 32) != 0);
    return 0;
}
