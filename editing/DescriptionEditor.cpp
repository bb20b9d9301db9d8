#include "editing/DescriptionEditor.h"

#include <algorithm>

#include "editing/CommonLists.h"
#include "editing/PhotoRenames.h"
#include "editing/SpeciesWriter.h"
#include "matching/CategorySwitch.h"
#include "platform/Text.h"
#include "store/CategoryLoad.h"
#include "store/Description.h"
#include "store/ListMode.h"
#include "store/RecordFile.h"
#include "store/Regions.h"
#include "store/TextHelpers.h"

namespace editing {

namespace {

using store::kFalse;
using store::kTrue;

// The fields of the record as the files hold it now, with the fields this
// copy changed from `base` (the record the edit started from) put in: the
// rest may hold another copy's changes.
DescriptionFields OnFreshRecord(EditContext& ctx, const store::RecordFile& file, const std::vector<std::string>& base,
                                const DescriptionFields& typed) {
    const matching::Program& p = ctx.program;
    const store::CategoryIndex category = p.main.CurrentCategory;
    std::vector<std::string> lines;
    for (int k = 0; k < file.LinesPerRecord; ++k) lines.push_back(file.Line(p.main.CurrentSpecies, k));
    DescriptionFields fields = FieldsFromRecord(category, lines, ctx.prompter);
    const DescriptionFields was = FieldsFromRecord(category, base, ctx.prompter);
    for (int k = 0; k < DescriptionFieldTotal(category); ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (ctx.editing.Session.FieldChanged(k) && typed[i] != was[i]) fields[i] = typed[i];
    }
    return fields;
}

bool StartsWithXX(const std::string& notes) { return platform::TrimBlanks(notes).rfind("XX", 0) == 0; }

// Whether the renamed species still sorts between its neighbours, by the
// bare names of the records beside it (the results list may show another
// order, or only the common species).
bool KeepsItsPlace(const store::CategoryState& c, int species, const std::string& newName) {
    auto bare = [&](int s) { return store::GetBareName(c.FullLatinNames[static_cast<std::size_t>(s)]); };
    const int count = static_cast<int>(c.FullLatinNames.size());
    if (species > 0 && !(bare(species - 1) < newName)) return false;
    if (species + 1 < count && !(newName < bare(species + 1))) return false;
    return true;
}

}  // namespace

std::optional<DescriptionFields> BeginEditDescription(EditContext& ctx) {
    matching::Program& p = ctx.program;
    const int species = p.main.CurrentSpecies;
    if (species < 0 || species >= p.category.SpeciesCount) return std::nullopt;
    std::vector<std::string> lines = p.category.ShownRecordLines;
    // Lines of another species (shown from an all-category list, say) would
    // be saved over this one's record.
    const bool shownIsCurrent = lines.size() > 2 && static_cast<std::size_t>(species) < p.category.FullLatinNames.size() &&
                                store::Mid(lines[2], 16) == p.category.FullLatinNames[static_cast<std::size_t>(species)];
    if (!shownIsCurrent) {
        store::StoreContext sc = matching::MakeStoreContext(p, ctx.services, ctx.prompter);
        auto read = store::ReadSpeciesRecord(sc, static_cast<std::int16_t>(species));
        if (!read) return std::nullopt;
        lines = std::move(*read);
    }
    p.match.EntryMode = matching::EditDescription;
    ctx.editing.Session.BeginDescription();
    // What the edit starts from: the save checks the record against it.
    const auto n = static_cast<std::size_t>(store::Category(p.main.CurrentCategory).RecordLineCount);
    ctx.editing.DescriptionBase.assign(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(n, lines.size())));
    DescriptionFields fields = FieldsFromRecord(p.main.CurrentCategory, lines, ctx.prompter);
    ctx.editing.NotesStartedWithXX = StartsWithXX(fields[3]) ? kTrue : kFalse;
    return fields;
}

