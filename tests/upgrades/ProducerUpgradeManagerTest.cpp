/*
 * Drives a producer's upgrade label through purchases with coins, a ticket and a rewarded video,
 * and checks that it stops at the top. A simple producer holds the level and the prices; the label
 * reads them, raises the level and redraws its texts, fill and buttons. Each test opens the world
 * before building the label, then calls the purchase methods directly and reads the outcome from
 * the producer, the label's parts and the hub. The last test adds the floor spot, whose trigger
 * shows and hides the buy button.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "floor/producers/ProducerInterfaces.h"
#include "tests/upgrades/UpgradeTestWorld.h"
#include "upgrades/ProducerUpgradeManager.h"
#include "upgrades/ProducerUpgradeStand.h"

namespace {

// A producer as its label sees it: a level, a price list and a maximum set in the scene.
class ListedProducer final : public engine::Component, public game::IProducer {
public:
    int Level() const override { return level; }
    void SetLevel(int value) override { level = value; }
    // Raises the level with no limit of its own, so a level that stays at 5 in these tests is held
    // there by the label.
    void UpgradeLevel() override { ++level; }
    std::vector<int> LevelCosts() const override { return costs; }
    int MaxUpgradeLevel() const override { return maxLevel; }

    int level = 1;
    int maxLevel = 5;
    // The price at index level - 1 buys the next level: level 2 pays 600 to reach level 3. Four
    // prices therefore allow five levels.
    std::vector<int> costs { 300, 600, 1200, 2400 };
};

class ProducerLabel : public upgrade_test::UpgradeWorldTest {
protected:
    // Builds the machine with two children side by side, the stand and the label, so hiding the
    // stand leaves the label and its buttons active.
    void MakeLabel(int level, int maxLevel, std::vector<int> costs)
    {
        engine::Object& machine = W().CreateObject("DeliveryFoodMachine");
        producer = &machine.AddComponent<ListedProducer>();
        producer->level = level;
        producer->maxLevel = maxLevel;
        producer->costs = std::move(costs);
        stand = &W().CreateObject("UpgradeStand", &machine);
        engine::Object& labelObject = W().CreateObject("Label", &machine);
        // The label object stays inactive until its references are set; switching it on at the end
        // lets the label start with its parts in place.
        labelObject.SetActive(false);
        label = &labelObject.AddComponent<game::ProducerUpgradeManager>();
        auto part = [&labelObject, this](const char* name) -> engine::Object& {
            return W().CreateObject(name, &labelObject);
        };
        label->txtLevel = engine::Ref<engine::Text>(part("Level").AddComponent<engine::Text>());
        label->txtCost = engine::Ref<engine::Text>(part("Cost").AddComponent<engine::Text>());
        engine::Object& coins = part("Coins");
        coins.AddComponent<engine::Image>();
        label->btnUpgrade = engine::Ref<engine::Button>(coins.AddComponent<engine::Button>());
        label->btnUpgradeAd = engine::Ref<engine::Button>(part("Ad").AddComponent<engine::Button>());
        label->imgFill = engine::Ref<engine::Image>(part("Fill").AddComponent<engine::Image>());
        label->upgradePos = engine::Ref<engine::Object>(*stand);
        labelObject.SetActive(true);
    }
    std::string Cost() const { return label->txtCost.Get()->GetText(); }
    std::string Levels() const { return label->txtLevel.Get()->GetText(); }
    float Fill() const { return label->imgFill.Get()->FillAmount(); }
    engine::Button& CoinButton() const { return *label->btnUpgrade.Get(); }
    // Reads the image on the button's own object, which is why MakeLabel puts both components on
    // Coins.
    std::string CoinFace() const { return CoinButton().GetObject().GetComponent<engine::Image>()->Sprite(); }
    bool AdShown() const { return label->btnUpgradeAd.Get()->GetObject().ActiveSelf(); }

    // These three are set by MakeLabel and belong to the world. The readers above use the label
    // unchecked, so MakeLabel has to run first.
    ListedProducer* producer = nullptr;
    engine::Object* stand = nullptr;
    game::ProducerUpgradeManager* label = nullptr;
};

TEST_F(ProducerLabel, ShowsTheNextPriceAndTheLevelOutOfTheHighest)
{
    Open();
    // One coin short of the 600 that level 2 asks, and set before the label is built because the
    // label looks at the wallet when it draws.
    SetCoins(599.0f);
    MakeLabel(2, 5, { 300, 600, 1200, 2400 });
    EXPECT_EQ(Levels(), "2/5");
    EXPECT_EQ(Cost(), "600");
    // Level 2 of 5 fills 2 / 5 = 0.4 of the bar.
    EXPECT_FLOAT_EQ(Fill(), 0.4f);
    EXPECT_TRUE(AdShown());
    EXPECT_FALSE(CoinButton().IsInteractable());
    EXPECT_EQ(CoinFace(), Hud().btnGray);

    // The label follows a purchase, not the wallet.
    SetCoins(600.0f);
    EXPECT_FALSE(CoinButton().IsInteractable());
    // The purchase goes by the coins and not by the button, so a direct call succeeds while the
    // button is still gray. The next price, 1200, shows as 1.2K.
    label->UpgradeWithMoney();
    EXPECT_EQ(producer->level, 3);
    EXPECT_EQ(Hub().CoinAmount(), 0.0f);
    EXPECT_EQ(Levels(), "3/5");
    EXPECT_EQ(Cost(), "1.2K");
    EXPECT_EQ(Params(engine::AnalyticsKind::ResourceFlow),
        (std::vector<std::string> { "sink Money 600 0 DeliveryFoodUpgrade  progression" }));
    EXPECT_TRUE(Params(engine::AnalyticsKind::ItemUpgraded).empty()) << "a producer reports no level";
}

TEST_F(ProducerLabel, AfterTheLastLevelOnlyMaxIsLeft)
{
    Open();
    SetCoins(1e6f);
    // The single ticket pays for the step from 4 to 5, so no video is shown.
    SetTickets(1);
    MakeLabel(4, 5, { 300, 600, 1200, 2400 });
    label->UpgradeWithAd();
    EXPECT_EQ(producer->level, 5);
    EXPECT_EQ(Cost(), "Max");
    EXPECT_EQ(Levels(), "5/5");
    EXPECT_FALSE(AdShown());
    EXPECT_FALSE(stand->ActiveSelf());
    EXPECT_FALSE(CoinButton().IsInteractable());
    EXPECT_EQ(CoinFace(), Hud().btnGray);
    // Coins are plentiful, so only the top level can stop the first call. No ticket is left for
    // the second, which would otherwise have to show a video; the count of 0 rules that out.
    label->UpgradeWithMoney();
    label->UpgradeWithAd();
    EXPECT_EQ(producer->level, 5);
    EXPECT_EQ(Hub().SkipItAmount(), 0);
    EXPECT_EQ(RewardedShows(), 0);
}

TEST_F(ProducerLabel, AMaximumAboveThePriceListEndsWhereThePricesEnd)
{
    Open();
    SetCoins(1e6f);
    MakeLabel(4, 9, { 300, 600, 1200, 2400 });
    // The label takes the lower of the two limits: the producer says 9, but four prices end at
    // level 4 + 1 = 5.
    EXPECT_EQ(label->MaxUpgradeLevel(), 5);
    EXPECT_EQ(Levels(), "4/5");
    label->UpgradeWithMoney();
    EXPECT_EQ(producer->level, 5);
    // With no next price the cost reads -10, so it must not be charged as a price. The wallet
    // below has lost 2400 just once.
    EXPECT_EQ(label->CurrentUpgradeCost(), -10);
    label->UpgradeWithMoney(); // Would read a fifth price.
    EXPECT_EQ(producer->level, 5);
    EXPECT_EQ(Hub().CoinAmount(), 1e6f - 2400.0f);
}

TEST_F(ProducerLabel, ALateVideoRewardFindsTheProducerAtItsTop)
{
    Open();
    MakeLabel(4, 5, { 300, 600, 1200, 2400 });
    // With no ticket the offer starts a video and the level waits for its end. The coin purchase
    // then takes the last level first, so the reward arrives at level 5 and must not make it 6.
    label->UpgradeWithAd();
    ASSERT_EQ(RewardedShows(), 1);
    SetCoins(2400.0f);
    label->UpgradeWithMoney();
    FinishVideo();
    EXPECT_EQ(producer->level, 5);
}

// The buy buttons show while the player stands on the producer's spot; buying the last level hides the spot under
// the player, and its buttons with it.
TEST_F(ProducerLabel, TheSpotShowsTheButtonsWhileThePlayerStandsOnItUntilTheTop)
{
    Open();
    SetCoins(1e6f);
    MakeLabel(4, 5, { 300, 600, 1200, 2400 });
    stand->AddComponent<engine::SphereCollider>().SetTrigger(true);
    game::ProducerUpgradeStand& spot = stand->AddComponent<game::ProducerUpgradeStand>();
    engine::Object& buttons = CoinButton().GetObject();
    // Hidden by hand so that the spot alone decides when the button shows.
    buttons.SetActive(false);
    spot.buttons = engine::Ref<engine::Object>(buttons);
    engine::Object& body = W().CreateObject("PlayerBody");
    body.SetTag("Player");
    // Starts 20 units from the spot, well outside its trigger. Each move needs a world step before
    // the spot notices the player arriving or leaving.
    body.SetPosition({ 0, 0, 20 });
    body.AddComponent<engine::SphereCollider>().SetRadius(0.4f);
    W().Step();
    EXPECT_FALSE(buttons.ActiveSelf());
    body.SetPosition({ 0, 0, 0 });
    W().Step();
    EXPECT_TRUE(buttons.ActiveSelf());
    body.SetPosition({ 0, 0, 20 });
    W().Step();
    EXPECT_FALSE(buttons.ActiveSelf());

    body.SetPosition({ 0, 0, 0 });
    W().Step();
    ASSERT_TRUE(buttons.ActiveSelf());
    // The player does not walk off here: the purchase switches the stand off around them, and the
    // button has to go without the usual departure.
    label->UpgradeWithMoney();
    W().Step();
    EXPECT_EQ(producer->level, 5);
    EXPECT_FALSE(stand->ActiveSelf());
    EXPECT_FALSE(buttons.ActiveSelf()) << "no buttons left over a producer at its top";
}

} // namespace

