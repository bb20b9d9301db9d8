// The entry form's life (load, unload), its event table, the edit panel,
// the states the form is put in for matching and browsing, context help and
// the Match menu's steps on the form.
#include "entryforms/Framework.h"

#include <charconv>
#include <system_error>

#include "entryforms/CaptionColour.h"
#include "store/ListMode.h"

namespace entryforms {

using matching::FormMode;

namespace {

// Shortest text of a stored measurement: "2.5", "0".
std::string FloatText(float value) {
    // Negative zero compares equal to zero as well, so it also gives "0" and never "-0".
    if (value == 0.0f) return "0";
    char buffer[32];
    // Without a precision argument, to_chars writes the fewest digits that read back as the same
    // float, which fit well within 32 characters. It writes no terminating null, so the string is
    // built from the buffer's start and result.ptr.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// First help line of a category's characters: the characters of every
// category before it; the gilled form shares the veined form's lines.
int CharacterHelpBase(store::CategoryIndex category) {
    if (category == store::kGilled) return 900;
    int base = 0;
    for (store::CategoryIndex c = 0; c < category; ++c) base += store::Category(c).CharacterCount;
    return base;
}

}  // namespace

Framework::Framework(matching::Program& program, FormState& state, editing::EditSession& session, FormHost& host,
                     EntryForms& forms, platform::Prompter& prompter)
    : program_(program), state_(state), session_(session), host_(host), forms_(forms), prompter_(prompter) {}

Framework::~Framework() {
    // The forms belong to forms_, which is only referenced here and may outlive this object. Each
    // loaded form must therefore drop its event pointer to it, or a later click would call into a
    // destroyed object.
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c)
        if (EntryFormControls* form = forms_.Loaded(c)) form->SetEvents(nullptr);
}

const FormDesign& Framework::Design() { return forms_.Design(program_.main.CurrentCategory); }

bool Framework::FormLoaded() const { return forms_.IsLoaded(program_.main.CurrentCategory); }

bool Framework::IsOtherForm() { return Design().IsOther(); }

// Loads on first use, so a mere query through Form() can create a form. Code that must not cause a
// load asks FormLoaded() first, as EntryFormUnload does. The category is read once, so both
// lookups concern the same form even if loading were to touch the current category.
EntryFormControls& Framework::Form() {
    const store::CategoryIndex category = program_.main.CurrentCategory;
    if (EntryFormControls* form = forms_.Loaded(category)) return *form;
    LoadForm(category);
    return *forms_.Loaded(category);
}

void Framework::LoadForm(store::CategoryIndex category) { RunLoadSteps(forms_.Build(category), category); }

// Shared by a first load and by a reset, so both leave the form in the same starting state. It
// takes the form as an argument instead of calling Form(), which would start another load if the
// form were not yet registered.
void Framework::RunLoadSteps(EntryFormControls& form, store::CategoryIndex category) {
    const FormDesign& design = forms_.Design(category);
    // EntryFormLoad: the species box and the word-search options.
    const store::MainState& main = program_.main;
    // A negative CurrentSpecies means that no species is chosen, and the box then shows the
    // prompt.
    form.SetText(Named("TextSpecies"), main.CurrentSpecies < 0 ? kEnterSpeciesName : main.CurrentSpeciesName);
    form.SetText(Named("chkMatchCase"), "Match Case");
    form.SetText(Named("chkWholeWord"), "Whole Word");
    // PositionControls: the unit labels follow the chosen units.
    if (!design.IsOther()) {
        const char* unit = program_.settings.MeasurementUnits == 1 ? "in" : "cm";
        // Both limits are needed: a label is written only if the design has that unit label and a
        // measurement to go with it.
        for (int k = 0; k < design.UnitLabelCount && k < design.MeasurementCount(); ++k)
            form.SetText({"Cm", k}, unit);
    }
    if (design.CopiesTabCaptions) {
        // SetTabs copies every page's caption; the Other form stores only
        // that of its first page.
        const std::size_t copied = design.IsOther() ? 1 : design.TabCaptions.size();
        for (std::size_t t = 0; t < copied && t < design.TabCaptions.size() && t < state_.TabCaptions.size(); ++t)
            state_.TabCaptions[t] = design.TabCaptions[t];
    }
    form.SetValue(Named("SSTab1"), 0);
    // The events are connected last, so that on a newly built form the texts and the tab set above
    // do not arrive here as user input.
    form.SetEvents(this);
}

// While unloading_ is set, UnloadForm and ResetLoadedForm return at once, so a save started by the
// question to the user cannot unload the form a second time underneath these steps. The flag is
// cleared on an exception too; left set, it would block every later unload.
bool Framework::RunUnloadSteps() {
    unloading_ = true;
    bool unload = true;
    try {
        unload = EntryFormUnload();
    } catch (...) {
        unloading_ = false;
        throw;
    }
    unloading_ = false;
    return unload;
}

// True means that the caller may go on: the form is gone, was never loaded, or is already being
// unloaded further up the call stack. False means that the unload steps refused and the form still
// stands with its contents.
bool Framework::UnloadForm() {
    const store::CategoryIndex category = program_.main.CurrentCategory;
    if (!forms_.IsLoaded(category) || unloading_) return true;
    if (!RunUnloadSteps()) return false;
    // Discards the category noted at the start, so the right form goes even if the unload steps
    // changed the current category.
    forms_.Discard(category);
    return true;
}

bool Framework::ResetLoadedForm() {
    const store::CategoryIndex category = program_.main.CurrentCategory;
    if (!forms_.IsLoaded(category) || unloading_) return false;
    // What an unload does for the user (the question to save changes, the
    // end of the show mode) happens as before; only the controls are kept.
    if (!RunUnloadSteps() || !forms_.IsLoaded(category)) return false;
    RunLoadSteps(forms_.Reset(category), category);
    return true;
}

bool Framework::UnloadAllForms() {
    // Only the current category's form goes through the unload steps and can refuse. The others
    // are discarded without a question, and nothing is discarded until the current one has agreed.
    if (!UnloadForm()) return false;
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) forms_.Discard(c);
    return true;
}

