// SHOW MATCHES, the Enter handlers of the three filter boxes and the species
// navigation arrows.
#include <algorithm>
#include <array>
#include <cmath>

#include "entryforms/Framework.h"
#include "matching/MatchRun.h"
#include "platform/Text.h"
#include "store/TextHelpers.h"

namespace entryforms {

namespace {

// A typed name without quotes and leading blanks.
std::string TrimTyped(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '\'' && c != '"') out += c;
    return store::TrimLeadingSpaces(out);
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Letter case aside; the letters are compared one by one, so a long name
// is never upper-cased whole for a short prefix.
bool StartsWithUpper(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (platform::UpperCaseChar(text[i]) != platform::UpperCaseChar(prefix[i])) return false;
    return true;
}

// The name typed in the family or genus box, without the text an earlier
// Enter left there, quotes and leading blanks.
std::string TypedFilterName(std::string t) {
    if (StartsWith(t, kWillShowOnly)) t = t.substr(std::string_view(kWillShowOnly).size());
    return TrimTyped(t);
}

// The name typed into a filter box for SHOW MATCHES. A box showing its hint
// or the species prompt is empty, and one naming the filter an earlier Enter
// set holds no new name: looking those words up among every name of the
// category costs a pass over them all and finds nothing a user typed.
std::string NameTypedForMatch(const std::string& t, const char* hint) {
    if (t == hint || t == kEnterSpeciesName || StartsWith(t, kWillShowOnly)) return {};
    return TrimTyped(t);
}

std::string GenusOf(const std::string& displayName) {
    const std::string name = store::TrimLeadingSpaces(displayName);
    return name.substr(0, name.find(' '));
}

// The first family of the category that `matches`: the family box names it
// and it becomes the family filter. False when none matches.
template <class Matches>
bool FindFamily(std::string& box, matching::MatchState& match, const std::vector<std::string>& families,
                Matches matches) {
    for (const std::string& f : families) {
        const std::string name = store::TrimLeadingSpaces(f);
        if (matches(name)) {
            box = kWillShowOnly + name;
            match.FamilyFilter = name;
            return true;
        }
    }
    return false;
}

// The genus of the first species name that `matches`: it becomes the genus
// filter and the species box names it. False when none matches.
template <class Matches>
bool FindGenus(std::string& box, matching::MatchState& match, const std::vector<std::string>& latinNames,
               Matches matches) {
    for (const std::string& n : latinNames) {
        if (matches(store::TrimLeadingSpaces(n))) {
            match.GenusFilter = GenusOf(n);
            box = kWillShowOnly + match.GenusFilter;
            return true;
        }
    }
    return false;
}

// A family or genus box that names no filter shows its hint, and the filter
// is cleared.
void KeepFamilyOrHint(std::string& box, matching::MatchState& match) {
    if (StartsWith(box, "Will ")) return;
    match.FamilyFilter.clear();
    box = kFamilyHint;
}

void KeepGenusOrHint(std::string& box, matching::MatchState& match) {
    if (StartsWith(box, "Will ")) return;
    match.GenusFilter.clear();
    box = kGenusHint;
}

// What SHOW MATCHES makes of the three filter boxes: the word box's text
// becomes the search text, a name typed in the family or genus box is
// looked up and becomes its filter, and a box without one shows its hint.
void SettleFilterBoxes(matching::MatchCriteria& boxes, matching::MatchState& match,
                       const store::CategoryState& category) {
    const std::string word = boxes.TextSearch;
    const std::string with = kWillShowWith;
    if (word.empty()) {
        match.SearchText.clear();
        boxes.TextSearch = kSearchHint;
    } else if (word == kSearchHint) {
        match.SearchText.clear();
    } else if (const std::size_t at = word.find(with); at != std::string::npos) {
        if (at == 0) match.SearchText = word.substr(with.size());
    } else {
        match.SearchText = word;
        boxes.TextSearch = with + word;
    }

    const std::string family = NameTypedForMatch(boxes.TextFamily, kFamilyHint);
    if (!family.empty())
        FindFamily(boxes.TextFamily, match, category.FamilyOfSpecies,
                   [&](const std::string& name) { return StartsWithUpper(name, family); });
    const std::string genus = NameTypedForMatch(boxes.TextSpecies, kGenusHint);
    if (!genus.empty())
        FindGenus(boxes.TextSpecies, match, category.LatinNames,
                  [&](const std::string& name) { return StartsWithUpper(name, genus); });
    KeepFamilyOrHint(boxes.TextFamily, match);
    KeepGenusOrHint(boxes.TextSpecies, match);
}

}  // namespace

void Framework::BeginMatch() {
    // A new match makes every species a candidate again. The flags of the
    // match on show are kept as the undo copy: Undo Last Match must bring
    // that match back, not the reset candidates.
    if (matching::ResetCandidatesForNewMatch(program_)) {
        host_.SetMenuEnabled("mnuSorvantaUndoLastMatch", false);
        host_.SetMenuEnabled("mnuSorvantaRevertToGenusOnly", false);
    }
}

matching::MatchCriteria Framework::ReadCriteria() {
    const FormDesign& design = Design();
    const EntryFormControls& form = Form();
    // The marks the character clicks set, with what the controls hold now.
    matching::MatchCriteria criteria = program_.match.WorkingCriteria;
    for (int i = 0; i < matching::kCharacters; ++i)
        criteria.Checked[U(i)] = i < design.CharacterCount() ? form.Value(check(i)) : 0;
    for (int k = 0; k < design.MeasurementCount() && k < matching::kBoxes; ++k)
        criteria.SizeText[U(k)] = form.Text(size(k));
    criteria.TextSearch = form.Text(Named("TextSearch"));
    criteria.TextFamily = form.Text(Named("TextFamily"));
    criteria.TextSpecies = form.Text(Named("TextSpecies"));
    criteria.WholeWord = form.Value(Named("chkWholeWord"));
    criteria.MatchCase = form.Value(Named("chkMatchCase"));
    return criteria;
}

void Framework::ShowMatches() {
    EntryFormControls& form = Form();
    BeginMatch();
    if (form.Value(Named("SSTab1")) != 0) form.SetValue(Named("SSTab1"), 0);

    // The pairs' tidying is written through the form, so that it raises
    // the box's Change; a box it leaves as it was is not written.
    const int measurements = std::min(Design().MeasurementCount(), matching::kBoxes);
    std::array<std::string, matching::kBoxes> typed, tidy;
    for (int k = 0; k < measurements; ++k) typed[U(k)] = form.Text(size(k));
    tidy = typed;
    matching::NormaliseSizePairs(tidy, measurements);
    for (int k = 0; k < measurements; ++k)
        if (tidy[U(k)] != typed[U(k)]) SetSizeText(k, tidy[U(k)]);

    matching::MatchCriteria boxes;
    boxes.TextSearch = form.Text(Named("TextSearch"));
    boxes.TextFamily = form.Text(Named("TextFamily"));
    boxes.TextSpecies = form.Text(Named("TextSpecies"));
    SettleFilterBoxes(boxes, program_.match, program_.category);
    form.SetText(Named("TextSearch"), boxes.TextSearch);
    form.SetText(Named("TextFamily"), boxes.TextFamily);
    form.SetText(Named("TextSpecies"), boxes.TextSpecies);
    host_.ParseSearchText();

    RunMatchOnForm(ReadCriteria());

    host_.UnloadFindBox();
    UnloadForm();
}

void Framework::RunMatchOnForm(const matching::MatchCriteria& criteria) {
    EntryFormControls& form = Form();
    const bool other = Design().IsOther();
    const std::string typed = other ? std::string() : form.Text(Named("PercentMatch"));

    // The run's progress bar: lower on the compact layout of a small screen.
    // A form scaled down to fit a low work area is shorter than the bar's
    // place: the bar then keeps its distance from the form's bottom edge.
    const ControlRef track = Named("shape2"), fill = Named("shape3");
    const float scale = state_.ScreenScale;
    const bool compact = scale == 0.8f && state_.LargeScreen == 0;
    const int top = compact ? 6725 : std::min(8200, static_cast<int>(std::lround(9000.0f * scale)) - 800);
    for (const ControlRef& c : {track, fill}) {
        form.SetTop(c, top);
        if (compact) form.SetLeft(c, 225);
        form.SetVisible(c, true);
    }
    form.SetFillFraction(fill, 0.0);

    const std::optional<int> used =
        host_.MatchSpecies(criteria, typed, false, [&form, fill](double f) { form.SetFillFraction(fill, f); });
    if (!used) return;
    // The percent box shows the threshold the match was made at when the
    // run changed what was typed (a number above 100, no number, lowered).
    if (!other && matching::ParsePercentText(typed) != *used) form.SetText(Named("PercentMatch"), std::to_string(*used));
    form.SetVisible(track, false);
    form.SetVisible(fill, false);
}

void Framework::Rematch(const matching::MatchCriteria& criteria, const std::string& percentText, bool reduce) {
    // A mode button pressed but never used must not turn the kept ticks into
    // Required, Never or linked characters.
    state_.DisarmClickModes();
    UnloadForm();
    matching::MatchState& match = program_.match;
    match.WorkingCriteria = criteria;
    BeginMatch();
    matching::MatchCriteria kept = criteria;
    matching::NormaliseSizePairs(kept.SizeText, Design().MeasurementCount());
    SettleFilterBoxes(kept, match, program_.category);
    host_.ParseSearchText();
    host_.MatchSpecies(kept, Design().IsOther() ? std::string() : percentText, reduce, {});
    host_.UnloadFindBox();
}

void Framework::RematchLastMatch() {
    const matching::MatchCriteria& last = program_.match.LastMatchCriteria;
    Rematch(last, std::to_string(last.PercentMatch), false);
}

void Framework::RevertToGenusOnly(std::string genus) {
    ClearMatchEntry();
    // What SHOW MATCHES reads off a new form with only the genus typed.
    matching::MatchCriteria criteria;
    criteria.TextSearch = kSearchHint;
    criteria.TextFamily = kFamilyHint;
    criteria.TextSpecies = std::move(genus);
    Rematch(criteria, "100", false);
}

void Framework::SpeciesBoxKeyPress(int& key) {
    if (key != kEnterKey) return;
    const std::int16_t mode = program_.match.EntryMode;
    EntryFormControls& form = Form();
    matching::MatchState& match = program_.match;
    const store::CategoryState& category = program_.category;
    if (mode == matching::Identify) {
        std::string box = form.Text(Named("TextSpecies"));
        const std::string t = TypedFilterName(box);
        if (t.empty()) {
            box = kGenusHint;
        } else {
            const std::string key1 = std::string(1, platform::UpperCaseChar(t[0])) + platform::LowerCase(t.substr(1));
            if (!FindGenus(box, match, category.LatinNames,
                           [&](const std::string& name) { return StartsWith(name, key1); })) {
                match.GenusFilter.clear();
                RefuseUnknownFilterName("genus", "TextSpecies", t);
                return;
            }
        }
        KeepGenusOrHint(box, match);
        form.SetText(Named("TextSpecies"), box);
        return;
    }
    if (mode != matching::ShowCharacters && mode != matching::ChangeCharacters) return;
    matching::MainState& main = program_.main;
    main.CurrentSpeciesName = form.Text(Named("TextSpecies"));
    const int rows = host_.ListCount();
    for (int row = 0; row < rows; ++row) {
        if (!StartsWithUpper(host_.ListText(row), main.CurrentSpeciesName)) continue;
        // In the editing mode the species box steps like the arrows: the
        // edit stays open and keeps its mode.
        session_.StepSpecies(mode);
        if (row < static_cast<int>(main.ListItemSpecies.size())) main.CurrentSpecies = main.ListItemSpecies[U(row)];
        host_.SetListIndex(row);
        match.EntryMode = matching::Inert;
        LoadSpeciesIntoForm();
        ColourMatchedCharacters();
        match.EntryMode = mode;
        return;
    }
}

void Framework::FamilyBoxKeyPress(int& key) {
    if (key != kEnterKey || program_.match.EntryMode != matching::Identify) return;
    EntryFormControls& form = Form();
    matching::MatchState& match = program_.match;
    std::string box = form.Text(Named("TextFamily"));
    const std::string t = TypedFilterName(box);
    if (t.empty()) {
        box = kFamilyHint;
    } else if (!FindFamily(box, match, program_.category.FamilyOfSpecies,
                           [&](const std::string& name) { return StartsWithUpper(name, t); })) {
        match.FamilyFilter.clear();
        RefuseUnknownFilterName("family", "TextFamily", t);
        return;
    }
    KeepFamilyOrHint(box, match);
    form.SetText(Named("TextFamily"), box);
}

void Framework::SearchBoxKeyPress(int& key) {
    if (key != kEnterKey || program_.match.EntryMode != matching::Identify) return;
    EntryFormControls& form = Form();
    matching::MatchState& match = program_.match;
    const std::string t = form.Text(Named("TextSearch"));
    if (t.empty()) {
        match.SearchText.clear();
        form.SetText(Named("TextSearch"), kSearchHint);
    } else if (t == kSearchHint) {
        match.SearchText.clear();
    } else if (StartsWith(t, kWillShowWith)) {
        match.SearchText = t.substr(std::string_view(kWillShowWith).size());
    } else {
        match.SearchText = t;
        form.SetText(Named("TextSearch"), kWillShowWith + t);
    }
}

// A name that no species of the category carries: the user hears so, and
// the box keeps the typed name, selected, to be corrected or typed over.
void Framework::RefuseUnknownFilterName(const std::string& what, const char* box, const std::string& typed) {
    prompter_.MsgBox("No " + what + " in this category begins with \"" + typed + "\".", platform::Buttons::Ok, {},
                     platform::Icon::Information);
    Form().SetText(Named(box), typed);
    Form().SelectAll(Named(box));
}

void Framework::SelectSpeciesText() { Form().SelectAll(Named("TextSpecies")); }
void Framework::SelectSearchText() { Form().SelectAll(Named("TextSearch")); }
void Framework::SelectFamilyText() { Form().SelectAll(Named("TextFamily")); }

void Framework::NavigateTo(int row) {
    store::MainState& main = program_.main;
    matching::MatchState& match = program_.match;
    host_.SetListIndex(row);
    // The pick was refused (a save of the species being edited failed): the
    // form keeps that species and its edits.
    if (host_.ListIndex() != row) return;
    if (main.CurrentSpecies >= 0 && main.CurrentSpecies < static_cast<int>(program_.category.LatinNames.size()))
        Form().SetText(Named("TextSpecies"), program_.category.LatinNames[U(main.CurrentSpecies)]);
    const std::int16_t mode = match.EntryMode;
    if (mode == matching::ShowCharacters) match.EntryMode = matching::Inert;
    LoadSpeciesIntoForm();
    match.EntryMode = mode;
    if (mode == matching::ShowCharacters) ColourMatchedCharacters();
}

void Framework::FirstSpecies() {
    session_.StepSpecies(program_.match.EntryMode);
    if (host_.ListIndex() <= 0) return host_.Beep();
    NavigateTo(0);
}

void Framework::PreviousSpecies() {
    session_.StepSpecies(program_.match.EntryMode);
    const int r = host_.ListIndex();
    if (r <= 0) return host_.Beep();
    NavigateTo(r - 1);
}

void Framework::NextSpecies() {
    session_.StepSpecies(program_.match.EntryMode);
    const int r = host_.ListIndex(), n = host_.ListCount();
    if (r >= n - 1) return host_.Beep();
    NavigateTo(r + 1);
}

void Framework::LastSpecies() {
    session_.StepSpecies(program_.match.EntryMode);
    const int r = host_.ListIndex(), n = host_.ListCount();
    if (r >= n - 1) return host_.Beep();
    NavigateTo(n - 1);
}

}  // namespace entryforms
