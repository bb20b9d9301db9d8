// The entry form without a screen, as the framework's tests drive it.
#include <gtest/gtest.h>

#include <vector>

#include "entryforms/EntryFormControls.h"

using namespace entryforms;

namespace {
struct CountingEvents : EntryFormEvents {
    std::vector<ControlRef> clicks, changes;
    void Click(const ControlRef& c) override { clicks.push_back(c); }
    void Change(const ControlRef& c) override { changes.push_back(c); }
};
}  // namespace

TEST(HeadlessEntryForm, RaisesOneEventPerChangeOnly) {
    HeadlessEntryForm form;
    CountingEvents events;
    form.SetEvents(&events);
    form.SetValue(check(5), 1);
    form.SetValue(check(5), 1);  // same value: no event
    form.SetValue(check(5), 0);
    form.SetText(size(0), "2.5");
    form.SetText(size(0), "2.5");
    form.SetForeColour(check(5), Rgb(192, 0, 192));
    EXPECT_EQ(events.clicks.size(), 2u);
    EXPECT_EQ(events.changes.size(), 1u);
    EXPECT_EQ(form.ForeColour(check(5)), 192 + 65536 * 192);
    form.Clear();
    EXPECT_EQ(form.Text(size(0)), "");
}
