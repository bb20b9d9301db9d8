#pragma once
// Checks of a category form's map tables that read the same for every form:
// grids with their rows and swatches, colour frames that show the palette
// with each frame's own spellings of its twenty colours, pictures at their
// sizes with the boxes their regions tick, the captions the maps name,
// captions distinct within each frame, whole-pixel presses that tick one box
// at most, regions whose one-twip overlaps hold no whole twip, and boxes
// level with the shapes that tick them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "entryforms/defs/CategoryTables.h"
#include "entryforms/defs/ClickMaps.h"
#include "entryforms/defs/Layout.h"

namespace maptables {

using namespace entryforms::defs;

// The grids in the order tested, as {frame, rows}; every row's box in its
// frame; as many swatches as the category table counts.
inline void ExpectGrids(const EntryFormDefinition& form, const std::vector<std::pair<int, int>>& grids) {
    ASSERT_EQ(form.SwatchGrids.size(), grids.size());
    for (std::size_t g = 0; g < grids.size(); ++g) {
        const SwatchGrid& grid = form.SwatchGrids[g];
        EXPECT_EQ(grid.FrameIndex, grids[g].first);
        EXPECT_EQ(grid.RowCount(), grids[g].second) << grid.FrameIndex;
        for (std::int16_t k : grid.Checks())
            EXPECT_TRUE(form.Frames[static_cast<std::size_t>(grid.FrameIndex)].Holds(k)) << grid.FrameIndex << " " << k;
    }
    EXPECT_EQ(static_cast<int>(form.Swatches.size()), store::Category(form.Category).SwatchCount);
}

// The colour of swatch k (in row order) of a frame.
inline Colour Fill(const EntryFormDefinition& form, int frame, int k) {
    const FrameDefinition& f = form.Frames[static_cast<std::size_t>(frame)];
    return form.Swatches[static_cast<std::size_t>(f.Swatches[static_cast<std::size_t>(k)] - form.FirstSwatch)].Fill;
}

// A frame's swatches in row order (both of a two-swatch row) have these colours.
inline void ExpectFills(const EntryFormDefinition& form, int frame, const std::vector<Colour>& fills) {
    ASSERT_EQ(form.Frames[static_cast<std::size_t>(frame)].Swatches.size(), fills.size()) << frame;
    for (std::size_t k = 0; k < fills.size(); ++k)
        EXPECT_EQ(Fill(form, frame, static_cast<int>(k)), fills[k]) << frame << " swatch " << k;
}

// The twenty-row colour frames show the palette, one swatch a row.
inline void ExpectPaletteFrames(const EntryFormDefinition& form, std::initializer_list<int> frames) {
    for (int frame : frames) {
        ASSERT_EQ(form.Frames[static_cast<std::size_t>(frame)].Swatches.size(), 20u) << frame;
        for (int r = 0; r < 20; ++r)
            EXPECT_EQ(Fill(form, frame, r), detail::SwatchPalette()[static_cast<std::size_t>(r)]) << frame << " row " << r;
    }
}

// The twenty colours of the grids, as the first colour frame of most forms
// spells them.
inline const char* const kPaletteWords[20] = {
    "White",     "Cream",        "Yellow",      "Orange",     "Red",       "Pink",
    "Wine",      "Violet/Blue",  "Green/Olive", "Gray",       "Any Brown", "Light Brown  / Buff",
    "Yellow Brown", "Orange Brown / Cinnamon", "Red Brown", "Purple Brown / Wine Brown", "Olive Brown",
    "Gray Brown", "Dark Brown", "Black"};

// The twenty colour words of a frame's rows: the palette's spelling with the
// frame's own variants.
inline std::vector<std::string> ColourWords(const std::map<int, std::string>& variants = {}) {
    std::vector<std::string> words(std::begin(kPaletteWords), std::end(kPaletteWords));
    for (const auto& [row, word] : variants) words[static_cast<std::size_t>(row)] = word;
    return words;
}

// The boxes of a grid's rows, in row order, carry these words.
inline void ExpectRowCaptions(const EntryFormDefinition& form, int frame, const std::vector<std::string>& words) {
    const std::vector<std::int16_t> rows = form.GridOfFrame(frame)->Checks();
    ASSERT_EQ(rows.size(), words.size()) << frame;
    for (std::size_t r = 0; r < rows.size(); ++r)
        EXPECT_EQ(form.CharacterList[static_cast<std::size_t>(rows[r])], words[r]) << "frame " << frame << " row " << r;
}

inline void ExpectCaptions(const EntryFormDefinition& form, const std::map<int, std::string>& named) {
    for (const auto& [k, caption] : named) EXPECT_EQ(form.CharacterList[static_cast<std::size_t>(k)], caption) << k;
}

// The colour frame whose boxes run from `first`: its twenty swatches show the
// palette as it stands, row by row, and its boxes carry the palette's words
// but where `changed` spells a row otherwise.
inline void ExpectPaletteFrame(const EntryFormDefinition& form, int frame, int first,
                               const std::map<int, std::string>& changed) {
    SCOPED_TRACE(form.FormName + " frame " + std::to_string(frame));
    const FrameDefinition& f = form.Frames[static_cast<std::size_t>(frame)];
    ASSERT_EQ(f.Swatches.size(), 20u);
    const SwatchGrid* grid = form.GridOfFrame(frame);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->RowCount(), 20);
    for (int r = 0; r < 20; ++r) {
        EXPECT_EQ(grid->Checks()[static_cast<std::size_t>(r)], first + r) << "row " << r;
        const SwatchDefinition& swatch =
            form.Swatches[static_cast<std::size_t>(f.Swatches[static_cast<std::size_t>(r)] - form.FirstSwatch)];
        EXPECT_EQ(swatch.Fill, detail::SwatchPalette()[static_cast<std::size_t>(r)]) << "row " << r;
        EXPECT_EQ(swatch.Frame, frame);
        const auto it = changed.find(r);
        EXPECT_EQ(form.CharacterList[static_cast<std::size_t>(first + r)],
                  it != changed.end() ? it->second : std::string(kPaletteWords[r]))
            << "row " << r;
    }
}

