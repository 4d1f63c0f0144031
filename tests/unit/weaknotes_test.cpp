// The weak-notes draw and the figures the Progress window shows.
#include "support/testplatform.h"

#include "lessons/progress/progressfigures.h"
#include "lessons/progress/weaknotes.h"
#include "shell/painting/daychart.h"

#include <gtest/gtest.h>

#include <map>

using lessons::KeyMisses;
using lessons::KeyRange;

namespace {

// Draws once for each of `n` evenly spread generator values.
std::map<int, int> drawOverSeeds(KeyRange range, const KeyMisses& misses, int n) {
    testing_support::ScriptedRandom random;
    std::map<int, int> counts;
    for (int i = 0; i < n; ++i) {
        random.values = {(i + 0.5) / n};
        ++counts[lessons::drawWeightedKey(random, range, misses)];
    }
    EXPECT_EQ(random.reseeds, n);
    return counts;
}

} // namespace

TEST(WeakNotes, WithoutMissesEveryValueDrawsTheEqualChanceKey) {
    testing_support::ScriptedRandom random;
    for (const KeyRange range : {KeyRange{24, 29}, KeyRange{0, 23}, KeyRange{0, 53}})
        for (int i = 0; i < 1000; ++i) {
            const double r = i / 1000.0;
            random.values = {r, r};
            const int weighted = lessons::drawWeightedKey(random, range, {});
            EXPECT_EQ(weighted, lessons::drawKey(random, range)) << r;
        }
}

TEST(WeakNotes, EachKeyIsDrawnInProportionToOnePlusItsMisses) {
    KeyMisses misses{};
    misses[30] = 9;  // weight 10
    misses[24] = 4;  // weight 5
    misses[10] = 50; // outside the range: no weight
    const int total = 29 + 9 + 4;
    const auto counts = drawOverSeeds({24, 29}, misses, total * 100);
    ASSERT_EQ(counts.begin()->first, 24);
    ASSERT_EQ(counts.rbegin()->first, 52);
    EXPECT_EQ(counts.size(), 29u);
    for (const auto& [key, count] : counts)
        EXPECT_EQ(count, 100 * (1 + misses[static_cast<size_t>(key)])) << key;
}

TEST(WeakNotes, AFaultyGeneratorValueStaysInTheRange) {
    testing_support::ScriptedRandom random;
    KeyMisses misses{};
    misses[5] = 3;
    for (double r : {-0.5, 1.0, 7.0, std::numeric_limits<double>::quiet_NaN()}) {
        random.values = {r};
        const int key = lessons::drawWeightedKey(random, {0, 23}, misses);
        EXPECT_TRUE(key >= 0 && key < 23) << r;
    }
}

TEST(ProgressFigures, WeakestKeysByShareThenMisses) {
    progress::KeyFigures figures;
    const int asked[][3] = {{10, 4, 2}, {11, 2, 1}, {12, 6, 3}, {13, 1, 1}, {14, 5, 0}};
    for (const auto& [key, times, missed] : asked) {
        figures.asked[key] = times;
        figures.missed[key] = missed;
    }
    EXPECT_EQ(lessons::weakestKeys(figures, 10), (std::vector<int>{13, 12, 10, 11}));
    EXPECT_EQ(lessons::weakestKeys(figures, 2), (std::vector<int>{13, 12}));
}

TEST(ProgressFigures, TrendOnlyThroughThreeDaysOrMore) {
    EXPECT_FALSE(shell::painting::trendEnds({}));
    EXPECT_FALSE(shell::painting::trendEnds({0.2, 0.8}));
    const auto trend = shell::painting::trendEnds({0.1, 0.5, 0.3});
    ASSERT_TRUE(trend);
    EXPECT_NEAR(trend->first, 0.2, 1e-12);
    EXPECT_NEAR(trend->second, 0.4, 1e-12);
}
