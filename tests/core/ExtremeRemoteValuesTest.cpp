// Every remote variable the game reads, set in turn to values a broken or hostile remote configuration could hold,
// while a fully built restaurant 1 plays: the wallets never go negative, counts and capacities stay within their
// range, and the save reopens with what was played. The sanitizer build turns any wrapped conversion into a failure.
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cleaning/TrashBinManager.h"
#include "core/GameManager.h"
#include "core/RemoteConfigTable.h"
#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/World.h"
#include "floor/stacks/StackManager.h"
#include "tests/support/RestaurantWorld.h"
#include "tests/support/SceneBlocks.h"
#include "upgrades/CleanBotUpgradeManager.h"
#include "upgrades/CleanersUpgradeManager.h"
#include "upgrades/TrashBinsUpgradeManager.h"
#include "upgrades/UpgradeManager.h"

namespace {

enum class Kind { Bool, Int, Float, Text };

struct RemoteVariable {
    std::string_view key;
    Kind kind;
};

// The game's own table, so a variable added there is covered here without a line of this file changing.
#define TT_EXTREME_BOOL(Accessor, Key, Default) RemoteVariable { Key, Kind::Bool },
#define TT_EXTREME_INT(Accessor, Key, Default) RemoteVariable { Key, Kind::Int },
#define TT_EXTREME_FLOAT(Accessor, Key, Default) RemoteVariable { Key, Kind::Float },
#define TT_EXTREME_TEXT(Accessor, Key, Default) RemoteVariable { Key, Kind::Text },
const RemoteVariable kVariables[] = {
    TT_TUNING_BOOLS(TT_EXTREME_BOOL) TT_TUNING_INTS(TT_EXTREME_INT) TT_TUNING_COMPUTED_INTS(TT_EXTREME_INT)
        TT_TUNING_FLOATS(TT_EXTREME_FLOAT) TT_TUNING_LISTS(TT_EXTREME_TEXT) TT_TUNING_RECORDS(TT_EXTREME_TEXT)
    // The level document, read once when the tuning starts.
    RemoteVariable { "S_LEVEL_SYSTEM_JSON", Kind::Text },
};
#undef TT_EXTREME_BOOL
#undef TT_EXTREME_INT
#undef TT_EXTREME_FLOAT
#undef TT_EXTREME_TEXT

std::string LongList()
{
    std::string list;
    for (int i = 0; i < 10000; ++i)
        list += (i % 2 == 0 ? "2147483647;" : "-2147483648;");
    return list;
}

// The values a variable of each kind takes in turn. A value of another kind (a text where a number is read) reads as
// the built-in default, so each kind gets its own.
std::vector<nlohmann::json> ExtremesOf(Kind kind)
{
    const double inf = std::numeric_limits<double>::infinity();
    switch (kind) {
    case Kind::Bool:
        return { true, false, "garbage" };
    case Kind::Int:
        return { 0, -1, INT_MIN, INT_MAX, 1e30 };
    case Kind::Float:
        return { 0.0, -1.0, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX), 1e30, -1e30, inf, -inf,
            std::numeric_limits<double>::quiet_NaN() };
    case Kind::Text:
        return { "", "garbage;;-;1e99;0x10;99999999999999999999", "0", "-1", "-2147483648", "2147483647", LongList(),
            "{\"rest1\":{\"required_xp\":[2147483647,-2147483648],\"granted_xp\":\"x\"}}" };
    }
    return {};
}

// The case's variable, for gtest's messages.
void PrintTo(const RemoteVariable& variable, std::ostream* out)
{
    *out << variable.key;
}

std::string CaseName(const ::testing::TestParamInfo<RemoteVariable>& info)
{
    return std::string(info.param.key);
}

using testing_support::CollectBlocks;

