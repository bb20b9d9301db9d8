// The sample species as a naturalist uses them: ticking a species' own field
// marks and typing its sizes finds it among a handful, what a record's text
// says its ticks and sizes say too, and the Other fungi are found by the words
// of what one sees. Each category joins these checks when its species carry
// their characters: add it to kCharactersWritten and give it rows in the
// tables below (see data/README.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "data/SampleData.h"
#include "entryforms/defs/EntryFormDefinition.h"
#include "matching/CategorySwitch.h"
#include "matching/MatchRun.h"
#include "matching/WordSearch.h"
#include "platform/Text.h"
#include "store/TextHelpers.h"
#include "tests/support/StoreFixture.h"
#include "tests/support/TempDir.h"

namespace {

// The categories whose species carry their characters and sizes. The others
// are still to be grown: add a category here when its source file is.
const store::CategoryIndex kCharactersWritten[] = {
    store::kBoletes, store::kVeined,  store::kPolypores, store::kToothed, store::kPuffballs, store::kTruffles,
    store::kCups,    store::kMorels,  store::kBirdsNests, store::kJelly,  store::kClubs,     store::kCorals,
    store::kCrusts};

// At least this many ticks per species of a written category.
constexpr int kMinimumTicks = 10;
// A species' field marks: at most this many of its ticks, the first its
// source names (within the form's good characters where it has a set).
constexpr int kFieldMarks = 8;
// A match on them lists the species with at most this many others at its percent.
constexpr int kMostTied = 4;

// Where a record's text gives a size: a field, the text around the numbers
// ("N" stands for a number or a range "a-b"), and the first measurement pair
// its numbers fill (a second "N" fills the next pair).
struct SizeRow {
    store::CategoryIndex category;
    const char* field;
    const char* pattern;
    int pair;
};
const SizeRow kSizeRows[] = {
    {store::kBoletes, "CAP", "N cm across", 0},
    {store::kBoletes, "STEM", "N cm long", 1},
    {store::kBoletes, "STEM", "N cm thick", 2},
    {store::kBoletes, "MICROSCOPIC", "Spores N x N um", 3},
    {store::kVeined, "CAP", "N cm across", 0},
    {store::kVeined, "STEM", "N cm long", 1},
    {store::kVeined, "STEM", "N cm thick", 2},
    {store::kVeined, "MICROSCOPIC", "Spores N x N um", 3},
    {store::kCups, "UPPER SURFACE", "N cm across", 0},
    {store::kCups, "STEM", "N cm long", 1},
    {store::kCups, "STEM", "N cm thick", 2},
    {store::kCups, "MICROSCOPIC", "Spores N x N um", 3},
    {store::kMorels, "CAP", "N cm across", 0},
    {store::kMorels, "STEM", "N cm long", 1},
    {store::kMorels, "STEM", "N cm thick", 2},
    {store::kMorels, "MICROSCOPIC", "Spores N x N um", 3},
    {store::kBirdsNests, "NEST", "N cm wide", 0},
    {store::kBirdsNests, "NEST", "N cm tall", 1},
    {store::kBirdsNests, "EGGS", "N cm across", 2},
    {store::kBirdsNests, "MICROSCOPIC", "Spores N x N um", 3},
    {store::kJelly, "FRUITING BODY", "N cm (?:across|tall)", 0},
    {store::kJelly, "FRUITING BODY", "stem N cm long, N cm thick", 1},
    {store::kJelly, "MICROSCOPIC", "Spores N x N um", 3},
    {store::kClubs, "FRUITING BODY", "N cm tall", 0},
    {store::kClubs, "STEM", "N cm long", 1},
    {store::kClubs, "FRUITING BODY", "N cm wide", 2},
    {store::kClubs, "MICROSCOPIC", "Spores N x N um", 3},
    {store::kCorals, "FRUITING BODY", "N cm tall", 0},
    {store::kCorals, "STEM", "N cm long, N cm thick", 1},
    {store::kCorals, "MICROSCOPIC", "Spores N x N um", 3},
    {store::kCrusts, "FRUITING BODY", "N cm thick", 0},
    {store::kCrusts, "MICROSCOPIC", "Spores N x N um", 1},
    {store::kPolypores, "CAP", "N cm across", 0},
    {store::kPolypores, "STEM", "N cm long", 1},
    {store::kPolypores, "STEM", "N cm thick", 2},
    {store::kPolypores, "MICROSCOPIC", "Spores N x N um", 3},
    {store::kToothed, "CAP", "N cm across", 0},
    {store::kToothed, "STEM", "N cm long", 1},
    {store::kToothed, "STEM", "N cm thick", 2},
    {store::kToothed, "MICROSCOPIC", "Spores N x N um", 3},
    {store::kPuffballs, "OUTER SURFACE", "N cm across", 0},
    {store::kPuffballs, "STEM", "N cm tall", 1},
    {store::kPuffballs, "OUTER SURFACE", "N cm high", 2},
    {store::kPuffballs, "MICROSCOPIC", "Spores N x N um", 3},
    // Round spores: one figure gives their length and their width.
    {store::kPuffballs, "MICROSCOPIC", "Spores N um", 3},
    {store::kPuffballs, "MICROSCOPIC", "Spores N um", 4},
    {store::kTruffles, "OUTER SURFACE", "N cm across", 0},
    {store::kTruffles, "MICROSCOPIC", "Spores N x N um", 1},
    {store::kTruffles, "MICROSCOPIC", "Spores N um", 1},
    {store::kTruffles, "MICROSCOPIC", "Spores N um", 2},
};

// Words of a record's field and the box they go with: when the field names
// one of the words (not after "not", "no", "never" or "without"), the box
// is ticked; with `bothWays`, a ticked box has one of the words in the field.
struct WordRow {
    store::CategoryIndex category;
    const char* field;
    const char* words;  // alternatives separated by "|", letter case ignored
    const char* tick;   // as the species sources write it
    bool bothWays;
};
const WordRow kWordRows[] = {
    {store::kBoletes, "SPORE DEPOSIT", "olive-brown|olive brown", "SPORE DEPOSIT:Olive Brown", true},
    {store::kBoletes, "SPORE DEPOSIT", "cinnamon|cinnamon-brown|orange-brown", "SPORE DEPOSIT:Cinnamon / Orange Brown", true},
    {store::kBoletes, "SPORE DEPOSIT", "pinkish brown|pink-brown|vinaceous|reddish brown|pink",
     "SPORE DEPOSIT:Vinaceous Brown", false},
    {store::kBoletes, "SPORE DEPOSIT", "yellow-brown", "SPORE DEPOSIT:Yellow-Brown", true},
    {store::kBoletes, "TASTE", "bitter", "TASTE:Bitter", true},
    {store::kBoletes, "TASTE", "peppery", "TASTE:Peppery", true},
    {store::kBoletes, "TASTE", "mild", "TASTE:Mild", true},
    {store::kBoletes, "STEM", "hollow", "STEM:Hollow", true},
    {store::kBoletes, "STEM", "scabers", "STEM:Scabers", true},
    {store::kBoletes, "STEM", "glandular dots", "STEM:Glandular Dots", true},
    {store::kBoletes, "STEM", "coarse net|coarse, raised net|coarsely netted", "STEM:Coarse Raised Net", true},
    {store::kBoletes, "PORES", "stuffed", "PORES:Stuffed When Young", true},
    {store::kBoletes, "PORES", "radially arranged|radially aligned", "PORES:Radially Aligned", true},
    {store::kBoletes, "PORES", "bruising blue|bruising blue-green|bluing when bruised|instantly blue|instantly dark blue",
     "COLOR CHANGES/PORES:Blue", false},
    {store::kBoletes, "CAP", "slimy", "CAP:Slimy", false},
    {store::kBoletes, "CAP", "velvety", "CAP:Velvety", true},
    {store::kBoletes, "HABITAT", "oak|oaks", "HABITAT:Under Oaks", true},
    {store::kBoletes, "HABITAT", "larch|tamarack", "HABITAT:Under Larch", true},
    {store::kBoletes, "HABITAT", "Douglas-fir", "HABITAT:Under Douglas-fir", true},
    {store::kBoletes, "HABITAT", "aspen|birch", "HABITAT:Under Aspen or Birch", true},
    {store::kBoletes, "HABITAT", "sphagnum|bog|bogs", "HABITAT:In Sphagnum or Bogs", true},
    {store::kBoletes, "HABITAT", "clusters|clustered", "HABITAT:Clustered", true},
    {store::kBoletes, "HABITAT", "earthball|earthballs", "HABITAT:On Earthballs", true},
    {store::kVeined, "SPORE DEPOSIT", "white", "SPORE:White", true},
    {store::kVeined, "SPORE DEPOSIT", "cream", "SPORE:Cream", false},
    {store::kVeined, "SPORE DEPOSIT", "pale yellow", "SPORE:Pale Yellow", false},
    {store::kVeined, "SPORE DEPOSIT", "ochre|ochraceous", "SPORE:Yellow-Brown", false},
    {store::kVeined, "SPORE DEPOSIT", "salmon|pinkish orange", "SPORE:Pinkish Brown", false},
    {store::kVeined, "ODOR", "apricot|apricots", "ODOR:Apricots", true},
    {store::kVeined, "TASTE", "mild", "TASTE:Mild", false},
    {store::kVeined, "MICROSCOPIC", "amyloid", "MELZER:Amyloid", true},
    {store::kVeined, "MICROSCOPIC", "inamyloid", "MELZER:Inamyloid", true},
    {store::kVeined, "HABITAT", "moss", "HABITAT:In or on Moss", true},
    {store::kVeined, "HABITAT", "clusters|clustered|tufts", "HABITAT:Clustered or in Tufts", true},
    {store::kVeined, "HABITAT", "on wood|rotting wood|dead wood|logs|branches", "HABITAT:On Unspecified Wood", false},
    {store::kVeined, "UNDERSIDE", "forked|forking", "GILLS:Forking", false},
    {store::kCups, "UPPER SURFACE", "scarlet|red|crimson", "UPPER SURFACE:Red", true},
    {store::kCups, "UPPER SURFACE", "orange", "UPPER SURFACE:Orange", false},
    {store::kCups, "UPPER SURFACE", "black", "UPPER SURFACE:Black", true},
    {store::kCups, "UNDERSIDE", "hairs|hairy", "UNDERSIDE:Hairy", false},
    {store::kCups, "FLESH", "brittle", "FLESH:Brittle", true},
    {store::kCups, "FLESH", "gelatinous|rubbery", "FLESH:Gelatinous / Rubbery", true},
    {store::kCups, "STEM", "absent", "STEM:Absent (Sessile)", true},
    {store::kCups, "ODOR", "not distinctive", "ODOR:Not Distinctive", true},
    {store::kCups, "HABITAT", "dung|manure", "HABITAT:On Dung", true},
    {store::kCups, "HABITAT", "burned|burnt", "HABITAT:On Burned Ground", true},
    {store::kCups, "HABITAT", "sclerotium", "HABITAT:From a Sclerotium", true},
    {store::kCups, "HABITAT", "plaster", "HABITAT:Indoors (Plaster)", true},
    {store::kCups, "HABITAT", "spring", "HABITAT:Spring", true},
    {store::kCups, "HABITAT", "clusters|clustered|crowded", "HABITAT:Clustered", false},
    {store::kCups, "MICROSCOPIC", "smooth", "MICROSCOPIC:Smooth", true},
    {store::kCups, "MICROSCOPIC", "round", "MICROSCOPIC:Round", true},
    {store::kCups, "MICROSCOPIC", "spindle-shaped", "MICROSCOPIC:Spindle", true},
    {store::kCups, "MICROSCOPIC", "warted|warty", "MICROSCOPIC:Warts/Spines", false},
    {store::kCups, "MICROSCOPIC", "amyloid", "MICROSCOPIC:Tip Blue in Melzer's", true},
    {store::kCups, "MICROSCOPIC", "operculate", "MICROSCOPIC:Operculate (Lid)", true},
    {store::kCups, "MICROSCOPIC", "inoperculate", "MICROSCOPIC:Inoperculate", true},
    {store::kMorels, "CAP", "pits|pitted", "CAP:Pitted", true},
    {store::kMorels, "CAP", "saddle-shaped|saddle-like", "CAP:Saddle", true},
    {store::kMorels, "CAP", "thimble|thimble-", "CAP:Thimble", true},
    {store::kMorels, "CAP", "brain-like", "CAP:Convoluted", false},
    {store::kMorels, "UNDERSIDE", "bald", "UNDERSIDE:Bald", true},
    {store::kMorels, "UNDERSIDE", "downy", "UNDERSIDE:Downy (Fuzzy)", true},
    {store::kMorels, "STEM", "hollow", "STEM:Hollow", true},
    {store::kMorels, "STEM", "equal", "STEM:Equal", true},
    {store::kMorels, "STEM", "enlarged", "STEM:Enlarged Base", true},
    {store::kMorels, "STEM", "granular", "STEM:Granular (Mealy)", true},
    {store::kMorels, "STEM", "ribbed|furrows|furrowed|fluted", "STEM:Deeply Fluted", true},
    {store::kMorels, "HABITAT", "burned", "HABITAT:On Burned Ground", true},
    {store::kMorels, "HABITAT", "elm|elms|orchard|orchards", "HABITAT:Dead Elms / Orchards", true},
    {store::kMorels, "HABITAT", "conifer|conifers", "HABITAT:Under Conifers", false},
    {store::kMorels, "HABITAT", "hardwoods", "HABITAT:Under Hardwoods", false},
    {store::kMorels, "HABITAT", "spring", "HABITAT:Spring", true},
    {store::kMorels, "HABITAT", "summer", "HABITAT:Summer", true},
    {store::kMorels, "MICROSCOPIC", "smooth", "MICROSCOPIC:Smooth", true},
    {store::kMorels, "MICROSCOPIC", "2-spored", "MICROSCOPIC:2-spored asci", true},
    {store::kMorels, "MICROSCOPIC", "reticulate|network", "MICROSCOPIC:Reticulate", true},
    {store::kMorels, "MICROSCOPIC", "short point", "MICROSCOPIC:Apiculate", true},
    {store::kMorels, "MICROSCOPIC", "one oil drop", "MICROSCOPIC:1 droplet", true},
    {store::kMorels, "MICROSCOPIC", "two oil drops", "MICROSCOPIC:2 droplets", true},
    {store::kBirdsNests, "NEST", "flaring", "NEST:Flaring", true},
    {store::kBirdsNests, "OUTER SURFACE", "shaggy", "EXTERIOR:Shaggy Hairs", true},
    {store::kBirdsNests, "INNER SURFACE", "grooved|grooves", "INTERIOR:Striate (Grooved)", true},
    {store::kBirdsNests, "INNER SURFACE", "shiny|silvery", "INTERIOR:Shiny / Silvery", true},
    {store::kBirdsNests, "EGGS", "cord|cords", "EGG:With Cord", true},
    {store::kBirdsNests, "EGGS", "jelly", "EGG:Without Cord", false},
    {store::kBirdsNests, "HABITAT", "dung|manure", "HABITAT:On Dung", true},
    {store::kBirdsNests, "HABITAT", "woods", "HABITAT:In Woods", false},
    {store::kBirdsNests, "HABITAT", "densely clustered", "HABITAT:Densely Clustered", true},
    {store::kBirdsNests, "HABITAT", "summer", "HABITAT:Spring / Summer", true},
    {store::kBirdsNests, "HABITAT", "autumn", "HABITAT:Fall / Winter", true},
    {store::kJelly, "MICROSCOPIC", "cruciately septate", "MICROSCOPIC:Basidia Cruciate-septate", true},
    {store::kJelly, "MICROSCOPIC", "transversely septate", "MICROSCOPIC:Basidia Transverse-septate", true},
    {store::kJelly, "MICROSCOPIC", "tuning-fork", "MICROSCOPIC:Basidia Tuning-fork", true},
    {store::kJelly, "MICROSCOPIC", "clamp connections present", "MICROSCOPIC:Clamp Connections", true},
    {store::kJelly, "MICROSCOPIC", "one cross wall", "MICROSCOPIC:1-septate", true},
    {store::kJelly, "MICROSCOPIC", "sausage-shaped|curved-cylindric", "MICROSCOPIC:Cylindric", false},
    {store::kJelly, "HABITAT", "on the ground", "HABITAT:On Ground", true},
    {store::kJelly, "HABITAT", "winter|cold weather|snow", "HABITAT:In Cold Weather", true},
    {store::kJelly, "HABITAT", "conifer wood|conifer logs|conifer stumps|conifer branches", "HABITAT:On Conifer Wood", true},
    {store::kJelly, "HABITAT", "hardwood logs|hardwood branches|hardwood sticks|hardwood twigs|hardwood wood",
     "HABITAT:On Hardwood", true},
    {store::kJelly, "FRUITING BODY", "black", "FRUITBODY:Black", true},
    {store::kJelly, "FRUITING BODY", "yellow", "FRUITBODY:Yellow", false},
    {store::kJelly, "FRUITING BODY", "stem-like base|side stem|distinct stem|short stems|short stem|narrowing to a stem",
     "STEM:Distinct Stem", true},
    {store::kClubs, "SPORE DEPOSIT", "white", "SPORE DEPOSIT:White", true},
    {store::kClubs, "SPORE DEPOSIT", "black|blackish brown", "SPORE DEPOSIT:Blackish", true},
    {store::kClubs, "SPORE DEPOSIT", "pale yellow|pale ochre", "SPORE DEPOSIT:Yellowish", true},
    {store::kClubs, "TASTE", "bitter", "TASTE:Bitter", true},
    {store::kClubs, "TASTE", "sweet", "TASTE:Sweet", true},
    {store::kClubs, "TASTE", "mild", "TASTE:Mild", true},
    {store::kClubs, "ODOR", "not distinctive", "ODOR:Not Distinctive", true},
    {store::kClubs, "MICROSCOPIC", "asci", "MICROSCOPIC:Asci Present", true},
    {store::kClubs, "MICROSCOPIC", "8-spored", "MICROSCOPIC:8-spored", true},
    {store::kClubs, "MICROSCOPIC", "germ slit", "SPORE MICRO:Germ Slit", true},
    {store::kClubs, "MICROSCOPIC", "part-spores", "SPORE MICRO:Breaking into Parts", true},
    {store::kClubs, "MICROSCOPIC", "clamp connections present", "MICROSCOPIC:Clamp Connections", true},
    {store::kClubs, "MICROSCOPIC", "clamp connections absent", "MICROSCOPIC:No Clamp Connections", true},
    {store::kClubs, "STEM", "distinct from the head|distinct", "STEM/SHAPE:Distinct from Head", true},
    {store::kClubs, "STEM", "not distinct", "STEM/SHAPE:Absent / Indistinct", true},
    {store::kClubs, "HABITAT", "under conifers", "HABITAT:Under Conifers", true},
    {store::kClubs, "HABITAT", "moss|mossy", "HABITAT:In Moss", true},
    {store::kClubs, "HABITAT", "grass|grassy", "HABITAT:In Grass", true},
    {store::kClubs, "HABITAT", "false truffles", "HABITAT:On False Truffles", true},
    {store::kClubs, "HABITAT", "pupae|caterpillars", "HABITAT:On Buried Insects", true},
    {store::kClubs, "HABITAT", "algae", "HABITAT:With Algae (Lichenized)", true},
    {store::kClubs, "HABITAT", "clusters|clustered", "HABITAT:Clustered", true},
    {store::kClubs, "FLESH", "brittle|very brittle", "FLESH:Brittle", true},
    {store::kClubs, "FLESH", "hollow", "FLESH:Hollow", true},
    {store::kClubs, "FRUITING BODY", "powdery", "FRUITBODY:Powdery (Pruinose)", true},
    {store::kCorals, "SPORE DEPOSIT", "white", "SPORE DEPOSIT:White", true},
    {store::kCorals, "SPORE DEPOSIT", "ochre", "SPORE DEPOSIT:Ochraceous Buff", true},
    {store::kCorals, "SPORE DEPOSIT", "ochre-yellow", "SPORE DEPOSIT:Pale Orange-Yellow", true},
    {store::kCorals, "SPORE DEPOSIT", "ochre-brown", "SPORE DEPOSIT:Orange-Brown", true},
    {store::kCorals, "SPORE DEPOSIT", "purple-brown", "SPORE DEPOSIT:Purple-Brown", true},
    {store::kCorals, "MICROSCOPIC", "two-spored", "MICROSCOPIC:2-spored", true},
    {store::kCorals, "MICROSCOPIC", "striate", "SPORE MICRO:Striate", true},
    {store::kCorals, "MICROSCOPIC", "amyloid", "SPORE MICRO:Amyloid", true},
    {store::kCorals, "MICROSCOPIC", "spiny", "SPORE MICRO:Spines", true},
    {store::kCorals, "MICROSCOPIC", "roughened|fine warts", "SPORE MICRO:Inconspicuous Warts or Ridges", true},
    {store::kCorals, "MICROSCOPIC", "smooth", "SPORE MICRO:Smooth", false},
    {store::kCorals, "MICROSCOPIC", "clamp connections present", "MICROSCOPIC:Clamp Connections", true},
    {store::kCorals, "MICROSCOPIC", "clamp connections absent", "MICROSCOPIC:No Clamp Connections", true},
    {store::kCorals, "ODOR", "not distinctive", "ODOR:Not Distinctive", true},
    {store::kCorals, "ODOR", "anise", "ODOR:Anise", true},
    {store::kCorals, "ODOR", "fragrant|sweet|sweetish", "ODOR:Fragrant / Sweet", true},
    {store::kCorals, "ODOR", "spicy", "ODOR:Spicy", true},
    {store::kCorals, "ODOR", "earthy", "ODOR:Earthy", true},
    {store::kCorals, "TASTE", "mild", "TASTE:Mild", true},
    {store::kCorals, "TASTE", "bitter", "TASTE:Bitter", true},
    {store::kCorals, "TASTE", "peppery", "TASTE:Acrid / Peppery", true},
    {store::kCorals, "HABITAT", "moss", "HABITAT:In Moss or Grass", true},
    {store::kCorals, "FLESH", "gelatinous", "FLESH:Gelatinous", true},
    {store::kCorals, "STEM", "mycelial cords", "STEM/OTHER:Rhizomorphs at Base", true},
    {store::kCorals, "STEM", "rooting", "STEM:Rooting", true},
    {store::kCorals, "FRUITING BODY", "crown", "FRUITBODY:Crown-like (Cupped)", true},
    {store::kCrusts, "MICROSCOPIC", "amyloid", "SPORES:Amyloid", true},
    {store::kCrusts, "MICROSCOPIC", "inamyloid", "SPORES:Inamyloid", true},
    {store::kCrusts, "MICROSCOPIC", "sausage-shaped|cylindric", "SPORES:Cylindric / Allantoid", false},
    {store::kCrusts, "MICROSCOPIC", "germ slit", "SPORES:Germ Slit", true},
    {store::kCrusts, "MICROSCOPIC", "warted", "SPORES:Warts", true},
    {store::kCrusts, "MICROSCOPIC", "perithecia", "FERTILE:In Perithecia", true},
    {store::kCrusts, "MICROSCOPIC", "8-spored", "FERTILE/ASCI:8-spored", true},
    {store::kCrusts, "MICROSCOPIC", "setae", "STERILE:Setae", true},
    {store::kCrusts, "MICROSCOPIC", "gloeocystidia", "STERILE:Gloeocystidia", true},
    {store::kCrusts, "MICROSCOPIC", "encrusted", "STERILE:Encrusted", true},
    {store::kCrusts, "MICROSCOPIC", "acanthophyses", "STERILE:Acanthophyses", true},
    {store::kCrusts, "HABITAT", "oak|oaks", "HABITAT:On Oak", true},
    {store::kCrusts, "HABITAT", "aspen|poplar", "HABITAT:On Aspen / Poplar", true},
    {store::kCrusts, "HABITAT", "birch|alder", "HABITAT:On Birch / Alder", true},
    {store::kCrusts, "HABITAT", "pine", "HABITAT:On Pine", true},
    {store::kCrusts, "HABITAT", "twigs", "HABITAT:On Twigs", true},
    {store::kCrusts, "HABITAT", "stumps", "HABITAT:On Stumps", true},
    {store::kCrusts, "HABITAT", "logs", "HABITAT:On Logs", true},
    {store::kCrusts, "HABITAT", "conifer|conifers", "HABITAT:On Conifer Wood", true},
    {store::kCrusts, "FRUITING BODY", "cracking|cracked", "FRUITBODY:Cracked When Dry", false},
    {store::kCrusts, "FRUITING BODY", "waxy", "FRUITBODY:Waxy", true},
    {store::kCrusts, "FRUITING BODY", "leathery", "FRUITBODY:Leathery", true},
    {store::kPolypores, "SPORE DEPOSIT", "white", "SPORE DEPOSIT:White", true},
    {store::kPolypores, "SPORE DEPOSIT", "brown|yellowish brown|pinkish brown", "SPORE DEPOSIT:Any Brown Color", true},
    {store::kPolypores, "SPORE DEPOSIT", "white|cream|pale yellow", "SPORE DEPOSIT:Any Pale Color", true},
    {store::kPolypores, "STEM", "absent", "STEM:Absent", false},
    {store::kPolypores, "STEM", "central", "STEM:Central", true},
    {store::kPolypores, "STEM", "lateral|side stalk|side stalks", "STEM:Lateral", true},
    {store::kPolypores, "STEM", "rooting", "STEM:Rooting", true},
    {store::kPolypores, "PORES", "maze-like|maze", "PORES:Maze-like", true},
    {store::kPolypores, "PORES", "gill-like", "PORES:Gill-like", true},
    {store::kPolypores, "PORES", "teeth", "PORES:Toothed", true},
    {store::kPolypores, "CHEMICAL REACTIONS", "black", "CHEMICAL:Black", true},
    {store::kPolypores, "CHEMICAL REACTIONS", "violet", "CHEMICAL:Violet", true},
    {store::kPolypores, "HABITAT", "white rot|white butt rot", "HABITAT:White Rot", true},
    {store::kPolypores, "HABITAT", "brown rot|brown butt rot", "HABITAT:Brown Rot", true},
    {store::kPolypores, "HABITAT", "perennial", "HABITAT:Perennial", true},
    {store::kPolypores, "HABITAT", "annual", "HABITAT:Annual", true},
    {store::kPolypores, "HABITAT", "living", "HABITAT:Living Trees", true},
    {store::kPolypores, "HABITAT", "hardwoods|oak|oaks|birch", "HABITAT:On Hardwoods", false},
    {store::kPolypores, "HABITAT", "conifers|conifer|hemlock", "HABITAT:On Conifers", false},
    {store::kPolypores, "HABITAT", "rosette", "HABITAT:Rosette", false},
    {store::kPolypores, "TASTE", "bitter", "TASTE:Bitter", true},
    {store::kPolypores, "TASTE", "sour", "TASTE:Sour", true},
    {store::kPolypores, "MICROSCOPIC", "amyloid", "SPORES:Amyloid", true},
    {store::kPolypores, "MICROSCOPIC", "cylindric", "SPORES:Cylindric", false},
    {store::kToothed, "SPORE DEPOSIT", "white", "SPORE DEPOSIT:White", true},
    {store::kToothed, "SPORE DEPOSIT", "brown", "SPORE DEPOSIT:Brown", true},
    {store::kToothed, "MICROSCOPIC", "amyloid", "MICROSCOPIC:Amyloid", true},
    {store::kToothed, "MICROSCOPIC", "spiny", "MICROSCOPIC:Spines", true},
    {store::kToothed, "MICROSCOPIC", "knobbed|warty", "MICROSCOPIC:Nodulose", true},
    {store::kToothed, "MICROSCOPIC", "finely roughened", "MICROSCOPIC:Punctate", false},
    {store::kToothed, "CHEMICAL REACTIONS", "green|olive green", "CHEMICAL:Greenish", true},
    {store::kToothed, "ODOR", "fenugreek", "ODOR:Curry / Fenugreek", true},
    {store::kToothed, "ODOR", "anise", "ODOR:Anise", true},
    {store::kToothed, "TASTE", "very bitter", "TASTE:Very Bitter", true},
    {store::kToothed, "TASTE", "peppery", "TASTE:Acrid / Peppery", true},
    {store::kToothed, "FLESH", "zoned", "FLESH:Zoned (Concentric)", true},
    {store::kToothed, "FLESH", "brittle", "FLESH:Brittle", true},
    {store::kToothed, "FLESH", "corky", "FLESH:Tough / Corky", false},
    {store::kToothed, "TEETH", "running down the stem|running slightly down the stem", "TEETH:Running Down Stem", true},
    {store::kToothed, "TEETH", "flattened", "TEETH:Flattened", true},
    {store::kToothed, "STEM", "absent", "STEM:Absent", true},
    {store::kToothed, "STEM", "lateral", "STEM:Lateral", true},
    {store::kToothed, "HABITAT", "conifers|conifer|pines|spruce|firs", "HABITAT:With Conifers", true},
    {store::kToothed, "HABITAT", "hardwoods|hardwood|oaks|beech", "HABITAT:With Hardwoods", true},
    {store::kToothed, "HABITAT", "fused clusters", "HABITAT:Clustered / Fused", false},
    {store::kToothed, "HABITAT", "on the ground", "HABITAT:On Ground", true},
    {store::kPuffballs, "SPORE MASS", "olive-brown", "SPORE MASS:Olive Brown", true},
    {store::kPuffballs, "SPORE MASS", "purple-brown", "SPORE MASS:Purple Brn /Wine Brn", true},
    {store::kPuffballs, "SPORE MASS", "rusty brown|orange-brown", "SPORE MASS:Org Brown /Cinnamon", true},
    {store::kPuffballs, "SPORE MASS", "pea-like grains", "SPORE MASS:Pea-like Grains", true},
    {store::kPuffballs, "SPORE MASS", "marbled", "SPORE MASS:Marbled / Veined", true},
    {store::kPuffballs, "SPORE MASS", "powdery|powder", "SPORE MASS:Powdery", true},
    {store::kPuffballs, "OUTER SURFACE", "without a sterile base|little or no sterile base", "OUTER SURFACE:Puffball No Sterile Base", true},
    {store::kPuffballs, "OUTER SURFACE", "collar", "OUTER SURFACE:Collar", true},
    {store::kPuffballs, "OUTER SURFACE", "spines", "OUTER SURFACE:Spines", true},
    {store::kPuffballs, "OUTER SURFACE", "scars", "OUTER SURFACE:Spine Scars", true},
    {store::kPuffballs, "OUTER SURFACE", "pyramidal|pyramids", "OUTER SURFACE:Pyramidal", false},
    {store::kPuffballs, "INNER LAYER", "sharply defined", "INNER LAYER:Delimited Zone", true},
    {store::kPuffballs, "INNER LAYER", "tubular", "INNER LAYER:Tubular Mouth", true},
    {store::kPuffballs, "INNER LAYER", "small pore", "INNER LAYER:Pore Small", false},
    {store::kPuffballs, "STEM", "sterile base", "STEM:Sterile Base", false},
    {store::kPuffballs, "STEM", "volva", "STEM:Volva-like Cup at Base", true},
    {store::kPuffballs, "STEM", "absent", "STEM:Absent", true},
    {store::kPuffballs, "HABITAT", "sandy|sand", "HABITAT:Sandy Soil", true},
    {store::kPuffballs, "HABITAT", "lawns|lawn|grass|grassy", "HABITAT:In Grass / Lawns", true},
    {store::kPuffballs, "HABITAT", "rotting wood|rotting logs|buried wood", "HABITAT:On Wood", true},
    {store::kPuffballs, "MICROSCOPIC", "spiny|minutely spiny|finely spiny", "SPORES:Spines", true},
    {store::kPuffballs, "MICROSCOPIC", "warty|finely warty|minutely warty", "SPORES:Warts", false},
    {store::kPuffballs, "MICROSCOPIC", "network", "SPORES:Reticulate", false},
    {store::kPuffballs, "MICROSCOPIC", "stalk", "SPORES:Pedicellate", true},
    {store::kPuffballs, "MICROSCOPIC", "no capillitium", "CAPILLITIUM:Capillitium Absent", true},
    {store::kTruffles, "MICROSCOPIC", "asci|ascus", "MICROSCOPIC:Asci", true},
    {store::kTruffles, "MICROSCOPIC", "basidia", "MICROSCOPIC:Basidia", true},
    {store::kTruffles, "MICROSCOPIC", "network|netted", "MICROSCOPIC:Reticulate", true},
    {store::kTruffles, "MICROSCOPIC", "spiny", "MICROSCOPIC:Spines", true},
    {store::kTruffles, "MICROSCOPIC", "warty|warts", "MICROSCOPIC:Warts", true},
    {store::kTruffles, "MICROSCOPIC", "pitted", "MICROSCOPIC:Pits / Alveoli", true},
    {store::kTruffles, "MICROSCOPIC", "lengthwise ridges|long ridges", "MICROSCOPIC:Long Ridges", false},
    {store::kTruffles, "MICROSCOPIC", "round", "MICROSCOPIC:Round / Nearly Round", true},
    {store::kTruffles, "MICROSCOPIC", "elliptic", "MICROSCOPIC:Elliptic / Oval", true},
    {store::kTruffles, "MICROSCOPIC", "spindle-shaped", "MICROSCOPIC:Spindle-shaped (Fusiform)", true},
    {store::kTruffles, "MICROSCOPIC", "envelope|sheath", "MICROSCOPIC:Matrix / Envelope", true},
    {store::kTruffles, "MICROSCOPIC", "amyloid", "MICRO 2:Amyloid", true},
    {store::kTruffles, "INTERIOR", "solid", "INTERIOR:Solid", true},
    {store::kTruffles, "INTERIOR", "hollow|folds", "INTERIOR:Hollow / Folded", true},
    {store::kTruffles, "INTERIOR", "marbled", "INTERIOR:Marbled (Veined)", true},
    {store::kTruffles, "INTERIOR", "jelly|gelatinous", "INTERIOR:Cavities Gel-filled", false},
    {store::kTruffles, "INTERIOR", "empty", "INTERIOR:Cavities Empty", true},
    {store::kTruffles, "INTERIOR", "column", "INTERIOR:Columella Present", true},
    {store::kTruffles, "INTERIOR", "latex", "INTERIOR:Exudes Latex", true},
    {store::kTruffles, "INTERIOR", "powdery", "INTERIOR:Powdery When Mature", true},
    {store::kTruffles, "OUTER SURFACE", "cords|fibres", "OUTER SURFACE:Rhizomorphs on Surface", false},
    {store::kTruffles, "OUTER SURFACE", "minutely warty|finely warty", "OUTER SURFACE:Minutely Warty", true},
    {store::kTruffles, "OUTER SURFACE", "pointed, pyramid-shaped", "OUTER SURFACE:Pyramidal Warts", true},
    {store::kTruffles, "OUTER SURFACE", "felted", "OUTER SURFACE:Felted / Cottony", false},
    {store::kTruffles, "ODOR", "garlicky", "ODOR:Garlic", true},
    {store::kTruffles, "ODOR", "fruity", "ODOR:Fruity", false},
    {store::kTruffles, "ODOR", "pineapple", "ODOR:Pineapple", true},
    {store::kTruffles, "HABITAT", "Douglas-fir", "HABITAT:Under Douglas-fir", true},
    {store::kTruffles, "HABITAT", "oaks", "HABITAT:Under Oaks", true},
    {store::kTruffles, "HABITAT", "pines|pine", "HABITAT:Under Pines", true},
    {store::kTruffles, "HABITAT", "partly emergent", "HABITAT:Partly Emergent", true},
};

// A search a naturalist would type for each Other fungus, by what one sees.
struct SearchRow {
    const char* latin;  // bare name
    const char* search;
};
const SearchRow kOtherSearches[] = {
    {"Apiosporina morbosa", "cherry AND black"},
    {"Ceratiomyxa fruticulosa", "white AND coral"},
    {"Clathrus columnatus", "columns AND slime"},
    {"Clathrus ruber", "lattice AND red"},
    {"Claviceps purpurea", "grass AND spurs"},
    {"Cronartium ribicola", "white pine AND blister"},
    {"Daldinia childiae", "concentric"},
    {"Entomophthora muscae", "fly AND window"},
    {"Fuligo septica", "yellow AND mulch"},
    {"Gymnosporangium juniperi-virginianae", "cedar AND orange"},
    {"Hypomyces chrysospermus", "bolete AND golden"},
    {"Hypomyces hyalinus", "Amanita AND mould"},
    {"Hypomyces lactifluorum", "orange AND Russula"},
    {"Hypomyces luteovirens", "green AND Russula"},
    {"Lycogala epidendrum", "pink paste"},
    {"Lysurus mokusin", "lantern"},
    {"Mutinus caninus", "tip AND slime"},
    {"Mutinus elegans", "spike"},
    {"Phallus duplicatus", "skirt"},
    {"Phallus ravenelii", "granular AND slime"},
    {"Physarum polycephalum", "yellow AND network"},
    {"Pseudocolus fusiformis", "squid"},
    {"Reticularia lycoperdon", "silvery"},
    {"Stemonitis splendens", "hair-like"},
    {"Tubifera ferruginosa", "raspberry"},
    {"Ustilago maydis", "corn"},
};

const entryforms::defs::EntryFormDefinition& Form(store::CategoryIndex c) {
    return entryforms::defs::FormDefinition(c);
}

std::string Lower(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

std::vector<std::string> Alternatives(const std::string& words) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t bar; (bar = words.find('|', start)) != std::string::npos; start = bar + 1)
        out.push_back(words.substr(start, bar - start));
    out.push_back(words.substr(start));
    return out;
}