void Framework::ShowForm() {
    // A form that is not a FormWindow, as in headless use, is loaded by Form() but not shown.
    if (auto* window = dynamic_cast<FormWindow*>(&Form())) window->ShowModeless();
}

void Framework::Click(const ControlRef& control) {
    // Controls are told apart by name, and the index picks the one within its array. A click on a
    // control with another name is ignored here.
    if (control.name == "check") CharacterClick(control.index);
}

void Framework::Change(const ControlRef& control) {
    if (control.name == "size") SizeChanged(control.index);
    else if (control.name == "txtAddSpeciesText") MarkFieldChanged(control.index);
}

// --- Edit panel and unloading ---

void Framework::CancelAddFields() {
    // CANCEL is the answer already: the unload asks nothing about the fields.
    session_.DescriptionAnswered();
    UnloadForm();
}

bool Framework::SaveAddedFields() {
    // A failed check returns before the session is touched, so the fields stay open for
    // correction.
    if (!host_.ValidateSpeciesFields()) return false;
    // Counts the question about the fields as answered before the save runs, so an unload on the
    // way does not ask it again. The session then learns from EndDescriptionSave whether the save
    // succeeded.
    session_.DescriptionAnswered();
    const bool saved = host_.SaveEditedDescription();
    session_.EndDescriptionSave(saved);
    return saved;
}

void Framework::SaveSpeciesChanges() {
    // If the save fails, the mode and the form stay as they are and the edits are not lost.
    if (!host_.SaveSpeciesCharacters()) return;
    program_.match.EntryMode = matching::Inert;
    UnloadForm();
}

