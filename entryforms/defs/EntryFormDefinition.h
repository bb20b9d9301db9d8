#pragma once
// The data that makes the one entry-form window into one category's form:
// which characters it offers, how they are grouped in captioned frames on tab
// pages, its size boxes and description fields, its colour swatches and shape
// pictures with their click maps, its help numbering, its good characters and
// the design place of every control. Constant for the life of the program.
//
// Geometry is in twips (15 per pixel at design size). Design places are the
// values LayoutEntryForm reads, relative to their container:
//   - a check box, a swatch, a picture or shape inside a frame: the frame;
//   - a description label or field: the description frame Frame4;
//   - everything else (frames, size boxes, labels, buttons, text boxes):
//     the window's client area. The layout moves frames and the bottom row
//     with Top := 400 + s x Top (the 400 twips leave room for the tab
//     strip), so their design tops start at 0; the controls it never moves
//     (size boxes with their labels and spin buttons, Label1,
//     LabelColorChanges, lblChoose, lblLoading, Image5, Image6) have their
//     final place as design place, below the tab strip.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "store/CategoryTable.h"

namespace entryforms::defs {

// Packed red + 256 x green + 65536 x blue, the same packing as
// entryforms::Colour; the &HBBGGRR hexadecimal notation reads the same number.
using Colour = std::int32_t;

struct Rect {
    std::int16_t Left = 0;
    std::int16_t Top = 0;
    std::int16_t Width = 0;
    std::int16_t Height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// --- Hit tests ---------------------------------------------------------------

// One bound of a hit test, in twips: Scaled x s + Plain, s the screen scale.
// Most bounds are all Scaled (they follow the screen) or all Plain (grid X
// ranges, which the layout never moves); one column of one form adds a plain
// offset to a scaled term. The product and the sum are single precision, as
// the maps' one-twip seams need.
struct Bound {
    std::int16_t Scaled = 0;
    std::int16_t Plain = 0;
    float At(float screenScale) const {
        float v = static_cast<float>(Scaled) * screenScale;
        if (Plain != 0) v += static_cast<float>(Plain);
        return v;
    }
    friend bool operator==(const Bound&, const Bound&) = default;
};
constexpr Bound Scaled(int twips) { return Bound{static_cast<std::int16_t>(twips), 0}; }
constexpr Bound Plain(int twips) { return Bound{0, static_cast<std::int16_t>(twips)}; }

// --- Colour-swatch grids -------------------------------------------------

// How the rows' bands of a column follow the screen scale s.
enum class BandRule : std::uint8_t {
    Scaled,             // (offset + r x pitch) x s .. (offset + r x pitch + band) x s
    Unscaled,           // the same in plain twips: the layout keeps the frame's design size
    TopOffsetUnscaled,  // r x pitch x s + offset .. (offset + r x pitch + band) x s
};

// One column of a grid: its X range and the box of each of its rows, top
// row first (the rows of one column need not be contiguous boxes).
struct SwatchColumn {
    Bound XMin = Plain(0);
    Bound XMax = Plain(0);
    std::vector<std::int16_t> Checks;
    BandRule Bands = BandRule::Scaled;
};

// The swatches of one frame in one or two columns of equally spaced rows.
// Row r of a column is its band (see BandRule) with the column's X range; a
// press toggles the box of every row whose test holds, columns in order,
// rows downwards.
struct SwatchGrid {
    std::int16_t FrameIndex = 0;
    std::vector<SwatchColumn> Columns;
    std::int16_t RowOffset = 0;   // top of row 0, design twips
    std::int16_t RowPitch = 0;    // 0 for a one-row grid
    std::int16_t BandHeight = 0;

    // Every row's box, column by column.
    std::vector<std::int16_t> Checks() const;
    int RowCount() const;
    // The band of row r of column c at screen scale s.
    float RowTop(int column, int row, float screenScale) const;
    float RowBottom(int column, int row, float screenScale) const;
};

// A column of `rows` contiguous boxes from `firstCheck`, with an unscaled X
// range: the usual column.
SwatchColumn ColumnOf(int xMin, int xMax, int firstCheck, int rows, BandRule bands = BandRule::Scaled);
// A column whose rows' boxes are listed one by one.
SwatchColumn ColumnOf(int xMin, int xMax, std::vector<std::int16_t> checks, BandRule bands = BandRule::Scaled);

// --- Picture hit maps ----------------------------------------------------

struct HitRegion {
    std::optional<Bound> XMin, XMax, YMin, YMax;  // absent: not tested
    std::int16_t Character = 0;
};

// A region bounded on every side by scaled twips: the usual region.
HitRegion RegionOf(int character, int xMin, int xMax, int yMin, int yMax);

enum class PictureEvent { MouseDown, Click };

struct PictureHitMap {
    std::string Picture;  // control name ("imgCapShape")
    PictureEvent Event = PictureEvent::MouseDown;
    std::vector<HitRegion> Regions;  // tested in this order
};

// --- Controls --------------------------------------------------------------

// A range of character numbers, both ends included.
struct CharacterRange {
    std::int16_t First = 0;
    std::int16_t Last = 0;
    friend bool operator==(const CharacterRange&, const CharacterRange&) = default;
};

struct FrameDefinition {
    std::int16_t Index = 0;  // in the control array Frame
    std::string Caption;     // may be empty
    std::int16_t Tab = 0;    // 0-based page
    // The character numbers of its check boxes, in the order the boxes
    // stand: one range, or several where the category's numbering jumps.
    std::vector<CharacterRange> Characters;
    std::vector<std::int16_t> Swatches;  // shape1 indexes, in row order
    std::vector<std::string> Pictures;   // clickable pictures inside it
    Rect Design;                         // on its tab page

