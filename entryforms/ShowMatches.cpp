// SHOW MATCHES, the Enter handlers of the three filter boxes and the species
// navigation arrows.
#include <algorithm>

#include "entryforms/Framework.h"
#include "platform/Text.h"
#include "store/TextHelpers.h"

namespace entryforms {

using matching::EntryFormControls;
using matching::Named;
using matching::size;

namespace {

std::size_t U(int i) { return static_cast<std::size_t>(i); }

// A typed name without quotes and leading blanks.
std::string TrimTyped(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '\'' && c != '"') out += c;
    return store::TrimLeadingSpaces(out);
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool StartsWithUpper(std::string_view text, std::string_view prefix) {
    return StartsWith(platform::UpperCase(text), platform::UpperCase(prefix));
}

std::string GenusOf(const std::string& displayName) {
    const std::string name = store::TrimLeadingSpaces(displayName);
    return name.substr(0, name.find(' '));
}

}  // namespace

void Framework::ShowMatches() {
    matching::MatchState& match = program_.match;
    store::CategoryState& category = program_.category;
    const FormDesign& design = Design();
    EntryFormControls& form = Form();

    // A new match makes every species a candidate again. The flags of the
    // match on show are handed to the engine as the undo copy: Undo Last
    // Match must bring that match back, not the reset candidates.
    const bool newMatch = program_.main.RefiningMatch == 0;
    if (newMatch) {
        match.PendingUndoFlags = match.MatchFlags;
        match.PendingUndoPercent = match.MatchPercent;
        match.PendingUndoTaken = true;
        std::fill(match.MatchFlags.begin(), match.MatchFlags.end(), std::int16_t{1});
        host_.SetMenuEnabled("mnuSorvantaUndoLastMatch", false);
        host_.SetMenuEnabled("mnuSorvantaRevertToGenusOnly", false);
    }
    if (form.Value(Named("SSTab1")) != 0) form.SetValue(Named("SSTab1"), 0);

    for (int j = 0; j < design.MeasurementCount() / 2; ++j) {
        const int a = 2 * j, b = 2 * j + 1;
        if (form.Text(size(a)).empty()) SetSizeText(a, "0");
        if (form.Text(size(b)).empty()) SetSizeText(b, "0");
        if (form.Text(size(a)) == "0") SetSizeText(a, form.Text(size(b)));
        else if (form.Text(size(b)) == "0") SetSizeText(b, form.Text(size(a)));
    }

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

    const std::string family = TrimTyped(form.Text(Named("TextFamily")));
    if (!family.empty()) {
        for (const std::string& f : category.FamilyOfSpecies) {
            const std::string name = store::TrimLeadingSpaces(f);
            if (StartsWithUpper(name, family)) {
                form.SetText(Named("TextFamily"), kWillShowOnly + name);
                match.FamilyFilter = name;
                break;
            }
        }
    }
    const std::string genus = TrimTyped(form.Text(Named("TextSpecies")));
    if (!genus.empty()) {
        for (const std::string& n : category.LatinNames) {
            if (StartsWithUpper(store::TrimLeadingSpaces(n), genus)) {
                match.GenusFilter = GenusOf(n);
                form.SetText(Named("TextSpecies"), kWillShowOnly + match.GenusFilter);
                break;
            }
        }
    }
    if (!StartsWith(form.Text(Named("TextFamily")), "Will ")) {
        match.FamilyFilter.clear();
        form.SetText(Named("TextFamily"), kFamilyHint);
    }
    if (!StartsWith(form.Text(Named("TextSpecies")), "Will ")) {
        match.GenusFilter.clear();
        form.SetText(Named("TextSpecies"), kGenusHint);
    }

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
        std::string t = form.Text(Named("TextSpecies"));
        if (StartsWith(t, kWillShowOnly)) t = t.substr(std::string_view(kWillShowOnly).size());
        t = TrimTyped(t);
        if (t.empty()) {
            form.SetText(Named("TextSpecies"), kGenusHint);
        } else {
            const std::string key1 = std::string(1, platform::UpperCaseChar(t[0])) + platform::LowerCase(t.substr(1));
            for (const std::string& n : category.LatinNames) {
                if (StartsWith(store::TrimLeadingSpaces(n), key1)) {
                    match.GenusFilter = GenusOf(n);
                    form.SetText(Named("TextSpecies"), kWillShowOnly + match.GenusFilter);
                    break;
                }
            }
        }
        if (!StartsWith(form.Text(Named("TextSpecies")), "Will ")) {
            match.GenusFilter.clear();
            form.SetText(Named("TextSpecies"), kGenusHint);
        }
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
    std::string t = form.Text(Named("TextFamily"));
    if (StartsWith(t, kWillShowOnly)) t = t.substr(std::string_view(kWillShowOnly).size());
    t = TrimTyped(t);
    if (t.empty()) {
        form.SetText(Named("TextFamily"), kFamilyHint);
    } else {
        for (const std::string& f : program_.category.FamilyOfSpecies) {
            const std::string name = store::TrimLeadingSpaces(f);
            if (StartsWithUpper(name, t)) {
                form.SetText(Named("TextFamily"), kWillShowOnly + name);
                match.FamilyFilter = name;
                break;
            }
        }
    }
    if (!StartsWith(form.Text(Named("TextFamily")), "Will ")) {
        match.FamilyFilter.clear();
        form.SetText(Named("TextFamily"), kFamilyHint);
    }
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

void Framework::SelectSpeciesText() { Form().SelectAll(Named("TextSpecies")); }
void Framework::SelectSearchText() { Form().SelectAll(Named("TextSearch")); }
void Framework::SelectFamilyText() { Form().SelectAll(Named("TextFamily")); }

void Framework::NavigateTo(int row) {
    store::MainState& main = program_.main;
    matching::MatchState& match = program_.match;
    host_.SetListIndex(row);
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
