/*
 * Takes payment at a buy point and hands the finished purchase to the block above it in the scene
 * tree. Start works out the price and restores the saved remaining cost; stepping onto the trigger
 * then starts one of two routines, money or ad, and stepping off stops it. Both routines end in
 * UnlockBuilding on the nearest IBlock ancestor, the ad one by way of OnAdReward. The remaining
 * cost, the wallet held by GameManager and the saved keys have to move together, so code that
 * changes one must keep the others in step. The kind set by SetBuilderType decides which routine
 * the next entry starts.
 */
#include "floor/blocks/Builder.h"

#include <string>

#include "core/AdManager.h"
#include "core/AudioManager.h"
#include "core/ClampedMath.h"
#include "core/GameManager.h"
#include "core/LocalizationManager.h"
#include "core/PoolManager.h"
#include "core/RemoteConfigManager.h"
#include "core/UIHelper.h"
#include "core/UIManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/services/Services.h"
#include "engine/localization/LocalizationService.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/EnumTable.h"
#include "engine/scene/Object.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/SdkTypes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "floor/blocks/Block.h"
#include "floor/player/CharacterMovement.h"

namespace game {

ENGINE_REGISTER_ENUM(BuilderType, { "MoneyBased", BuilderType::MoneyBased }, { "AdBased", BuilderType::AdBased },
    { "Locked", BuilderType::Locked });
ENGINE_REGISTER_ENUM(BuildingType, { "RelaxPosition", BuildingType::RelaxPosition },
    { "Assistant", BuildingType::Assistant }, { "TrashBin", BuildingType::TrashBin }, { "Zone", BuildingType::Zone },
    { "VIPZone", BuildingType::VIPZone }, { "NewArea", BuildingType::NewArea }, { "Other", BuildingType::Other });

ENGINE_REGISTER_COMPONENT(Builder);

void Builder::Describe(engine::ComponentType<Builder>& type)
{
    type.Field("buildingType", &Builder::buildingType)
        .Field("costText", &Builder::costText)
        .Field("costImage", &Builder::costImage)
        .Field("useGeneralCostMultiplier", &Builder::useGeneralCostMultiplier)
        .Field("cost", &Builder::cost)
        .Field("buildOnMouseUp", &Builder::buildOnMouseUp)
        .Field("currency", &Builder::currency)
        .Field("isUpgrade", &Builder::isUpgrade)
        .Field("openWithAd", &Builder::openWithAd)
        .Field("adText", &Builder::adText)
        .Field("costBox", &Builder::costBox)
        .Field("adBox", &Builder::adBox)
        .Field("lockBox", &Builder::lockBox)
        .Field("isCleaner", &Builder::isCleaner)
        .Field("borderFill", &Builder::borderFill)
        .Field("selfCollider", &Builder::selfCollider);
    type.Method("InitFreeBox", &Builder::InitFreeBox).Method("MoneyEffect", &Builder::MoneyEffect);
}

// Set-up.

void Builder::Awake()
{
    blockObject = engine::Ref<Block>(GetObject().GetComponentInParent<Block>());
    if (selfCollider.IsNull())
        selfCollider = engine::Ref<engine::Collider>(GetObject().GetComponent<engine::Collider>());
    ShowBox(costBox, !openWithAd);
    ShowBox(adBox, openWithAd);
    // Remembers the scene's own sprite before InitFreeBox can replace it with the ticket sprite;
    // the free face is restored from this copy.
    if (const engine::Image* box = adBox.Get())
        adSprite = box->sprite;
}

void Builder::OnEnable()
{
    // The ad caption is translated text, so it is fetched again on a language change. This
    // subscription lasts from enable to disable, while the ticket one made in Start lasts until
    // OnDestroy.
    localeChanged = Subscribe(engine::Services::Localization().LocaleChanged(),
        [this](const engine::Locale&) { InitFreeBox(); });
}

void Builder::Start()
{
    if (GameManager* hub = GameManager::Instance.Get())
        skipItChanged = Subscribe(hub->OnSkipitAmountChanged, [this] { InitFreeBox(); });

    // The factor is applied in float and the result brought back to an integer: a cost of 200 with
    // a factor of 1.5 gives a finalCost of 300.
    float price = static_cast<float>(cost);
    if (useGeneralCostMultiplier)
        price *= isCleaner ? RemoteConfigManager::CleanersCostMultiplier() : RemoteConfigManager::TablesCostMultiplier();
    finalCost = SaturatingInt(price);

    // A saved remaining cost wins over the fresh price, so a later change of the factor moves
    // finalCost but not what is left to pay. Without a saved value the full price is due.
    currentCost = engine::Services::GetPrefs().GetInt(CostKey(), finalCost);
    RedrawCost();
    costFraction = currentCost / 10;
    SetRingFill(PaidShare());
    InitFreeBox();

    const Block* holder = blockObject.Get();
    // Only buy points that take part in the allotment restore their saved kind; the others keep
    // the face Awake chose from openWithAd. With nothing saved the key reads 0, which is
    // MoneyBased.
    if (RemoteConfigManager::ActiveLimitedBuilders() && holder != nullptr && holder->sortID2 != -1 && !holder->isToilet)
        SetBuilderType(CurrentBuilderType());
    // From here on currentCost holds a real value. Before Start it is still 0, and a save on pause
    // or quit would record the block as fully paid.
    hasStarted = true;
}

void Builder::OnDisable()
{
    engine::Services::Localization().LocaleChanged().Unsubscribe(localeChanged);
    localeChanged = {};
    // Switched off with the player on it (the block was bought, or the scene ends): what was paid stays saved.
    if (isPlayerOn) {
        isPlayerOn = false;
        StopBuySound();
        // When a money purchase hides this object, currentCost has already reached 0, so this save
        // writes 0 again and does not bring back an old cost.
        SaveProgress();
    }
}

void Builder::OnDestroy()
{
    // The hub may already be gone when the scene is torn down, hence the null check before
    // unsubscribing.
    if (GameManager* hub = GameManager::Instance.Get())
        hub->OnSkipitAmountChanged.Unsubscribe(skipItChanged);
}

void Builder::OnApplicationPause(bool paused)
{
    if (paused && hasStarted)
        SaveProgress();
}

void Builder::OnApplicationQuit()
{
    if (hasStarted)
        SaveProgress();
}

// Kinds and faces.

BuilderType Builder::CurrentBuilderType() const
{
    const int saved = engine::Services::GetPrefs().GetInt(TypeKey(), 0);
    return static_cast<BuilderType>(saved);
}

void Builder::SetBuilderType(BuilderType type)
{
    engine::Collider* volume = selfCollider.Get();
    switch (type) {
    case BuilderType::MoneyBased:
        openWithAd = false;
        isLocked = false;
        ShowBox(costBox, true);
        ShowBox(lockBox, false);
        ShowBox(adBox, false);
        if (volume != nullptr)
            volume->SetEnabled(true);
        break;
    case BuilderType::AdBased:
        openWithAd = true;
        isLocked = false;
        ShowBox(costBox, false);
        ShowBox(lockBox, false);
        ShowBox(adBox, true);
        if (volume != nullptr)
            volume->SetEnabled(true);
        // Has to follow the openWithAd assignment, because InitFreeBox returns at once while that
        // flag is false.
        InitFreeBox();
        break;
    case BuilderType::Locked:
        openWithAd = false;
        isLocked = true;
        ShowBox(costBox, false);
        ShowBox(lockBox, true);
        ShowBox(adBox, false);
        // Switching the trigger volume off is what keeps a locked buy point from being paid:
        // OnTriggerEnter does not test isLocked itself.
        if (volume != nullptr)
            volume->SetEnabled(false);
        break;
    }
    engine::Services::GetPrefs().SetInt(TypeKey(), static_cast<int>(type));
}

void Builder::InitFreeBox()
{
    if (!openWithAd)
        return;
    const GameManager* hub = GameManager::Instance.Get();
    // A missing hub counts as having no tickets, so the box falls back to the free face.
    const bool hasTicket = hub != nullptr && hub->skipItAmount > 0;
    if (engine::Image* box = adBox.Get()) {
        const UIManager* ui = UIManager::Instance.Get();
        box->SetSprite(hasTicket && ui != nullptr ? ui->skipItSprite : adSprite);
    }
    if (engine::Text* caption = adText.Get()) {
        const LocalizationManager* texts = LocalizationManager::Instance.Get();
        caption->text = texts != nullptr ? texts->GetValue(hasTicket ? "Use" : "Free") : std::string();
    }
}

void Builder::ShowBox(const engine::Ref<engine::Image>& box, bool shown)
{
    if (engine::Image* image = box.Get())
        image->GetObject().SetActive(shown);
}

// Wallet and cost.

int Builder::BuyCurrency() const
{
    const GameManager* hub = GameManager::Instance.Get();
    if (hub == nullptr)
        return 0;
    return currency == CurrencyType::Gem ? hub->gemAmount : SaturatingInt(hub->coinAmount);
}

void Builder::SetBuyCurrency(int value)
{
    GameManager* hub = GameManager::Instance.Get();
    if (hub == nullptr)
        return;
    if (currency == CurrencyType::Money)
        hub->SetCoinAmount(static_cast<double>(value));
    else
        hub->SetGemAmount(value);
}

void Builder::SetCurrentCost(int value)
{
    currentCost = value;
    RedrawCost();
    SetRingFill(PaidShare());
    engine::Services::GetPrefs().SetInt(CostKey(), currentCost);
}

float Builder::PaidShare() const
{
    // Avoids dividing by zero for a free buy point. Otherwise, with a final cost of 100 and 65
    // left, the share is 1 - 65/100 = 0.35.
    if (finalCost <= 0)
        return 1.0f;
    return 1.0f - static_cast<float>(currentCost) / static_cast<float>(finalCost);
}

void Builder::RedrawCost()
{
    if (engine::Text* label = costText.Get())
        label->text = UIHelper::NumberToDisplayText(currentCost);
}

void Builder::SetRingFill(float value)
{
    if (engine::Image* ring = borderFill.Get())
        ring->SetFillAmount(value);
}

std::string Builder::CostKey() const
{
    // The saved keys hang on the parent's name: a parent called "Table3" gives
    // "Table3_Builder_Cost". Two parents with the same name would share one saved cost, and
    // renaming a parent drops its progress.
    const engine::Object* holder = GetObject().Parent();
    return (holder != nullptr ? holder->Name() : GetObject().Name()) + "_Builder_Cost";
}

std::string Builder::TypeKey() const
{
    const engine::Object* holder = GetObject().Parent();
    return (holder != nullptr ? holder->Name() : GetObject().Name()) + "_Builder_Type";
}

// The wallet and the remaining cost are written together, in the same commit of the store: whatever stops the game,
// the coins are either still in the wallet or already in the buy point.
void Builder::SaveProgress()
{
    engine::Services::GetPrefs().SetInt(CostKey(), currentCost);
    if (GameManager* hub = GameManager::Instance.Get()) {
        if (currency == CurrencyType::Gem)
            hub->SaveGemAmount();
        else
            hub->SaveCoinAmount();
    }
}

IBlock* Builder::OwnerBlock() const
{
    // Starts at the parent and returns the nearest match. The dynamic_cast accepts any component
    // that implements IBlock, whereas blockObject can hold only a Block; components no longer
    // alive are passed over.
    for (const engine::Object* o = GetObject().Parent(); o != nullptr; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            if (auto* found = dynamic_cast<IBlock*>(component.get()); found != nullptr && component->IsAlive())
                return found;
        }
    }
    return nullptr;
}

