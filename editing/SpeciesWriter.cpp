#include "editing/SpeciesWriter.h"

#include <algorithm>

#include "editing/CommonLists.h"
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

void Refuse(EditContext& ctx, const std::string& why) {
    ctx.prompter.MsgBox(store::RestoreAdviceText() + "\r\n\r\n" + why + "\r\nThe species data was left as it was.",
                        platform::Buttons::Ok, {}, platform::Icon::Warning);
}

// The current category's record file, read for a change, once it is certain
// that the loaded tables describe it species by species: a change built on
// tables that do not fit the file would write the misfit down for good.
std::optional<store::RecordFile> ReadForChange(EditContext& ctx, bool needsSpecies) {
    const matching::Program& p = ctx.program;
    const store::CategoryIndex category = p.main.CurrentCategory;
    const store::CategoryState& c = p.category;
    if (!store::FinishInterruptedCategoryChange(p.main.DataFolder, category, ctx.prompter)) return std::nullopt;
    if (c.LoadedCategory != category) {
        Refuse(ctx, "The category is not loaded.");
        return std::nullopt;
    }
    if (c.KeyArraysWrongSize == kTrue || c.Characters.SpeciesCount() != c.SpeciesCount ||
        c.Measurements.SpeciesCount() != c.SpeciesCount) {
        Refuse(ctx, "The character data of this category did not match its species when it was read.");
        return std::nullopt;
    }
    if (needsSpecies && (p.main.CurrentSpecies < 0 || p.main.CurrentSpecies >= c.SpeciesCount)) {
        Refuse(ctx, "No species is chosen.");
        return std::nullopt;
    }
    std::string error;
    auto file = store::ReadCategoryRecordFile(p.main.DataFolder, category, &error);
    if (!file) {
        store::ShowFileProblem(ctx.prompter, store::RecordFilePath(p.main.DataFolder, category), error);
        return std::nullopt;
    }
    bool same = file->SpeciesCount == c.SpeciesCount && c.FullLatinNames.size() == static_cast<std::size_t>(c.SpeciesCount);
    for (int s = 0; same && s < file->SpeciesCount; ++s)
        same = store::Mid(file->Line(s, 2), 16) == c.FullLatinNames[static_cast<std::size_t>(s)];
    if (!same) {
        Refuse(ctx, "The record file " + store::PathForMessage(file->Path) +
                        " has changed since the category was loaded (is another instance of Fendrel open?).");
        return std::nullopt;
    }
    return file;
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
// tables changed) and the log entries in place as one change.
bool Commit(EditContext& ctx, const store::RecordFile* file, const std::vector<std::string>& lines,
            const KeyTables* tables, const std::vector<LogEntry>& logs) {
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
    if (!platform::ReplaceFilesTogether(store::CategoryJournalPath(folder, category), files, &error)) {
        Refuse(ctx, store::PathForMessage(error));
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

Progress FillOf(EditContext& ctx) {
    return [&ctx](double share) { ctx.services.SetProgressFill(share); };
}

}  // namespace

std::optional<std::int16_t> AddSpeciesRecord(EditContext& ctx, const DescriptionFields& fields) {
    matching::Program& p = ctx.program;
    const bool moving = p.match.EntryMode == matching::EditDescription;
    if (!moving) p.match.EntryMode = matching::AddSpecies;
    store::BusyScope busy(ctx.services, "Resorting data");
    auto file = ReadForChange(ctx, moving);
    if (!file) return std::nullopt;
    const store::CategoryIndex category = p.main.CurrentCategory;
    // The record and character files count species in 16 bits: one more
    // would make a file no load accepts.
    if (!moving && file->SpeciesCount >= store::kMaxSpecies) {
        Refuse(ctx, "This category already holds 32,767 species, as many as it can; no species can be added.");
        return std::nullopt;
    }

    store::RecordFile base = *file;
    SpeciesRow row;
    std::vector<LogEntry> logs;
    KeyTables tables{p.category.Characters, p.category.Measurements};
    if (moving) {
        const int old = p.main.CurrentSpecies;
        row = RowOf(tables.Characters, tables.Measurements, old);
        base = RecordFileOf(RemoveRecordLines(*file, old, FillOf(ctx)), file->LinesPerRecord, file->Path);
        tables = RemoveRow(tables.Characters, tables.Measurements, old);
        logs.push_back({kDeletedLog, {p.main.CurrentSpeciesName}});
    }
    const std::string newName = store::GetBareName(fields[1]);
    const InsertPlace place = FindInsertPlace(base, newName);
    const auto record = BuildSpeciesRecord(category, fields, place.Number, ctx.prompter);
    const auto lines = InsertRecordLines(base, place.Species, record, FillOf(ctx));
    KeyTables next = InsertRow(tables.Characters, tables.Measurements, place.Species, row);
    logs.push_back({kAddedLog, DescriptionLogEntry(category, fields, record, !moving, p.main.DescriptionFieldChanged)});
    if (!Commit(ctx, &*file, lines, &next, logs)) return std::nullopt;

    if (moving) {
        ctx.editing.SavedCharacterRow = row.Characters;
        ctx.editing.SavedMeasurementRow = row.Measurements;
    }
    p.main.CurrentSpeciesName = fields[1];
    p.main.CurrentSpecies = static_cast<std::int16_t>(place.Species);
    // The all-species list first, so the reloaded category sees it.
    if (!moving) AddToEverythingList(p.main.DataFolder, newName, ctx.prompter);
    Reload(ctx, &next);
    return static_cast<std::int16_t>(place.Species);
}

bool ReplaceSpeciesRecord(EditContext& ctx, const DescriptionFields& fields) {
    matching::Program& p = ctx.program;
    store::BusyScope busy(ctx.services, "Changing description");
    auto file = ReadForChange(ctx, true);
    if (!file) return false;
    const store::CategoryIndex category = p.main.CurrentCategory;
    const int species = p.main.CurrentSpecies;
    const auto record = BuildSpeciesRecord(category, fields, file->Line(species, 0), ctx.prompter);
    const auto lines = ReplaceRecordLines(*file, species, record);
    const bool adding = p.match.EntryMode == matching::AddSpecies;
    if (!Commit(ctx, &*file, lines, nullptr,
                {{kEditedLog, DescriptionLogEntry(category, fields, record, adding, p.main.DescriptionFieldChanged)}}))
        return false;
    p.main.CurrentSpeciesName = fields[1];
    return true;
}

std::optional<std::int16_t> DeleteSpecies(EditContext& ctx) {
    matching::Program& p = ctx.program;
    store::BusyScope busy(ctx.services, "Deleting a species");
    auto file = ReadForChange(ctx, true);
    if (!file) return std::nullopt;
    const int species = p.main.CurrentSpecies;
    const SpeciesRow row = RowOf(p.category.Characters, p.category.Measurements, species);
    const auto lines = RemoveRecordLines(*file, species, FillOf(ctx));
    KeyTables next = RemoveRow(p.category.Characters, p.category.Measurements, species);
    const std::string listed = p.main.CurrentSpeciesName;
    if (!Commit(ctx, &*file, lines, &next, {{kDeletedLog, {listed}}})) return std::nullopt;

    ctx.editing.SavedCharacterRow = row.Characters;
    ctx.editing.SavedMeasurementRow = row.Measurements;
    RemoveFromEverythingList(p.main.DataFolder, listed, ctx.prompter);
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

bool StoreSpeciesRow(EditContext& ctx, const SpeciesRow& row, const char* logName,
                     const std::vector<std::string>& logLines) {
    matching::Program& p = ctx.program;
    store::BusyScope busy(ctx.services, "Saving species data");
    if (!ReadForChange(ctx, true)) return false;
    KeyTables next{p.category.Characters, p.category.Measurements};
    const int species = p.main.CurrentSpecies;
    for (int c = 0; c < store::kMatrixCharacters; ++c) next.Characters.Set(species, c, row.Characters[static_cast<std::size_t>(c)]);
    for (int b = 0; b < store::kMatrixBoxes; ++b) next.Measurements.Set(species, b, row.Measurements[static_cast<std::size_t>(b)]);
    std::vector<LogEntry> logs;
    if (logName) logs.push_back({logName, logLines});
    if (!Commit(ctx, nullptr, {}, &next, logs)) return false;
    // The record file did not change, so the loaded category stays: only the
    // tables take the stored row.
    p.category.Characters = std::move(next.Characters);
    p.category.Measurements = std::move(next.Measurements);
    return true;
}

}  // namespace editing
