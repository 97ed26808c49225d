/*
 * Runs a restaurant scene's economy and progress: it holds the coin, gem and skip-it balances,
 * mirrors them on the HUD and in the saved store, turns stars into player levels and unlocked
 * restaurants, and answers scene queries such as the nearest trash bin. Awake fixes the current
 * area; Start then loads the wallets and runs two set-up steps, one when tuning values are ready
 * and one when the SDK is, each at once or through an event. Balances change in memory first, the
 * label follows, and some changes reach the store only with a later save, so pause and quit save
 * the wallets too. The HUD and the run-long services may be absent; the helpers at the top supply
 * defaults.
 */
#include "core/GameManager.h"

#include <climits>
#include <cmath>
#include <string>
#include <string_view>

#include "cleaning/TrashBinManager.h"
#include "core/AudioManager.h"
#include "core/ClampedMath.h"
#include "core/Loader.h"
#include "core/MetaManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/RemoteConfigManager.h"
#include "core/UIHelper.h"
#include "core/UIManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/services/Services.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/DynamicJoystick.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/view/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/sdk/RemoteVariables.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Image.h"
#include "floor/blocks/Block.h"
#include "floor/player/CharacterMovement.h"
#include "floor/visitors/RewardPosition.h"
#include "floor/player/ZoomManager.h"
#include "live/shop/ShopManager.h"
#include "upgrades/OfflineEarningManager.h"

namespace game {

namespace {

// Keys of the balances in the saved store. Changing one of these strings makes existing
// installations read the default of 0 instead of their balance.
constexpr std::string_view kCoinAmount = "CoinAmount";
constexpr std::string_view kGemAmount = "GemAmount";
constexpr std::string_view kSkipItAmount = "SkipItAM";
constexpr std::string_view kTicketAmount = "TicketAmount";
// Events of the publisher's SDK that have no call of their own in its analytics.
constexpr std::string_view kMainMenuLoadedEvent = "main_menu_loaded";
constexpr std::string_view kGameEndedEvent = "game_ended";
// Stars each of restaurants 1 to 5 must hold for the game-ended report.
constexpr int kGameEndedStars = 90;
// The starting "best distance" of the nearest-spot searches.
constexpr float kFarAway = 2147483648.0f;

// Tuning. A scene opened without the run-long tuning service (a test, a developer start) waits for the remote store
// itself and has no level systems.
namespace tuning {
RemoteConfigManager* Service()
{
    return RemoteConfigManager::Instance.Get();
}
bool Initialized()
{
    RemoteConfigManager* service = Service();
    return service != nullptr ? service->Initialized() : engine::Services::Remote().IsInitialized();
}
bool LevelSystemV2IsActiveInCurrentArea()
{
    RemoteConfigManager* service = Service();
    return service != nullptr && service->LevelSystemV2IsActiveInCurrentArea();
}
// Without the service the requirement is 0, which any star total from zero up meets. No level
// follows from that, because LevelCount is then 0 as well and the level system reports itself
// inactive.
int GetNextRequiredStars()
{
    RemoteConfigManager* service = Service();
    return service != nullptr ? service->GetNextRequiredStars() : 0;
}
// Entries of the current restaurant's level table.
int LevelCount()
{
    RemoteConfigManager* service = Service();
    const LevelSystem* system = service != nullptr ? service->CurrentAreaLevelSystem() : nullptr;
    return system != nullptr ? static_cast<int>(system->requiredXP.size()) : 0;
}
} // namespace tuning

// The booster and sound services are run-long; a scene opened without them plays on their defaults.
namespace meta {
// A factor, so the neutral default is 1 and not 0: callers multiply by it.
int Gem2x()
{
    const MetaManager* boosters = MetaManager::Instance.Get();
    return boosters != nullptr ? boosters->Gem2x : 1;
}
ZoneName PlayerCurrentZone()
{
    const MetaManager* boosters = MetaManager::Instance.Get();
    return boosters != nullptr ? boosters->PlayerCurrentZone : ZoneName::Zone1;
}
void Init()
{
    if (MetaManager* boosters = MetaManager::Instance.Get())
        boosters->Init();
}
// Without the sound service the saved setting is read directly, and a player who never touched it
// counts as having vibration on.
bool Vibration()
{
    const AudioManager* audio = AudioManager::Instance.Get();
    return audio != nullptr ? audio->Vibration() : engine::Services::GetPrefs().GetInt("SET_VIB", 1) == 1;
}
void PlayCoinClip()
{
    const AudioManager* audio = AudioManager::Instance.Get();
    if (audio != nullptr && audio->lowAudioSource != nullptr)
        audio->lowAudioSource->PlayOneShot(audio->coin);
}
} // namespace meta

engine::Prefs& Store()
{
    return engine::Services::GetPrefs();
}


// The whole coins of the wallet, as the label and the store show them.
int WholeCoins(double coins)
{
    return SaturatingInt(coins);
}

// Adds in 64 bits, where two ints cannot overflow, then clamps to the int range. For example
// 2147483600 + 100 gives 2147483647 instead of wrapping to a negative balance.
int SaturatingAdd(int a, int b)
{
    const long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX)
        return INT_MAX;
    if (sum < INT_MIN)
        return INT_MIN;
    return static_cast<int>(sum);
}

// Null when the scene has no HUD. Callers test the result, so balances and progress still change
// without one.
UIManager* Hud()
{
    return UIManager::Instance.Get();
}

} // namespace

