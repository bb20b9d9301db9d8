// The gilled form IdGil (category 14): its character captions, swatch
// colours, good characters and description fields. Frames, pages, grids and
// maps it shares with the veined form (GilledVeinedTables.cpp).
#include "entryforms/defs/GilledVeinedTables.h"

namespace entryforms::defs::detail {

namespace {

// A character is known by its position here, not by its caption: "White" stands at 13, 70 and 98
// among others, so a search by text can't tell them apart. The ranges in kGoodCharacters count in
// these positions with both ends included; {15, 18} keeps Yellow, Orange, Red and Pink, while
// Cream at 14 and Wine at 19 stay out. A caption inserted or removed in the middle shifts the
// later ones and makes those ranges point at other characters. The colour rows, such as 13..32,
// run from White to Black in the same order as a block of twenty in kSwatchColours. Too few
// captions would still compile and leave null pointers at the end.
const char* const kCharacterList[498] = {
    /*   0 */ "Convex", "Conical", "Spherical", "Cylindric",
    /*   4 */ "Bellshaped", "Umbonate", "Flat", "Depressed",
    /*   8 */ "Umbilicate", "Semicircular", "Spathulate", "Kidney",
    /*  12 */ "Fanshaped", "White", "Cream", "Yellow",
    /*  16 */ "Orange", "Red", "Pink", "Wine",
    /*  20 */ "Violet/Blue", "Green/Olive", "Gray", "Any Brown",
    /*  24 */ "Light Brown  / Buff", "Yellow Brown", "Orange Brown / Cinnamon", "Red Brown",
    /*  28 */ "Purple Brown / Wine Brown", "Olive Brown", "Gray Brown", "Dark Brown",
    /*  32 */ "Black", "Dry", "Moist", "Greasy",
    /*  36 */ "Sticky (Viscid)", "Slimy", "Hygrophanous", "Wrinkled",
    /*  40 */ "Peeling", "Spotted", "Pitted", "Cracked",
    /*  44 */ "Warty", "Zonate", "Bald", "Streaked",
    /*  48 */ "Fibrillose", "Scaly", "Erect Scales", "Silky",
    /*  52 */ "Velvety", "Woolly", "Fine Hairs", "Frosted",
    /*  56 */ "Pruinose", "Granular", "Flecks", "Patches",
    /*  60 */ "Striate", "Grooved", "Incurved", "Exceeding Gills",
    /*  64 */ "Wavy", "Lobed", "Scalloped", "Toothed",
    /*  68 */ "Appendiculate", "Fringed", "White", "Cream",
    /*  72 */ "Yellow", "Orange", "Red", "Pink",
    /*  76 */ "Wine", "Violet /Blue", "Green /Olive", "Gray",
    /*  80 */ "Any Brown", "Lt.Brown /Buff", "Yellow Brown", "Orange Brown /Cinnamon",
    /*  84 */ "Red Brown", "Purple Brown /Wine Brown", "Olive Brown", "Gray Brown",
    /*  88 */ "Dark Brown", "Black", "Thin", "Thick",
    /*  92 */ "Soft", "Firm", "Tough", "Pliant",
    /*  96 */ "Brittle", "Fragile", "White", "Cream",
    /* 100 */ "Yellow", "Orange", "Red", "Pink",
    /* 104 */ "Wine", "Violet/Blue", "Green/Olive", "Gray",
    /* 108 */ "Any Brown", "Lt.Brown /Buff", "Yellow Brown", "Org Brown /Cinnamon",
    /* 112 */ "Red Brown", "Purple Brn /Wine Brn", "Olive Brown", "Gray Brown",
    /* 116 */ "Dark Brown", "Black", "Free", "Adnexed",
    /* 120 */ "Adnate", "Decurrent", "Notched", "Distant",
    /* 124 */ "Subdistant", "Close", "Crowded", "Broad",
    /* 128 */ "Narrow", "Forking", "Anastomosing", "Interveined",
    /* 132 */ "Dissolving Black", "Edge Darker", "Edge Paler or Fringed", "Scalloped",
    /* 136 */ "Serrate", "Waxy", "Brittle", "Spotted",
    /* 140 */ "Mottled", "Equal", "Widens down", "Narrows down",
    /* 144 */ "Gradual bulb", "Abrupt bulb", "Spindle", "Hourglass",
    /* 148 */ "Flattened", "Curved", "Rooting", "Off-center",
    /* 152 */ "Lateral", "Absent", "White", "Cream",
    /* 156 */ "Yellow", "Orange", "Red", "Pink",
    /* 160 */ "Wine", "Violet /Blue", "Green /Olive", "Gray",
    /* 164 */ "Any Brown", "Lt.Brown /Buff", "Yellow Brown", "Org.Brown /Cinnamon",
    /* 168 */ "Red Brown", "Purple Brn /Wine Brn", "Olive Brown", "Gray Brown",
    /* 172 */ "Dark Brown", "Black", "Dry", "Moist",
    /* 176 */ "Greasy", "Sticky (Viscid)", "Slimy", "Bald",
    /* 180 */ "Striate", "Grooved", "Spotted", "Pitted",
    /* 184 */ "Fibrillose", "Scaly", "Erect Scales", "Silky",
    /* 188 */ "Velvety", "Woolly", "Fine Hairs", "Frosted",
    /* 192 */ "Pruinose", "Granular", "Flecks", "Patchy",
    /* 196 */ "Breaks Like Chalk", "Fragile", "Tough", "Banded",
    /* 200 */ "No Veils", "Veil(s) Present", "No Annulus (Ring)", "Ring Present",
    /* 204 */ "Web", "Woolly / Cottony", "Fibrillose", "Glutinous",
    /* 208 */ "Membranous Ring", "Thick Ring", "Sheathing Ring", "Cogwheel Ring",
    /* 212 */ "Double Ring", "Movable Ring", "Colored Veil", "Ring Zone",
    /* 216 */ "Concentric Scales", "Collar", "Sheathing / Saclike", "Mild",
    /* 220 */ "Almond", "Anise", "Apple", "Apricots",
    /* 224 */ "Aromatic", "Bleach", "Bubble Gum", "Burnt Sugar",
    /* 228 */ "Cedar", "Celery", "Chestnut Catkin", "Citronella",
    /* 232 */ "Coal Tar", "Coconuts", "Cucumbers", "Curry",
    /* 236 */ "Earthy", "Farinaceous", "Fenugreek", "Fetid",
    /* 240 */ "Fishy", "Flowers", "Fragrant", "Fruity",
    /* 244 */ "Funguslike", "Garlic", "Geranium", "Grapefruit",
    /* 248 */ "Grass", "Green Corn", "Herbs", "Honey",
    /* 252 */ "Hot Metal", "Ink", "Iodine", "Linseed Oil",
    /* 256 */ "Maraschino", "Musty", "Nauseating", "Nitrous",
    /* 260 */ "Nutty", "Oily", "Onions", "Oranges",
    /* 264 */ "Papayas", "Peaches", "Pears", "Pepper",
    /* 268 */ "Phenolic", "Pleasant", "Potatoes", "Pungent",
    /* 272 */ "Radishes", "Rancid", "Resinous", "Rotten",
    /* 276 */ "Sage", "Skunk", "Soapy", "Spermatic",
    /* 280 */ "Spicy", "Straw", "Strong", "Sweet",
    /* 284 */ "Toilet Cleaner", "Turnips", "Unpleasant", "Washrooms",
    /* 288 */ "Watermelons", "Unusual", "Mild", "Acid",
    /* 292 */ "Alkaline", "Almond", "Anise", "Astringent",
    /* 296 */ "Bitter", "Cucumbers", "Fishy", "Farinaceous",
    /* 300 */ "Funguslike", "Garlic", "Grassy", "Metallic",
    /* 304 */ "Nutty", "Oily", "Peppery", "Pleasant",
    /* 308 */ "Radishes", "Rancid", "Soapy", "Sour",
    /* 312 */ "Strong", "Sweet", "Unpleasant", "Unusual",
    /* 316 */ "Any Pale Color", "White", "Cream", "Pale Yellow",
    /* 320 */ "Yellow", "Yellow-Orange", "Pale Lilac", "Any Brown Color",
    /* 324 */ "Buff", "Yellow-Brown", "Orange Brown", "Cinnamon-Brown",
    /* 328 */ "Rust-Brown", "Dull Brown", "Any Dark Color", "Chocolate-Brown",
    /* 332 */ "Dark Brown", "Purple-tinged", "Olive-tinged", "Black / Gray",
    /* 336 */ "Pinkish Brown", "Round", "Elliptic", "Oblong",
    /* 340 */ "Cylindric", "Oval", "Spindle", "Lance",
    /* 344 */ "Angular", "Calyptrate", "Almond", "Lemon",
    /* 348 */ "Bean", "Sausage", "Germ Pore", "Thick-walled",
    /* 352 */ "Other", "Smooth", "Rough", "Ridged",
    /* 356 */ "Warty", "Spiny", "Nodulose", "Other",
    /* 360 */ "Amyloid", "Dextrinoid", "Inamyloid", "Ground under Conifers",
    /* 364 */ "Ground under Hardwoods", "Burned Ground", "On Unspecified Wood", "On Conifer Wood",
    /* 368 */ "On Hardwood", "On Burned Wood", "On Needles", "On Cones",
    /* 372 */ "On Leaves", "On Bark", "In Grass", "On Straw",
    /* 376 */ "On Hay", "On Other Monocots", "On Berry Canes", "With or on Ferns",
    /* 380 */ "In or on Moss", "With Other Plant Material", "On Wood Chips or Sawdust", "On Other Mushrooms",
    /* 384 */ "Clustered or in Tufts", "In Waste Places", "In Arid Places", "In Sandy Areas",
    /* 388 */ "In Wet Places", "Swamps or Bogs", "Near Snowbanks", "On Cultivated Soil",
    /* 392 */ "In Greenhouses", "On Dung", "On Fabric", "Milk Absent",
    /* 396 */ "Scanty Milk", "Plentiful Milk", "Whitish", "Watery",
    /* 400 */ "Orange", "Reddish", "Other", "Unchanging",
    /* 404 */ "Slowly Changing", "Quickly Changing", "Yellowish", "Greenish",
    /* 408 */ "Grayish", "Reddish", "Other", "Yellowish",
    /* 412 */ "Pink", "Not Staining Tissue", "Staining Tissue", "Reddish",
    /* 416 */ "Pink", "Orange", "Yellowish", "Greenish",
    /* 420 */ "Violet", "Grayish", "Brownish", "Other",
    /* 424 */ "Red/Pink", "Yellow-Orange", "Yellow", "Greenish",
    /* 428 */ "Brown", "Black", "Pink", "Orange-Pink",
    /* 432 */ "Greenish", "Bluish", "Red/Pink", "Greenish",
    /* 436 */ "Blue-Green", "Unusual", "White", "Cream",
    /* 440 */ "Yellow", "Orange", "Red", "Pink",
    /* 444 */ "Wine", "Violet /Blue", "Green /Olive", "Gray",
    /* 448 */ "Any Brown", "Lt.Brown /Buff", "Yellow Brown", "Org Brown /Cinnamon",
    /* 452 */ "Red Brown", "Purple Brn /Wine Brn", "Olive Brown", "Gray Brown",
    /* 456 */ "Dark Brown", "Black", "White", "Cream",
    /* 460 */ "Yellow", "Orange", "Red", "Pink",
    /* 464 */ "Wine", "Violet /Blue", "Green /Olive", "Gray",
    /* 468 */ "Any Brown", "Lt.Brown /Buff", "Yellow Brown", "Org Brown /Cinnamon",
    /* 472 */ "Red Brown", "Purple Brn /Wine Brn", "Olive Brown", "Gray Brown",
    /* 476 */ "Dark Brown", "Black", "White", "Cream",
    /* 480 */ "Yellow", "Orange", "Red", "Pink",
    /* 484 */ "Wine", "Violet /Blue", "Green /Olive", "Gray",
    /* 488 */ "Any Brown", "Lt.Brown /Buff", "Yellow Brown", "Org Brown /Cinnamon",
    /* 492 */ "Red Brown", "Purple Brn /Wine Brn", "Olive Brown", "Gray Brown",
    /* 496 */ "Dark Brown", "Black",
};
// &HBBGGRR values as the design gives them: the same number as the packed
// red + 256 x green + 65536 x blue.
const Colour kSwatchColours[198] = {
    // 0..19: frame 1, colour rows 0..19
    0xFFFFFF, 0xC0FFFF, 0x00FFFF, 0x0080FF, 0x0000FF, 0x8080FF, 0x3000A0, 0xE000A0, 0x008080, 0xB0B0B0,
    0x404080, 0x709CCE, 0x09B6DC, 0x0057C7, 0x0030C8, 0x181366, 0x00464C, 0x336680, 0x21374C, 0x000000,
    // 20..39: frame 4, colour rows 0..19
    0xFFFFFF, 0xC0FFFF, 0x00FFFF, 0x0080FF, 0x0000FF, 0x8080FF, 0x3000A0, 0xE000A0, 0x008080, 0xB0B0B0,
    0x404080, 0x709CCE, 0x09B6DC, 0x0057C7, 0x0030C8, 0x181366, 0x004637, 0x336680, 0x21374C, 0x000000,
    // 40..59: frame 7, colour rows 0..19
    0xFFFFFF, 0xC0FFFF, 0x00FFFF, 0x0080FF, 0x0000FF, 0x8080FF, 0x3000A0, 0xE000A0, 0x008080, 0xB0B0B0,
    0x404080, 0x709CCE, 0x09B6DC, 0x0057C7, 0x0030C8, 0x181366, 0x004637, 0x336680, 0x21374C, 0x000000,
    // 60..79: frame 10, colour rows 0..19
    0xFFFFFF, 0xC0FFFF, 0x00FFFF, 0x0080FF, 0x0000FF, 0x8080FF, 0x3000A0, 0xE000A0, 0x008080, 0xB0B0B0,
    0x404080, 0x709CCE, 0x09B6DC, 0x0057C7, 0x0030C8, 0x181366, 0x004637, 0x336680, 0x21374C, 0x000000,
    // 80..86: frame 17, pale spores
    0xE0E0E0, 0xFFFFFF, 0xC0FFFF, 0x80FFFF, 0x00FFFF, 0x80C0FF, 0xFFC0FF,
    // 87..93: frame 18, brown spores
    0x404080, 0x709CCE, 0x09B6DC, 0x029DE5, 0x0058C8, 0x004AC8, 0x336680,
    // 94..99: frame 19, dark spores
    0x21374C, 0x21133C, 0x21374C, 0x700080, 0x008080, 0x000000,
    // 100..100: frame 20, pink spores
    0xC0E0FF,
    // 101..106: frame 23, Melzer's reaction, two per character
    0xC00000, 0x0996DC, 0xFFFFFF, 0x000000, 0x0048C8, 0x00FFFF,
    // 107..110: frame 26, milk fresh colour
    0xFFFFFF, 0xE0E0E0, 0x0080FF, 0x0000C0,
    // 111..114: frame 28, milk changing to colour
    0x00FFFF, 0x008000, 0x808080, 0x0000C0,
    // 115..116: frame 29, milk staining white paper
    0x00FFFF, 0x8080FF,
    // 117..124: frame 31, milk staining tissue
    0x0000C0, 0x8080FF, 0x0080FF, 0x00FFFF, 0x008000, 0xC000C0, 0x808080, 0x000080,
    // 125..130: frame 32, KOH
    0x0000FF, 0x80C0FF, 0x00FFFF, 0x008000, 0x004080, 0x000000,
    // 131..133: frame 33, Fe
    0x8080FF, 0xC0E0FF, 0x008000,
    // 134..134: frame 34, sulph-vanillin
    0xFFC0C0,
    // 135..137: frame 35, PDAB
    0x0000FF, 0x008000, 0xC0C000,
    // 138..157: frame 5, colour rows 0..19
    0xFFFFFF, 0xC0FFFF, 0x00FFFF, 0x0080FF, 0x0000FF, 0x8080FF, 0x3000A0, 0xE000A0, 0x008080, 0xB0B0B0,
    0x404080, 0x709CCE, 0x09B6DC, 0x0057C7, 0x0030C8, 0x181366, 0x004637, 0x336680, 0x21374C, 0x000000,
    // 158..177: frame 37, colour rows 0..19
    0xFFFFFF, 0xC0FFFF, 0x00FFFF, 0x0080FF, 0x0000FF, 0x8080FF, 0x3000A0, 0xE000A0, 0x008080, 0xB0B0B0,
    0x404080, 0x709CCE, 0x09B6DC, 0x0057C7, 0x0030C8, 0x181366, 0x004637, 0x336680, 0x21374C, 0x000000,
    // 178..197: frame 38, colour rows 0..19
    0xFFFFFF, 0xC0FFFF, 0x00FFFF, 0x0080FF, 0x0000FF, 0x8080FF, 0x3000A0, 0xE000A0, 0x008080, 0xB0B0B0,
    0x404080, 0x709CCE, 0x09B6DC, 0x0057C7, 0x0030C8, 0x181366, 0x004637, 0x336680, 0x21374C, 0x000000,
};
// The characters left usable by GoodCharactersOn (223).
const std::vector<CharacterRange> kGoodCharacters = {
    {5, 5}, {13, 13}, {15, 18}, {20, 21}, {23, 23}, {36, 38}, {40, 40}, {44, 45},
    {49, 50}, {60, 61}, {70, 70}, {72, 75}, {77, 78}, {80, 80}, {98, 98}, {100, 103},
    {105, 106}, {108, 108}, {118, 123}, {126, 126}, {132, 133}, {139, 140}, {144, 145}, {150, 154},
    {156, 159}, {161, 162}, {164, 164}, {177, 178}, {181, 183}, {185, 186}, {196, 196}, {199, 199},
    {203, 203}, {207, 208}, {210, 212}, {214, 214}, {216, 218}, {220, 223}, {225, 235}, {237, 240},
    {243, 243}, {245, 247}, {249, 249}, {251, 256}, {259, 259}, {262, 266}, {268, 268}, {270, 270},
    {272, 272}, {274, 279}, {284, 288}, {292, 294}, {296, 296}, {298, 299}, {301, 301}, {306, 306},
    {308, 308}, {310, 310}, {314, 314}, {317, 317}, {322, 323}, {336, 345}, {349, 349}, {353, 358},
    {360, 369}, {371, 371}, {374, 374}, {377, 379}, {382, 383}, {387, 387}, {389, 390}, {392, 394},
    {396, 423}, {440, 440}, {445, 445}, {452, 452}, {457, 457}, {460, 460}, {465, 465}, {472, 472},
    {477, 477}, {480, 480}, {485, 485}, {492, 492}, {497, 497},
};

}  // namespace

// The braces fill GilledVeinedVariant by position, so their order must follow the order of its
// fields. The captions and colours go over as bare pointers without a length, which is why both
// arrays are declared with their exact sizes, 498 and 198; they have static storage and outlive
// the temporary variant. The good characters are copied into the variant as a vector. That vector
// is built during static initialisation, so this function must not be called from the initialiser
// of a static object in another source file, where kGoodCharacters might not exist yet. The form
// is returned just as the shared builder made it.
EntryFormDefinition BuildIdGil() {
    // Two blanks after the dash, as the window has always been captioned.
    EntryFormDefinition form = BuildGilledOrVeined(
        {store::kGilled, "Fendrel Entry Form -  GILLED", kCharacterList, kSwatchColours, kGoodCharacters});
    // Its 21 description fields keep their design captions and places, and
    // label k keeps help topic k.
    return form;
}

}  // namespace entryforms::defs::detail
