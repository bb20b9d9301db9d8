#include <gtest/gtest.h>

#include "entryforms/defs/Layout.h"

using namespace entryforms::defs;

namespace {

LayoutInput Screen(float s, int units = 0) {
    LayoutInput in;
    in.ScreenScale = s;
    in.MeasurementUnits = units;
    // 1280 x 1024 pixels at 15 twips per pixel, or 1600 x 1200 at 12.
    in.ScreenWidth = s < 1.0f ? 1600 * 12 : 1280 * 15;
    in.ScreenHeight = s < 1.0f ? 1200 * 12 : 1024 * 15;
    in.NonClientWidth = 120;
    in.NonClientHeight = 450;
    return in;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height && b.Top < a.Top + a.Height;
}

// A veined form with one frame placed as the example of the layout rules.
EntryFormDefinition WithFrame(int frame, Rect design, store::CategoryIndex c = store::kVeined) {
    EntryFormDefinition form = FormDefinition(c);
    form.Frames[static_cast<std::size_t>(frame)].Design = design;
    return form;
}

}  // namespace

TEST(Layout, WindowAndTabAtBothScales) {
    FormLayout a = LayoutEntryForm(FormDefinition(store::kGilled), Screen(1.0f));
    EXPECT_EQ(a.Window, (Rect{(19200 - 9915) / 2, (15360 - 9000) / 2, 9915, 9000}));
    EXPECT_EQ(a.Tab, (Rect{-15, 15, 9915, 9000}));
    FormLayout b = LayoutEntryForm(FormDefinition(store::kGilled), Screen(0.8f));
    EXPECT_EQ(b.Window.Width, 9915);
    EXPECT_EQ(b.Window.Height, 7200);
    EXPECT_EQ(b.Window.Top, (14400 - 7200) / 2);
    EXPECT_EQ(b.Tab.Height, 7200);
}

TEST(Layout, WindowOffsetsRoundTiesToEvenThenHalveTowardZero) {
    LayoutInput in = Screen(1.0f);
    in.ScreenWidth = 9915 - 3;   // narrower than the window: -3 halves to -1
    in.ScreenHeight = 9001;      // 1 halves to 0
    FormLayout l = LayoutEntryForm(FormDefinition(store::kGilled), in);
    EXPECT_EQ(l.Window.Left, -1);
    EXPECT_EQ(l.Window.Top, 0);
}

TEST(Layout, FramesAndTheirContents) {
    // s = 1: frames 400 lower, boxes and fields in place.
    const auto& gil = FormDefinition(store::kGilled);
    FormLayout one = LayoutEntryForm(gil, Screen(1.0f));
    EXPECT_EQ(one.Frames[1].Top, gil.Frames[1].Design.Top + 400);
    EXPECT_EQ(one.Frames[1].Height, gil.Frames[1].Design.Height);
    EXPECT_EQ(one.Characters[13], gil.CharacterPlaces[13]);
    EXPECT_EQ(one.DescriptionFields[3], gil.DescriptionFields[3].Field);

    // s = 0.8: a frame at 2415 with height 4215 ends at 2332, 3372.
    FormLayout v = LayoutEntryForm(WithFrame(2, {6310, 2415, 3490, 4215}), Screen(0.8f));
    EXPECT_EQ(v.Frames[2].Top, 2332);
    EXPECT_EQ(v.Frames[2].Height, 3372);
    const auto& vei = FormDefinition(store::kVeined);
    EXPECT_EQ(v.Characters[20].Top, ScaleTwips(0.8f, vei.CharacterPlaces[20].Top));
    EXPECT_EQ(v.Characters[20].Height, vei.CharacterPlaces[20].Height);  // only the top follows
    EXPECT_EQ(v.Swatches[7].Height, ScaleTwips(0.8f, vei.Swatches[7].Design.Height));
}

