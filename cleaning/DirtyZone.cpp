/*
 * Takes a littered zone from the player's first step in it to its saved completion. Start either
 * clears away a finished zone or runs _Process, which polls once a second and ends in Complete.
 * Meanwhile the trigger methods lend the zone's vacuum through StackManager and take it back.
 * holdsVacuum and holdsCleaningMode record what this zone still has to undo, so that it leaves
 * other tools alone.
 */
#include "cleaning/DirtyZone.h"

#include <string_view>

#include "cleaning/TrashBuilder.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/UIManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "floor/blocks/Block.h"
#include "floor/player/CharacterMovement.h"
#include "floor/stacks/StackManager.h"
#include "floor/stacks/VaccumObi.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DirtyZone);

namespace {

constexpr std::string_view kPlayerRootTag = "PlayerRoot";
constexpr double kCounterOffAfter = 2.0;
constexpr double kCheckInterval = 1.0;
constexpr double kClutterAfter = 1.0;
constexpr double kCleaningModeAfter = 10.0;
constexpr float kStarFXLife = 10.0f;

// Hold and release both pass MovementHold::CleanUp, so the two calls name the same reason.
void HoldPlayer(bool isHeld)
{
    if (CharacterMovement* player = CharacterMovement::Instance.Get())
        player->StopMovement(isHeld, MovementHold::CleanUp);
}

} // namespace

void DirtyZone::Describe(engine::ComponentType<DirtyZone>& type)
{
    type.Field("restaurantName", &DirtyZone::restaurantName)
        .Field("zoneNumber", &DirtyZone::zoneNumber)
        .Field("content", &DirtyZone::content)
        .Field("dirtyPlane", &DirtyZone::dirtyPlane)
        .Field("nextBlock", &DirtyZone::nextBlock)
        .Field("starFX", &DirtyZone::starFX)
        .Field("vaccumObi", &DirtyZone::vaccumObi)
        .Field("vacuumObject", &DirtyZone::vacuumObject)
        .Field("vacuumParent", &DirtyZone::vacuumParent)
        .Field("vacuumTutCanvas", &DirtyZone::vacuumTutCanvas)
        .Field("trashParent", &DirtyZone::trashParent)
        .Field("isDone", &DirtyZone::isDone);
    type.Method("ShowInstantCleanOffer", &DirtyZone::ShowInstantCleanOffer);
}

void DirtyZone::Awake()
{
    selfCollider = engine::Ref<engine::BoxCollider>(GetComponent<engine::BoxCollider>());
    // Either the scene's flag or the save makes the zone done. Start branches on the result, so it
    // has to be settled here.
    isDone = isDone || PlayerPrefsManager::OfRun().GetRestaurantDirtyPartDone(restaurantName, zoneNumber);
}

void DirtyZone::Start()
{
    engine::Object* clutter = content.Get();
    if (clutter != nullptr)
        clutter->SetActive(!isDone);
    engine::BoxCollider* volume = selfCollider.Get();
    if (isDone) {
        if (volume != nullptr)
            volume->SetEnabled(false);
        if (Block* next = nextBlock.Get())
            next->UnlockBuilder(true);
        if (clutter != nullptr)
            GetWorld().Destroy(*clutter);
        return;
    }
    if (volume != nullptr)
        volume->SetEnabled(true);
    StartRoutine(_Process());
}

void DirtyZone::OnTriggerEnter(engine::Collider& other)
{
    // Complete sets isDone before its first wait, so walking back in while the zone finishes does
    // not hand out the vacuum again.
    if (isDone || holdsVacuum || !other.GetObject().CompareTag(kPlayerRootTag))
        return;
    StackManager* stack = StackManager::Instance();
    // One tool at a time: the player already cleaning with something else keeps it.
    if (stack == nullptr || stack->InCleaningMode || stack->IsVacuumEnabled)
        return;
    channelCounter.SetEnabled(true);
    if (engine::Object* hint = vacuumTutCanvas.Get())
        hint->SetActive(false);

    // The zone's parts are handed over before EnableVaccumCleaner, so the vacuum is switched on
    // with this zone's set. Where the zone has no hose, or the head has no collider, the stack
    // keeps the value it held before.
    stack->InCleaningMode = true;
    if (VaccumObi* hose = vaccumObi.Get())
        stack->vacuumObi = engine::Ref<engine::Object>(hose->GetObject());
    stack->vacuumObject = vacuumObject;
    stack->vacuumObiOriginalParent = vacuumParent;
    // Each zone's head carries its own magnet volume; the stack switches the one it holds.
    if (engine::Object* head = vacuumObject.Get()) {
        if (engine::Collider* volume = head->GetComponent<engine::Collider>())
            stack->magnet = engine::Ref<engine::Collider>(*volume);
    }
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlayVacuum(audio->vacuumOn);
    stack->EnableVaccumCleaner(true);
    // Two flags, because they end at different times on completion: the vacuum goes back with the
    // clutter, the cleaning mode several seconds later.
    holdsVacuum = true;
    holdsCleaningMode = true;
    ShowInstantCleanOffer();
}

