#include <gtest/gtest.h>

#include "entryforms/defs/EntryFormDefinition.h"

using entryforms::FormDefinition;

TEST(FormDefinition, EveryCategoryHasTheCountsOfTheCategoryTable) {
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) {
        const auto& form = FormDefinition(c);
        const auto& info = store::Category(c);
        SCOPED_TRACE(form.FormName);
        EXPECT_EQ(form.Category, c);
        EXPECT_EQ(form.FormName, info.EntryForm);
        EXPECT_EQ(form.CharacterCount(), info.CharacterCount);
        EXPECT_EQ(static_cast<int>(form.Frames.size()), info.FrameCount);
        EXPECT_EQ(static_cast<int>(form.SizeBoxes.size()), info.MeasurementCount);
        EXPECT_EQ(static_cast<int>(form.Swatches.size()), info.SwatchCount - form.FirstSwatch);
        EXPECT_FALSE(form.TabPages.empty());
    }
}