TEST(Layout, GilledColourChangeFramesAreRaisedAndKeepTheirContents) {
    EntryFormDefinition gil = WithFrame(37, {3120, 1560, 3000, 4170}, store::kGilled);
    FormLayout one = LayoutEntryForm(gil, Screen(1.0f));
    FormLayout small = LayoutEntryForm(gil, Screen(0.8f));
    EXPECT_EQ(one.Frames[37].Top, 1710);
    EXPECT_EQ(small.Frames[37].Top, 1448);
    EXPECT_EQ(small.Frames[37].Height, 4170);
    EXPECT_EQ(small.Characters[460], gil.CharacterPlaces[460]);
    EXPECT_EQ(small.Swatches[160], gil.Swatches[160].Design);
    EXPECT_EQ(small.Characters[437].Top, ScaleTwips(0.8f, gil.CharacterPlaces[437].Top));
    // The veined form scales its colour-change frames like any other.
    const auto& vei = FormDefinition(store::kVeined);
    FormLayout v = LayoutEntryForm(vei, Screen(0.8f));
    EXPECT_EQ(v.Frames[37].Height, ScaleTwips(0.8f, vei.Frames[37].Design.Height));
    EXPECT_EQ(v.Characters[460].Top, ScaleTwips(0.8f, vei.CharacterPlaces[460].Top));
}

TEST(Layout, FixedButtonPlaces) {
    struct Row { const char* name; int left, top1, top08; };
    const Row rows[] = {
        {"cmdLinkOr", 180, 7100, 5760},          {"cmdLinkAnd", 180, 7380, 5984},
        {"cmdRequired", 180, 7660, 6208},        {"cmdNegative", 180, 7940, 6432},
        {"cmdAddFieldsCancel", 6825, 7180, 5824}, {"cmdUndoChanges", 6825, 7180, 5824},
        {"cmdAddFieldsDone", 8040, 7180, 5824},  {"cmdSaveChanges", 8040, 7180, 5824},
        {"cmdShowMatches", 8040, 7180, 5824},
    };
    for (auto c : {store::kGilled, store::kVeined, store::kBoletes}) {
        const auto& form = FormDefinition(c);
        FormLayout one = LayoutEntryForm(form, Screen(1.0f));
        FormLayout small = LayoutEntryForm(form, Screen(0.8f));
        for (const Row& r : rows) {
            EXPECT_EQ(one.PlaceOf(r.name)->Design.Left, r.left) << r.name;
            EXPECT_EQ(one.PlaceOf(r.name)->Design.Top, r.top1) << r.name;
            EXPECT_EQ(small.PlaceOf(r.name)->Design.Top, r.top08) << r.name;
        }
        // Mode buttons shrink in height; the edit and show buttons do not.
        EXPECT_EQ(small.PlaceOf("cmdRequired")->Design.Height, ScaleTwips(0.8f, form.PlaceOf("cmdRequired")->Design.Height));
        EXPECT_EQ(small.PlaceOf("cmdShowMatches")->Design.Height, form.PlaceOf("cmdShowMatches")->Design.Height);
    }
}

TEST(Layout, PercentSpinButtonsShiftAtEveryScale) {
    // Designed at (2830, 6960, 270, 315): a tenth of the width to the right,
    // a fifth of the height lower, and at 0.8 smaller too.
    const auto& gil = FormDefinition(store::kGilled);
    ASSERT_EQ(gil.PlaceOf("PercentMatchUp")->Design, (Rect{2830, 6960, 270, 315}));
    EXPECT_EQ(LayoutEntryForm(gil, Screen(1.0f)).PlaceOf("PercentMatchUp")->Design, (Rect{2857, 7423, 270, 315}));
    EXPECT_EQ(LayoutEntryForm(gil, Screen(0.8f)).PlaceOf("PercentMatchUp")->Design, (Rect{2857, 6031, 216, 252}));
}

TEST(Layout, SecondProgressBarMovesOnLargeFontScreensOnly) {
    const auto& gil = FormDefinition(store::kGilled);
    EXPECT_EQ(LayoutEntryForm(gil, Screen(1.0f)).PlaceOf("Shape5")->Design, gil.PlaceOf("Shape5")->Design);
    EXPECT_EQ(LayoutEntryForm(gil, Screen(0.8f)).PlaceOf("Shape5")->Design, (Rect{860, 6810, 5000, 45}));
    EXPECT_EQ(LayoutEntryForm(gil, Screen(0.8f)).PlaceOf("Shape6")->Design, (Rect{860, 6810, 200, 45}));
    // A form scaled lower still to fit a low work area (0.7: 6300 high)
    // keeps the bar on it, as far above its bottom edge as at 0.8.
    EXPECT_EQ(LayoutEntryForm(gil, Screen(0.7f)).PlaceOf("Shape5")->Design, (Rect{860, 6300 - 390, 5000, 45}));
}

