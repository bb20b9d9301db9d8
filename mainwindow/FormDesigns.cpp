/*
 * Converts a form definition into the design the entry form framework reads, copying plain fields
 * and working out the rest: swatch characters, pixel sizes, single good characters and open region
 * edges. The conversion reads only its argument and builds a new value, so it keeps no state
 * between calls. ProgramFormDesigns wraps it in a function that looks a definition up by category
 * and converts it on each request.
 */
#include "mainwindow/FormDesigns.h"

#include <limits>

#include "entryforms/defs/Pictures.h"

namespace mainwindow {

namespace defs = entryforms::defs;

entryforms::FormDesign DesignFromDefinition(const defs::EntryFormDefinition& d) {
    entryforms::FormDesign out;
    out.Category = d.Category;
    out.FormName = d.FormName;
    out.Caption = d.Caption;
    out.Characters = d.CharacterList;
    for (const auto& f : d.Frames) {
        entryforms::FrameDesign frame;
        frame.Index = f.Index;
        frame.Caption = f.Caption;
        frame.Tab = f.Tab;
        frame.FirstCharacter = f.FirstCharacter;
        frame.LastCharacter = f.LastCharacter();
        // A swatch stands beside the box of its row: the grid's numbering
        // where the frame has a grid, else the frame's boxes in order.
        const defs::SwatchGrid* grid = d.GridOfFrame(f.Index);
        // Counts the swatches of this frame only. With a grid whose FirstCheck is 40, three
        // swatches get characters 40, 41 and 42; without a grid the count starts at the frame's
        // FirstCharacter.
        int row = 0;
        for (std::int16_t index : f.Swatches) {
            entryforms::Swatch swatch;
            swatch.Character = (grid ? grid->FirstCheck : f.FirstCharacter) + row++;
            // The frame lists swatches by index, so the colour has to be looked up. An index with
            // no match leaves Fill at its default.
            for (const auto& s : d.Swatches)
                if (s.Index == index) swatch.Fill = s.Fill;
            frame.Swatches.push_back(swatch);
        }
        frame.Pictures = f.Pictures;
        out.Frames.push_back(std::move(frame));
    }
    for (const auto& page : d.TabPages) out.TabCaptions.push_back(page.Caption);
    for (const auto& b : d.SizeBoxes) out.SizeBoxes.push_back({b.LabelAbove, b.UnitCaption, b.Tab});
    // A field's NewCaption and Shown, where set, win over its Caption and Visible.
    for (const auto& f : d.DescriptionFields)
        out.DescriptionFields.push_back({f.NewCaption.value_or(f.Caption), f.Shown.value_or(f.Visible)});
    // Ranges include both ends: 3 to 5 adds 3, 4 and 5. A range whose Last is below its First adds
    // nothing.
    for (const auto& r : d.GoodCharacterSet)
        for (int i = r.First; i <= r.Last; ++i) out.GoodCharacters.push_back(i);
    for (const auto& g : d.SwatchGrids) {
        entryforms::SwatchGrid grid;
        grid.FrameIndex = g.FrameIndex;
        grid.FirstCheck = g.FirstCheck;
        grid.RowsPerColumn = g.RowsPerColumn;
        for (const auto& c : g.Columns) grid.Columns.push_back({c.XMin, c.XMax});
        grid.RowOffset = g.RowOffset;
        grid.RowPitch = g.RowPitch;
        grid.BandHeight = g.BandHeight;
        grid.ScaleY = g.ScaleY;
        out.SwatchGrids.push_back(grid);
    }
    // Stands for a missing region edge, so a region with no XMin reaches left without limit and
    // the hit test needs no special case.
    constexpr float kOpen = std::numeric_limits<float>::max();
    for (const auto& p : d.Pictures) {
        entryforms::PictureDesign picture;
        picture.Name = p.Name;
        picture.Frame = p.Frame;
        picture.Tab = p.Tab;
        picture.WidthPx = p.Design.Width / 15;
        picture.HeightPx = p.Design.Height / 15;
        picture.File = defs::PictureResource(p);
        // A picture without a hit map gets no regions and keeps the default ToggleOnClick.
        if (const defs::PictureHitMap* map = d.HitMapOf(p.Name)) {
            picture.ToggleOnClick = map->Event == defs::PictureEvent::Click;
            for (const auto& r : map->Regions) {
                entryforms::PictureRegion region;
                region.XMin = r.XMin ? *r.XMin : -kOpen;
                region.XMax = r.XMax ? *r.XMax : kOpen;
                region.YMin = r.YMin ? *r.YMin : -kOpen;
                region.YMax = r.YMax ? *r.YMax : kOpen;
                region.Characters = {r.Character};
                picture.Regions.push_back(region);
            }
        }
        picture.ScaleRegions = true;
        out.Pictures.push_back(std::move(picture));
    }
    out.UnitLabelCount = d.UnitLabelCount;
    out.CopiesTabCaptions = d.CopiesTabCaptions;
    return out;
}

// Nothing is cached: asking twice for the same category converts its definition twice.
entryforms::DesignProvider ProgramFormDesigns() {
    return [](store::CategoryIndex category) { return DesignFromDefinition(defs::FormDefinition(category)); };
}

}  // namespace mainwindow