ENGINE_REGISTER_COMPONENT(GameManager);

// The strings are the names under which the engine sees these members, so they have to stay in
// step with whatever refers to them by name.
void GameManager::Describe(engine::ComponentType<GameManager>& type)
{
    type.Field("producerItems", &GameManager::producerItems)
        .Field("rewardLocations", &GameManager::rewardLocations)
        .Field("nextLevelBlock", &GameManager::nextLevelBlock)
        .Field("collectableMoneyValue", &GameManager::collectableMoneyValue)
        .Field("extraFoodEnabled", &GameManager::extraFoodEnabled)
        .Field("trashGeneratorInterval", &GameManager::trashGeneratorInterval)
        .Field("investorZone3", &GameManager::investorZone3)
        .Field("createBlockVFX", &GameManager::createBlockVFX)
        .Field("puffVFX", &GameManager::puffVFX)
        .Field("moneyBoxAnim", &GameManager::moneyBoxAnim)
        .Field("petParent", &GameManager::petParent)
        .Field("dynamicJoystick", &GameManager::dynamicJoystick)
        .Field("floatingJoystick", &GameManager::floatingJoystick);
#ifdef TIDYTABLES_DEVELOPER
    // A statement of its own, outside the chained calls, so that it can drop out together with the
    // method's definition when the developer define is missing.
    type.Method("Add10KButton", &GameManager::Add10KButton);
#endif
    type.Method("BringInvestorZone3", &GameManager::BringInvestorZone3)
        .Method("DecreaseGem", &GameManager::DecreaseGem)
        .Method("PlayHapticVacuum", &GameManager::PlayHapticVacuum)
        .Method("MoneyTextScaleAnimation", &GameManager::MoneyTextScaleAnimation)
        .Method("ShowUnlockedArea", &GameManager::ShowUnlockedArea);
}

// Two gems times the booster factor: 2 with no booster service, 4 while the factor is 2.
int GameManager::VIPCustomerGemValue()
{
    return 2 * meta::Gem2x();
}

// The first copy to wake claims Instance; a later one leaves it alone. The area is read here
// rather than in Start because the set-up steps run from Start, the saves and the analytics all
// depend on it.
void GameManager::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
    engine::Input::SetMultiTouchEnabled(true);
    engine::Screen::SetTargetFrameRate(engine::Screen::RefreshRate());
    engine::Screen::SetVSyncCount(0);
    CurrentArea = Loader::CurrentArea();
    CurrentAreaDirtyIsDone = Loader::CurrentAreaDirtyIsDone();
    // An investor visit cut short by a scene change must not hold the new restaurant's day and dust logic.
    if (MetaManager* meta = MetaManager::Instance.Get())
        meta->IsInvestorActive = false;
}

