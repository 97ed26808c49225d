/*
 * Runs a timed event on saved state: cockroaches appear, kills become points, and the points are
 * ranked against bots. Start waits for the remote store; StartCheck then resumes a running event,
 * ends one whose time ran out, or queues the panel of an unclaimed prize. StartEvent opens the
 * event the first time. One routine counts the seconds up to FinishHalloweenEvent while another
 * makes cockroaches. CalculateScores has to come before QueueEndPanel, because the panel is chosen
 * by the rank that SortEntries leaves behind.
 */
#include "live/halloween/HalloweenManager.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/Popup.h"
#include "core/RemoteConfigManager.h"
#include "core/UIHelper.h"
#include "core/UIManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/services/Services.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/sdk/RemoteVariables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "live/ShownObjects.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HalloweenManager);

namespace {

constexpr double kTickSeconds = 1.0;
constexpr double kSpawnSeconds = 60.0;
constexpr size_t kMaxEnemies = 10;
constexpr float kPointEffectDelay = 0.6f;
constexpr int64_t kHour = 3600;
constexpr int64_t kDampingFrom = 46800; // Seconds left below which the hourly chances shrink.

// Drawn anew for each bot at every CalculateScores and not saved, so a bot keeps its score but not
// its name. Names may repeat. The draw there uses the literal 85, which must follow the size of
// this array.
constexpr std::array<std::string_view, 85> kNames { "Shadow42", "Rocket007", "NinjaX", "Thunder88", "Pixel23",
    "Sorcerer", "Speedy99", "Wizard23", "CyberX", "Captain", "Mystic13", "FrostyX", "Knight77", "Explorer55", "Panda",
    "Guru2020", "Marauder", "Firestorm", "FlareX", "Hunter99", "Jester23", "Guardian", "MechX", "Nebula44", "Bolt88",
    "Rider007", "Traveler99", "Pioneer", "Blitz", "SamuraiX", "Wizard22", "Gladiator", "Commander", "SorcererX",
    "Stealthy", "Crafter33", "Chaser007", "Pilgrim", "Lancer", "CatcherX", "Nomad", "Fencer", "Flame13", "Raider",
    "SerpentX", "Elemental77", "Adventurer", "NinjaX", "Phoenix55", "Sorcerer23", "Pirate99", "Tinker2020", "Jinx",
    "Wanderer", "Dragon77", "SeekerX", "Gunslinger", "Enigma", "Crusader", "MagicianX", "Pioneer", "StrikeMage",
    "Juggernaut", "WarpKnight", "Raider", "SorcererX", "Ninja22", "Lancer44", "Explorer", "WarriorX", "Glitch99",
    "Strider23", "WandererX", "TerraMaster", "SorcererX", "InfernoWizard", "Gamer33", "Serpent007", "ChampionX",
    "Samurai55", "NebulaX", "Bolt23", "SorcererX", "Seeker77", "Sorcerer" };

struct BotKind {
    BotType type;
    int count;
    float base;      // The score of a bot whose player has fewer than 2 points.
    float stepShare; // Step per point of the player, and its cap.
    float stepCap;
    int threshold; // A draw of 0..99 at or below it moves the bot.
};
// For a player with 20 points the steps are 0.2, 0.6 and 1.0; the caps are reached at 100, 67 and
// 60 points. The thresholds 9, 24 and 49 let 10, 25 and 50 of 100 draws pass.
constexpr BotKind kBots[] = { { BotType::Easy, 5, 1.0f, 0.01f, 1.0f, 9 }, { BotType::Hard, 3, 2.0f, 0.03f, 2.0f, 24 },
    { BotType::SuperHard, 1, 3.0f, 0.05f, 3.0f, 49 } };

// Both tables are indexed by the 0-based place. Only the coins are scaled by the income
// multiplier.
constexpr int kPrizeCoins[] = { 15000, 10000, 5000, 2000, 1000 };
constexpr int kPrizeTickets[] = { 5, 3, 1, 0, 0 };

PlayerPrefsManager& Saves() { return PlayerPrefsManager::OfRun(); }

// Floor division, so that hours before the start or after the end count down evenly.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0); }

} // namespace

