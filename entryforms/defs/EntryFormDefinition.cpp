#include "entryforms/defs/EntryFormDefinition.h"

#include <array>
#include <memory>

#include "entryforms/defs/FormTables.h"

namespace entryforms {

const FrameDefinition* EntryFormDefinition::FrameOfCharacter(int character) const {
    for (const FrameDefinition& f : Frames)
        if (f.Holds(character)) return &f;
    return nullptr;
}

int EntryFormDefinition::TabOfCharacter(int character) const {
    const FrameDefinition* f = FrameOfCharacter(character);
    return f ? f->Tab : -1;
}

bool EntryFormDefinition::IsGoodCharacter(int character) const {
    for (const CharacterRange& r : GoodCharacterSet)
        if (character >= r.First && character <= r.Last) return true;
    return false;
}

int EntryFormDefinition::GoodCharacterCount() const {
    int n = 0;
    for (const CharacterRange& r : GoodCharacterSet) n += r.Last - r.First + 1;
    return n;
}

const SwatchGrid* EntryFormDefinition::GridOfFrame(int frameIndex) const {
    for (const SwatchGrid& g : SwatchGrids)
        if (g.FrameIndex == frameIndex) return &g;
    return nullptr;
}

const PictureHitMap* EntryFormDefinition::HitMapOf(const std::string& picture) const {
    for (const PictureHitMap& m : PictureHitMaps)
        if (m.Picture == picture) return &m;
    return nullptr;
}

const PictureDefinition* EntryFormDefinition::PictureNamed(const std::string& picture) const {
    for (const PictureDefinition& p : Pictures)
        if (p.Name == picture) return &p;
    return nullptr;
}

const ControlPlace* EntryFormDefinition::PlaceOf(const std::string& name, int index) const {
    for (const ControlPlace& c : Places)
        if (c.Name == name && c.Index == index) return &c;
    return nullptr;
}

const EntryFormDefinition& FormDefinition(store::CategoryIndex category) {
    // Built on first use, once per category, and kept for the program's life.
    static std::array<std::unique_ptr<EntryFormDefinition>, store::kCategoryCount> forms;
    if (category < 0 || category >= store::kCategoryCount) category = store::kGilled;
    auto& slot = forms[static_cast<std::size_t>(category)];
    if (!slot) {
        if (category == store::kGilled)
            slot = std::make_unique<EntryFormDefinition>(detail::BuildIdGil());
        else if (category == store::kVeined)
            slot = std::make_unique<EntryFormDefinition>(detail::BuildIdVei());
        else
            slot = std::make_unique<EntryFormDefinition>(detail::BuildPlaceholderForm(category));
    }
    return *slot;
}

}  // namespace entryforms
