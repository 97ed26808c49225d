#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cleaning/CleanerUpgrade.h"
#include "cleaning/DirtyZone.h"
#include "cleaning/CleanerUpgradeManager.h"
#include "engine/scene/ContentSceneSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "floor/blocks/Block.h"
#include "floor/blocks/BlockManager.h"
#include "floor/blocks/Builder.h"
#include "floor/customers/CustomerManager.h"
#include "floor/blocks/DecorationHandler.h"
#include "floor/producers/GeneralProducerMachine.h"
#include "floor/customers/Station.h"
#include "floor/blocks/SystemBlock.h"
#include "floor/blocks/Zone.h"
#include "live/tutorial/TutorialManager.h"
#include "tests/support/LoadAndBuild.h"
#include "tests/support/TestWorld.h"
#include "upgrades/UpgradeManager.h"

// Every shipped scene loads with its references resolved, and the objects whose names build saved keys are unique
// across the restaurants.
namespace {

class ShippedScenes : public testing_support::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        engine::Result<std::unique_ptr<engine::ContentSceneSource>> opened = engine::ContentSceneSource::Open();
        ASSERT_TRUE(opened) << opened.ErrorText();
        content = std::move(opened.Value());
    }
    void TearDown() override
    {
        WorldTest::TearDown();
        content.reset();
    }

    // A fresh world with the scene built; false (with the error as a test failure) when it does not build or one
    // of its references does not resolve.
    bool Load(const std::string& scene)
    {
        world = std::make_unique<engine::World>();
        world->SetSceneSource(content.get());
        return testing_support::LoadAndBuild(W(), scene);
    }

    // The names that saved keys are built from: blocks, buy points' parents, stations, decorated blocks, system
    // blocks, zones and the parents of extra-food machines.
    std::vector<std::string> SavedKeyNames()
    {
        std::set<const engine::Object*> objects;
        for (const game::Block* b : W().FindAll<game::Block>(true))
            objects.insert(&b->GetObject());
        for (const game::Builder* b : W().FindAll<game::Builder>(true)) {
            if (const engine::Object* parent = b->GetObject().Parent())
                objects.insert(parent);
        }
        for (const game::Station* s : W().FindAll<game::Station>(true))
            objects.insert(&s->GetObject());
        for (const game::DecorationHandler* d : W().FindAll<game::DecorationHandler>(true))
            objects.insert(&d->GetObject());
        for (const game::SystemBlock* s : W().FindAll<game::SystemBlock>(true))
            objects.insert(&s->GetObject());
        for (const game::Zone* z : W().FindAll<game::Zone>(true))
            objects.insert(&z->GetObject());
        for (const game::GeneralProducerMachine* m : W().FindAll<game::GeneralProducerMachine>(true)) {
            if (const engine::Object* parent = m->GetObject().Parent())
                objects.insert(parent);
        }
        std::vector<std::string> names;
        for (const engine::Object* o : objects)
            names.push_back(o->Name());
        return names;
    }

    std::unique_ptr<engine::ContentSceneSource> content;
};

TEST_F(ShippedScenes, EverySceneOfTheBuildListLoads)
{
    for (const std::string& scene : content->BuildList()) {
        SCOPED_TRACE(scene);
        Load(scene);
        W().Step();
    }
}

TEST_F(ShippedScenes, SavedKeyNamesAreUniqueAcrossRestaurants)
{
    // The tutorial variant is restaurant 1 itself: it shares restaurant 1's saved state on purpose.
    const std::map<std::string, std::string> restaurantOf { { "Restaurant1", "Restaurant1" },
        { "Restaurant1Tutorial", "Restaurant1" }, { "Restaurant2", "Restaurant2" }, { "Restaurant3", "Restaurant3" },
        { "Restaurant4", "Restaurant4" }, { "Restaurant5", "Restaurant5" } };
    std::map<std::string, std::string> owner; // name -> restaurant
    for (const auto& [scene, restaurant] : restaurantOf) {
        SCOPED_TRACE(scene);
        if (!Load(scene))
            continue;
        // The scene is built at the start of the next step.
        W().Step();
        std::vector<std::string> names = SavedKeyNames();
        EXPECT_GT(names.size(), 20u) << "the restaurant's blocks are there to check";
        std::set<std::string> seen;
        for (const std::string& name : names) {
            EXPECT_TRUE(seen.insert(name).second) << "\"" << name << "\" twice in " << scene;
            auto [it, isNew] = owner.emplace(name, restaurant);
            EXPECT_TRUE(isNew || it->second == restaurant)
                << "\"" << name << "\" in " << scene << " and in " << it->second;
        }
        // Character levels are saved under the restaurant's name and the character's object name.
        std::set<std::string> characters;
        for (const game::UpgradeManager* levels : W().FindAll<game::UpgradeManager>(true))
            EXPECT_TRUE(characters.insert(levels->GetObject().Name()).second)
                << "character \"" << levels->GetObject().Name() << "\" twice in " << scene;
    }
}

