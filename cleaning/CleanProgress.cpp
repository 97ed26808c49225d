/*
 * Drives a restaurant's opening clean-up from the first vacuumed piece to the moment it opens.
 * Awake and Start read the same hub flag and either present the place as opened or lay out the
 * mess and start _Process. That routine polls at intervals of at least a second, compares the
 * bar's fill and the carpet's channel shares with their limits, and steps through the stages; the
 * machine it selects is what FixedUpdate paints with. StartClosingTour then hands control to the
 * camera, whose end event comes back through OpenRestaurantEffect. The player hold taken in Finish
 * lasts until that second routine releases it.
 */
#include "cleaning/CleanProgress.h"

#include <string>
#include <string_view>

#include "cleaning/CarpetCleaningHandler.h"
#include "cleaning/DustyFloorManager.h"
#include "cleaning/TrashBuilder.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/Loader.h"
#include "core/RemoteConfigManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/services/Services.h"
#include "engine/math/Quat.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/sdk/Sdk.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "floor/blocks/Block.h"
#include "floor/player/CharacterMovement.h"
#include "floor/stacks/StackManager.h"
#include "floor/player/ZoomManager.h"
#include "upgrades/CollectableMoney.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CleanProgress);

namespace {

constexpr std::string_view kRewardItem = "FirstCleaningRestaurantReward";
constexpr std::string_view kCheckpointSuffix = " - CleaningStep";
// Bounds of the progress that must build up before coins burst, as a share of the strewn pieces:
// with 100 pieces, 2 to 5 of them.
constexpr float kBurstMin = 0.02f;
constexpr float kBurstMax = 0.05f;
constexpr float kCoinHeight = 0.11f;
constexpr float kCoinToMagnet = 0.2f;
// Shorter than the one-second wait that follows CollectCoins in _Process, so the coins arrive
// before Reward runs.
constexpr float kCoinsToPlayer = 0.4f;
constexpr float kMusicFade = 5.0f;
constexpr float kClosingTourPause = 3.0f;

void SetShown(const engine::Ref<engine::Object>& ref, bool shown)
{
    if (engine::Object* o = ref.Get())
        o->SetActive(shown);
}

void ShowChildren(const engine::Ref<engine::Object>& parent, bool shown)
{
    if (engine::Object* o = parent.Get()) {
        for (engine::Object* child : o->Children())
            child->SetActive(shown);
    }
}

// Both taking and releasing use the CleanUp reason, so a release here ends the clean-up's own hold
// and not the one a machine takes.
void HoldPlayer(bool isHeld)
{
    if (CharacterMovement* player = CharacterMovement::Instance.Get())
        player->StopMovement(isHeld, MovementHold::CleanUp);
}

void Play(const engine::Ref<engine::ParticleSystem>& effect)
{
    if (engine::ParticleSystem* e = effect.Get())
        e->Play();
}

// Takes a pointer to the clip member instead of the clip itself, so the name is read only once the
// manager is known to exist.
void PlaySound(std::string AudioManager::*clip)
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->*clip);
}

void Destroy(engine::World& world, const engine::Ref<engine::Object>& ref)
{
    if (engine::Object* o = ref.Get())
        world.Destroy(*o);
}

} // namespace