void GameManager::Start()
{
    // Has to come first: the setters overwrite the balances, so anything granted before this call
    // would be added to a wallet that is not loaded yet.
    LoadWallets();
    // The tuning service raises its event once per run; the subscription is left to die with the hub.
    if (tuning::Initialized())
        OnRemoteConfigInitialized();
    else if (RemoteConfigManager* service = tuning::Service())
        Subscribe(service->OnInitialized, [this] { OnRemoteConfigInitialized(); });
    else
        Subscribe(engine::Services::Remote().onInitialized, [this] { OnRemoteConfigInitialized(); });
    meta::Init();
    if (ShopManager* shop = ShopManager::instance.Get())
        shop->UnlockCurrentAreaSkins();
    if (OfflineEarningManager* offline = OfflineEarningManager::Instance.Get())
        offline->ShowOfflineEarningPanel();
    // This flag is set as soon as the scene starts. The analytics keep a separate one, set only
    // once the SDK is ready, so a first visit made before that is still reported later.
    PlayerPrefsManager& saves = PlayerPrefsManager::OfRun();
    if (!saves.GetRestaurantStarted(CurrentArea))
        saves.SetRestaurantStarted(CurrentArea);
    engine::Sdk& sdk = engine::Services::GetSdk();
    if (sdk.IsInitialized())
        OnPirnVantuInitialized();
    else
        sdkInitialized = Subscribe(sdk.onInitialized, [this] {
            // The SDK initialises once; nothing is left to remove at disable.
            engine::Services::GetSdk().onInitialized.Unsubscribe(sdkInitialized);
            // Empties the handle so that OnDisable does not unsubscribe a second time.
            sdkInitialized = {};
            OnPirnVantuInitialized();
        });
}

// Matters only while the SDK is still not ready: the waiting handler captures this component and
// must not fire after it is disabled. Once the handler has run, the handle is empty and nothing
// happens here.
void GameManager::OnDisable()
{
    if (sdkInitialized) {
        engine::Services::GetSdk().onInitialized.Unsubscribe(sdkInitialized);
        sdkInitialized = {};
    }
}

// Clears Instance only if this copy holds it, so destroying a spare copy does not take the
// singleton away from the one in use.
void GameManager::OnDestroy()
{
    Instance.ClearIf(this);
}

void GameManager::OnApplicationPause(bool paused)
{
    // Income from binned trash and the front stack waits for the next wallet save; closing the app must not drop it.
    if (paused)
        SaveWallets();
}

void GameManager::OnApplicationQuit()
{
    SaveWallets();
}

// Goes through the setters so that the labels show the loaded values. SetSkipItAmount also writes
// its value back and raises its change event, so listeners already subscribed hear of the load.
void GameManager::LoadWallets()
{
    SetCoinAmount(static_cast<double>(Store().GetInt(kCoinAmount, 0)));
    SetGemAmount(Store().GetInt(kGemAmount, 0));
    SetSkipItAmount(Store().GetInt(kSkipItAmount, 0));
}

// Skip-it tickets are not included because SetSkipItAmount writes them to the store on every
// change.
void GameManager::SaveWallets()
{
    SaveCoinAmount();
    SaveGemAmount();
}

// Coins.

void GameManager::StopCoinCountUp()
{
    // The count-up runs as a routine on the HUD, so the HUD has to stop it. The handle is cleared
    // even without a HUD, leaving no stale routine to refer to.
    if (UIManager* hud = Hud())
        hud->StopRoutine(coinCountUp);
    coinCountUp = {};
}

void GameManager::StopGemCountUp()
{
    if (UIManager* hud = Hud())
        hud->StopRoutine(gemCountUp);
    gemCountUp = {};
}