// Restaurant 1 as a player meets it: every block has a buy point; the first one is on sale from the start; every
// other block follows a parent, so each can be reached by buying; costs ramp along every chain of parents.
TEST_F(ShippedScenes, Restaurant1OpensBlockByBlockWithRampingCosts)
{
    for (const char* scene : { "Restaurant1", "Restaurant1Tutorial" }) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(Load(scene));
        W().Step();
        ASSERT_EQ(W().LastSceneError(), "");
        const game::BlockManager* registry = game::BlockManager::Instance.Get();
        ASSERT_NE(registry, nullptr);
        EXPECT_GE(registry->AllBlocks().size(), 30u);
        int onSale = 0;
        int pads = 0;
        std::set<const game::Block*> offeredByDirtyZone;
        for (const game::DirtyZone* zone : W().FindAll<game::DirtyZone>(true))
            offeredByDirtyZone.insert(zone->nextBlock.Get());
        int machines = 0;
        const game::CustomerManager* customers = game::CustomerManager::Instance.Get();
        const game::GeneralProducerMachine* extraFood
            = customers != nullptr ? customers->extraFoodProducer.Get() : nullptr;
        std::set<game::FoodType> foods;
        std::set<game::BlockType> kinds;
        // The tutorial's cashier is offered by the guide itself (after its sixth step, or at once by a guide that
        // cannot be walked).
        std::set<const game::Block*> offeredByTutorial;
        for (const game::TutorialManager* tutorial : W().FindAll<game::TutorialManager>(true))
            offeredByTutorial.insert(tutorial->cashier.Get());
        for (const engine::Ref<game::Block>& ref : registry->AllBlocks()) {
            const game::Block& block = *ref.Get();
            SCOPED_TRACE(block.GetObject().Name());
            const game::Builder* point = block.BuilderObject();
            ASSERT_NE(point, nullptr) << "every block has a buy point";
            if (offeredByTutorial.contains(&block)) {
                // Free, outside the purchase chain and granting no stars, so the guide never stalls on it.
                EXPECT_EQ(point->cost, 0);
                EXPECT_EQ(block.sortID2, -1);
                EXPECT_FALSE(block.effectiveInGameProgress);
                continue;
            }
            if (block.GetObject().GetComponent<game::CleanerUpgrade>() != nullptr) {
                // A worker's level pad: free, outside the purchase chain, granting no stars.
                EXPECT_EQ(point->cost, 0);
                EXPECT_EQ(block.sortID2, -1);
                EXPECT_FALSE(block.effectiveInGameProgress);
                ++pads;
                continue;
            }
            if (extraFood != nullptr && extraFood->block.Get() == &block) {
                // The first line's extra-food machine goes on sale when its first order comes, not after a purchase.
                EXPECT_EQ(block.sortID2, -1);
                EXPECT_EQ(block.parent.Get(), nullptr);
                EXPECT_GT(point->cost, 0);
                ++machines;
                continue;
            }
            kinds.insert(block.blockType);
            if (block.isRelaxPosition) {
                foods.insert(block.foodType);
                EXPECT_GE(block.CustomerCapacity(), 2);
            }
            if (block.visibleFromScrach) {
                ++onSale;
                continue;
            }
            const engine::Object* parent = block.parent.Get();
            if (parent == nullptr) {
                // The first position of a littered zone is offered when the zone's floor is vacuumed.
                EXPECT_TRUE(offeredByDirtyZone.contains(&block))
                    << "a block nobody's purchase or clean-up shows could never be bought";
                continue;
            }
            const game::Block* parentBlock = parent->GetComponent<game::Block>();
            ASSERT_NE(parentBlock, nullptr);
            // The opening blocks are free so that a new player can start; after them every cost rises.
            const int parentCost = parentBlock->BuilderObject()->cost;
            if (parentCost == 0)
                EXPECT_GE(point->cost, parentCost) << "costs ramp after " << parent->Name();
            else
                EXPECT_GT(point->cost, parentCost) << "costs ramp after " << parent->Name();
        }
        EXPECT_EQ(onSale, 1);
        EXPECT_EQ(machines, 1);
        // Every cleaner's post carries its level pad and the levels the pad raises.
        int cleaners = 0;
        for (const game::CleanerUpgradeManager* manager : W().FindAll<game::CleanerUpgradeManager>(true)) {
            SCOPED_TRACE(manager->GetObject().Name());
            const game::Block* post = manager->GetObject().GetComponent<game::Block>();
            ASSERT_NE(post, nullptr);
            EXPECT_EQ(post->blockType, game::BlockType::Cleaner);
            const game::CleanerUpgrade* pad = manager->cleanerUpgrade.Get();
            ASSERT_NE(pad, nullptr);
            EXPECT_EQ(pad->upgradeManager.Get(),
                manager->GetObject().GetComponentInChildren<game::UpgradeManager>(true));
            EXPECT_NE(pad->upgradeManager.Get(), nullptr);
            EXPECT_NE(pad->levelText.Get(), nullptr);
            ++cleaners;
        }
        EXPECT_EQ(cleaners, 3);
        EXPECT_EQ(pads, cleaners);
        EXPECT_EQ(foods.size(), 2u) << "burgers and coffee";
        for (game::BlockType kind : { game::BlockType::NormalTable, game::BlockType::BigTable,
                 game::BlockType::VIPTable, game::BlockType::Cleaner, game::BlockType::Zone,
                 game::BlockType::BarCleaner, game::BlockType::DeliveryFood })
            EXPECT_TRUE(kinds.count(kind) == 1) << "restaurant 1 has a " << game::MemberName(kind);
    }
}

} // namespace
