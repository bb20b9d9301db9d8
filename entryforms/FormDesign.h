#pragma once
// What one category's entry form is made of: its characters and their
// frames on tab pages, the colour swatches, the size boxes, the description
// fields and the good-character set. Built from the category's form
// definition; the framework reads its counts and design texts from it, and
// the Qt window lays its controls out from it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "entryforms/defs/EntryFormDefinition.h"
#include "entryforms/EntryFormControls.h"
#include "store/CategoryTable.h"

namespace entryforms {

// The click maps are the form definitions' own: one hit engine serves every
// form (entryforms/defs/ClickMaps.h).
using defs::PictureHitMap;
using defs::SwatchGrid;

struct Swatch {
    int Character = 0;  // the check box the swatch stands beside
    entryforms::Colour Fill = 0;
};

struct FrameDesign {
    int Index = 0;
    std::string Caption;
    int Tab = 0;
    // Its characters in the order the boxes stand: one range, or several.
    std::vector<defs::CharacterRange> Ranges;
    std::vector<Swatch> Swatches;
    std::vector<std::string> Pictures;  // names of the shape pictures inside it

    bool Holds(int character) const;
    std::vector<int> Characters() const;
};

struct SizeBoxDesign {
    std::string Label;  // caption of LabelAbove
    std::string Unit;   // design caption of the unit label Cm
    int Tab = 0;
};

struct DescriptionFieldDesign {
    std::string Caption;
    bool Visible = true;
};

struct PictureDesign {
    std::string Name;        // "imgCapShape"
    int Frame = -1;          // frame holding it; -1: loose on its tab
    int Tab = 0;
    int WidthPx = 0, HeightPx = 0;
    std::string File;        // picture file inside the program's picture folder; may be empty
    // Its regions, when a press on it ticks boxes (Event Click: the volva
    // pictures, whose one region's box a click anywhere toggles).
    std::optional<PictureHitMap> HitMap;
};

struct FormDesign {
    store::CategoryIndex Category = store::kGilled;
    std::string FormName;  // "IdGil"
    std::string Caption;   // window caption
    std::vector<std::string> Characters;  // caption of check(i)
    std::vector<FrameDesign> Frames;
    std::vector<std::string> TabCaptions;
    std::vector<int> HiddenTabs;  // pages the form hides when it loads
    std::vector<SizeBoxDesign> SizeBoxes;
    std::vector<DescriptionFieldDesign> DescriptionFields;
    std::vector<int> GoodCharacters;  // sorted
    std::vector<SwatchGrid> SwatchGrids;
    std::vector<PictureDesign> Pictures;
    std::vector<int> LabelHelpIds;  // help topic of each description label; empty: the defaults
    std::vector<int> FixedColourFrames;  // frames kept at design size by the layout
    int UnitLabelCount = 6;
    bool CopiesTabCaptions = false;
    std::string SaveChangesCaption = " SAVE CHANGES";
    std::string ContextMenuCaption = "contextHelp";
    // The category's form definition with the design place of every
    // control, when the design was made from one; the Qt window lays its
    // controls out at those places (its category's definition's when none
    // is noted).
    const defs::EntryFormDefinition* Definition = nullptr;

    int CharacterCount() const { return static_cast<int>(Characters.size()); }
    int MeasurementCount() const { return static_cast<int>(SizeBoxes.size()); }
    bool IsOther() const { return Category == store::kOther; }
    bool IsGood(int character) const;
    const SwatchGrid* GridOfFrame(int frame) const;
    // Help topic of description label k (lines 2785 + topic).
    int LabelHelpTopic(int k) const;
};

// The design of every category's form; set once by the program (from the
// form definitions) or by a test.
using DesignProvider = std::function<FormDesign(store::CategoryIndex)>;

// The design of a category's form made from its form definition, and the
// designs of all fifteen forms so made.
FormDesign DesignFromDefinition(const defs::EntryFormDefinition& definition);
DesignProvider DefinitionDesigns();

// The texts a form shows when it is loaded from its design.
inline constexpr const char* kPercentDesignText = "    100";
inline constexpr const char* kEnterSpeciesName = "Enter Species Name";

}  // namespace entryforms