// Changes memory and label only; saving is up to the caller. The running count is stopped before
// the label is written, or its next step would put an older number back.
void GameManager::SetCoinAmount(double value)
{
    coinAmount = value;
    StopCoinCountUp();
    if (UIManager* hud = Hud())
        UIManager::SetLabel(hud->coinAmountText, UIManager::NumberToDisplayText(WholeCoins(coinAmount)));
}

// The wallet may hold a fraction of a coin, but the store takes an int, so only whole coins
// survive a restart.
void GameManager::SaveCoinAmount()
{
    Store().SetInt(kCoinAmount, WholeCoins(coinAmount));
}

// Spending is saved at once, whereas AddToCoin lets its caller postpone the save.
void GameManager::DecreaseCoinAmount(int amount)
{
    SetCoinAmount(coinAmount - static_cast<double>(amount));
    SaveCoinAmount();
}

void GameManager::AddToCoin(int value, bool saveToDisk, float uiDelay)
{
    // The wallet jumps to the new total immediately and only the label counts up. Going from 100
    // to 150, coinAmount is 150 from the start while the text climbs from 100, so game logic must
    // read the wallet and never the label.
    const double before = coinAmount;
    // Every caller grants; an amount below zero (a reward tuned negative) takes nothing from the wallet.
    coinAmount += IncomeCoins(static_cast<double>(value));
    // A count still running would end on its older total after this one, below the wallet.
    StopCoinCountUp();
    if (UIManager* hud = Hud())
        coinCountUp = hud->IncrementalTextAdd(
            static_cast<float>(before), static_cast<float>(coinAmount), hud->coinAmountText, "", uiDelay, true);
    // Callers with frequent small income can pass false; the coins then wait in memory for the
    // next save, which pause and quit also trigger.
    if (saveToDisk)
        SaveCoinAmount();
}

// The grant is complete and saved before any effect starts. moneyEffectNum goes only to the effect
// and has no influence on the amount, which is value.
void GameManager::AddToCoinWithUIEffect(int value, int moneyEffectNum)
{
    AddToCoin(value, true, 0.0f);
    if (UIManager* hud = Hud())
        hud->UIMoneyEffect(moneyEffectNum);
    meta::PlayCoinClip();
    UIHelper::NotifyMoney(value);
}

// Same grant as the other overload, but the collect effect is given destinationIcon as its target.
void GameManager::AddToCoinWithUIEffect(int value, engine::Ref<engine::Image> destinationIcon, int moneyEffectNum)
{
    AddToCoin(value, true, 0.0f);
    if (UIManager* hud = Hud())
        hud->UICollectEffect(hud->notifyCanvas, hud->moneyPrefab, destinationIcon, moneyEffectNum, false);
    meta::PlayCoinClip();
    UIHelper::NotifyMoney(value);
}

// Gems.

void GameManager::SetGemAmount(int value)
{
    gemAmount = value;
    StopGemCountUp();
    if (UIManager* hud = Hud())
        UIManager::SetLabel(hud->gemAmountText, std::to_string(gemAmount));
}

void GameManager::SaveGemAmount()
{
    Store().SetInt(kGemAmount, gemAmount);
}

// Unlike coins, gems are saved on every grant. The effect is always asked for 10, whatever the
// value, and doEffect false skips it while the label still counts up.
void GameManager::AddGem(int value, bool doEffect)
{
    UIManager* hud = Hud();
    if (doEffect && hud != nullptr)
        hud->UIGemEffect(10);
    const int before = gemAmount;
    gemAmount = SaturatingAdd(gemAmount, value);
    StopGemCountUp();
    if (hud != nullptr) {
        gemCountUp = hud->IncrementalTextAdd(
            static_cast<float>(before), static_cast<float>(gemAmount), hud->gemAmountText, "", 0.0f, false);
    }
    SaveGemAmount();
}

void GameManager::DecreaseGem(int value)
{
    // Subtracts by adding the negated value. INT_MIN has no positive counterpart in an int, so
    // negating it would overflow; INT_MAX stands in for it, and SaturatingAdd keeps the result in
    // range.
    SetGemAmount(SaturatingAdd(gemAmount, value == INT_MIN ? INT_MAX : -value));
}

