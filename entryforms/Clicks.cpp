// Character clicks with their armed modes, the arm buttons, the swatch and
// picture presses that toggle boxes, and the last match put back on the form.
#include "entryforms/CaptionColour.h"
#include "entryforms/Framework.h"
#include "entryforms/defs/ClickMaps.h"

namespace entryforms {

void Framework::SetCheckGuarded(int i, std::int16_t value) {
    EntryFormControls& form = Form();
    if (form.Value(check(i)) == value) return;
    // The change raises a Click of its own, which finds the guard and stops.
    state_.ClickGuard = true;
    form.SetValue(check(i), value);
}

void Framework::CharacterClick(int i) {
    host_.UnloadInstructions();
    EntryFormControls& form = Form();
    matching::MatchState& match = program_.match;
    const std::int16_t mode = match.EntryMode;

    if (mode == matching::ShowCharacters) {
        if (state_.ClickGuard) {
            state_.ClickGuard = false;
        } else {
            // Put the user's click back: the shown species' data stay as they are.
            state_.ClickGuard = true;
            form.SetValue(check(i), static_cast<std::int16_t>((form.Value(check(i)) + 1) % 2));
        }
    }
    session_.ChangeCharacters(mode);
    if (mode == matching::AddSpecies || mode == matching::ChangeCharacters) {
        form.SetForeColour(check(i), form.Value(check(i)) == 1 ? CaptionColour::Blue : CaptionColour::Black);
    }
    if (state_.SizeRequiredPending) {
        state_.SizeRequiredPending = false;
        state_.RequiredArmed = kFalse;
    }
    if (mode != matching::Identify) return;
    if (state_.ClickGuard) {
        state_.ClickGuard = false;
        return;
    }
    if (state_.LinkOrArmed) ++state_.LinkOrClicks;
    if (state_.LinkAndArmed) ++state_.LinkAndClicks;

    matching::MatchCriteria& working = match.WorkingCriteria;
    if (form.Value(check(i)) == 0) {
        if (working.OrPartner[U(i)] >= 0) SetCheckGuarded(working.OrPartner[U(i)], 0);
        else if (working.AndPartner[U(i)] >= 0) SetCheckGuarded(working.AndPartner[U(i)], 0);
        const bool armed = state_.RequiredArmed || state_.NeverArmed || state_.LinkOrArmed || state_.LinkAndArmed;
        if (armed) SetCheckGuarded(i, 1);
        ApplyMode(i, true);
    } else {
        ApplyMode(i, false);
    }

    state_.NeverArmed = kFalse;
    if (state_.LinkOrClicks % 2 == 0) state_.LinkOrArmed = kFalse;
    if (state_.LinkAndClicks % 2 == 0) state_.LinkAndArmed = kFalse;
    if (!state_.LinkOrArmed && !state_.LinkAndArmed) state_.RequiredArmed = kFalse;
}

// One row of the transition table. `reChecked`: the user unchecked the box
// (it was checked again when a mode is armed): its old pairs are dissolved.
void Framework::ApplyMode(int i, bool reChecked) {
    matching::MatchCriteria& working = program_.match.WorkingCriteria;
    auto& required = working.Required[U(i)];
    auto& never = working.Never[U(i)];
    const bool req = state_.RequiredArmed != kFalse;

    Colour colour = CaptionColour::Blue;
    int link = 0;  // 1 OR link step, 2 AND link step
    if (req && state_.NeverArmed) {
        colour = CaptionColour::Green;
        required = 1;
        never = 1;
        working.AnyRequired = working.AnyNever = kTrue;
    } else if (req && state_.LinkOrArmed) {
        colour = CaptionColour::Magenta;
        required = 1;
        if (reChecked) never = 0;
        working.AnyRequired = kTrue;
        link = 1;
    } else if (req && state_.LinkAndArmed) {
        colour = CaptionColour::Yellow;
        required = 1;
        if (reChecked) never = 0;
        working.AnyRequired = kTrue;
        link = 2;
    } else if (req) {
        colour = CaptionColour::Cyan;
        required = 1;
        if (reChecked) never = 0;
        working.AnyRequired = kTrue;
    } else if (state_.NeverArmed) {
        colour = CaptionColour::White;
        if (reChecked) required = 0;
        never = 1;
        working.AnyNever = kTrue;
    } else if (state_.LinkOrArmed) {
        colour = reChecked ? CaptionColour::PurpleAgain : CaptionColour::Purple;
        if (reChecked) required = never = 0;
        link = 1;
    } else if (state_.LinkAndArmed) {
        colour = CaptionColour::Orange;
        if (reChecked) required = never = 0;
        link = 2;
    } else {
        colour = reChecked ? CaptionColour::Black : CaptionColour::Blue;
        if (reChecked) required = never = 0;
    }

    if (reChecked) Dissolve(i, colour);
    else Form().SetForeColour(check(i), colour);
    if (link != 0) LinkStep(i, link == 1, reChecked, req);
}

void Framework::Dissolve(int i, Colour colour) {
    EntryFormControls& form = Form();
    form.SetForeColour(check(i), colour);
    matching::MatchCriteria& working = program_.match.WorkingCriteria;
    for (auto* partners : {&working.OrPartner, &working.AndPartner}) {
        const int p = (*partners)[U(i)];
        if (p < 0) continue;
        form.SetForeColour(check(p), CaptionColour::Black);
        (*partners)[U(p)] = -1;
        (*partners)[U(i)] = -1;
        // A box that ends unchecked carries no mark.
        if (form.Value(check(p)) == 0) working.Required[U(p)] = working.Never[U(p)] = 0;
    }
}

void Framework::LinkStep(int i, bool orLink, bool withCancel, bool requiredRow) {
    bool& firstChosen = orLink ? state_.LinkOrFirstChosen : state_.LinkAndFirstChosen;
    Flag& armed = orLink ? state_.LinkOrArmed : state_.LinkAndArmed;
    matching::MatchCriteria& working = program_.match.WorkingCriteria;
    if (!firstChosen) {
        firstChosen = true;
        state_.LinkFirstCharacter = static_cast<std::int16_t>(i);
        return;
    }
    if (withCancel && state_.LinkFirstCharacter == i) {
        Form().SetForeColour(check(i), CaptionColour::Black);
        firstChosen = false;
        armed = kFalse;
        if (requiredRow) state_.RequiredArmed = kFalse;
        working.Required[U(i)] = working.Never[U(i)] = 0;
        SetCheckGuarded(i, 0);
        state_.LinkFirstCharacter = -1;
        return;
    }
    auto& partners = orLink ? working.OrPartner : working.AndPartner;
    const int first = state_.LinkFirstCharacter;
    if (first >= 0) {
        partners[U(first)] = static_cast<std::int16_t>(i);
        partners[U(i)] = static_cast<std::int16_t>(first);
    }
    armed = kFalse;
    (orLink ? working.AnyOr : working.AnyAnd) = kTrue;
}

void Framework::ArmCommon() {
    if ((state_.LinkOrArmed || state_.LinkAndArmed) && state_.LinkFirstCharacter >= 0) {
        Form().SetForeColour(check(state_.LinkFirstCharacter), CaptionColour::Black);
        state_.LinkFirstCharacter = -1;
    }
    state_.LinkOrClicks = state_.LinkAndClicks = 0;
    state_.LinkOrFirstChosen = state_.LinkAndFirstChosen = false;
}

void Framework::ArmRequired() {
    ArmCommon();
    state_.RequiredArmed = kTrue;
}

void Framework::ArmNever() {
    ArmCommon();
    state_.NeverArmed = kTrue;
    state_.LinkOrArmed = state_.LinkAndArmed = kFalse;
}

void Framework::ArmLinkOr() {
    ArmCommon();
    state_.NeverArmed = kFalse;
    state_.LinkOrArmed = kTrue;
    state_.LinkAndArmed = kFalse;
}

void Framework::ArmLinkAnd() {
    ArmCommon();
    state_.NeverArmed = kFalse;
    state_.LinkOrArmed = kFalse;
    state_.LinkAndArmed = kTrue;
}

void Framework::RestoreLastMatch() {
    // A mode button pressed but never used must not turn the restored ticks
    // into Required, Never or linked characters: the checks below raise
    // the clicks of whatever is armed.
    state_.DisarmClickModes();
    UnloadForm();
    matching::MatchState& match = program_.match;
    match.WorkingCriteria = match.LastMatchCriteria;
    // The first touch loads the form again from its design. The criteria are
    // read as the checks' clicks leave them.
    PutCriteriaOnForm(match.WorkingCriteria);
}

void Framework::PutCriteriaOnForm(const matching::MatchCriteria& criteria) {
    const FormDesign& design = Design();
    EntryFormControls& form = Form();
    for (int i = 0; i < design.CharacterCount(); ++i) form.SetValue(check(i), criteria.Checked[U(i)]);
    for (int k = 0; k < design.MeasurementCount(); ++k) form.SetText(size(k), criteria.SizeText[U(k)]);
    form.SetText(Named("TextSearch"), criteria.TextSearch);
    form.SetText(Named("TextFamily"), criteria.TextFamily);
    form.SetText(Named("TextSpecies"), criteria.TextSpecies);
    form.SetValue(Named("chkWholeWord"), criteria.WholeWord);
    form.SetValue(Named("chkMatchCase"), criteria.MatchCase);
    if (!design.IsOther()) form.SetText(Named("PercentMatch"), std::to_string(criteria.PercentMatch));
}

void Framework::ColourLastMatch() {
    const FormDesign& design = Design();
    EntryFormControls& form = Form();
    const matching::MatchState& match = program_.match;
    for (int k = 0; k < design.MeasurementCount(); ++k)
        form.SetForeColour({"LabelAbove", k}, match.SizeRequired[U(k)] == 1 ? CaptionColour::Cyan : CaptionColour::Black);
    const matching::MatchCriteria& last = match.LastMatchCriteria;
    for (int i = 0; i < design.CharacterCount(); ++i) {
        Colour colour = CaptionColour::Black;
        if (last.Checked[U(i)] == 1) {
            const bool never = last.Never[U(i)] != 0;
            const bool orPair = last.OrPartner[U(i)] >= 0;
            const bool andPair = last.AndPartner[U(i)] >= 0;
            if (last.Required[U(i)] != 0)
                colour = never    ? CaptionColour::Green
                         : orPair ? CaptionColour::Magenta
                         : andPair ? CaptionColour::Yellow
                                   : CaptionColour::Cyan;
            else
                colour = never    ? CaptionColour::White
                         : orPair ? CaptionColour::PurpleAgain
                         : andPair ? CaptionColour::Orange
                                   : CaptionColour::Blue;
        }
        form.SetForeColour(check(i), colour);
    }
}

// --- Swatches and pictures ---

void Framework::ToggleCharacter(int character) {
    EntryFormControls& form = Form();
    if (character < 0 || character >= Design().CharacterCount()) return;
    // A box that good characters only has disabled cannot be reached this way either.
    if (!form.Enabled(check(character))) return;
    form.SetValue(check(character), static_cast<std::int16_t>((form.Value(check(character)) + 1) % 2));
}

void Framework::Frame_MouseDown(int frame, float x, float y) {
    const SwatchGrid* grid = Design().GridOfFrame(frame);
    if (!grid) return;
    // Each hit's click runs to its end before the next box is toggled.
    for (int character : defs::ApplySwatchGrid(*grid, x, y, state_.ScreenScale)) ToggleCharacter(character);
}

void Framework::Picture_MouseDown(const std::string& picture, float x, float y) {
    for (const PictureDesign& design : Design().Pictures) {
        if (design.Name != picture || !design.HitMap || design.HitMap->Event != defs::PictureEvent::MouseDown) continue;
        for (int character : defs::ApplyPictureHitMap(*design.HitMap, x, y, state_.ScreenScale))
            ToggleCharacter(character);
    }
}

void Framework::Picture_Click(const std::string& picture) {
    for (const PictureDesign& design : Design().Pictures) {
        if (design.Name != picture || !design.HitMap || design.HitMap->Event != defs::PictureEvent::Click) continue;
        for (int character : defs::ApplyPictureHitMap(*design.HitMap, 0, 0, state_.ScreenScale))
            ToggleCharacter(character);
    }
}

}  // namespace entryforms
