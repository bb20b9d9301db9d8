/*
 * Checks that a copied MatchCriteria is independent of its source, in text and array fields alike,
 * and that a fresh AndPartner[497] is -1.
 */
#include <gtest/gtest.h>

#include "matching/MatchState.h"

using namespace matching;

TEST(MatchCriteria, CopySharesNothing) {
    MatchCriteria a;
    a.SizeText[0] = "2.5";
    a.TextSearch = "yellow";
    a.OrPartner[3] = 7;
    MatchCriteria b = a;
    b.SizeText[0] = "9";
    b.TextSearch = "red";
    b.OrPartner[3] = -1;
    EXPECT_EQ(a.SizeText[0], "2.5");
    EXPECT_EQ(a.TextSearch, "yellow");
    EXPECT_EQ(a.OrPartner[3], 7);
    EXPECT_EQ(MatchCriteria().AndPartner[497], -1);
}