bool Builder::PointerIsUp()
{
    const CharacterMovement* player = CharacterMovement::Instance.Get();
    // Without a player object the pointer counts as up, so the payment loops are not held waiting.
    return player == nullptr || player->IsPointerUp();
}

void Builder::StopBuySound()
{
    if (AudioManager* audio = AudioManager::Instance.Get(); audio != nullptr && audio->buyAudioSource != nullptr)
        audio->buyAudioSource->Stop();
}

// The player on the buy point.

void Builder::OnTriggerEnter(engine::Collider& other)
{
    // The isPlayerOn test ignores a repeated enter, which would otherwise restart the routine and
    // work out a new step in the middle of a payment.
    if (!other.GetObject().CompareTag("Player") || isPlayerOn)
        return;
    isPlayerOn = true;
    engine::Tween::Scale(costImage, 1.2f, 0.2f);
    StopRoutine(buying);
    // The kind is read once, on entry. If it changes while the player stands here, the running
    // routine carries on and the new kind applies from the next entry.
    buying = StartRoutine(openWithAd ? BuyWithAd() : BuyWithMoney());
}

void Builder::OnTriggerExit(engine::Collider& other)
{
    if (!other.GetObject().CompareTag("Player") || !isPlayerOn)
        return;
    isPlayerOn = false;
    engine::Tween::Scale(costImage, 1.0f, 0.2f);
    StopBuySound();
    StopBuying();
    if (GameManager* hub = GameManager::Instance.Get()) {
        hub->SaveCoinAmount();
        hub->SaveGemAmount();
    }
    engine::Services::GetPrefs().SetInt(CostKey(), currentCost);
    // An ad wait starts from nothing at each entry, so its ring is emptied. A money ring keeps
    // showing the share already paid.
    if (openWithAd)
        SetRingFill(0.0f);
}