void CleanProgress::Describe(engine::ComponentType<CleanProgress>& type)
{
    type.Field("cleanReward", &CleanProgress::cleanReward)
        .Field("cleanProgressImage", &CleanProgress::cleanProgressImage)
        .Field("dirtyStuff", &CleanProgress::dirtyStuff)
        .Field("gameProgressLevel", &CleanProgress::gameProgressLevel)
        .Field("fillMultiplier", &CleanProgress::fillMultiplier)
        .Field("basicZonePosition", &CleanProgress::basicZonePosition)
        .Field("woods", &CleanProgress::woods)
        .Field("poof", &CleanProgress::poof)
        .Field("starFX", &CleanProgress::starFX)
        .Field("poofs", &CleanProgress::poofs)
        .Field("dirtyPlane", &CleanProgress::dirtyPlane)
        .Field("allTrashParent", &CleanProgress::allTrashParent)
        .Field("moneyRewardParent", &CleanProgress::moneyRewardParent)
        .Field("firstBlock", &CleanProgress::firstBlock)
        .Field("cashDesk", &CleanProgress::cashDesk)
        .Field("moneyPrefab", &CleanProgress::moneyPrefab)
        .Field("zone1DefaultUnits", &CleanProgress::zone1DefaultUnits)
        .Field("jumpPower", &CleanProgress::jumpPower)
        .Field("x", &CleanProgress::x)
        .Field("duration", &CleanProgress::duration)
        .Field("isCleand", &CleanProgress::isCleand)
        .Field("makeCurrentAreaDirtyDone", &CleanProgress::makeCurrentAreaDirtyDone)
        .Field("trashParent", &CleanProgress::trashParent)
        .Field("redCarpetWashing", &CleanProgress::redCarpetWashing)
        .Field("redCarpetArrowTut", &CleanProgress::redCarpetArrowTut)
        .Field("carpetDirtyPlane", &CleanProgress::carpetDirtyPlane)
        .Field("carpetDirtyPlane2", &CleanProgress::carpetDirtyPlane2)
        .Field("carpetStarFX", &CleanProgress::carpetStarFX)
        .Field("carpetSize", &CleanProgress::carpetSize)
        .Field("carpetBrushRadius", &CleanProgress::carpetBrushRadius);
    type.Method("OpenRestaurantEffect", &CleanProgress::OpenRestaurantEffect)
        .Method("GenerateMoney", &CleanProgress::GenerateMoney)
        .Method("WoodForce", &CleanProgress::WoodForce);
}

// Settles whether this visit is opened or still dirty before Start acts on it. The mess is hidden
// in both cases; Start shows it again when there is cleaning to do.
void CleanProgress::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
    ShowChildren(dirtyStuff, false);
    GameManager* hub = GameManager::Instance.Get();
    // Must come before the flag is tested below: that test and the one in Start then both take the
    // opened path.
    if (isCleand && hub != nullptr)
        hub->CurrentAreaDirtyIsDone = true;

    if (const engine::Object* carpet = carpetDirtyPlane.Get()) {
        const engine::Vec3 centre = carpet->Position();
        engine::PaintLayerSettings settings;
        // The grid starts at its low corner, half a size from the centre, and carpetSize.y runs
        // along world z. A carpet at x 10, z 6 with size 4 by 3 gets its origin at x 8, z 4.5.
        settings.originX = centre.x - carpetSize.x * 0.5f;
        settings.originZ = centre.z - carpetSize.y * 0.5f;
        settings.sizeX = carpetSize.x;
        settings.sizeZ = carpetSize.y;
        settings.height = centre.y;
        auto created = engine::PaintLayer::Create(std::move(settings));
        // If creation fails the texture stays null and FixedUpdate paints nothing. The counter
        // gets a plain pointer to the grid this component owns; it is declared after the grid, so
        // it is destroyed first.
        if (created) {
            redCarpetTexture = std::move(created.Value());
            redCarpetChannelCounter.Watch(redCarpetTexture.get());
        }
    }

    // A missing hub counts as not opened, here and in Start, so the clean-up runs.
    if (hub == nullptr || !hub->CurrentAreaDirtyIsDone)
        return;
    isOpened = true;
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->StopVacuum();
    StartMusic();
    for (const engine::Ref<engine::Object>& unit : zone1DefaultUnits)
        SetShown(unit, true);
    SetShown(carpetDirtyPlane, false);
}

void CleanProgress::Start()
{
    const GameManager* hub = GameManager::Instance.Get();
    StackManager* stack = StackManager::Instance();
    if (hub != nullptr && hub->CurrentAreaDirtyIsDone) {
        // The first buy point is offered again at every visit of an opened restaurant.
        if (Block* first = firstBlock.Get())
            first->UnlockBuilder(true);
        if (stack != nullptr)
            stack->EnableVaccumCleaner(false);
        return;
    }
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlayVacuum(audio->vacuumOn);
    for (const engine::Ref<engine::Object>& unit : zone1DefaultUnits)
        SetShown(unit, false);
    ShowChildren(dirtyStuff, true);
    SetShown(gameProgressLevel, false);
    if (stack != nullptr)
        stack->EnableVaccumCleaner(true);
    SetShown(cashDesk, false);
    StartRoutine(_Process());
}