bool IsWordChar(char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '-'; }

// Whether `text` names `word` as a whole word, other than right after a
// negating word.
bool Names(const std::string& text, const std::string& word) {
    const std::string t = Lower(text), w = Lower(word);
    for (size_t p = t.find(w); p != std::string::npos; p = t.find(w, p + 1)) {
        const size_t end = p + w.size();
        if ((p > 0 && IsWordChar(t[p - 1])) || (end < t.size() && IsWordChar(t[end]))) continue;
        size_t q = p;
        while (q > 0 && t[q - 1] == ' ') --q;
        size_t b = q;
        while (b > 0 && std::isalpha(static_cast<unsigned char>(t[b - 1]))) --b;
        const std::string before = t.substr(b, q - b);
        if (before == "not" || before == "no" || before == "never" || before == "without") continue;
        return true;
    }
    return false;
}

// Every species source and the sample folder built from them, once.
class SampleSpecies : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<testsupport::TempDir>();
        sources_ = std::make_unique<sampledata::Sources>();
        loaded_ = sources_->Load(sampledata::DefaultSourceFolder());
        sampledata::BuildOptions o;
        o.sourceFolder = sampledata::DefaultSourceFolder();
        o.outputFolder = dir_->path() + "/data";
        o.pictures = false;
        built_ = sampledata::BuildSampleData(o).ok;
    }
    static void TearDownTestSuite() {
        dir_.reset();
        sources_.reset();
    }
    void SetUp() override {
        ASSERT_TRUE(loaded_);
        ASSERT_TRUE(built_);
    }
    static std::string Folder() { return dir_->path() + "/data"; }
    static const sampledata::Sources& Src() { return *sources_; }

    static std::unique_ptr<testsupport::TempDir> dir_;
    static std::unique_ptr<sampledata::Sources> sources_;
    static bool loaded_, built_;
};
std::unique_ptr<testsupport::TempDir> SampleSpecies::dir_;
std::unique_ptr<sampledata::Sources> SampleSpecies::sources_;
bool SampleSpecies::loaded_ = false;
bool SampleSpecies::built_ = false;