void Builder::StopBuying()
{
    StopRoutine(buying);
}

engine::Routine Builder::BuyWithMoney()
{
    // The step stays fixed for one stay and is worked out again on the next: a cost of 100 moves
    // in steps of 10, but a player who leaves with 65 to go comes back to steps of 6.
    costFraction = currentCost < 10 ? 1 : currentCost / 10;
    while (currentCost > 0) {
        if (buildOnMouseUp) {
            // While the finger is on the joystick no money moves and the sound is silent; the loop
            // only checks again every buyInterval.
            while (!PointerIsUp()) {
                StopBuySound();
                co_await engine::WaitSeconds(buyInterval);
            }
        }
        // Read anew on each pass, since the wallet can change during the waits.
        const int wallet = BuyCurrency();
        bool moved = false;
        // Covers the passes where a full step does not fit. With 5 left, a step of 9 and a wallet
        // of 3, the 3 are paid and 2 remain; with a wallet of 5 or more the rest is settled. An
        // empty wallet moves nothing, and the loop keeps waiting until coins arrive.
        if (currentCost < costFraction || wallet < costFraction) {
            if (wallet >= currentCost) {
                SetBuyCurrency(wallet - currentCost);
                currentCost = 0;
                moved = true;
            } else if (wallet > 0) {
                currentCost -= wallet;
                SetBuyCurrency(0);
                moved = true;
            }
        } else {
            currentCost -= costFraction;
            SetBuyCurrency(wallet - costFraction);
            moved = true;
        }
        // An idle pass on an empty wallet must not start the sound, throw a piece or write to the
        // store.
        if (moved) {
            MoneyEffect();
            RedrawCost();
            SaveProgress();
        }
        // Comes after MoneyEffect, which may just have started the sound for the payment that
        // emptied the wallet.
        if (BuyCurrency() <= 0)
            StopBuySound();
        SetRingFill(PaidShare());
        co_await engine::WaitSeconds(buyInterval);
    }
    // A cost of 0 skips the loop, so a free buy point is bought as soon as it is stepped on. The
    // same happens on the next entry if the player left during the wait that follows the last
    // payment.
    Complete();
}