// Nothing is kept for undoing: the form is filled again from the stored values of the current
// species, which overwrite whatever was ticked or typed.
void Framework::UndoSpeciesChanges() { LoadSpeciesIntoForm(); }

bool Framework::EntryFormUnload() {
    // Asked before anything changes, so a refusal leaves the mode, the locks and the session
    // intact.
    if (!host_.PromptSaveChanges()) return false;
    if (program_.match.EntryMode == matching::ShowCharacters && FormLoaded()) {
        EntryFormControls& form = Form();
        const int boxes = Design().MeasurementCount();
        // Each measurement box has two change buttons, so three boxes use buttons 0 to 5.
        for (int b = 0; b < 2 * boxes; ++b) form.SetEnabled({"cmdChangeNum", b}, true);
        for (int k = 0; k < boxes; ++k) form.SetLocked(size(k), false);
    }
    // The read-only show mode ends with its window. Left on, it would undo
    // every box a later rerun of the match puts back (the Match menu's
    // reruns, Reduce %), and the rerun would lose the match's characters.
    if (program_.match.EntryMode == matching::ShowCharacters) program_.match.EntryMode = matching::Inert;
    // So does an edit: with its form gone, a later pick in the results list
    // (which loads the species into a fresh form) must not count as one.
    const std::int16_t mode = program_.match.EntryMode;
    // Identify is left out on purpose of this list: MakeANewMatch sets it before it resets the
    // loaded form and relies on it surviving these steps.
    if (mode == matching::AddSpecies || mode == matching::ChangeCharacters || mode == matching::EditDescription)
        program_.match.EntryMode = matching::Inert;
    session_.Abandon();
    return true;
}

void Framework::UnloadUnlessArrow() {
    if (!session_.UnloadsAfterSettle()) return;
    // The mode is made inert before the unload, so EntryFormUnload no longer sees a show or edit
    // mode.
    program_.match.EntryMode = matching::Inert;
    UnloadForm();
}

void Framework::EnableAllCharacters() {
    EntryFormControls& form = Form();
    for (int i = 0; i < Design().CharacterCount(); ++i) form.SetEnabled(check(i), true);
}

void Framework::MarkFieldChanged(int index) {
    // Change events also arrive when code writes the boxes, so they are ignored unless the fields
    // are open for editing and the index has an entry in the session.
    if (!session_.FieldsOpen() || index < 0 || index >= static_cast<int>(session_.ChangedFields().size())) return;
    // Changed means: differs from what the field was opened with. A text
    // typed and taken back again is no change to save or to ask about.
    const std::size_t k = static_cast<std::size_t>(index);
    // A field without a loaded entry counts as opened empty. With "red" loaded, typing "reds"
    // marks the field and deleting the "s" removes the mark.
    const std::string loaded = k < loadedFields_.size() ? loadedFields_[k] : std::string();
    session_.ChangeField(index, Form().Text({"txtAddSpeciesText", index}) != loaded);
}

// Only disables boxes and never enables one, so it gives the right picture only on a form whose
// boxes are all enabled. GoodCharactersOff is its counterpart.
void Framework::GoodCharactersOn() {
    const FormDesign& design = Design();
    if (design.IsOther()) return;
    EntryFormControls& form = Form();
    for (int i = 0; i < design.CharacterCount(); ++i)
        if (!design.IsGood(i)) form.SetEnabled(check(i), false);
}

void Framework::GoodCharactersOff() {
    if (IsOtherForm()) return;
    EnableAllCharacters();
}

// --- Form states for matching and browsing ---