TEST(Layout, UnitLabels) {
    EXPECT_EQ(LayoutEntryForm(FormDefinition(store::kGilled), Screen(1.0f, 1)).UnitCaptions,
              std::vector<std::string>(6, "in"));
    EXPECT_EQ(LayoutEntryForm(FormDefinition(store::kGilled), Screen(1.0f, 0)).UnitCaptions,
              std::vector<std::string>(6, "cm"));
    EXPECT_EQ(LayoutEntryForm(FormDefinition(store::kCrusts), Screen(1.0f, 1)).UnitCaptions.size(), 2u);
    EXPECT_EQ(LayoutEntryForm(FormDefinition(store::kTruffles), Screen(1.0f, 1)).UnitCaptions.size(), 2u);
    EXPECT_TRUE(LayoutEntryForm(FormDefinition(store::kOther), Screen(1.0f, 1)).UnitCaptions.empty());
}

TEST(Layout, DescriptionFrameFillsTheClientAreaUnlessTooSmall) {
    const auto& gil = FormDefinition(store::kGilled);
    LayoutInput in = Screen(1.0f);
    EXPECT_EQ(LayoutEntryForm(gil, in).PlaceOf("Frame4")->Design, (Rect{160, 0, 9915 - 120 - 200, 9000 - 450 - 160}));
    in.NonClientHeight = 9000 - 160;  // inner height 160: kept
    EXPECT_EQ(LayoutEntryForm(gil, in).PlaceOf("Frame4")->Design, gil.PlaceOf("Frame4")->Design);
}

TEST(Layout, ScaledPicturesAndDescriptionFields) {
    const auto& gil = FormDefinition(store::kGilled);
    FormLayout small = LayoutEntryForm(gil, Screen(0.8f));
    for (std::size_t i = 0; i < gil.Pictures.size(); ++i) {
        const bool volva = gil.Pictures[i].Name.rfind("imgVolva", 0) == 0;
        EXPECT_EQ(small.Pictures[i].Top, volva ? ScaleTwips(0.8f, gil.Pictures[i].Design.Top) : gil.Pictures[i].Design.Top)
            << gil.Pictures[i].Name;
        EXPECT_EQ(small.Pictures[i].Height, gil.Pictures[i].Design.Height);
    }
    ASSERT_EQ(small.DescriptionLabels.size(), 21u);
    EXPECT_EQ(small.DescriptionFields[20].Top, ScaleTwips(0.8f, gil.DescriptionFields[20].Field.Top));
    EXPECT_EQ(small.DescriptionFields[20].Height, ScaleTwips(0.8f, gil.DescriptionFields[20].Field.Height));
}

TEST(Layout, VeinedPositionControlsRelabelsAndMovesItsFields) {
    const auto& vei = FormDefinition(store::kVeined);
    FormLayout l = PositionControls(vei, Screen(0.8f));
    EXPECT_EQ(l.DescriptionCaptions[7], "UNDERSIDE");
    EXPECT_EQ(l.DescriptionCaptions[5], "CAP");
    EXPECT_TRUE(l.DescriptionVisible[5]);
    EXPECT_TRUE(l.DescriptionVisible[7]);
    EXPECT_EQ(l.DescriptionLabels[7].Top, 864);   // 1080 x 0.8
    EXPECT_EQ(l.DescriptionFields[8].Height, 1260);  // 1575 x 0.8
    EXPECT_EQ(l.DescriptionFields[3].Height, 816);   // 1020 x 0.8
    EXPECT_EQ(l.DescriptionFields[6].Height, 406);   // 508 x 0.8 = 406.4
    // The gilled form changes none of its fields.
    FormLayout g = PositionControls(FormDefinition(store::kGilled), Screen(1.0f));
    EXPECT_EQ(g.DescriptionCaptions[7], "MILK");
    EXPECT_EQ(g.DescriptionFields, LayoutEntryForm(FormDefinition(store::kGilled), Screen(1.0f)).DescriptionFields);
}

