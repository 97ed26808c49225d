#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"
#include "live/missions/PhaseClock.h"
#include "live/missions/Quest.h"

namespace engine {
class Image;
class Object;
class Text;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The chain missions: an ordered list of small tasks the player works through one at a time. Deeds elsewhere in the
// game are reported here by kind; the current mission fills until its goal, the player claims its reward in the
// missions panel and the next mission begins. The list repeats in cycles with larger goals and rewards.
//
// Missions run in phases: 48 h active, then 24 h of rest, after which a new occurrence starts from the first
// mission. The phase clock is rebuilt from the saved phase start at every scene start, so time away counts: a phase
// that ran out while the game was closed ends within the first second. The state is global ("ISQSTUNLK",
// "ISQSTACT", "QSTSTP", "CQSTPROG", "QSTTS", "QSTRO"), so missions carry on across restaurants.
//
// The HUD box shows the current mission while the phase is active and opens the missions panel.
class QuestManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<QuestManager>& type);
    static inline engine::StaticInstance<QuestManager> Instance;

    static constexpr int ActiveTime = PhaseClock::ActiveTime;     // Seconds of an active phase.
    static constexpr int NoActiveTime = PhaseClock::NoActiveTime; // Seconds of rest between two phases.

    // Claims the instance while it is empty.
    void Awake() override;
    // Restores the saved state, refreshes the HUD box and starts the phase clock; unlocks at once where the first
    // zone is the configured start.
    void Start() override;
    void OnDestroy() override;

    // Nothing when already unlocked; otherwise unlocks, begins an active phase and counts an occurrence.
    void UnlockAndActive();
    bool IsUnlocked() const;
    bool IsActive() const { return clock.IsActive(); }

    // Adds num to the current mission when missions are active and the kind matches, clamped to 0..goal and saved.
    // Every report refreshes the HUD box.
    void CompleteQuest(Quest::QuestType type, int num);
    // Everything reported for that kind since the scene started, whether it counted or not.
    int ReportedCount(Quest::QuestType type) const;

    // The next mission: index + 1, progress 0, both saved.
    void GoToNextStep();
    // Refreshes the HUD box: icons, fill, progress text and the claim hint.
    void UpdateUI();
    // The sprite of a reward type's icon.
    const std::string& GetRewardTypeIcon(Quest::RewardType rewardType) const;

    int Step() const { return step; }
    void SetStep(int value);
    int CurrentQuestProgression() const { return currentQuestProgression; }
    void SetCurrentQuestProgression(int value);
    int Timer() const { return clock.Timer(); }
    int StepInRound() const;
    // The mission at the current index; null only while the list is empty.
    const Quest* CurrentQuest() const;
    int QuestCount() const { return static_cast<int>(allQuests.size()); }
    // ceil(1.5 x cycle), at least 1, the cycle being index div list length: 1, 2, 3, 5, 6, 8, ...
    int GetRewardMultiplier(int index) const;
    static int RewardMultiplierOf(int index, int listLength);
    // The current mission has reached its goal and waits to be claimed.
    bool UnclaimedQuestExists() const;
    // The active time left: "01d 06h" from a whole day up, "05h 20m" below it.
    std::string TimerStr() const;

    // Set on the object in the scene.
    std::vector<Quest> allQuests;           // The missions in order; an empty list never counts anything.
    engine::Ref<engine::Object> questBox;   // The HUD box, shown only while missions are active. May be null.
    engine::Ref<engine::Image> fillImage;   // Its progress fill. May be null, like the four below.
    engine::Ref<engine::Image> icon1;
    engine::Ref<engine::Image> icon2;       // Shown only for a mission with a second icon.
    engine::Ref<engine::Text> progressText; // "progress/goal".
    engine::Ref<engine::Image> hint;        // Shown while the current mission waits to be claimed.
    std::string moneyReward = "coin";       // Sprite of the coin reward icon.
    std::string skipitReward = "ticket";    // Sprite of the skip-it reward icon.

private:
    engine::Routine QuestTimer();
    void StartTimer();
    void ReportAvailable();
    void ShowBox(bool show);
    void ShowHint();
    float FillOf(int progress, int goal) const;

    engine::RoutineHandle timerRoutine;
    int step = 0;
    int currentQuestProgression = 0;
    PhaseClock clock;
    std::array<int, 6> reported {};
};

} // namespace game