void Framework::ResetEntryForm() {
    // Hides the controls of all modes; the caller then shows those its own mode needs. Ticks and
    // size texts are not cleared here, so MakeANewMatch resets the loaded form first, and
    // ChangeTheMatch writes the criteria afterwards.
    EntryFormControls& form = Form();
    const FormDesign& design = Design();
    const store::MainState& main = program_.main;
    for (const char* name : {"shape2", "shape3", "Frame4", "cmdLinkOr", "cmdLinkAnd", "cmdRequired", "cmdNegative",
                             "cmdTextSpeciesNext", "cmdTextSpeciesPrevious", "cmdTextSpeciesEnd", "cmdTextSpeciesStart",
                             "TextSearch", "TextFamily", "TextSpecies"})
        form.SetVisible(Named(name), false);
    form.SetLocked(Named("TextSpecies"), false);
    for (const char* name : {"SSTab1", "lblPercent", "PercentMatch", "PercentMatchUp", "PercentMatchDown",
                             "cmdShowMatches", "cmdSaveChanges", "cmdAddFieldsDone", "cmdAddFieldsCancel",
                             "cmdUndoChanges", "lblChoose"})
        form.SetVisible(Named(name), false);
    form.SetText(Named("lblChoose"), "");
    form.SetVisible(Named("chkMatchCase"), false);
    form.SetVisible(Named("chkWholeWord"), false);
    if (!design.IsOther()) {
        const int boxes = design.MeasurementCount();
        for (int b = 0; b < 2 * boxes; ++b) form.SetEnabled({"cmdChangeNum", b}, true);
        for (int k = 0; k < boxes; ++k) form.SetLocked(size(k), false);
        for (std::size_t c = 0; c < design.DescriptionFields.size(); ++c)
            form.SetText({"txtAddSpeciesText", static_cast<int>(c)}, "");
        for (int i = 0; i < design.CharacterCount(); ++i) form.SetForeColour(check(i), CaptionColour::Black);
        for (int k = 0; k < boxes; ++k) form.SetForeColour({"LabelAbove", k}, CaptionColour::Black);
    }
    // In identify mode this box holds the genus filter, so a species name must not be written over
    // it.
    if (program_.match.EntryMode != matching::Identify)
        form.SetText(Named("TextSpecies"), main.CurrentSpecies >= 0 ? main.CurrentSpeciesName : kEnterSpeciesName);
    // Comes after the description boxes are blanked, since their Change events can reach
    // MarkFieldChanged while fields are open.
    session_.ClearFields();
}

void Framework::LoadSpeciesIntoForm() {
    const FormDesign& design = Design();
    EntryFormControls& form = Form();
    store::MainState& main = program_.main;
    const store::CategoryState& category = program_.category;
    // Matching offers only the good characters when the setting is on. In other modes the rest
    // must be enabled again, because an earlier match may have disabled them on this form.
    if (!design.IsOther() && program_.settings.GoodCharactersOnly == kTrue) {
        if (program_.match.EntryMode == matching::Identify) GoodCharactersOn();
        else GoodCharactersOff();
    }
    const std::int16_t mode = program_.match.EntryMode;
    const bool inert = mode == matching::ChangeCharacters || mode == matching::ShowCharacters;
    // Writing the boxes raises the same events as a user's click or typing, and the handlers act
    // by mode. The mode is therefore parked as Inert while the stored values go in and put back at
    // the end; show mode would otherwise undo the ticks.
    if (inert) program_.match.EntryMode = matching::Inert;
    const int species = main.CurrentSpecies;
    if (design.IsOther()) {
        if (species >= 0 && species < static_cast<int>(category.LatinNames.size()))
            form.SetText(Named("TextSpecies"), category.LatinNames[static_cast<std::size_t>(species)]);
    } else if (species < 0 || species >= category.Characters.SpeciesCount()) {
        // Without a valid species row the form is emptied, so it does not keep the previous
        // species' values.
        for (int k = 0; k < design.MeasurementCount(); ++k) form.SetText(size(k), "0");
        for (int i = 0; i < design.CharacterCount(); ++i) form.SetValue(check(i), 0);
    } else {
        for (int k = 0; k < design.MeasurementCount(); ++k) {
            form.SetText(size(k), FloatText(category.Measurements.Get(species, k)));
            form.SetForeColour({"LabelAbove", k}, CaptionColour::Black);
        }
        for (int i = 0; i < design.CharacterCount(); ++i) {
            const std::uint8_t v = category.Characters.Get(species, i);
            form.SetValue(check(i), static_cast<std::int16_t>(v));
            // Only a stored 1 counts as having the character and turns the caption blue; any other
            // value is still put in the box, with a black caption.
            form.SetForeColour(check(i), v == 1 ? CaptionColour::Blue : CaptionColour::Black);
        }
        form.SetText(Named("TextSpecies"), main.CurrentSpeciesName);
    }
    if (inert) program_.match.EntryMode = mode;
}

