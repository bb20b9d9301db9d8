#pragma once
// The kinds of list the main window's results list shows. The data store
// reads the current kind to know which records a refresh needs; the match
// reports and the editors read it to know whether a row names a species of
// the current category.
#include <cstdint>

namespace store {

enum ListMode : std::int16_t {
    ListCategory = 0,
    ListBySpecies = 1,
    ListAlternate = 2,
    ListEnglishNames = 3,
    ListSelectedSpecies = 4,
    ListGenera = 5,
    ListFamilies = 6,
    ListGlossary = 7,
    ListIllustratedSpecies = 8,
    ListAllGallery = 9,
    ListSimilarSpecies = 10,
    ListAllSpecies = 11,
};

// Rows of these kinds name species of the current category.
inline bool IsSpeciesKind(int kind) {
    return (kind >= ListCategory && kind <= ListSelectedSpecies) || kind == ListIllustratedSpecies ||
           kind == ListSimilarSpecies;
}
// Rows of these kinds name entries of the index of all categories.
inline bool IsAllCategoryKind(int kind) { return kind == ListAllGallery || kind == ListAllSpecies; }

}  // namespace store