void CleanProgress::OnDestroy()
{
    Instance.ClearIf(this);
}

// Serves both the bar and the completion test. With no spawner it falls back to what the bar last
// showed, and with no bar either to fillMultiplier, which at its default of 1 counts as done.
float CleanProgress::BarFill() const
{
    const TrashBuilder* spawner = trashParent.Get();
    if (spawner == nullptr)
        return cleanProgressImage.Get() != nullptr ? cleanProgressImage.Get()->FillAmount() : fillMultiplier;
    // Nothing was strewn: the floor is as clean as it gets (and a division by zero must not fill the bar with NaN).
    if (spawner->trashCount <= 0)
        return fillMultiplier;
    // With fillMultiplier 1 and 25 of 100 pieces left this gives 0.75; without the casts the
    // integer division would give 0. The result tops out at fillMultiplier, so a value of 0.9 or
    // less could not pass kDoneAbove.
    return fillMultiplier - static_cast<float>(spawner->TrashLeft()) / static_cast<float>(spawner->trashCount);
}

void CleanProgress::Update()
{
    // Once the spawner is gone the bar keeps its last fill; _Process likewise keeps the last value
    // it read.
    if (trashParent.Get() == nullptr)
        return;
    if (engine::Image* bar = cleanProgressImage.Get())
        bar->SetFillAmount(BarFill());
}

// Paints around the player on each physics step, but only while _Process has a machine selected.
// Walking over the carpet during the vacuum stage therefore leaves the grid untouched.
void CleanProgress::FixedUpdate()
{
    engine::PaintLayer* layer = redCarpetTexture.get();
    const CharacterMovement* player = CharacterMovement::Instance.Get();
    if (machine == Machine::None || layer == nullptr || player == nullptr)
        return;
    CarpetCleaningHandler::PaintMachinePass(
        *layer, player->GetObject().Position(), carpetBrushRadius, machine == Machine::Soap);
}