// The engine on one category of the sample folder, as Show Matches runs it.
struct Stage {
    matching::Program program;
    platform::ScriptedPrompter prompter;

    bool Open(const std::string& folder, store::CategoryIndex c) {
        return testsupport::OpenFixtureCategory(program, folder, c, prompter);
    }
    int Index(const std::string& bareName) const {
        const auto& names = program.category.LatinNames;
        auto it = std::find(names.begin(), names.end(), bareName);
        return it == names.end() ? -1 : static_cast<int>(it - names.begin());
    }
    void Run(const std::vector<int>& ticks, int species, const std::string& search = "") {
        matching::MatchCriteria criteria = program.match.WorkingCriteria;
        for (int i : ticks) criteria.Checked[static_cast<std::size_t>(i)] = 1;
        const int boxes = store::Category(program.main.CurrentCategory).MeasurementCount;
        for (int k = 0; species >= 0 && k < boxes; ++k) {
            const float v = program.category.Measurements.Get(species, k);
            criteria.SizeText[static_cast<std::size_t>(k)] = v > 0.0f ? matching::SizeValueText(v) : "";
        }
        for (int j = 0; j < boxes / 2; ++j)
            matching::NormaliseSizeTexts(criteria.SizeText[static_cast<std::size_t>(2 * j)],
                                         criteria.SizeText[static_cast<std::size_t>(2 * j + 1)]);
        program.match.SearchText = search;
        matching::ParseSearchText(program.match, program.main.CurrentCategory);
        matching::ResetCandidatesForNewMatch(program);
        matching::MatchResult result = matching::Match(matching::TablesOf(program),
                                                       matching::RequestFor(program, criteria, "100"));
        matching::RecordMatch(program, result);
    }
    std::vector<int> Kept() const {
        std::vector<int> out;
        for (int s = 0; s < program.category.SpeciesCount; ++s)
            if (program.match.MatchFlags[static_cast<size_t>(s)] == 1) out.push_back(s);
        return out;
    }
    std::string Names(const std::vector<int>& species) const {
        std::string out;
        for (int s : species) out += (out.empty() ? "" : ", ") + program.category.LatinNames[static_cast<size_t>(s)];
        return out;
    }
};

