/*
 * Drives three rewards through a running restaurant and checks what is left afterwards: the text
 * on the HUD, the amounts in the wallet and the objects in the scene. The gift and the ticket
 * popup are raised through the UI manager and collected by a tap, while a coin piece is collected
 * by walking over it. Rewards that should vanish are watched by name or through a Ref taken
 * beforehand. Time passes in RunFor, RunUntil and the person's own moves, so the order and length
 * of those waits is part of each check.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/PoolManager.h"
#include "core/UIManager.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "floor/player/ZoomManager.h"
#include "tests/support/RestaurantWorld.h"
#include "upgrades/TicketPanel.h"

// The small rewards of a restaurant: the area-complete gift, the ticket popup and the coin pieces on the floor.
namespace {

using testing_support::RestaurantTest;

constexpr const char* kGift = "HUD/Panels/FreeRewardPanel";

class Rewards : public RestaurantTest {
protected:
    // The level index counts from 0, so 1 stands for restaurant 2. The three values go into the
    // save first because opening the scene comes last.
    bool OpenRestaurant2()
    {
        prefs->SetInt("Loader_ISRMPD", 1);
        prefs->SetInt("CurrentLevelIndex", 1);
        prefs->SetInt("Restaurant2_ULCK", 1);
        return OpenRestaurant("Restaurant2");
    }
    std::string Coins() { return Person().TextOf("HUD/MoneyBox/CoinText"); }
};

TEST_F(Rewards, TheAreaCompleteGiftPaysOnceAndThenShowsTheNextBlock)
{
    ASSERT_TRUE(OpenRestaurant());
    game::UIManager::Instance->OpenAreaCompleteRewardPanel(500);
    ASSERT_TRUE(RunUntil(2.0, [&] { return Person().IsShown(kGift); }));
    EXPECT_EQ(Person().TextOf(std::string(kGift) + "/RewardAmount"), "500");
    ASSERT_TRUE(Person().Tap(std::string(kGift) + "/CollectButton"));
    EXPECT_FALSE(Person().Tap(std::string(kGift) + "/CollectButton")) << "the button is off after the first press";
    RunFor(0.5);
    EXPECT_EQ(Coins(), "500");
    RunFor(1.0);
    EXPECT_EQ(W().FindByName(kGift), nullptr) << "the gift goes a second after its collect";
    // The wallet is read again 1.5 s after the tap, once the gift is gone, so a second payment on
    // its way out would show here.
    EXPECT_EQ(Coins(), "500");
}

TEST_F(Rewards, ATicketPopupShowsItsTicketsAndCollectingLeavesTheWalletAlone)
{
    ASSERT_TRUE(OpenRestaurant());
    game::UIManager* hud = game::UIManager::Instance.Get();
    // Four tickets against a popup of one keeps the two numbers apart: if collecting paid out, the
    // wallet would read 5.
    game::GameManager::Instance->SetTicketAmount(4);
    hud->ShowTicketPanel();
    engine::Object* popup = nullptr;
    // The popup is made while the world runs, so each poll searches the queue again and accepts an
    // active object that carries a TicketPanel.
    ASSERT_TRUE(RunUntil(2.0, [&] {
        for (const game::Popup& p : hud->popupQ)
            if (engine::Object* o = p.gameObject.Get(); o != nullptr && o->ActiveInHierarchy()
                && o->GetComponent<game::TicketPanel>() != nullptr)
                popup = o;
        return popup != nullptr;
    }));
    engine::Object* amount = popup->Find("TicketAmount");
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->GetComponent<engine::Text>()->GetText(), "x1") << "the template holds one ticket";
    // The popup is destroyed by its collect, so a Ref is kept to ask about it later; the raw
    // pointer must not be used after the tap.
    const engine::Ref<engine::Object> shown(popup);
    constexpr const char* kTicketCount = "HUD/TicketBox/TicketAmountText";
    EXPECT_EQ(Person().TextOf(kTicketCount), "");
    RunFor(0.5);
    // Tap takes a path from the root, so the names are gathered by climbing the parents and
    // putting each in front of the path so far.
    std::string path;
    for (const engine::Object* o = popup; o != nullptr; o = o->Parent())
        path = o->Name() + (path.empty() ? "" : "/" + path);
    ASSERT_TRUE(Person().Tap(path + "/CollectButton")) << path;
    RunFor(0.5);
    EXPECT_EQ(game::GameManager::Instance->TicketAmount(), 4);
    EXPECT_EQ(shown.Get(), nullptr) << "the popup goes at its collect";
    EXPECT_EQ(Person().TextOf(kTicketCount), "4/6") << "the HUD shows the tickets out of 6";
}

TEST_F(Rewards, ACoinPieceIsTakenOnlyAfterItsFirstMomentAndIsGoneForGood)
{
    ASSERT_TRUE(OpenRestaurant2());
    const std::string before = Coins();
    ASSERT_NE(W().FindByName("FloorCoins/Coin1"), nullptr);
    ASSERT_TRUE(Person().WalkTo({ -8.0f, 0.0f, -5.0f }, 20.0));
    Person().StandStill(0.5);
    EXPECT_EQ(W().FindByName("FloorCoins/Coin1"), nullptr) << "walking over the piece takes it";
    EXPECT_NE(Coins(), before);
    // Counted after the first piece was taken, so the comparison at the end concerns the second
    // piece alone.
    const int idle = static_cast<int>(game::PoolManager::Instance->CollectableMoneyPool->CountInactive());

    // A piece made right under the player waits 0.3 s before it can be taken.
    engine::Object& fresh = *engine::Instantiate(W(), engine::TemplateRef("CollectableCoin"), W().FindByName("FloorCoins"));
    fresh.SetPosition(Person().PlayerPosition());
    const engine::Ref<engine::Object> piece(&fresh);
    // 0.2 s is inside the 0.3 s wait; the next 0.3 s brings the age to 0.5 s, well past it,
    // without the player moving.
    RunFor(0.2);
    EXPECT_NE(piece.Get(), nullptr) << "too fresh to take";
    RunFor(0.3);
    EXPECT_EQ(piece.Get(), nullptr);
    EXPECT_EQ(static_cast<int>(game::PoolManager::Instance->CollectableMoneyPool->CountInactive()), idle)
        << "a taken piece is not handed back to the coin pool";
}

} // namespace