TEST(Layout, OtherFormSkipsTheCharacterArea) {
    const auto& oth = FormDefinition(store::kOther);
    FormLayout l = LayoutEntryForm(oth, Screen(1.0f));
    EXPECT_EQ(l.PlaceOf("cmdLinkOr"), nullptr);
    EXPECT_EQ(l.PlaceOf("cmdShowMatches")->Design.Top, 7180);
    EXPECT_TRUE(l.Frames.empty());
}

TEST(Layout, EveryBoxAndSwatchStaysInsideItsFrameAtBothScales) {
    // Boxes keep their design height while their frame shrinks with s, so a
    // frame needs room below its last box for the smaller screen too.
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) {
        const auto& form = FormDefinition(c);
        for (float s : {1.0f, 0.8f}) {
            SCOPED_TRACE(form.FormName + (s < 1.0f ? " s=0.8" : " s=1"));
            const FormLayout l = LayoutEntryForm(form, Screen(s));
            for (const auto& f : form.Frames) {
                const Rect& frame = l.Frames[static_cast<std::size_t>(f.Index)];
                for (int i : f.CharacterList()) {
                    const Rect& box = l.Characters[static_cast<std::size_t>(i)];
                    EXPECT_LE(box.Top + box.Height, frame.Height) << "character " << i << " in frame " << f.Index;
                    EXPECT_LE(box.Left + box.Width, frame.Width) << "character " << i;
                }
                for (auto sw : f.Swatches) {
                    const Rect& r = l.Swatches[static_cast<std::size_t>(sw - form.FirstSwatch)];
                    EXPECT_LE(r.Top + r.Height, frame.Height) << "swatch " << sw;
                }
                // A picture keeps its pixels: s x its design twips on this screen.
                for (std::size_t p = 0; p < form.Pictures.size(); ++p) {
                    if (form.Pictures[p].Frame != f.Index) continue;
                    Rect pic = l.Pictures[p];
                    pic.Width = ScaleTwips(s, pic.Width);
                    pic.Height = ScaleTwips(s, pic.Height);
                    EXPECT_LE(pic.Top + pic.Height, frame.Height) << form.Pictures[p].Name;
                    for (int i : f.CharacterList()) {
                        const Rect& box = l.Characters[static_cast<std::size_t>(i)];
                        const bool clear = box.Left >= pic.Left + pic.Width || box.Left + box.Width <= pic.Left ||
                                           box.Top >= pic.Top + pic.Height || box.Top + box.Height <= pic.Top;
                        EXPECT_TRUE(clear) << form.Pictures[p].Name << " covers character " << i;
                    }
                }
            }
        }
    }
}