// Skip-it tickets and tickets.

void GameManager::SetSkipItAmount(int value)
{
    // The event comes last, so a listener that reads the amount, the label or the store finds the
    // new value in each.
    skipItAmount = value;
    if (UIManager* hud = Hud())
        UIManager::SetLabel(hud->skipItAmountText, std::to_string(skipItAmount));
    Store().SetInt(kSkipItAmount, skipItAmount);
    OnSkipitAmountChanged.Raise();
}

void GameManager::AddToSkipItWithUIEffect(int value, int effectNum)
{
    SetSkipItAmount(SaturatingAdd(skipItAmount, value));
    if (UIManager* hud = Hud())
        hud->UISkipitEffect(effectNum);
    meta::PlayCoinClip();
    UIHelper::NotifySkipit(value);
}

void GameManager::AddToSkipItWithUIEffect(int value, engine::Ref<engine::Image> destinationIcon, int effectNum)
{
    SetSkipItAmount(SaturatingAdd(skipItAmount, value));
    if (UIManager* hud = Hud())
        hud->UICollectEffect(hud->notifyCanvas, hud->ticketUIPrefab, destinationIcon, effectNum, false);
    meta::PlayCoinClip();
    UIHelper::NotifySkipit(value);
}

void GameManager::SetTicketAmount(int value)
{
    ticketAmount = value;
    Store().SetInt(kTicketAmount, ticketAmount);
}

void GameManager::SetLostObjectCount(int value)
{
    lostObjectCount = value;
    if (UIManager* hud = Hud())
        hud->UpdateOpponentCount(std::to_string(lostObjectCount));
}

// Scene services.

TrashBinManager* GameManager::GetNearestTrashBin(const engine::Object& assistantTransform) const
{
    // Tracks two winners in one pass: the nearest bin with room and the nearest of any kind. With
    // a full bin at distance 2 and one with room at 5, the answer is the one at 5; if both are
    // full, it is the one at 2. The result is null only when no live bin exists.
    const engine::Vec3 from = assistantTransform.Position();
    TrashBinManager* nearestFree = nullptr;
    TrashBinManager* nearestAny = nullptr;
    float freeDistance = kFarAway;
    float anyDistance = kFarAway;
    for (const engine::Ref<TrashBinManager>& ref : TrashBinManager::AllTrashBins()) {
        TrashBinManager* bin = ref.Get();
        if (bin == nullptr)
            continue;
        const float d = engine::Vec3::Distance(from, bin->Transform().Position());
        if (d < anyDistance) {
            anyDistance = d;
            nearestAny = bin;
        }
        if (!bin->IsFull() && d < freeDistance) {
            freeDistance = d;
            nearestFree = bin;
        }
    }
    return nearestFree != nullptr ? nearestFree : nearestAny;
}

// Picks the closest spot to the player that is empty and whose block is unlocked. If none
// qualifies, or there is no player, it falls back to the first live spot in the list, which may be
// occupied or locked. Null means the list has no live spot at all.
engine::Object* GameManager::GetNearestRewardPosition() const
{
    const CharacterMovement* player = CharacterMovement::Instance.Get();
    engine::Object* first = nullptr;
    engine::Object* best = nullptr;
    float bestDistance = kFarAway;
    for (const engine::Ref<RewardPosition>& ref : rewardLocations) {
        RewardPosition* spot = ref.Get();
        if (spot == nullptr)
            continue;
        if (first == nullptr)
            first = &spot->GetObject();
        if (player == nullptr)
            continue;
        const float d = engine::Vec3::Distance(player->Transform().Position(), spot->Transform().Position());
        const Block* block = spot->zoneBlock.Get();
        // A reward is parented to its spot, so a spot without children is free.
        const bool isFree = spot->GetObject().ChildCount() == 0;
        if (d < bestDistance && isFree && block != nullptr && block->IsBuildingUnlocked()) {
            bestDistance = d;
            best = &spot->GetObject();
        }
    }
    return best != nullptr ? best : first;
}

