/*
 * Puts the shipped originals back over the working settings, common lists and category files in
 * two phases. ReadPlan first reads and checks everything into a RestorePlan in memory; WritePlan
 * then hands the whole set, with the photo renames to undo, to a single joint replacement.
 * RestoreOriginalFiles holds the folder lock across both phases and afterwards reloads the
 * program's state from disk, unless it knows that no file changed. RestoreAllOriginalSpecies puts
 * the preparation and the Yes/No question in front of it.
 */
#include "editing/RestoreOriginals.h"

#include <map>
#include <vector>

#include "editing/PhotoRenames.h"
#include "matching/CategorySwitch.h"
#include "platform/FileCommit.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "store/CategoryChange.h"
#include "store/CategoryLoad.h"
#include "store/KeyArrays.h"
#include "store/RecordFile.h"

namespace editing {

namespace {

using store::kFalse;

// Everything a restore writes, read before anything is written.
struct RestorePlan {
    std::string UserSettings;
    struct List {
        std::string Original;  // file name (on disk)
        std::string Target;    // path of the working list
        std::string Bytes;
    };
    // Only the originals that will be written; PlanLists puts each original it could read either
    // here or in KeptLists.
    std::vector<List> Lists;
    std::vector<std::string> KeptLists;  // originals not copied: "My.list.cqz (My.qzc)"
    // Indexed by CategoryIndex: WritePlan takes entry c for category c, so ReadPlan must append
    // them in category order without gaps.
    std::vector<CategoryPair> Categories;
};

// "My.list.cqz" -> "My.qzc": the name is cut at its first full stop.
std::string WorkingListName(const std::string& original) {
    // A name without a full stop is kept whole, since find then gives npos and substr takes
    // everything.
    return original.substr(0, original.find('.')) + ".qzc";
}

// Whether the original's own name is its working list's ("Everything.cqz").
bool NamesItsOwnList(const std::string& original) {
    const std::size_t dot = original.find('.');
    // True for exactly one full stop: "Everything.cqz" passes, "My.list.cqz" has a second one and
    // does not.
    return dot != std::string::npos && original.find('.', dot + 1) == std::string::npos;
}

// The list originals and the working lists they restore. A list that two
// originals compete for, or that a dotted original would put over a list of
// different content, is the user's: it is kept and named in KeptLists.
bool PlanLists(const std::string& folder, RestorePlan& plan, std::vector<std::string>& problems) {
    std::map<std::string, std::vector<std::string>> byTarget;  // upper-cased target -> originals
    // The upper-cased key brings names that differ only in case into one group: "My.cqz" and
    // "my.old.cqz" both land under "MY.QZC" and so compete for one working list.
    for (const auto& name : platform::ListFiles(folder, "*.cqz"))
        byTarget[platform::UpperCase(WorkingListName(name))].push_back(name);
    bool ok = true;
    for (const auto& [key, originals] : byTarget) {
        std::vector<std::string> own, dotted;
        for (const auto& o : originals) (NamesItsOwnList(o) ? own : dotted).push_back(o);
        std::vector<std::string> copy;
        // A single original bearing the list's own name wins over any number of dotted ones.
        // Without it a dotted original is a candidate only when alone; for "My.a.cqz" and
        // "My.b.cqz" copy stays empty and both are kept back.
        if (own.size() == 1) {
            copy = own;
        } else if (own.empty() && dotted.size() == 1) {
            copy = dotted;
        }
        for (const auto& o : originals) {
            // Originals that will not be copied are read too, so an unreadable one stops the
            // restore even if it would only have been named in KeptLists.
            auto bytes = platform::ReadFileBytes(platform::JoinPath(folder, o));
            if (!bytes) {
                problems.push_back("Cannot read " + store::PathForMessage(o));
                ok = false;
                continue;
            }
            const std::string target = platform::ResolvePath(folder, WorkingListName(o));
            bool copied = copy.size() == 1 && copy[0] == o;
            // A dotted original may create a missing working list, but over an existing one it
            // goes only when the bytes are equal. A working list that cannot be read counts as
            // different and is left alone.
            if (copied && !NamesItsOwnList(o) && platform::FileExists(target)) {
                auto current = platform::ReadFileBytes(target);
                copied = current && *current == *bytes;
            }
            if (copied)
                plan.Lists.push_back({o, target, std::move(*bytes)});
            else
                plan.KeptLists.push_back(store::PathForMessage(o + " (" + platform::FileTitle(target) + ")"));
        }
    }
    return ok;
}

// No value means that at least one line was added to problems, which the caller shows to the user.
std::optional<RestorePlan> ReadPlan(const std::string& folder, std::vector<std::string>& problems) {
    RestorePlan plan;
    bool ok = true;
    // The lists and the rename log are read as they are once a change a
    // crash interrupted is settled.
    std::string error;
    // Must come before the first read: a half-finished replacement could otherwise put a mixture
    // of old and new files into the plan.
    if (!platform::FinishInterruptedReplacements(folder, &error)) {
        problems.push_back(store::PathForMessage(error));
        return std::nullopt;
    }
    const std::string userOriginal = platform::ResolvePath(folder, kUserSettingsOriginal);
    if (auto bytes = platform::ReadFileBytes(userOriginal); bytes && platform::FileExists(userOriginal)) {
        plan.UserSettings = std::move(*bytes);
    } else {
        problems.push_back("Cannot read " + store::PathForMessage(userOriginal));
        ok = false;
    }
    // PlanLists stands on the left of && so that it runs even when the settings original has
    // already failed; the user then sees the list problems in the same message.
    ok = PlanLists(folder, plan, problems) && ok;
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) {
        const std::string code = store::CategoryPrefix(c);
        std::string problem;
        auto pair = ReadCategoryPair(platform::ResolvePath(folder, code + "_Origin.txt"),
                                     platform::ResolvePath(folder, code + "Data_Origin.dta"), c, &problem);
        // The loop goes on after a bad pair to report the other categories as well. The gap this
        // leaves in Categories is never used, because ok is now false and the plan is dropped.
        if (!pair) {
            problems.push_back(problem);
            ok = false;
            continue;
        }
        plan.Categories.push_back(std::move(*pair));
    }
    if (!ok) return std::nullopt;
    return plan;
}

// Puts the whole plan in place as one change, with the photo renames undone
// and the rename log's change: the settings, every list and every category
// are restored, or none is (a crash in the middle is completed at the next
// start). False with the reason; *leftAsWas tells whether every file is as
// it was.
bool WritePlan(const std::string& folder, const RestorePlan& plan, const RenameUndoPlan& photos, std::string& error,
               bool& leftAsWas) {
    std::vector<platform::FileReplacement> files = {
        {platform::ResolvePath(folder, store::kUserSettingsFileName), plan.UserSettings}};
    for (const auto& list : plan.Lists) files.push_back({list.Target, list.Bytes});
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) {
        const auto& pair = plan.Categories[static_cast<std::size_t>(c)];
        files.push_back({store::RecordFilePath(folder, c), pair.Record});
        files.push_back({store::CharacterDataPath(folder, c), pair.Characters});
    }
    // The log's new content travels in the same change as the renames, so the log and the photo
    // names cannot come to disagree.
    if (photos.Log) files.push_back(*photos.Log);
    return platform::ReplaceFilesTogether(store::AllCategoriesJournalPath(folder), files, photos.Renames, &error,
                                          &leftAsWas);
}

