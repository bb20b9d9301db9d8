/*
 * Builds the photo indexes and the glossary tables from folder listings and text files. Listing a
 * folder turns the names on disk into Windows-1252, and the path of a photo row turns them back
 * into UTF-8. A photo index is sorted, and for the gilled set also reordered, before the category
 * keeps it. The two sets have rows and counts of their own but share one main photo list, so the
 * set kept later replaces the other's. Glossary terms take their credit marks from picture names
 * and are sorted afterwards.
 */
#include "store/Photos.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "store/TextHelpers.h"

namespace store {

namespace {

// The folders of each set's photos, main folder first.
constexpr const char* kGilledPhotoFolders[] = {"Images_G", "Crgllgrc"};
constexpr const char* kNongilledPhotoFolders[] = {"Images_N", "Crnggnrc"};

// Lists the "*.jpg" photos of one folder of the data folder. Names on disk
// are UTF-8; the index holds them as Windows-1252 texts like every other
// name the data compares them with.
struct FolderListing {
    std::string Folder;  // resolved path with a trailing "/"
    std::vector<std::string> Names;
};

FolderListing ListPhotoFolder(const std::string& dataFolder, const std::string& folder) {
    FolderListing listing;
    std::string path = platform::ResolvePath(dataFolder, folder);
    // Each row's path is made by plain joining of folder and file name, so the separator has to be
    // part of the folder.
    listing.Folder = path + "/";
    for (auto& name : platform::ListFiles(path, "*.jpg")) listing.Names.push_back(platform::Utf8ToCp1252(name));
    return listing;
}

void SortMainPhotos(std::vector<std::string>& names) {
    if (names.size() >= 2) SortNames(names);
}

bool WriteList(const std::string& path, const std::vector<std::string>& lines) {
    return platform::WriteLinesAtomic(path, lines);
}

}  // namespace

std::string PhotoPath(const PhotoRow& row) { return row.Folder + platform::Cp1252ToUtf8(row.FileName); }

void SortPhotoRows(std::vector<PhotoRow>& rows) {
    // The upper bound is inclusive, so an empty list passes -1.
    SortByUpperText(rows, [](const PhotoRow& r) -> const std::string& { return r.FileName; }, 0,
                    static_cast<int>(rows.size()) - 1);
}

// Text order puts "%10" before "%2", because only the first digit decides. For rows %1, %10, %2
// ... %9, p stops at %10 and q at %2; the eight rows from q move to p and %10 follows them, giving
// %1, %2 ... %9, %10.
void ReorderTenthPhotos(std::vector<PhotoRow>& rows) {
    const std::size_t n = rows.size();
    auto has = [&](std::size_t i, const char* mark) { return rows[i].FileName.find(mark) != std::string::npos; };
    std::size_t p = 0;
    while (p < n) {
        if (!has(p, "%10")) {
            ++p;
            continue;
        }
        // Rows passed over between the "%10" row and the first "%2" row are
        // held (at most ten rows in all, the "%10" row included).
        std::size_t q = p + 1;
        bool found = false;
        // The bound fits a species with %10 to %19: %19 lies at p + 9 and %2 at p + 10, the last
        // row tried.
        for (; q < n && q <= p + 10; ++q) {
            if (has(q, "%2")) {
                found = true;
                break;
            }
        }
        // Eight rows, %2 to %9, must follow one another, which is tested by looking for "%9" seven
        // rows after q. If it is not there, the rows stay as sorted and the walk goes on one row
        // further.
        if (found && q + 7 < n && has(q + 7, "%9")) {
            // Both runs are copied out first, since the block is written over the places the held
            // rows still occupy.
            std::vector<PhotoRow> held(rows.begin() + static_cast<std::ptrdiff_t>(p),
                                       rows.begin() + static_cast<std::ptrdiff_t>(q));
            std::vector<PhotoRow> block(rows.begin() + static_cast<std::ptrdiff_t>(q),
                                        rows.begin() + static_cast<std::ptrdiff_t>(q + 8));
            std::size_t w = p;
            for (auto& r : block) rows[w++] = std::move(r);
            for (auto& r : held) rows[w++] = std::move(r);
            // The walk resumes behind the rearranged rows; going on from p + 1 would meet the
            // moved "%10" row a second time.
            p = q + 8;
        } else {
            ++p;
        }
    }
}

std::string GilledPhotoListPath(const std::string& dataFolder) {
    return platform::ResolvePath(dataFolder, "latin_gilled.txt");
}
std::string NongilledPhotoListPath(const std::string& dataFolder) {
    return platform::ResolvePath(dataFolder, "latin_nongilled.txt");
}

PhotoIndex BuildGilledPhotoIndex(const std::string& dataFolder) {
    PhotoIndex index;
    for (const char* folder : kGilledPhotoFolders) {
        FolderListing listing = ListPhotoFolder(dataFolder, folder);
        for (auto& name : listing.Names) {
            // A main photo goes into both lists: its name here and its full row below.
            if (name.find(" #") != std::string::npos) index.MainPhotoNames.push_back(name);
            index.Rows.push_back({listing.Folder, name});
        }
    }
    SortMainPhotos(index.MainPhotoNames);
    SortPhotoRows(index.Rows);
    ReorderTenthPhotos(index.Rows);
    // The list file of this set shows the final order, so its lines are taken only after the sort
    // and the reordering.
    for (const auto& r : index.Rows) index.ListFileLines.push_back(r.FileName);
    // The closing empty name is added after the sort, which would carry it to the front.
    index.MainPhotoNames.emplace_back();
    return index;
}

PhotoIndex BuildNongilledPhotoIndex(const std::string& dataFolder) {
    PhotoIndex index;
    for (const char* folder : kNongilledPhotoFolders) {
        FolderListing listing = ListPhotoFolder(dataFolder, folder);
        for (auto& name : listing.Names) {
            if (name.find(" #") != std::string::npos) index.MainPhotoNames.push_back(name);
            // Unlike the gilled set, the lines are taken before the sort, so this list file keeps
            // the order of the folder listings, main folder first.
            index.ListFileLines.push_back(name);
            index.Rows.push_back({listing.Folder, name});
        }
    }
    SortPhotoRows(index.Rows);
    SortMainPhotos(index.MainPhotoNames);
    index.MainPhotoNames.emplace_back();
    return index;
}

void KeepPhotoSet(CategoryState& category, bool gilled, PhotoIndex&& index) {
    std::vector<PhotoRow>& rows = gilled ? category.GilledImages : category.NongilledImages;
    rows = std::move(index.Rows);
    (gilled ? category.GilledPhotoCount : category.NongilledPhotoCount) = static_cast<std::int16_t>(rows.size());
    // This one list serves both sets, so indexing the second set drops the main photos of the
    // first.
    category.MainPhotoNames = std::move(index.MainPhotoNames);
}

bool IndexGilledPhotos(CategoryState& category, const std::string& dataFolder) {
    PhotoIndex index = BuildGilledPhotoIndex(dataFolder);
    const bool written = WriteList(GilledPhotoListPath(dataFolder), index.ListFileLines);
    KeepPhotoSet(category, true, std::move(index));
    return written;
}

bool IndexNongilledPhotos(CategoryState& category, const std::string& dataFolder) {
    PhotoIndex index = BuildNongilledPhotoIndex(dataFolder);
    const bool written = WriteList(NongilledPhotoListPath(dataFolder), index.ListFileLines);
    KeepPhotoSet(category, false, std::move(index));
    return written;
}

namespace {

// The part of a glossary picture name before its first " #"; the whole name
// when it has none (such a name never matches a term).
std::string TermPart(const std::string& name) {
    std::size_t p = name.find(" #");
    return p == std::string::npos ? name : name.substr(0, p);
}

// For 2 and 5 the sum is 7 and the half 3, which is odd, so the result is 4; for 0 and 5 it is 2.
// The result stays within low..high, so the search that uses it always narrows its range.
int BankersMiddle(int low, int high) {
    int sum = low + high;
    int half = sum / 2;
    if (sum % 2 == 0) return half;
    return half % 2 == 0 ? half : half + 1;  // a half rounds to the even one
}

}  // namespace

GlossaryTables MakeGlossaryTables(std::vector<std::string> pictureNames,
                                  const std::optional<std::vector<std::string>>& glossaryLines,
                                  const std::optional<std::vector<std::string>>& glossary2Lines) {
    GlossaryTables tables;
    std::vector<std::string>& names = pictureNames;
    std::vector<std::string> keys;
    // keys[i] belongs to names[i]; the sort moves both together, and the search below relies on
    // that pairing.
    for (const auto& n : names) keys.push_back(platform::UpperCase(TermPart(n)));
    if (names.size() >= 2) detail::QuickSortWithKeys(names, keys, 0, static_cast<int>(names.size()) - 1);

    if (const auto& lines = glossaryLines) {
        // Lines go in pairs, a term and then its definition, so one line too many or too few
        // shifts every pair after it.
        for (std::size_t i = 0; i < lines->size(); i += 2) {
            std::string term = (*lines)[i];
            // A mark already in the file is dropped; the term gets one back only if a picture is
            // found for it.
            if (std::size_t cut = term.find(" #"); cut != std::string::npos) term.erase(cut);
            std::string key = platform::UpperCase(term);
            int low = 0, high = static_cast<int>(names.size()) - 1;
            // When several pictures share a term, the one the halving meets first gives the
            // credit, not necessarily the first in order.
            while (low <= high) {
                int middle = BankersMiddle(low, high);
                const std::string& k = keys[static_cast<std::size_t>(middle)];
                if (key < k) {
                    high = middle - 1;
                } else if (k < key) {
                    low = middle + 1;
                } else {
                    const std::string& picture = names[static_cast<std::size_t>(middle)];
                    std::size_t mark = picture.find(" #");
                    if (mark == std::string::npos) break;  // a name without the mark is never a term's picture
                    std::string credit = picture.substr(mark + 2);
                    // For "Gill # abc.jpg" the text after the mark is " abc.jpg"; cut at its first
                    // dot it leaves " abc", and the term becomes "Gill # abc".
                    if (std::size_t dot = credit.find('.'); dot != std::string::npos) credit.erase(dot);
                    term += " #" + credit;
                    break;
                }
            }
            std::string definition = i + 1 < lines->size() ? (*lines)[i + 1] : std::string();
            tables.Entries.push_back({term, definition});
        }
    }
    if (tables.Entries.size() >= 2) {
        // These keys are made after the marks were added, so the credit takes part in the order of
        // the terms.
        std::vector<std::string> termKeys;
        for (const auto& e : tables.Entries) termKeys.push_back(platform::UpperCase(e.Term));
        detail::QuickSortWithKeys(tables.Entries, termKeys, 0, static_cast<int>(tables.Entries.size()) - 1);
    }
    if (const auto& lines = glossary2Lines) {
        for (std::size_t i = 0; i < lines->size(); i += 2)
            tables.Links.push_back({(*lines)[i], i + 1 < lines->size() ? (*lines)[i + 1] : std::string()});
    }
    return tables;
}

GlossaryTables BuildGlossaryTables(const std::string& dataFolder) {
    return MakeGlossaryTables(ListPhotoFolder(dataFolder, "GlosItem").Names,
                              platform::ReadLines(platform::ResolvePath(dataFolder, "glossary.txt")),
                              platform::ReadLines(platform::ResolvePath(dataFolder, "glossary2.txt")));
}

void LoadGlossary(CategoryState& category, const std::string& dataFolder) {
    GlossaryTables tables = BuildGlossaryTables(dataFolder);
    category.GlossaryEntries = std::move(tables.Entries);
    // The count is read from the category's list, because the local one has been moved from.
    category.GlossaryCount = static_cast<std::int16_t>(category.GlossaryEntries.size());
    category.GlossaryLinks = std::move(tables.Links);
    category.GlossaryLinkCount = static_cast<std::int16_t>(category.GlossaryLinks.size());
}

}  // namespace store
