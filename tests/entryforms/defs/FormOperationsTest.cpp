#include <gtest/gtest.h>

#include "entryforms/defs/FormOperations.h"

using namespace entryforms::defs;

namespace {

int EnabledCount(const entryforms::HeadlessEntryForm& controls, int count) {
    int n = 0;
    for (int i = 0; i < count; ++i) n += controls.Enabled(entryforms::check(i));
    return n;
}

}  // namespace

TEST(FormOperations, GoodCharactersOnLeavesExactlyTheSetUsable) {
    for (auto [c, expected] : {std::pair{store::kGilled, 223}, std::pair{store::kVeined, 53}}) {
        entryforms::HeadlessEntryForm controls;
        const auto& form = FormDefinition(c);
        GoodCharactersOn(form, controls);
        EXPECT_EQ(EnabledCount(controls, 498), expected);
        GoodCharactersOn(form, controls);  // twice: nothing more
        EXPECT_EQ(EnabledCount(controls, 498), expected);
        GoodCharactersOff(form, controls);
        EXPECT_EQ(EnabledCount(controls, 498), 498);
    }
}

TEST(FormOperations, GoodCharactersOnNeverReEnablesABoxOfTheSet) {
    entryforms::HeadlessEntryForm controls;
    controls.SetEnabled(entryforms::check(5), false);  // 5 is a good gilled character
    GoodCharactersOn(FormDefinition(store::kGilled), controls);
    EXPECT_FALSE(controls.Enabled(entryforms::check(5)));
    EXPECT_TRUE(controls.Enabled(entryforms::check(13)));
}

TEST(FormOperations, PageCaptions) {
    const auto vei = PageCaptions(FormDefinition(store::kVeined));
    ASSERT_EQ(vei.size(), 13u);
    EXPECT_EQ(vei[2], "UNDERSIDE");
    EXPECT_EQ(vei[12], "COLOR CHANGES");
    EXPECT_EQ(PageCaptions(FormDefinition(store::kGilled))[2], "GILLS");
}
