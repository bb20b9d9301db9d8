#pragma once
// The rows of the results list for each list kind, the similar-species
// scores, the status hints and the row texts of saved lists and of the
// glossary. Plain C++: the window only shows what these return.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "matching/MatchState.h"
#include "store/ListMode.h"
#include "store/State.h"
#include "store/TextHelpers.h"

namespace mainwindow {

// The list kinds are the data store's; the window code names them unqualified.
using store::ListMode;
using enum store::ListMode;
using store::IsAllCategoryKind;
using store::IsSpeciesKind;

struct ListRow {
    std::string text;
    int species = -1;  // species index, or the AllSpecies row in kinds 9 and 11
    friend bool operator==(const ListRow&, const ListRow&) = default;
};

// An alternate-name row: the text before the character that precedes the
// first "=" ("epithet, Genus* = Primary" gives "epithet, Genus*").
std::string AlternateRowText(const std::string& name);

// Rows of kinds 0-3, 8, 9 and 11.
// The tables are those of the data store (CategoryState); row counts follow
// its count fields, never beyond the tables.
std::vector<ListRow> NameListRows(int kind, const store::CategoryState& category, bool commonOnly);

// Rows of the matched list (kind 4), in species order. `matched` receives
// every listed species, rows or not (MatchedSpecies).
std::vector<ListRow> MatchedListRows(const store::CategoryState& category,
                                     const matching::MatchState& match, bool commonOnly,
                                     std::vector<std::int16_t>& matched);

// The similarity of species `j` to the reference `s` in percent.
int SimilarityPercent(const store::CategoryState& category, int s, int j, int measurementCount, int characterCount);

// Rows of the similar-species list (kind 10), highest percent first.
// `progress` is told the share done every 30 species.
std::vector<ListRow> SimilarListRows(const store::CategoryState& category, int reference,
                                     int measurementCount, int characterCount, bool commonOnly,
                                     const std::function<void(double)>& progress = {});

struct StatusHintInput {
    int kind = 0;
    int rowCount = 0;
    bool commonOnly = false;
    std::int16_t largeScreen = 1;
    int illustrationMode = 1;
    bool gilledCurrent = false;
    int gilledPhotoCount = 0;
    int nongilledPhotoCount = 0;
    std::string commonListFile;
};
// ShowListStatus: the hint that describes the list.
std::string ListStatusText(const StatusHintInput& in);

// The status text of the genus (family) list: line 1 as read, then the hint.
std::string TaxonStatusText(const std::string& firstLine, bool genera, int twipsPerPixel, std::int16_t largeScreen);

// A row as Save Species List writes it: cut before the first "*", then the
// first double blank, then the first " (".
std::string SavedRowText(const std::string& row);

// The glossary list row of a term column ("Term #credit" gives "Term*").
std::string GlossaryRowText(const std::string& term);
// The heading shown for a picked term (the same cut, not trimmed, no "*").
std::string GlossaryHeading(const std::string& term);

}  // namespace mainwindow