void Builder::Complete()
{
    SetRingFill(0.0f);
    // Saved before the purchase runs: the block hides this buy point, and the cost must read 0 from now on.
    engine::Services::GetPrefs().SetInt(CostKey(), 0);
    if (IBlock* holder = OwnerBlock())
        holder->UnlockBuilding();
    GameManager* hub = GameManager::Instance.Get();
    const double wallet = hub != nullptr ? static_cast<double>(SaturatingInt(hub->coinAmount)) : 0.0;
    engine::Services::GetSdk().GetAnalytics().ResourceFlow(engine::ResourceFlowType::Sink, "Money", finalCost, wallet,
        isUpgrade ? "UpgradePosition" : "OpenNewPosition", "", engine::FlowReason::Progression);
    if (hub != nullptr) {
        hub->SaveCoinAmount();
        if (currency == CurrencyType::Gem)
            hub->SaveGemAmount();
    }
    StopBuySound();
    engine::Tween::Scale(costImage, 1.0f, 0.2f);
}

engine::Routine Builder::BuyWithAd()
{
    float fill = 0.0f;
    SetRingFill(fill);
    while (fill < 1.0f) {
        if (buildOnMouseUp) {
            while (!PointerIsUp())
                co_await engine::WaitSeconds(buyInterval);
        }
        // Twenty steps of 0.05, each followed by a 0.05 s wait, make up the one second; time with
        // the finger down is not counted.
        fill += 0.05f;
        SetRingFill(fill);
        co_await engine::WaitSeconds(buyInterval);
        // Twenty steps of 0.05 may add up to a hair under 1.
        if (fill > 0.999f)
            fill = 1.0f;
    }
    GameManager* hub = GameManager::Instance.Get();
    // A ticket is spent before any video is asked for, and the purchase then follows at once.
    if (hub != nullptr && hub->skipItAmount >= 1) {
        hub->SetSkipItAmount(hub->skipItAmount - 1);
        OnAdReward({}, {});
        co_return;
    }
    if (AdManager* ads = AdManager::Instance.Get()) {
        // The video can outlast this object, so the callback holds a Ref and does nothing if the
        // buy point is gone. Stepping off stops only the routine; a reward that arrives later
        // still opens the block.
        engine::Ref<Builder> self(this);
        ads->ShowRewardedAd(
            [self](const engine::AdReward& reward, const engine::AdInfo& ad) {
                if (Builder* point = self.Get())
                    point->OnAdReward(reward, ad);
            },
            "OpenPosition", false);
    }
}