// One pass of the loop handles one stage at most. The flags record which stages are behind, since
// the fill stays above its limit after the trash is gone and would otherwise start the same stage
// again.
engine::Routine CleanProgress::_Process()
{
    // The bar is also read here, before the first frame has drawn it.
    float fill = BarFill();
    while (!isDone) {
        // Waiting before the first test gives the spawner a second to set its count. A live
        // spawner's fill is read again afterwards, so a count still at 0 when the routine starts
        // does not end the clean-up by itself.
        co_await engine::WaitSeconds(1.0);
        if (trashParent.Get() != nullptr)
            fill = BarFill();

        // The threshold is drawn anew on each pass, while currentProgress moves only when coins
        // are paid, so small gains add up. From 0.40 to 0.43, a draw of 0.025 pays and a draw of
        // 0.04 leaves the 0.03 for the next pass.
        const float burst = engine::Random::Range(kBurstMin, kBurstMax);
        if (burst < fill - currentProgress) {
            const int coins = engine::Random::Range(1, 6);
            for (int i = 0; i < coins; ++i)
                GenerateMoney();
            currentProgress = fill;
        }

        // The ending without a carpet. Finish goes first so that the player is held and completion
        // is recorded before the timed effects begin.
        if (fill > kDoneAbove && !redCarpetWashing) {
            Finish();
            VacuumOff();
            co_await engine::WaitSeconds(1.0);
            ClearTheMess();
            co_await engine::WaitSeconds(2.0);
            // Coins from this pass's burst are 3 s old by now, past their default 0.6 s jump and
            // the 0.2 s flight to the magnet, so those moves do not compete with this one.
            CollectCoins();
            PlaySound(&AudioManager::collectAllMoney);
            co_await engine::WaitSeconds(1.0);
            // Comes before the save, so a single write covers both the collected coins and the
            // top-up.
            Reward();
            if (GameManager* hub = GameManager::Instance.Get())
                hub->SaveCoinAmount();
            StartClosingTour();
            co_return;
        }
        // Reached above the limit only when a carpet is to be washed. Finish is not called here:
        // the restaurant counts as cleaned only after drying, so leaving during the wash does not
        // record completion.
        if (fill > kDoneAbove && !isTrashCollected) {
            co_await engine::WaitSeconds(2.0);
            if (DustyFloorManager* dust = DustyFloorManager::Instance.Get())
                dust->ResetDustProgress();
            HoldPlayer(true);
            VacuumOff();
            co_await engine::WaitSeconds(1.0);
            ClearTheMess();
            co_await engine::WaitSeconds(1.0);
            CollectCoins();
            if (GameManager* hub = GameManager::Instance.Get())
                hub->SaveCoinAmount();
            PlaySound(&AudioManager::collectAllMoney);
            co_await engine::WaitSeconds(1.0);
            // The top-up is saved with it: left unsaved, it would be lost to a restart during the carpet wash.
            if (Reward()) {
                if (GameManager* hub = GameManager::Instance.Get())
                    hub->SaveCoinAmount();
            }
            co_await engine::WaitSeconds(1.0);
            isTrashCollected = true;
            SetShown(redCarpetArrowTut, true);
            // The soap machine holds the player while it comes out and lets go after; the clean-up's own hold goes
            // now, or the player could not walk to the carpet.
            HoldPlayer(false);
            if (CharacterMovement* player = CharacterMovement::Instance.Get())
                player->ActiveSoapMachine();
            // FixedUpdate lays soap from the next physics step on. The loop then waits a second
            // before it first looks at the blue share.
            machine = Machine::Soap;
            continue;
        }

        if (isTrashCollected && !isSoapingDone && redCarpetChannelCounter.BlueShare() > kSoapedAbove) {
            // The machine is still set to Soap during this wait, so the player can go on covering
            // the last spots.
            co_await engine::WaitSeconds(1.0);
            isSoapingDone = true;
            machine = Machine::Dry;
            if (CharacterMovement* player = CharacterMovement::Instance.Get()) {
                player->DeactiveSoapMachine();
                player->ActiveDryMachine();
            }
        } else if (isSoapingDone && !isRedCarpetWashingDone && redCarpetChannelCounter.AlphaShare() < kDriedBelow) {
            co_await engine::WaitSeconds(1.0);
            isRedCarpetWashingDone = true;
            machine = Machine::None;
            // The hold is taken before the dry machine is put away, so the player stays in place
            // from here until the restaurant has opened.
            Finish();
            if (CharacterMovement* player = CharacterMovement::Instance.Get())
                player->DeactiveDryMachine();
            co_await engine::WaitSeconds(1.0);
            PlaySound(&AudioManager::clean);
            Play(carpetStarFX);
            Destroy(GetWorld(), carpetDirtyPlane);
            if (engine::Object* night = carpetDirtyPlane2.Get())
                night->SetActive(RemoteConfigManager::DaySystemV2Enabled());
            co_await engine::WaitSeconds(1.0);
            StartClosingTour();
            // Of the two endings only this one raises the level event, and only in Restaurant1.
            const GameManager* hub = GameManager::Instance.Get();
            if (hub != nullptr && hub->CurrentArea == RestaurantName::Restaurant1)
                EventManager::CompleteAndStartNewLevel();
            co_return;
        }
    }
}

// Common end of both variants. The hold and isDone apply even when makeCurrentAreaDirtyDone is
// off; only the two opening flags below depend on it.
void CleanProgress::Finish()
{
    HoldPlayer(true);
    isDone = true;
    if (DustyFloorManager* dust = DustyFloorManager::Instance.Get())
        dust->ResetDustProgress();
    if (!makeCurrentAreaDirtyDone)
        return;
    // The Loader call records the flag for the restaurant, and the hub's copy makes it true for
    // the rest of this visit.
    Loader::SetCurrentAreaDirtyIsDone(true);
    if (GameManager* hub = GameManager::Instance.Get())
        hub->CurrentAreaDirtyIsDone = true;
}

