// The key's start-up as it runs, on a data folder the input makes: settle
// the changes a crash interrupted, read the settings, switch to the category
// they name, list its rows, match once, write the character file back; then
// the quiz reads the name files the load wrote.
//
// The input: one byte of choices, one of journal stages, then the files cut
// at fuzzsupport::kPartMark: user.txt, the record file, the character file,
// the match (a percent byte, a character byte, the word-search text), and
// for an interrupted change the new record file, character file and user.txt.
// Choice bits 0-1: which settings files there are (user.txt alone with a
// valid userorig.txt; userorig.txt alone; both the same; user.txt alone);
// bit 2: a change was interrupted, bit 3 of every category's files and
// user.txt (else of the category's two files), bit 4 while it was being
// undone. Two bits of the second byte per file give how far its step had
// gone (copy written; copy in place; old copy removed or put back).
//
// Properties: no crash or sanitizer report; a settled folder holds each
// changed file whole (the new one when the change was going forward, the
// old one when it was being undone) and no copy or journal; the settings
// read are the settings the file's core reads; the category loads exactly
// when the whole-file reader accepts its record file; the list shows every
// name row the record file holds (Latin, species, alternate and English
// rows); the character file written back reads as the tables read; the quiz
// reads back the Latin and English names the key listed, and reads a
// species' description and the character tables as the key read them; a
// species picked in the list shows its record as the file holds it.
//
// Slow by nature, a few hundred inputs a second rather than thousands, on a
// disk or in memory alike: every input makes its folder's files and runs the
// whole start-up over them, some fifty file writes, renames and folder
// listings (the settling lists the folder three times, the case-blind name
// lookups list it again), and some thousands of allocations, each of which
// AddressSanitizer pads, records and holds back. Those allocations, not the
// disk, set the pace; its depth comes from the shape of the input, not from
// the number of runs.
#include <algorithm>
#include <filesystem>
#include <optional>

#include "fuzz/FuzzSupport.h"
#include "fuzz/QuizChecks.h"
#include "mainwindow/ListRows.h"
#include "mainwindow/StartUp.h"
#include "mainwindow/UserSettingsFile.h"
#include "matching/CategorySwitch.h"
#include "entryforms/EntryFormControls.h"
#include "matching/MatchRun.h"
#include "matching/WordSearch.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "quiz/Comparison.h"
#include "quiz/SpeciesData.h"
#include "store/CategoryChange.h"
#include "store/CategoryLoad.h"
#include "store/Description.h"
#include "store/KeyArrays.h"
#include "store/NameLists.h"
#include "store/RecordFile.h"
#include "store/TextHelpers.h"
#include "tests/support/MatchingFakes.h"
#include "tests/support/StoreFixture.h"

using fuzzsupport::Check;

namespace {

// What every input's folder starts from: a photograph of each set, the
// photo and glossary folders and files a load looks for, a common list, and
// the quiz's name files of every category (empty: the quiz reads every
// category's files in the non-gilled set). The derived files a load writes
// stay from input to input, as they stay from start to start.
const std::string& Folder() {
    static const std::string& folder = [] () -> const std::string& {
        const std::string& f = fuzzsupport::ScratchFolder();
        for (const char* sub : {"Images_G", "Images_N", "Crgllgrc", "Crnggnrc", "GlosItem"})
            platform::MakeFolders(platform::JoinPath(f, sub));
        fuzzsupport::WriteFile(platform::JoinPath(f, "Images_G/Agaricus augustus # A Tester.jpg"), "");
        fuzzsupport::WriteFile(platform::JoinPath(f, "Images_N/Boletus edulis # C Tester.jpg"), "");
        fuzzsupport::WriteFile(platform::JoinPath(f, "glossary.txt"), "Annulus\r\nA ring on the stem.\r\n");
        fuzzsupport::WriteFile(platform::JoinPath(f, "glossary2.txt"), "annulus\r\nA ring on the stem.\r\n");
        fuzzsupport::WriteFile(platform::JoinPath(f, "common.qzc"), "Agaricus augustus\r\nBoletus edulis\r\n");
        for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) {
            const std::string code = store::CategoryPrefix(c);
            fuzzsupport::WriteFile(platform::JoinPath(f, code + std::string(store::kLatinNamesSuffix)), "");
            fuzzsupport::WriteFile(platform::JoinPath(f, code + std::string(store::kEnglishNamesSuffix)), "0\r\n");
        }
        return f;
    }();
    return folder;
}

