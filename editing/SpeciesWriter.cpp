#include "editing/SpeciesWriter.h"

#include <algorithm>
#include <cstring>

#include "editing/CommonLists.h"
#include "editing/ConvertUnits.h"
#include "editing/RecordEdits.h"
#include "matching/CategorySwitch.h"
#include "platform/FileCommit.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "store/CategoryChange.h"
#include "store/KeyArrays.h"
#include "store/TextHelpers.h"

namespace editing {

namespace {

using store::kFalse;
using store::kTrue;

struct LogEntry {
    const char* Name;
    std::vector<std::string> Lines;
};

// Nothing changed: that first, then why.
void Refuse(EditContext& ctx, const std::string& why) {
    ctx.prompter.MsgBox("The change was not saved; the species data were left as they were.\r\n\r\n" + why,
                        platform::Buttons::Ok, {}, platform::Icon::Warning);
}

// A change that failed and could not be taken back whole either: the files
// are mended at the next start, from the change's journal.
void FailedMidway(EditContext& ctx, const std::string& why) {
    ctx.prompter.MsgBox(store::RestoreAdviceText() + "\r\n\r\n" + why +
                            "\r\nThe change could not be undone completely; Fendrel finishes undoing it when it "
                            "next starts.",
                        platform::Buttons::Ok, {}, platform::Icon::Warning);
}

// The key photographs and list entries use: the bare name without full
// stops, letter case aside.
std::string NameKey(const std::string& latin) {
    return platform::UpperCase(Without(store::GetBareName(store::TrimLeadingSpaces(latin)), "."));
}

// Whether the character file holds exactly the loaded tables.
bool CharacterFileMatches(const std::string& folder, store::CategoryIndex category, const store::CategoryState& c) {
    auto bytes = platform::ReadFileBytes(store::CharacterDataPath(folder, category));
    if (!bytes) return false;
    store::CharacterMatrix characters;
    store::MeasurementTable measurements;
    const store::KeyArraysRead read = store::DecodeKeyArrays(*bytes, c.SpeciesCount, characters, measurements);
    if (read.FileCount != c.SpeciesCount || read.Truncated) return false;
    const auto& a = measurements.Values();
    const auto& b = c.Measurements.Values();
    // Compared as bytes: a value that is not a number equals itself here.
    return characters.Bytes() == c.Characters.Bytes() && a.size() == b.size() &&
           std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

// Whether the loaded category is what the files hold: the record file's
// species, in order, and the character file's tables.
bool MatchesLoaded(const matching::Program& p, const store::RecordFile& file) {
    const store::CategoryState& c = p.category;
    bool same = file.SpeciesCount == c.SpeciesCount && c.FullLatinNames.size() == static_cast<std::size_t>(c.SpeciesCount);
    for (int s = 0; same && s < file.SpeciesCount; ++s)
        same = store::Mid(file.Line(s, 2), 16) == c.FullLatinNames[static_cast<std::size_t>(s)];
    return same && CharacterFileMatches(p.main.DataFolder, p.main.CurrentCategory, c);
}

// The checks that need no file: the category is loaded, its tables fit its
// species, and a species is current when one is needed.
bool LoadedStateFits(EditContext& ctx, bool needsSpecies) {
    const matching::Program& p = ctx.program;
    const store::CategoryState& c = p.category;
    if (c.LoadedCategory != p.main.CurrentCategory) {
        Refuse(ctx, "The category is not loaded.");
        return false;
    }
    if (c.KeyArraysWrongSize == kTrue || c.Characters.SpeciesCount() != c.SpeciesCount ||
        c.Measurements.SpeciesCount() != c.SpeciesCount) {
        Refuse(ctx, "The character data of this category did not match its species when it was read.");
        return false;
    }
    if (needsSpecies && (p.main.CurrentSpecies < 0 || p.main.CurrentSpecies >= c.SpeciesCount)) {
        Refuse(ctx, "No species is chosen.");
        return false;
    }
    return true;
}

std::optional<store::RecordFile> ReadRecords(EditContext& ctx) {
    const matching::Program& p = ctx.program;
    std::string error;
    auto file = store::ReadCategoryRecordFile(p.main.DataFolder, p.main.CurrentCategory, &error);
    if (!file) store::ShowFileProblem(ctx.prompter, store::RecordFilePath(p.main.DataFolder, p.main.CurrentCategory), error);
    return file;
}

// The files changed under the loaded category: asks, and on Yes reads the
// category again, keeping the current species by its name. False when the
// change must not go on.
bool ReadAgain(EditContext& ctx, const store::RecordFile& file, bool needsSpecies) {
    matching::Program& p = ctx.program;
    std::string name;
    if (needsSpecies) {
        name = p.category.FullLatinNames[static_cast<std::size_t>(p.main.CurrentSpecies)];
        bool there = false;
        for (int s = 0; !there && s < file.SpeciesCount; ++s) there = store::Mid(file.Line(s, 2), 16) == name;
        if (!there) {
            Refuse(ctx, "The species data of this category were changed since Fendrel read them (is another copy "
                        "of Fendrel open?), and " +
                            store::GetBareName(name) + " is no longer in them.");
            return false;
        }
    }
    const auto answer = ctx.prompter.MsgBox(
        "The species data of this category were changed since Fendrel read them (is another copy of Fendrel "
        "open?).\r\n\r\nRead them again and then save your change?\r\n(No: nothing is saved.)",
        platform::Buttons::YesNo, "Save changes?");
    if (answer != platform::Answer::Yes) return false;
    p.category.AllSpeciesLoaded[0] = kFalse;
    ctx.editing.Session.CategoryReread();
    store::StoreContext sc = matching::MakeStoreContext(p, ctx.services, ctx.prompter);
    if (!matching::RefreshCurrentCategory(p, ctx.services, ctx.prompter) || !store::ReadKeyArrays(sc)) return false;
    p.category.GilledRecords.clear();
    if (needsSpecies) {
        const auto& names = p.category.FullLatinNames;
        const auto it = std::find(names.begin(), names.end(), name);
        if (it == names.end()) return false;
        const auto s = static_cast<std::size_t>(it - names.begin());
        p.main.CurrentSpecies = static_cast<std::int16_t>(s);
        if (s < p.category.LatinNames.size()) p.main.CurrentSpeciesName = p.category.LatinNames[s];
    }
    return true;
}

// Whether the current species' record in `file` still holds the lines the
// change was built on (its number line aside: species added before it move it).
bool RecordAsBuiltOn(const matching::Program& p, const store::RecordFile& file, const std::vector<std::string>& record) {
    const int species = p.main.CurrentSpecies;
    if (species < 0 || species >= file.SpeciesCount) return false;
    for (int k = 1; k < file.LinesPerRecord; ++k)
        if (static_cast<std::size_t>(k) >= record.size() || file.Line(species, k) != record[static_cast<std::size_t>(k)])
            return false;
    return true;
}

// Sizes typed or shown in one unit must not land in data another copy of
// the program changed to the other: told, and nothing is saved.
bool UnitAsRead(EditContext& ctx) {
    const matching::Program& p = ctx.program;
    const auto unit = UnitOfDataFolder(p.main.DataFolder);
    if (!unit || (*unit == 1) == (p.settings.MeasurementUnits == 1)) return true;
    const bool inches = *unit == 1;
    Refuse(ctx, std::string("Another copy of Fendrel changed every size of the species data to ") +
                    (inches ? "inches" : "centimetres") + " since this copy read them, and what you see here is in " +
                    (inches ? "centimetres" : "inches") + ".\r\nLeave this edit without saving, choose " +
                    (inches ? "Inches" : "Centimeters") + " in the Options menu, and make your change again.");
    return false;
}

bool Stale(const matching::Program& p, const store::RecordFile& file, const std::vector<std::string>* record) {
    return !MatchesLoaded(p, file) || (record && !RecordAsBuiltOn(p, file, *record));
}

// The change's files are read and checked under the folder's lock, which
// the change then keeps until it is written: another copy's change lands
// either wholly before this one's reading or wholly after its writing.
std::optional<ChangeScope> ReadForChange(EditContext& ctx, bool needsSpecies, bool typedInUnit,
                                         const std::vector<std::string>* record) {
    const matching::Program& p = ctx.program;
    ChangeScope scope;
    scope.Lock = std::make_unique<platform::FolderLock>(p.main.DataFolder);
    // A change a crash interrupted is settled before the files it concerns
    // are read for this one.
    std::string error;
    if (!platform::FinishInterruptedReplacements(p.main.DataFolder, &error)) {
        Refuse(ctx, "An interrupted earlier change of the data could not be completed: " + store::PathForMessage(error));
        return std::nullopt;
    }
    if (!LoadedStateFits(ctx, needsSpecies) || (typedInUnit && !UnitAsRead(ctx))) return std::nullopt;
    auto file = ReadRecords(ctx);
    if (!file) return std::nullopt;
    if (!Stale(p, *file, record)) {
        scope.Records = std::move(*file);
        return scope;
    }
    // The question is asked with the folder free: the other copy must not
    // wait for this one's user.
    scope.Lock.reset();
    if (!ReadAgain(ctx, *file, needsSpecies)) return std::nullopt;
    scope.Reread = true;
    scope.Lock = std::make_unique<platform::FolderLock>(p.main.DataFolder);
    if (!LoadedStateFits(ctx, needsSpecies) || (typedInUnit && !UnitAsRead(ctx))) return std::nullopt;
    file = ReadRecords(ctx);
    if (!file) return std::nullopt;
    if (!MatchesLoaded(p, *file)) {
        Refuse(ctx, "The species data of this category keep changing (is another copy of Fendrel saving them?).");
        return std::nullopt;
    }
    scope.Records = std::move(*file);
    return scope;
}

// A log's new content: what it held, then the entry.
std::optional<std::string> Appended(const std::string& path, const std::vector<std::string>& entry, std::string& error) {
    std::string bytes;
    if (platform::FileExists(path)) {
        auto old = platform::ReadFileBytes(path);
        if (!old) {
            error = "Cannot read " + path;
            return std::nullopt;
        }
        bytes = std::move(*old);
        if (!bytes.empty() && bytes.back() != '\n') bytes += "\r\n";
    }
    bytes += platform::JoinLines(entry);
    return bytes;
}

// Puts the new record file (when given), the new character file (when the
// tables changed), the log entries and what follows the species in place as
// one change.
bool Commit(EditContext& ctx, const store::RecordFile* file, const std::vector<std::string>& lines,
            const KeyTables* tables, const std::vector<LogEntry>& logs, const FollowingChanges& with) {
    const std::string& folder = ctx.program.main.DataFolder;
    const store::CategoryIndex category = ctx.program.main.CurrentCategory;
    std::vector<platform::FileReplacement> files;
    if (file) files.push_back({file->Path, platform::JoinLines(lines)});
    if (tables)
        files.push_back({store::CharacterDataPath(folder, category),
                         store::EncodeKeyArrays(tables->Characters, tables->Measurements, tables->Characters.SpeciesCount())});
    std::string error;
    for (const auto& log : logs) {
        const std::string path = platform::ResolvePath(folder, log.Name);
        auto bytes = Appended(path, log.Lines, error);
        if (!bytes) {
            Refuse(ctx, store::PathForMessage(error));
            return false;
        }
        files.push_back({path, std::move(*bytes)});
    }
    files.insert(files.end(), with.Files.begin(), with.Files.end());
    bool leftAsWas = true;
    if (!platform::ReplaceFilesTogether(store::CategoryJournalPath(folder, category), files, with.Renames, &error,
                                        &leftAsWas)) {
        if (leftAsWas)
            Refuse(ctx, store::PathForMessage(error));
        else
            FailedMidway(ctx, store::PathForMessage(error));
        return false;
    }
    // The gilled records held for the lists are the old file's: read again when next needed.
    if (file && category == store::kGilled) ctx.program.category.GilledRecords.clear();
    return true;
}

// After the files changed: the category is loaded again, and the tables
// built for the new files take the old ones' place. Should the reload fail,
// the tables in memory no longer describe the files, so they are kept from
// being written back.
void Reload(EditContext& ctx, KeyTables* tables) {
    matching::Program& p = ctx.program;
    p.category.AllSpeciesLoaded[0] = kFalse;
    const bool loaded = matching::RefreshCurrentCategory(p, ctx.services, ctx.prompter);
    if (!tables) return;
    if (loaded && tables->Characters.SpeciesCount() == p.category.SpeciesCount) {
        p.category.Characters = std::move(tables->Characters);
        p.category.Measurements = std::move(tables->Measurements);
        p.category.KeyArraysWrongSize = kFalse;
    } else {
        p.category.KeyArraysWrongSize = kTrue;
    }
}

// A name ending a sentence: an author's abbreviation ("Pers.") ends it already.
std::string Sentence(const std::string& text) { return text.ends_with('.') ? text : text + "."; }

// The category other than `current`, and the full Latin name, of a species
// bearing the bare name of `latin` (letter case and full stops aside), as
// the record files hold them now. A file that cannot be read names nobody.
std::optional<std::pair<store::CategoryIndex, std::string>> OtherCategoryBearing(const std::string& folder,
                                                                                store::CategoryIndex current,
                                                                                const std::string& latin) {
    const std::string key = NameKey(latin);
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) {
        if (c == current) continue;
        const auto file = store::ReadCategoryRecordFile(folder, c, nullptr);
        if (!file || file->LinesPerRecord < 3) continue;
        for (int s = 0; s < file->SpeciesCount; ++s) {
            const std::string full = store::Mid(file->Line(s, 2), 16);
            if (NameKey(full) == key) return std::make_pair(c, full);
        }
    }
    return std::nullopt;
}

Progress FillOf(EditContext& ctx) {
    return [&ctx](double share) { ctx.services.SetProgressFill(share); };
}

}  // namespace

bool CheckNameIsFree(EditContext& ctx, const std::string& latin, int except) {
    const std::string why = "\r\nPhotographs and common-list entries go by the species' name, whatever its category, so "
                            "two species cannot share one: give this species another name.";
    const int other = SpeciesBearingName(ctx.program.category, latin, except);
    if (other >= 0) {
        const std::string& theirs = ctx.program.category.FullLatinNames[static_cast<std::size_t>(other)];
        Refuse(ctx, "Another species of this category is named " + Sentence(PrimaryLatinName(theirs)) + why);
        return false;
    }
    const auto elsewhere = OtherCategoryBearing(ctx.program.main.DataFolder, ctx.program.main.CurrentCategory, latin);
    if (!elsewhere) return true;
    Refuse(ctx, "A species of " + store::CategoryTitle(elsewhere->first) + " is named " +
                    Sentence(PrimaryLatinName(elsewhere->second)) + why);
    return false;
}

std::optional<ChangeScope> BeginChange(EditContext& ctx, bool needsSpecies, const std::vector<std::string>* record) {
    return ReadForChange(ctx, needsSpecies, true, record);
}

std::string PrimaryLatinName(std::string_view full) {
    return Without(platform::TrimBlanks(full.substr(0, full.find(';'))), "^");
}

int SpeciesBearingName(const store::CategoryState& category, const std::string& latin, int except) {
    const std::string key = NameKey(latin);
    for (std::size_t s = 0; s < category.FullLatinNames.size(); ++s)
        if (static_cast<int>(s) != except && NameKey(category.FullLatinNames[s]) == key) return static_cast<int>(s);
    return -1;
}

std::optional<std::int16_t> AddSpeciesRecord(EditContext& ctx, const DescriptionFields& fields,
                                             const FollowingChanges& with) {
    matching::Program& p = ctx.program;
    const bool moving = p.match.EntryMode == matching::EditDescription;
    if (!moving) p.match.EntryMode = matching::AddSpecies;
    store::BusyScope busy(ctx.services, "Resorting data");
    auto scope = ReadForChange(ctx, moving, true, nullptr);
    if (!scope) return std::nullopt;
    const store::RecordFile* file = &scope->Records;
    const store::CategoryIndex category = p.main.CurrentCategory;
    // The record and character files count species in 16 bits: one more
    // would make a file no load accepts.
    if (!moving && file->SpeciesCount >= store::kMaxSpecies) {
        Refuse(ctx, "This category already holds 32,767 species, as many as it can; no species can be added.");
        return std::nullopt;
    }
    const int old = moving ? p.main.CurrentSpecies : -1;
    // A species that keeps its name (its "XX" mark changed) is not in its own way.
    const bool renamed = !moving || NameKey(fields[1]) != NameKey(p.category.FullLatinNames[static_cast<std::size_t>(old)]);
    if (renamed && !CheckNameIsFree(ctx, fields[1], old)) return std::nullopt;

    store::RecordFile base = *file;
    SpeciesRow row;
    std::vector<LogEntry> logs;
    FollowingChanges follow = with;
    KeyTables tables{p.category.Characters, p.category.Measurements};
    const std::string newName = store::GetBareName(fields[1]);
    if (moving) {
        row = RowOf(tables.Characters, tables.Measurements, old);
        base = RecordFileOf(RemoveRecordLines(*file, old, FillOf(ctx)), file->LinesPerRecord, file->Path);
        tables = RemoveRow(tables.Characters, tables.Measurements, old);
        logs.push_back({kDeletedLog, {p.main.CurrentSpeciesName}});
    } else if (auto everything = EverythingWithAdded(p.main.DataFolder, newName, ctx.prompter)) {
        // A species re-inserted after a rename is in the lists already.
        follow.Files.push_back(std::move(*everything));
    }
    const InsertPlace place = FindInsertPlace(base, newName);
    const auto record = BuildSpeciesRecord(category, fields, place.Number, ctx.prompter);
    const auto lines = InsertRecordLines(base, place.Species, record, FillOf(ctx));
    KeyTables next = InsertRow(tables.Characters, tables.Measurements, place.Species, row);
    logs.push_back({kAddedLog, DescriptionLogEntry(category, fields, record, !moving, ctx.editing.Session.ChangedFields())});
    if (!Commit(ctx, file, lines, &next, logs, follow)) return std::nullopt;

    if (moving) {
        ctx.editing.SavedCharacterRow = row.Characters;
        ctx.editing.SavedMeasurementRow = row.Measurements;
    }
    p.main.CurrentSpeciesName = fields[1];
    p.main.CurrentSpecies = static_cast<std::int16_t>(place.Species);
    Reload(ctx, &next);
    return static_cast<std::int16_t>(place.Species);
}

bool ReplaceSpeciesRecord(EditContext& ctx, const DescriptionFields& fields, const FollowingChanges& with) {
    matching::Program& p = ctx.program;
    store::BusyScope busy(ctx.services, "Changing description");
    auto scope = ReadForChange(ctx, true, true, nullptr);
    if (!scope) return false;
    const store::RecordFile* file = &scope->Records;
    const store::CategoryIndex category = p.main.CurrentCategory;
    const int species = p.main.CurrentSpecies;
    if (NameKey(fields[1]) != NameKey(p.category.FullLatinNames[static_cast<std::size_t>(species)]) &&
        !CheckNameIsFree(ctx, fields[1], species))
        return false;
    const auto record = BuildSpeciesRecord(category, fields, file->Line(species, 0), ctx.prompter);
    const auto lines = ReplaceRecordLines(*file, species, record);
    const bool adding = p.match.EntryMode == matching::AddSpecies;
    if (!Commit(ctx, file, lines, nullptr,
                {{kEditedLog, DescriptionLogEntry(category, fields, record, adding, ctx.editing.Session.ChangedFields())}},
                with))
        return false;
    p.main.CurrentSpeciesName = fields[1];
    return true;
}

std::optional<std::int16_t> DeleteSpecies(EditContext& ctx) {
    matching::Program& p = ctx.program;
    store::BusyScope busy(ctx.services, "Deleting a species");
    auto scope = ReadForChange(ctx, true, false, nullptr);
    if (!scope) return std::nullopt;
    const store::RecordFile* file = &scope->Records;
    const int species = p.main.CurrentSpecies;
    const SpeciesRow row = RowOf(p.category.Characters, p.category.Measurements, species);
    const auto lines = RemoveRecordLines(*file, species, FillOf(ctx));
    KeyTables next = RemoveRow(p.category.Characters, p.category.Measurements, species);
    const std::string listed = p.main.CurrentSpeciesName;
    // The species leaves every list with its record: a list entry without
    // a species would match nothing, or a later species of its name.
    FollowingChanges follow;
    follow.Files = ListsWithout(p.main.DataFolder, listed, ctx.prompter);
    if (!Commit(ctx, file, lines, &next, {{kDeletedLog, {listed}}}, follow)) return std::nullopt;

    ctx.editing.SavedCharacterRow = row.Characters;
    ctx.editing.SavedMeasurementRow = row.Measurements;
    Reload(ctx, &next);
    const int left = p.category.SpeciesCount;
    const auto next_species = static_cast<std::int16_t>(left == 0 ? -1 : std::min(species, left - 1));
    p.main.CurrentSpecies = next_species;
    p.main.CurrentSpeciesName =
        next_species >= 0 && static_cast<std::size_t>(next_species) < p.category.LatinNames.size()
            ? p.category.LatinNames[static_cast<std::size_t>(next_species)]
            : std::string();
    return next_species;
}

bool StoreSpeciesRow(EditContext& ctx, const std::vector<float>& sizes, const std::vector<std::uint8_t>& characters,
                     const char* logName, const std::vector<std::string>& logLines) {
    matching::Program& p = ctx.program;
    store::BusyScope busy(ctx.services, "Saving species data");
    // The row the form was filled from: after reading the files again only
    // what differs from it is this copy's change.
    const int before = p.main.CurrentSpecies;
    SpeciesRow base;
    if (before >= 0 && before < p.category.Characters.SpeciesCount())
        base = RowOf(p.category.Characters, p.category.Measurements, before);
    auto scope = ReadForChange(ctx, true, true, nullptr);
    if (!scope) return false;
    KeyTables next{p.category.Characters, p.category.Measurements};
    const int species = p.main.CurrentSpecies;
    // On data read again, the boxes and ticks this copy left as they were
    // keep what the other copy stored.
    const bool onlyChanged = scope->Reread;
    for (std::size_t b = 0; b < sizes.size() && b < store::kMatrixBoxes; ++b)
        if (!onlyChanged || sizes[b] != base.Measurements[b])
            next.Measurements.Set(species, static_cast<int>(b), sizes[b]);
    for (std::size_t c = 0; c < characters.size() && c < store::kMatrixCharacters; ++c)
        if (!onlyChanged || characters[c] != base.Characters[c])
            next.Characters.Set(species, static_cast<int>(c), characters[c]);
    std::vector<LogEntry> logs;
    if (logName) logs.push_back({logName, logLines});
    if (!Commit(ctx, nullptr, {}, &next, logs, {})) return false;
    // The record file did not change, so the loaded category stays: only the
    // tables take the stored row.
    p.category.Characters = std::move(next.Characters);
    p.category.Measurements = std::move(next.Measurements);
    return true;
}

}  // namespace editing
