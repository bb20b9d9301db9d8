#include "store/AllSpecies.h"

#include <algorithm>

#include "platform/Text.h"
#include "store/Browse.h"
#include "store/CategoryLoad.h"
#include "store/NameLists.h"
#include "store/Photos.h"
#include "store/RecordFile.h"
#include "store/TextHelpers.h"

namespace store {

namespace {

std::string WithoutDots(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != '.') out += c;
    return out;
}

// One non-gilled species' row while the index is built: the common mark in
// front of the prefix, the photo credit text after the name.
AllSpeciesRow MakeEntry(const std::string& latin, CategoryIndex k, const MainPhotoLookup& photos,
                        const std::vector<std::string>& commonList) {
    std::string bare = GetBareName(latin);
    std::string display = bare;
    if (const std::string* photo = photos.Find(MainPhotoLookup::KeyOfBareName(bare))) {
        std::size_t p = photo->find('#');
        std::size_t dot = photo->find('.', p);
        display = bare + " " + photo->substr(p, dot == std::string::npos ? std::string::npos : dot - p);
    }
    std::string dotless = WithoutDots(bare);
    bool common = std::find_if(commonList.begin(), commonList.end(), [&](const std::string& e) {
                      return !e.empty() && (e == bare || e == dotless);
                  }) != commonList.end();
    return {(common ? "c" : " ") + CategoryPrefix(k), display};
}

void BuildAllSpeciesIndexLists(CategoryState& c) {
    c.AllCommonSpecies.clear();
    c.AllIllustratedSpecies.clear();
    c.AllIllustratedCommonSpecies.clear();
    std::string previous;
    std::size_t w = 0;
    const bool hadRows = !c.AllSpecies.empty();
    for (std::size_t j = 0; j < c.AllSpecies.size(); ++j) {
        AllSpeciesRow row = c.AllSpecies[j];
        bool common = !row.Prefix.empty() && row.Prefix[0] == 'c';
        if (!row.Prefix.empty()) row.Prefix.erase(0, 1);
        std::size_t hash = row.DisplayName.find('#');
        if (hash != std::string::npos && hash >= 2) {
            std::size_t blank = hash - 1;
            row.DisplayName = row.DisplayName.substr(0, blank) + "*";
        }
        if (hadRows && w > 0 && row.DisplayName == previous) continue;
        previous = row.DisplayName;
        auto at = static_cast<std::int16_t>(w);
        if (row.DisplayName.find('*') != std::string::npos) {
            if (common) c.AllIllustratedCommonSpecies.push_back(at);
            c.AllIllustratedSpecies.push_back(at);
        }
        if (common) c.AllCommonSpecies.push_back(at);
        c.AllSpecies[w++] = std::move(row);
    }
    c.AllSpecies.resize(w);
    c.AllSpeciesCounts = {static_cast<std::int16_t>(w), static_cast<std::int16_t>(c.AllCommonSpecies.size())};
    c.AllIllustratedCounts = {static_cast<std::int16_t>(c.AllIllustratedSpecies.size()),
                              static_cast<std::int16_t>(c.AllIllustratedCommonSpecies.size())};
}

// The gilled category read for the index or its browse pages while another
// is loaded: its photo set is kept, its tables are used and dropped.
std::optional<CategoryData> ReadGilled(StoreContext& ctx) {
    auto gilled = LoadCategory(ctx, kGilled);
    if (gilled) KeepPhotoSet(ctx.category, true, std::move(gilled->Photos));
    return gilled;
}

}  // namespace

void SeedAllSpeciesIndex(CategoryState& c, const CategoryTables& gilled) {
    if (gilled.SpeciesCount == 0) return;
    c.AllSpecies.clear();
    for (int i = 0; i < gilled.SpeciesCount; ++i) {
        auto index = static_cast<std::size_t>(i);
        bool common = index < gilled.CommonFlags.size() && gilled.CommonFlags[index] == 1;
        c.AllSpecies.push_back(
            {common ? "cgil" : " gil", index < gilled.LatinNames.size() ? gilled.LatinNames[index] : ""});
    }
}

