#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/HttpClient.h"
#include "engine/platform/OnlineTimeService.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace engine {
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

class ClaimedRewardPopup;
class DailyRewardItem;
class DailyRewardPopup;

// The 7-day daily reward. Once per UTC day the player may take the next day of the cycle (1 .. 7, then 1 again; a
// missed day keeps the place). The last day taken is saved under "LDRCD" and the end of the UTC day of the claim
// (23:59:59) under "LDRCT", so the reward comes back at the next UTC midnight. When a scene starts with the reward
// open, the calendar queues itself 15 s later, unless the tutorial is still at step 10 or below.
class DailyRewardManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<DailyRewardManager>& type);
    static inline engine::StaticInstance<DailyRewardManager> instance;

    static constexpr float kOpenDelaySeconds = 15.0f;
    static constexpr int kLastTutorialStepWithoutPopup = 10;
    static constexpr std::string_view kTimeServicePath = "/datetime/time.php";

    void Awake() override;
    // Works out the next day and runs the day check once every object of the scene exists.
    void Start() override;
    void OnDestroy() override;

    // next = (last day + 1) mod the days of the cycle, where 0 stands for the last day of the cycle.
    void CalculateNextAvailableRewardDayNumber();
    // Decides from the device clock whether today's reward can be taken and, when it can, opens the calendar 15 s
    // later.
    void CheckLocalTime();
    void CheckDailyRewardStatus() { CheckLocalTime(); }
    // The delayed opening: only while the reward is open, the calendar is not up and no early tutorial runs.
    void OpenRewardPopoupWithDelay();
    // Refreshes the calendar and queues it on the HUD, not yet shown, stopping the player.
    void OpenRewardPopup();
    // Takes today's reward with the day of the cell: saves the day, pays its coins and gems, starts the HUD timer.
    // Does nothing once today's reward is taken.
    void ClaimReward(DailyRewardItem* rewardItem);
    // The claimed-reward popup: shows the cell's reward with its own claim button.
    void ShowClaimedRewardPopup(DailyRewardItem* rewardItem);
    // The claimed-reward popup's button: takes today's reward with that popup's cell, paying its coins only.
    void ClaimReward();
    // The same day decision from the time service's clock (the reward then comes back 24 h after a claim). The
    // service is asked over HTTPS at timeServiceHost, or the desktop's stand-in when no host is set. A reply that
    // is no plausible clock (see IsPlausibleOnlineTime) counts as no connection.
    void CheckOnlineTime();
    // Developer shortcut: the next check finds the reward available.
    void GoToNextDay();

    // "UTCTimestamp" of a time-service reply, a positive whole number as a JSON integer or decimal text; empty for
    // anything else (0, a fraction, a text with other characters).
    static std::optional<int64_t> ParseTimeServiceReply(std::string_view body);
    // An online time is trusted only when it is no earlier than kEarliestOnlineTime, no earlier than a day before
    // the saved claim stamp (a claim saves the end of its UTC day, so today's time can be up to a day before it)
    // and no more than kMaxOnlineClockLead seconds after the device clock: a stamp of 12, or one decades ahead,
    // would otherwise be saved by the next claim and hold the reward open or shut for years.
    static bool IsPlausibleOnlineTime(int64_t stamp, int64_t lastClaimStamp, int64_t deviceNow);
    static constexpr int64_t kEarliestOnlineTime = 1577836800; // 2020-01-01 00:00:00 UTC: before the game existed.
    static constexpr int64_t kMaxOnlineClockLead = 3 * 86400;
    // The desktop's stand-in of the time service, used while no host is set; tests script its replies.
    engine::OnlineTimeService& TimeService();
    // 23:59:59 UTC of the day of the moment, in Unix seconds.
    static int64_t EndOfUtcDay(int64_t unixSeconds);

    engine::Ref<DailyRewardPopup> dailyRewardPopup;     // Set in the scene.
    engine::Ref<ClaimedRewardPopup> claimedRewardPopup; // May be null.
    int rewardItemsCount = 7;                           // Days in the cycle.
    bool todayRewardClaimed = true;                     // Today's reward is taken, or not yet known to be open.
    int nextAvailableRewardDay = 1;                     // The day the next claim takes.
    int64_t tonight = 0;                                // The stamp a claim saves.
    engine::Ref<DailyRewardItem> rewardItem;            // The cell of the claimed-reward popup.
    std::string timeServiceHost;                        // Host (and port) of the time service; empty: the
                                                        // desktop's stand-in.

private:
    // Saves today's claim and moves the cycle on; false (nothing done) without a cell or when today is taken.
    bool TakeToday(const DailyRewardItem* cell);
    bool OpenIfAvailable(int64_t now);
    void Pay(const DailyRewardItem& cell, bool coinsOnly);
    engine::Routine _CheckOnlineTime();
    engine::HttpClient& Client();

    std::optional<engine::HttpClient> client;
    std::optional<engine::OnlineTimeService> timeService;
    bool claimedPopupWired = false;
};

} // namespace game
