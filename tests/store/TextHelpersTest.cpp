#include <gtest/gtest.h>

#include "store/CategoryTable.h"
#include "platform/Text.h"
#include "store/NameTable.h"
#include "store/TextHelpers.h"

using namespace store;

struct BareCase {
    const char* name;
    const char* bare;
};

class BareName : public ::testing::TestWithParam<BareCase> {};

TEST_P(BareName, FollowsTheNameRule) { EXPECT_EQ(GetBareName(GetParam().name), GetParam().bare); }

INSTANTIATE_TEST_SUITE_P(
    Examples, BareName,
    ::testing::Values(BareCase{"Agaricus augustus Fr.", "Agaricus augustus"},
                      BareCase{"Amanita muscaria var. formosa (Pers.) Bertill.; Amanita formosa",
                               "Amanita muscaria var. formosa"},
                      BareCase{"Hygrocybe conica group", "Hygrocybe conica group"},
                      BareCase{"Hygrocybe conica group sensu lato", "Hygrocybe conica group"},
                      BareCase{"Suillus 'granulatus' Fr.; Boletus granulatus", "Suillus granulatus"},
                      BareCase{"Lactarius deliciosus var. deterrimus Gr\xF6ger", "Lactarius deliciosus var. deterrimus"},
                      BareCase{"Amanita 'sp. 1'", "Amanita sp."}, BareCase{"Boletus edulis var", "Boletus edulis"},
                      BareCase{"Amanita", "Amanita"}, BareCase{"Cortinarius group", "Cortinarius group"},
                      BareCase{"", ""}, BareCase{"Russula xerampelina complex Fr.", "Russula xerampelina complex"},
                      BareCase{"Tricholoma equestre subsp. auratum (Fr.) Gill.", "Tricholoma equestre subsp. auratum"},
                      BareCase{"Boletus edulis^ Bull.", "Boletus edulis"}));

TEST(BareLatinName, StripsLabelAndOnlyFirstMarks) {
    EXPECT_EQ(GetBareLatinName("LATIN NAME(S)  Russula emetica (Schaeff.) Pers.; Agaricus emeticus"),
              "Russula emetica");
    EXPECT_EQ(GetBareLatinName("  Suillus 'granulatus' Fr."), "Suillus granulatus");
    // Only the first two apostrophes go.
    EXPECT_EQ(GetBareLatinName("Amanita 'sp.' 'x'"), "Amanita sp.");
}

TEST(WholeWord, BoundariesAreAsciiLetters) {
    EXPECT_TRUE(ContainsWholeWord("WA, OR", "OR"));
    EXPECT_TRUE(ContainsWholeWord("OR.", "OR"));
    EXPECT_FALSE(ContainsWholeWord("ORegon", "OR"));
    EXPECT_FALSE(ContainsWholeWord("NOR", "OR"));
    EXPECT_FALSE(ContainsWholeWord("aaa", "aa"));
    EXPECT_TRUE(ContainsWholeWord("x1OR2", "OR"));
    EXPECT_EQ(FindWholeWord("NMexico and Mexico", "Mexico"), 13);
    EXPECT_EQ(FindWholeWord("", "OR"), 0);
}

TEST(ParseSingle, PointOrCommaAndNothingElse) {
    EXPECT_FLOAT_EQ(*ParseSingle("2,5"), 2.5f);
    EXPECT_FLOAT_EQ(*ParseSingle("2.5"), 2.5f);
    EXPECT_FLOAT_EQ(*ParseSingle(" 12 "), 12.0f);
    EXPECT_FLOAT_EQ(*ParseSingle(".5"), 0.5f);
    EXPECT_FALSE(ParseSingle("2.5cm"));
    EXPECT_FALSE(ParseSingle(""));
    EXPECT_FALSE(ParseSingle("abc"));
    EXPECT_FALSE(ParseSingle("1,234.5"));
}

