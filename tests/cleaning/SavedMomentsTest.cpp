#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cleaning/BarCleanerRequestHandler.h"
#include "cleaning/DustyFloorManager.h"
#include "engine/scene/World.h"
#include "tests/support/RestaurantWorld.h"

// The saved moments of restaurant 1 (the bar cleaner's last spray order, the clean bot's last run) are decimal
// seconds since 1970; a text that is not one reads as 0 and the restaurant opens all the same.
namespace {

struct MomentCase {
    const char* name;
    const char* text;
};

class SavedMoments : public testing_support::RestaurantTest, public testing::WithParamInterface<MomentCase> {};

TEST_P(SavedMoments, ThatDoNotParseReadAsZero)
{
    const MomentCase& c = GetParam();
    prefs->SetString("Restaurant1_BarCTime", c.text);
    prefs->SetString("Restaurant1_AITime", c.text);
    prefs->SetInt("Building_R1_CashDesk_Unlocked", 1);
    ASSERT_TRUE(OpenRestaurant());
    const std::vector<game::BarCleanerRequestHandler*> handlers = W().FindAll<game::BarCleanerRequestHandler>(true);
    ASSERT_FALSE(handlers.empty());
    EXPECT_EQ(handlers.front()->RequestTimestamp(), 0);
    ASSERT_NE(game::DustyFloorManager::Instance.Get(), nullptr);
    EXPECT_EQ(game::DustyFloorManager::Instance->AIActiveTimestamp(), 0);
    EXPECT_FALSE(game::DustyFloorManager::Instance->isAIActive) << "no clean-bot run restored from it";
}

INSTANTIATE_TEST_SUITE_P(Texts, SavedMoments,
    testing::Values(MomentCase { "Word", "soon" }, MomentCase { "Empty", "" }, MomentCase { "TrailingLetters", "12ab" },
        MomentCase { "Negative", "-5" }, MomentCase { "TooLong", "99999999999999999999999" },
        MomentCase { "Fraction", "1700000000.5" }),
    [](const testing::TestParamInfo<MomentCase>& param) { return std::string(param.param.name); });

} // namespace
