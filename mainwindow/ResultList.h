#pragma once
// The main window's results list: the control, the species of its rows,
// the row picked last and what a refill must know. The window decides what
// is listed and answers the clicks; this keeps the rows.
#include <cstdint>
#include <optional>
#include <vector>

#include "mainwindow/ListFiles.h"
#include "mainwindow/ListRows.h"

class QWidget;

namespace mainwindow {

class SimpleComboBox;

class ResultList {
public:
    // The control is a child of `client`; `rowSpecies` holds the species of
    // each row, read by the reports and the entry forms.
    ResultList(QWidget* client, std::vector<std::int16_t>& rowSpecies);

    SimpleComboBox* comboBox1() const { return box_; }
    // The rows shown, after the list was emptied.
    void FillRows(const std::vector<ListRow>& rows);
    // The row of `species`; -1 when it is not listed.
    int SpeciesRow(int species) const;
    // Row `row` leaves the list with its species; the row that takes its
    // place (the last one at the end) is picked.
    void RemoveRow(int row);

    // The row picked last; -1 when none since the last refill.
    int PickedListIndex() const { return picked_; }
    void SetPickedListIndex(int row) { picked_ = row; }
    // Counts the refills: a pick whose save question saved an edit and
    // refilled the list has lost its row.
    int Fills() const { return fills_; }
    void CountFill() { ++fills_; }
    // The species the similar list is built for; -1: none yet in this
    // category.
    int SimilarReference() const { return similarReference_; }
    void SetSimilarReference(int species) { similarReference_ = species; }
    // The genus or family list file on show.
    std::optional<TaxonListFile>& TaxonFile() { return taxonFile_; }

private:
    SimpleComboBox* box_;
    std::vector<std::int16_t>& rowSpecies_;
    int picked_ = -1;
    int fills_ = 0;
    int similarReference_ = -1;
    std::optional<TaxonListFile> taxonFile_;
};

}  // namespace mainwindow