class RemoteExtremes : public testing_support::RestaurantTest,
                       public ::testing::WithParamInterface<RemoteVariable> {
protected:
    // Simulated seconds each value plays. A few hundred seconds per variable would be the thorough choice, but the
    // table runs in the sanitizer build, so each value plays just long enough for customers to pay and sit down,
    // tables to make trash and the once-a-second ticks to read it (9 to 27 s per variable).
    static constexpr double kSecondsPerValue = 3.0;

    void SetUp() override
    {
        RestaurantTest::SetUp();
        dataDir = std::filesystem::path(::testing::TempDir())
            / ("tt-extremes-" + std::string(GetParam().key) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        OpenStore();
    }
    void TearDown() override
    {
        RestaurantTest::TearDown();
        prefs.reset();
        std::filesystem::remove_all(dataDir);
    }

    // The save on disk, so that the last check can close and reopen it.
    void OpenStore()
    {
        engine::Services::Reset();
        prefs.reset();
        engine::PrefsOptions options;
        options.commitInterval = {};
        engine::Result<std::unique_ptr<engine::Prefs>> opened = engine::Prefs::Open(dataDir, options);
        ASSERT_TRUE(opened) << opened.ErrorText();
        prefs = std::move(opened.Value());
        engine::Services::Install(prefs.get());
        engine::Services::Install(remote.get());
        engine::Services::Install(sdk.get());
    }

    // A long-time player's save: every block bought, the opening clean-ups done.
    void SaveAFullyBuiltRestaurant1()
    {
        std::ifstream file(content->Directory() / "scenes" / "Restaurant1.json");
        const nlohmann::json scene = nlohmann::json::parse(file, nullptr, false);
        std::vector<std::string> blocks;
        if (scene.is_object() && scene.contains("objects")) {
            for (const nlohmann::json& o : scene["objects"])
                CollectBlocks(o, blocks);
        }
        ASSERT_GT(blocks.size(), 20u);
        for (const std::string& name : blocks)
            prefs->SetInt("Building_" + name + "_Unlocked", 1);
        for (int zone = 1; zone <= 3; ++zone)
            prefs->SetInt("Restaurant1_Z" + std::to_string(zone) + "_Done", zone);
        prefs->SetInt("CoinAmount", 5000);
        const int64_t day = engine::Clock::Now() / 86400;
        prefs->SetString("LDRCT", std::to_string(day * 86400 + 86399));
    }

    // What a player could lose or see go wrong, checked at the end of every simulated second.
    void ExpectTheGameSound(const std::string& value)
    {
        const game::GameManager* hub = game::GameManager::Instance.Get();
        if (hub != nullptr) {
            EXPECT_FALSE(std::isnan(hub->CoinAmount())) << value;
            EXPECT_GE(hub->CoinAmount(), 0.0) << value;
            EXPECT_GE(hub->GemAmount(), 0) << value;
            EXPECT_GE(hub->SkipItAmount(), 0) << value;
        }
        EXPECT_GE(prefs->GetInt("CoinAmount", 0), 0) << value;
        EXPECT_GE(prefs->GetInt("GemAmount", 0), 0) << value;
        for (const game::StackManager* stack : W().FindAll<game::StackManager>(true)) {
            EXPECT_GE(stack->GetCapacity(), 0) << value;
            EXPECT_GE(stack->GetCurrentStackCount(), 0) << value;
        }
        for (const game::TrashBinManager* bin : W().FindAll<game::TrashBinManager>(true)) {
            EXPECT_GE(bin->Capacity(), 0) << value;
            EXPECT_GE(bin->CurrentTrashCount(), 0) << value;
        }
        for (const game::UpgradeManager* character : W().FindAll<game::UpgradeManager>(true)) {
            EXPECT_GE(character->StackLevel(), 1) << value;
            EXPECT_GE(character->StackCount(), 0) << value;
        }
        if (const game::CleanersUpgradeManager* cleaners = game::CleanersUpgradeManager::Instance.Get()) {
            EXPECT_GE(cleaners->StackCount(), 0) << value;
        }
        if (const game::TrashBinsUpgradeManager* bins = game::TrashBinsUpgradeManager::Instance.Get()) {
            EXPECT_GE(bins->Capacity(), 0) << value;
        }
        if (const game::CleanBotUpgradeManager* bot = game::CleanBotUpgradeManager::Instance.Get()) {
            EXPECT_GE(bot->ActiveTime(), 0) << value;
        }
    }

    std::filesystem::path dataDir;
};

TEST_P(RemoteExtremes, KeepTheWalletsCountsAndSaveSound)
{
    const RemoteVariable variable = GetParam();
    const std::vector<nlohmann::json> extremes = ExtremesOf(variable.kind);
    SaveAFullyBuiltRestaurant1();
    // The first value is in place before the game starts, for what is read only at start; the others arrive while
    // it plays, as a remote update would.
    remote->SetValue("B_SHOW_TUTORIAL_VERSION2", false);
    remote->SetValue(variable.key, extremes.front());
    ASSERT_TRUE(W().LoadScene("Loader"));
    ASSERT_TRUE(RunUntil(10.0, [&] { return W().ActiveScene().name != "Loader"; }))
        << "no restaurant opened with " << variable.key << " = " << extremes.front().dump().substr(0, 80);
    for (const nlohmann::json& value : extremes) {
        const std::string shown = std::string(variable.key) + " = " + value.dump().substr(0, 80);
        remote->SetValue(variable.key, value);
        for (double played = 0.0; played < kSecondsPerValue; played += 1.0) {
            RunFor(1.0);
            ExpectTheGameSound(shown);
            if (HasFailure())
                return;
        }
    }

    // The save reopens with what the game last wrote, nothing unreadable in it.
    ASSERT_TRUE(prefs->Commit()) << "the save could not be written";
    const int coins = prefs->GetInt("CoinAmount", -1);
    person.reset();
    world.reset();
    OpenStore();
    EXPECT_EQ(prefs->OpenReport().outcome, engine::PrefsOpenOutcome::OpenedExisting);
    EXPECT_EQ(prefs->OpenReport().unreadableRows, 0);
    EXPECT_EQ(prefs->GetInt("CoinAmount", -1), coins);
    world = std::make_unique<engine::World>();
    person = std::make_unique<testing_support::ScriptedPlayer>(W());
}

INSTANTIATE_TEST_SUITE_P(EveryRemoteVariable, RemoteExtremes, ::testing::ValuesIn(kVariables), CaseName);

} // namespace