// Paints over the colours LoadSpeciesIntoForm has just set, so it has to run after it. It applies
// only while the list shows matched species, and only characters ticked in that match are
// recoloured.
void Framework::ColourMatchedCharacters() {
    const store::MainState& main = program_.main;
    if (main.CurrentListMode != store::ListSelectedSpecies || main.CurrentSpecies < 0) return;
    const FormDesign& design = Design();
    if (design.IsOther()) return;
    const store::CategoryState& category = program_.category;
    const int s = main.CurrentSpecies;
    if (s >= category.Characters.SpeciesCount()) return;
    EntryFormControls& form = Form();
    // Checks and never marks both come from the match the list shows.
    const matching::MatchCriteria& last = program_.match.LastMatchCriteria;
    const auto has = [&](int i) { return category.Characters.Get(s, i) == 1; };
    if (last.AnyNever == kTrue) {
        for (int i = 0; i < design.CharacterCount(); ++i) {
            if (last.Checked[static_cast<std::size_t>(i)] != 1) continue;
            const bool never = last.Never[static_cast<std::size_t>(i)] == 1;
            // A character is good when its presence differs from its never mark. Present and not
            // marked never is green, as is absent and marked never; present but marked never is
            // red.
            const bool good = has(i) != never;
            form.SetForeColour(check(i), good ? CaptionColour::MatchedGreen : CaptionColour::UnmatchedRed);
        }
        return;
    }
    for (int i = 0; i < design.CharacterCount(); ++i) {
        if (last.Checked[static_cast<std::size_t>(i)] != 1) continue;
        form.SetForeColour(check(i), has(i) ? CaptionColour::MatchedGreen : CaptionColour::UnmatchedRed);
    }
    // Boxes come in pairs, the even one holding the minimum and the odd one the maximum. Testing k
    // + 1 keeps a last box without a partner out of the loop.
    for (int k = 0; k + 1 < design.MeasurementCount(); k += 2) {
        const auto v = store::ParseSingle(last.SizeValue[static_cast<std::size_t>(k)]);
        // A first box that is empty, not a number or not above zero set no size condition, so the
        // pair keeps its colour.
        if (!v || *v <= 0.0f) continue;
        const float w = store::ParseSingle(last.SizeValue[static_cast<std::size_t>(k + 1)]).value_or(0.0f);
        const float min = category.Measurements.Get(s, k);
        const float max = category.Measurements.Get(s, k + 1);
        bool fits = false;
        // With a stored range of 3 to 8, mode 1 fits a typed 9 (above the maximum) and mode 2 fits
        // a typed 2 (below the minimum). Otherwise the typed range must lie inside the stored one:
        // 4 and 6 fit, 4 and 9 do not. An empty second box counts as 0, so only the first value
        // then decides.
        switch (last.SizeMode[static_cast<std::size_t>(k)]) {
            case 1: fits = *v > max; break;
            case 2: fits = *v < min; break;
            default: fits = *v >= min && w <= max; break;
        }
        const entryforms::Colour colour = fits ? CaptionColour::MatchedGreen : CaptionColour::UnmatchedRed;
        form.SetForeColour({"LabelAbove", k}, colour);
        form.SetForeColour({"LabelAbove", k + 1}, colour);
    }
}

