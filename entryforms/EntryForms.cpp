/*
 * Looks up facts in a form's design and manages the life of each category's form: built on demand,
 * reset in place, parked for reuse or destroyed. Two tables indexed by category carry this, one
 * for loaded forms and one for windows that were unloaded but kept. Discard moves a form from the
 * first to the second when its window agrees, and Build tries the parked one before calling the
 * builder. Headless forms get their design state from WriteDesignValues, whether new or reset.
 * Events are detached before a form is reset or parked, so the caller attaches them again
 * afterwards.
 */
#include "entryforms/EntryForms.h"

#include <algorithm>

#include "entryforms/CaptionColour.h"

namespace entryforms {

// The binary search relies on GoodCharacters being in ascending order; an unsorted list would miss
// members without any error.
bool FormDesign::IsGood(int character) const {
    return std::binary_search(GoodCharacters.begin(), GoodCharacters.end(), character);
}

// Both ends of a range count as inside: a range 4 to 6 holds 4, 5 and 6.
bool FrameDesign::Holds(int character) const {
    for (const defs::CharacterRange& r : Ranges)
        if (character >= r.First && character <= r.Last) return true;
    return false;
}

// Follows the order of Ranges and neither sorts nor drops duplicates, so ranges 8 to 9 and 2 to 3
// give 8, 9, 2, 3.
std::vector<int> FrameDesign::Characters() const {
    std::vector<int> list;
    for (const defs::CharacterRange& r : Ranges)
        for (int i = r.First; i <= r.Last; ++i) list.push_back(i);
    return list;
}

// The pointer refers into this design's own SwatchGrids, so it must not outlive the design or a
// change to that vector. Null means the frame has no grid.
const SwatchGrid* FormDesign::GridOfFrame(int frame) const {
    for (const SwatchGrid& grid : SwatchGrids)
        if (grid.FrameIndex == frame) return &grid;
    return nullptr;
}

// An entry in LabelHelpIds wins; a k beyond that list falls through to the defaults. Outside the
// gilled category these shift after 6: 7 gives 22, 8 gives 9, 9 gives 11, 17 gives 19, and 18 or
// more gives 21.
int FormDesign::LabelHelpTopic(int k) const {
    if (k >= 0 && k < static_cast<int>(LabelHelpIds.size())) return LabelHelpIds[static_cast<std::size_t>(k)];
    if (Category == store::kGilled) return k;
    if (k <= 6) return k;
    if (k == 7) return 22;
    if (k == 8) return 9;
    if (k <= 17) return k + 2;
    return 21;
}

EntryForms::EntryForms(DesignProvider designs, Builder builder)
    : designs_(std::move(designs)), builder_(std::move(builder)) {}

EntryForms::Builder EntryForms::HeadlessBuilder() {
    return [](const FormDesign& design) {
        auto* form = new entryforms::HeadlessEntryForm;
        WriteDesignValues(*form, design);
        return FormPtr(form, [](EntryFormControls* p) { delete p; });
    };
}

// Asks the provider once per category and then serves the stored copy. Map nodes don't move, so a
// returned reference stays valid while other categories are added.
const FormDesign& EntryForms::Design(store::CategoryIndex category) {
    auto it = designCache_.find(category);
    if (it == designCache_.end()) it = designCache_.emplace(category, designs_(category)).first;
    return it->second;
}

bool EntryForms::IsLoaded(store::CategoryIndex category) const {
    return forms_.at(static_cast<std::size_t>(category)) != nullptr;
}

EntryFormControls* EntryForms::Loaded(store::CategoryIndex category) const {
    return forms_.at(static_cast<std::size_t>(category)).get();
}

// The parked form leaves its table before it is tried. If it can't be reset, it is destroyed at
// the end of the if statement, before the builder runs.
EntryFormControls& EntryForms::Build(store::CategoryIndex category) {
    FormPtr& slot = forms_.at(static_cast<std::size_t>(category));
    if (FormPtr parked = std::move(parked_.at(static_cast<std::size_t>(category)))) {
        if (auto* window = dynamic_cast<FormWindow*>(parked.get()); window && window->ResetToDesign()) {
            slot = std::move(parked);
            return *slot;
        }
    }
    slot = builder_(Design(category));
    return *slot;
}

// Take empties the slot first, so the category already counts as unloaded while the window parks.
// A form that isn't parked is destroyed on return.
void EntryForms::Discard(store::CategoryIndex category) {
    FormPtr form = Take(category);
    if (!form) return;
    form->SetEvents(nullptr);
    if (auto* window = dynamic_cast<FormWindow*>(form.get()); window && window->Park())
        parked_.at(static_cast<std::size_t>(category)) = std::move(form);
}

EntryFormControls& EntryForms::Reset(store::CategoryIndex category) {
    FormPtr& slot = forms_.at(static_cast<std::size_t>(category));
    if (!slot) return Build(category);
    // Writing design values would otherwise raise Click and Change in the framework for each value
    // that differs. Clear does not detach the receiver itself.
    slot->SetEvents(nullptr);
    if (auto* headless = dynamic_cast<entryforms::HeadlessEntryForm*>(slot.get())) {
        headless->Clear();
        WriteDesignValues(*headless, Design(category));
        return *slot;
    }
    if (auto* window = dynamic_cast<FormWindow*>(slot.get()); window && window->ResetToDesign()) return *slot;
    // The old form stays in its slot until the new one is assigned over it, so references to the
    // old one end here.
    return Build(category);
}

// Leaves the slot null, but the events stay attached to the form handed over.
EntryForms::FormPtr EntryForms::Take(store::CategoryIndex category) {
    return std::move(forms_.at(static_cast<std::size_t>(category)));
}

void WriteDesignValues(EntryFormControls& form, const FormDesign& design) {
    form.SetText(Named("Form"), design.Caption);
    for (int i = 0; i < design.CharacterCount(); ++i) {
        form.SetText(check(i), design.Characters[static_cast<std::size_t>(i)]);
        form.SetValue(check(i), 0);
        form.SetForeColour(check(i), CaptionColour::Black);
    }
    for (const FrameDesign& frame : design.Frames) form.SetText({"Frame", frame.Index}, frame.Caption);
    for (std::size_t t = 0; t < design.TabCaptions.size(); ++t)
        form.SetText({"TabCaption", static_cast<int>(t)}, design.TabCaptions[t]);
    for (int k = 0; k < design.MeasurementCount(); ++k) {
        const SizeBoxDesign& box = design.SizeBoxes[static_cast<std::size_t>(k)];
        form.SetText(size(k), "0");
        form.SetText({"LabelAbove", k}, box.Label);
        form.SetForeColour({"LabelAbove", k}, CaptionColour::Black);
        form.SetText({"Cm", k}, box.Unit);
        // Each size box k owns two spin buttons, the even index down and the odd one up: box 3 has
        // 6 and 7.
        form.SetText({"cmdChangeNum", 2 * k}, "<");
        form.SetText({"cmdChangeNum", 2 * k + 1}, ">");
    }
    for (std::size_t k = 0; k < design.DescriptionFields.size(); ++k) {
        form.SetText({"lblAddSpeciesLabel", static_cast<int>(k)}, design.DescriptionFields[k].Caption);
        form.SetVisible({"lblAddSpeciesLabel", static_cast<int>(k)}, design.DescriptionFields[k].Visible);
        form.SetVisible({"txtAddSpeciesText", static_cast<int>(k)}, design.DescriptionFields[k].Visible);
    }
    const std::pair<const char*, const char*> texts[] = {
        {"PercentMatch", kPercentDesignText},
        {"PercentMatchDown", "<"},
        {"PercentMatchUp", ">"},
        {"lblPercent", "% Match desired"},
        {"cmdRequired", "Required"},
        {"cmdNegative", "Never"},
        {"cmdLinkOr", "Link Or"},
        {"cmdLinkAnd", "Link And"},
        {"TextSpecies", "Text1"},
        {"TextFamily", ""},
        {"TextSearch", ""},
        {"chkWholeWord", "WW"},
        {"chkMatchCase", "MC"},
        {"cmdTextSpeciesStart", "|<"},
        {"cmdTextSpeciesPrevious", "<"},
        {"cmdTextSpeciesNext", ">"},
        {"cmdTextSpeciesEnd", ">|"},
        {"cmdShowMatches", "  SHOW   MATCHES"},
        {"cmdUndoChanges", "  UNDO CHANGES"},
        {"cmdAddFieldsDone", "DONE"},
        {"cmdAddFieldsCancel", "CANCEL"},
        {"lblChoose", ""},
        {"lblLoading", "Loading information from file"},
        {"Label1", "SPORE SIZE"},
        {"mnuContextHelpWhatsThis", "What's This?"},
    };
    for (const auto& [name, text] : texts) form.SetText(Named(name), text);
    form.SetText(Named("cmdSaveChanges"), design.SaveChangesCaption);
    form.SetText(Named("mnuContextHelp"), design.ContextMenuCaption);
    // The edit panel and its buttons show only in the edit modes.
    for (const char* name : {"Frame4", "cmdSaveChanges", "cmdUndoChanges", "cmdAddFieldsDone", "cmdAddFieldsCancel",
                             "shape2", "shape3", "Shape5", "Shape6", "lblLoading"})
        form.SetVisible(Named(name), false);
    form.SetEnabled(Named("Timer2"), false);
}

}  // namespace entryforms
