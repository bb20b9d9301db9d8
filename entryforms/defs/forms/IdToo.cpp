// The toothed fungi form IdToo (category 2): its tabs with their frames and
// size boxes, its description fields, help topics and good characters, and
// its click maps: ten swatch grids and four shape pictures. The captions of
// its check boxes are in IdTooCaptions.cpp.
#include "entryforms/defs/CategoryTables.h"

namespace entryforms::defs::detail {

const CategoryTables& ToothedTables() {
    static const CategoryTables tables = {
        .Category = store::kToothed,
        .Caption = "Fendrel Entry Form - TOOTHED FUNGI",
        .SizeQuantities = {"Diameter", "Length", "Width", "Length", "Width"},
        .FieldCaptions = {"CAP", "FLESH", "TEETH", "STEM"},
        .Field6LabelLeft = 3840,
        .LabelTopics = {{7, 23}},  // TEETH
        .GoodCharacters =
            "5, 7-9, 12, 15, 17, 19-20, 30, 35, 44, 47-48, 54, 58, 73-74, 79-84, 87, 89, 91-92, "
            "102, 111, 113, 115-119, 124, 128-130, 133, 135, 137-138, 148, 155-157, 159-162, "
            "165, 169-172, 178, 180, 182, 188, 190, 192, 196-205, 207-210, 212-213, 221",
        .Tabs = {
            {"CAP", "0-1", {
                {0, "SHAPE", "0-11"},
                {1, "COLOR", "12-31"},
                // The surface across the top and the margin beside the
                // colours leave room for the size boxes.
                {2, "SURFACE", "32-48", 5, kAcross},
                {3, "MARGIN", "49-50", 0, 2},
            }},
            {"FLESH", "", {
                {4, "COLOR", "51-70"},
                {5, "CHARACTER", "71-83"},
            }},
            {"TEETH", "", {
                {6, "COLOR", "84-103"},
                {7, "SIZE AND STRUCTURE", "104-119"},
            }},
            {"STEM", "2-5", {
                {8, "SHAPE", "120-129"},
                {9, "COLOR", "130-149"},
                {10, "SURFACE", "150-158"},
            }},
            {"HABITAT", "", {
                {11, "", "159-166"},
            }},
            {"ODOR", "", {
                {12, "", "167-184"},
            }},
            {"TASTE", "", {
                {13, "", "185-195"},
            }},
            {"SPORE DEPOSIT", "", {
                {14, "", "196-197"},
            }},
            {"MICROSCOPIC", "6-9", {
                {15, "SPORE SHAPE", "198-199"},
                {16, "MELZER'S REACTION OF SPORES", "200-201"},
                {17, "SPORE ORNAMENTATION", "202-205"},
                {18, "OTHER", "206-208"},
            }},
            {"CHEMICAL", "", {
                {19, "STAINING WITH KOH", "209-213"},
            }},
            {"COLOR CHANGES", "", {
                {20, "CAP / FLESH", "214-233"},
                {21, "TEETH", "234-253"},
                {22, "STEM", "254-273"},
            }},
        },
        // Frames 0, 2, 3, 5, 7, 8, 10 to 13, 15, 17 and 18 have no grid.
        .Grids = {
            // The cap colours' first column ends at 1390 on every screen, as
            // every other column's X bounds do: scaled, it would shrink its
            // swatches to slivers on a large-font screen.
            {GridOf(1, {ColumnOf(1030, 1390, 12, 10), ColumnOf(3020, 3380, 22, 10)}, 390, 210, 255),
             PaletteRows()},
            {TwentyRowGrid(4, 51, {960, 1320}, {2850, 3210}, 393, 270, 255), PaletteRows()},
            {TwentyRowGrid(6, 84, {1050, 1410}, {2760, 3120}, 450, 240, 255), PaletteRows()},
            {TwentyRowGrid(9, 130, {1050, 1410}, {2760, 3120}, 420, 240, 255), PaletteRows()},
            // Spore deposit: white, brown.
            {GridOf(14, {ColumnOf(1800, 2295, 196, 2)}, 480, 480, 255), {{Rgb(255, 255, 255)}, {Rgb(128, 64, 64)}}},
            // Melzer's reaction: two swatches a row, one X range over both.
            {GridOf(16, {ColumnOf(3060, 4050, 200, 2)}, 660, 615, 255),
             {{Rgb(0, 0, 192), Rgb(0, 0, 0)}, {Rgb(255, 255, 255), Rgb(255, 255, 0)}}},
            // KOH: greenish, black, brown, violet ("Not Reacting", 213, has no
            // swatch).
            {GridOf(19, {ColumnOf(1995, 2495, 209, 4)}, 640, 540, 255),
             {{Rgb(0, 128, 0)}, {Rgb(0, 0, 0)}, {Rgb(128, 64, 0)}, {Rgb(160, 0, 224)}}},
            {TwentyRowGrid(20, 214, {930, 1290}, {2520, 2880}, 390, 270, 255), PaletteRows()},
            {TwentyRowGrid(21, 234, {930, 1290}, {2520, 2880}, 390, 270, 255), PaletteRows()},
            {TwentyRowGrid(22, 254, {930, 1290}, {2520, 2880}, 390, 270, 255), PaletteRows()},
        },
        .Pictures = {
            // Cap shapes in two columns; the top-shaped and flat caps overlap.
            {"imgCapShape", 0, 78, 260, "too_capshape.png",
             {Region(0, 0, 615, 0, 615), Region(1, 616, 1170, 360, 825), Region(2, 0, 690, 616, 990),
              Region(3, 375, 1170, 991, 1365), Region(4, 0, 690, 1366, 1680), Region(5, 691, 1170, 1590, 1935),
              Region(6, 0, 615, 1800, 2370), Region(7, 616, 1170, 1980, 2655), Region(8, 0, 615, 2550, 2970),
              Region(9, 616, 1170, 2656, 3255), Region(10, 0, 570, 2971, 3540), Region(11, 571, 1170, 3256, 3900)}},
            // Two spores side by side: only X is tested.
            {"imgSporeShape", 15, 138, 60, "too_sporeshape.png",
             {HitRegion{Scaled(0), Scaled(1035), std::nullopt, std::nullopt, 198},
              HitRegion{Scaled(1036), std::nullopt, std::nullopt, std::nullopt, 199}}},
            // The right-hand spores reach the picture's right edge.
            {"imgSporeOrnamentation", 17, 142, 183, "too_sporeornamentation.png",
             {Region(202, 0, 1065, 0, 1050), HitRegion{Scaled(1066), std::nullopt, Scaled(690), Scaled(1635), 203},
              Region(204, 0, 1065, 1051, 2130), HitRegion{Scaled(1066), std::nullopt, Scaled(1770), Scaled(2745), 205}}},
            // The right bound of "Equal" does not follow the screen: on a
            // large-font screen it reaches into "Widens Down".
            {"imgStemShape", 8, 77, 270, "too_stemshape.png",
             {HitRegion{Scaled(0), Plain(615), Scaled(0), Scaled(585), 120}, Region(121, 616, 1155, 345, 915),
              Region(122, 0, 615, 586, 1215), Region(123, 616, 1155, 916, 1575), Region(124, 0, 660, 1635, 2175),
              Region(125, 661, 1151, 1905, 2535), Region(126, 0, 615, 2460, 2775), Region(127, 616, 1155, 2790, 3120),
              Region(128, 0, 615, 3150, 3600), Region(129, 616, 1155, 3540, 4050)}},
        },
    };
    return tables;
}

}  // namespace entryforms::defs::detail