void Framework::ShowSpeciesCharactersMode() {
    if (!host_.PromptSaveChanges()) return;
    ResetEntryForm();
    EntryFormControls& form = Form();
    form.SetVisible(Named("chkMatchCase"), false);
    form.SetVisible(Named("chkWholeWord"), false);
    // Leaves any earlier mode before filling the form. With identify mode still on,
    // LoadSpeciesIntoForm would disable characters instead of enabling them all.
    program_.match.EntryMode = matching::Inert;
    LoadSpeciesIntoForm();
    // Show mode starts only once the boxes are filled, because from then on a change to a box is
    // undone.
    program_.match.EntryMode = matching::ShowCharacters;
    const FormDesign& design = Design();
    if (!design.IsOther()) {
        // These locks last as long as the mode. EntryFormUnload and ResetEntryForm both release
        // them, so a new lock added here needs its release in both.
        for (int b = 0; b < 2 * design.MeasurementCount(); ++b) form.SetEnabled({"cmdChangeNum", b}, false);
        for (int k = 0; k < design.MeasurementCount(); ++k) form.SetLocked(size(k), true);
    }
    ColourMatchedCharacters();
    for (const char* name : {"cmdTextSpeciesStart", "cmdTextSpeciesPrevious", "cmdTextSpeciesNext", "cmdTextSpeciesEnd"})
        form.SetVisible(Named(name), true);
    form.SetValue(Named("SSTab1"), 0);
    form.SetVisible(Named("SSTab1"), true);
    const store::MainState& main = program_.main;
    if (main.CurrentSpecies >= 0 && main.CurrentSpecies < static_cast<int>(program_.category.LatinNames.size()))
        form.SetText(Named("TextSpecies"), program_.category.LatinNames[static_cast<std::size_t>(main.CurrentSpecies)]);
    form.SetVisible(Named("TextSpecies"), true);
    form.SetVisible(Named("lblChoose"), true);
    form.SetText(Named("lblChoose"), design.IsOther()
                                         ? "NO MATCHING DATA IN OTHER CATEGORY.  YOU MAY BROWSE SPECIES"
                                         : "MATCHING DATA (NOT A CHARACTER LIST).  YOU CANNOT CHANGE CHECKBOXES");
    ShowForm();
}

// --- Context help ---

void Framework::CharacterRightClick(int index, int button) {
    if (button != 2) return;
    // The line number is kept as text and read back by ShowWhatsThis when the user picks the menu
    // entry.
    state_.HelpLineIndex = std::to_string(CharacterHelpBase(program_.main.CurrentCategory) + index);
    if (auto* window = dynamic_cast<FormWindow*>(&Form())) window->PopupContextMenu();
}

void Framework::lblAddSpeciesLabel_MouseUp(int index, int button) {
    if (button != 2) return;
    state_.HelpLineIndex = std::to_string(2785 + Design().LabelHelpTopic(index));
    if (auto* window = dynamic_cast<FormWindow*>(&Form())) window->PopupContextMenu();
}

void Framework::ShowWhatsThis() {
    int n = -1;
    const std::string& index = state_.HelpLineIndex;
    // If the text holds no number, from_chars leaves n at -1. That and an index past the end both
    // give an empty line, which ends in the message below instead of a read outside the list.
    std::from_chars(index.data(), index.data() + index.size(), n);
    const auto& lines = state_.ContextHelpLines;
    const std::string line = n >= 0 && n < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(n)] : "";
    const std::size_t found = line.find('\\');
    if (found == std::string::npos) {
        prompter_.MsgBox("No \\ in line " + index, platform::Buttons::Ok);
        return;
    }
    // One character is dropped on each side of the backslash; a backslash at
    // the very start leaves no title.
    const std::string title = found >= 1 ? line.substr(0, found - 1) : std::string();
    const std::string text = found + 2 <= line.size() ? line.substr(found + 2) : std::string();
    prompter_.MsgBox(text, platform::Buttons::Ok, title);
}

