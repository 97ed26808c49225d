/*
 * Drives the food display of one seat through its handler and reads the result from the children
 * under three parent objects. SetUp builds the catalogue and soda machine first, then the table
 * and seat in one batch, and runs a few frames so that the normal dish exists before a test
 * starts. ActiveFood then stacks models for a customer and DeactiveFood takes them away. Later
 * tests follow where the models go: kept idle for the next customer, destroyed when the kind has
 * changed, or returned to shared pools.
 */
#include <gtest/gtest.h>

#include "core/PoolManager.h"
#include "engine/scene/Instantiate.h"
#include "floor/blocks/Block.h"
#include "floor/customers/CustomerManager.h"
#include "floor/producers/FoodManager.h"
#include "floor/producers/GeneralProducerMachine.h"
#include "floor/customers/TableFoodHandler.h"
#include "tests/support/FloorFixture.h"

namespace {

using floor_tests::FloorTest;

// A seat of a Fish table with its three food parents; the catalogue uses the shipped GemPiece template as a model.
class FoodDisplayTest : public FloorTest {
protected:
    void SetUp() override
    {
        FloorTest::SetUp();
        game::FoodManager& foods = W().CreateObject("FoodManager").AddComponent<game::FoodManager>();
        // The Fish entry comes second and has its own template, so a lookup that ignored the food
        // type would yield MoneyPiece and fail the name checks.
        foods.foods = { game::Food { game::FoodType::Burger, engine::TemplateRef("MoneyPiece") },
            game::Food { game::FoodType::Fish, engine::TemplateRef("GemPiece") } };
        // VIP dishes have a separate list with a different template, so a child's name tells which
        // list it came from. Burger is left out on purpose: one test asks for it and expects an
        // unset reference.
        foods.vipFoods = { game::Food { game::FoodType::Fish, engine::TemplateRef("StarIcon") } };
        // Maps the type on the soda rack to a template, which makes the extra food appear as
        // MoneyPiece copies. The pool test counts idle copies under that same name.
        Hub().producerItems = { game::ProducerItem { game::ServiceType::ExtraFoodSoda, engine::TemplateRef("MoneyPiece"), "" } };
        game::GeneralProducerMachine& soda = W().CreateObject("Soda").AddComponent<game::GeneralProducerMachine>();
        soda.takerGiver = engine::Ref<game::TakerGiver>(MakeRack("SodaRack", { 20, 0, 0 }, game::TakerGiverType::Giver,
            game::ServiceType::ExtraFoodSoda, 1, 0));

        // Components added before EndBuild wake there, so the handler finds its three parents and
        // the table's food type already set.
        W().BeginBuild();
        // The extra food shown is what the customer manager's machine makes.
        W().CreateObject("Customers").AddComponent<game::CustomerManager>().extraFoodProducer
            = engine::Ref<game::GeneralProducerMachine>(soda);
        engine::Object& table = W().CreateObject("FishTable");
        table.AddComponent<game::Block>().foodType = game::FoodType::Fish;
        engine::Object& seat = W().CreateObject("Seat", &table);
        normal = &W().CreateObject("Normal", &seat);
        vip = &W().CreateObject("Vip", &seat);
        extra = &W().CreateObject("Extra", &seat);
        handler = &seat.AddComponent<game::TableFoodHandler>();
        handler->normalFoodParent = engine::Ref<engine::Object>(*normal);
        handler->vipFoodParent = engine::Ref<engine::Object>(*vip);
        handler->extraFoodParent = engine::Ref<engine::Object>(*extra);
        W().EndBuild();
        RunFor(0.05);
    }

    // Returns the local y of the children in child order, so one comparison checks count, order
    // and spacing. Multiples of 0.5 are exact in a float, which allows plain equality.
    std::vector<float> Heights(const engine::Object& parent)
    {
        std::vector<float> out;
        for (const engine::Object* child : parent.Children())
            out.push_back(child->LocalPosition().y);
        return out;
    }

