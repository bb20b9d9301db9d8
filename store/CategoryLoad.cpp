#include "store/CategoryLoad.h"

#include <optional>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "store/CategoryChange.h"
#include "store/CommonList.h"
#include "store/KeyArrays.h"
#include "store/ListMode.h"
#include "store/NameLists.h"
#include "store/Photos.h"
#include "store/RecordFile.h"
#include "store/RecordReader.h"
#include "store/Regions.h"
#include "store/TextHelpers.h"

namespace store {

namespace {

const char kAuthors[] = "Please contact the authors";

// A derived file is rewritten (through a temporary copy) only when its
// content changes: most loads find the files as they left them, and a load
// then costs no disk writes at all.
bool WriteBytesIfChanged(const std::string& path, const std::string& bytes) {
    if (platform::FileHolds(path, bytes)) return true;
    return platform::WriteFileAtomic(path, bytes);
}

void AppendLine(std::string& bytes, std::string_view line) {
    bytes.append(line.data(), line.size());
    bytes.append("\r\n", 2);
}

struct DerivedFile {
    std::string Path;
    std::string Bytes;
    bool Written = false;

    void Write() { Written = WriteBytesIfChanged(Path, Bytes); }
};

}  // namespace

FamilySplit SplitFamily(std::string_view fam, bool gilled) {
    FamilySplit out;
    std::size_t blank = fam.find(' ');
    out.Family = fam.substr(0, blank);
    out.Head = fam;
    std::size_t comma = fam.find(',');
    if (comma == std::string_view::npos && gilled) {
        // "Family of Order X" -> "Family, Order X"
        if (blank != std::string_view::npos) {
            out.Head = out.Family;
            out.Tail = MidView(fam, blank + 5);
            out.Joined = true;
        }
    } else {
        if (comma != std::string_view::npos && comma >= 1) out.Family = fam.substr(0, comma);
        else out.Family = fam;
    }
    return out;
}

bool ReadCategoryRecords(RecordReader& file, CategoryIndex category, const std::vector<std::string>& mainPhotoNames,
                         std::vector<std::string> commonListNames, CategoryRecords& out, std::string* error,
                         const std::function<void(double)>& progress) {
    const bool gilled = category == kGilled;
    CategoryTables& next = out.Tables;
    next.CommonListNames = std::move(commonListNames);

    const int n = Category(category).RecordLineCount;
    const int count = file.Count();
    const int first = 0, last = count - 1;
    // The three per-species files' lines are about as long as the names they hold.
    for (std::string* bytes : {&out.LatinNames, &out.LatinAll, &out.FamilyOrder})
        bytes->reserve(static_cast<std::size_t>(count) * 64);
    next.FamilyOfSpecies.reserve(static_cast<std::size_t>(count));
    next.FullLatinNames.reserve(static_cast<std::size_t>(count));
    next.RegionFlags.reserve(static_cast<std::size_t>(count));
    next.LatinNames.reserve(static_cast<std::size_t>(count));
    next.CommonFlags.reserve(static_cast<std::size_t>(count));
    // Most species have one species-epithet row, an alternate name or two and
    // two English rows: room for that, so the lists seldom grow row by row.
    const auto rows = static_cast<std::size_t>(count);
    next.SpeciesNames.reserve(rows, rows * 32);
    next.AlternateNames.reserve(rows, rows * 64);
    next.EnglishNames.reserve(rows * 2, rows * 2 * 24);
    const MainPhotoLookup lookup(mainPhotoNames);
    const CommonNameSet commonNames(next.CommonListNames);

    std::string bare, previous;
    // The records are worked on as the file is read, each while its bytes
    // are fresh in the cache; the last one is kept whole.
    for (int i = first; i <= last; ++i) {
        auto record = file.Next(error);
        if (!record) break;
        const std::span<const std::string_view> line = *record;
        auto number = ParseRecordNumber(line[0]);
        if (!number || *number != i + 1) out.NumberedWrong = true;
        const std::string_view latinLine = line[2];
        const std::string_view latin = MidView(latinLine, 16);
        GetBareNameInto(latin, bare);
        // A file out of order is said once, with the first record found out
        // of place and how many more there are.
        if (bare < previous && out.OutOfOrder++ == 0)
            out.FirstOutOfOrder = "ASSERT! " + bare + " found after " + previous;

        next.RegionFlags.emplace_back();
        next.RegionFlags.back().fill(0);
        SetRegionsFromNotes(n > 4 ? line[4] : std::string_view(), next.RegionFlags.back());

        const FamilySplit family = SplitFamily(MidView(line[1], 9), gilled);
        next.FamilyOfSpecies.emplace_back(family.Family);
        family.AppendLine(out.FamilyOrder);
        out.FamilyOrder.append("\r\n", 2);

        AppendLine(out.LatinAll, latin);
        next.FullLatinNames.emplace_back(latin);
        const auto species = static_cast<std::int16_t>(i);
        bool illustrated = false;
        AddBareSpeciesListEntry(next, lookup, commonNames, bare, species, illustrated, out.LatinNames);
        out.LatinNames.append("\r\n", 2);
        AddAlternateNames(next, latinLine, species, illustrated);
        AddSpeciesEpithetName(next, latin, species, illustrated);
        AddEnglishNames(next, MidView(line[3], 18), species, illustrated);
        std::swap(previous, bare);

        // The record buffer holds the last record read, as after a load
        // species by species.
        if (i == last)
            for (std::size_t j = 0; j < static_cast<std::size_t>(n); ++j) next.RecordLines[j].assign(line[j]);

        if (progress && i % 30 == 0 && last != first)
            progress(static_cast<double>(i - first) / static_cast<double>(last - first));
    }
    // A file that ends before its last record gives nothing.
    if (file.Broken()) return false;
    next.SpeciesCount = static_cast<std::int16_t>(count);
    SortNameLists(next);
    out.AlternateNamesFile = CountedNameFileBytes(next.AlternateNames);
    out.SpeciesNamesFile = CountedNameFileBytes(next.SpeciesNames);
    out.EnglishNamesFile = CountedNameFileBytes(next.EnglishNames);
    return true;
}

std::optional<CategoryData> LoadCategory(StoreContext& ctx, CategoryIndex category) {
    const std::string& folder = ctx.main.DataFolder;
    const bool gilled = category == kGilled;
    BusyScope busy(ctx.services, "Refreshing Category");

    // A change of the category's files that a crash interrupted is completed
    // first, so the record and character files read below belong together.
    FinishInterruptedCategoryChange(folder, category, ctx.prompter);

    std::string error;
    const std::string recordPath = RecordFilePath(folder, category);
    auto file = RecordReader::Open(recordPath, Category(category).RecordLineCount, &error);
    if (!file) {
        ShowFileProblem(ctx.prompter, recordPath, error);
        return std::nullopt;
    }

    CategoryData data;
    // Listed at every load, so a photo added, removed or renamed is always seen.
    data.Photos = gilled ? BuildGilledPhotoIndex(folder) : BuildNongilledPhotoIndex(folder);
    CategoryRecords records;
    // A file that ends before its last record gives nothing either.
    if (!ReadCategoryRecords(*file, category, data.Photos.MainPhotoNames, ReadCommonList(ctx), records, &error,
                             [&ctx](double fill) { ctx.services.SetProgressFill(fill); })) {
        ShowFileProblem(ctx.prompter, recordPath, error);
        return std::nullopt;
    }
    if (records.NumberedWrong)
        ctx.prompter.MsgBox("ASSERT! " + PathForMessage(recordPath) + "\r\nNumbered wrong!\r\n" + kAuthors);
    ctx.services.SetProgressFill(1.0);
    // One box for a file out of order, with the first record found out of
    // place and how many more there are: one box per record would leave a
    // reversed file unusable behind a hundred boxes.
    if (records.OutOfOrder > 0) {
        std::string more;
        if (records.OutOfOrder == 2) more = "1 more record is out of order.\r\n";
        if (records.OutOfOrder > 2) more = std::to_string(records.OutOfOrder - 1) + " more records are out of order.\r\n";
        ctx.prompter.MsgBox(records.FirstOutOfOrder + "\r\n" + more + kAuthors);
    }

    // The derived files are written once the load is complete.
    DerivedFile derived[] = {
        {DerivedFilePath(folder, category, kLatinNamesSuffix), std::move(records.LatinNames)},
        {DerivedFilePath(folder, category, kLatinAllSuffix), std::move(records.LatinAll)},
        {DerivedFilePath(folder, category, kFamilyOrderSuffix), std::move(records.FamilyOrder)},
        {DerivedFilePath(folder, category, kAlternateNamesSuffix), std::move(records.AlternateNamesFile)},
        {DerivedFilePath(folder, category, kSpeciesNamesSuffix), std::move(records.SpeciesNamesFile)},
        {DerivedFilePath(folder, category, kEnglishNamesSuffix), std::move(records.EnglishNamesFile)},
        {gilled ? GilledPhotoListPath(folder) : NongilledPhotoListPath(folder),
         platform::JoinLines(data.Photos.ListFileLines)},
    };
    for (DerivedFile& d : derived) d.Write();
    std::string unwritten;
    for (const auto& d : derived)
        if (!d.Written) unwritten += "\r\n" + PathForMessage(d.Path);

    // While the all-species index is stale, so are the browse pages of this set.
    if (ctx.category.AllSpeciesLoaded[0] == kFalse) {
        std::string marker = platform::ResolvePath(folder, gilled ? "browse/gilled.htm" : "browse/bol.htm");
        if (platform::FileExists(marker)) platform::RemoveFile(marker);
    }
    if (!unwritten.empty())
        ctx.prompter.MsgBox("These files could not be written:" + unwritten, platform::Buttons::Ok, {},
                            platform::Icon::Warning);
    data.Tables = std::move(records.Tables);
    data.Tables.LoadedCategory = category;
    return data;
}

bool ReadCharacters(StoreContext& ctx, CategoryData& data) {
    data.Characters.emplace();
    return ReadCharacterTables(ctx.main.DataFolder, data.Tables.LoadedCategory, data.Tables.SpeciesCount, ctx.prompter,
                               *data.Characters);
}

void MakeCurrent(StoreContext& ctx, CategoryData&& data) {
    const CategoryIndex category = data.Tables.LoadedCategory;
    CategoryState& c = ctx.category;
    ctx.main.CurrentCategory = category;
    ctx.main.CategoryFiles = SetCategoryFilePaths(ctx.main.DataFolder, category);
    static_cast<CategoryTables&>(c) = std::move(data.Tables);
    if (data.Characters) static_cast<CharacterTables&>(c) = std::move(*data.Characters);
    KeepPhotoSet(c, category == kGilled, std::move(data.Photos));
    LoadGlossary(c, ctx.main.DataFolder);
}

bool RefreshCategory(StoreContext& ctx) {
    auto data = LoadCategory(ctx, ctx.main.CurrentCategory);
    if (!data) return false;
    MakeCurrent(ctx, std::move(*data));
    return true;
}

bool RefreshAllCategories(StoreContext& ctx) {
    if (ctx.category.AllSpeciesLoaded[1] != kFalse) return true;
    bool ok = true;
    std::optional<CategoryData> current;
    for (CategoryIndex c = 0; c < kCategoryCount; ++c) {
        auto data = LoadCategory(ctx, c);
        if (!data) {
            ok = false;
            continue;
        }
        // The other categories' readings only bring their photo set up to date.
        if (c == ctx.main.CurrentCategory) current = std::move(data);
        else KeepPhotoSet(ctx.category, c == kGilled, std::move(data->Photos));
    }
    if (current) MakeCurrent(ctx, std::move(*current));
    if (ok) ctx.category.AllSpeciesLoaded[1] = kTrue;
    return ok;
}

bool ReadGilledRecords(StoreContext& ctx) {
    const std::string path = RecordFilePath(ctx.main.DataFolder, kGilled);
    // The stamp is taken before the read: a file rewritten while it is read
    // then differs from it, and the next refresh reads it again.
    auto stamp = platform::StampOf(path);
    std::string error;
    auto file = ReadRecordFile(path, Category(kGilled).RecordLineCount, &error);
    if (!file) {
        ShowFileProblem(ctx.prompter, path, error);
        return false;
    }
    std::vector<std::vector<std::string>> records(static_cast<std::size_t>(file->SpeciesCount));
    for (int s = 0; s < file->SpeciesCount; ++s) {
        auto& r = records[static_cast<std::size_t>(s)];
        r.reserve(static_cast<std::size_t>(file->LinesPerRecord));
        for (int j = 0; j < file->LinesPerRecord; ++j) r.push_back(std::move(file->MutableLine(s, j)));
    }
    ctx.category.GilledRecords = std::move(records);
    ctx.category.GilledRecordsStamp = stamp.value_or(platform::FileStamp{});
    return true;
}

bool LoadGilledRecords(StoreContext& ctx) {
    int mode = ctx.main.CurrentListMode;
    bool kindShowsDescriptions = IsSpeciesKind(mode) || IsAllCategoryKind(mode);
    bool needsGilled = ctx.main.CurrentCategory == kGilled || IsAllCategoryKind(mode);
    if (!kindShowsDescriptions || !needsGilled) return true;
    // Held records of the file as it is now are not read again: every list
    // refresh comes here, and the file changes only when species are edited.
    const CategoryState& c = ctx.category;
    if (!c.GilledRecords.empty() && c.GilledRecordsStamp.Size >= 0) {
        // The file found when the records were read, while the data folder is
        // the same: one stat, not a search of the folder for the name.
        const std::string& held = c.GilledRecordsStamp.Path;
        const std::string folder = ctx.main.DataFolder + "/";
        const bool sameFolder = held.size() > folder.size() && held.compare(0, folder.size(), folder) == 0 &&
                                held.find('/', folder.size()) == std::string::npos;
        auto now = platform::StampOf(sameFolder ? held : RecordFilePath(ctx.main.DataFolder, kGilled));
        if (now && *now == c.GilledRecordsStamp) return true;
    }
    return ReadGilledRecords(ctx);
}

std::optional<int> ReadCategoryLatinNames(const std::string& dataFolder, std::vector<std::string>& names,
                                          CategoryIndex category, std::string* error) {
    auto file = ReadCategoryRecordFile(dataFolder, category, error);
    if (!file) return std::nullopt;
    names.clear();
    names.reserve(static_cast<std::size_t>(file->SpeciesCount));
    for (int s = 0; s < file->SpeciesCount; ++s) names.push_back(GetBareName(Mid(file->Line(s, 2), 16)));
    return file->SpeciesCount;
}

}  // namespace store
