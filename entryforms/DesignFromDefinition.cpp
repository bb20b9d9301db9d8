// A form design from the category's form definition.
#include <limits>

#include "entryforms/FormDesign.h"
#include "entryforms/defs/EntryFormDefinition.h"

namespace entryforms {

namespace {

float Bound(const std::optional<std::int16_t>& value, float absent) {
    return value ? static_cast<float>(*value) : absent;
}

}  // namespace

FormDesign DesignFromDefinition(const defs::EntryFormDefinition& def) {
    FormDesign d;
    d.Definition = &def;
    d.Category = def.Category;
    d.FormName = def.FormName;
    d.Caption = def.Caption;
    d.Characters = def.CharacterList;
    for (const defs::TabPage& page : def.TabPages) d.TabCaptions.push_back(page.Caption);
    for (const defs::FrameDefinition& f : def.Frames) {
        FrameDesign frame;
        frame.Index = f.Index;
        frame.Caption = f.Caption;
        frame.Tab = f.Tab;
        frame.FirstCharacter = f.FirstCharacter;
        frame.LastCharacter = f.LastCharacter();
        frame.Pictures = f.Pictures;
        // Swatches in row order: with a grid, the rows share them out evenly.
        std::vector<Colour> fills;
        for (std::int16_t index : f.Swatches)
            for (const defs::SwatchDefinition& sw : def.Swatches)
                if (sw.Index == index) fills.push_back(sw.Fill);
        const defs::SwatchGrid* grid = def.GridOfFrame(f.Index);
        const int rows = grid ? grid->RowsPerColumn * static_cast<int>(grid->Columns.size()) : 0;
        const int perRow = rows > 0 ? std::max<int>(1, static_cast<int>(fills.size()) / rows) : 1;
        for (std::size_t j = 0; j < fills.size(); ++j) {
            const int row = static_cast<int>(j) / perRow;
            frame.Swatches.push_back({(grid ? grid->FirstCheck : f.FirstCharacter) + row, fills[j]});
        }
        d.Frames.push_back(frame);
    }
    for (const defs::SizeBoxDefinition& box : def.SizeBoxes) d.SizeBoxes.push_back({box.LabelAbove, box.UnitCaption, box.Tab});
    for (const defs::DescriptionFieldDefinition& field : def.DescriptionFields)
        d.DescriptionFields.push_back({field.NewCaption.value_or(field.Caption), field.Shown.value_or(field.Visible)});
    for (std::int16_t topic : def.LabelHelpIds) d.LabelHelpIds.push_back(topic);
    for (const defs::CharacterRange& range : def.GoodCharacterSet)
        for (int i = range.First; i <= range.Last; ++i) d.GoodCharacters.push_back(i);
    for (const defs::SwatchGrid& g : def.SwatchGrids) {
        SwatchGrid grid;
        grid.FrameIndex = g.FrameIndex;
        grid.FirstCheck = g.FirstCheck;
        grid.RowsPerColumn = g.RowsPerColumn;
        for (const defs::SwatchColumn& c : g.Columns) grid.Columns.push_back({c.XMin, c.XMax});
        grid.RowOffset = g.RowOffset;
        grid.RowPitch = g.RowPitch;
        grid.BandHeight = g.BandHeight;
        grid.ScaleY = g.ScaleY;
        d.SwatchGrids.push_back(grid);
    }
    constexpr float kLow = -std::numeric_limits<float>::infinity();
    constexpr float kHigh = std::numeric_limits<float>::infinity();
    for (const defs::PictureDefinition& p : def.Pictures) {
        PictureDesign picture;
        picture.Name = p.Name;
        picture.Frame = p.Frame;
        picture.Tab = p.Tab;
        picture.WidthPx = p.Design.Width / 15;
        picture.HeightPx = p.Design.Height / 15;
        picture.File = p.File;
        if (const defs::PictureHitMap* map = def.HitMapOf(p.Name)) {
            picture.ToggleOnClick = map->Event == defs::PictureEvent::Click;
            for (const defs::HitRegion& r : map->Regions)
                picture.Regions.push_back({Bound(r.XMin, kLow), Bound(r.XMax, kHigh), Bound(r.YMin, kLow),
                                           Bound(r.YMax, kHigh), {r.Character}});
        }
        d.Pictures.push_back(picture);
    }
    d.UnitLabelCount = def.UnitLabelCount;
    d.CopiesTabCaptions = def.CopiesTabCaptions;
    for (std::int16_t f : def.FixedColourFrames) d.FixedColourFrames.push_back(f);
    if (const defs::ControlPlace* save = def.PlaceOf("cmdSaveChanges")) d.SaveChangesCaption = save->Caption;
    if (def.Category == store::kVeined) d.ContextMenuCaption = "Context Help";
    return d;
}

DesignProvider DefinitionDesigns() {
    return [](store::CategoryIndex category) { return DesignFromDefinition(defs::FormDefinition(category)); };
}

}  // namespace entryforms
