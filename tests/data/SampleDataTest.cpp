#include <gtest/gtest.h>
#include "data/SampleData.h"
TEST(SampleData, Placeholder) { EXPECT_FALSE(sampledata::DefaultSourceFolder().empty()); }