void Builder::OnAdReward(const engine::AdReward& reward, const engine::AdInfo& ad)
{
    (void)reward;
    (void)ad;
    // Only the block is opened here: the remaining cost and the wallet stay as they were.
    if (IBlock* holder = OwnerBlock())
        holder->UnlockBuilding();
}

void Builder::MoneyEffect()
{
    AudioManager* audio = AudioManager::Instance.Get();
    // Payments come every 0.05 s, so the sound is started only when it is not already playing;
    // otherwise each step would cut it back to its beginning.
    if (audio != nullptr && audio->buyAudioSource != nullptr && !audio->buyAudioSource->IsPlaying())
        audio->buyAudioSource->Play();
    if (GameManager* hub = GameManager::Instance.Get())
        hub->PlayHapticSoft();
    PoolManager* pools = PoolManager::Instance.Get();
    if (pools == nullptr)
        return;
    auto& pool = currency == CurrencyType::Gem ? pools->GemPool : pools->MoneyPool;
    if (!pool.has_value())
        return;
    engine::Object* piece = PoolManager::Take(*pool);
    if (piece == nullptr)
        return;
    const CharacterMovement* player = CharacterMovement::Instance.Get();
    const engine::Vec3 from = (player != nullptr ? player->GetObject().Position() : GetObject().Position())
        + engine::Vec3 { 0, 0.5f, 0 };
    // As a child of the buy point, the piece can jump to local zero and land on it. A jump lasts
    // 0.2 s against 0.05 s between payments, so about four pieces are in the air at once.
    piece->SetParent(&GetObject(), engine::Object::Keep::World);
    piece->SetPosition(from);
    engine::Ref<engine::Object> pieceRef(piece);
    const bool isGem = currency == CurrencyType::Gem;
    // Captures a Ref and the currency flag instead of this, so the callback does not depend on the
    // buy point still existing. The flag sends the piece back to the pool it was taken from.
    engine::Tween::LocalJump(*piece, { 0, 0, 0 }, 2.0f, 1, 0.2f).OnComplete([pieceRef, isGem] {
        PoolManager* holder = PoolManager::Instance.Get();
        engine::Object* done = pieceRef.Get();
        if (holder == nullptr || done == nullptr)
            return;
        auto& back = isGem ? holder->GemPool : holder->MoneyPool;
        if (back.has_value())
            PoolManager::Return(*back, done);
    });
}

} // namespace game
