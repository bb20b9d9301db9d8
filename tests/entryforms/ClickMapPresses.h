#pragma once
// Presses on a form's swatch grids and shape pictures, checked through the
// framework on the form's real definition: each press toggles exactly the
// boxes it names, in that order, each with its own click. A category's
// click-map test is a table of Press rows and one call of CheckPresses.
#include <string>
#include <vector>

#include "tests/entryforms/FrameworkFixture.h"

namespace entryforms::testing {

struct Press {
    int Frame;            // the frame pressed (its swatch grid), or -1
    const char* Picture;  // the picture pressed when Frame is -1
    float X, Y;           // twips from the pressed control's corner
    float Scale;          // ScreenScale
    std::vector<int> Toggled;
};

// Forwards the form's clicks to the framework and keeps their order.
class ClickRecorder : public entryforms::EntryFormEvents {
public:
    explicit ClickRecorder(Framework& fw) : fw_(fw) {}
    std::vector<int> clicks;
    void Click(const entryforms::ControlRef& c) override {
        if (c.name == "check") clicks.push_back(c.index);
        fw_.Click(c);
    }
    void Change(const entryforms::ControlRef& c) override { fw_.Change(c); }

private:
    Framework& fw_;
};

inline std::string Describe(const Press& p) {
    return (p.Frame >= 0 ? "frame " + std::to_string(p.Frame) : std::string(p.Picture)) + " at (" + std::to_string(p.X) +
           ", " + std::to_string(p.Y) + ") s=" + std::to_string(p.Scale);
}

// Each press on a newly loaded form of the category.
inline void CheckPresses(store::CategoryIndex category, const std::vector<Press>& presses) {
    for (const Press& press : presses) {
        SCOPED_TRACE(Describe(press));
        DefinitionStage stage;
        Framework& fw = stage.fw;
        stage.program.main.CurrentCategory = category;
        stage.state.ScreenScale = press.Scale;
        entryforms::EntryFormControls& form = fw.Form();
        ClickRecorder recorder(fw);
        form.SetEvents(&recorder);
        if (press.Frame >= 0) fw.Frame_MouseDown(press.Frame, press.X, press.Y);
        else fw.Picture_MouseDown(press.Picture, press.X, press.Y);
        EXPECT_EQ(recorder.clicks, press.Toggled);
        for (int i = 0; i < fw.Design().CharacterCount(); ++i) {
            const bool toggled = std::find(press.Toggled.begin(), press.Toggled.end(), i) != press.Toggled.end();
            EXPECT_EQ(form.Value(entryforms::check(i)), toggled ? 1 : 0) << "box " << i;
        }
        form.SetEvents(&fw);
    }
}

}  // namespace entryforms::testing
