#pragma once
// The captions the match reports read (check boxes, their frames, the labels
// above the size boxes, the tab captions), taken from a category's form
// definition, the table the entry form itself is built from.
#include <string>
#include <vector>

#include "entryforms/defs/EntryFormDefinition.h"
#include "matching/Reports.h"

namespace views {

class DefinitionCaptions : public matching::FormCaptionSource {
public:
    explicit DefinitionCaptions(const entryforms::defs::EntryFormDefinition& definition) : def_(definition) {}
    // For the current category's form.
    explicit DefinitionCaptions(store::CategoryIndex category)
        : def_(entryforms::defs::FormDefinition(category)) {}

    std::string CheckCaption(int character) const override;
    std::string FrameCaption(int character) const override;
    std::string LabelAboveCaption(int box) const override;
    std::string TabCaption(int tab) const override;

private:
    const entryforms::defs::EntryFormDefinition& def_;
};

}  // namespace views