TEST(Layout, ControlsTheLayoutNeverMovesStayClearAtBothScales) {
    // Size boxes, loose labels and the underside sketches keep their design
    // place on every screen, while the frames grow down to 400 + Top + Height
    // on an ordinary screen and the bottom row rises on a large-font one.
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) {
        const auto& form = FormDefinition(c);
        for (float s : {1.0f, 0.8f}) {
            SCOPED_TRACE(form.FormName + (s < 1.0f ? " s=0.8" : " s=1"));
            const FormLayout l = LayoutEntryForm(form, Screen(s));
            struct Fixed { std::string name; int tab; Rect r; };
            std::vector<Fixed> fixed;
            for (std::size_t k = 0; k < form.SizeBoxes.size(); ++k) {
                const auto& b = form.SizeBoxes[k];
                for (const Rect& r : {b.Label, b.Box, b.SpinDown, b.SpinUp, b.Unit})
                    fixed.push_back({"size box " + std::to_string(k), b.Tab, r});
            }
            for (const ControlPlace& p : form.Places) {
                // The labels the layout leaves where they are: headings,
                // hints beside the size boxes, notes.
                const bool loose = p.Tab >= 0 && p.Frame < 0 && p.Name != "lblPercent" && p.Name != "shape2" &&
                                   p.Name != "shape3" && p.Name != "Shape4" && p.Name != "Image5" && p.Name != "Image6";
                if (loose && c != store::kOther) fixed.push_back({p.Name, p.Tab, p.Design});
            }
            for (const auto& p : form.Pictures)
                if (p.Frame < 0) {  // shown at its pixel size: s x its design twips
                    Rect r = p.Design;
                    r.Width = ScaleTwips(s, r.Width);
                    r.Height = ScaleTwips(s, r.Height);
                    fixed.push_back({p.Name, p.Tab, r});
                }
            for (const Fixed& f : fixed) {
                SCOPED_TRACE(f.name);
                EXPECT_LE(f.r.Top + f.r.Height, l.Window.Height);
                EXPECT_LE(f.r.Left + f.r.Width, l.Window.Width);
                for (const auto& frame : form.Frames) {
                    if (frame.Tab == f.tab) {
                        EXPECT_FALSE(Overlap(f.r, l.Frames[static_cast<std::size_t>(frame.Index)])) << "frame " << frame.Index;
                    }
                }
                for (const ControlPlace& p : l.Places) {
                    const bool bottomRow = (p.Tab == -1 && p.Name != "Frame4" && p.Name != "Shape5" && p.Name != "Shape6") ||
                                           p.Name == "lblPercent" || p.Name == "shape2" || p.Name == "shape3";
                    if (bottomRow) {
                        EXPECT_FALSE(Overlap(f.r, p.Design)) << p.Name;
                    }
                }
            }
        }
    }
}

TEST(Layout, DescriptionFieldsFontSizeFollowsTheScreen) {
    EXPECT_EQ(DescriptionFontSize(1, 15), 12);
    EXPECT_EQ(DescriptionFontSize(1, 12), 12);
    EXPECT_EQ(DescriptionFontSize(0, 15), 10);
    EXPECT_EQ(DescriptionFontSize(0, 12), 8);
    EXPECT_EQ(DescriptionFontSize(0, 20), 8);
}

TEST(Layout, CategoryFormsRelabelHideAndMoveTheirFieldsAtBothScales) {
    // Jelly fungi: NOTES stretched to 3420 (2736 at 0.8) at its own top x s.
    for (float s : {1.0f, 0.8f}) {
        const FormLayout jelly = PositionControls(FormDefinition(store::kJelly), Screen(s));
        EXPECT_EQ(jelly.DescriptionFields[3].Height, ScaleTwips(s, 3420));
        EXPECT_EQ(jelly.DescriptionFields[3].Top, ScaleTwips(s, 3102));
        EXPECT_EQ(jelly.DescriptionFields[3].Left, 480);
        EXPECT_FALSE(jelly.DescriptionVisible[4]);
        EXPECT_TRUE(jelly.DescriptionVisible[6]);
        EXPECT_EQ(jelly.DescriptionCaptions[6], "FRUITING BODY");
        // Clubs: FLESH is field 7, restacked under FRUITING BODY.
        const FormLayout clubs = PositionControls(FormDefinition(store::kClubs), Screen(s));
        EXPECT_EQ(clubs.DescriptionCaptions[7], "FLESH");
        EXPECT_EQ(clubs.DescriptionLabels[7].Top, ScaleTwips(s, 2680));
        EXPECT_EQ(clubs.DescriptionFields[7].Height, ScaleTwips(s, 600));
        EXPECT_EQ(clubs.DescriptionFields[7].Width, 2325);
        EXPECT_FALSE(clubs.DescriptionVisible[5]);
    }
    EXPECT_EQ(PositionControls(FormDefinition(store::kJelly), Screen(0.8f)).DescriptionFields[3].Height, 2736);
    // Boletes keep the common design, relabelled.
    const FormLayout boletes = PositionControls(FormDefinition(store::kBoletes), Screen(1.0f));
    EXPECT_EQ(boletes.DescriptionCaptions[7], "PORES");
    EXPECT_EQ(boletes.DescriptionFields[7], (Rect{3720, 1320, 2325, 1155}));
    // Crusts and truffles show "in" on their first two unit labels only.
    EXPECT_EQ(LayoutEntryForm(FormDefinition(store::kCrusts), Screen(1.0f, 1)).UnitCaptions,
              (std::vector<std::string>{"in", "in"}));
    EXPECT_TRUE(LayoutEntryForm(FormDefinition(store::kOther), Screen(1.0f, 1)).UnitCaptions.empty());
}