// Chooses evenly among the free spots of the player's current zone. Unlike the nearest-spot search
// it has no fallback, so callers must expect null when the zone has no free spot.
engine::Object* GameManager::GetRandomRewardPosition() const
{
    const ZoneName zone = meta::PlayerCurrentZone();
    std::vector<engine::Object*> free;
    for (const engine::Ref<RewardPosition>& ref : rewardLocations) {
        RewardPosition* spot = ref.Get();
        if (spot == nullptr || spot->GetObject().ChildCount() != 0)
            continue;
        const Block* block = spot->zoneBlock.Get();
        if (block != nullptr && block->zoneName == zone)
            free.push_back(&spot->GetObject());
    }
    // Must precede the draw: an empty list has no valid index to pick.
    if (free.empty())
        return nullptr;
    return free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
}

void GameManager::PlayHapticSoft()
{
    if (meta::Vibration())
        (void)engine::Services::GetHaptics().PlayConstant(0.01f, 0.0f, 0.01);
}

void GameManager::PlayHapticLight()
{
    if (meta::Vibration())
        (void)engine::Services::GetHaptics().PlayConstant(0.01f, 0.0f, 0.012);
}

void GameManager::PlayHapticVacuum()
{
    if (meta::Vibration())
        (void)engine::Services::GetHaptics().PlayConstant(0.008f, 0.0f, 0.008);
}

void GameManager::PlayPuffParticle(engine::Vec3 position)
{
    if (puffVFX.IsSet())
        (void)engine::Instantiate(GetWorld(), puffVFX, nullptr, position + engine::Vec3 { 0, 2, 0 }, engine::Quat {});
}

void GameManager::MoneyTextScaleAnimation()
{
    if (engine::Animator* animator = moneyBoxAnim.Get())
        animator->SetTrigger("Scale");
}

// The first entry of the matching type wins if a type is listed twice. An unlisted type gives an
// empty reference, so callers need to check it before spawning.
engine::TemplateRef GameManager::GetItemPrefab(ServiceType resturantItem) const
{
    for (const ProducerItem& item : producerItems) {
        if (item.serviceType == resturantItem)
            return item.prefab;
    }
    return {};
}

const std::string& GameManager::GetItemIcon(ServiceType resturantItem) const
{
    // The function returns a reference, so the empty result must outlive the call; a local string
    // would leave it dangling.
    static const std::string kNoIcon;
    for (const ProducerItem& item : producerItems) {
        if (item.serviceType == resturantItem)
            return item.icon;
    }
    return kNoIcon;
}

#ifdef TIDYTABLES_DEVELOPER
void GameManager::Add10KButton()
{
    AddToCoin(50000, true, 0.0f);
}
#endif

void GameManager::BringInvestorZone3()
{
    if (RemoteConfigManager::Rest1HasOnly2Zones())
        return;
    if (engine::Object* investor = investorZone3.Get())
        investor->SetActive(true);
}

// Progress.

float GameManager::NextAreaUnlockPercent() const
{
    // The remote value is a percentage and the callers need a share: 50 becomes 0.5.
    return static_cast<float>(RemoteConfigManager::ProgressToUnlockNextRestaurant()) / 100.0f;
}

int GameManager::CurrentAreaProgress() const
{
    return PlayerPrefsManager::OfRun().GetRestaurantCurrentProgress(CurrentArea);
}

