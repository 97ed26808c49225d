/*
 * Decides whether a daily reward is due, opens the calendar for it and pays what the chosen cell
 * lists. The device check and the online check both end in OpenIfAvailable, which sets
 * todayRewardClaimed and the stamp tonight. A claim goes through TakeToday, which saves that stamp
 * with nextAvailableRewardDay and moves the cycle on before Pay hands anything out. A check
 * therefore has to come before a claim: the flag starts out true, and TakeToday refuses while it
 * is.
 */
#include "live/rewards/DailyRewardManager.h"

#include <algorithm>
#include <utility>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/Popup.h"
#include "core/UIHelper.h"
#include "core/UIManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/json/SafeJson.h"
#include "engine/routine/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "live/rewards/ClaimedRewardPopup.h"
#include "live/rewards/DailyRewardItem.h"
#include "live/rewards/DailyRewardPopup.h"
#include "live/tutorial/TutorialManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DailyRewardManager);

namespace {

constexpr int64_t kSecondsPerDay = 86400;
// Both checks compare against this with a strict "greater than", so a gap of 86400 seconds opens
// the reward and one of 86399 does not.
constexpr int64_t kLastSecondOfDay = kSecondsPerDay - 1;
constexpr int kBurstIcons = 10;
constexpr std::string_view kNoInternet = "No Internet Connection";

PlayerPrefsManager* Saves()
{
    return PlayerPrefsManager::Instance.Get();
}

} // namespace

void DailyRewardManager::Describe(engine::ComponentType<DailyRewardManager>& type)
{
    // The day, the flag and the stamp are left out on purpose of this list: they are worked out
    // again from the saves and the clock.
    type.Field("dailyRewardPopup", &DailyRewardManager::dailyRewardPopup)
        .Field("claimedRewardPopup", &DailyRewardManager::claimedRewardPopup)
        .Field("rewardItemsCount", &DailyRewardManager::rewardItemsCount)
        .Field("timeServiceHost", &DailyRewardManager::timeServiceHost);
    // ClaimReward is overloaded, so the cast is needed to pick the version without arguments, the
    // one the claimed-reward popup's button uses.
    type.Method("OpenRewardPopup", &DailyRewardManager::OpenRewardPopup)
        .Method("CheckOnlineTime", &DailyRewardManager::CheckOnlineTime)
        .Method("CheckDailyRewardStatus", &DailyRewardManager::CheckDailyRewardStatus)
        .Method("GoToNextDay", &DailyRewardManager::GoToNextDay)
        .Method("ClaimReward", static_cast<void (DailyRewardManager::*)()>(&DailyRewardManager::ClaimReward));
}

void DailyRewardManager::Awake()
{
    engine::ClaimIfEmpty(instance, this);
}

void DailyRewardManager::Start()
{
    // Comes before the check so that the day is known by the time anything opens the calendar.
    CalculateNextAvailableRewardDayNumber();
    CheckLocalTime();
}

void DailyRewardManager::OnDestroy()
{
    instance.ClearIf(this);
}

int64_t DailyRewardManager::EndOfUtcDay(int64_t unixSeconds)
{
    // Floor division, so that moments before 1970 still land on their own day.
    int64_t day = unixSeconds / kSecondsPerDay;
    // C++ division rounds toward zero, which is one day too late for negative moments. For -1 the
    // quotient is 0 and the remainder -1, so the day becomes -1 and the result is -86400 + 86399 =
    // -1. A moment of 100000 lies on day 1 and gives 172799.
    if (unixSeconds % kSecondsPerDay < 0)
        --day;
    return day * kSecondsPerDay + kLastSecondOfDay;
}

