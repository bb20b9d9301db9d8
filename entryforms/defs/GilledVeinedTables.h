#pragma once
// The builder the gilled and veined forms share (GilledVeinedTables.cpp) and
// what each of them brings (IdGil.cpp, IdVei.cpp). Internal to the library.
#include <vector>

#include "entryforms/defs/FormTables.h"

namespace entryforms::defs::detail {

struct GilledVeinedVariant {
    store::CategoryIndex Category;
    const char* Caption;
    const char* const* CharacterList;  // 498 captions
    const Colour* SwatchColours;       // 198 colours
    std::vector<CharacterRange> GoodCharacterSet;
};

EntryFormDefinition BuildGilledOrVeined(const GilledVeinedVariant& variant);

}  // namespace entryforms::defs::detail