struct PictureRow {
    const char* Name;
    int Frame, Width, Height;
    std::vector<int> Unmapped;  // the frame's boxes no region ticks
};

// Each picture in its frame and on its page at its pixel size, in the order
// given; its regions tick boxes of its frame, every one but the unmapped.
inline void ExpectPictures(const EntryFormDefinition& form, const std::vector<PictureRow>& rows) {
    ASSERT_EQ(form.Pictures.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PictureRow& r = rows[i];
        SCOPED_TRACE(r.Name);
        const PictureDefinition& p = form.Pictures[i];
        EXPECT_EQ(p.Name, r.Name);
        EXPECT_EQ(p.Frame, r.Frame);
        EXPECT_EQ(p.Design.Width, r.Width * 15);
        EXPECT_EQ(p.Design.Height, r.Height * 15);
        EXPECT_EQ(p.Tab, form.Frames[static_cast<std::size_t>(r.Frame)].Tab);
        const PictureHitMap* map = form.HitMapOf(r.Name);
        ASSERT_NE(map, nullptr);
        std::set<int> ticked;
        for (const HitRegion& region : map->Regions) ticked.insert(region.Character);
        std::set<int> expected;
        for (int k : form.Frames[static_cast<std::size_t>(r.Frame)].CharacterList())
            if (std::find(r.Unmapped.begin(), r.Unmapped.end(), k) == r.Unmapped.end()) expected.insert(k);
        EXPECT_EQ(ticked, expected);
        EXPECT_EQ(ticked.size(), map->Regions.size()) << "a box ticked by two regions";
    }
}

// No two boxes of one frame read the same.
inline void ExpectDistinctCaptionsInEachFrame(const EntryFormDefinition& form) {
    for (const FrameDefinition& f : form.Frames) {
        std::map<std::string, int> seen;
        for (std::int16_t k : f.CharacterList()) {
            const auto [it, fresh] = seen.emplace(form.CharacterList[static_cast<std::size_t>(k)], k);
            EXPECT_TRUE(fresh) << "frame " << f.Index << ": boxes " << it->second << " and " << k << " both read \""
                               << it->first << "\"";
        }
    }
}

// A press where two regions overlap: the picture, the scale, and the boxes
// in the order they are ticked.
using Overlap = std::tuple<std::string, float, std::vector<std::int16_t>>;

// Every press a mouse can make on each picture (whole pixels, 15 twips a
// pixel at ScreenScale 1.0 and 12 at 0.8) ticks one box at most, but where
// the maps overlap on purpose; and every region takes some press.
inline void ExpectWholePixelPressesTickOneBox(const EntryFormDefinition& form, const std::set<Overlap>& allowed = {}) {
    for (const PictureDefinition& p : form.Pictures) {
        const PictureHitMap* map = form.HitMapOf(p.Name);
        if (!map) continue;
        for (const auto& [s, tpp] : {std::pair{1.0f, 15}, std::pair{0.8f, 12}}) {
            std::set<std::vector<std::int16_t>> overlaps;
            std::set<int> reached;
            for (int y = 0; y < p.Design.Height / 15; ++y)
                for (int x = 0; x < p.Design.Width / 15; ++x) {
                    const auto hits = ApplyPictureHitMap(*map, static_cast<float>(x * tpp), static_cast<float>(y * tpp), s);
                    if (hits.size() > 1) overlaps.insert(hits);
                    reached.insert(hits.begin(), hits.end());
                }
            for (const HitRegion& r : map->Regions)
                EXPECT_TRUE(reached.count(r.Character)) << p.Name << " at s=" << s << ": no press reaches " << r.Character;
            for (const auto& hits : overlaps)
                EXPECT_TRUE(allowed.count({p.Name, s, hits})) << p.Name << " at s=" << s << " ticks " << hits.size()
                                                              << " boxes from " << hits.front();
        }
    }
}

