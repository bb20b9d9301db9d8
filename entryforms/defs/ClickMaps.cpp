#include "entryforms/defs/ClickMaps.h"

namespace entryforms::defs {

namespace {

float RowScale(const SwatchGrid& grid, float screenScale) { return grid.ScaleY ? screenScale : 1.0f; }

std::int16_t RowStart(const SwatchGrid& grid, int row) {
    return static_cast<std::int16_t>(grid.RowOffset + static_cast<std::int16_t>(row * grid.RowPitch));
}

}  // namespace

float SwatchRowTop(const SwatchGrid& grid, int row, float screenScale) {
    return static_cast<float>(RowStart(grid, row)) * RowScale(grid, screenScale);
}

float SwatchRowBottom(const SwatchGrid& grid, int row, float screenScale) {
    const auto sum = static_cast<std::int16_t>(RowStart(grid, row) + grid.BandHeight);
    return static_cast<float>(sum) * RowScale(grid, screenScale);
}

std::vector<std::int16_t> ApplySwatchGrid(const SwatchGrid& grid, float x, float y, float screenScale) {
    std::vector<std::int16_t> hits;
    for (std::size_t c = 0; c < grid.Columns.size(); ++c) {
        const SwatchColumn& col = grid.Columns[c];
        for (int r = 0; r < grid.RowsPerColumn; ++r) {
            const float top = SwatchRowTop(grid, r, screenScale);
            const float bottom = SwatchRowBottom(grid, r, screenScale);
            if (static_cast<float>(col.XMin) < x && x < static_cast<float>(col.XMax) && top < y && y < bottom)
                hits.push_back(static_cast<std::int16_t>(grid.FirstCheck + static_cast<int>(c) * grid.RowsPerColumn + r));
        }
    }
    return hits;
}

std::vector<std::int16_t> ApplyPictureHitMap(const PictureHitMap& map, float x, float y, float screenScale) {
    std::vector<std::int16_t> hits;
    if (map.Event == PictureEvent::Click) {
        for (const HitRegion& r : map.Regions) hits.push_back(r.Character);
        return hits;
    }
    auto bound = [&](std::int16_t b) { return static_cast<float>(b) * screenScale; };
    for (const HitRegion& r : map.Regions) {
        if (r.XMin && !(x > bound(*r.XMin))) continue;
        if (r.XMax && !(x < bound(*r.XMax))) continue;
        if (r.YMin && !(y > bound(*r.YMin))) continue;
        if (r.YMax && !(y < bound(*r.YMax))) continue;
        hits.push_back(r.Character);
    }
    return hits;
}

bool ToggleCharacter(matching::EntryFormControls& controls, int k) {
    const matching::ControlRef box = matching::check(k);
    if (!controls.Enabled(box)) return false;
    controls.SetValue(box, static_cast<std::int16_t>((controls.Value(box) + 1) % 2));
    return true;
}

std::vector<std::int16_t> FrameMouseDown(const EntryFormDefinition& form, matching::EntryFormControls& controls,
                                         int frameIndex, float x, float y, float screenScale) {
    std::vector<std::int16_t> toggled;
    const SwatchGrid* grid = form.GridOfFrame(frameIndex);
    if (!grid) return toggled;
    for (std::int16_t k : ApplySwatchGrid(*grid, x, y, screenScale))
        if (ToggleCharacter(controls, k)) toggled.push_back(k);
    return toggled;
}

std::vector<std::int16_t> PictureMouseDown(const EntryFormDefinition& form, matching::EntryFormControls& controls,
                                           const std::string& picture, float x, float y, float screenScale) {
    std::vector<std::int16_t> toggled;
    const PictureHitMap* map = form.HitMapOf(picture);
    if (!map) return toggled;
    for (std::int16_t k : ApplyPictureHitMap(*map, x, y, screenScale))
        if (ToggleCharacter(controls, k)) toggled.push_back(k);
    return toggled;
}

}  // namespace entryforms::defs
