/*
 * Loads each shipped restaurant scene by name and checks its wiring rather than its behaviour: the
 * shared upgrade managers are reachable through their Instance, and the HUD leads to an upgrade
 * panel that leads to the player's manager. Each pointer is asserted before the next step follows
 * it.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/UIManager.h"
#include "engine/scene/Object.h"
#include "tests/support/LoadAndBuild.h"
#include "tests/support/RestaurantWorld.h"
#include "upgrades/CleanBotUpgradeManager.h"
#include "upgrades/CleanersUpgradeManager.h"
#include "upgrades/CustomersUpgradeManager.h"
#include "upgrades/TrashBinsUpgradeManager.h"
#include "upgrades/UpgradeManager.h"
#include "upgrades/UpgradePanel.h"

namespace {

class ShippedUpgrades : public testing_support::RestaurantTest,
                        public ::testing::WithParamInterface<const char*> { };

// Every restaurant scene holds the four shared tracks and gives its upgrade panel the player's own track.
TEST_P(ShippedUpgrades, EveryRestaurantHoldsItsTracksAndThePanelKnowsThePlayer)
{
    ASSERT_TRUE(testing_support::LoadAndBuild(W(), GetParam()));
    // The scene runs for half a second before anything is read, which gives its components time to
    // start.
    RunFor(0.5);
    EXPECT_NE(game::CleanersUpgradeManager::Instance.Get(), nullptr);
    EXPECT_NE(game::CustomersUpgradeManager::Instance.Get(), nullptr);
    EXPECT_NE(game::TrashBinsUpgradeManager::Instance.Get(), nullptr);
    EXPECT_NE(game::CleanBotUpgradeManager::Instance.Get(), nullptr);
    const game::UIManager* hud = game::UIManager::Instance.Get();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->upgradePanel.Get(), nullptr);
    const game::UpgradePanel* panel = hud->upgradePanel.Get()->GetComponent<game::UpgradePanel>();
    ASSERT_NE(panel, nullptr);
    const game::UpgradeManager* player = panel->playerUpgradeManager.Get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetObject().Name(), "Player");
    EXPECT_TRUE(player->isMainCharacter);
    // The panel is not opened here, so a count of 1 means its rows were set up once by the scene's
    // own start.
    EXPECT_EQ(panel->rowsMade, 1);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ShippedUpgrades,
    ::testing::Values("Restaurant1", "Restaurant1Tutorial", "Restaurant2", "Restaurant3", "Restaurant4",
        "Restaurant5"),
    [](const ::testing::TestParamInfo<const char*>& scene) { return std::string(scene.param); });

} // namespace