// The files an input makes: the settings, the record and character files,
// journals and the hidden copies of changes and rewrites, browse pages.
bool MadeByInput(const std::string& name) {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = {"user.txt", "userorig.txt", "browse"};
        for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) {
            n.push_back(store::CategoryPrefix(c) + ".txt");
            n.push_back(store::CategoryPrefix(c) + "Data.dta");
        }
        return n;
    }();
    return name.starts_with('.') || name.ends_with(".commit") || std::find(names.begin(), names.end(), name) != names.end();
}

// The quiz's name files of a category as the folder began with them.
void ResetQuizNameFiles(store::CategoryIndex category) {
    const std::string code = store::CategoryPrefix(category);
    fuzzsupport::WriteFile(platform::JoinPath(Folder(), code + std::string(store::kLatinNamesSuffix)), "");
    fuzzsupport::WriteFile(platform::JoinPath(Folder(), code + std::string(store::kEnglishNamesSuffix)), "0\r\n");
}

// A valid userorig.txt: the boletes, the common list chosen.
std::string ValidOriginalSettings() {
    store::UserSettings s;
    s.StartCategory = static_cast<std::int16_t>(store::StartupKindFromCategory(store::kBoletes));
    s.ShowCommonOnly = store::kTrue;
    s.CommonListFile = "common.qzc";
    return platform::JoinLines(mainwindow::SerializeUserSettings(s));
}

// One file of an interrupted change, as the change had left it.
struct Changed {
    std::string Name;
    std::optional<std::string> Old, New;
    int Stage = 0;  // 0 copy written, 1 copy in place, 2 old copy removed (forward) or put back (backward)
};

void Write(const std::string& name, const std::optional<std::string>& bytes) {
    const std::string path = platform::JoinPath(Folder(), name);
    if (bytes) fuzzsupport::WriteFile(path, *bytes);
    else platform::RemoveFile(path);
}

// The folder as a change stopped at these stages leaves it, with its journal.
void Interrupt(const std::string& journal, bool backward, const std::vector<Changed>& files) {
    const std::string stem = journal.substr(0, journal.size() - std::string_view(".commit").size());
    std::vector<std::string> lines = {backward ? "backward" : "forward"};
    for (const Changed& f : files) {
        const std::string temporary = "." + f.Name + "." + stem + ".new";
        const std::string backup = "." + f.Name + "." + stem + ".old";
        lines.push_back(f.Name + "\t" + temporary + "\t" + (f.Old ? backup : ""));
        const int stage = f.Stage % 3;
        if (stage == 0) {
            Write(temporary, f.New);
            if (f.Old) Write(backup, f.Old);
        } else if (stage == 1) {
            Write(f.Name, f.New);
            if (f.Old) Write(backup, f.Old);
        } else {
            Write(f.Name, backward ? f.Old : f.New);
        }
    }
    fuzzsupport::WriteFile(platform::JoinPath(Folder(), journal), platform::JoinLines(lines));
}

std::optional<std::string> Part(const std::vector<std::string_view>& parts, std::size_t i) {
    if (i < parts.size()) return std::string(parts[i]);
    return std::nullopt;
}

// The settings LoadUserSettingsFile must come to: user.txt when its core
// takes it, else userorig.txt, else the built-in ones.
store::UserSettings ExpectedSettings(const std::optional<std::string>& user, const std::optional<std::string>& original) {
    for (const auto* bytes : {&user, &original})
        if (*bytes)
            if (auto s = mainwindow::ParseUserSettings(fuzzsupport::Lines(**bytes), Folder())) return *s;
    return mainwindow::BuiltInUserSettings(Folder());
}

std::optional<std::string> Read(const std::string& name) {
    return platform::ReadFileBytes(platform::JoinPath(Folder(), name));
}

