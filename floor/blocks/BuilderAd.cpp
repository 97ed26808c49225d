/*
 * Runs two pickups that pay out when the player stands on them with the pointer up. Trigger enter
 * and exit set a flag that Update reads: one pickup then fills a ring over time, pays and destroys
 * itself, while the other pays at once and does not destroy itself. Both find what to pay by
 * walking up their parents to an IAd, and pay nothing if there is none.
 */
#include "floor/blocks/BuilderAd.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/IAd.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "floor/player/CharacterMovement.h"

namespace game {

namespace {

// With no player instance the pointer counts as up, so a missing CharacterMovement does not hold a
// pickup back.
bool PointerIsUp()
{
    const CharacterMovement* player = CharacterMovement::Instance.Get();
    return player == nullptr || player->IsPointerUp();
}

// The search begins at the parent, so an IAd on the pickup itself is not considered. The nearest
// ancestor with a live one wins.
IAd* ParentReward(const engine::Object& self)
{
    for (const engine::Object* o = self.Parent(); o != nullptr; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            if (auto* found = dynamic_cast<IAd*>(component.get()); found != nullptr && component->IsAlive())
                return found;
        }
    }
    return nullptr;
}

} // namespace

ENGINE_REGISTER_COMPONENT(BuilderAd);
ENGINE_REGISTER_COMPONENT(BuilderBooster);

void BuilderAd::Describe(engine::ComponentType<BuilderAd>& type)
{
    type.Field("progressImage", &BuilderAd::progressImage);
}

void BuilderAd::OnTriggerEnter(engine::Collider& other)
{
    if (other.GetObject().CompareTag("Player"))
        isFilling = true;
}

void BuilderAd::OnTriggerExit(engine::Collider& other)
{
    if (!other.GetObject().CompareTag("Player"))
        return;
    // Leaving drops the progress, whereas pressing the pointer down merely pauses it in Update: a
    // fill of 0.6 stays 0.6 until the pointer is up again.
    isFilling = false;
    fill = 0.0f;
    if (engine::Image* ring = progressImage.Get())
        ring->SetFillAmount(0.0f);
}

void BuilderAd::Update()
{
    if (!isFilling || !PointerIsUp())
        return;
    fill += GetWorld().DeltaTime();
    if (engine::Image* ring = progressImage.Get())
        ring->SetFillAmount(fill);
    if (fill < 1.0f)
        return;
    // From here fill stays at 1 or more, so a flag left set would pay again on a further Update.
    isFilling = false;
    if (AudioManager* audio = AudioManager::Instance.Get(); audio != nullptr && audio->lowAudioSource != nullptr)
        audio->lowAudioSource->PlayOneShot(audio->openPosition);
    if (const GameManager* hub = GameManager::Instance.Get(); hub != nullptr && hub->createBlockVFX.IsSet())
        (void)engine::Instantiate(GetWorld(), hub->createBlockVFX, nullptr,
            GetObject().Position() + engine::Vec3 { 0, 2, 0 }, engine::Quat::Identity());
    if (IAd* reward = ParentReward(GetObject()))
        reward->RewardAction();
    GetWorld().Destroy(GetObject());
}

void BuilderBooster::Describe(engine::ComponentType<BuilderBooster>& type)
{
    (void)type;
}

void BuilderBooster::OnDisable()
{
    isArmed = false;
}

void BuilderBooster::OnTriggerEnter(engine::Collider& other)
{
    if (other.GetObject().CompareTag("Player"))
        isArmed = true;
}

void BuilderBooster::OnTriggerExit(engine::Collider& other)
{
    if (other.GetObject().CompareTag("Player"))
        isArmed = false;
}

void BuilderBooster::Update()
{
    if (!isArmed || !PointerIsUp())
        return;
    // Disarmed before paying, so one entry pays once and the next payout needs a new trigger
    // entry.
    isArmed = false;
    if (IAd* reward = ParentReward(GetObject()))
        reward->RewardAction();
}

} // namespace game