bool LoadAllNongilledSpecies(StoreContext& ctx, const CategoryTables& gilled) {
    CategoryState& c = ctx.category;
    IndexNongilledPhotos(c, ctx.main.DataFolder);
    MainPhotoLookup photos(c.MainPhotoNames);
    std::vector<AllSpeciesRow> rows = gilled.SpeciesCount > 0 ? c.AllSpecies : std::vector<AllSpeciesRow>{};
    for (CategoryIndex k = 0; k <= kOther; ++k) {
        std::string error;
        auto file = ReadCategoryRecordFile(ctx.main.DataFolder, k, &error);
        if (!file) {
            ctx.services.SetBusy(false);
            ShowFileProblem(ctx.prompter, RecordFilePath(ctx.main.DataFolder, k), error);
            return false;
        }
        std::string previous;
        for (int s = 0; s < file->SpeciesCount; ++s) {
            std::string latin = Mid(file->Line(s, 2), 16);
            std::string bare = GetBareName(latin);
            if (bare < previous)
                ctx.prompter.MsgBox("ASSERT! " + bare + " found after " + previous + "\r\nPlease contact the authors");
            rows.push_back(MakeEntry(latin, k, photos, gilled.CommonListNames));
            previous = std::move(bare);
        }
    }
    // A stable sort: of two rows with the same name the gilled one, then the
    // one of the lower category, is kept.
    std::vector<std::string> keys;
    keys.reserve(rows.size());
    std::vector<std::size_t> order(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        keys.push_back(platform::UpperCase(rows[i].DisplayName));
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    c.AllSpecies.clear();
    c.AllSpecies.reserve(rows.size());
    for (std::size_t i : order) c.AllSpecies.push_back(std::move(rows[i]));
    BuildAllSpeciesIndexLists(c);
    c.AllSpeciesLoaded[0] = kTrue;
    return true;
}

bool EnsureAllSpeciesIndex(StoreContext& ctx) {
    CategoryState& c = ctx.category;
    if (c.AllSpeciesLoaded[0] != kFalse) return true;
    if (ctx.main.CurrentCategory == kGilled && c.LoadedCategory == kGilled) {
        SeedAllSpeciesIndex(c, c);
        return LoadAllNongilledSpecies(ctx, c);
    }
    auto gilled = ReadGilled(ctx);
    if (!gilled) return false;
    SeedAllSpeciesIndex(c, gilled->Tables);
    bool ok = LoadAllNongilledSpecies(ctx, gilled->Tables);
    if (!BrowseMarkerExists(ctx.main.DataFolder, true)) MakeGilledBrowseFiles(ctx, gilled->Tables);
    return ok;
}

bool PrepareLeavingGilled(StoreContext& ctx) {
    CategoryState& c = ctx.category;
    if (c.LoadedCategory != kGilled) return true;
    bool ok = true;
    if (!BrowseMarkerExists(ctx.main.DataFolder, true)) ok = MakeGilledBrowseFiles(ctx, c);
    if (c.AllSpeciesLoaded[0] == kFalse) {
        SeedAllSpeciesIndex(c, c);
        ok = LoadAllNongilledSpecies(ctx, c) && ok;
    }
    return ok;
}

std::optional<std::string> PrepareBrowseIllustrations(StoreContext& ctx) {
    CategoryState& c = ctx.category;
    bool ok = true;
    if (!BrowseMarkerExists(ctx.main.DataFolder, true)) {
        if (ctx.main.CurrentCategory == kGilled && c.LoadedCategory == kGilled) {
            ok = MakeGilledBrowseFiles(ctx, c);
        } else if (auto gilled = ReadGilled(ctx)) {
            ok = MakeGilledBrowseFiles(ctx, gilled->Tables);
            if (c.AllSpeciesLoaded[0] == kFalse) {
                SeedAllSpeciesIndex(c, gilled->Tables);
                ok = LoadAllNongilledSpecies(ctx, gilled->Tables) && ok;
            }
        } else {
            ok = false;
        }
    }
    if (!BrowseMarkerExists(ctx.main.DataFolder, false)) ok = MakeNongilledBrowseFiles(ctx) && ok;
    if (!ok) return std::nullopt;
    const CategoryIndex current = ctx.main.CurrentCategory;
    return BrowsePagePath(ctx.main.DataFolder, (current == kGilled ? std::string("gilled") : CategoryPrefix(current)) + ".htm");
}

}  // namespace store
