// Design places that every entry form shares: the row of mode, edit and
// show buttons, the filter and navigation boxes, the progress shapes, the
// percent controls and the description panel. The layout moves most of them
// at load; these are the places it starts from.
#include "entryforms/defs/FormTables.h"

namespace entryforms::defs::detail {

namespace {

void Place(EntryFormDefinition& form, std::string name, std::int16_t index, std::int16_t tab, Rect r,
           std::string caption = {}) {
    form.Places.push_back(ControlPlace{std::move(name), index, tab, r, std::move(caption)});
}

}  // namespace

void AddCommonPlaces(EntryFormDefinition& form) {
    const bool other = form.Category == store::kOther;
    // Window-level controls (Tab -1), window coordinates before the 400-twip
    // offset of the tab strip. The bottom strip, design Top 6650..8100, sits
    // under the frames of every page.
    if (!other) {
        Place(form, "cmdLinkOr", -1, -1, {180, 6700, 1455, 270}, "Link Or");
        Place(form, "cmdLinkAnd", -1, -1, {180, 6980, 1455, 270}, "Link And");
        Place(form, "cmdRequired", -1, -1, {180, 7260, 1455, 270}, "Required");
        Place(form, "cmdNegative", -1, -1, {180, 7540, 1455, 270}, "Never");
        Place(form, "PercentMatch", -1, -1, {1800, 6960, 720, 315}, "    100");
        Place(form, "PercentMatchDown", -1, -1, {2540, 6960, 270, 315}, "<");
        Place(form, "PercentMatchUp", -1, -1, {2830, 6960, 270, 315}, ">");
        // On the first page, as the design has it.
        Place(form, "lblPercent", -1, 0, {1800, 6700, 1500, 240}, "% Match desired");
        Place(form, "lblLoading", -1, 0, {6825, 7690, 2900, 225}, "Loading information from file");
        Place(form, "shape2", -1, 0, {6825, 7560, 2900, 120});
        Place(form, "shape3", -1, 0, {6825, 7560, 0, 120});
    } else {
        Place(form, "lblLoading", -1, 0, {6825, 7690, 2900, 225}, "Loading information from file");
        Place(form, "shape2", -1, 0, {6825, 7560, 2900, 120});
        Place(form, "shape3", -1, 0, {6825, 7560, 0, 120});
    }
    // The choose label carries sentences: room for them to wrap. On the OTHER
    // form it explains, in the empty middle of the page, why there is no match.
    if (other)
        Place(form, "lblChoose", -1, 0, {600, 2400, 8700, 1200});
    else
        Place(form, "lblChoose", -1, 0, {3300, 6400, 3400, 540});
    Place(form, "TextSpecies", -1, -1, {1800, 7380, 2820, 315}, "Text1");
    Place(form, "cmdTextSpeciesStart", -1, -1, {1800, 7740, 705, 300}, "|<");
    Place(form, "cmdTextSpeciesPrevious", -1, -1, {2505, 7740, 705, 300}, "<");
    Place(form, "cmdTextSpeciesNext", -1, -1, {3210, 7740, 705, 300}, ">");
    Place(form, "cmdTextSpeciesEnd", -1, -1, {3915, 7740, 705, 300}, ">|");
    // The family and word boxes reach left to the percent controls, so that
    // their hints ("To narrow to 1 family, type and press Enter") show whole.
    // The load widens the two search options to 1800 twips each.
    Place(form, "TextFamily", -1, -1, {3300, 6700, 3375, 315}, "Text1");
    Place(form, "TextSearch", -1, -1, {3300, 7060, 3375, 315}, "Text1");
    Place(form, "chkWholeWord", -1, -1, {4800, 7420, 1800, 255}, "WW");
    Place(form, "chkMatchCase", -1, -1, {4800, 7700, 1800, 255}, "MC");
    // The right-hand buttons end 100 twips inside the description panel's
    // border, where DONE stands over the panel.
    Place(form, "cmdShowMatches", -1, -1, {8040, 6780, 1575, 450}, "  SHOW   MATCHES");
    Place(form, "cmdSaveChanges", -1, -1, {8040, 6780, 1575, 450},
          form.Category == store::kVeined ? "    SAVE      CHANGES" : " SAVE CHANGES");
    Place(form, "cmdUndoChanges", -1, -1, {6825, 6780, 1155, 450}, "  UNDO CHANGES");
    // The description panel covers the window while it is shown; its two
    // buttons share the places of the edit buttons.
    Place(form, "Frame4", -1, -1, {160, 0, 9715, 8560});
    Place(form, "cmdAddFieldsCancel", -1, -1, {6825, 6780, 1155, 450}, "CANCEL");
    Place(form, "cmdAddFieldsDone", -1, -1, {8040, 6780, 1575, 450}, "DONE");
    Place(form, "Shape5", -1, -1, {860, 8160, 5000, 45});
    Place(form, "Shape6", -1, -1, {860, 8160, 0, 45});
}

void AddDefaultDescriptionFields(EntryFormDefinition& form) {
    const bool gilled = form.Category == store::kGilled;
    static const char* const kGilled[] = {
        "FAMILY", "LATIN NAME(S)", "ENGLISH NAME(S)", "NOTES", "CHEMICAL REACTIONS", "CAP", "FLESH",
        "MILK", "GILLS", "STEM", "VEIL", "ODOR", "TASTE", "EDIBILITY", "HABITAT", "SPORE DEPOSIT",
        "MICROSCOPIC", "NAME ORIGIN", "SIMILAR", "SOURCES", "ORDER"};
    static const char* const kOthers[] = {
        "FAMILY", "LATIN NAME(S)", "ENGLISH NAME(S)", "NOTES", "CHEMICAL REACTIONS", "CAP", "FLESH",
        "GILLS", "STEM", "ODOR", "TASTE", "EDIBILITY", "HABITAT", "SPORE DEPOSIT", "MICROSCOPIC",
        "NAME ORIGIN", "SIMILAR", "SOURCES", "ORDER  CLASS  PHYLUM"};
    const int count = gilled ? 21 : 19;
    form.DescriptionFields.clear();
    form.LabelHelpIds.clear();

    // Three columns in the description panel. The first holds the naming
    // fields, the notes, the chemical reactions, cap and flesh; the other
    // two the remaining fields at an even pitch, kept above the DONE and
    // CANCEL buttons at the panel's lower right.
    constexpr std::int16_t kColumnLeft[] = {120, 3300, 6480};
    constexpr std::int16_t kColumnWidth[] = {3060, 3060, 3100};
    struct Slot { std::int16_t labelTop, fieldTop, fieldHeight; };
    const Slot kFirst[] = {{120, 360, 315},   {780, 1020, 600},  {1740, 1980, 900}, {3000, 3240, 1500},
                           {4860, 5100, 600}, {5820, 6060, 900}, {7080, 7320, 1000}};
    auto even = [](int j) { return Slot{static_cast<std::int16_t>(120 + j * 985),
                                        static_cast<std::int16_t>(360 + j * 985), 640}; };
    for (int k = 0; k < count; ++k) {
        DescriptionFieldDefinition f;
        f.Caption = gilled ? kGilled[k] : kOthers[k];
        int column;
        Slot s;
        if (k <= 6) {
            column = 0;
            s = kFirst[k];
        } else if (gilled) {
            column = k <= 13 ? 1 : 2;
            s = even(k <= 13 ? k - 7 : k - 14);
        } else if (k <= 11) {
            // Field 7 on top, 8 below it with room for forms that relabel
            // and move them; 9..11 at an even pitch.
            column = 1;
            const Slot kSecond[] = {{120, 360, 1920}, {2400, 2640, 1935}, {4700, 4940, 700},
                                    {5760, 6000, 700}, {6820, 7060, 600}};
            s = kSecond[k - 7];
        } else {
            column = 2;
            s = even(k - 12);
        }
        f.Label = {kColumnLeft[column], s.labelTop, kColumnWidth[column], 240};
        f.Field = {kColumnLeft[column], s.fieldTop, kColumnWidth[column], s.fieldHeight};
        form.DescriptionFields.push_back(std::move(f));
        // Default help topics: the gilled labels have their own index; the
        // others are mapped so that one topic names one subject everywhere.
        std::int16_t topic;
        if (gilled || k <= 6) topic = static_cast<std::int16_t>(k);
        else if (k == 7) topic = 22;
        else if (k == 8) topic = 9;
        else if (k <= 17) topic = static_cast<std::int16_t>(k + 2);
        else topic = 21;
        form.LabelHelpIds.push_back(topic);
    }
}

}  // namespace entryforms::defs::detail
