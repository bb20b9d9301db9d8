#include "mainwindow/ResultList.h"

#include <QListWidget>
#include <algorithm>

#include "mainwindow/SimpleComboBox.h"
#include "platform/gui/QtText.h"

namespace mainwindow {

ResultList::ResultList(QWidget* client, std::vector<std::int16_t>& rowSpecies)
    : box_(new SimpleComboBox(client)), rowSpecies_(rowSpecies) {
    box_->setObjectName("comboBox1");
}

void ResultList::FillRows(const std::vector<ListRow>& rows) {
    QStringList texts;
    texts.reserve(static_cast<int>(rows.size()));
    rowSpecies_.clear();
    for (const auto& r : rows) {
        texts << platform::ToQString(r.text);
        rowSpecies_.push_back(static_cast<std::int16_t>(r.species));
    }
    box_->AddItems(texts);
}

int ResultList::SpeciesRow(int species) const {
    const auto it = std::find(rowSpecies_.begin(), rowSpecies_.end(), species);
    return species < 0 || it == rowSpecies_.end() ? -1 : static_cast<int>(it - rowSpecies_.begin());
}

void ResultList::RemoveRow(int row) {
    if (row >= 0 && static_cast<std::size_t>(row) < rowSpecies_.size()) rowSpecies_.erase(rowSpecies_.begin() + row);
    box_->SetListIndex(-1);
    delete box_->ListWidget()->takeItem(row);
    box_->SetListIndex(-1);
    const int count = box_->ListCount();
    box_->SetListIndex(row < count ? row : count - 1);
}

}  // namespace mainwindow