void DailyRewardManager::CalculateNextAvailableRewardDayNumber()
{
    // A scene without days set would divide by zero; it keeps a one-day cycle instead.
    const int days = std::max(1, rewardItemsCount);
    const int last = Saves() != nullptr ? Saves()->LastDailyRewardClaimDay() : 0;
    // A saved day outside the cycle (a corrupt value) still lands in 1 .. days.
    int next = ((last + 1) % days + days) % days;
    // With 7 days, a last day of 6 gives 7 mod 7 = 0, which stands for day 7; a last day of 7
    // gives 1. A saved -3 gives -2, which the added 7 lifts to day 5. Without saves the last day
    // counts as 0, so day 1 is next.
    nextAvailableRewardDay = next == 0 ? days : next;
}

bool DailyRewardManager::OpenIfAvailable(int64_t stamp)
{
    // Closed first and reopened only by the comparison below, so a repeated check on the same day
    // shuts the reward again.
    todayRewardClaimed = true;
    tonight = stamp;
    const int64_t lastClaim = Saves() != nullptr ? Saves()->LastDailyRewardClaimedTimestamp() : 0;
    // The device path passes end-of-day stamps, so the gap to an earlier device claim is a
    // multiple of 86400: 0 on the same day, 86400 on the next. The online path passes the moment
    // itself, so there the same test means a full 24 hours.
    if (tonight - lastClaim > kLastSecondOfDay) {
        todayRewardClaimed = false;
        return true;
    }
    return false;
}

void DailyRewardManager::CheckLocalTime()
{
    if (OpenIfAvailable(EndOfUtcDay(UIHelper::GetCurrentTimestamp()))) {
        Invoke("OpenRewardPopoupWithDelay", kOpenDelaySeconds, [this] { OpenRewardPopoupWithDelay(); });
        return;
    }
    // Taken today already: the HUD counts down to the next UTC day in this scene too.
    if (UIManager* hud = UIManager::Instance.Get())
        hud->ResetDailyRewardTimer();
}

void DailyRewardManager::OpenRewardPopoupWithDelay()
{
    // The conditions are looked at now rather than when the delay began, because the player may
    // have claimed or opened the calendar in the meantime.
    if (todayRewardClaimed)
        return;
    const DailyRewardPopup* popup = dailyRewardPopup.Get();
    if (popup != nullptr && popup->GetObject().ActiveInHierarchy())
        return;
    if (const TutorialManager* tutorial = TutorialManager::Instance.Get();
        tutorial != nullptr && tutorial->Step() <= kLastTutorialStepWithoutPopup)
        return;
    OpenRewardPopup();
    if (AudioManager* audio = AudioManager::Instance.Get(); audio != nullptr && audio->lowAudioSource != nullptr)
        audio->lowAudioSource->PlayOneShot(audio->upgrade);
}

void DailyRewardManager::OpenRewardPopup()
{
    DailyRewardPopup* popup = dailyRewardPopup.Get();
    if (popup == nullptr)
        return;
    // Refreshed before it is queued, so that the cells and buttons already match the manager's
    // state when the popup comes up.
    popup->UpdateUI();
    if (UIManager* hud = UIManager::Instance.Get())
        hud->AddToPopupQ(Popup(engine::Ref<engine::Object>(&popup->GetObject()), false, true));
}

void DailyRewardManager::ClaimReward(DailyRewardItem* cell)
{
    // What is paid comes from the cell, but the day that is saved comes from
    // nextAvailableRewardDay; the caller has to pass the cell of that day, as DailyRewardPopup
    // does.
    if (!TakeToday(cell))
        return;
    Pay(*cell, false);
    if (UIManager* hud = UIManager::Instance.Get())
        hud->ResetDailyRewardTimer();
}