void CleanProgress::VacuumOff()
{
    if (StackManager* stack = StackManager::Instance())
        stack->EnableVaccumCleaner(false);
    if (AudioManager* audio = AudioManager::Instance.Get()) {
        audio->PlaySFX(audio->vacuumEnd);
        audio->StopVacuum();
    }
}

// Removes the floor dirt and the trash only. The boards under dirtyStuff stay up until the camera
// has arrived and WoodForce knocks them away.
void CleanProgress::ClearTheMess()
{
    PlaySound(&AudioManager::clean);
    Play(starFX);
    Destroy(GetWorld(), dirtyPlane);
    Destroy(GetWorld(), allTrashParent);
}

void CleanProgress::CollectCoins()
{
    const StackManager* stack = StackManager::Instance();
    engine::Object* parent = moneyRewardParent.Get();
    if (stack == nullptr || parent == nullptr)
        return;
    // Read once for all coins, which is enough because both callers hold the player before they
    // get here.
    const engine::Vec3 back = stack->GetObject().Position();
    for (engine::Object* coin : parent->Children()) {
        // Set before the piece moves; _Process plays one collecting sound for the whole batch.
        if (CollectableMoney* money = coin->GetComponent<CollectableMoney>())
            money->PauseSFX = true;
        engine::Tween::Move(*coin, back, kCoinsToPlayer);
    }
}

// Changes the amount in the hub without saving it, which is left to the caller. A wallet exactly
// at cleanReward needs no top-up and returns false.
bool CleanProgress::Reward()
{
    GameManager* hub = GameManager::Instance.Get();
    if (hub == nullptr || hub->CoinAmount() >= static_cast<double>(cleanReward))
        return false;
    // Set first, so the balance read for the analytics call below is the new one.
    hub->SetCoinAmount(static_cast<double>(cleanReward));
    engine::Services::GetSdk().GetAnalytics().ResourceFlow(engine::ResourceFlowType::Source, "Money",
        static_cast<double>(cleanReward), static_cast<double>(hub->CoinAmount()), kRewardItem, "",
        engine::FlowReason::Progression);
    return true;
}

void CleanProgress::StartClosingTour()
{
    ZoomManager* zoom = ZoomManager::Instance();
    engine::Object* target = basicZonePosition.Get();
    if (zoom == nullptr || target == nullptr) {
        // No camera to fly: the restaurant opens where the player stands.
        OpenRestaurantEffect();
        return;
    }
    zoom->DoRotate = true;
    zoom->PauseTime = kClosingTourPause;
    zoom->ChangeYPos = true;
    // Subscribed before the target is queued, so the end of the flight cannot be missed. The
    // subscription is not removed here; a later zoom's end is stopped by isOpening.
    Subscribe(zoom->ZoomEndEvent, [this] { OpenRestaurantEffect(); });
    zoom->zoomArray.emplace_back(*target);
}

void CleanProgress::OpenRestaurantEffect()
{
    // Never reset, so the opening sequence runs once per component however often the event or
    // another caller gets here.
    if (isOpening)
        return;
    isOpening = true;
    StartRoutine(_OpenRestaurantEffect());
}

void CleanProgress::WoodForce()
{
    for (const engine::Ref<engine::Rigidbody>& ref : woods) {
        engine::Rigidbody* board = ref.Get();
        if (board == nullptr)
            continue;
        // A kinematic body does not respond to forces, so this has to be cleared before the push.
        board->isKinematic = false;
        // The push follows the board's own axes: a random -5 to 5 sideways, 5 down and 10 forward.
        // A draw of 0.2 gives 2 sideways.
        board->AddRelativeForce({ engine::Random::Range(-0.5f, 0.5f) * 10.0f, -5.0f, 10.0f },
            engine::ForceMode::Impulse);
    }
    Play(poof);
    PlaySound(&AudioManager::breakWood);
}