// Every category loaded anew (which rewrites its derived name files), then
// the current one with its character data, and its list shown.
void ReloadEverything(matching::Program& program, RestoreServices& services, platform::Prompter& prompter) {
    store::StoreContext ctx = matching::MakeStoreContext(program, services, prompter);
    // Both flags and the gilled records describe the files before the restore; they are dropped
    // first so that the reload does not rely on them.
    program.category.AllSpeciesLoaded[0] = kFalse;
    program.category.AllSpeciesLoaded[1] = kFalse;
    program.category.GilledRecords.clear();
    store::RefreshAllCategories(ctx);
    store::ReadKeyArrays(ctx);
    // The match arrays run parallel to the species of the current category, so a restored file
    // with another species count needs arrays of the new length.
    if (program.match.MatchFlags.size() != static_cast<std::size_t>(program.category.SpeciesCount))
        program.match.RecreateMatchArrays(program.category.SpeciesCount);
    // The old index may now mean another species or lie past the end, so the selection is cleared
    // before the list is shown.
    program.main.CurrentSpecies = -1;
    program.main.CurrentSpeciesName.clear();
    services.ListCategory();
}

// The species count at the head of a character file: one to six decimal digits ended by a NUL, so
// "412" and a NUL give 412. An absent NUL, an empty number, a sign or a blank gives no value. Six
// digits keep the sum at 999999 or less, which fits a long.
std::optional<long> CharacterFileCount(const std::string& bytes) {
    const std::size_t nul = bytes.find('\0');
    if (nul == std::string::npos || nul == 0 || nul > 6) return std::nullopt;
    long count = 0;
    for (std::size_t i = 0; i < nul; ++i) {
        if (bytes[i] < '0' || bytes[i] > '9') return std::nullopt;
        count = count * 10 + (bytes[i] - '0');
    }
    return count;
}

}  // namespace

std::string RestoreWarningText() {
    return "Are you sure you want to replace description files,\r\n"
           "character data files and common lists with the\r\n"
           "originals that came with the installation program?\r\n"
           "\r\n"
           "You would lose any added species,\r\n"
           "changes to descriptions or character data and\r\n"
           "changes to the original common lists.\r\n"
           "\r\n"
           "You could lose changes where you have added, deleted or moved photos.\r\n"
           "\r\n"
           "You would keep common lists that you have named yourself.";
}

