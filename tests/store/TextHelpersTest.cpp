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

// The sort moves rows, not texts: on tables full of keys equal but for their
// letter case, every row ends where sorting (species, text) pairs in place
// with the same quick-sort puts it.
TEST(QuickSort, RowsEndWhereAnInPlaceSortPutsThem) {
    const char* words[] = {"amanita", "Amanita", "AMANITA", "boletus", "Boletus", "agaricus", "z", "Z", ""};
    std::uint32_t seed = 3;
    for (int round = 0; round < 200; ++round) {
        NameTable t;
        std::vector<std::pair<int, std::string>> inPlace;
        const int n = 1 + round % 40;
        for (int i = 0; i < n; ++i) {
            seed = seed * 1103515245u + 12345u;
            const char* word = words[(seed >> 8) % std::size(words)];
            t.Add(word, static_cast<std::int16_t>(i));
            inPlace.emplace_back(i, word);
        }
        std::vector<std::string> keys;
        for (const auto& row : inPlace) keys.push_back(platform::UpperCase(row.second));
        const int lo = n > 3 ? 1 : 0, hi = n - 1;
        if (lo < hi) detail::QuickSortWithKeys(inPlace, keys, lo, hi);
        QuickSortTaxonArr(t, lo, hi);
        ASSERT_EQ(t.size(), inPlace.size());
        for (std::size_t i = 0; i < inPlace.size(); ++i) {
            ASSERT_EQ(t.Species(i), inPlace[i].first) << "round " << round << " row " << i;
            ASSERT_EQ(t.Text(i), inPlace[i].second) << "round " << round << " row " << i;
        }
    }
}

// Ranks order texts as comparing them does: on lists of every size around
// the point where piles are sorted by comparing, with shared beginnings,
// texts that are beginnings of others, empty texts and bytes above 127.
TEST(QuickSort, RanksOrderTextsAsComparingThemDoes) {
    const std::string pieces[] = {"", "a", "A", "MUSHROOM, ", "MUSHROOM, COMMON ", "\xE9", "\xC9t", "z", " ", "1"};
    std::uint32_t seed = 11;
    for (std::size_t n : {0u, 1u, 2u, 23u, 24u, 25u, 26u, 100u, 1000u}) {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < n; ++i) {
            std::string t;
            seed = seed * 1103515245u + 12345u;
            for (std::uint32_t k = 0, parts = (seed >> 16) % 5; k < parts; ++k) {
                seed = seed * 1103515245u + 12345u;
                t += pieces[(seed >> 8) % std::size(pieces)];
            }
            texts.push_back(t);
        }
        const std::vector<std::string_view> views(texts.begin(), texts.end());
        const std::vector<int> ranks = TextRanks(views);
        ASSERT_EQ(ranks.size(), n);
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j) {
                ASSERT_EQ(ranks[i] < ranks[j], views[i] < views[j]) << n << ": " << texts[i] << " | " << texts[j];
                ASSERT_EQ(ranks[i] == ranks[j], views[i] == views[j]) << n << ": " << texts[i] << " | " << texts[j];
            }
    }
}

// Rows without an equal text are placed without sorting them: on lists
// from all different texts to nearly all equal ones, the order is the one
// the quick-sort on the texts themselves gives, equal texts included.
TEST(QuickSort, OrderOfTextsIsTheQuickSortsOnTheTexts) {
    std::uint32_t seed = 7;
    for (int tiedInTen : {0, 1, 3, 9}) {
        for (std::size_t n : {2u, 3u, 30u, 500u, 3000u}) {
            std::vector<std::string> texts;
            for (std::size_t i = 0; i < n; ++i) {
                seed = seed * 1103515245u + 12345u;
                const bool tied = static_cast<int>((seed >> 8) % 10) < tiedInTen;
                seed = seed * 1103515245u + 12345u;
                texts.push_back(tied ? "TIED " + std::to_string((seed >> 8) % 4) : "NAME " + std::to_string(seed));
            }
            std::vector<int> expected(n);
            for (std::size_t i = 0; i < n; ++i) expected[i] = static_cast<int>(i);
            std::vector<std::string> keys = texts;
            detail::QuickSortWithKeys(expected, keys, 0, static_cast<int>(n) - 1);
            const std::vector<std::string_view> views(texts.begin(), texts.end());
            ASSERT_EQ(QuickSortOrderOfTexts(views), expected) << n << " rows, " << tiedInTen << " in ten tied";
        }
    }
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