TEST(PadAndTrim, Widths) {
    EXPECT_EQ(PadRight("abc", 5), "abc  ");
    EXPECT_EQ(PadRight("abc", 2), "abc");
    EXPECT_EQ(TrimLeadingSpacesWithIndent("   x"), "  x");
    EXPECT_EQ(TrimLeadingSpacesWithBlank("x "), " x ");
    EXPECT_EQ(TrimLeadingSpaces("    "), "");
    EXPECT_EQ(TrimLeadingSpaces("\tx"), "\tx");  // a tab is not a blank
}

TEST(QuickSort, EqualKeysSwapAsTheAlgorithmDoes) {
    NameTable t{{0, "b"}, {1, "B"}};
    QuickSortTaxonArr(t, 0, 1);
    EXPECT_EQ(t.Species(0), 1);
    EXPECT_EQ(t.Species(1), 0);
}

namespace {

// The family's quick-sort exactly as its rule tells it: middle-value pivot,
// Hoare partition, the left part sorted first and then the right. The order
// of equal keys it leaves is the one the lists and the derived files show.
template <class Row, class Key>
void RuleQuickSort(std::vector<Row>& rows, std::vector<Key>& keys, int lo, int hi) {
    const Key pivot = keys[static_cast<std::size_t>((lo + hi) / 2)];
    int i = lo, j = hi;
    do {
        while (keys[static_cast<std::size_t>(i)] < pivot) ++i;
        while (pivot < keys[static_cast<std::size_t>(j)]) --j;
        if (i <= j) {
            std::swap(rows[static_cast<std::size_t>(i)], rows[static_cast<std::size_t>(j)]);
            std::swap(keys[static_cast<std::size_t>(i)], keys[static_cast<std::size_t>(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (lo < j) RuleQuickSort(rows, keys, lo, j);
    if (i < hi) RuleQuickSort(rows, keys, i, hi);
}

// Sorts `words` as a name list rows lo..hi and by the rule, and compares
// every row: species and text.
void ExpectTheRulesOrder(const std::vector<std::string>& words, int lo, const std::string& what) {
    NameTable t;
    std::vector<std::pair<int, std::string>> byRule;
    for (std::size_t i = 0; i < words.size(); ++i) {
        t.Add(words[i], static_cast<std::int16_t>(i));
        byRule.emplace_back(static_cast<int>(i), words[i]);
    }
    std::vector<std::string> keys;
    for (const auto& row : byRule) keys.push_back(platform::UpperCase(row.second));
    const int hi = static_cast<int>(words.size()) - 1;
    if (lo < hi) RuleQuickSort(byRule, keys, lo, hi);
    QuickSortTaxonArr(t, lo, hi);
    ASSERT_EQ(t.size(), byRule.size()) << what;
    for (std::size_t i = 0; i < byRule.size(); ++i) {
        ASSERT_EQ(t.Species(i), byRule[i].first) << what << " row " << i;
        ASSERT_EQ(t.Text(i), byRule[i].second) << what << " row " << i;
    }
}

}  // namespace

// The sort moves rows, not texts: on tables full of keys equal but for their
// letter case, every row ends where the rule's quick-sort puts it, sorted
// whole or from its second row on.
TEST(QuickSort, RowsEndWhereTheRulesSortPutsThem) {
    const char* words[] = {"amanita", "Amanita", "AMANITA", "boletus", "Boletus", "agaricus", "z", "Z", ""};
    std::uint32_t seed = 3;
    for (int round = 0; round < 200; ++round) {
        std::vector<std::string> list;
        const int n = 1 + round % 40;
        for (int i = 0; i < n; ++i) {
            seed = seed * 1103515245u + 12345u;
            list.emplace_back(words[(seed >> 8) % std::size(words)]);
        }
        ExpectTheRulesOrder(list, n > 3 ? 1 : 0, "round " + std::to_string(round));
    }
}

// Long lists, from all different texts to nearly all equal ones, with
// shared beginnings, bytes above 127 and texts that begin others: the order
// is the rule's, equal texts included.
TEST(QuickSort, LongListsTakeTheRulesOrder) {
    const std::string pieces[] = {"", "a", "A", "MUSHROOM, ", "Mushroom, Common ", "\xE9", "\xC9t", "z", " ", "1"};
    std::uint32_t seed = 7;
    for (int tiedInTen : {0, 1, 3, 9}) {
        for (std::size_t n : {2u, 3u, 30u, 500u, 3000u}) {
            std::vector<std::string> list;
            for (std::size_t i = 0; i < n; ++i) {
                seed = seed * 1103515245u + 12345u;
                const bool tied = static_cast<int>((seed >> 8) % 10) < tiedInTen;
                std::string text = tied ? "Tied " + std::to_string((seed >> 12) % 4) : "";
                for (std::uint32_t k = 0, parts = tied ? 0 : 1 + (seed >> 16) % 4; k < parts; ++k) {
                    seed = seed * 1103515245u + 12345u;
                    text += pieces[(seed >> 8) % std::size(pieces)];
                }
                list.push_back(text);
            }
            ExpectTheRulesOrder(list, 0, std::to_string(n) + " rows, " + std::to_string(tiedInTen) + " in ten tied");
        }
    }
}

// Names that are beginnings of one another, already in order and reversed,
// and thousands of equal ones: sorted without a call per name.
TEST(QuickSort, NamesThatBeginOneAnotherAndEqualNames) {
    std::vector<std::string> ascending, descending, equal(20000, "Mushroom");
    for (int k = 1; k <= 2500; ++k) ascending.push_back(std::string(static_cast<std::size_t>(k), 'A'));
    descending.assign(ascending.rbegin(), ascending.rend());
    ExpectTheRulesOrder(ascending, 0, "ascending");
    ExpectTheRulesOrder(descending, 0, "descending");
    ExpectTheRulesOrder(equal, 0, "equal");
}

TEST(QuickSort, TaxonOrderIgnoresCasePunctuationFirst) {
    NameTable t{{0, "boletus"}, {1, "Amanita"}, {2, "amanita*"}, {3, "Agaricus"}, {4, "1abc"}};
    SortTaxa(t);
    std::vector<std::string> order;
    for (std::size_t r = 0; r < t.size(); ++r) order.emplace_back(t.Text(r));
    EXPECT_EQ(order, (std::vector<std::string>{"1abc", "Agaricus", "Amanita", "amanita*", "boletus"}));
}

TEST(QuickSort, SubrangeOnlyAndNumbersBySize) {
    std::vector<std::string> names{"z", "c", "B", "a"};
    QuickSortNamesArr(names, 1, 3);
    EXPECT_EQ(names, (std::vector<std::string>{"z", "a", "B", "c"}));
    std::vector<std::array<int, 2>> pairs{{0, 10}, {1, 9}, {2, 100}};
    QuickSortPairArr(pairs, 0, 2);
    EXPECT_EQ(pairs[0][0], 1);
    EXPECT_EQ(pairs[2][0], 2);
    std::vector<int> values{3, 1, 2};
    QuickSortArr(values, 0, 2);
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3}));
}

TEST(CategoryTable, CodesOrdersAndPaths) {
    EXPECT_EQ(CategoryFromPrefix("Bol"), 0);
    EXPECT_EQ(CategoryFromPrefix("BOL"), 0);
    EXPECT_EQ(CategoryFromPrefix("gil"), 14);
    EXPECT_FALSE(CategoryFromPrefix(""));
    EXPECT_FALSE(CategoryFromPrefix("xyz"));
    EXPECT_EQ(CategoryFromStartupKind(6), kPuffballs);
    EXPECT_EQ(CategoryFromStartupKind(4), kCups);
    EXPECT_EQ(CategoryFromStartupKind(12), kBirdsNests);
    EXPECT_FALSE(CategoryFromStartupKind(15));
    for (CategoryIndex i = 0; i < kCategoryCount; ++i) EXPECT_EQ(CategoryFromStartupKind(StartupKindFromCategory(i)), i);
    EXPECT_EQ(Category(kCrusts).MeasurementCount, 6);
    EXPECT_EQ(Category(kClubs).RecordLineCount, 18);
    EXPECT_EQ(Category(kGilled).DescriptionFieldCount, 21);
    auto paths = SetCategoryFilePaths("/d", kBirdsNests);
    EXPECT_EQ(paths.DataFile, "/d/bir.txt");
    EXPECT_EQ(paths.TempFile, "/d/bir.tmp");
}