void DailyRewardManager::Pay(const DailyRewardItem& cell, bool coinsOnly)
{
    // Both may be null and are tested separately, so a scene without a HUD still credits the
    // reward and merely lacks the icon burst.
    GameManager* game = GameManager::Instance.Get();
    UIManager* hud = UIManager::Instance.Get();
    for (const DailyRewardRewards& line : cell.rewards) {
        switch (line.rewardType) {
        case DailyRewardRewards::RewardsType::Gem:
            if (coinsOnly)
                break;
            if (game != nullptr)
                game->AddGem(line.rewardAmount, false);
            if (hud != nullptr)
                hud->UIGemEffect(kBurstIcons);
            break;
        case DailyRewardRewards::RewardsType::Coin:
            if (game != nullptr)
                game->AddToCoin(line.rewardAmount, true, 0.0f);
            if (hud != nullptr)
                hud->UIMoneyEffect(kBurstIcons);
            break;
        case DailyRewardRewards::RewardsType::Chest:
            break;
        }
    }
}

void DailyRewardManager::ShowClaimedRewardPopup(DailyRewardItem* cell)
{
    // Set before the early returns and on every showing: the button's single listener reads this
    // field when pressed, so it pays for the latest cell.
    rewardItem = engine::Ref<DailyRewardItem>(cell);
    ClaimedRewardPopup* popup = claimedRewardPopup.Get();
    if (popup == nullptr)
        return;
    // One listener for the popup's whole life: a listener per showing would pay once per showing at every press.
    if (engine::Button* claim = popup->claimButton.Get(); claim != nullptr && !claimedPopupWired) {
        claim->AddListener([this] { ClaimReward(); }, *this);
        claimedPopupWired = true;
    }
}

void DailyRewardManager::ClaimReward()
{
    DailyRewardItem* cell = rewardItem.Get();
    if (!TakeToday(cell))
        return;
    Pay(*cell, true);
}

bool DailyRewardManager::TakeToday(const DailyRewardItem* cell)
{
    // Taken already (a second press before the popup closed): paying again would hand out tomorrow's day too.
    if (cell == nullptr || todayRewardClaimed)
        return false;
    // The saves have to be written before the next day is worked out, since that calculation reads
    // the saved day back. Taking day 3 saves 3 and makes 4 the next day; in the other order it
    // would stay 3.
    if (PlayerPrefsManager* saves = Saves()) {
        saves->SetLastDailyRewardClaimedTimestamp(tonight);
        saves->SetLastDailyRewardClaimDay(nextAvailableRewardDay);
    }
    CalculateNextAvailableRewardDayNumber();
    todayRewardClaimed = true;
    return true;
}

std::optional<int64_t> DailyRewardManager::ParseTimeServiceReply(std::string_view body)
{
    const std::optional<nlohmann::json> reply = engine::ParseOutsideJson(body);
    if (!reply || !reply->is_object())
        return std::nullopt;
    const nlohmann::json* member = engine::JsonFind(*reply, "UTCTimestamp");
    if (member == nullptr)
        return std::nullopt;
    // Whole numbers only: a fraction of a second is no stamp this service sends, and JsonInt would truncate it.
    const bool isWhole = member->is_number_integer() || member->is_number_unsigned()
        || (member->is_string() && !member->get_ref<const std::string&>().empty()
            && member->get_ref<const std::string&>().find_first_not_of("0123456789") == std::string::npos);
    if (!isWhole)
        return std::nullopt;
    // A fallback below 0, so a failed conversion is turned away by the same test as a stamp of 0.
    constexpr int64_t kNone = -1;
    const int64_t stamp = engine::JsonInt(*reply, "UTCTimestamp", kNone, engine::NumberText::Accept);
    // 0 is no moment a clock answers with, and a moment before 1970 is none either.
    if (stamp <= 0)
        return std::nullopt;
    return stamp;
}