// The field marks of a species: its first ticks, within the good set.
std::vector<int> FieldMarks(store::CategoryIndex c, const sampledata::SpeciesSource& s) {
    const bool good = Form(c).GoodCharacterCount() > 0;
    std::vector<int> marks;
    for (int i : s.tickOrder)
        if ((!good || Form(c).IsGoodCharacter(i)) && static_cast<int>(marks.size()) < kFieldMarks) marks.push_back(i);
    return marks;
}

// The bird's nests are a small family: the sample holds the species well
// documented in North America rather than padding it with doubtful ones.
size_t MinimumSpecies(store::CategoryIndex c) {
    if (c == store::kBoletes || c == store::kPolypores || c == store::kCups || c == store::kCorals) return 30;
    if (c == store::kBirdsNests) return 11;
    return 25;
}

TEST_F(SampleSpecies, WrittenCategoriesHoldEnoughSpecies) {
    for (store::CategoryIndex c : kCharactersWritten)
        EXPECT_GE(Src().Species(c).size(), MinimumSpecies(c)) << store::Category(c).Prefix;
    EXPECT_GE(Src().Species(store::kOther).size(), 25u);
}

TEST_F(SampleSpecies, EverySpeciesIsFoundByItsFieldMarksAndSizes) {
    for (store::CategoryIndex c : kCharactersWritten) {
        Stage stage;
        ASSERT_TRUE(stage.Open(Folder(), c)) << store::Category(c).Prefix;
        for (const auto& s : Src().Species(c)) {
            const std::string name = sampledata::SortName(s);
            SCOPED_TRACE(platform::Cp1252ToUtf8(name) + " (" + s.where + ")");
            const int j = stage.Index(name);
            ASSERT_GE(j, 0);
            const auto marks = FieldMarks(c, s);
            EXPECT_GE(marks.size(), 4u) << "too few good characters ticked";
            stage.Run(marks, j);
            const auto kept = stage.Kept();
            ASSERT_TRUE(std::count(kept.begin(), kept.end(), j)) << "not listed";
            const int best = stage.program.match.MatchPercent[static_cast<size_t>(j)];
            std::vector<int> tied;
            for (int k : kept)
                if (stage.program.match.MatchPercent[static_cast<size_t>(k)] >= best && k != j) tied.push_back(k);
            EXPECT_LE(tied.size(), static_cast<size_t>(kMostTied)) << "listed with " << stage.Names(tied);
        }
    }
}

