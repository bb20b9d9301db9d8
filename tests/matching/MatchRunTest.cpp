// The match run: exclusion at 100 %, scoring below, lowering, marks, sizes,
// undo copies and the faults the run guards against.
#include <random>

#include "tests/matching/MatchFixture.h"

using namespace matchtest;

namespace {

using Ints = std::vector<int>;

TEST_F(MatchFixture, OneTickAt100ListsExactlyTheSpeciesHavingIt) {
    Species(5);
    Has(0, {5});
    Has(2, {5, 6});
    Has(3, {6});
    Tick({5});
    Run();
    EXPECT_EQ(Listed(), (Ints{0, 2}));
    EXPECT_EQ(PercentOf(0), 100);
    EXPECT_EQ(PercentOf(2), 100);
    EXPECT_EQ(Used(), 100);
    EXPECT_EQ(result.outcome, MatchOutcome::Matched);
    EXPECT_EQ(program.match.CriteriaCount, 1);
    EXPECT_EQ(program.match.LastMatchCount, 2);
    EXPECT_EQ(program.match.LastMatchCriteria.PercentMatch, 100);
}

TEST_F(MatchFixture, NothingAt100DropsTo90AndSaysSo) {
    Species(3);
    Tick({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    Has(1, {0, 1, 2, 3, 4, 5, 6, 7, 8});  // 9 of 10
    Has(2, {0});
    Run();
    EXPECT_EQ(Listed(), (Ints{1}));
    EXPECT_EQ(PercentOf(1), 90);
    EXPECT_EQ(PercentOf(2), 10);
    EXPECT_EQ(Used(), 90);
    EXPECT_EQ(Used(), 90);
}

TEST_F(MatchFixture, LoweringFrom95StopsAt5) {
    Species(2);
    std::vector<int> many;
    for (int i = 0; i < 30; ++i) Tick({i});
    Has(0, {0});  // 100 / 30 = 3 %
    Percent("95");
    Run();
    EXPECT_EQ(Used(), 5);
    EXPECT_EQ(Used(), 5);
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(PercentOf(0), 3);
}

TEST_F(MatchFixture, TwoTicksOneFittingPairOneSatisfiedScores66) {
    Species(2);
    Tick({10, 11});
    Has(0, {10});
    Sizes(0, 0, 1.0f, 5.0f);
    Sizes(1, 0, 4.0f, 9.0f);
    Box(0, "2");
    Box(1, "4");
    Percent("50");
    Run();
    EXPECT_EQ(PercentOf(0), 66);  // (1 + 1) x 100 div (2 + 1)
    EXPECT_EQ(PercentOf(1), 0);   // neither character nor pair
    EXPECT_EQ(Listed(), (Ints{0}));
    EXPECT_EQ(program.match.CriteriaCount, 3);
}

TEST_F(MatchFixture, OrPairPassesAt100AndScoresBothPoints) {
    Species(3);
    Tick({3, 4});
    auto& w = program.match.WorkingCriteria;
    w.AnyOr = store::kTrue;
    w.OrPartner[3] = 4;
    w.OrPartner[4] = 3;
    Has(0, {4});
    Has(1, {3, 4});
    Run();
    EXPECT_EQ(Listed(), (Ints{0, 1}));

    Percent("50");
    Has(2, {9});
    Tick({9});
    Run();
    EXPECT_EQ(PercentOf(0), 66);  // 3 and 4 by the OR rule, 9 missing: 2 of 3
    EXPECT_EQ(PercentOf(2), 33);
}

TEST_F(MatchFixture, OrAndNeverTogether) {
    // 3 is OR-linked with 4 and marked never: at 100 % the OR rule decides,
    // in scoring the never rule.
    Species(2);
    Tick({3, 4});
    auto& w = program.match.WorkingCriteria;
    w.AnyOr = store::kTrue;
    w.OrPartner[3] = 4;
    w.OrPartner[4] = 3;
    w.AnyNever = store::kTrue;
    w.Never[3] = 1;
    Has(0, {3});
    Run();
    EXPECT_EQ(Listed(), (Ints{0}));  // has 3: OR passes for both characters
    Percent("40");
    Run();
    EXPECT_EQ(PercentOf(0), 50);  // 3 is never and present: no point; 4 by OR: a point
    EXPECT_EQ(PercentOf(1), 50);  // lacks 3: a point; 4 by OR fails
}

TEST_F(MatchFixture, NeverCharacterExcludesAt100) {
    Species(3);
    Tick({7});
    auto& w = program.match.WorkingCriteria;
    w.AnyNever = store::kTrue;
    w.Never[7] = 1;
    Has(1, {7});
    Run();
    EXPECT_EQ(Listed(), (Ints{0, 2}));
}

TEST_F(MatchFixture, AndPairScoresOnlyWithBoth) {
    Species(2);
    Tick({1, 2});
    auto& w = program.match.WorkingCriteria;
    w.AnyAnd = store::kTrue;
    w.AndPartner[1] = 2;
    w.AndPartner[2] = 1;
    Has(0, {1});
    Has(1, {1, 2});
    Percent("0");
    Run();
    EXPECT_EQ(PercentOf(0), 0);
    EXPECT_EQ(PercentOf(1), 100);
}

TEST_F(MatchFixture, LessThanMinimumIsCopiedAndKeepsSmallerSpecies) {
    Species(3);
    Sizes(0, 0, 2.0f, 4.0f);
    Sizes(1, 0, 3.0f, 5.0f);
    Sizes(2, 0, 1.0f, 4.9f);
    Box(0, "<5");
    Run();
    EXPECT_EQ(entered.SizeText[1], "<5");
    EXPECT_EQ(program.match.LastMatchCriteria.SizeMode[0], 1);
    EXPECT_EQ(program.match.LastMatchCriteria.SizeValue[0], "5");
    EXPECT_EQ(Listed(), (Ints{0, 2}));
}

TEST_F(MatchFixture, PlainPairMustLieWithinTheSpeciesRange) {
    Species(3);
    Sizes(0, 2, 2.5f, 2.55f);
    Sizes(1, 2, 2.6f, 3.0f);
    Sizes(2, 2, 1.0f, 2.54f);
    Box(2, "2.5");
    Box(3, "2,55");  // comma as decimal mark; compared as the same float as stored
    Run();
    EXPECT_EQ(Listed(), (Ints{0}));
    EXPECT_EQ(program.match.LastMatchCriteria.SizeValue[3], "2.55");
}

TEST_F(MatchFixture, GreaterThanKeepsLargerSpecies) {
    Species(2);
    Sizes(0, 6, 8.0f, 10.0f);
    Sizes(1, 6, 6.0f, 10.0f);
    Box(6, ">7");
    Run();
    EXPECT_EQ(Listed(), (Ints{0}));
}

// The run against a plain species-by-species reading of the rules, on
// random data large enough to cross the run's blocks of species: exclusion
// at 100 % (OR, then never, then presence; AND ignored), the required pass,
// scoring (never, then OR, then AND, then presence; two points per fitting
// pair), the integer score and the lowering by tens over the candidates.
TEST_F(MatchFixture, RunAgreesWithASpeciesBySpeciesReadingOfTheRules) {
    std::mt19937 rng(20240611);
    auto chance = [&](int percent) { return static_cast<int>(rng() % 100) < percent; };
    constexpr int kN = 2100;
    constexpr int kChars = 12;
    int compared = 0, scored = 0, dropped = 0;
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        entered = MatchCriteria{};
        program.match = MatchState{};
        Species(kN);
        auto& cat = program.category;
        for (int s = 0; s < kN; ++s) {
            for (int i = 0; i < kChars; ++i)
                if (chance(round % 2 ? 55 : 12)) cat.Characters.Set(s, i, 1);  // common or rare
            for (int k = 0; k < 10; k += 2) {
                float lo = static_cast<float>(rng() % 40) / 4.0f;
                Sizes(s, k, lo, lo + static_cast<float>(rng() % 40) / 4.0f);
            }
        }
        // Criteria: ticks, marks and up to two pairs.
        auto& w = program.match.WorkingCriteria;
        std::vector<int> ticked;
        for (int i = 0; i < kChars; ++i)
            if (chance(50)) ticked.push_back(i);
        for (int i : ticked) Tick({i});
        if (ticked.size() >= 2 && chance(60)) {
            w.AnyOr = store::kTrue;
            w.OrPartner[static_cast<std::size_t>(ticked[0])] = static_cast<std::int16_t>(ticked[1]);
            w.OrPartner[static_cast<std::size_t>(ticked[1])] = static_cast<std::int16_t>(ticked[0]);
        }
        if (ticked.size() >= 4 && chance(60)) {
            w.AnyAnd = store::kTrue;
            w.AndPartner[static_cast<std::size_t>(ticked[2])] = static_cast<std::int16_t>(ticked[3]);
            w.AndPartner[static_cast<std::size_t>(ticked[3])] = static_cast<std::int16_t>(ticked[2]);
        }
        for (int i : ticked) {
            if (chance(20)) w.AnyNever = store::kTrue, w.Never[static_cast<std::size_t>(i)] = 1;
            if (chance(20)) w.AnyRequired = store::kTrue, w.Required[static_cast<std::size_t>(i)] = 1;
        }
        const char* kModes[] = {"", "<", ">"};
        for (int k = 0; k < 10; k += 2) {
            if (!chance(25)) continue;
            const int mode = static_cast<int>(rng() % 3);
            const float lo = static_cast<float>(rng() % 40) / 4.0f + 0.25f;
            const float hi = lo + static_cast<float>(rng() % 8) / 4.0f;
            Box(k, kModes[mode] + SizeValueText(lo));
            Box(k + 1, mode == 0 ? SizeValueText(hi) : "");
            if (chance(30)) {
                w.AnyRequired = store::kTrue;
                program.match.SizeRequired[static_cast<std::size_t>(k)] = 1;
                program.match.SizeRequired[static_cast<std::size_t>(k + 1)] = 1;
            }
        }
        const int typed = round % 3 == 0 ? 100 : static_cast<int>(rng() % 10) * 10 + 5;
        Percent(std::to_string(typed));
        Run();

        // The same match, species by species.
        const MatchCriteria& c = program.match.LastMatchCriteria;
        const MatchCriteria& marks = program.match.WorkingCriteria;
        auto has = [&](int s, int i) { return cat.Characters.Get(s, i) == 1; };
        struct Pair {
            int k;
            float vMin, vMax;
            std::int16_t mode;
        };
        std::vector<Pair> pairs;
        for (int k = 0; k < 10; k += 2) {
            float v = SizeValueNumber(c.SizeValue[static_cast<std::size_t>(k)]);
            if (v > 0) pairs.push_back({k, v, SizeValueNumber(c.SizeValue[static_cast<std::size_t>(k + 1)]),
                                        c.SizeMode[static_cast<std::size_t>(k)]});
        }
        auto fits = [&](int s, const Pair& p) {
            return PairFits(p.vMin, p.vMax, p.mode, cat.Measurements.Get(s, p.k), cat.Measurements.Get(s, p.k + 1));
        };
        const int H = static_cast<int>(ticked.size());
        const int M = 2 * static_cast<int>(pairs.size());
        if (H + M == 0) continue;
        std::vector<std::int16_t> flags(kN, 1), percent(kN, 100);
        int T = typed;
        if (T == 100) {
            int kept = 0;
            for (int s = 0; s < kN; ++s) {
                bool ok = true;
                for (const Pair& p : pairs) ok = ok && fits(s, p);
                for (int i : ticked) {
                    if (!ok) break;
                    const int orP = c.OrPartner[static_cast<std::size_t>(i)];
                    if (c.AnyOr && orP >= 0)
                        ok = has(s, i) || has(s, orP);
                    else if (c.AnyNever)
                        ok = cat.Characters.Get(s, i) != c.Never[static_cast<std::size_t>(i)];
                    else
                        ok = has(s, i);
                }
                flags[static_cast<std::size_t>(s)] = ok;
                kept += ok;
            }
            if (kept == 0) T = 90, ++dropped;
        }
        if (T < 100) {
            ++scored;
            std::vector<bool> candidate(kN, true);
            if (marks.AnyRequired) {
                for (int s = 0; s < kN; ++s) {
                    for (int i = 0; i < kChars; ++i) {
                        if (marks.Required[static_cast<std::size_t>(i)] != 1) continue;
                        const int orP = marks.OrPartner[static_cast<std::size_t>(i)];
                        bool fails;
                        if (marks.AnyOr && orP >= 0)
                            fails = !has(s, i) && !has(s, orP);
                        else if (marks.AnyNever)
                            fails = cat.Characters.Get(s, i) == marks.Never[static_cast<std::size_t>(i)];
                        else
                            fails = !has(s, i);
                        if (fails) candidate[static_cast<std::size_t>(s)] = false;
                    }
                    for (const Pair& p : pairs)
                        if (program.match.SizeRequired[static_cast<std::size_t>(p.k)] == 1 && !fits(s, p))
                            candidate[static_cast<std::size_t>(s)] = false;
                }
            }
            int kept = 0;
            for (int s = 0; s < kN; ++s) {
                auto idx = static_cast<std::size_t>(s);
                percent[idx] = 0;
                flags[idx] = 0;
                if (!candidate[idx]) continue;
                int sum = 0;
                for (int i : ticked) {
                    auto ii = static_cast<std::size_t>(i);
                    const int orP = c.OrPartner[ii], andP = c.AndPartner[ii];
                    if (c.AnyNever && c.Never[ii] == 1)
                        sum += !has(s, i);
                    else if (c.AnyOr && orP >= 0)
                        sum += has(s, i) || has(s, orP);
                    else if (c.AnyAnd && andP >= 0)
                        sum += has(s, i) && has(s, andP);
                    else
                        sum += has(s, i);
                }
                int S = 0;
                for (const Pair& p : pairs) S += fits(s, p) ? 2 : 0;
                percent[idx] = static_cast<std::int16_t>(((sum + S / 2) * 100) / (H + M / 2));
                if (percent[idx] >= T) flags[idx] = 1, ++kept;
            }
            while (kept == 0) {
                if (T > 10) T -= 10;
                for (int s = 0; s < kN; ++s)
                    if (candidate[static_cast<std::size_t>(s)] && percent[static_cast<std::size_t>(s)] >= T)
                        flags[static_cast<std::size_t>(s)] = 1, ++kept;
                if (T <= 10) break;
            }
        }
        EXPECT_EQ(Used(), T);
        ASSERT_EQ(program.match.MatchFlags, flags);
        ASSERT_EQ(program.match.MatchPercent, percent);
        EXPECT_EQ(program.match.CriteriaCount, H + M / 2);
        ++compared;
    }
    // The rounds cover both stages and the drop from 100 to 90.
    EXPECT_GE(compared, 20);
    EXPECT_GE(scored, 10);
    EXPECT_GE(dropped, 1);
}

TEST(SizeTexts, NormaliseTable) {
    struct Case {
        std::string min, max, wantMin, wantMax;
    } cases[] = {
        {"", "", "0", "0"},        {"<5", "", "<5", "<5"},  {"", "3", "3", "3"},     {"2", "", "2", "2"},
        {"0.0", "3", "0.0", "3"},  {"3", "0.0", "3", "0.0"}, {"1", "2", "1", "2"},   {"0", "0", "0", "0"},
    };
    for (const auto& c : cases) {
        std::string a = c.min, b = c.max;
        NormaliseSizeTexts(a, b);
        EXPECT_EQ(a, c.wantMin) << c.min << "|" << c.max;
        EXPECT_EQ(b, c.wantMax) << c.min << "|" << c.max;
    }
}

TEST(SizeTexts, ReadingTable) {
    struct Case {
        std::string text;
        int mode;
        std::string value;
    } cases[] = {
        {"<5", 1, "5"}, {">0,5", 2, "0.5"}, {"<", 0, "0"},   {".", 0, "0"},   {"#", 0, "0"},
        {"$", 0, "0"},  {"2.50", 0, "2.5"},  {"0.0", 0, "0"}, {"", 0, "0"},    {"12", 0, "12"},
    };
    for (const auto& c : cases) {
        SizeReading r = ReadSizeText(c.text);
        EXPECT_EQ(r.mode, c.mode) << c.text;
        EXPECT_EQ(r.value, c.value) << c.text;
    }
}

TEST(Score, EqualsTheIntegerQuotientForEveryCount) {
    for (int d = 1; d <= 1000; ++d)
        for (int points = 0; points <= d + 10; ++points)
            ASSERT_EQ(ScorePercent(points, d), (points * 100) / d) << points << "/" << d;
}

TEST(PercentText, WholeNumberHalvesToEven) {
    EXPECT_EQ(ParsePercentText("    100"), 100);
    EXPECT_EQ(ParsePercentText("95.5"), 96);
    EXPECT_EQ(ParsePercentText("94.5"), 94);
    EXPECT_EQ(ParsePercentText("."), std::nullopt);
    EXPECT_EQ(ParsePercentText("#"), std::nullopt);
    EXPECT_EQ(ParsePercentText(""), std::nullopt);
}

TEST_F(MatchFixture, PercentAbove100RunsAt100) {
    Species(2);
    Tick({1});
    Has(0, {1});
    Percent("150");
    Run();
    EXPECT_EQ(Used(), 100);
    EXPECT_EQ(Listed(), (Ints{0}));
    EXPECT_EQ(Used(), 100);
}

TEST_F(MatchFixture, PercentThatIsNoNumberRunsAt100) {
    Species(2);
    Tick({1});
    Has(1, {1});
    Percent("#");
    Run();
    EXPECT_EQ(Used(), 100);
    EXPECT_EQ(Listed(), (Ints{1}));
}

TEST_F(MatchFixture, SizeThatIsNoNumberCountsAsEmpty) {
    Species(2);
    Tick({1});
    Has(0, {1});
    Has(1, {1});
    Sizes(0, 0, 1.0f, 2.0f);
    Box(0, ".");
    Box(1, "<");
    Run();
    EXPECT_EQ(Listed(), (Ints{0, 1}));
    EXPECT_EQ(program.match.LastMatchCriteria.SizeValue[0], "0");
    EXPECT_EQ(program.match.CriteriaCount, 1);
}

TEST_F(MatchFixture, PairWithZeroTextBesideValueNeitherCrashesNorExceeds100) {
    // "0.0" is not the text "0", so Show Matches copies nothing into it.
    Species(2);
    Sizes(0, 0, 1.0f, 5.0f);
    Has(0, {2});
    Tick({2});
    Box(0, "3");
    Box(1, "0.0");
    Percent("50");
    Run();
    EXPECT_EQ(PercentOf(0), 100);  // the character and the pair of two criteria
    EXPECT_EQ(program.match.CriteriaCount, 2);

    // Only a maximum: no pair is tested, and with nothing ticked there is
    // nothing to divide by.
    Untick(2);
    Box(0, "0.0");
    Box(1, "3");
    Run();
    EXPECT_EQ(result.outcome, MatchOutcome::NothingToMatch);
}

TEST_F(MatchFixture, FiltersOnlyBelow100StepsDownTo10WithZeroPercents) {
    Species(3);
    program.match.FamilyFilter = "bolet";
    program.category.FamilyOfSpecies[1] = "Boletaceae";
    Percent("80");
    Run();
    EXPECT_EQ(Listed(), (Ints{1}));
    EXPECT_EQ(PercentOf(1), 0);
    EXPECT_EQ(Used(), 10);
}

TEST_F(MatchFixture, TypedZeroDoesNotLiftTheFilters) {
    Species(4);
    program.match.FamilyFilter = "nothing like it";
    Tick({1});
    Has(0, {1});
    Percent("0");
    Run();
    EXPECT_TRUE(Listed().empty());
}

TEST_F(MatchFixture, CommonOnlyKeepsCommonCandidates) {
    Species(3);
    program.category.CommonFlags = {0, 1, 1};
    program.settings.ShowCommonOnly = store::kTrue;
    Tick({1});
    Has(0, {1});
    Has(1, {1});
    Run();
    EXPECT_EQ(Listed(), (Ints{1}));
    EXPECT_TRUE(result.commonOnly);  // Match All Species is offered, not Match Common Only
}

TEST_F(MatchFixture, UndoCopyHoldsThePreviousMatchNotTheReset) {
    Species(4);
    Tick({1});
    Has(0, {1});
    Has(3, {1, 2});
    Run();
    ASSERT_EQ(Listed(), (Ints{0, 3}));
    EXPECT_FALSE(undoOffered);  // first run

    program.main.RefiningMatch = 0;  // Make A New Match
    Tick({2});
    Run();
    EXPECT_EQ(Listed(), (Ints{3}));
    EXPECT_EQ(program.match.UndoMatchFlags, (std::vector<std::int16_t>{1, 0, 0, 1}));
    EXPECT_TRUE(undoOffered);
    EXPECT_EQ(program.match.UndoCriteria.Checked[2], 0);
    EXPECT_EQ(program.match.LastMatchCriteria.Checked[2], 1);
}

TEST_F(MatchFixture, EmptyShowMatchesKeepsTheLastMatchAndItsUndo) {
    Species(3);
    Tick({1});
    Has(1, {1});
    Run();
    ASSERT_EQ(Listed(), (Ints{1}));
    const MatchCriteria last = program.match.LastMatchCriteria;
    const MatchCriteria undo = program.match.UndoCriteria;
    Untick(1);
    Run();
    EXPECT_EQ(program.match.LastMatchCriteria.Checked, last.Checked);
    EXPECT_EQ(program.match.UndoCriteria.Checked, undo.Checked);
    EXPECT_EQ(program.match.MatchFlags, (std::vector<std::int16_t>{0, 1, 0}));
    EXPECT_EQ(result.outcome, MatchOutcome::NothingToMatch);  // the window changes nothing
}

TEST_F(MatchFixture, RequiredNeverExcludesBeforeScoringAndRequiredOrKeepsPartner) {
    Species(4);
    Tick({1, 2, 3});
    auto& w = program.match.WorkingCriteria;
    w.AnyRequired = store::kTrue;
    w.Required[1] = 1;
    w.AnyNever = store::kTrue;
    w.Never[1] = 1;
    w.Required[2] = 1;
    w.AnyOr = store::kTrue;
    w.OrPartner[2] = 3;
    w.OrPartner[3] = 2;
    Has(0, {1, 2});  // has the never character: out
    Has(1, {3});     // only the OR partner: stays
    Has(2, {2, 3});
    // species 3 has neither 2 nor 3: out
    Percent("0");
    Run();
    EXPECT_EQ(Listed(), (Ints{1, 2}));
    EXPECT_EQ(stages.back(), MatchStage::Matching);
    EXPECT_NE(std::find(stages.begin(), stages.end(), MatchStage::CheckingRequired), stages.end());
}

TEST_F(MatchFixture, RequiredPairWithEmptyBoxesExcludesNobody) {
    Species(2);
    Sizes(0, 0, 2.0f, 4.0f);
    Sizes(1, 0, 0.0f, 0.0f);
    Tick({1});
    Has(0, {1});
    program.match.WorkingCriteria.AnyRequired = store::kTrue;
    program.match.SizeRequired[0] = program.match.SizeRequired[1] = 1;
    Percent("0");
    Run();
    EXPECT_EQ(Listed(), (Ints{0, 1}));
}

TEST_F(MatchFixture, RequiredPairWithLessThanKeepsSmallerOnly) {
    Species(3);
    Sizes(0, 0, 1.0f, 2.0f);
    Sizes(1, 0, 1.0f, 3.5f);
    Sizes(2, 0, 1.0f, 2.9f);
    Tick({1});
    program.match.WorkingCriteria.AnyRequired = store::kTrue;
    program.match.SizeRequired[0] = program.match.SizeRequired[1] = 1;
    Box(0, "<3");
    Percent("0");
    Run();
    EXPECT_EQ(Listed(), (Ints{0, 2}));
}

TEST_F(MatchFixture, ReduceLowersUntilMoreSpeciesMatch) {
    Species(4);
    Tick({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    Has(0, {0, 1, 2, 3, 4, 5, 6, 7});  // 80
    Has(1, {0, 1, 2, 3, 4, 5, 6});     // 70
    Has(2, {0, 1, 2, 3, 4});           // 50
    Percent("70");
    Run();
    ASSERT_EQ(Listed(), (Ints{0, 1}));
    ASSERT_EQ(program.match.LastMatchCount, 2);

    // Reduce % reruns the last match 10 below the percent box, which shows
    // its design percent again after the match unloaded the form.
    ReduceRun("90");
    EXPECT_EQ(Used(), 50);
    EXPECT_EQ(Listed(), (Ints{0, 1, 2}));
}

TEST_F(MatchFixture, ReduceStopsAt10WhenNoMoreSpeciesCome) {
    Species(3);
    Tick({0, 1});
    Has(0, {0, 1});  // 100: the only species that scores anything
    Percent("90");
    Run();
    ASSERT_EQ(Listed(), (Ints{0}));

    ReduceRun("90");
    EXPECT_EQ(Used(), 10);
    EXPECT_EQ(Listed(), (Ints{0}));
    EXPECT_EQ(program.match.LastMatchCount, 1);
}

TEST_F(MatchFixture, StickyMarkFlagsWithoutMarksActAsPlainTicks) {
    // The flags stay true after the last mark went: every partner is -1 and
    // no character is never, so each tick is a plain presence test.
    Species(3);
    Tick({2, 3});
    auto& w = program.match.WorkingCriteria;
    w.AnyOr = w.AnyAnd = w.AnyNever = w.AnyRequired = store::kTrue;
    Has(0, {2, 3});
    Has(1, {2});
    Run();
    EXPECT_EQ(Listed(), (Ints{0}));
    Percent("40");
    Run();
    EXPECT_EQ(Listed(), (Ints{0, 1}));
    EXPECT_EQ(PercentOf(0), 100);
    EXPECT_EQ(PercentOf(1), 50);
    EXPECT_EQ(PercentOf(2), 0);
}

TEST_F(MatchFixture, NoSpeciesChangesNothing) {
    Species(0);
    Tick({1});
    Run();
    EXPECT_EQ(result.outcome, MatchOutcome::NoSpecies);
    EXPECT_FALSE(undoOffered);
    EXPECT_EQ(program.match.MatchMade, store::kFalse);
}

TEST_F(MatchFixture, SecondRunEnablesUndo) {
    Species(2);
    Tick({1});
    Run();
    EXPECT_FALSE(undoOffered);
    Run();
    EXPECT_TRUE(undoOffered);
    EXPECT_EQ(program.match.MatchMade, store::kTrue);
}

TEST_F(MatchFixture, ProgressRunsFromNothingToWholeInEachStage) {
    Species(2000);
    Tick({1});
    Has(0, {1});
    Run();
    ASSERT_FALSE(fractions.empty());
    EXPECT_EQ(fractions.front(), 0.0);
    EXPECT_EQ(fractions.back(), 1.0);
    for (double f : fractions) EXPECT_TRUE(f >= 0.0 && f <= 1.0) << f;
    EXPECT_EQ(stages, (std::vector<MatchStage>{MatchStage::Matching}));
}

TEST_F(MatchFixture, UndoBringsBackThePreviousMatchAndItsCount) {
    Species(4);
    Tick({1});
    Has(0, {1});
    Has(3, {1});
    Run();
    program.main.RefiningMatch = 0;
    Tick({2});
    Has(3, {2});
    Percent("90");
    Run();
    ASSERT_EQ(Listed(), (Ints{3}));
    EXPECT_EQ(UndoLastMatch(program), 100);
    EXPECT_EQ(Listed(), (Ints{0, 3}));
    EXPECT_EQ(program.match.LastMatchCount, 2);
    EXPECT_EQ(program.match.LastMatchCriteria.Checked[2], 0);
}

}  // namespace
