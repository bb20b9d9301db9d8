#pragma once
// The controls of the current category's entry form, addressed by name and
// index as the engine and the framework address them (check(i), size(k),
// PercentMatch, TextSearch ...). Two implementations: the Qt form, and the
// headless form below, which tests and the engine's own runs use.
//
// A change of a value made through this interface raises the control's event
// at once, inside the call, exactly once per change, and not when the value
// set equals the value held: a check box raises Click, a text box Change.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "platform/Text.h"

namespace entryforms {

struct ControlRef {
    std::string name;  // "check", "size", "PercentMatch", "LabelAbove" ...
    int index = -1;    // -1 for a control that is not part of an array

    friend bool operator<(const ControlRef& a, const ControlRef& b) {
        return std::tie(a.name, a.index) < std::tie(b.name, b.index);
    }
    friend bool operator==(const ControlRef& a, const ControlRef& b) {
        return a.name == b.name && a.index == b.index;
    }
};

inline ControlRef check(int i) { return {"check", i}; }
inline ControlRef size(int k) { return {"size", k}; }
inline ControlRef Named(std::string name) { return {std::move(name), -1}; }

// Colours are packed red + 256 * green + 65536 * blue.
using Colour = std::int32_t;
constexpr Colour Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// The handlers the form raises; the framework implements them.
class EntryFormEvents {
public:
    virtual ~EntryFormEvents() = default;
    virtual void Click(const ControlRef& control) = 0;   // a check box's value changed
    virtual void Change(const ControlRef& control) = 0;  // a text box's text changed
};

class EntryFormControls {
public:
    virtual ~EntryFormControls() = default;

    // Values: a check box's 0/1, an option's state.
    virtual std::int16_t Value(const ControlRef& c) const = 0;
    virtual void SetValue(const ControlRef& c, std::int16_t value) = 0;
    // Text of a text box, caption of a label, button, frame or check box.
    virtual std::string Text(const ControlRef& c) const = 0;
    virtual void SetText(const ControlRef& c, const std::string& text) = 0;
    virtual bool Visible(const ControlRef& c) const = 0;
    virtual void SetVisible(const ControlRef& c, bool visible) = 0;
    virtual bool Enabled(const ControlRef& c) const = 0;
    virtual void SetEnabled(const ControlRef& c, bool enabled) = 0;
    virtual Colour ForeColour(const ControlRef& c) const = 0;
    virtual void SetForeColour(const ControlRef& c, Colour colour) = 0;
    virtual Colour BackColour(const ControlRef& c) const = 0;
    virtual void SetBackColour(const ControlRef& c, Colour colour) = 0;

    // Where a text box's text holds a character the data's code page
    // (Windows-1252) cannot hold, which Text gives as "?": the first such
    // character. No value when there is none (always, on a form whose texts
    // are Windows-1252 already).
    virtual std::optional<platform::CharacterOutsideCp1252> CharacterOutsideCodePage(const ControlRef&) const {
        return std::nullopt;
    }

    // A locked text box shows its text but takes no typing.
    virtual bool Locked(const ControlRef&) const { return false; }
    virtual void SetLocked(const ControlRef&, bool) {}
    // Selects the whole text of a text box, so that typing replaces it.
    virtual void SelectAll(const ControlRef&) {}

    // Who receives Click and Change; nullptr for nobody.
    virtual void SetEvents(EntryFormEvents* events) = 0;

    // A progress bar drawn as a track and a fill (shape2/shape3, Shape5/
    // Shape6): the fill's width as a share 0..1 of the track's width.
    virtual void SetFillFraction(const ControlRef& fill, double fraction) { (void)fill, (void)fraction; }
    // Moves a control (twips, in its container).
    virtual void SetTop(const ControlRef& c, int twips) { (void)c, (void)twips; }
    virtual void SetLeft(const ControlRef& c, int twips) { (void)c, (void)twips; }
    // A text box's font, plain (not bold, not italic).
    virtual void SetFont(const ControlRef& c, const std::string& family, int points) { (void)c, (void)family, (void)points; }
    // The button Enter presses; the control that takes the keyboard.
    virtual void SetDefaultButton(const ControlRef& c) { (void)c; }
    virtual void SetFocus(const ControlRef& c) { (void)c; }
};

// The entry form without a screen: every control exists on first use with
// empty text, value 0, visible and enabled, black on white.
class HeadlessEntryForm : public EntryFormControls {
public:
    struct Control {
        std::int16_t value = 0;
        std::string text;
        bool visible = true;
        bool enabled = true;
        Colour fore = 0;
        Colour back = Rgb(255, 255, 255);
        double fill = 0.0;
        int top = 0;
        int left = 0;
        bool locked = false;
        std::string font;
        int points = 0;
    };

    std::int16_t Value(const ControlRef& c) const override { return Get(c).value; }
    void SetValue(const ControlRef& c, std::int16_t value) override {
        Control& ctl = controls_[c];
        if (ctl.value == value) return;
        ctl.value = value;
        if (events_) events_->Click(c);
    }
    std::string Text(const ControlRef& c) const override { return Get(c).text; }
    void SetText(const ControlRef& c, const std::string& text) override {
        Control& ctl = controls_[c];
        if (ctl.text == text) return;
        ctl.text = text;
        if (events_) events_->Change(c);
    }
    bool Visible(const ControlRef& c) const override { return Get(c).visible; }
    void SetVisible(const ControlRef& c, bool v) override { controls_[c].visible = v; }
    bool Enabled(const ControlRef& c) const override { return Get(c).enabled; }
    void SetEnabled(const ControlRef& c, bool v) override { controls_[c].enabled = v; }
    Colour ForeColour(const ControlRef& c) const override { return Get(c).fore; }
    void SetForeColour(const ControlRef& c, Colour v) override { controls_[c].fore = v; }
    Colour BackColour(const ControlRef& c) const override { return Get(c).back; }
    void SetBackColour(const ControlRef& c, Colour v) override { controls_[c].back = v; }
    bool Locked(const ControlRef& c) const override { return Get(c).locked; }
    void SetLocked(const ControlRef& c, bool v) override { controls_[c].locked = v; }
    void SetEvents(EntryFormEvents* events) override { events_ = events; }
    void SetFillFraction(const ControlRef& c, double fraction) override { controls_[c].fill = fraction; }
    void SetTop(const ControlRef& c, int twips) override { controls_[c].top = twips; }
    void SetLeft(const ControlRef& c, int twips) override { controls_[c].left = twips; }
    void SetFont(const ControlRef& c, const std::string& family, int points) override {
        controls_[c].font = family;
        controls_[c].points = points;
    }
    void SetDefaultButton(const ControlRef& c) override { defaultButton_ = c; }
    void SetFocus(const ControlRef& c) override { focus_ = c; }
    const ControlRef& DefaultButton() const { return defaultButton_; }
    const ControlRef& Focus() const { return focus_; }
    const Control& Get(const ControlRef& c) const {
        static const Control kDefault;
        auto it = controls_.find(c);
        return it == controls_.end() ? kDefault : it->second;
    }
    double FillFraction(const ControlRef& c) const { return Get(c).fill; }
    int Top(const ControlRef& c) const { return Get(c).top; }
    int Left(const ControlRef& c) const { return Get(c).left; }

    // Discards every value, as unloading a window does.
    void Clear() {
        controls_.clear();
        defaultButton_ = focus_ = ControlRef{};
    }

private:
    std::map<ControlRef, Control> controls_;
    ControlRef defaultButton_;
    ControlRef focus_;
    EntryFormEvents* events_ = nullptr;
};

}  // namespace entryforms