void HalloweenManager::Describe(engine::ComponentType<HalloweenManager>& type)
{
    type.Field("enemyPrefab", &HalloweenManager::enemyPrefab)
        .Field("enemyTutorialPrefab", &HalloweenManager::enemyTutorialPrefab)
        .Field("enemyParent", &HalloweenManager::enemyParent)
        .Field("tutPosition", &HalloweenManager::tutPosition)
        .Field("coinPreafab", &HalloweenManager::coinPreafab)
        .Field("coinIcon", &HalloweenManager::coinIcon)
        .Field("hintImage", &HalloweenManager::hintImage)
        .Field("eventBox", &HalloweenManager::eventBox)
        .Field("rewardPanel", &HalloweenManager::rewardPanel)
        .Field("noRewardPanel", &HalloweenManager::noRewardPanel)
        .Field("halloweenPointText", &HalloweenManager::halloweenPointText)
        .Field("halloweenCoinAnim", &HalloweenManager::halloweenCoinAnim);
    type.Method("StartEvent", &HalloweenManager::StartEvent)
        .Method("ActivateSpawning", &HalloweenManager::ActivateSpawning)
        .Method("AddHalloweenEffect", &HalloweenManager::AddHalloweenEffect);
}

void HalloweenManager::Awake() { engine::ClaimIfEmpty(Instance, this); }

void HalloweenManager::Start()
{
    sessionNo = Saves().SessionNO();
    engine::RemoteVariables& remote = engine::Services::Remote();
    if (remote.IsInitialized())
        StartCheck();
    else
        Subscribe(remote.onInitialized, [this] { StartCheck(); });
}

void HalloweenManager::OnDestroy() { Instance.ClearIf(this); }

void HalloweenManager::StartCheck()
{
    // The store reports itself ready once; a second report would move the bots twice in one scene.
    if (hasChecked || !RemoteConfigManager::HalloweenEventEnable())
        return;
    // Left unset while the switch is off, so a later report of the store can still run the check.
    hasChecked = true;
    PlayerPrefsManager& saves = Saves();
    // Means started, not still running: it stays true after the event has finished.
    isEventActive = saves.IsHalloweenEventStarted();
    if (isEventActive && !saves.IsHalloweenEventFinished()) {
        ShowPoints();
        ShowObject(eventBox.Get(), true);
        const int64_t elapsed = UIHelper::GetCurrentTimestamp() - saves.HalloweenStartTimestamp();
        // A device clock set back before the start gives 0. Ten days away give 864000, cut to
        // 604801, which fits an int and still counts as over.
        timer = static_cast<int>(std::clamp<int64_t>(elapsed, 0, EventActiveTime + 1));
        // Needed before the end panel is chosen: the rank is not saved and begins as 0, which
        // would mean first place.
        CalculateScores();
        if (timer < EventActiveTime) {
            ActivateSpawning();
            timerRoutine = StartRoutine(HalloweenTimer());
        } else {
            FinishHalloweenEvent();
        }
        return;
    }
    if (isEventActive && !saves.IsHalloweenRewardClaimed()) {
        CalculateScores();
        QueueEndPanel();
    }
}

int64_t HalloweenManager::GetCurrentTruncatedTimestamp()
{
    // 7250 becomes 7200. The start, the last update and the current time are all such whole hours,
    // so the differences in HourlyChances divide without remainder.
    return FloorDiv(UIHelper::GetCurrentTimestamp(), kHour) * kHour;
}

void HalloweenManager::StartEvent()
{
    PlayerPrefsManager& saves = Saves();
    // Once per installation: a second introduction must not start the seven days again.
    if (saves.IsHalloweenEventStarted())
        return;
    saves.SetIsHalloweenEventStarted(true);
    saves.SetHalloweenStartTimestamp(GetCurrentTruncatedTimestamp());
    isEventActive = true;
    // Keeps a later ready report of the store from running StartCheck, which would rank again and
    // start a second clock.
    hasChecked = true;
    timer = 0;
    // Two clocks at once would count two seconds per second.
    if (!timerRoutine || !IsRoutineRunning(timerRoutine))
        timerRoutine = StartRoutine(HalloweenTimer());
    ShowPoints();
    ShowObject(eventBox.Get(), true);
    CalculateScores();
}

// Counts waits of one second instead of reading the device clock; StartCheck sets the timer from
// the clock again at the next scene start.
engine::Routine HalloweenManager::HalloweenTimer()
{
    while (true) {
        co_await engine::WaitSeconds(kTickSeconds);
        ++timer;
        if (timer > EventActiveTime) {
            FinishHalloweenEvent();
            co_return;
        }
    }
}

std::string HalloweenManager::TimerStr() const
{
    // Exactly one day left, 86400, still takes the hour form; 86401 is the first value shown in
    // days.
    const int remaining = EventActiveTime - timer;
    return UIHelper::GetTimeString(static_cast<float>(remaining),
        remaining < 86401 ? UIHelper::TimeFormat::HourMin : UIHelper::TimeFormat::DayHour);
}

