#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
class Animator;
class Image;
class Object;
class Text;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// One row of the Halloween leaderboard.
struct LeaderboardEntry final {
    LeaderboardEntry() = default;
    LeaderboardEntry(std::string name, int points)
        : playerName(std::move(name))
        , score(static_cast<float>(points))
    {
    }

    std::string playerName;
    int rank = 0; // Not used.
    float score = 0.0f;
    bool isPlayer = false;
};

// The seven-day Halloween cockroach hunt. Once started (by the tutorial's cockroach introduction), one cockroach
// appears every 60 s at a free reward spot of the player's zone while fewer than 10 live; each one the player kills is
// a point ("HLWNPNT"). The player's points are ranked against nine bots (five easy, three hard, one super hard) whose
// saved scores move by chance once per hour that passed, checked once per scene start; in the last 12 hours the chances
// shrink. When the seven days are over, places 1 to 5 win coins scaled to the most advanced restaurant (and tickets,
// and a skin for first place); the others see a panel without a reward.
//
// Everything is saved globally ("ISHLWNSTRT", "ISHLWNFNSH", "ISHLWNRWD", "HLWNST", "HLWNLCT", "Bot_{type}_{i}_SCR"), so
// the event carries on across restaurants. Nothing of it runs while "B_HALLOWEEN_EVENT_ENABLE" is off.
class HalloweenManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<HalloweenManager>& type);
    static inline engine::StaticInstance<HalloweenManager> Instance;

    static constexpr int EventActiveTime = 604800; // Seconds the event runs.

    void Awake() override;
    // Reads the session count and runs the start check once the remote store is ready.
    void Start() override;
    void OnDestroy() override;

    // Starts the event: saved as started at the current whole hour, the clock and the HUD box. Cockroaches come once
    // the tutorial cockroach dies (or ActivateSpawning).
    void StartEvent();
    // One cockroach: the tutorial one at tutPosition, or a normal one at a free reward spot of the player's zone (none
    // when no spot is free). Null when nothing was made.
    engine::Object* SpawnEnemy(bool isTutorial);
    // Starts the spawn routine unless it runs already.
    void ActivateSpawning();
    // One point for a killed cockroach: saved at once, shown 0.6 s later with a flying icon and the coin sound.
    void AddCoin();
    // The point counter pulses ("Scale"); a flying icon has reached it.
    void AddHalloweenEffect();
    // The player's row takes the saved points when they grew, and the places are sorted again.
    void RecalculatePlayerScore();
    // The event ends: saved, cockroaches removed, the reward panel (places 1 to 5) or the no-reward panel queued.
    void FinishHalloweenEvent();

    bool IsEventActive() const { return isEventActive; }
    // The player's place, 0-based.
    int CurrentPlayerRank() const { return currentPlayerRank; }
    bool IsEnemyExists() const;
    const std::vector<LeaderboardEntry>& LeaderboardEntries() const { return leaderboardEntries; }
    int Timer() const { return timer; }
    bool IsSpawning() const;
    // The time left: "02d 05h" above a day, "23h 59m" from a day down.
    std::string TimerStr() const;

    // Seconds from 1970 to the current UTC hour (minutes and seconds dropped).
    static int64_t GetCurrentTruncatedTimestamp();
    // The bots' hourly chances for an update at `now`: whole hours since `last` (the start when 0), less the hours
    // under 12 left of the event. Zero or negative moves nobody.
    static int64_t HourlyChances(int64_t start, int64_t last, int64_t now);
    // The prize of a place (0-based): coins at income multiplier m, tickets; nothing from place 5 on.
    static int PrizeCoins(int rank, int multiplier);
    static int PrizeTickets(int rank);
    // The income multiplier of the most advanced restaurant the player has opened.
    static int PrizeMultiplier();

    // Set in the scene. Every reference may be null; what it would show is then skipped.
    engine::TemplateRef enemyPrefab;         // A normal cockroach.
    engine::TemplateRef enemyTutorialPrefab; // The tutorial's cockroach.
    engine::Ref<engine::Object> enemyParent; // Holder of the living cockroaches.
    engine::Ref<engine::Object> tutPosition; // Where the tutorial cockroach stands.
    engine::TemplateRef coinPreafab;         // The flying point icon.
    engine::Ref<engine::Image> coinIcon;     // The HUD point icon it flies into.
    engine::Ref<engine::Object> hintImage;   // HUD badge: new points since the leaderboard was last opened.
    engine::Ref<engine::Object> eventBox;    // The HUD box; it opens the leaderboard.
    engine::Ref<engine::Object> rewardPanel;
    engine::Ref<engine::Object> noRewardPanel;
    engine::Ref<engine::Text> halloweenPointText;    // "x" and the points.
    engine::Ref<engine::Animator> halloweenCoinAnim; // The point counter's animator.

private:
    void StartCheck();
    void CalculateScores();
    void SortEntries();
    void QueueEndPanel();
    void _AddCoin();
    void ShowPoints();
    engine::Routine HalloweenTimer();
    engine::Routine _SpawnEnemy();

    std::vector<LeaderboardEntry> leaderboardEntries;
    int timer = 0;
    int sessionNo = 0;
    int currentPlayerRank = 0;
    bool isEventActive = false;
    bool hasChecked = false;
    engine::Vec3 spawnPos;
    engine::Ref<engine::Object> enemy; // The last cockroach made; null once it is gone.
    engine::RoutineHandle timerRoutine;
    engine::RoutineHandle spawnRoutine;
};

} // namespace game
