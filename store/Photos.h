#pragma once
// Photo and glossary indexes. Photographs lie in Images_G and Crgllgrc
// (gilled) and Images_N and Crnggnrc (the other categories), named
// "<bare name without dots> # <credit>.jpg" for the main photo and
// "<bare name> %<n> <credit>.jpg" for alternate n. Glossary pictures lie in
// GlosItem as "<term> # <credit>.jpg". The data names these folders in
// varying letter case; they are found without regard to it. A missing
// folder simply holds no photos.
#include <optional>
#include <string>
#include <vector>

#include "store/State.h"

namespace store {

PhotoIndex BuildGilledPhotoIndex(const std::string& dataFolder);
PhotoIndex BuildNongilledPhotoIndex(const std::string& dataFolder);

// Moves each species' "%10" row behind its "%9" row (rows as sorted).
void ReorderTenthPhotos(std::vector<PhotoRow>& rows);

// The photo list files: latin_gilled.txt, latin_nongilled.txt.
std::string GilledPhotoListPath(const std::string& dataFolder);
std::string NongilledPhotoListPath(const std::string& dataFolder);

// Keeps `index` as the photo index of its set (gilled or not) and its main
// photos as the set indexed last.
void KeepPhotoSet(CategoryState& category, bool gilled, PhotoIndex&& index);
// Rebuild the index of a set in `category` and rewrite its photo list file
// (false when the file could not be written; the index is set all the same).
bool IndexGilledPhotos(CategoryState& category, const std::string& dataFolder);
bool IndexNongilledPhotos(CategoryState& category, const std::string& dataFolder);

struct GlossaryTables {
    std::vector<GlossaryRow> Entries;  // glossary.txt, sorted, picture marks added
    std::vector<GlossaryRow> Links;    // glossary2.txt, in file order
};
// A missing glossary file gives no rows; a file that ends after a term line
// keeps that term with an empty definition.
GlossaryTables BuildGlossaryTables(const std::string& dataFolder);
// The same from the lines of glossary.txt and glossary2.txt (no value: the
// file is missing) and the names of the pictures in GlosItem.
GlossaryTables MakeGlossaryTables(std::vector<std::string> pictureNames,
                                  const std::optional<std::vector<std::string>>& glossaryLines,
                                  const std::optional<std::vector<std::string>>& glossary2Lines);
void LoadGlossary(CategoryState& category, const std::string& dataFolder);

// The full path on disk of a photo row (its file name is a Windows-1252
// text like every name of the data; names on disk are UTF-8).
std::string PhotoPath(const PhotoRow& row);

// Sorts photo rows by upper-cased file name (the project's quick-sort).
void SortPhotoRows(std::vector<PhotoRow>& rows);

}  // namespace store