bool HalloweenManager::IsEnemyExists() const
{
    // The tutorial cockroach counts too, since SpawnEnemy puts both kinds under this holder.
    const engine::Object* holder = enemyParent.Get();
    return holder != nullptr && holder->ChildCount() > 0;
}

bool HalloweenManager::IsSpawning() const { return spawnRoutine && IsRoutineRunning(spawnRoutine); }

void HalloweenManager::ActivateSpawning()
{
    if (IsSpawning())
        return;
    spawnRoutine = StartRoutine(_SpawnEnemy());
}

engine::Routine HalloweenManager::_SpawnEnemy()
{
    // Room is awaited first and the full 60 s after it, so a kill that brings ten down to nine is
    // followed by a new cockroach a minute later, not at once.
    while (true) {
        while (true) {
            const engine::Object* holder = enemyParent.Get();
            if (holder == nullptr || holder->ChildCount() < kMaxEnemies)
                break;
            // Gives control back each frame; without it this loop would spin and no cockroach
            // could ever die.
            co_await engine::NextFrame();
        }
        co_await engine::WaitSeconds(kSpawnSeconds);
        // The event may have ended during the wait. A spawn that finds no free spot is not
        // repeated at once but costs another full wait.
        if (Saves().IsHalloweenEventFinished())
            co_return;
        (void)SpawnEnemy(false);
    }
}

engine::Object* HalloweenManager::SpawnEnemy(bool isTutorial)
{
    engine::Vec3 at;
    const engine::TemplateRef& prefab = isTutorial ? enemyTutorialPrefab : enemyPrefab;
    if (isTutorial) {
        const engine::Object* spot = tutPosition.Get();
        if (spot == nullptr)
            return nullptr;
        at = spot->Position();
    } else {
        const GameManager* hub = GameManager::Instance.Get();
        const engine::Object* spot = hub != nullptr ? hub->GetRandomRewardPosition() : nullptr;
        if (spot == nullptr)
            return nullptr;
        at = spot->Position();
        spawnPos = at;
    }
    if (!prefab.IsSet())
        return nullptr;
    engine::Object* made = engine::Instantiate(GetWorld(), prefab, enemyParent.Get(), at, engine::Quat {});
    enemy = engine::Ref<engine::Object>(made);
    return made;
}

void HalloweenManager::AddCoin()
{
    PlayerPrefsManager& saves = Saves();
    // Stays at INT32_MAX instead of overflowing. The point is saved before the delay, so leaving
    // the scene within 0.6 s loses only the effect.
    saves.SetHalloweenPoint(saves.HalloweenPoint() < INT32_MAX ? saves.HalloweenPoint() + 1 : INT32_MAX);
    Invoke("_AddCoin", kPointEffectDelay, [this] { _AddCoin(); });
}

void HalloweenManager::_AddCoin()
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->halloweenCoin);
    UIManager* hud = UIManager::Instance.Get();
    if (hud != nullptr && coinPreafab.IsSet())
        hud->UICollectEffect(hud->gameCanvas, coinPreafab, coinIcon, 1, true);
    // Reads the saved total, so after two quick kills the first effect already shows both points.
    ShowPoints();
    ShowObject(hintImage.Get(), true);
}

void HalloweenManager::ShowPoints()
{
    UIManager::SetLabel(halloweenPointText, "x" + std::to_string(Saves().HalloweenPoint()));
}

void HalloweenManager::AddHalloweenEffect()
{
    if (engine::Animator* anim = halloweenCoinAnim.Get())
        anim->SetTrigger("Scale");
}

int64_t HalloweenManager::HourlyChances(int64_t start, int64_t last, int64_t now)
{
    if (last == 0)
        last = start;
    const int64_t hours = (now - last) / kHour;
    const int64_t remaining = EventActiveTime + start - now;
    // With the last update 3 hours ago and 10 hours left, the result is 3 + (10 - 12) = 1. After
    // the end, each further hour adds one to hours and takes one off here, so the sum stands
    // still: a last update 20 hours before the end gives 8, however late the player returns.
    const int64_t damping = remaining >= kDampingFrom ? 0 : remaining / kHour - 12;
    return hours + damping;
}