TEST_F(SampleSpecies, NoTwoSpeciesOfACategoryShareAllTheirTicks) {
    for (store::CategoryIndex c : kCharactersWritten) {
        std::map<std::set<int>, std::string> seen;
        for (const auto& s : Src().Species(c)) {
            auto [it, fresh] = seen.emplace(s.characters, s.where);
            EXPECT_TRUE(fresh) << s.where << " has the ticks of " << it->second;
        }
    }
}

TEST_F(SampleSpecies, EverySpeciesHasTicksAndTheSizesItsTextGives) {
    for (store::CategoryIndex c : kCharactersWritten)
        for (const auto& s : Src().Species(c)) {
            SCOPED_TRACE(s.where);
            EXPECT_GE(static_cast<int>(s.characters.size()), kMinimumTicks);
            EXPECT_GT(s.boxes[1], 0.0f) << "no size of the cap or fruiting body";
            std::set<int> given;
            for (const auto& row : kSizeRows) {
                if (row.category != c) continue;
                std::string pattern = std::regex_replace(row.pattern, std::regex(R"(\s)"), R"(\s+)");
                pattern = std::regex_replace(pattern, std::regex("N"), R"((\d+(?:\.\d+)?)(?:-(\d+(?:\.\d+)?))?)");
                std::smatch m;
                const std::string text = s.Field(row.field);
                if (!std::regex_search(text, m, std::regex(pattern, std::regex::icase))) continue;
                for (size_t g = 1, pair = static_cast<size_t>(row.pair); g + 1 < m.size(); g += 2, ++pair) {
                    const float lo = std::stof(m[g].str());
                    const float hi = m[g + 1].matched ? std::stof(m[g + 1].str()) : lo;
                    EXPECT_FLOAT_EQ(s.boxes[2 * pair], lo) << row.field << " gives " << m[0].str();
                    EXPECT_FLOAT_EQ(s.boxes[2 * pair + 1], hi) << row.field << " gives " << m[0].str();
                    given.insert(static_cast<int>(pair));
                }
            }
            for (int pair = 0; pair < store::Category(c).MeasurementCount / 2; ++pair)
                if (s.boxes[2 * pair + 1] > 0.0f) {
                    EXPECT_TRUE(given.count(pair)) << "size pair " << pair << " is not in the text";
                }
        }
}

