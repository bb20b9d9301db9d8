#include "views/DefinitionCaptions.h"

namespace views {

std::string DefinitionCaptions::CheckCaption(int character) const {
    if (character < 0 || character >= def_.CharacterCount()) return "";
    return def_.CharacterList[static_cast<std::size_t>(character)];
}

std::string DefinitionCaptions::FrameCaption(int character) const {
    const entryforms::defs::FrameDefinition* frame = def_.FrameOfCharacter(character);
    return frame ? frame->Caption : std::string();
}

std::string DefinitionCaptions::LabelAboveCaption(int box) const {
    if (box < 0 || static_cast<std::size_t>(box) >= def_.SizeBoxes.size()) return "";
    return def_.SizeBoxes[static_cast<std::size_t>(box)].LabelAbove;
}

std::string DefinitionCaptions::TabCaption(int tab) const {
    if (tab < 0 || static_cast<std::size_t>(tab) >= def_.TabPages.size()) return "";
    return def_.TabPages[static_cast<std::size_t>(tab)].Caption;
}

}  // namespace views
