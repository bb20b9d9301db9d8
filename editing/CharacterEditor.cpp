#include "editing/CharacterEditor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "editing/SpeciesWriter.h"
#include "matching/Program.h"
#include "store/CategoryTable.h"
#include "store/TextHelpers.h"

namespace editing {

namespace {

bool IsEditMode(std::int16_t mode) {
    return mode == matching::AddSpecies || mode == matching::ChangeCharacters || mode == matching::EditDescription;
}

}  // namespace

float ReduceSize(float value) {
    if (!(value > 1000.0f)) return value;
    // Whole thousands at once: subtracting one at a time never ends for a
    // value so large that 1000 is below its precision.
    const double v = value;
    double reduced = v - 1000.0 * std::ceil((v - 1000.0) / 1000.0);
    if (reduced <= 0.0 && v > 1000.0) reduced += 1000.0;
    if (reduced > 1000.0) reduced = 1000.0;
    return static_cast<float>(reduced);
}

std::optional<std::vector<float>> ParseSizeBoxes(const std::vector<std::string>& texts, std::string& message) {
    std::vector<float> sizes;
    sizes.reserve(texts.size());
    for (const auto& text : texts) {
        const auto v = store::ParseSingle(text);
        if (!v || !std::isfinite(*v)) {
            message = kNotANumber;
            if (text.find('.') != std::string::npos) message += std::string("\r\n") + kRegionalHint;
            return std::nullopt;
        }
        sizes.push_back(ReduceSize(*v));
    }
    return sizes;
}

std::string SizesLine(const std::vector<float>& sizes, char decimalMark) {
    std::string line;
    for (float v : sizes) {
        char buf[48];
        const double d = v;
        // "0000.000": at least four integer digits, the sign before them.
        std::snprintf(buf, sizeof buf, d < 0 ? "-%08.3f" : "%08.3f", std::fabs(d));
        for (char* c = buf; *c; ++c)
            if (*c == '.') *c = decimalMark;
        line += buf;
    }
    return line;
}

std::string CharactersLine(const std::vector<std::int16_t>& checks) {
    std::string line;
    line.reserve(checks.size());
    for (std::int16_t d : checks) line += std::to_string(d);
    return line;
}

bool SaveSpeciesCharacters(EditContext& ctx, const CharacterEntry& entry, char decimalMark) {
    matching::Program& p = ctx.program;
    const std::int16_t mode = p.match.EntryMode;
    if (mode == matching::ChangeCharacters && p.main.CurrentSpecies < 0) {
        ctx.prompter.MsgBox(kSelectSpeciesFirst, platform::Buttons::Ok);
        return false;
    }
    if (!IsEditMode(mode)) return false;
    std::string message;
    const auto sizes = ParseSizeBoxes(entry.Sizes, message);
    if (!sizes) {
        ctx.prompter.MsgBox(message, platform::Buttons::Ok);
        return false;
    }
    const int species = p.main.CurrentSpecies;
    if (species < 0 || species >= p.category.Characters.SpeciesCount()) {
        ctx.prompter.MsgBox(kSelectSpeciesFirst, platform::Buttons::Ok);
        return false;
    }
    const store::CategoryInfo& info = store::Category(p.main.CurrentCategory);
    // Boxes and characters the form does not show keep what they hold.
    const std::size_t boxes = std::min<std::size_t>(sizes->size(), static_cast<std::size_t>(info.MeasurementCount));
    const std::vector<float> stored(sizes->begin(), sizes->begin() + static_cast<std::ptrdiff_t>(boxes));
    const std::size_t characters = std::min<std::size_t>(entry.Checks.size(), static_cast<std::size_t>(info.CharacterCount));
    std::vector<std::int16_t> checks(entry.Checks.begin(), entry.Checks.begin() + static_cast<std::ptrdiff_t>(characters));
    for (auto& d : checks) d = d == 0 ? 0 : 1;
    const std::vector<std::uint8_t> ticks(checks.begin(), checks.end());

    std::vector<std::string> log = {SizesLine(stored, decimalMark), CharactersLine(checks)};
    const char* logName = nullptr;
    if (mode == matching::AddSpecies) {
        logName = kCharactersAddedLog;
    } else if (mode == matching::ChangeCharacters) {
        logName = kCharactersChangedLog;
        log.insert(log.begin(), p.main.CurrentSpeciesName);
    }
    if (!StoreSpeciesRow(ctx, stored, ticks, logName, log)) return false;
    ctx.editing.Session.CharactersSaved();
    return true;
}

bool PromptSaveChanges(EditContext& ctx, const SavePromptSteps& steps) {
    EditSession& session = ctx.editing.Session;
    const auto settling = session.Settle();
    if (!settling) return true;
    matching::Program& program = ctx.program;
    platform::Prompter& prompter = ctx.prompter;
    const std::int16_t mode = program.match.EntryMode;
    // The description first, while the form still holds its fields.
    if (session.AsksAboutDescription(mode)) {
        session.DescriptionAnswered();
        // Fields that all hold what they were opened with have nothing to
        // save: they are left as a No would leave them.
        const auto answer = session.FieldsEdited()
                                ? prompter.MsgBox("Do you want to save any additions you have made to description?",
                                                  platform::Buttons::YesNo, "Save changes?")
                                : platform::Answer::No;
        if (answer == platform::Answer::Yes) {
            if (steps.DescriptionDone && !steps.DescriptionDone()) {
                session.EndDescriptionSave(false);
                session.SettleFailed();
                return false;
            }
        } else if (steps.DescriptionCancel) {
            steps.DescriptionCancel();
        }
    }
    session.DescriptionAnswered();
    // Asked in the mode the description's answer left (a CANCEL unloads the form).
    if (session.AsksAboutCharacters(program.match.EntryMode)) {
        const auto answer = prompter.MsgBox("Do you want to save any changes you have made to species data?",
                                            platform::Buttons::YesNo, "Save changes?");
        if (answer == platform::Answer::Yes && steps.SaveCharacters && !steps.SaveCharacters()) {
            // The form stays on its species, its changes still unsaved.
            session.SettleFailed();
            return false;
        }
        session.CharactersSettled();
        if (steps.UnloadIfNoArrow) steps.UnloadIfNoArrow();
    }
    session.Settled();
    return true;
}

}  // namespace editing