TEST_F(SampleSpecies, TextsAndTicksAgree) {
    for (const auto& row : kWordRows) {
        SCOPED_TRACE(std::string(row.field) + " / " + row.tick);
        std::string error;
        const int box = Src().FindTick(row.category, platform::Utf8ToCp1252(row.tick), &error);
        ASSERT_GE(box, 0) << error;
        for (const auto& s : Src().Species(row.category)) {
            const std::string text = platform::Cp1252ToUtf8(s.Field(row.field));
            bool named = false;
            for (const auto& w : Alternatives(row.words)) named = named || Names(text, w);
            const bool ticked = s.characters.count(box) > 0;
            if (named) {
                EXPECT_TRUE(ticked) << s.where << ": the text says \"" << text << "\"";
            }
            if (row.bothWays && ticked) {
                EXPECT_TRUE(named) << s.where << ": ticked, but the text says \"" << text << "\"";
            }
        }
    }
}

// The Other fungi have no boxes: the words of what one sees find each.
TEST_F(SampleSpecies, EveryOtherFungusIsFoundByTheWordsOfWhatOneSees) {
    Stage stage;
    ASSERT_TRUE(stage.Open(Folder(), store::kOther));
    std::set<std::string> searched;
    for (const auto& row : kOtherSearches) {
        SCOPED_TRACE(std::string(row.latin) + ": " + row.search);
        searched.insert(row.latin);
        const int j = stage.Index(row.latin);
        ASSERT_GE(j, 0);
        stage.Run({}, -1, row.search);
        const auto kept = stage.Kept();
        EXPECT_TRUE(std::count(kept.begin(), kept.end(), j)) << "not found";
        EXPECT_LE(kept.size(), static_cast<size_t>(kMostTied + 1)) << "found with " << stage.Names(kept);
    }
    for (const auto& s : Src().Species(store::kOther))
        EXPECT_TRUE(searched.count(platform::Cp1252ToUtf8(sampledata::SortName(s)))) << s.where << " has no search";
}

}  // namespace
