#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "engine/scene/ContentSceneSource.h"
#include "engine/scene/World.h"
#include "floor/Block.h"
#include "floor/Customer.h"
#include "floor/CustomerManager.h"
#include "tests/support/TestWorld.h"

// The shipped restaurant 1 with its cash desk and first tables bought serves customers headless.
namespace {

class Restaurant1Customers : public testing_support::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        engine::Result<std::unique_ptr<engine::ContentSceneSource>> opened = engine::ContentSceneSource::Open();
        ASSERT_TRUE(opened) << opened.ErrorText();
        content = std::move(opened.Value());
        world->SetSceneSource(content.get());
    }
    void TearDown() override
    {
        WorldTest::TearDown();
        content.reset();
    }
    std::unique_ptr<engine::ContentSceneSource> content;
};

TEST_F(Restaurant1Customers, FirstTablesServeCustomersForFiveMinutesAndTheCoinsRiseByWhatTheyPaid)
{
    for (const char* bought : { "R1_CashDesk", "R1_Z1_Table1", "R1_Z1_Table2" })
        prefs->SetInt(std::string("Building_") + bought + "_Unlocked", 1);
    engine::Status loaded = W().LoadScene("Restaurant1");
    ASSERT_TRUE(loaded) << loaded.ErrorText();
    W().Step();
    game::CustomerManager* manager = game::CustomerManager::Instance.Get();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->Pool(game::FoodType::Burger).size(), 4u) << "two 2-seat burger tables";
    EXPECT_TRUE(manager->Pool(game::FoodType::McCoffee).empty()) << "no coffee table bought yet";

    const float start = game::GameManager::Instance->CoinAmount();
    std::map<const game::Customer*, game::Customer::Status> last;
    int paid = 0;
    int meals = 0;
    W().AddHook(engine::FramePhase::End, [&] {
        for (const engine::Ref<game::Customer>& ref : manager->allCustomers) {
            const game::Customer* c = ref.Get();
            const game::Customer::Status now = c->CurrentStatus();
            if (last[c] != now) {
                paid += now == game::Customer::Status::IsGoingToTable ? c->Profit() : 0;
                meals += now == game::Customer::Status::isEating ? 1 : 0;
                last[c] = now;
            }
        }
    });
    RunFor(300.0);
    // Each table seats its first pair; after that it waits to be washed, which the workers and the player do.
    EXPECT_GE(meals, 4);
    EXPECT_GT(paid, 0);
    EXPECT_EQ(game::GameManager::Instance->CoinAmount() - start, static_cast<float>(paid));
    EXPECT_EQ(prefs->GetInt("CoinAmount", -1), static_cast<int>(game::GameManager::Instance->CoinAmount()));
}

} // namespace
