// The measurement boxes with their spin buttons, the required size pairs and
// the percent box.
#include "entryforms/CaptionColour.h"
#include "entryforms/Framework.h"
#include "entryforms/Steps.h"

namespace entryforms {

namespace {
bool IsDigitKey(int key) { return key >= '0' && key <= '9'; }
}  // namespace

void Framework::SetSizeText(int box, const std::string& text) { Form().SetText(size(box), text); }

void Framework::PlainStep(int b) {
    EntryFormControls& form = Form();
    const int k = b / 2;
    const auto value = [&](int box) { return ReadSizeValue(form.Text(size(box))); };
    const double v = value(k);
    switch (b % 4) {
        case 0:  // minimum down
            if (v > 0) SetSizeText(k, FormatSizeValue(v - 0.1));
            break;
        case 1:  // minimum up, the maximum follows
            SetSizeText(k, FormatSizeValue(v + 0.1));
            if (value(k + 1) < value(k)) SetSizeText(k + 1, form.Text(size(k)));
            break;
        case 2:  // maximum down, the minimum follows
            if (v != 0) SetSizeText(k, FormatSizeValue(v - 0.1));
            if (value(k - 1) > value(k)) SetSizeText(k - 1, form.Text(size(k)));
            break;
        default:  // maximum up
            SetSizeText(k, FormatSizeValue(v + 0.1));
            break;
    }
}

void Framework::SpinButtonDown(int b, bool shift) {
    if (b < 0 || b >= 2 * Design().MeasurementCount()) return;
    const int k = b / 2;
    if (shift) {
        const bool down = b % 4 == 0 || b % 4 == 2;
        SetSizeText(k, down ? "0" : (program_.settings.MeasurementUnits == 1 ? "40" : "100"));
    } else {
        PlainStep(b);
    }
    state_.SpinButton = static_cast<std::int16_t>(b);
    state_.SpinTicks = 0;
    Form().SetEnabled(Named("Timer2"), true);
    state_.SpinHeld = kTrue;
}

void Framework::SpinButtonUp(int) {
    state_.SpinHeld = kFalse;
    if (FormLoaded()) Form().SetEnabled(Named("Timer2"), false);
}

void Framework::SpinTimerTick() {
    if (state_.SpinTicks > 20 && state_.SpinHeld) PlainStep(state_.SpinButton);
    ++state_.SpinTicks;
}

void Framework::SizeChanged(int k) {
    const std::int16_t mode = program_.match.EntryMode;
    session_.ChangeCharacters(mode);
    if (!state_.RequiredArmed) {
        state_.SizeRequiredPending = false;
        return;
    }
    const int partner = k % 2 == 0 ? k + 1 : k - 1;
    matching::MatchState& match = program_.match;
    match.SizeRequired[U(k)] = 1;
    match.SizeRequired[U(partner)] = 1;
    EntryFormControls& form = Form();
    form.SetForeColour({"LabelAbove", k}, CaptionColour::Cyan);
    form.SetForeColour({"LabelAbove", partner}, CaptionColour::Cyan);
    state_.SizeRequiredPending = true;
    match.WorkingCriteria.AnyRequired = kTrue;
}

void Framework::ClearSizeRequired(int k) {
    if (program_.match.EntryMode != matching::Identify) return;
    state_.RequiredArmed = kFalse;
    const int partner = k % 2 == 0 ? k + 1 : k - 1;
    program_.match.SizeRequired[U(k)] = 0;
    program_.match.SizeRequired[U(partner)] = 0;
    EntryFormControls& form = Form();
    form.SetForeColour({"LabelAbove", k}, CaptionColour::Black);
    form.SetForeColour({"LabelAbove", partner}, CaptionColour::Black);
}

void Framework::SelectSizeText(int k) { Form().SelectAll(size(k)); }

void Framework::SelectPercentText() { Form().SelectAll(Named("PercentMatch")); }

void Framework::FilterSizeKey(int, int& key) {
    const bool keep = IsDigitKey(key) || key == '.' || key == ',' || key == '<' || key == '>' || key == '#' ||
                      key == '$' || key == kBackspaceKey;
    if (!keep) key = 0;
}

void Framework::FilterPercentKey(int& key) {
    const bool keep = IsDigitKey(key) || key == '.' || key == '#' || key == kBackspaceKey;
    if (!keep) key = 0;
}

void Framework::PercentDown() { StepPercent(PercentStepDown); }

void Framework::PercentUp() { StepPercent(PercentStepUp); }

void Framework::StepPercent(std::optional<int> (*step)(int)) {
    EntryFormControls& form = Form();
    const auto v = PercentValue(form.Text(Named("PercentMatch")));
    const auto next = v ? step(*v) : std::nullopt;
    if (!next) {
        host_.Beep();
        return;
    }
    form.SetText(Named("PercentMatch"), std::to_string(*next));
}

}  // namespace entryforms
