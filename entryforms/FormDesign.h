#pragma once
// What one category's entry form is made of: its characters and their
// frames on tab pages, the colour swatches, the size boxes, the description
// fields and the good-character set. Built from the category's form
// definition; the framework reads its counts and design texts from it, and
// the Qt window lays its controls out from it.
#include <functional>
#include <string>
#include <vector>

#include "matching/EntryFormControls.h"
#include "store/CategoryTable.h"

namespace entryforms::defs {
struct EntryFormDefinition;
}

namespace entryforms {

using matching::Colour;

// One column of a swatch grid: the horizontal extent of its swatches, in
// twips from the frame's left edge.
struct SwatchColumn {
    int XMin = 0;
    int XMax = 0;
};

// The clickable colour swatches of one frame, in rows of equal pitch.
struct SwatchGrid {
    int FrameIndex = 0;
    int FirstCheck = 0;
    int RowsPerColumn = 1;
    std::vector<SwatchColumn> Columns;
    int RowOffset = 0;   // top of row 0, twips
    int RowPitch = 0;    // between the tops of consecutive rows
    int BandHeight = 250;
    bool ScaleY = true;
};

struct Swatch {
    int Character = 0;  // the check box the swatch stands beside
    matching::Colour Fill = 0;
};

struct FrameDesign {
    int Index = 0;
    std::string Caption;
    int Tab = 0;
    int FirstCharacter = 0;  // one contiguous range; Last < First for none
    int LastCharacter = -1;
    std::vector<Swatch> Swatches;
    std::vector<std::string> Pictures;  // names of the shape pictures inside it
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

// One region of a shape picture, in twips from the picture's top-left
// corner at design size; a press inside toggles the characters listed.
struct PictureRegion {
    float XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    std::vector<int> Characters;
};

struct PictureDesign {
    std::string Name;        // "imgCapShape"
    int Frame = -1;          // frame holding it; -1: loose on its tab
    int Tab = 0;
    int WidthPx = 0, HeightPx = 0;
    std::string File;        // picture file inside the program's picture folder; may be empty
    std::vector<PictureRegion> Regions;
    bool ScaleRegions = true;  // bounds follow ScreenScale
    bool ToggleOnClick = false;  // volva pictures: a click toggles the one character of region 0
};

struct FormDesign {
    store::CategoryIndex Category = store::kGilled;
    std::string FormName;  // "IdGil"
    std::string Caption;   // window caption
    std::vector<std::string> Characters;  // caption of check(i)
    std::vector<FrameDesign> Frames;
    std::vector<std::string> TabCaptions;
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
    // control, when the design was made from one; the Qt window then lays
    // its controls out at those places.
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
