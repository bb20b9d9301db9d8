// SHOW MATCHES, the Enter handlers of the three filter boxes and the species
// navigation arrows.
#include <algorithm>

#include "entryforms/Framework.h"
#include "matching/MatchRun.h"
#include "matching/MatchServices.h"
#include "platform/Text.h"
#include "store/TextHelpers.h"

namespace entryforms {

using matching::EntryFormControls;
using matching::Named;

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
std::string TypedFilterName(const EntryFormControls& form, const char* box) {
    std::string t = form.Text(Named(box));
    if (StartsWith(t, kWillShowOnly)) t = t.substr(std::string_view(kWillShowOnly).size());
    return TrimTyped(t);
}

// The name typed into a filter box for SHOW MATCHES. A box showing its hint
// or the species prompt is empty, and one naming the filter an earlier Enter
// set holds no new name: looking those words up among every name of the
// category costs a pass over them all and finds nothing a user typed.
std::string NameTypedForMatch(const EntryFormControls& form, const char* box, const char* hint) {
    const std::string t = form.Text(Named(box));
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
bool FindFamily(EntryFormControls& form, matching::MatchState& match, const std::vector<std::string>& families,
                Matches matches) {
    for (const std::string& f : families) {
        const std::string name = store::TrimLeadingSpaces(f);
        if (matches(name)) {
            form.SetText(Named("TextFamily"), kWillShowOnly + name);
            match.FamilyFilter = name;
            return true;
        }
    }
    return false;
}

// The genus of the first species name that `matches`: it becomes the genus
// filter and the species box names it. False when none matches.
template <class Matches>
bool FindGenus(EntryFormControls& form, matching::MatchState& match, const std::vector<std::string>& latinNames,
               Matches matches) {
    for (const std::string& n : latinNames) {
        if (matches(store::TrimLeadingSpaces(n))) {
            match.GenusFilter = GenusOf(n);
            form.SetText(Named("TextSpecies"), kWillShowOnly + match.GenusFilter);
            return true;
        }
    }
    return false;
}

// A family or genus box that names no filter shows its hint, and the filter
// is cleared.
void KeepFamilyOrHint(EntryFormControls& form, matching::MatchState& match) {
    if (StartsWith(form.Text(Named("TextFamily")), "Will ")) return;
    match.FamilyFilter.clear();
    form.SetText(Named("TextFamily"), kFamilyHint);
}

void KeepGenusOrHint(EntryFormControls& form, matching::MatchState& match) {
    if (StartsWith(form.Text(Named("TextSpecies")), "Will ")) return;
    match.GenusFilter.clear();
    form.SetText(Named("TextSpecies"), kGenusHint);
}

}  // namespace

void Framework::ShowMatches() {
    matching::MatchState& match = program_.match;
    store::CategoryState& category = program_.category;
    EntryFormControls& form = Form();

    // A new match makes every species a candidate again. The flags of the
    // match on show are handed to the engine as the undo copy: Undo Last
    // Match must bring that match back, not the reset candidates.
    if (matching::ResetCandidatesForNewMatch(program_)) {
        host_.SetMenuEnabled(matching::kMnuUndoLastMatch, false);
        host_.SetMenuEnabled(matching::kMnuRevertToGenusOnly, false);
    }
    if (form.Value(Named("SSTab1")) != 0) form.SetValue(Named("SSTab1"), 0);

    matching::NormaliseSizePairs(form, Design().MeasurementCount());

    const std::string word = form.Text(Named("TextSearch"));
    const std::string with = kWillShowWith;
    if (word.empty()) {
        match.SearchText.clear();
        form.SetText(Named("TextSearch"), kSearchHint);
    } else if (word == kSearchHint) {
        match.SearchText.clear();
    } else if (const std::size_t at = word.find(with); at != std::string::npos) {
        if (at == 0) match.SearchText = word.substr(with.size());
    } else {
        match.SearchText = word;
        form.SetText(Named("TextSearch"), with + word);
    }
    host_.ParseSearchText();

    const std::string family = NameTypedForMatch(form, "TextFamily", kFamilyHint);
    if (!family.empty())
        FindFamily(form, match, category.FamilyOfSpecies,
                   [&](const std::string& name) { return StartsWithUpper(name, family); });
    const std::string genus = NameTypedForMatch(form, "TextSpecies", kGenusHint);
    if (!genus.empty())
        FindGenus(form, match, category.LatinNames,
                  [&](const std::string& name) { return StartsWithUpper(name, genus); });
    KeepFamilyOrHint(form, match);
    KeepGenusOrHint(form, match);

    host_.MatchSpecies();

    host_.UnloadFindBox();
    UnloadForm();
}

void Framework::SpeciesBoxKeyPress(int& key) {
    if (key != kEnterKey) return;
    const std::int16_t mode = program_.match.EntryMode;
    EntryFormControls& form = Form();
    matching::MatchState& match = program_.match;
    const store::CategoryState& category = program_.category;
    if (mode == matching::Identify) {
        const std::string t = TypedFilterName(form, "TextSpecies");
        if (t.empty()) {
            form.SetText(Named("TextSpecies"), kGenusHint);
        } else {
            const std::string key1 = std::string(1, platform::UpperCaseChar(t[0])) + platform::LowerCase(t.substr(1));
            if (!FindGenus(form, match, category.LatinNames,
                           [&](const std::string& name) { return StartsWith(name, key1); })) {
                match.GenusFilter.clear();
                RefuseUnknownFilterName("genus", "TextSpecies", t);
                return;
            }
        }
        KeepGenusOrHint(form, match);
        return;
    }
    if (mode != matching::ShowCharacters && mode != matching::ChangeCharacters) return;
    store::MainState& main = program_.main;
    main.CurrentSpeciesName = form.Text(Named("TextSpecies"));
    const int rows = host_.ListCount();
    for (int row = 0; row < rows; ++row) {
        if (!StartsWithUpper(host_.ListText(row), main.CurrentSpeciesName)) continue;
        // In the editing mode the species box steps like the arrows: the
        // edit stays open and keeps its mode.
        if (mode == matching::ChangeCharacters) main.ArrowNavigation = kTrue;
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
    const std::string t = TypedFilterName(form, "TextFamily");
    if (t.empty()) {
        form.SetText(Named("TextFamily"), kFamilyHint);
    } else if (!FindFamily(form, match, program_.category.FamilyOfSpecies,
                           [&](const std::string& name) { return StartsWithUpper(name, t); })) {
        match.FamilyFilter.clear();
        RefuseUnknownFilterName("family", "TextFamily", t);
        return;
    }
    KeepFamilyOrHint(form, match);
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
    if (program_.match.EntryMode == matching::ChangeCharacters) program_.main.ArrowNavigation = kTrue;
    if (host_.ListIndex() <= 0) return host_.Beep();
    NavigateTo(0);
}

void Framework::PreviousSpecies() {
    if (program_.match.EntryMode == matching::ChangeCharacters) program_.main.ArrowNavigation = kTrue;
    const int r = host_.ListIndex();
    if (r <= 0) return host_.Beep();
    NavigateTo(r - 1);
}

void Framework::NextSpecies() {
    if (program_.match.EntryMode == matching::ChangeCharacters) program_.main.ArrowNavigation = kTrue;
    const int r = host_.ListIndex(), n = host_.ListCount();
    if (r >= n - 1) return host_.Beep();
    NavigateTo(r + 1);
}

void Framework::LastSpecies() {
    if (program_.match.EntryMode == matching::ChangeCharacters) program_.main.ArrowNavigation = kTrue;
    const int r = host_.ListIndex(), n = host_.ListCount();
    if (r >= n - 1) return host_.Beep();
    NavigateTo(n - 1);
}

}  // namespace entryforms