    engine::Object* normal = nullptr;
    engine::Object* vip = nullptr;
    engine::Object* extra = nullptr;
    game::TableFoodHandler* handler = nullptr;
};

TEST_F(FoodDisplayTest, ANormalCustomerSeesTheDishAndTheExtraFoodStacked)
{
    ASSERT_EQ(normal->ChildCount(), 1u);
    EXPECT_EQ(normal->Child(0)->Name(), "GemPiece(Clone)") << "the Fish dish";
    EXPECT_FALSE(normal->ActiveSelf());
    // The two numbers are dishes and extra foods. Model i stands at i * 0.5, so three extras give
    // 0, 0.5 and 1.0.
    handler->ActiveFood(game::GeneralFoodType::Normal, 1, 3);
    EXPECT_TRUE(normal->ActiveSelf());
    EXPECT_EQ(Heights(*extra), (std::vector<float> { 0.0f, 0.5f, 1.0f }));
}

TEST_F(FoodDisplayTest, AVipCustomerSeesVipDishesAndLeavingClearsEverything)
{
    handler->ActiveFood(game::GeneralFoodType::VIP, 4, 0);
    EXPECT_EQ(Heights(*vip), (std::vector<float> { 0.0f, 0.5f, 1.0f, 1.5f }));
    EXPECT_FALSE(normal->ActiveSelf());
    // The order changes from VIP to Normal with no DeactiveFood in between, so the single clear
    // below must leave both stacks empty whatever the first order left.
    handler->ActiveFood(game::GeneralFoodType::Normal, 1, 2);
    handler->DeactiveFood();
    EXPECT_EQ(vip->ChildCount(), 0u);
    EXPECT_EQ(extra->ChildCount(), 0u);
    EXPECT_FALSE(normal->ActiveSelf());
    EXPECT_EQ(normal->ChildCount(), 1u) << "the dish is made once and only hidden";
}

TEST_F(FoodDisplayTest, TheNextCustomerGetsTheModelsTheLastOneLeftAndOnlyThose)
{
    handler->ActiveFood(game::GeneralFoodType::VIP, 2, 0);
    ASSERT_EQ(vip->ChildCount(), 2u);
    // A Ref reads null once its object is destroyed, where a raw pointer would dangle. That is how
    // the checks tell a model put away from one destroyed.
    engine::Ref<engine::Object> first(*vip->Child(0));
    engine::Ref<engine::Object> second(*vip->Child(1));
    handler->DeactiveFood();
    ASSERT_NE(first.Get(), nullptr) << "put away, not destroyed";
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(first->Parent(), nullptr);

    // One put-away model is destroyed by other code; a model the scene placed under the parent is not a dish.
    W().Destroy(*second.Get());
    engine::Object& placed = W().CreateObject("Placed", vip);
    engine::Ref<engine::Object> placedRef(placed);
    // Runs with no customer served since the last clear. The earlier models have already left the
    // parent, so the placed object is what this call finds there.
    handler->DeactiveFood();
    EXPECT_EQ(placedRef.Get(), nullptr) << "anything else on the table goes, as before";

    // Of the two models put away, one was destroyed, so three dishes need the surviving one plus
    // two new copies.
    handler->ActiveFood(game::GeneralFoodType::VIP, 3, 0);
    ASSERT_EQ(vip->ChildCount(), 3u);
    EXPECT_EQ(vip->Child(0), first.Get()) << "the model put away comes back";
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_NE(vip->Child(1), second.Get());
    EXPECT_EQ(Heights(*vip), (std::vector<float> { 0.0f, 0.5f, 1.0f }));
    for (const engine::Object* child : vip->Children())
        EXPECT_EQ(child->Name(), "StarIcon(Clone)");
    handler->DeactiveFood();
    EXPECT_EQ(vip->ChildCount(), 0u);
}

TEST_F(FoodDisplayTest, ModelsOfAnEarlierKindAreNotPutAwayAsTheNewKind)
{
    handler->ActiveFood(game::GeneralFoodType::VIP, 1, 0);
    engine::Ref<engine::Object> fishDish(*vip->Child(0));
    // The table serves something else while the customer still sits.
    game::FoodManager::Instance->vipFoods.push_back(game::Food { game::FoodType::Burger, engine::TemplateRef("GemPiece") });
    // The handler takes the kind from the Block above the seat. Changing it while a StarIcon model
    // still stands there makes the next order ask for GemPiece.
    handler->GetObject().GetComponentInParent<game::Block>()->foodType = game::FoodType::Burger;
    handler->ActiveFood(game::GeneralFoodType::VIP, 1, 0);
    handler->DeactiveFood();
    EXPECT_EQ(fishDish.Get(), nullptr) << "the earlier model goes, as before";

    // A StarIcon model wrongly kept as a Burger dish would come back here and fail the name check.
    handler->ActiveFood(game::GeneralFoodType::VIP, 2, 0);
    ASSERT_EQ(vip->ChildCount(), 2u);
    for (const engine::Object* child : vip->Children())
        EXPECT_EQ(child->Name(), "GemPiece(Clone)");
}

TEST_F(FoodDisplayTest, ASecondCatalogueRemovesItselfAndMissingEntriesMakeNothing)
{
    engine::Object& second = W().CreateObject("FoodManager2");
    engine::Ref<engine::Object> ref(second);
    // Outside a batch the component wakes inside AddComponent, so its object is already gone when
    // the call returns and the returned reference must not be used.
    second.AddComponent<game::FoodManager>();
    EXPECT_EQ(ref.Get(), nullptr);
    // Burger is in the normal list but not in the VIP one: the lookup does not fall back from one
    // to the other.
    EXPECT_FALSE(game::FoodManager::Instance->GetVIPFoodPrefab(game::FoodType::Burger).IsSet());
    EXPECT_EQ(game::FoodManager::Instance->GetFoodPrefab(game::FoodType::Fish).name, "GemPiece");
}

// In a scene with pools, the models a customer leaves go back to them, where the next table (or a rack) takes them:
// no table keeps its largest order to itself, and none of the last customer's handles reads them alive.
TEST_F(FoodDisplayTest, WithScenePoolsTheModelsGoBackToThePoolsForAnyTable)
{
    // The pools arrive after the seat has woken, so the handler has to notice them when it puts
    // models away.
    ASSERT_NE(engine::Instantiate(W(), "ScenePools"), nullptr);
    RunFor(0.05);
    game::PoolManager& pools = *game::PoolManager::Instance.Get();
    const engine::TemplateRef soda { "MoneyPiece" };
    handler->ActiveFood(game::GeneralFoodType::Normal, 1, 3);
    ASSERT_EQ(extra->ChildCount(), 3u);
    engine::Ref<engine::Object> eaten(*extra->Child(0));
    // Kept as a raw pointer because its address is compared later. A Ref would read null after the
    // return to the pool, as the one above does, although the object lives on.
    engine::Object* model = extra->Child(2); // Put away last, so taken first.
    handler->DeactiveFood();
    EXPECT_EQ(extra->ChildCount(), 0u);
    EXPECT_EQ(pools.IdleCopies(soda), 3u) << "all three are back in the shared pool";
    EXPECT_EQ(eaten.Get(), nullptr) << "the last customer's handle reads the model as gone";

    engine::Object& rack = W().CreateObject("OtherRack");
    engine::Object* taken = pools.TakeCopy(soda, &rack);
    EXPECT_EQ(taken, model) << "another holder gets it";
    EXPECT_EQ(pools.IdleCopies(soda), 2u);
    handler->ActiveFood(game::GeneralFoodType::Normal, 1, 3);
    EXPECT_EQ(Heights(*extra), (std::vector<float> { 0.0f, 0.5f, 1.0f }));
    EXPECT_EQ(pools.IdleCopies(soda), 0u) << "two from the pool and one new";
    EXPECT_EQ(taken->Parent(), &rack) << "what another holder has is never handed out again";
}

} // namespace