engine::Routine CleanProgress::_OpenRestaurantEffect()
{
    co_await engine::WaitSeconds(1.0);
    WoodForce();
    // Leaves the boards 3 s to fall before they are destroyed with the rest of dirtyStuff.
    co_await engine::WaitSeconds(3.0);
    if (engine::Object* mess = dirtyStuff.Get())
        mess->DestroyChildren();
    SetShown(gameProgressLevel, true);
    SetShown(cashDesk, true);
    for (const engine::Ref<engine::Object>& unit : zone1DefaultUnits)
        SetShown(unit, true);
    for (const engine::Ref<engine::ParticleSystem>& effect : poofs)
        Play(effect);
    PlaySound(&AudioManager::poof);
    co_await engine::WaitSeconds(1.0);
    // Offers the first buy point at the opening itself; on later visits Start does it through
    // UnlockBuilder.
    if (Block* first = firstBlock.Get()) {
        first->SetIsBuilderUnlocked(true);
        first->InitBlock(true);
    }
    HoldPlayer(false);
    StartMusic();
    // Set about 5 s after the sequence starts, so IsDone is true well before IsOpened.
    isOpened = true;
    if (const GameManager* hub = GameManager::Instance.Get()) {
        std::string checkpoint(MemberName(hub->CurrentArea));
        checkpoint += kCheckpointSuffix;
        engine::Services::GetSdk().GetAnalytics().Checkpoint(checkpoint);
    }
}

void CleanProgress::GenerateMoney()
{
    const CharacterMovement* player = CharacterMovement::Instance.Get();
    if (player == nullptr || !moneyPrefab.IsSet())
        return;
    engine::Object* parent = moneyRewardParent.Get();
    const engine::Vec3 from = player->GetObject().Position();
    const engine::Quat turn = engine::Quat::Euler(engine::Random::Range(0.0f, 360.0f),
        engine::Random::Range(0.0f, 360.0f), engine::Random::Range(0.0f, 360.0f));
    engine::Object* coin = engine::Instantiate(GetWorld(), moneyPrefab, parent != nullptr ? parent : &GetObject(), from, turn);
    if (coin == nullptr)
        return;
    const engine::Vec3 p = engine::Random::InsideUnitSphere();
    // Only the sphere point's x and z are used, scaled by the spread; the height is fixed. From x
    // 10, z 4 with spread 2, a point of 0.5 and -0.25 lands at x 11, z 3.5.
    const engine::Vec3 to { from.x + p.x * x, kCoinHeight, from.z + p.z * x };
    // The callback runs after the jump, when the coin may already be destroyed, so it keeps a
    // reference it can test instead of the raw pointer. The player is looked up again too, since
    // the coin should fly to where they are now.
    engine::Ref<engine::Object> piece(*coin);
    engine::Tween::Jump(*coin, to, jumpPower, 1, duration).OnComplete([piece] {
        engine::Object* o = piece.Get();
        const CharacterMovement* mover = CharacterMovement::Instance.Get();
        if (o == nullptr || mover == nullptr)
            return;
        const engine::Object* hand = mover->magnet.Get();
        engine::Tween::Move(*o, hand != nullptr ? hand->Position() : mover->GetObject().Position(), kCoinToMagnet);
    });
}

void CleanProgress::StartMusic()
{
    AudioManager* audio = AudioManager::Instance.Get();
    if (audio == nullptr || audio->musicAudioSource == nullptr)
        return;
    // A track that is already playing is not restarted; only its volume is raised, starting from
    // the current level to avoid a jump.
    if (!audio->musicAudioSource->IsPlaying())
        audio->musicAudioSource->Play();
    engine::Tween::Value(*this, audio->musicAudioSource->volume, 1.0f, kMusicFade, [](float volume) {
        // The manager is looked up at each step because it or its source may go away during the 5
        // s fade.
        if (AudioManager* music = AudioManager::Instance.Get(); music != nullptr && music->musicAudioSource != nullptr)
            music->musicAudioSource->volume = volume;
    });
}

} // namespace game