// --- Match menu steps ---

void Framework::ShowIdentifyControls() {
    EntryFormControls& form = Form();
    const bool other = IsOtherForm();
    for (const char* name : {"SSTab1", "TextSearch", "TextFamily", "TextSpecies", "chkWholeWord", "chkMatchCase",
                             "cmdShowMatches"})
        form.SetVisible(Named(name), true);
    // The Other form has no percent, link, required or never controls in use, so they stay hidden
    // as ResetEntryForm left them.
    if (!other) {
        for (const char* name : {"lblPercent", "PercentMatch", "PercentMatchUp", "PercentMatchDown", "cmdLinkOr",
                                 "cmdLinkAnd", "cmdRequired", "cmdNegative"})
            form.SetVisible(Named(name), true);
    }
}

void Framework::MakeANewMatch() {
    // Must come first: identify mode is then already on when ResetEntryForm decides whether to
    // write the species box.
    ClearMatchEntry();
    // A new match starts from a clean form: every box unticked, the sizes
    // and texts of the design. A loaded form is put back in that state
    // rather than built again.
    ResetLoadedForm();
    // If no form was loaded, the reset above did nothing and this call loads a new one through
    // Form().
    ResetEntryForm();
    ShowIdentifyControls();
    if (!IsOtherForm()) {
        Form().SetText(Named("PercentMatch"), "100");
        if (program_.settings.GoodCharactersOnly == kTrue) GoodCharactersOn();
    }
    ShowForm();
}

// Touches no form, so RevertToGenusOnly can use it as well. The ticks in WorkingCriteria are left
// alone because ReadCriteria takes them from the form, and LastMatchCriteria is kept so that the
// last match can still be brought back.
void Framework::ClearMatchEntry() {
    matching::MatchState& match = program_.match;
    match.EntryMode = matching::Identify;
    program_.main.RefiningMatch = 0;
    state_.DisarmClickModes();
    state_.ClickGuard = false;
    state_.LinkFirstCharacter = -1;
    match.SizeRequired.fill(0);
    match.GenusFilter.clear();
    match.FamilyFilter.clear();
    match.SearchText.clear();
    matching::MatchCriteria& working = match.WorkingCriteria;
    working.Required.fill(0);
    working.Never.fill(0);
    // No partner is -1 and not 0, since 0 is the index of a real character.
    working.OrPartner.fill(-1);
    working.AndPartner.fill(-1);
    working.AnyRequired = working.AnyNever = working.AnyOr = working.AnyAnd = kFalse;
}

void Framework::ChangeTheMatch() {
    // An armed mode button would turn the ticks put back below into Required, Never or linked
    // characters.
    state_.DisarmClickModes();
    matching::MatchState& match = program_.match;
    match.EntryMode = matching::Identify;
    program_.main.RefiningMatch = 1;
    // The marks are in place before the boxes are ticked, so the click handlers work on this
    // match's criteria and not on leftovers of another.
    match.WorkingCriteria = match.LastMatchCriteria;
    ResetEntryForm();
    const matching::MatchCriteria last = match.LastMatchCriteria;
    const FormDesign& design = Design();
    PutCriteriaOnForm(last);
    // The checks above ran the clicks of identify mode; the marks are the
    // last match's own.
    match.WorkingCriteria = last;
    ColourLastMatch();
    ShowIdentifyControls();
    // Runs after ResetEntryForm and the criteria are on the form, as it only disables boxes and
    // leaves their ticks and colours as they are.
    if (!design.IsOther() && program_.settings.GoodCharactersOnly == kTrue) GoodCharactersOn();
    ShowForm();
}

}  // namespace entryforms