void GameManager::OnRemoteConfigInitialized()
{
    if (engine::Camera* camera = engine::Camera::Main())
        camera->fieldOfView *= RemoteConfigManager::CameraZoom();
    nextRequiredStars = tuning::GetNextRequiredStars();
    if (UIManager* hud = Hud())
        hud->UpdateLevelProgress();
    // The unlock share comes from the tuning values, so progress saved earlier is measured again
    // as soon as they are known.
    CheckRestaurantUnlocked();
    if (RemoteConfigManager::UseFixedJoystick())
        Joystick = engine::Ref<engine::Joystick>(floatingJoystick.Get());
    else
        Joystick = engine::Ref<engine::Joystick>(dynamicJoystick.Get());
    if (engine::Joystick* chosen = Joystick.Get()) {
        // A finger keeps its last direction while a popup that stops the player heads the queue.
        chosen->ignoreDragsWhile = [] {
            // Looks the HUD up on every call and captures nothing, so the joystick never holds a
            // pointer to a HUD that has gone.
            const UIManager* hud = UIManager::Instance.Get();
            return hud != nullptr && hud->StopPlayerMovement();
        };
        chosen->GetObject().SetActive(true);
    }
}

void GameManager::OnPirnVantuInitialized()
{
    PlayerPrefsManager& saves = PlayerPrefsManager::OfRun();
    engine::Analytics& analytics = engine::Services::GetSdk().GetAnalytics();
    // The saved flag limits this block to the first start of each restaurant; only GameplayStarted
    // below is sent on every scene start.
    if (!saves.GetRestaurantStartedForAnalytics(CurrentArea)) {
        if (CurrentArea == RestaurantName::Restaurant1)
            analytics.Custom(kMainMenuLoadedEvent, {});
        saves.SetRestaurantStartedForAnalytics(CurrentArea);
        analytics.Design("NewRestaurantStarted", { MemberName(CurrentArea) });
        // LevelID holds the number of the next level to start. With 3 stored, entering a new
        // restaurant completes the running level, reports Level_achieved_2, starts level 3 and
        // stores 4. Restaurant1 has no earlier level to complete, so it only starts one. The
        // subtraction is done in 64 bits so that it cannot overflow.
        const int levelId = saves.LevelID();
        if (CurrentArea != RestaurantName::Restaurant1) {
            analytics.LevelCompleted();
            analytics.Attribution("Level_achieved_" + std::to_string(static_cast<long long>(levelId) - 1));
        }
        analytics.LevelStarted(levelId);
        saves.SetLevelID(SaturatingAdd(levelId, 1));
    }
    (void)analytics.GameplayStarted();
}

// Opens each restaurant whose predecessor has strictly more stars than the required share. With a
// share of 0.5 and a maximum of 100, 50 stars are not enough and 51 are. It only ever unlocks, so
// a raised share closes nothing.
void GameManager::CheckRestaurantUnlocked()
{
    PlayerPrefsManager& saves = PlayerPrefsManager::OfRun();
    const float share = NextAreaUnlockPercent();
    for (int i = 0; i + 1 < kRestaurantNameCount; ++i) {
        const auto restaurant = static_cast<RestaurantName>(i);
        // The table of maximum stars may be shorter than the list of restaurants; without an entry
        // there is no threshold to compare.
        if (static_cast<size_t>(i) >= saves.areasMaxProgress.size())
            break;
        const float threshold = share * static_cast<float>(saves.areasMaxProgress[static_cast<size_t>(i)]);
        if (threshold < static_cast<float>(saves.GetRestaurantCurrentProgress(restaurant)))
            saves.SetRestaurantUnlocked(static_cast<RestaurantName>(i + 1));
    }
}

