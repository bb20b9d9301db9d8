#pragma once
// The fifteen entry forms, indexed by category. A form exists while it is
// loaded: the first touch of an unloaded form builds it from its design, and
// unloading discards it with every value it held.
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "entryforms/FormDesign.h"
#include "entryforms/EntryFormControls.h"

namespace entryforms {

// What a form shown on the screen can do besides its controls. The Qt window
// implements it; the headless form has no window.
class FormWindow {
public:
    virtual ~FormWindow() = default;
    virtual void ShowModeless() = 0;       // shown, owned by the main window
    virtual bool IsShown() const = 0;
    virtual void PopupContextMenu() = 0;   // the one-item "What's This?" menu at the mouse
    // Puts every control back as a fresh build of the form left it (texts,
    // values, visibility, colours, the place of the window), without its
    // events. False when the form cannot: it is then built anew.
    virtual bool ResetToDesign() { return false; }
    // Hides an unloaded form and keeps it for the next load, which resets it
    // instead of building it. False when it cannot be kept: it is discarded.
    virtual bool Park() { return false; }
};

class EntryForms {
public:
    using FormPtr = std::unique_ptr<entryforms::EntryFormControls, std::function<void(entryforms::EntryFormControls*)>>;
    // Builds a form's controls in their design state (no events attached).
    using Builder = std::function<FormPtr(const FormDesign&)>;

    EntryForms(DesignProvider designs, Builder builder);

    // Forms without a screen: HeadlessEntryForm with the design values.
    static Builder HeadlessBuilder();

    const FormDesign& Design(store::CategoryIndex category);
    bool IsLoaded(store::CategoryIndex category) const;
    entryforms::EntryFormControls* Loaded(store::CategoryIndex category) const;
    // Builds the form of `category`; the caller runs the load steps.
    entryforms::EntryFormControls& Build(store::CategoryIndex category);
    // Puts a loaded form of `category` back in its design state (no events
    // attached), as Build would leave a new one, keeping its window: much
    // cheaper than a rebuild. The caller runs the load steps.
    entryforms::EntryFormControls& Reset(store::CategoryIndex category);
    // Removes the form from the table; it is destroyed with the pointer.
    FormPtr Take(store::CategoryIndex category);
    // Unloads the form of `category`: to the user it is gone with every value
    // it held. A window that can be kept is hidden and reset at its next
    // load, which then costs a fraction of a build.
    void Discard(store::CategoryIndex category);

private:
    DesignProvider designs_;
    Builder builder_;
    std::map<store::CategoryIndex, FormDesign> designCache_;
    std::array<FormPtr, store::kCategoryCount> forms_;
    std::array<FormPtr, store::kCategoryCount> parked_;
};

// Writes the design texts and captions of `design` onto freshly built
// controls: check boxes unchecked, size boxes "0", the percent box
// "    100", the filter boxes "Text1", the button and label captions.
void WriteDesignValues(entryforms::EntryFormControls& form, const FormDesign& design);

}  // namespace entryforms
