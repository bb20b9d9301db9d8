#pragma once
// The click maps of the entry forms: colour swatches (a press on a swatch
// toggles its colour's box) and shape pictures (a press in a shape's region
// toggles its box). Every bound is strict, every row or region is tested
// without stopping at the first hit, and the mouse button does not matter.
#include <cstdint>
#include <string>
#include <vector>

#include "entryforms/defs/EntryFormDefinition.h"
#include "matching/EntryFormControls.h"

namespace entryforms::defs {

// Band of row r of a grid: (RowOffset + r x RowPitch) x k to that +
// BandHeight, the sums in 16-bit integers, the product in single precision;
// k is the screen scale when the grid follows it, else 1.
float SwatchRowTop(const SwatchGrid& grid, int row, float screenScale);
float SwatchRowBottom(const SwatchGrid& grid, int row, float screenScale);

// The characters a press at (x, y) twips in the grid's frame toggles, in
// the order they are toggled (first column first, rows downwards).
std::vector<std::int16_t> ApplySwatchGrid(const SwatchGrid& grid, float x, float y, float screenScale);

// The characters a press at (x, y) twips in the picture toggles, in region
// order; a Click picture toggles its one character wherever it is clicked.
std::vector<std::int16_t> ApplyPictureHitMap(const PictureHitMap& map, float x, float y, float screenScale);

// Check box k: Value := (Value + 1) mod 2, which raises its Click (and so
// CharacterClick) before returning; a grayed box (2) becomes checked. A box
// that the good-characters option disabled is left alone, so a swatch or a
// picture cannot tick what the box itself refuses. Returns whether it
// changed.
bool ToggleCharacter(matching::EntryFormControls& controls, int k);

// Frame_MouseDown: the grid of frame `frameIndex` (none: nothing happens),
// each hit toggled in order. Returns the characters toggled.
std::vector<std::int16_t> FrameMouseDown(const EntryFormDefinition& form, matching::EntryFormControls& controls,
                                         int frameIndex, float x, float y, float screenScale);

// The MouseDown or Click handler of a picture with a hit map.
std::vector<std::int16_t> PictureMouseDown(const EntryFormDefinition& form, matching::EntryFormControls& controls,
                                           const std::string& picture, float x, float y, float screenScale);

}  // namespace entryforms::defs