void HalloweenManager::CalculateScores()
{
    PlayerPrefsManager& saves = Saves();
    const int points = saves.HalloweenPoint();
    const int64_t now = GetCurrentTruncatedTimestamp();
    const int64_t chances
        = HourlyChances(saves.HalloweenStartTimestamp(), saves.HalloweenLastCalculateTimestamp(), now);
    leaderboardEntries.clear();
    for (const BotKind& kind : kBots) {
        const float step = std::clamp(static_cast<float>(points) * kind.stepShare, 0.0f, kind.stepCap);
        for (int i = 0; i < kind.count; ++i) {
            LeaderboardEntry entry;
            entry.score = saves.GetBotScore(kind.type, i);
            entry.playerName = std::string(kNames[static_cast<size_t>(engine::Random::Range(0, 85))]);
            if (chances >= 1) {
                // Overwrites the saved score with 1, 2 or 3. A player with 1 point then stands
                // behind every bot, as ties go to the bots.
                if (points < 2) {
                    entry.score = kind.base;
                } else {
                    // One draw per chance: at 20 points and 5 chances an easy bot gains between 0
                    // and 1.0.
                    for (int64_t k = 0; k < chances; ++k) {
                        if (engine::Random::Range(0, 100) <= kind.threshold)
                            entry.score += step;
                    }
                }
            }
            saves.SetBotScore(kind.type, i, entry.score);
            leaderboardEntries.push_back(std::move(entry));
        }
    }
    LeaderboardEntry player(std::string {}, points);
    player.isPlayer = true;
    leaderboardEntries.push_back(std::move(player));
    SortEntries();
    // Saved even when no bot could move, so these hours are used up; another scene start within
    // the same hour finds 0 hours.
    saves.SetHalloweenLastCalculateTimestamp(now);
}

void HalloweenManager::SortEntries()
{
    // Highest first; of equal scores the bots stand before the player, so a tie never lifts the player's place.
    std::stable_sort(
        leaderboardEntries.begin(), leaderboardEntries.end(), [](const LeaderboardEntry& a, const LeaderboardEntry& b) {
            if (a.score != b.score)
                return a.score > b.score;
            return !a.isPlayer && b.isPlayer;
        });
    // The rank is an index into the sorted list, so it has to be taken again after every sort.
    for (size_t i = 0; i < leaderboardEntries.size(); ++i) {
        if (leaderboardEntries[i].isPlayer)
            currentPlayerRank = static_cast<int>(i);
    }
}

void HalloweenManager::RecalculatePlayerScore()
{
    const float points = static_cast<float>(Saves().HalloweenPoint());
    for (LeaderboardEntry& entry : leaderboardEntries) {
        // Only the player's row changes; the bots keep their scores until the next
        // CalculateScores. The return matters, because after the sort this reference points at
        // whichever row moved into its slot.
        if (entry.isPlayer && entry.score < points) {
            entry.score = points;
            SortEntries();
            return;
        }
    }
}

void HalloweenManager::FinishHalloweenEvent()
{
    // From now on StartCheck takes the branch for an unclaimed prize instead of resuming the
    // event.
    Saves().SetIsHalloweenEventFinished(true);
    ShowObject(eventBox.Get(), false);
    if (engine::Object* holder = enemyParent.Get())
        holder->DestroyChildren();
    StopRoutine(spawnRoutine);
    QueueEndPanel();
}

void HalloweenManager::QueueEndPanel()
{
    UIManager* hud = UIManager::Instance.Get();
    // Places from 6 on win nothing: they see the panel without a reward, and the result counts as handed out.
    if (currentPlayerRank <= 4) {
        // The claim is not saved here: HalloweenRewardPanel does that on the press, and until then
        // a later scene start queues the panel again.
        if (hud != nullptr && rewardPanel.Get() != nullptr)
            hud->AddToPopupQ(Popup(rewardPanel, false, true));
        return;
    }
    if (hud != nullptr && noRewardPanel.Get() != nullptr)
        hud->AddToPopupQ(Popup(noRewardPanel, false, true));
    Saves().SetIsHalloweenRewardClaimed(true);
}

int HalloweenManager::PrizeCoins(int rank, int multiplier)
{
    // Also catches -1, which the reward panel holds while it knows no place.
    if (rank < 0 || rank > 4)
        return 0;
    // Multiplied in 64 bits: 15000 times 200000 is 3000000000, beyond an int, and is cut to
    // 2147483647.
    const int64_t coins = static_cast<int64_t>(kPrizeCoins[rank]) * multiplier;
    return static_cast<int>(std::min<int64_t>(coins, INT32_MAX));
}

int HalloweenManager::PrizeTickets(int rank) { return rank >= 0 && rank <= 4 ? kPrizeTickets[rank] : 0; }

int HalloweenManager::PrizeMultiplier()
{
    return RemoteConfigManager::GetIncomeMultiplier(Saves().GetLasUnlockedRestaurant());
}

} // namespace game