void GameManager::IncreaseAreaProgress(int progressAmount)
{
    PlayerPrefsManager& saves = PlayerPrefsManager::OfRun();
    // The new total is stored before anything else, because the HUD refresh and the game-ended
    // check further down read progress back from the saves.
    const int stars = SaturatingAdd(saves.GetRestaurantCurrentProgress(CurrentArea), progressAmount);
    saves.SetRestaurantCurrentProgress(CurrentArea, stars);

    const int levelCount = tuning::LevelCount();
    // At most one level is gained per call, however many stars arrive. The level count caps it:
    // with no level table the count is 0 and no level is due.
    const bool isLevelDue = stars >= nextRequiredStars && saves.PlayerLevel() < levelCount;
    if (tuning::LevelSystemV2IsActiveInCurrentArea() && isLevelDue) {
        const int level = saves.PlayerLevel() + 1;
        saves.SetPlayerLevel(level);
        if (UIManager* hud = Hud())
            hud->ShowLevelUpPanel();
        // At the last level there is no further requirement to fetch. The old number stays, and
        // the level-count test keeps it from triggering again.
        if (level < levelCount)
            nextRequiredStars = tuning::GetNextRequiredStars();
    }

    const auto area = static_cast<size_t>(CurrentArea);
    // A missing entry counts as INT_MAX, which puts the threshold out of practical reach for any
    // share above zero instead of unlocking by accident.
    const int maxStars = area < saves.areasMaxProgress.size() ? saves.areasMaxProgress[area] : INT_MAX;
    if (NextAreaUnlockPercent() * static_cast<float>(maxStars) < static_cast<float>(stars)) {
        const int restaurant1Max = saves.areasMaxProgress.empty() ? INT_MAX : saves.areasMaxProgress[0];
        // The map hint needs the first restaurant completely full, not just past the unlock share.
        // MapTutDone is set only when the hint appears, so IsInvoking covers the three seconds in
        // between, when more stars could otherwise schedule it again.
        if (CurrentArea == RestaurantName::Restaurant1 && stars >= restaurant1Max
            && !saves.GetRestaurantStarted(RestaurantName::Restaurant2) && !saves.MapTutDone()
            && !IsInvoking("ShowMapTut"))
            Invoke("ShowMapTut", 3.0f, [this] { ShowMapTut(); });
        // Restaurant6 is excluded because adding 1 to it would name a restaurant beyond the last
        // one handled here.
        if (CurrentArea != RestaurantName::Restaurant6)
            saves.SetRestaurantUnlocked(static_cast<RestaurantName>(static_cast<int>(CurrentArea) + 1));
    }

    if (UIManager* hud = Hud())
        hud->UpdateLevelProgress();

    // Looks at restaurants 1 to 5, indexes 0 to 4, whichever one is being played. The saved flag
    // is set before the event is sent and keeps later stars from reporting it again.
    bool isEveryRestaurantFull = true;
    for (int i = 0; i < 5; ++i)
        isEveryRestaurantFull = isEveryRestaurantFull
            && saves.GetRestaurantCurrentProgress(static_cast<RestaurantName>(i)) >= kGameEndedStars;
    if (isEveryRestaurantFull && !saves.IsGameEnded()) {
        saves.SetIsGameEnded(true);
        engine::Services::GetSdk().GetAnalytics().Custom(kGameEndedEvent, {});
    }
}

void GameManager::ShowMapTut()
{
    // Marked done even without a HUD or hint box, so the hint is not scheduled again.
    PlayerPrefsManager::OfRun().SetMapTutDone(true);
    if (UIManager* hud = Hud()) {
        if (engine::Object* box = hud->mapTutBox.Get())
            box->SetActive(true);
    }
}

void GameManager::ShowUnlockedArea()
{
    Block* block = nextLevelBlock.Get();
    ZoomManager* zoom = ZoomManager::Instance();
    if (block == nullptr || zoom == nullptr)
        return;
    // Subscribes before queueing the block, so the end of the zoom cannot be missed. The block is
    // unlocked only when that event arrives, with the camera already there.
    Subscribe(zoom->ZoomEndEvent, [this] { UnlockNextlevelBlock(); });
    zoom->zoomArray.push_back(engine::Ref<engine::Object>(block->GetObject()));
}

void GameManager::UnlockNextlevelBlock()
{
    // Resolved again rather than carried over from ShowUnlockedArea, since the block may have been
    // destroyed while the zoom ran.
    Block* block = nextLevelBlock.Get();
    if (block == nullptr)
        return;
    if (createBlockVFX.IsSet()) {
        (void)engine::Instantiate(GetWorld(), createBlockVFX, nullptr,
            block->Transform().Position() + engine::Vec3 { 0, 2, 0 }, engine::Quat {});
    }
    block->SetIsBuilderUnlocked(true);
    block->InitBlock(false);
}

} // namespace game
