/*
 * Checks the hub's coin, gem, skip-it and ticket wallets, plus the vibration setting. An amount
 * lives in up to three places: the value in the hub, the text of its label and the number in
 * prefs. The value changes at once, a label may count up to it over later steps, and prefs change
 * only on the calls that save. Saved amounts have to be in prefs before the hub starts, since it
 * loads them then. The tests move time forward with RunFor and compare the three places.
 */
#include <climits>
#include <functional>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/services/Services.h"
#include "engine/haptics/Haptics.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "tests/support/HubFixture.h"

namespace {

using Trace = std::vector<std::pair<int64_t, std::string>>;

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class GameManagerWallets : public core_tests::HubTest { };

TEST_F(GameManagerWallets, LoadsTheWalletsAtStartButNotTheTickets)
{
    prefs->SetInt("CoinAmount", 1500);
    prefs->SetInt("GemAmount", 7);
    prefs->SetInt("SkipItAM", 3);
    // Tickets are saved like the others but not read back at the start, so the hub reports 0 here.
    prefs->SetInt("TicketAmount", 4);
    game::GameManager& hub = StartedHub();
    EXPECT_FLOAT_EQ(hub.CoinAmount(), 1500.0f);
    EXPECT_EQ(CoinLabel(), "1.5K");
    EXPECT_EQ(hub.GemAmount(), 7);
    EXPECT_EQ(GemLabel(), "7");
    EXPECT_EQ(hub.SkipItAmount(), 3);
    EXPECT_EQ(SkipItLabel(), "3");
    EXPECT_EQ(hub.TicketAmount(), 0);
}

TEST_F(GameManagerWallets, AddToCoinCountsTheLabelUpAfterItsDelayWithoutSaving)
{
    game::GameManager& hub = StartedHub();
    hub.SetCoinAmount(100.0f);
    // Setting alone does not save, so this puts a known 100 into prefs. The last check can then
    // show that the grant left it untouched.
    hub.SaveCoinAmount();
    // Recording has to begin before the grant to catch the starting "100". The trace is held by
    // reference and keeps filling while time runs.
    const Trace& trace = RecordLabel([this] { return CoinLabel(); });

    hub.AddToCoin(25, false, 0.3f);
    EXPECT_FLOAT_EQ(hub.CoinAmount(), 125.0f);
    RunFor(1.0);

    // The first number counts steps of a hundredth of a second: the 0.3 s delay ends at 30. The 25
    // coins are then shown in ten parts of 2.5, one every 5 steps, the last at 75.
    const Trace expected { { 0, "100" }, { 30, "102.5" }, { 35, "105" }, { 40, "107.5" }, { 45, "110" },
        { 50, "112.5" }, { 55, "115" }, { 60, "117.5" }, { 65, "120" }, { 70, "122.5" }, { 75, "125" } };
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(prefs->GetInt("CoinAmount", -1), 100);
}

TEST_F(GameManagerWallets, GrantsWithEffectSaveAtOnce)
{
    game::GameManager& hub = StartedHub();
    hub.AddToCoinWithUIEffect(40, 10);
    // No time has run yet, so the save does not wait for the effect or the count-up.
    EXPECT_EQ(prefs->GetInt("CoinAmount", -1), 40);
}

#ifdef TIDYTABLES_DEVELOPER
TEST_F(GameManagerWallets, TheDeveloperCheatButtonAddsFiftyThousandSavedAtOnce)
{
    game::GameManager& hub = StartedHub();
    hub.AddToCoinWithUIEffect(40, 10);
    hub.Add10KButton();
    // 40 + 50000 is saved exactly, while the label shortens 50040 to "50K".
    EXPECT_EQ(prefs->GetInt("CoinAmount", -1), 50040);
    RunFor(1.0);
    EXPECT_EQ(CoinLabel(), "50K");
}
#endif

TEST_F(GameManagerWallets, EveryGrantWithEffectPlaysTheCoinClipOnceAndSaves)
{
    engine::AudioSystem audio;
    // The service registry now points at a local object, so it has to be reset before this test
    // returns.
    engine::Services::Install(&audio);
    engine::Object& sound = W().CreateObject("Audio");
    sound.AddComponent<game::AudioManager>();
    game::GameManager& hub = StartedHub();
    const engine::Ref<engine::Image> icon(W().CreateObject("Icon").AddComponent<engine::Image>());

    struct Case {
        const char* name;
        std::function<void(game::GameManager&)> grant;
        const char* key;
        int saved;
    };
    // The cases share one hub and build on each other, so their order matters: 30 + 12 coins make
    // 42, and 2 + 1 skip-its make 3.
    const Case cases[] = {
        { "coins", [](game::GameManager& h) { h.AddToCoinWithUIEffect(30, 5); }, "CoinAmount", 30 },
        { "coins flying to an icon", [&](game::GameManager& h) { h.AddToCoinWithUIEffect(12, icon, 5); },
            "CoinAmount", 42 },
        { "skip-its", [](game::GameManager& h) { h.AddToSkipItWithUIEffect(2, 3); }, "SkipItAM", 2 },
        { "skip-its flying to an icon", [&](game::GameManager& h) { h.AddToSkipItWithUIEffect(1, icon, 3); },
            "SkipItAM", 3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        audio.ClearTrace();
        c.grant(hub);
        std::vector<std::string> clips;
        for (const engine::AudioPlayRecord& r : audio.Trace()) {
            // Only this source is counted, so sounds from other sources cannot disturb the check
            // for exactly one "coin".
            if (r.source == "lowAudioSource")
                clips.push_back(r.clip);
        }
        EXPECT_EQ(clips, std::vector<std::string> { "coin" });
        EXPECT_EQ(prefs->GetInt(c.key, -1), c.saved);
    }
    EXPECT_EQ(hub.SkipItAmount(), 3);

    // The sound object goes first, while the audio system is still installed. The cast gives the
    // null a type, which tells Install which service to clear.
    W().Destroy(sound);
    engine::Services::Install(static_cast<engine::AudioSystem*>(nullptr));
}

TEST_F(GameManagerWallets, SpendingShowsAndSavesWholeCoins)
{
    game::GameManager& hub = StartedHub();
    hub.SetCoinAmount(100.7f);
    EXPECT_EQ(CoinLabel(), "100");
    EXPECT_FALSE(prefs->HasKey("CoinAmount")) << "setting does not save";

    hub.DecreaseCoinAmount(40);
    // The wallet keeps its fraction, 100.7 - 40 = 60.7, while the label and prefs cut it to 60;
    // rounding would give 61.
    EXPECT_NEAR(hub.CoinAmount(), 60.7f, 1e-4);
    EXPECT_EQ(CoinLabel(), "60");
    EXPECT_EQ(prefs->GetInt("CoinAmount", -1), 60);
}

TEST_F(GameManagerWallets, SavedCoinsAreCutTowardZeroWithinTheIntRange)
{
    struct Case {
        const char* name;
        float coins;
        int saved;
    };
    // Converting a float outside the int range, or NaN, to int is undefined in C++, so saving has
    // to limit the value first. 2147483520 is 2^31 - 128, the last float that still fits, and must
    // come through unchanged.
    const Case cases[] = {
        { "a fraction is cut", 12.9f, 12 },
        { "a negative fraction is cut toward zero", -12.9f, -12 },
        { "above the int range", 3e9f, INT_MAX },
        { "below the int range", -3e9f, INT_MIN },
        { "the largest float below 2^31", 2147483520.0f, 2147483520 },
        { "not a number", std::numeric_limits<float>::quiet_NaN(), 0 },
    };
    game::GameManager& hub = StartedHub();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hub.SetCoinAmount(c.coins);
        hub.SaveCoinAmount();
        EXPECT_EQ(prefs->GetInt("CoinAmount", 1), c.saved);
    }
}

TEST_F(GameManagerWallets, NewCountUpReplacesARunningOne)
{
    game::GameManager& hub = StartedHub();
    hub.SetCoinAmount(100.0f);
    // Both grants reach the wallet at once, 100 + 100 + 10 = 210; only the label's count is
    // replaced. Running for 2 s outlasts both, so a surviving first count would have written its
    // 200 over the label.
    hub.AddToCoin(100, false, 0.5f); // Would end at 1.0 s on 200.
    hub.AddToCoin(10, false, 0.0f);  // Ends at 0.51 s on 210.
    RunFor(2.0);
    EXPECT_EQ(CoinLabel(), "210");
    EXPECT_FLOAT_EQ(hub.CoinAmount(), 210.0f);
}

TEST_F(GameManagerWallets, DirectSetStopsARunningCountUp)
{
    game::GameManager& hub = StartedHub();
    hub.SetCoinAmount(100.0f);
    hub.AddToCoin(50, false, 0.2f);
    // Stops at 0.3 s, after the 0.2 s delay, so the count is under way when the direct set
    // arrives.
    RunFor(0.3);
    hub.SetCoinAmount(20.0f);
    RunFor(1.0);
    EXPECT_EQ(CoinLabel(), "20");
}

TEST_F(GameManagerWallets, GemGrantCountsPlainNumbersAndSaves)
{
    game::GameManager& hub = StartedHub();
    hub.SetGemAmount(5);
    const Trace& trace = RecordLabel([this] { return GemLabel(); });
    hub.AddGem(10, true);
    EXPECT_EQ(hub.GemAmount(), 15);
    EXPECT_EQ(prefs->GetInt("GemAmount", -1), 15);
    RunFor(1.0);
    // Without a delay the count begins at step 1 and adds one gem every 5 steps, reaching 15 at
    // step 46.
    const Trace expected { { 0, "5" }, { 1, "6" }, { 6, "7" }, { 11, "8" }, { 16, "9" }, { 21, "10" }, { 26, "11" },
        { 31, "12" }, { 36, "13" }, { 41, "14" }, { 46, "15" } };
    EXPECT_EQ(trace, expected);

    // Brings the wallet to 15 + 5 = 20 and saves that even with false passed. The set to 3 and the
    // spending of 2 leave prefs alone, so 20 is still there at the end.
    hub.AddGem(5, false);
    hub.SetGemAmount(3); // A direct set stops the count.
    RunFor(1.0);
    EXPECT_EQ(GemLabel(), "3");
    hub.DecreaseGem(2);
    EXPECT_EQ(hub.GemAmount(), 1);
    EXPECT_EQ(prefs->GetInt("GemAmount", -1), 20) << "spending gems by the scene binding does not save";
}

TEST_F(GameManagerWallets, SkipItChangesAreSavedAndRaiseTheEventOnceEach)
{
    game::GameManager& hub = StartedHub();
    int raised = 0;
    hub.OnSkipitAmountChanged.SubscribeForever([&] { ++raised; });
    hub.SetSkipItAmount(3);
    EXPECT_EQ(prefs->GetInt("SkipItAM", -1), 3);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(SkipItLabel(), "3");
    hub.SetSkipItAmount(3);
    EXPECT_EQ(raised, 2) << "raised even when the value did not change";
    // One grant of two skip-its raises the event once, not once per item.
    hub.AddToSkipItWithUIEffect(2, 3);
    EXPECT_EQ(prefs->GetInt("SkipItAM", -1), 5);
    EXPECT_EQ(raised, 3);
}

TEST_F(GameManagerWallets, TicketsAreSavedOnEveryChange)
{
    game::GameManager& hub = StartedHub();
    hub.SetTicketAmount(4);
    EXPECT_EQ(prefs->GetInt("TicketAmount", -1), 4);
}

TEST_F(GameManagerWallets, PauseAndQuitSaveUnsavedCoinsAndGems)
{
    game::GameManager& hub = StartedHub();
    hub.SetCoinAmount(500.5f); // Income from binned trash sets the wallet without saving.
    hub.SetGemAmount(9);
    W().SetPaused(true);
    EXPECT_EQ(prefs->GetInt("CoinAmount", -1), 500);
    EXPECT_EQ(prefs->GetInt("GemAmount", -1), 9);
    W().SetPaused(false);

    // Fresh amounts are needed here, since the values saved by the pause would otherwise satisfy
    // the checks after quitting.
    hub.SetCoinAmount(600.0f);
    hub.SetGemAmount(11);
    W().Quit();
    EXPECT_EQ(prefs->GetInt("CoinAmount", -1), 600);
    EXPECT_EQ(prefs->GetInt("GemAmount", -1), 11);
}

TEST_F(GameManagerWallets, HapticsPlayOnlyWithVibrationOn)
{
    struct Pattern {
        void (game::GameManager::*play)();
        float amplitude;
        double duration;
    };
    const Pattern patterns[] = {
        { &game::GameManager::PlayHapticSoft, 0.01f, 0.01 },
        { &game::GameManager::PlayHapticLight, 0.01f, 0.012 },
        { &game::GameManager::PlayHapticVacuum, 0.008f, 0.008 },
    };
    game::GameManager& hub = StartedHub();
    engine::Haptics& haptics = engine::Services::GetHaptics();
    // Drops anything recorded before this point, so the checks see only the patterns played below.
    haptics.ClearRecords();

    prefs->SetInt("SET_VIB", 0);
    for (const Pattern& p : patterns)
        (hub.*p.play)();
    EXPECT_TRUE(haptics.Records().empty());

    // Changed while the hub is running, so the setting has to be read on each play and not just at
    // the start.
    prefs->SetInt("SET_VIB", 1);
    for (const Pattern& p : patterns)
        (hub.*p.play)();
    // Stops the test on a wrong count, because the loop below indexes three records and pairs them
    // with the table by order.
    ASSERT_EQ(haptics.Records().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(haptics.Records()[i].amplitude, patterns[i].amplitude);
        EXPECT_FLOAT_EQ(haptics.Records()[i].frequency, 0.0f);
        EXPECT_DOUBLE_EQ(haptics.Records()[i].durationSeconds, patterns[i].duration);
    }
}

} // namespace