    bool Holds(int character) const;
    // Its characters in the order the boxes stand.
    std::vector<std::int16_t> CharacterList() const;
    int CharacterTotal() const;
};

// One element of the control array shape1: a drawn colour square that takes
// no input of its own (a press on it reaches its frame).
struct SwatchDefinition {
    std::int16_t Index = 0;  // in shape1
    std::int16_t Frame = 0;
    Colour Fill = 0;
    Rect Design;  // in its frame
};

// A shape picture. Pictures are shown at their pixel size and never resized;
// Design.Width and Height are that size x 15.
struct PictureDefinition {
    std::string Name;            // "imgCapShape"
    std::int16_t Frame = -1;     // -1: on the page itself
    std::int16_t Tab = 0;
    Rect Design;                 // in its frame, or on its page
    std::string File;            // PNG name inside the pictures folder
    bool Clickable = false;      // has a PictureHitMap
};

// Measurement box k (boxes 2j and 2j + 1 are the minimum and maximum of one
// measurement), with its caption label LabelAbove k, its unit label Cm k and
// its two spin buttons cmdChangeNum 2k (up) and 2k + 1 (down).
struct SizeBoxDefinition {
    std::string LabelAbove;
    std::string UnitCaption;  // design caption of Cm k ("cm", "um")
    std::int16_t Tab = 0;
    Rect Box, Label, Unit, SpinUp, SpinDown;  // on the page
};

// Label k of lblAddSpeciesLabel over text box k of txtAddSpeciesText, and
// what the form's own PositionControls changes (tops and heights are design
// twips, multiplied by ScreenScale when applied).
struct DescriptionFieldDefinition {
    std::string Caption;  // design caption
    Rect Label;
    Rect Field;
    bool Visible = true;  // at design
    std::optional<std::string> NewCaption;
    std::optional<bool> Shown;
    std::optional<std::int16_t> LabelTop, FieldTop, FieldHeight;
};

// Any other control: buttons, text boxes, labels, progress shapes, the
// percent box and its spin buttons, loose pictures. Index -1 for a control
// that is not part of an array.
struct ControlPlace {
    std::string Name;
    std::int16_t Index = -1;
    std::int16_t Tab = -1;  // -1: on the window, over every page
    Rect Design;
    std::string Caption;      // design caption or text, may be empty
    std::int16_t Frame = -1;  // >= 0: inside that frame (Design in its coordinates)
};

struct TabPage {
    std::string Caption;
    std::vector<std::int16_t> Frames;     // in the order they stand
    std::vector<std::int16_t> SizeBoxes;
    std::vector<std::string> Controls;    // names of loose controls and pictures
};

struct EntryFormDefinition {
    store::CategoryIndex Category = 0;
    std::string FormName;  // "IdGil"
    std::string Caption;   // window caption

    std::vector<std::string> CharacterList;  // caption of check i
    std::vector<Rect> CharacterPlaces;       // design place of check i in its frame
    std::vector<FrameDefinition> Frames;     // indexed by frame index
    std::vector<TabPage> TabPages;
    std::vector<SwatchDefinition> Swatches;  // FirstSwatch .. SwatchCount - 1, in index order
    std::vector<SizeBoxDefinition> SizeBoxes;
    std::vector<DescriptionFieldDefinition> DescriptionFields;
    std::vector<std::int16_t> LabelHelpIds;  // topic of label k after the form's own settings
    std::int16_t CharacterHelpBase = 0;
    std::vector<SwatchGrid> SwatchGrids;
    std::vector<PictureHitMap> PictureHitMaps;
    std::vector<PictureDefinition> Pictures;
    std::vector<CharacterRange> GoodCharacterSet;
    std::vector<ControlPlace> Places;  // every other control

    bool CopiesTabCaptions = false;
    // Pages the form hides when it loads (the Other form shows only page 0).
    std::vector<std::int16_t> HiddenTabs;
    std::int16_t UnitLabelCount = 6;
    std::int16_t FirstSwatch = 0;
    std::vector<std::int16_t> FixedColourFrames;
    std::int16_t FirstFixedCharacter = 32767;  // 32767: none
    std::int16_t FirstFixedSwatch = 32767;
    std::vector<std::string> ScaledPictures;

    // --- Lookups (linear; the tables are small) ---
    int CharacterCount() const { return static_cast<int>(CharacterList.size()); }
    // The frame holding character i, or nullptr.
    const FrameDefinition* FrameOfCharacter(int character) const;
    // The page of character i, or -1.
    int TabOfCharacter(int character) const;
    bool IsGoodCharacter(int character) const;
    int GoodCharacterCount() const;
    const SwatchGrid* GridOfFrame(int frameIndex) const;
    const PictureHitMap* HitMapOf(const std::string& picture) const;
    const PictureDefinition* PictureNamed(const std::string& picture) const;
    const ControlPlace* PlaceOf(const std::string& name, int index = -1) const;
};

// The definition of a category's form; every category 0..14 has one.
// Out-of-range categories fall back to the gilled form.
const EntryFormDefinition& FormDefinition(store::CategoryIndex category);

}  // namespace entryforms::defs