// Pairs of regions of one picture that share a point whose X and Y are whole
// twips, at screen scale s, as "first second".
inline std::vector<std::string> WholeTwipOverlaps(const PictureHitMap& map, float s) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const auto lower = [&](const std::optional<Bound>& a, const std::optional<Bound>& b) {
        return std::max(a ? a->At(s) : -inf, b ? b->At(s) : -inf);
    };
    const auto upper = [&](const std::optional<Bound>& a, const std::optional<Bound>& b) {
        return std::min(a ? a->At(s) : inf, b ? b->At(s) : inf);
    };
    // Some whole v with lo < v < hi.
    const auto holdsWhole = [](float lo, float hi) { return std::floor(lo) + 1.0f < hi; };
    std::vector<std::string> found;
    for (std::size_t i = 0; i < map.Regions.size(); ++i)
        for (std::size_t j = i + 1; j < map.Regions.size(); ++j) {
            const HitRegion& a = map.Regions[i];
            const HitRegion& b = map.Regions[j];
            if (holdsWhole(lower(a.XMin, b.XMin), upper(a.XMax, b.XMax)) &&
                holdsWhole(lower(a.YMin, b.YMin), upper(a.YMax, b.YMax)))
                found.push_back(std::to_string(a.Character) + " " + std::to_string(b.Character));
        }
    return found;
}

// On an ordinary screen (15 twips a pixel) and a large-font one (12, s =
// 0.8), each box of the frame that a region of its pictures ticks stands
// level with that region: the middle of the box, in pixels, lies inside the
// region's rows, beside the pictures. No two boxes of the frame overlap.
inline void ExpectBoxesBesideTheirShapes(const EntryFormDefinition& form, int frame) {
    for (const float s : {1.0f, 0.8f}) {
        SCOPED_TRACE(form.FormName + " frame " + std::to_string(frame) + (s < 1.0f ? " s=0.8" : " s=1"));
        const int twipsPerPixel = s < 1.0f ? 12 : 15;
        LayoutInput in;
        in.ScreenScale = s;
        in.ScreenWidth = s < 1.0f ? 1600 * 12 : 1280 * 15;
        in.ScreenHeight = s < 1.0f ? 1200 * 12 : 1024 * 15;
        const FormLayout l = LayoutEntryForm(form, in);
        int pictureRight = 0;
        for (std::size_t i = 0; i < form.Pictures.size(); ++i) {
            const PictureDefinition& p = form.Pictures[i];
            if (p.Frame != frame) continue;
            const Rect& at = l.Pictures[i];
            pictureRight = std::max(pictureRight, at.Left / twipsPerPixel + p.Design.Width / 15);
            for (const HitRegion& r : form.HitMapOf(p.Name)->Regions) {
                const Rect& box = l.Characters[static_cast<std::size_t>(r.Character)];
                const double middle = (box.Top + box.Height / 2.0) / twipsPerPixel;
                const double top = at.Top / static_cast<double>(twipsPerPixel) + (r.YMin ? r.YMin->At(1.0f) : 0) / 15.0;
                const double bottom =
                    at.Top / static_cast<double>(twipsPerPixel) + (r.YMax ? r.YMax->At(1.0f) : p.Design.Height) / 15.0;
                EXPECT_GT(middle, top) << "box " << r.Character;
                EXPECT_LT(middle, bottom) << "box " << r.Character;
            }
        }
        const std::vector<std::int16_t> boxes = form.Frames[static_cast<std::size_t>(frame)].CharacterList();
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const Rect& a = l.Characters[static_cast<std::size_t>(boxes[i])];
            EXPECT_GE(a.Left / twipsPerPixel, pictureRight) << "box " << boxes[i];
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const Rect& b = l.Characters[static_cast<std::size_t>(boxes[j])];
                const bool apart = a.Left + a.Width <= b.Left || b.Left + b.Width <= a.Left ||
                                   a.Top + a.Height <= b.Top || b.Top + b.Height <= a.Top;
                EXPECT_TRUE(apart) << "boxes " << boxes[i] << " and " << boxes[j];
            }
        }
    }
}

}  // namespace maptables
