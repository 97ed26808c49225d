/*
 * Builds a small restaurant from a scene file for customer tests and gives them short ways to
 * reach its managers, tables and pooled customers. A test calls Build first, since the accessors
 * dereference singletons and objects that exist only after it. The counting helpers read live
 * state at each call, so their answers change as the world steps.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/RemoteConfigManager.h"
#include "engine/services/Services.h"
#include "engine/nav/NavAgent.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/World.h"
#include "floor/blocks/Block.h"
#include "floor/customers/Customer.h"
#include "floor/customers/CustomerManager.h"
#include "floor/customers/GeneralCustomerIntract.h"
#include "floor/customers/Station.h"
#include "live/missions/QuestManager.h"
#include "tests/support/TestWorld.h"

namespace floor_tests {

// The small restaurant of tests/fixtures/scenes/CustomerFloor.json: an entrance, a burger line and two burger
// tables (FixtureTable4 with 4 seats, FixtureTable2 with 2), with the run-long services and a hub for the coins.
// Customers come from the shipped Customer template.
class CustomerFloorTest : public testing_support::WorldTest {
protected:
    // Buys tables before the scene is built (their saved flags), then builds it. Nothing has started yet.
    void Build(const std::vector<std::string>& boughtTables, const std::string& scene = "CustomerFloor")
    {
        // The flags must be in the prefs before the scene is built, because that is where the
        // bought state of a table comes from. An empty list leaves every table as the save has it.
        for (const std::string& table : boughtTables)
            prefs->SetInt("Building_" + table + "_Unlocked", 1);
        // Services, hub, quests and the scene file all go into one build, closed by EndBuild, so
        // the scene's objects and the managers they use are there together before anything starts.
        W().BeginBuild();
        engine::Object& services = W().CreateObject("Services");
        services.AddComponent<game::PlayerPrefsManager>();
        services.AddComponent<game::RemoteConfigManager>();
        W().CreateObject("GameManager").AddComponent<game::GameManager>();
        W().CreateObject("Quests").AddComponent<game::QuestManager>();
        const std::filesystem::path file
            = std::filesystem::path(TIDYTABLES_FIXTURE_DIR) / "scenes" / (scene + ".json");
        engine::Result<nlohmann::json> doc = engine::ReadContentJson(file, scene + ".json");
        // ASSERT macros return from the function they stand in, so Build has to return void; the
        // error text says why the file could not be read.
        ASSERT_TRUE(doc) << doc.ErrorText();
        engine::Status built = engine::BuildScene(W(), doc.Value(), scene + ".json", &engine::TemplatesFor(W()));
        ASSERT_TRUE(built.IsOk()) << built.ErrorText();
        W().EndBuild();
    }

    // Game time in seconds, from whole microseconds: 2,500,000 gives 2.5.
    double Now() const { return static_cast<double>(world->GameMicros()) / 1e6; }
    game::CustomerManager& Manager() { return *game::CustomerManager::Instance.Get(); }
    game::GameManager& Hub() { return *game::GameManager::Instance.Get(); }
    int QuestReports(game::Quest::QuestType type) { return game::QuestManager::Instance->ReportedCount(type); }
    const std::vector<engine::Ref<game::Customer>>& Pool() { return Manager().Pool(game::FoodType::Burger); }
    // The index is checked by at(), which throws when it is past the pool's end; the reference
    // there must still point to a customer.
    game::Customer& CustomerAt(size_t i) { return *Pool().at(i).Get(); }
    engine::Object& Find(std::string_view path)
    {
        size_t slash = path.find('/');
        for (engine::Object* root : W().Roots()) {
            if (root->Name() != path.substr(0, slash))
                continue;
            // The first path part names a root and the rest is looked up below it: "A/B/C" finds
            // root A, then "B/C". A path without a slash is the root itself. If the rest is not
            // found, the search goes on, as another root may share the name.
            engine::Object* o = slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
            if (o != nullptr)
                return *o;
        }
        // Marks the test as failed without stopping it, then hands back the first root so that the
        // caller still gets a valid reference. This needs at least one root in the world.
        ADD_FAILURE() << "no object " << path;
        return *W().Roots().front();
    }
    game::Block& Table(std::string_view name) { return *Find(name).GetComponent<game::Block>(); }
    int CountStatus(game::Customer::Status status)
    {
        int n = 0;
        // References that no longer point to a customer are skipped, not counted.
        for (const engine::Ref<game::Customer>& c : Pool())
            n += c.Get() != nullptr && c.Get()->CurrentStatus() == status ? 1 : 0;
        return n;
    }
    int SeatedAt(std::string_view table) { return game::GeneralCustomerIntract::SeatedAt(Table(table)); }
};

} // namespace floor_tests