void MatchOnce(matching::Program& program, std::string_view request) {
    const store::CategoryIndex category = program.main.CurrentCategory;
    const int percent = request.empty() ? 100 : static_cast<unsigned char>(request[0]) % 101;
    matching::MatchCriteria criteria;
    if (request.size() > 1) criteria.Checked[static_cast<unsigned char>(request[1]) % 498] = 1;
    program.match.SearchText = std::string(request.substr(std::min<std::size_t>(request.size(), 2), 40));
    matching::ParseSearchText(program.match, category);
    matching::ResetCandidatesForNewMatch(program);
    const std::string percentText = category != store::kOther ? std::to_string(percent) : std::string();
    matching::MatchResult result =
        matching::Match(matching::TablesOf(program), matching::RequestFor(program, criteria, percentText));
    matching::RecordMatch(program, result);
    Check(program.match.MatchFlags.size() == static_cast<std::size_t>(program.category.SpeciesCount),
          "a match has a flag per species");
}

void CheckListRows(const store::CategoryState& c, const store::RecordFile& file) {
    const auto rows = mainwindow::NameListRows(mainwindow::ListCategory, c, false);
    Check(rows.size() == static_cast<std::size_t>(file.SpeciesCount), "the list shows a row per species");
    for (int s = 0; s < file.SpeciesCount; ++s) {
        const std::string bare = store::GetBareName(store::Mid(file.Line(s, 2), 16));
        const std::string& text = rows[static_cast<std::size_t>(s)].text;
        Check(rows[static_cast<std::size_t>(s)].species == s &&
                  (text == bare || text == std::string(store::RightTrimView(bare)) + "*"),
              "a species' row shows its name");
    }
    Check(mainwindow::NameListRows(mainwindow::ListBySpecies, c, false).size() == c.SpeciesNames.size(),
          "the list shows every species-name row");
    Check(mainwindow::NameListRows(mainwindow::ListAlternate, c, false).size() == c.AlternateNames.size(),
          "the list shows every alternate-name row");
    Check(mainwindow::NameListRows(mainwindow::ListEnglishNames, c, false).size() == c.EnglishNames.size(),
          "the list shows every English-name row");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int choices = data[0];
    const int stages = data[1];
    const auto parts = fuzzsupport::Parts(std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2), 7);
    const std::string& folder = Folder();
    fuzzsupport::ClearFolder(folder, MadeByInput);
    // The category the last input loaded left its name files.
    static std::optional<store::CategoryIndex> loaded;
    if (loaded) ResetQuizNameFiles(*loaded);
    loaded.reset();

    // The settings files as they stand before any change is settled.
    std::optional<std::string> user = Part(parts, 0), original;
    switch (choices & 3) {
        case 0: original = ValidOriginalSettings(); break;
        case 1: original = user, user.reset(); break;
        case 2: original = user; break;
        default: break;
    }
    const bool interrupted = (choices & 4) != 0, everyCategory = (choices & 8) != 0, backward = (choices & 16) != 0;
    // The settled user.txt, and so the category the settings name.
    std::optional<std::string> settledUser = user;
    if (interrupted && everyCategory && !backward) settledUser = Part(parts, 6).value_or("");
    const store::UserSettings expected = ExpectedSettings(settledUser, original);
    const store::CategoryIndex category = mainwindow::StartCategoryIndex(expected.StartCategory);
    const std::string code = store::CategoryPrefix(category);

    std::vector<Changed> files = {{code + ".txt", Part(parts, 1).value_or(""), Part(parts, 4).value_or(""), stages},
                                  {code + "Data.dta", Part(parts, 2).value_or(""), Part(parts, 5).value_or(""),
                                   stages >> 2}};
    if (everyCategory) files.push_back({"user.txt", user, Part(parts, 6).value_or(""), stages >> 4});
    Write(code + ".txt", files[0].Old);
    Write(code + "Data.dta", files[1].Old);
    Write("user.txt", user);
    if (original) Write("userorig.txt", original);
    if (interrupted) Interrupt(everyCategory ? "allcategories.commit" : code + ".commit", backward, files);

    // 1. Settle.
    platform::ScriptedPrompter prompter;
    mainwindow::SettleDataFolder(folder, prompter);
    if (interrupted) {
        for (const Changed& f : files)
            Check(Read(f.Name) == (backward ? f.Old : f.New), "a settled change leaves each file whole");
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            Check(!name.ends_with(".commit"), "a settled change leaves no journal");
            Check(!name.ends_with(".new") && !name.ends_with(".old"), "a settled change leaves no copies");
        }
    }

    // 2. The settings.
    matching::Program program;
    program.main.DataFolder = folder;
    const mainwindow::LoadedSettings settings = mainwindow::LoadOrCreateUserSettings(folder);
    Check(settings.settings == expected, "the settings read are those the core reads");
    if (settings.createdUserFile) {
        const auto again = mainwindow::LoadUserSettingsFile(folder);
        Check(again.source == mainwindow::LoadedSettings::Source::UserFile && again.settings == expected,
              "a user.txt written at start-up reads as the settings used");
    }
    program.settings = settings.settings;
    // A common list named outside the folder is not the data's: the run
    // must not read whatever a path of the machine holds.
    if (!program.settings.CommonListFile.starts_with(folder + "/"))
        program.settings.CommonListFile = platform::JoinPath(folder, "common.qzc");

    // 3. The category the settings name.
    testsupport::RecordingSwitchServices services;
    matching::PrepareCategoryChange(program, services, prompter);
    program.main.CurrentCategory = category;
    const bool opened = matching::ChangeCategory(program, services, prompter);
    loaded = category;
    const std::optional<std::string> records = Read(code + ".txt");
    std::string error;
    const auto whole = records ? store::ParseRecordFile(*records, store::Category(category).RecordLineCount, &error)
                               : std::nullopt;
    Check(opened == whole.has_value(), "the category opens exactly when its record file reads whole");
    if (!opened) return 0;

    // 4. The list (with the gilled descriptions it shows), one match, the
    // character file written back.
    CheckListRows(program.category, *whole);
    store::StoreContext ctx = matching::MakeStoreContext(program, services, prompter);
    for (int twice = 0; twice < 2; ++twice) {
        Check(store::LoadGilledRecords(ctx), "the gilled descriptions of a file that opened are read");
        if (category == store::kGilled)
            for (int s = 0; s < whole->SpeciesCount; ++s)
                Check(program.category.GilledRecords[static_cast<std::size_t>(s)] == fuzzsupport::RecordOf(*whole, s),
                      "the list's gilled descriptions are the file's records");
    }
    // A pick in the list shows the species' record as the file holds it.
    for (int s : {0, whole->SpeciesCount - 1}) {
        if (s < 0 || s >= whole->SpeciesCount) continue;
        const auto species = static_cast<std::int16_t>(s);
        const auto shown = store::ShowListedSpecies(ctx, species);
        const std::vector<std::string> record = fuzzsupport::RecordOf(*whole, s);
        Check(shown && *shown == store::ComposeDescription(record, category,
                                                           store::DescriptionOptionsOf(program.main, program.settings)) &&
                  program.main.CurrentSpecies == species &&
                  std::equal(record.begin(), record.end(), program.category.ShownRecordLines.begin()),
              "a species picked in the list shows its record");
    }
    std::vector<std::string> names;
    Check(store::ReadCategoryLatinNames(folder, names, category) == whole->SpeciesCount &&
              std::equal(names.begin(), names.end(), program.category.LatinNames.begin(),
                         [](const std::string& bare, const std::string& listed) {
                             return listed == bare || listed == std::string(store::RightTrimView(bare)) + "*";
                         }),
          "the Latin names read from the record file are the names listed");
    MatchOnce(program, parts.size() > 3 ? parts[3] : std::string_view());
    const bool fitted = program.category.KeyArraysWrongSize == store::kFalse;
    Check(store::WriteKeyArrays(ctx) == fitted, "a character file that fitted is written back, another is not");
    if (fitted) {
        store::CharacterMatrix characters;
        store::MeasurementTable measurements;
        const auto written = Read(code + "Data.dta");
        Check(written.has_value(), "the character file is there");
        const auto read = store::DecodeKeyArrays(*written, program.category.SpeciesCount, characters, measurements);
        Check(read.FileCount == program.category.SpeciesCount && !read.Truncated &&
                  fuzzsupport::SameKeyTables(characters, measurements, program.category.Characters,
                                             program.category.Measurements),
              "the character file written back reads as the tables");
    }

    // 5. The quiz reads what the load wrote, and the record and character
    // files the key read.
    const quiz::SpeciesSet set = fuzzsupport::CheckQuizNames(folder, program.category, category);
    fuzzsupport::CheckQuizFiles(folder, set, category, *whole, program.category);
    return 0;
}