DescriptionSaveOutcome SaveEditedDescription(EditContext& ctx, const DescriptionFields& typed) {
    matching::Program& p = ctx.program;
    DescriptionSaveOutcome out;
    if (p.match.EntryMode != matching::EditDescription) {
        auto added = AddSpeciesRecord(ctx, typed);
        if (!added) return out;
        out.Saved = true;
        out.SelectSpecies = *added;
        out.ListCategory = true;
        out.ShowList = true;
        out.PrepareForCharacters = p.match.EntryMode == matching::AddSpecies && p.main.CurrentCategory != store::kOther;
        out.UnloadForm = !out.PrepareForCharacters;
        return out;
    }

    // Decided on the data as they are, under the folder's lock: another
    // running copy may have changed them, this species' record too.
    const std::vector<std::string> base = ctx.editing.DescriptionBase;
    auto scope = BeginChange(ctx, true, base.empty() ? nullptr : &base);
    if (!scope) return out;
    auto isChanged = [&](int k) { return ctx.editing.Session.FieldChanged(k); };
    const DescriptionFields fields = scope->Reread && !base.empty() ? OnFreshRecord(ctx, scope->Records, base, typed) : typed;
    const std::int16_t species = p.main.CurrentSpecies;
    bool markFlipped = isChanged(3) && (StartsWithXX(fields[3]) != (ctx.editing.NotesStartedWithXX == kTrue));
    store::StoreContext sc = matching::MakeStoreContext(p, ctx.services, ctx.prompter);

    if (isChanged(1) || markFlipped) {
        const std::string oldName = p.main.CurrentSpeciesName;
        const std::string newName = store::GetBareName(store::TrimLeadingSpaces(fields[1]));
        // Photos and list entries follow the name, in the same change as the
        // record: a save that fails renames nothing, and one a crash cuts
        // short is completed with them.
        FollowingChanges follow;
        if (Without(oldName, "*.") != Without(newName, "*.")) {
            // Refused before anything is planned: the other species' photos
            // would only be reported as names taken.
            if (!CheckNameIsFree(ctx, fields[1], species)) return out;
            const std::string& folder = p.main.DataFolder;
            PhotoRenamePlan photos = PlanPhotoRenames(folder, p.main.CurrentCategory, oldName, newName, ctx.prompter);
            follow.Files = ListsWithRenamed(folder, oldName, newName, ctx.prompter);
            if (photos.Log) follow.Files.push_back(std::move(*photos.Log));
            follow.Renames = std::move(photos.Renames);
        }
        const bool keeps = species >= 0 && species < p.category.SpeciesCount &&
                           KeepsItsPlace(p.category, species, newName);
        if (keeps && !markFlipped) {
            if (!ReplaceSpeciesRecord(ctx, fields, follow)) return out;
            p.category.AllSpeciesLoaded[0] = kFalse;
            matching::RefreshCurrentCategory(p, ctx.services, ctx.prompter);
            out.SelectSpecies = species;
            out.ShowList = true;
        } else {
            auto moved = AddSpeciesRecord(ctx, fields, follow);
            if (!moved) return out;
            out.SelectSpecies = *moved;
            out.ListCategory = true;
            out.ShowList = true;
        }
        out.Saved = true;
        out.UnloadForm = true;
        return out;
    }

    bool anyChanged = false;
    for (int k = 0; k < DescriptionFieldTotal(p.main.CurrentCategory); ++k) anyChanged = anyChanged || isChanged(k);
    if (anyChanged && !ReplaceSpeciesRecord(ctx, fields)) return out;
    out.Saved = true;
    out.SelectSpecies = species;
    out.UnloadForm = true;
    if (isChanged(2)) {
        matching::RefreshCurrentCategory(p, ctx.services, ctx.prompter);
        if (p.main.CurrentListMode == store::ListEnglishNames) {
            out.ListCategory = true;
            out.ShowList = true;
        } else {
            store::LoadGilledRecords(sc);
        }
        return out;
    }
    if (isChanged(OrderField(p.main.CurrentCategory)) || isChanged(0)) {
        matching::RefreshCurrentCategory(p, ctx.services, ctx.prompter);
    } else if (isChanged(3) && species >= 0 && static_cast<std::size_t>(species) < p.category.RegionFlags.size()) {
        // Only the regions of this species depend on its NOTES: no reload.
        p.category.RecordLines[4] = JoinLineBreaks(fields[3]);
        p.category.RegionFlags[static_cast<std::size_t>(species)].fill(0);
        store::SetRangeRegions(p.category, species);
    }
    store::LoadGilledRecords(sc);
    return out;
}

}  // namespace editing