std::optional<CategoryPair> ReadCategoryPair(const std::string& recordPath, const std::string& characterPath,
                                             store::CategoryIndex category, std::string* problem) {
    // Lets each check below leave with one statement; problem may be null when the caller does not
    // want the reason.
    auto fail = [&](const std::string& why) {
        if (problem) *problem = why;
        return std::nullopt;
    };
    std::string error;
    auto record = store::ReadRecordFile(recordPath, store::Category(category).RecordLineCount, &error);
    if (!record) return fail(store::PathForMessage(recordPath) + ": " + error);
    auto characters = platform::FileExists(characterPath) ? platform::ReadFileBytes(characterPath) : std::nullopt;
    if (!characters) return fail("Cannot read " + store::PathForMessage(characterPath));
    const auto count = CharacterFileCount(*characters);
    // Bytes each species takes after the count. With 12 species the file must hold at least 2
    // digits, 1 NUL and 12 times this size; extra bytes at the end are accepted.
    const std::size_t perSpecies = store::kMatrixCharacters + 4 * store::kMatrixBoxes;
    if (!count || characters->size() < std::to_string(*count).size() + 1 + perSpecies * static_cast<std::size_t>(*count))
        return fail(store::PathForMessage(characterPath) + " is not a whole character data file");
    if (*count != record->SpeciesCount)
        return fail(store::PathForMessage(characterPath) + " holds " + std::to_string(*count) + " species, " +
                    store::PathForMessage(recordPath) + " " + std::to_string(record->SpeciesCount));
    // The parsed record served only for the checks. The file is read again as raw bytes because
    // the pair is written out byte for byte, not rebuilt from parsed lines.
    auto bytes = platform::ReadFileBytes(recordPath);
    if (!bytes) return fail("Cannot read " + store::PathForMessage(recordPath));
    return CategoryPair{std::move(*bytes), std::move(*characters)};
}

// Runs before the question is asked, so the mode is set and the windows are closed even when the
// user then answers No.
void PrepareRestore(matching::Program& program, RestoreServices& services) {
    program.match.EntryMode = matching::RestoreOriginals;
    services.UnloadSecondaryForms();
}

RestoreOutcome RestoreOriginalFiles(matching::Program& program, RestoreServices& services,
                                    platform::Prompter& prompter) {
    const std::string folder = program.main.DataFolder;
    std::optional<RestorePlan> plan;
    RenameUndoPlan photos;
    std::string error;
    bool written = false, leftAsWas = true;
    {
        store::BusyScope busy(services, "Copying files");
        // What is restored is read and written in one hold of the folder:
        // another copy's change cannot slip between.
        platform::FolderLock lock(folder);
        std::vector<std::string> problems;
        plan = ReadPlan(folder, problems);
        if (!plan) {
            std::string text = "The original species data could not be restored; no file was changed:";
            for (const auto& p : problems) text += "\r\n" + p;
            prompter.MsgBox(text, platform::Buttons::Ok, {}, platform::Icon::Warning);
            return RestoreOutcome::Refused;
        }
        // Planned only once the originals have proved sound, and still under the lock, because
        // WritePlan commits these renames and the log together with the files.
        photos = PlanPhotoRenameUndo(folder, prompter);
        written = WritePlan(folder, *plan, photos, error, leftAsWas);
    }
    if (written) {
        // Done only after a successful write; the settings in memory otherwise stay as they are.
        services.LoadUserSettings();
        ReportPhotoRenameUndo(photos, prompter);
        if (!plan->KeptLists.empty()) {
            std::string text =
                "These common-list originals were not copied, so as not to replace a list of another making:";
            for (const auto& k : plan->KeptLists) text += "\r\n" + k;
            prompter.MsgBox(text, platform::Buttons::Ok);
        }
    } else if (leftAsWas) {
        // Nothing on disk changed, so what is loaded still matches it and the reload is skipped.
        prompter.MsgBox("The original species data could not be restored; no file was changed:\r\n" +
                            store::PathForMessage(error),
                        platform::Buttons::Ok, {}, platform::Icon::Warning);
        return RestoreOutcome::Failed;
    } else {
        // Some files may be changed and others not, so this branch does not return: it goes on to
        // the reload, and the result is still Failed.
        prompter.MsgBox(store::RestoreAdviceText() + "\r\n\r\n" + store::PathForMessage(error) +
                            "\r\nThe restore could not be undone completely; Fendrel finishes undoing it when it "
                            "next starts.",
                        platform::Buttons::Ok, {}, platform::Icon::Warning);
    }
    // The program works on what is on disk now.
    ReloadEverything(program, services, prompter);
    return written ? RestoreOutcome::Restored : RestoreOutcome::Failed;
}

RestoreOutcome RestoreAllOriginalSpecies(matching::Program& program, RestoreServices& services,
                                         platform::Prompter& prompter) {
    PrepareRestore(program, services);
    // Any answer other than Yes declines, before a file is read or the lock is taken.
    if (prompter.MsgBox(RestoreWarningText(), platform::Buttons::YesNo) != platform::Answer::Yes)
        return RestoreOutcome::Declined;
    return RestoreOriginalFiles(program, services, prompter);
}

}  // namespace editing