TEST(Layout, FramesWhoseRowsAreHitInPlainTwipsKeepTheirDesignSize) {
    // The truffles' colour changes test Y unscaled: on a large-font screen
    // their frames, boxes and swatches keep design twips, so that a swatch
    // stays where a press ticks it; the form's other frames shrink.
    const auto& tru = FormDefinition(store::kTruffles);
    FormLayout small = LayoutEntryForm(tru, Screen(0.8f));
    for (int frame : {15, 16}) {
        const FrameDefinition& f = tru.Frames[static_cast<std::size_t>(frame)];
        EXPECT_EQ(small.Frames[static_cast<std::size_t>(frame)].Height, f.Design.Height);
        EXPECT_EQ(small.Frames[static_cast<std::size_t>(frame)].Top, ScaleTwips(0.8f, f.Design.Top) + 400);
        for (std::int16_t k : f.CharacterList())
            EXPECT_EQ(small.Characters[static_cast<std::size_t>(k)], tru.CharacterPlaces[static_cast<std::size_t>(k)]) << k;
        for (std::int16_t sw : f.Swatches)
            EXPECT_EQ(small.Swatches[static_cast<std::size_t>(sw)], tru.Swatches[static_cast<std::size_t>(sw)].Design) << sw;
    }
    EXPECT_EQ(small.Frames[2].Height, ScaleTwips(0.8f, tru.Frames[2].Design.Height));
    EXPECT_EQ(small.Characters[30].Top, ScaleTwips(0.8f, tru.CharacterPlaces[30].Top));
    const std::int16_t interior = tru.Frames[2].Swatches.front();
    EXPECT_EQ(small.Swatches[static_cast<std::size_t>(interior)].Height,
              ScaleTwips(0.8f, tru.Swatches[static_cast<std::size_t>(interior)].Design.Height));
}

TEST(Layout, TheToothedCapColoursKeepTheirWidthOnALargeFontScreen) {
    // Both columns of the toothed cap colours keep their design width on
    // either screen: no column shrinks to slivers at 12 twips a pixel.
    const auto& too = FormDefinition(store::kToothed);
    const FrameDefinition& cap = too.Frames[1];
    ASSERT_EQ(cap.Swatches.size(), 20u);
    for (float s : {1.0f, 0.8f}) {
        FormLayout l = LayoutEntryForm(too, Screen(s));
        for (std::size_t r = 0; r < 20; ++r) {
            const auto k = static_cast<std::size_t>(cap.Swatches[r]);
            EXPECT_EQ(l.Swatches[k].Left, too.Swatches[k].Design.Left) << s;
            EXPECT_EQ(l.Swatches[k].Width, too.Swatches[k].Design.Width) << s;
            EXPECT_GE(l.Swatches[k].Width, 300) << s;
        }
    }
}

TEST(Layout, NoSwatchCoversABoxOfItsFrameOnEitherScreen) {
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) {
        const EntryFormDefinition& form = FormDefinition(c);
        for (float s : {1.0f, 0.8f}) {
            FormLayout l = LayoutEntryForm(form, Screen(s));
            for (std::size_t k = 0; k < form.Swatches.size(); ++k) {
                const FrameDefinition& f = form.Frames[static_cast<std::size_t>(form.Swatches[k].Frame)];
                for (std::int16_t i : f.CharacterList())
                    EXPECT_FALSE(Overlap(l.Swatches[k], l.Characters[static_cast<std::size_t>(i)]))
                        << form.FormName << " s=" << s << " swatch " << form.Swatches[k].Index << " box " << i;
            }
        }
    }
}
