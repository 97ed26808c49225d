/*
 * Checks the hub's lookup and effect calls: nearest trash bin, nearest and random reward spot,
 * item prefab and icon, puff, money box, gem value and investor. Each test takes a started hub
 * from the fixture, builds a small scene with the Make helpers and compares the answer with the
 * object it expects. Bins reach the hub only through a world step, while reward spots are pushed
 * straight into its list. The order of creation matters, because ties and fallbacks are settled by
 * list order.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cleaning/TrashBinManager.h"
#include "core/GameManager.h"
#include "core/MetaManager.h"
#include "engine/anim/Animator.h"
#include "engine/math/Quat.h"
#include "engine/scene/Object.h"
#include "floor/blocks/Block.h"
#include "floor/player/CharacterMovement.h"
#include "floor/visitors/RewardPosition.h"
#include "tests/support/HubFixture.h"

namespace {

class GameManagerServices : public core_tests::HubTest {
protected:
    // The new bin is not yet a candidate for the hub: the caller must step the world once before
    // asking for it.
    game::TrashBinManager& MakeBin(const char* name, engine::Vec3 position, bool isFull)
    {
        engine::Object& o = W().CreateObject(name);
        o.SetPosition(position);
        game::TrashBinManager& bin = o.AddComponent<game::TrashBinManager>();
        bin.SetIsFull(isFull);
        return bin;
    }

    game::Block& MakeBlock(const char* name, game::ZoneName zone, bool isBought)
    {
        engine::Object& o = W().CreateObject(name);
        game::Block& block = o.AddComponent<game::Block>();
        block.zoneName = zone;
        block.SetIsBuildingUnlocked(isBought);
        return block;
    }

    // Appends the spot to the hub's list itself, so no world step is needed and the call order is
    // the list order. A spot counts as taken when it has a child object, which is why a bare
    // "Pickup" under it is enough.
    engine::Object& MakeSpot(game::GameManager& hub, const char* name, engine::Vec3 position, game::Block& block,
        bool isTaken)
    {
        engine::Object& o = W().CreateObject(name);
        o.SetPosition(position);
        game::RewardPosition& spot = o.AddComponent<game::RewardPosition>();
        spot.zoneBlock = engine::Ref<game::Block>(block);
        if (isTaken)
            W().CreateObject("Pickup", &o);
        hub.rewardLocations.push_back(engine::Ref<game::RewardPosition>(spot));
        return o;
    }

    // Sets no position, so the x values of the spots serve directly as their distances from the
    // player.
    void MakePlayer() { W().CreateObject("Player").AddComponent<game::CharacterMovement>(); }
};

TEST_F(GameManagerServices, NearestTrashBinPrefersOneWithRoom)
{
    struct Case {
        const char* name;
        bool isNearFull;
        bool isFarFull;
        bool isNearExpected;
    };
    // With the cleaner at x = 1, the bin at 3 is 2 units away and the one at -5 is 6 away.
    // Fullness outweighs distance, but when both are full the nearer one is still returned rather
    // than null.
    const Case cases[] = {
        { "both have room", false, false, true },
        { "the nearer one is full", true, false, false },
        { "both are full", true, true, true },
        { "the farther one is full", false, true, true },
    };
    game::GameManager& hub = StartedHub();
    engine::Object& cleaner = W().CreateObject("Cleaner");
    cleaner.SetPosition({ 1, 0, 0 });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::TrashBinManager& nearBin = MakeBin("NearBin", { 3, 0, 0 }, c.isNearFull);
        game::TrashBinManager& farBin = MakeBin("FarBin", { -5, 0, 0 }, c.isFarFull);
        W().Step(); // Bins join the list when they start.
        game::TrashBinManager* found = hub.GetNearestTrashBin(cleaner);
        EXPECT_EQ(found, c.isNearExpected ? &nearBin : &farBin);
        // Both bins must go before the next case, or a bin with room left over from this one could
        // win there.
        W().Destroy(nearBin.GetObject());
        W().Destroy(farBin.GetObject());
    }
}

TEST_F(GameManagerServices, NearestTrashBinOfEquallyNearBinsIsTheFirstAndNoBinsGiveNone)
{
    game::GameManager& hub = StartedHub();
    engine::Object& cleaner = W().CreateObject("Cleaner");
    EXPECT_EQ(hub.GetNearestTrashBin(cleaner), nullptr);
    // Both bins lie 2 units from the cleaner, so only their order can decide.
    game::TrashBinManager& first = MakeBin("First", { 2, 0, 0 }, false);
    MakeBin("Second", { -2, 0, 0 }, false);
    W().Step();
    EXPECT_EQ(hub.GetNearestTrashBin(cleaner), &first);
}

TEST_F(GameManagerServices, NearestRewardSpotIsFreeOnABoughtBlock)
{
    game::GameManager& hub = StartedHub();
    MakePlayer();
    game::Block& bought = MakeBlock("BoughtBlock", game::ZoneName::Zone1, true);
    game::Block& closed = MakeBlock("ClosedBlock", game::ZoneName::Zone1, false);
    // Registered first and farther away, so returning the head of the list would fail. The spots
    // at 3 and 4 are nearer than the expected one at 5 but are ruled out, one as taken and one by
    // its closed block. The spot at -5 ties with the expected one and loses because it comes
    // later.
    MakeSpot(hub, "Far", { 6, 0, 0 }, bought, false);
    engine::Object& expected = MakeSpot(hub, "Near", { 5, 0, 0 }, bought, false);
    MakeSpot(hub, "Taken", { 3, 0, 0 }, bought, true);
    MakeSpot(hub, "OnClosedBlock", { 4, 0, 0 }, closed, false);
    MakeSpot(hub, "EquallyNear", { -5, 0, 0 }, bought, false);
    EXPECT_EQ(hub.GetNearestRewardPosition(), &expected);
}

TEST_F(GameManagerServices, NearestRewardSpotFallsBackToTheFirst)
{
    game::GameManager& hub = StartedHub();
    // An empty list gives null, even before a player exists.
    EXPECT_EQ(hub.GetNearestRewardPosition(), nullptr);
    MakePlayer();
    game::Block& closed = MakeBlock("ClosedBlock", game::ZoneName::Zone1, false);
    // Neither spot qualifies, so the head of the list is returned although it is 9 units away, on
    // a closed block, and the other is only 1 away.
    engine::Object& first = MakeSpot(hub, "First", { 9, 0, 0 }, closed, false);
    MakeSpot(hub, "Second", { 1, 0, 0 }, closed, true);
    EXPECT_EQ(hub.GetNearestRewardPosition(), &first);
}

TEST_F(GameManagerServices, RandomRewardSpotIsAFreeOneInThePlayersZone)
{
    game::GameManager& hub = StartedHub();
    // The test never sets the player's zone; it relies on Zone1 being the one in force after the
    // start.
    game::Block& zone1 = MakeBlock("Zone1Block", game::ZoneName::Zone1, true);
    game::Block& zone2 = MakeBlock("Zone2Block", game::ZoneName::Zone2, true);
    MakeSpot(hub, "Taken", { 0, 0, 0 }, zone1, true);
    engine::Object& freeInZone = MakeSpot(hub, "Free", { 1, 0, 0 }, zone1, false);
    MakeSpot(hub, "OtherZone", { 2, 0, 0 }, zone2, false);
    // One draw could hit the right spot by luck. If the free spot of Zone2 were also eligible,
    // twenty hits in a row would have a chance of about one in a million.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(hub.GetRandomRewardPosition(), &freeInZone);

    // A child added later takes the spot at once. Unlike the nearest lookup, the random one has no
    // fallback and gives null.
    W().CreateObject("Pickup", &freeInZone);
    EXPECT_EQ(hub.GetRandomRewardPosition(), nullptr) << "every spot of the player's zone is taken";
}

TEST_F(GameManagerServices, RandomRewardSpotPicksEachFreeSpotOfTheZone)
{
    game::GameManager& hub = StartedHub();
    game::Block& zone1 = MakeBlock("Zone1Block", game::ZoneName::Zone1, true);
    engine::Object& a = MakeSpot(hub, "A", { 0, 0, 0 }, zone1, false);
    engine::Object& b = MakeSpot(hub, "B", { 1, 0, 0 }, zone1, false);
    int picksOfA = 0;
    int picksOfB = 0;
    // A fair pick gives about 100 each with a standard deviation near 7, so the limit of 60 lies
    // more than five deviations below and should practically never fail by chance. The sum of 200
    // shows that no draw gave null or another object.
    for (int i = 0; i < 200; ++i) {
        engine::Object* picked = hub.GetRandomRewardPosition();
        picksOfA += picked == &a ? 1 : 0;
        picksOfB += picked == &b ? 1 : 0;
    }
    EXPECT_EQ(picksOfA + picksOfB, 200);
    EXPECT_GT(picksOfA, 60);
    EXPECT_GT(picksOfB, 60);
}

TEST_F(GameManagerServices, ItemLookupsGiveTheFirstEntryOfTheKind)
{
    game::GameManager& hub = StartedHub();
    // Fish is listed twice with different values, so the test can tell the first entry from the
    // last. Coffe is left out on purpose: a kind without an entry gives an empty prefab name and
    // an empty icon.
    hub.producerItems = {
        { game::ServiceType::Fish, engine::TemplateRef("FishPlate"), "fish_plate" },
        { game::ServiceType::Pizza, engine::TemplateRef("PizzaBox"), "pizza_box" },
        { game::ServiceType::Fish, engine::TemplateRef("FishBones"), "fish_bones" },
    };
    struct Case {
        game::ServiceType kind;
        const char* prefab;
        const char* icon;
    };
    const Case cases[] = {
        { game::ServiceType::Fish, "FishPlate", "fish_plate" },
        { game::ServiceType::Pizza, "PizzaBox", "pizza_box" },
        { game::ServiceType::Coffe, "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        EXPECT_EQ(hub.GetItemPrefab(c.kind).name, c.prefab);
        EXPECT_EQ(hub.GetItemIcon(c.kind), c.icon);
    }
}

TEST_F(GameManagerServices, PuffAppearsTwoUnitsAboveUnturned)
{
    game::GameManager& hub = StartedHub();
    hub.puffVFX = engine::TemplateRef("DemoMarker");
    hub.PlayPuffParticle({ 1, 0, 3 });
    // The spawned copy carries the template's name with "(Clone)" added. Only its height differs
    // from the requested point: y goes from 0 to 2.
    const engine::Object* puff = W().FindByName("DemoMarker(Clone)");
    ASSERT_NE(puff, nullptr);
    EXPECT_EQ(puff->Position(), (engine::Vec3 { 1, 2, 3 }));
    EXPECT_NEAR(engine::Quat::Angle(puff->Rotation(), engine::Quat {}), 0.0f, 1e-4);
}

TEST_F(GameManagerServices, MoneyBoxPulsesAndVipCustomersGiveTwiceTheGemFactor)
{
    game::GameManager& hub = StartedHub();
    engine::Animator& box = W().CreateObject("MoneyBox").AddComponent<engine::Animator>();
    hub.moneyBoxAnim = engine::Ref<engine::Animator>(box);
    hub.MoneyTextScaleAnimation();
    EXPECT_EQ(box.TimesTriggered("Scale"), 1);

    // The value is twice the factor: 2 * 1 without a MetaManager, then 2 * 2 once one exists with
    // Gem2x at 2. The call is static and takes no hub, so it has to find the booster object by
    // itself.
    EXPECT_EQ(game::GameManager::VIPCustomerGemValue(), 2) << "no booster service: factor 1";
    game::MetaManager& boosters = W().CreateObject("MetaManager").AddComponent<game::MetaManager>();
    boosters.Gem2x = 2;
    EXPECT_EQ(game::GameManager::VIPCustomerGemValue(), 4);
}

TEST_F(GameManagerServices, InvestorOfZone3ComesUnlessRestaurant1HasTwoZones)
{
    game::GameManager& hub = StartedHub();
    engine::Object& investor = W().CreateObject("Investor");
    investor.SetActive(false);
    hub.investorZone3 = engine::Ref<engine::Object>(investor);
    // The blocking value is tried first, because an investor already activated by the other case
    // would hide whether the flag held it back.
    remote->SetValue("B_REST1_HAS_TWO_ZONES", true);
    hub.BringInvestorZone3();
    EXPECT_FALSE(investor.ActiveSelf());
    remote->SetValue("B_REST1_HAS_TWO_ZONES", false);
    hub.BringInvestorZone3();
    EXPECT_TRUE(investor.ActiveSelf());
}

} // namespace