bool DailyRewardManager::IsPlausibleOnlineTime(int64_t stamp, int64_t lastClaimStamp, int64_t deviceNow)
{
    // From here on the stamp is known to be positive, which the differences below rely on.
    if (stamp < kEarliestOnlineTime)
        return false;
    // Compared as differences in 64 bits, so a corrupt saved stamp near the range's ends cannot overflow.
    const bool afterLastClaim = lastClaimStamp <= 0 || stamp >= lastClaimStamp - kSecondsPerDay;
    // A value of 0 or less counts as absent and skips its test, which also keeps the subtractions
    // between positive numbers. With a saved claim of 1700006399 the earliest stamp accepted is
    // 1699919999; with a device clock of 1700000000 the latest is 1700259200.
    const bool nearDeviceClock = deviceNow <= 0 || stamp - deviceNow <= kMaxOnlineClockLead;
    return afterLastClaim && nearDeviceClock;
}

engine::OnlineTimeService& DailyRewardManager::TimeService()
{
    if (!timeService)
        timeService.emplace();
    return *timeService;
}

engine::HttpClient& DailyRewardManager::Client()
{
    // Created on first use and then kept: a request id is only meaningful to the client that
    // issued it, so Get, Poll and TakeResponse have to reach the same one.
    if (!client)
        client.emplace();
    return *client;
}

void DailyRewardManager::CheckOnlineTime()
{
    // Shuts the reward while the answer is pending, so no claim can save a stamp left from an
    // earlier check.
    todayRewardClaimed = true;
    StartRoutine(_CheckOnlineTime());
}

engine::Routine DailyRewardManager::_CheckOnlineTime()
{
    std::optional<std::string> body;
    if (timeServiceHost.empty()) {
        // The desktop has no time service of its own: its stand-in answers from the wall clock on a later frame.
        bool isDone = false;
        // The callback writes to locals of this routine, which stay alive in its frame while it is
        // suspended. It sets isDone for a failed reply too, otherwise the wait would never end.
        TimeService().RequestTime(
            [&body, &isDone](engine::Result<std::string> reply) {
                if (reply)
                    body = reply.Value();
                isDone = true;
            },
            *this);
        co_await engine::WaitUntil([this, &isDone] {
            TimeService().Update(static_cast<double>(engine::Time::unscaledDeltaTime()));
            return isDone;
        });
    } else {
        engine::HttpRequest request;
        request.url = "https://" + timeServiceHost + std::string(kTimeServicePath);
        request.totalTimeout = std::chrono::milliseconds(15000);
        request.maxBodyBytes = 64 * 1024;
        const engine::HttpRequestId id = Client().Get(std::move(request));
        // The condition also drives the client: the request is polled each time the wait is
        // evaluated.
        co_await engine::WaitUntil([this, id] {
            Client().Poll();
            return Client().IsDone(id);
        });
        // A transport error or a status outside 200 to 299 leaves the body empty, and that ends in
        // the same notice as an unreadable reply.
        const std::optional<engine::HttpResponse> response = Client().TakeResponse(id);
        if (response && response->error == engine::HttpError::None && response->statusCode >= 200
            && response->statusCode <= 299)
            body = response->body;
    }
    std::optional<int64_t> now;
    if (body && !body->empty())
        now = ParseTimeServiceReply(*body);
    const int64_t lastClaim = Saves() != nullptr ? Saves()->LastDailyRewardClaimedTimestamp() : 0;
    if (!now || !IsPlausibleOnlineTime(*now, lastClaim, UIHelper::GetCurrentTimestamp())) {
        // No clock to trust: the claim stays hidden until the next check, and nothing of the reply is kept.
        UIHelper::Notify(kNoInternet, UIHelper::PopupMode::MoveUp);
        co_return;
    }
    // The online stamp is passed on without rounding to the end of the day, and the calendar opens
    // at once instead of after the delay.
    if (OpenIfAvailable(*now))
        OpenRewardPopup();
}

void DailyRewardManager::GoToNextDay()
{
    // A stamp of 0 makes the gap at the next check far larger than a day. The saved day is
    // untouched, so the cycle does not skip one, and the flag changes only when a check runs.
    if (PlayerPrefsManager* saves = Saves())
        saves->SetLastDailyRewardClaimedTimestamp(0);
    CalculateNextAvailableRewardDayNumber();
}

} // namespace game
