// The in-place shuffle must be the same shuffle as the copying one: a seeded run that reshuffles a line in place
// walks its customers to the same seats as one that copied the list.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/MyExtensions.h"
#include "engine/core/Random.h"

namespace {

TEST(MyExtensions, RandomizeInPlaceGivesTheOrderRandomizeGives)
{
    struct Case {
        const char* name;
        std::vector<int> items;
    };
    const Case cases[] = {
        { "empty", {} },
        { "one", { 7 } },
        { "five", { 1, 2, 3, 4, 5 } },
        { "repeated values", { 3, 3, 1, 1, 2, 2, 3 } },
        { "forty", [] {
             std::vector<int> v;
             for (int i = 0; i < 40; ++i)
                 v.push_back(i * 3);
             return v;
         }() },
    };
    std::vector<std::pair<int32_t, size_t>> keys;
    std::vector<int> copy;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (uint64_t seed : { 1u, 42u, 9001u }) {
            engine::Random::Seed(seed);
            const std::vector<int> copied = game::MyExtensions::Randomize(c.items);
            engine::Random::Seed(seed);
            std::vector<int> inPlace = c.items;
            game::MyExtensions::RandomizeInPlace(inPlace, keys, copy);
            EXPECT_EQ(inPlace, copied) << "seed " << seed;
        }
    }
}

} // namespace
