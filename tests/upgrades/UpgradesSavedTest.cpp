/*
 * Runs one parameterised test over six scenes, driving the real interface and reading the result
 * from the upgrade managers. Save() writes the starting preferences and has to come before the
 * scene is opened. BuyEverything() then presses the buttons through Find() and Click(), and
 * Levels() collects what the tracks report. That list is compared whole with AllAt(), so both must
 * name the same tracks in the same order. Objects are found by their path in the scene, so
 * renaming one there breaks the lookup here.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/UIManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "floor/producers/TimeBasedProducer.h"
#include "tests/support/RestaurantWorld.h"
#include "upgrades/CleanBotUpgradeManager.h"
#include "upgrades/CleanersUpgradeManager.h"
#include "upgrades/CustomersUpgradeManager.h"
#include "upgrades/ProducerUpgradeManager.h"
#include "upgrades/TrashBinsUpgradeManager.h"
#include "upgrades/UpgradeManager.h"

// In every shipped restaurant scene each upgrade a player can buy with coins is bought once through the scene's own
// buttons (the upgrade panel's tabs, the clean bot's view, the producers' labels), and after a restart on the same
// save every one of them still stands at level 2.
namespace {

using testing_support::RestaurantTest;

// The number is used for the save keys as well as for the object names. The tutorial scene shares
// number 1 with the ordinary first restaurant.
struct SceneCase {
    const char* scene;
    int number;          // Place in the play order, from 1.
    bool secondTutorial; // Restaurant 1's tutorial scene.
};

class UpgradesSaved : public RestaurantTest, public ::testing::WithParamInterface<SceneCase> {
protected:
    // Ends in a slash because tab and button names are appended to it. The bot's path below has
    // none, since that panel object is itself looked up and shown.
    static constexpr const char* kPanel = "HUD/Panels/UpgradePanel/Window/";
    static constexpr const char* kBotPanel = "HUD/Panels/CleanBotUpgradePanel";
    // Names without the restaurant's prefix. Their first two letters choose the zone in
    // LabelPath(), and they also serve as names in Levels() and AllAt().
    static constexpr const char* kProducers[] = { "Z1_Delivery", "Z2_CoffeeMachine", "Z2_BarCleaner" };

    std::string Prefix() const { return "R" + std::to_string(GetParam().number) + "_"; }
    std::string LabelPath(const char* producer) const
    {
        // For number 3, "Z1_Delivery" gives "Zones/Zone1/R3_Z1_Delivery/Building/UpgradeLabel".
        // Whatever does not start with Z1 is sent to Zone2, so a producer in a third zone would
        // need its own case.
        const std::string zone = std::string(producer).substr(0, 2) == "Z1" ? "Zone1" : "Zone2";
        return "Zones/" + zone + "/" + Prefix() + producer + "/Building/UpgradeLabel";
    }

    // A player who travelled here, rich, with the three producers built and bins of limited capacity.
    void Save()
    {
        const SceneCase& c = GetParam();
        prefs->SetInt("Loader_ISRMPD", 1);
        // The saved index counts from 0 while the case's number counts from 1, so restaurant 3 is
        // stored as 2.
        prefs->SetInt("CurrentLevelIndex", c.number - 1);
        prefs->SetInt("Restaurant" + std::to_string(c.number) + "_ULCK", 1);
        prefs->SetInt("CoinAmount", 50000000);
        for (const char* producer : kProducers) {
            // A producer has two unlock keys, one for its builder and one for its building, and
            // both are set here.
            prefs->SetInt("Builder_" + Prefix() + producer + "_Unlocked", 1);
            prefs->SetInt("Building_" + Prefix() + producer + "_Unlocked", 1);
        }
        remote->SetValue("B_ACTIVE_LIMITED_TRASHBIN", true);
    }
    void Restart()
    {
        StartAgainOnTheSameSave();
    }

    // Shown or not, under an active root ("HUD/...", "Zones/...").
    engine::Object* Find(const std::string& path)
    {
        // Splits at the first slash: "HUD/Panels/UpgradePanel" looks up the root "HUD" in the
        // world and then "Panels/UpgradePanel" below it. A path therefore needs at least one
        // slash. A root that is not found gives null.
        const size_t slash = path.find('/');
        engine::Object* root = W().FindByName(path.substr(0, slash));
        return root != nullptr ? root->Find(path.substr(slash + 1)) : nullptr;
    }

    // Presses a button only if a player could: it must exist, be interactable and be active along
    // with all its parents. That is why tabs are opened and panels shown before the buttons inside
    // them are clicked.
    bool Click(const std::string& path)
    {
        engine::Object* o = Find(path);
        engine::Button* button = o != nullptr ? o->GetComponent<engine::Button>() : nullptr;
        if (button == nullptr || !button->IsInteractable() || !o->ActiveInHierarchy()) {
            // Records the failure without ending the test, so one run can report several unusable
            // buttons by path.
            ADD_FAILURE() << path << " cannot be clicked";
            return false;
        }
        button->Click();
        // Lets the world react to the press, such as a tab changing, before the next path is
        // looked up.
        W().Step();
        return true;
    }

    // Presses eighteen coin buttons, one for each track that Levels() lists. The tab has to be
    // clicked before its rows, because Click() refuses a button on a hidden page.
    void BuyEverything()
    {
        game::UIManager::Instance.Get()->ShowUpgradePopup();
        W().Step();
        const std::string panel = kPanel;
        for (const char* tab : { "Player", "Cleaner" }) {
            Click(panel + "Tab" + tab);
            for (const char* stat : { "Stack", "Speed", "Profit", "Wash" })
                Click(panel + tab + "Tab/" + stat + "/CoinButton");
        }
        Click(panel + "TabCustomer");
        Click(panel + "CustomerTab/Speed/CoinButton");
        Click(panel + "CustomerTab/Profit/CoinButton");
        Click(panel + "TabTrashBin");
        Click(panel + "TrashBinTab/Capacity/CoinButton");
        Click(panel + "TrashBinTab/DisposeTime/CoinButton");
        game::UIManager::Instance.Get()->HideUpgradePopup();

        // The clean bot's view, as its stand shows it.
        Find(kBotPanel)->SetActive(true);
        W().Step();
        for (const char* stat : { "Range", "Speed", "ActiveTime" })
            Click(std::string(kBotPanel) + "/Window/Rows/" + stat + "/CoinButton");
        Find(kBotPanel)->SetActive(false);

        // Each producer's buttons, as its spot shows them.
        for (const char* producer : kProducers) {
            engine::Object* buttons = Find(LabelPath(producer) + "/Buttons");
            // ASSERT_NE returns from this function only, which is why it has to be void. The
            // test's body carries on and the level comparison fails as well.
            ASSERT_NE(buttons, nullptr) << producer;
            buttons->SetActive(true);
            Click(LabelPath(producer) + "/Buttons/CoinButton");
            buttons->SetActive(false);
        }
    }

    // "name level" for every track, in one order.
    std::vector<std::string> Levels()
    {
        std::vector<std::string> out;
        auto add = [&out](const std::string& name, int level) { out.push_back(name + " " + std::to_string(level)); };
        // The player's track is a component on the player's object, whereas the other four
        // managers are reached through their shared Instance.
        const engine::Object* body = W().FindByName("Player");
        const game::UpgradeManager* player = body != nullptr ? body->GetComponent<game::UpgradeManager>() : nullptr;
        const game::CleanersUpgradeManager* cleaners = game::CleanersUpgradeManager::Instance.Get();
        const game::CustomersUpgradeManager* customers = game::CustomersUpgradeManager::Instance.Get();
        const game::TrashBinsUpgradeManager* bins = game::TrashBinsUpgradeManager::Instance.Get();
        const game::CleanBotUpgradeManager* bot = game::CleanBotUpgradeManager::Instance.Get();
        // A one-line list can never equal AllAt(), so the comparison fails with a readable message
        // instead of the test crashing on a null pointer.
        if (player == nullptr || cleaners == nullptr || customers == nullptr || bins == nullptr || bot == nullptr)
            return { "(a track is missing)" };
        add("player stack", player->StackLevel());
        add("player speed", player->SpeedLevel());
        add("player profit", player->ProfitLevel());
        add("player wash", player->WashLevel());
        add("cleaners stack", cleaners->StackLevel());
        add("cleaners speed", cleaners->SpeedLevel());
        add("cleaners profit", cleaners->ProfitLevel());
        add("cleaners wash", cleaners->WashLevel());
        add("customers speed", customers->SpeedLevel());
        add("customers profit", customers->ProfitLevel());
        add("bins capacity", bins->CapacityLevel());
        add("bins dispose time", bins->DisposeTimeLevel());
        add("bot range", bot->RangeLevel());
        add("bot speed", bot->SpeedLevel());
        add("bot active time", bot->ActiveTimeLevel());
        for (const char* producer : kProducers) {
            const engine::Object* o = Find(LabelPath(producer));
            const game::ProducerUpgradeManager* label
                = o != nullptr ? o->GetComponent<game::ProducerUpgradeManager>() : nullptr;
            // A label that is not found shows up as "Z1_Delivery -1" in the comparison, which
            // names the producer and cannot pass for a real level.
            add(producer, label != nullptr ? label->Level() : -1);
        }
        return out;
    }
    static std::vector<std::string> AllAt(int level)
    {
        std::vector<std::string> out;
        for (const char* name : { "player stack", "player speed", "player profit", "player wash", "cleaners stack",
                 "cleaners speed", "cleaners profit", "cleaners wash", "customers speed", "customers profit",
                 "bins capacity", "bins dispose time", "bot range", "bot speed", "bot active time", "Z1_Delivery",
                 "Z2_CoffeeMachine", "Z2_BarCleaner" })
            out.push_back(std::string(name) + " " + std::to_string(level));
        return out;
    }
};

TEST_P(UpgradesSaved, EveryTrackBoughtOnItsButtonsKeepsItsLevelAfterARestart)
{
    const SceneCase& c = GetParam();
    Save();
    ASSERT_TRUE(OpenRestaurant(c.scene, c.secondTutorial));
    // Confirms the starting point, so that the 2s read later must come from the purchases and not
    // from the save.
    ASSERT_EQ(Levels(), AllAt(1));
    BuyEverything();
    EXPECT_EQ(Levels(), AllAt(2));
    // Each label drives its own producer: the coffee comes quicker (3.5 - 0.6 x 2 s), the spray counter holds two.
    const engine::Object* coffee = Find("Zones/Zone2/" + Prefix() + "Z2_CoffeeMachine");
    ASSERT_NE(coffee, nullptr);
    // The new level has to reach the producer itself, not just the label: 3.5 - 0.6 x 2 = 2.3
    // seconds for each coffee.
    EXPECT_FLOAT_EQ(coffee->GetComponent<game::TimeBasedProducer>()->TimePerItem(), 2.3f);
    W().RunFor(1.5);
    const engine::Object* secondBase = Find("Zones/Zone2/" + Prefix() + "Z2_BarCleaner/Building/Base1");
    ASSERT_NE(secondBase, nullptr);
    EXPECT_TRUE(secondBase->ActiveSelf());

    // Save() is not called again, so the levels read after this can come only from what the
    // purchases stored.
    Restart();
    ASSERT_TRUE(OpenRestaurant(c.scene, c.secondTutorial));
    EXPECT_EQ(Levels(), AllAt(2));
}

// Test names have to be unique within the suite, so they use the scene's name; the number would
// give restaurant 1 and its tutorial the same one.
INSTANTIATE_TEST_SUITE_P(Scenes, UpgradesSaved,
    ::testing::Values(SceneCase { "Restaurant1", 1, false }, SceneCase { "Restaurant1Tutorial", 1, true },
        SceneCase { "Restaurant2", 2, false }, SceneCase { "Restaurant3", 3, false },
        SceneCase { "Restaurant4", 4, false }, SceneCase { "Restaurant5", 5, false }),
    [](const ::testing::TestParamInfo<SceneCase>& scene) { return std::string(scene.param.scene); });

} // namespace
