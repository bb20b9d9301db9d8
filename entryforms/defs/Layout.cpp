/*
 * Turns a form's design rectangles into the positions used on a given screen, all in twips.
 * LayoutEntryForm copies the design geometry into a FormLayout and then changes that copy in
 * numbered steps, so the form definition is only read. The order of the steps matters: fixed
 * places are written with design tops first and scaled later, and the description frame is sized
 * from the window height worked out earlier. PositionControls runs the whole layout and then lays
 * the description fields' own overrides over the result. Lists in the result keep the order of the
 * lists in the form, and the steps rely on that to match entries by position.
 */
#include "entryforms/defs/Layout.h"

#include <algorithm>
#include <cmath>

namespace entryforms::defs {

namespace {

// Rounds by the current floating-point mode, by default ties to even, so 2.5 gives 2 and 3.5 gives
// 4. Nothing clamps the value, so callers must keep it within -32768..32767.
std::int16_t Twips(float v) { return static_cast<std::int16_t>(std::nearbyint(v)); }

// The common vertical rule: Top := 400 + s x Top.
std::int16_t CommonTop(float s, int top) { return Twips(400.0f + s * static_cast<float>(top)); }

// Takes x as an int so that a loop index is compared at full width and not narrowed to 16 bits
// first. An empty list gives false.
bool Contains(const std::vector<std::int16_t>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
bool Contains(const std::vector<std::string>& v, const std::string& x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

// A place for a control looked up by name. The top is a design value that a later step still
// scales; modeButton marks entries that are passed over for the kOther category.
struct FixedPlace {
    const char* name;
    std::int16_t left, top;
    bool modeButton;
};
// Some buttons share a place on purpose of the table: cmdAddFieldsCancel and cmdUndoChanges both
// sit at 6825, and three others at 8040. A name added here must also be passed to common in step 6
// or 7, or it keeps its unscaled top. At scale 0.8 the top 6780 ends as 400 + 5424 = 5824.
constexpr FixedPlace kFixedPlaces[] = {
    {"cmdLinkOr", 180, 6700, true},          {"cmdLinkAnd", 180, 6980, true},
    {"cmdRequired", 180, 7260, true},        {"cmdNegative", 180, 7540, true},
    {"cmdAddFieldsCancel", 6825, 6780, false}, {"cmdAddFieldsDone", 8040, 6780, false},
    {"cmdUndoChanges", 6825, 6780, false},   {"cmdSaveChanges", 8040, 6780, false},
    {"cmdShowMatches", 8040, 6780, false},
};

// Frames kept at their design size on every screen, with their boxes and
// swatches: the gilled form's colour-change frames, and any frame whose swatch
// rows are hit in plain twips, so that its swatches stay where a press ticks
// them.
std::vector<bool> DesignSizeFrames(const EntryFormDefinition& form) {
    // The flags go by position in form.Frames, and frame numbers outside that range are ignored.
    std::vector<bool> keep(form.Frames.size(), false);
    for (std::int16_t f : form.FixedColourFrames)
        if (f >= 0 && static_cast<std::size_t>(f) < keep.size()) keep[static_cast<std::size_t>(f)] = true;
    for (const SwatchGrid& g : form.SwatchGrids) {
        // The test for an empty list is needed because all_of is true for an empty range, which
        // would hold a grid without columns at design size. A single column with another band rule
        // is enough to let the frame scale.
        const bool plain = !g.Columns.empty() && std::all_of(g.Columns.begin(), g.Columns.end(), [](const SwatchColumn& c) {
            return c.Bands == BandRule::Unscaled;
        });
        if (plain && g.FrameIndex >= 0 && static_cast<std::size_t>(g.FrameIndex) < keep.size())
            keep[static_cast<std::size_t>(g.FrameIndex)] = true;
    }
    return keep;
}

}  // namespace

// Scales without the 400 offset of CommonTop. It serves heights, and tops such as those of
// characters and swatches, whose frames receive the offset themselves.
std::int16_t ScaleTwips(float s, int value) { return Twips(s * static_cast<float>(value)); }

// A nonzero largeScreen decides alone, whatever the resolution. Otherwise 15 twips per pixel,
// which is 96 dots per inch at 1440 twips to the inch, gives 10, and other values, such as 12 at
// 120 dots per inch, give 8.
int DescriptionFontSize(int largeScreen, int twipsPerPixelX) {
    if (largeScreen != 0) return 12;
    return twipsPerPixelX == 15 ? 10 : 8;
}

// Both name and index must match, and the first match wins; null means there is none, so callers
// must check. The pointer leads into Places and stays valid only as long as this layout lives and
// that vector is not resized.
const ControlPlace* FormLayout::PlaceOf(const std::string& name, int index) const {
    for (const ControlPlace& c : Places)
        if (c.Name == name && c.Index == index) return &c;
    return nullptr;
}

// Starts from copies of the design rectangles and edits them in place. Entries must not be added,
// dropped or reordered after the copying, since later steps use one index for both the form's list
// and the result's.
FormLayout LayoutEntryForm(const EntryFormDefinition& form, const LayoutInput& in) {
    const float s = in.ScreenScale;
    const bool other = form.Category == store::kOther;
    FormLayout out;
    for (const FrameDefinition& f : form.Frames) out.Frames.push_back(f.Design);
    out.Characters = form.CharacterPlaces;
    for (const SwatchDefinition& sw : form.Swatches) out.Swatches.push_back(sw.Design);
    for (const PictureDefinition& p : form.Pictures) out.Pictures.push_back(p.Design);
    out.Places = form.Places;
    // The four description lists grow together, so index k means the same field in each; step 9
    // and PositionControls depend on it.
    for (const DescriptionFieldDefinition& d : form.DescriptionFields) {
        out.DescriptionLabels.push_back(d.Label);
        out.DescriptionFields.push_back(d.Field);
        out.DescriptionCaptions.push_back(d.Caption);
        out.DescriptionVisible.push_back(d.Visible);
    }
    // Finds a control stored with index -1 only. A name the form does not have gives null and the
    // calling steps skip it, which lets forms with different controls share this code.
    auto place = [&](const char* name) -> Rect* {
        for (ControlPlace& c : out.Places)
            if (c.Name == name && c.Index == -1) return &c.Design;
        return nullptr;
    };
    // Reads the top it replaces, so it may run only once for a control. At scale 0.8 a top of 6780
    // becomes 5824, and a second call would move it on to 5059.
    auto common = [&](const char* name, bool scaleHeight) {
        if (Rect* r = place(name)) {
            r->Top = CommonTop(s, r->Top);
            if (scaleHeight) r->Height = ScaleTwips(s, r->Height);
        }
    };

    // 1. Unit labels.
    if (!other)
        for (int k = 0; k < form.UnitLabelCount; ++k) out.UnitCaptions.push_back(in.MeasurementUnits == 1 ? "in" : "cm");

    // 2. Window: centred, the differences rounded (ties to even) and halved
    // toward zero.
    const float height = 9000.0f * s;
    // For a ScreenWidth of 12000 the difference is 2085 and the left edge 1042. A screen narrower
    // than the window gives a negative edge: 9900 leads to -15 and then -7.
    const long dx = std::lrint(static_cast<float>(in.ScreenWidth - 9915));
    const long dy = std::lrint(static_cast<float>(in.ScreenHeight) - height);
    out.Window = {static_cast<std::int16_t>(dx / 2), static_cast<std::int16_t>(dy / 2), 9915, Twips(height)};

    // 3. Tab control.
    out.Tab = {-15, 15, 9915, Twips(height)};

    // 4. Second progress bar, on large-font screens only; on a form scaled
    // lower still to fit a low work area, as far above the form's bottom
    // edge as at 0.8.
    if (s < 1.0f) {
        // At scale 0.8 the height is 7200 and both values are 6810. At 0.9 the limit of 6810
        // holds, while at 0.7 the height of 6300 gives 5910, which keeps the bar inside the
        // window.
        const std::int16_t top = std::min<std::int16_t>(6810, static_cast<std::int16_t>(Twips(height) - 390));
        if (Rect* r = place("Shape5")) *r = {860, top, 5000, 45};
        if (Rect* r = place("Shape6")) *r = {860, top, 200, 45};
    }

    // 5. Fixed places: fixed Left and design Top, design size.
    for (const FixedPlace& f : kFixedPlaces) {
        // On a kOther form the mode buttons keep their copied design places, as step 6, which
        // would scale them, is skipped as well.
        if (f.modeButton && other) continue;
        if (Rect* r = place(f.name)) {
            r->Left = f.left;
            r->Top = f.top;
        }
    }

    // 6. Character area.
    if (!other) {
        // Frames, grids and swatches refer to these flags by frame number, so a frame's Index has
        // to equal its position in form.Frames.
        const std::vector<bool> designSize = DesignSizeFrames(form);
        const auto keeps = [&](int frame) {
            return frame >= 0 && static_cast<std::size_t>(frame) < designSize.size() &&
                   designSize[static_cast<std::size_t>(frame)];
        };
        for (std::size_t i = 0; i < out.Frames.size(); ++i) {
            Rect& r = out.Frames[i];
            // The shift comes before the common rule and is therefore scaled with the top. At 0.8
            // a design top of 3000 becomes 2750 and then 2600, 200 higher than without the shift.
            // It applies to FixedColourFrames alone, not to frames kept because of their swatch
            // grid.
            if (Contains(form.FixedColourFrames, static_cast<int>(i))) r.Top = static_cast<std::int16_t>(r.Top - 250);
            if (!keeps(static_cast<int>(i))) r.Height = ScaleTwips(s, r.Height);
        }
        // Frames kept at design size move with the rest; only their height is spared.
        for (Rect& r : out.Frames) r.Top = CommonTop(s, r.Top);
        // Marks the characters listed in kept frames, so that their boxes stay in line with a
        // frame whose height does not shrink.
        std::vector<bool> keptBox(out.Characters.size(), false);
        for (const FrameDefinition& f : form.Frames)
            if (keeps(f.Index))
                for (std::int16_t i : f.CharacterList())
                    if (i >= 0 && static_cast<std::size_t>(i) < keptBox.size()) keptBox[static_cast<std::size_t>(i)] = true;
        // Characters from FirstFixedCharacter upward keep their design top too. Only the top
        // changes here; the size of a box stays as designed.
        for (std::size_t i = 0; i < out.Characters.size(); ++i)
            if (static_cast<int>(i) < form.FirstFixedCharacter && !keptBox[i])
                out.Characters[i].Top = ScaleTwips(s, out.Characters[i].Top);
        // k is the position in the list, while Index is the swatch's own number, and it is the
        // number that is compared with FirstFixedSwatch.
        for (std::size_t k = 0; k < out.Swatches.size(); ++k) {
            if (form.Swatches[k].Index >= form.FirstFixedSwatch || keeps(form.Swatches[k].Frame)) continue;
            out.Swatches[k].Top = ScaleTwips(s, out.Swatches[k].Top);
            out.Swatches[k].Height = ScaleTwips(s, out.Swatches[k].Height);
        }
        common("lblPercent", false);
        common("PercentMatch", false);
        for (const char* name : {"PercentMatchUp", "PercentMatchDown"}) {
            if (Rect* r = place(name)) {
                // The copy is needed because each new value is worked out from the design
                // rectangle while that rectangle is being overwritten.
                const Rect d = *r;
                // The arrows move right by a tenth of their design width and down by a fifth of
                // their design height, whatever the scale. With Left 1000 and Width 300 at 0.8,
                // the arrow starts at 1030 and is 240 wide, so it stays centred on its old place.
                r->Left = Twips(static_cast<float>(d.Left) + 0.1f * static_cast<float>(d.Width));
                r->Top = Twips(400.0f + s * static_cast<float>(d.Top) + 0.2f * static_cast<float>(d.Height));
                r->Width = ScaleTwips(s, d.Width);
                r->Height = ScaleTwips(s, d.Height);
            }
        }
        for (const char* name : {"cmdLinkOr", "cmdLinkAnd", "cmdRequired", "cmdNegative"}) common(name, true);
    }

    // 7. Search, navigation and button row.
    common("chkMatchCase", true);
    common("chkWholeWord", true);
    // These controls move but keep their design height. Step 5 must already have set the tops of
    // the last five, and unlike the mode buttons they are scaled for kOther forms as well.
    for (const char* name : {"TextSpecies", "cmdTextSpeciesStart", "cmdTextSpeciesPrevious", "cmdTextSpeciesNext",
                             "cmdTextSpeciesEnd", "TextFamily", "TextSearch", "shape2", "shape3", "cmdShowMatches",
                             "cmdUndoChanges", "cmdSaveChanges", "cmdAddFieldsCancel", "cmdAddFieldsDone"})
        common(name, false);

    // 8. Description frame over the client area.
    const int innerWidth = 9915 - in.NonClientWidth;
    // Uses the rounded window height from step 2, so this has to come after it.
    const int innerHeight = out.Window.Height - in.NonClientHeight;
    // The limits keep both sizes above zero. If either fails, Frame4 keeps the rectangle copied
    // from the form.
    if (innerWidth > 200 && innerHeight > 160)
        if (Rect* r = place("Frame4"))
            *r = {160, 0, static_cast<std::int16_t>(innerWidth - 200), static_cast<std::int16_t>(innerHeight - 160)};

    // 9. Description fields.
    for (std::size_t k = 0; k < out.DescriptionLabels.size(); ++k) {
        // Label and field get the same scaling, without the 400 offset, so a pair with equal
        // design tops stays level.
        for (Rect* r : {&out.DescriptionLabels[k], &out.DescriptionFields[k]}) {
            r->Top = ScaleTwips(s, r->Top);
            r->Height = ScaleTwips(s, r->Height);
        }
    }

    // 10. Pictures whose top follows the scale.
    for (std::size_t i = 0; i < form.Pictures.size(); ++i)
        if (Contains(form.ScaledPictures, form.Pictures[i].Name)) out.Pictures[i].Top = ScaleTwips(s, out.Pictures[i].Top);
    return out;
}

// An override that is set replaces the value from LayoutEntryForm; one that is not set leaves it
// alone. Tops and heights are given as design values and scaled here once, not on top of step 9: a
// LabelTop of 500 at scale 0.8 gives 400.
FormLayout PositionControls(const EntryFormDefinition& form, const LayoutInput& input) {
    FormLayout out = LayoutEntryForm(form, input);
    const float s = input.ScreenScale;
    for (std::size_t k = 0; k < form.DescriptionFields.size(); ++k) {
        const DescriptionFieldDefinition& d = form.DescriptionFields[k];
        if (d.NewCaption) out.DescriptionCaptions[k] = *d.NewCaption;
        if (d.Shown) out.DescriptionVisible[k] = *d.Shown;
        if (d.LabelTop) out.DescriptionLabels[k].Top = ScaleTwips(s, *d.LabelTop);
        if (d.FieldTop) out.DescriptionFields[k].Top = ScaleTwips(s, *d.FieldTop);
        // Only the field's height can be overridden; the label keeps the height from step 9.
        if (d.FieldHeight) out.DescriptionFields[k].Height = ScaleTwips(s, *d.FieldHeight);
    }
    return out;
}

}  // namespace entryforms::defs