void DirtyZone::OnTriggerExit(engine::Collider& other)
{
    // Once the zone has taken the vacuum back itself, holdsVacuum is false and walking out changes
    // nothing.
    if (!holdsVacuum || !other.GetObject().CompareTag(kPlayerRootTag))
        return;
    StackManager* stack = StackManager::Instance();
    holdsVacuum = false;
    holdsCleaningMode = false;
    if (stack != nullptr)
        stack->InCleaningMode = false;
    if (AudioManager* audio = AudioManager::Instance.Get()) {
        audio->PlaySFX(audio->vacuumEnd);
        audio->StopVacuum();
    }
    if (stack != nullptr)
        stack->TakeVacuum();
    if (VaccumObi* hose = vaccumObi.Get()) {
        // The hose is zeroed after TakeVacuum, so the pose is relative to the parent it has by
        // then.
        hose->GetObject().SetLocalPosition({});
        hose->GetObject().SetLocalRotation(engine::Quat::Identity());
        hose->ResetPosition();
    }
}

void DirtyZone::ShowInstantCleanOffer()
{
    if (instantOfferShown)
        return;
    // Set before the popup is asked for, so later entries return early, even if there was no
    // UIManager this time.
    instantOfferShown = true;
    if (UIManager* ui = UIManager::Instance.Get())
        ui->ShowDirtyZoneInstantCleanPanel(this);
}

bool DirtyZone::IsReadyByTrash() const
{
    const TrashBuilder* spawner = trashParent.Get();
    if (spawner == nullptr || !spawner->GetObject().ActiveInHierarchy())
        return false;
    // Nothing was to be strewn: there is nothing to vacuum, so the zone is clean.
    if (spawner->trashCount <= 0)
        return true;
    // The comparison is strict and made in floats: of 25 pieces the limit is 2.5, so 2 left is
    // ready and 3 is not; of 5 pieces the limit is 0.5, so all must go.
    return static_cast<float>(spawner->trashCount) * kReadyShare > static_cast<float>(spawner->TrashLeft());
}

engine::Routine DirtyZone::_Process()
{
    // The first check comes about 3 s after Start: this wait and then one check interval.
    co_await engine::WaitSeconds(kCounterOffAfter);
    channelCounter.SetEnabled(false);
    while (!isDone) {
        co_await engine::WaitSeconds(kCheckInterval);
        // Tested before the trash, so a paid clean goes straight to Complete without the ready
        // wait.
        if (instantClean) {
            co_await Complete();
            co_return;
        }
        if (IsReadyByTrash()) {
            // The trash is not counted again after this wait; once ready, the zone goes on to
            // finish.
            co_await engine::WaitSeconds(kWaitWhenReady);
            co_await Complete();
            co_return;
        }
    }
}

engine::Routine DirtyZone::Complete()
{
    // The steps run on one clock: hold at 0 s, buy point and clutter at 1 s, release at 3 s,
    // cleaning mode given up at 11 s.
    HoldPlayer(true);
    // Done is set and saved before the first wait, so leaving the scene while the effects still
    // run does not lose the clean-up.
    isDone = true;
    if (engine::BoxCollider* volume = selfCollider.Get())
        volume->SetEnabled(false);
    PlayerPrefsManager::OfRun().SetRestaurantDirtyPartDone(restaurantName, zoneNumber);
    if (zoneNumber == 1) {
        if (GameManager* hub = GameManager::Instance.Get())
            hub->CurrentAreaDirtyIsDone = true;
    }
    if (AudioManager* audio = AudioManager::Instance.Get()) {
        audio->PlaySFX(audio->vacuumEnd);
        audio->StopVacuum();
    }

    co_await engine::WaitSeconds(kClutterAfter);
    if (Block* next = nextBlock.Get())
        next->UnlockBuilder(true);
    // The volume is already off, so the vacuum is taken back here instead of waiting for the
    // player to walk out.
    TakeBackVacuum();
    if (engine::Object* clutter = content.Get())
        GetWorld().Destroy(*clutter);
    if (engine::ParticleSystem* stars = starFX.Get()) {
        // The delayed call keeps a Ref to the effect's object, which may be gone before the 10 s
        // are over.
        engine::Ref<engine::Object> effect(stars->GetObject());
        Invoke("DestroyStarFX", kStarFXLife, [this, effect] {
            if (engine::Object* o = effect.Get())
                GetWorld().Destroy(*o);
        });
    }
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->clean);
    if (engine::ParticleSystem* stars = starFX.Get())
        stars->Play();

    // A camera tour to the new buy point (queued a second after it shows) holds the player on its own until it is
    // back; without one the player walks on from here.
    co_await engine::WaitSeconds(kReleaseAfterUnlock);
    HoldPlayer(false);

    co_await engine::WaitSeconds(kCleaningModeAfter - kReleaseAfterUnlock);
    // If the player walked out in the meantime, OnTriggerExit has cleared this flag. Resetting
    // InCleaningMode regardless could end the mode of a tool picked up since.
    if (holdsCleaningMode) {
        holdsCleaningMode = false;
        if (StackManager* stack = StackManager::Instance())
            stack->InCleaningMode = false;
    }
}

void DirtyZone::TakeBackVacuum()
{
    // A player who left before completion has already given the vacuum back. The cleaning mode is
    // left to the end of Complete.
    if (!holdsVacuum)
        return;
    holdsVacuum = false;
    if (StackManager* stack = StackManager::Instance())
        stack->EnableVaccumCleaner(false);
}

} // namespace game
