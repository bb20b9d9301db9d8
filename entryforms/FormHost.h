#pragma once
// What the entry forms ask of the rest of the program: the main window's
// results list, menus and secondary windows, the species editor's save steps
// and the matching engine. The main window implements it; tests use a
// recording fake.
#include <functional>
#include <optional>
#include <string>

#include "matching/MatchState.h"

namespace entryforms {

class FormHost {
public:
    virtual ~FormHost() = default;

    virtual void Beep() = 0;
    // Unloads the Instructions window / the find-in-description window.
    virtual void UnloadInstructions() = 0;
    virtual void UnloadFindBox() = 0;
    // Enables or disables a main-window menu item by its name
    // ("mnuSorvantaUndoLastMatch", "mnuSorvantaRevertToGenusOnly").
    virtual void SetMenuEnabled(const std::string& item, bool enabled) = 0;

    // The results list comboBox1: rows, the selected row (-1 none) and the
    // text of a row. SetListIndex selects a row and runs the list's pick
    // handling at once, which makes the row's species current.
    virtual int ListCount() const = 0;
    virtual int ListIndex() const = 0;
    virtual void SetListIndex(int row) = 0;
    virtual std::string ListText(int row) const = 0;

    // The species editor's steps the form's buttons run. PromptSaveChanges
    // is false when a save the user asked for failed: the form keeps its
    // species and edits, and whatever would replace them does not go on.
    virtual bool PromptSaveChanges() = 0;
    virtual bool ValidateSpeciesFields() = 0;
    // False when nothing was stored (the form keeps what the user filled in).
    virtual bool SaveEditedDescription() = 0;
    // False when nothing was stored (the form keeps what the user filled in).
    virtual bool SaveSpeciesCharacters() = 0;

    // The matching engine: splits SearchText into the word-search criteria.
    virtual void ParseSearchText() = 0;
    // Runs the match on `criteria` at the typed `percentText` and shows its
    // result; `reduce` lowers the threshold until more species match than
    // in the last match (Reduce % and ReMatch); `progress` receives the
    // share of the run done. Returns the percent the match was made at;
    // none when no match ran (no species).
    virtual std::optional<int> MatchSpecies(const matching::MatchCriteria& criteria, const std::string& percentText,
                                            bool reduce, const std::function<void(double)>& progress) = 0;
};

}  // namespace entryforms
