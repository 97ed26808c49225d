/*
 * Drives the bot, blinks its light and clears dust around it with a single painter. ActiveBot
 * controls a run: it switches the brushes through ActiveRotators, then starts PatrolRoutine, which
 * picks destinations and blinks, or sends the bot home. ActiveRotators also works alone, for
 * brushes without driving. While the painter is active, FixedUpdate carries it along with the bot
 * and steps it. Between OnEnable and OnDisable the upgrade track's events set the agent's speed
 * and the brush radius.
 */
#include "cleaning/CleanBot.h"

#include "cleaning/DustyFloorManager.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavArea.h"
#include "floor/blocks/Block.h"
#include "floor/blocks/BlockManager.h"
#include "floor/customers/Station.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "upgrades/CleanBotUpgradeManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CleanBot);

void CleanBot::Describe(engine::ComponentType<CleanBot>& type)
{
    type.Field("defaultRange", &CleanBot::defaultRange).Field("body", &CleanBot::body).Field("soapVFX", &CleanBot::soapVFX);
    type.Method("ActiveRotators", &CleanBot::ActiveRotators).Method("ActiveBot", &CleanBot::ActiveBot);
}

namespace {

constexpr engine::Color kLightOff { 0, 0, 0, 1 };
constexpr size_t kLightSlot = 1;

} // namespace

void CleanBot::Awake()
{
    SetBotColliderEnabled(false);
    // The place where the bot is created serves as its home: ActiveBot(false) drives back here.
    originalPosition = GetObject().Position();
    // The light's own colour has to be read before SetLight blackens it below; read later, both
    // halves of the blink would be black.
    if (const engine::MeshRenderer* renderer = body.Get()) {
        if (const engine::Material* light = renderer->MaterialAt(kLightSlot))
            originalLEDColor = light->color;
    }
    SetLight(kLightOff);
}

engine::BoxCollider* CleanBot::BotCollider() const
{
    return GetObject().GetComponent<engine::BoxCollider>();
}

void CleanBot::SetBotColliderEnabled(bool isEnabled)
{
    if (engine::BoxCollider* own = BotCollider())
        own->SetEnabled(isEnabled);
}

void CleanBot::SetLight(engine::Color colour)
{
    engine::MeshRenderer* renderer = body.Get();
    if (renderer == nullptr)
        return;
    engine::Material light;
    // Starts from a copy of the current material, so that only the colour changes and its other
    // properties are kept.
    if (const engine::Material* current = renderer->MaterialAt(kLightSlot))
        light = *current;
    light.color = colour;
    renderer->SetMaterial(kLightSlot, light);
}

engine::Color CleanBot::LightColor() const
{
    const engine::MeshRenderer* renderer = body.Get();
    const engine::Material* light = renderer != nullptr ? renderer->MaterialAt(kLightSlot) : nullptr;
    return light != nullptr ? light->color : kLightOff;
}

void CleanBot::OnTriggerEnter(engine::Collider& other)
{
    if (!other.GetObject().CompareTag("Carpet"))
        return;
    if (engine::ParticleSystem* soap = soapVFX.Get())
        soap->Play();
}

void CleanBot::OnTriggerExit(engine::Collider& other)
{
    if (!other.GetObject().CompareTag("Carpet"))
        return;
    if (engine::ParticleSystem* soap = soapVFX.Get())
        soap->Stop();
}

// The track's events are followed whenever the bot is enabled, so a bot hidden and shown again still takes the
// upgrades bought meanwhile.
void CleanBot::OnEnable()
{
    CleanBotUpgradeManager* track = CleanBotUpgradeManager::Instance.Get();
    // Without a track isSubscribed stays false, so a later enable tries again; when it is already
    // true, a second pair of handlers is avoided.
    if (track == nullptr || isSubscribed)
        return;
    speedSubscription = Subscribe(track->UpgradeSpeedEvent, [this] { OnUpgradeSpeed(); });
    rangeSubscription = Subscribe(track->UpgradeRangeEvent, [this] { OnUpgradeRange(); });
    isSubscribed = true;
    OnUpgradeSpeed();
    OnUpgradeRange();
}

void CleanBot::OnDisable()
{
    if (!isSubscribed)
        return;
    // Cleared even when the track is gone, so the next OnEnable subscribes to the track that
    // exists then.
    isSubscribed = false;
    if (CleanBotUpgradeManager* track = CleanBotUpgradeManager::Instance.Get()) {
        track->UpgradeSpeedEvent.Unsubscribe(speedSubscription);
        track->UpgradeRangeEvent.Unsubscribe(rangeSubscription);
    }
}

float CleanBot::AgentSpeed() const
{
    const engine::NavAgent* agent = GetObject().GetComponent<engine::NavAgent>();
    return agent != nullptr ? agent->speed : 0.0f;
}

void CleanBot::OnUpgradeSpeed()
{
    const CleanBotUpgradeManager* track = CleanBotUpgradeManager::Instance.Get();
    engine::NavAgent* agent = GetObject().GetComponent<engine::NavAgent>();
    if (track != nullptr && agent != nullptr)
        agent->speed = track->AutoSpeed();
}

void CleanBot::OnUpgradeRange()
{
    if (const CleanBotUpgradeManager* track = CleanBotUpgradeManager::Instance.Get())
        cleanCollider.brush.radius = track->Range();
}

bool CleanBot::HasReachedToDestination() const
{
    const engine::NavAgent* agent = GetObject().GetComponent<engine::NavAgent>();
    // A bot without an agent counts as arrived. With a stopping distance of 0.5 the limit is 1.5:
    // 1.4 left is arrived, 1.6 is not.
    return agent == nullptr || agent->RemainingDistance() <= agent->stoppingDistance + 1.0f;
}

void CleanBot::SetRandomDestination()
{
    const BlockManager* blocks = BlockManager::Instance.Get();
    engine::NavAgent* agent = GetObject().GetComponent<engine::NavAgent>();
    // This and the later early returns leave the agent's path as it is. During a run,
    // PatrolRoutine asks again a second later if the bot still counts as arrived. The test for
    // zero blocks also keeps the random range below from being empty.
    if (blocks == nullptr || agent == nullptr || !agent->IsEnabled() || blocks->UnlockedBlocksCount() == 0)
        return;
    const int index = engine::Random::Range(0, blocks->UnlockedBlocksCount());
    const Block* block = blocks->UnlockedBlocks()[static_cast<size_t>(index)].Get();
    if (block == nullptr)
        return;
    const Station* station = block->GetObject().GetComponentInChildren<Station>(true);
    const engine::Object* spot = station != nullptr ? station->assistantDestination.Get() : nullptr;
    if (spot == nullptr)
        return;
    engine::Vec3 hit;
    // The agent is sent to the sampled point on the nav area, not to the spot itself; if no point
    // is found, the old path stays.
    if (engine::NavArea::SamplePosition(spot->Position(), 10000.0f, hit))
        (void)agent->SetDestination(hit);
}

engine::Routine CleanBot::PatrolRoutine()
{
    // Asked for before the loop because a bot restarted on its way home still has a path, and
    // would otherwise finish that drive before patrolling.
    SetRandomDestination();
    for (;;) {
        if (HasReachedToDestination())
            SetRandomDestination();
        // `odd` flips at each tick, so a full blink takes two seconds. It is a member and keeps
        // its value between runs, so a run can begin with either colour.
        SetLight(odd ? originalLEDColor : kLightOff);
        odd = !odd;
        co_await engine::WaitSeconds(1.0);
    }
}

void CleanBot::ActiveBot(bool active)
{
    isRunning = active;
    ActiveRotators(active);
    // An old patrol is stopped whichever way the switch goes. Left running, it would flip the
    // light alongside a new patrol, or send a bot on its way home off to another block.
    if (routine) {
        StopRoutine(routine);
        routine = {};
    }
    if (active) {
        routine = StartRoutine(PatrolRoutine());
    } else {
        if (engine::NavAgent* agent = GetObject().GetComponent<engine::NavAgent>(); agent != nullptr && agent->IsEnabled())
            (void)agent->SetDestination(originalPosition);
        SetLight(kLightOff);
    }
}

void CleanBot::ActiveRotators(bool isActive)
{
    // The targets are gathered afresh at each start, so no layer is added twice and a stopped
    // painter holds none. A dust layer created during a run is picked up at the next start.
    cleanCollider.ClearTargets();
    if (isActive) {
        if (const DustyFloorManager* dust = DustyFloorManager::Instance.Get()) {
            for (size_t i = 0; i < dust->dustyFloors.size(); ++i) {
                if (engine::PaintLayer* layer = dust->PaintableTexture(i))
                    cleanCollider.AddTarget(*layer);
            }
        }
    }
    cleanCollider.brush.op = engine::PaintOp::Clear;
    cleanCollider.brush.channel = "alpha";
    cleanCollider.SetActive(isActive);
}

void CleanBot::FixedUpdate()
{
    if (!cleanCollider.IsActive())
        return;
    const CleanBotUpgradeManager* track = CleanBotUpgradeManager::Instance.Get();
    // Read again at each step, so the radius follows the track during a run, and defaultRange
    // applies when there is none.
    cleanCollider.brush.radius = track != nullptr ? track->Range() : defaultRange;
    // The painter moves before it steps; the other way round, the stroke would land where the bot
    // was one step earlier.
    cleanCollider.MoveTo(GetObject().Position());
    cleanCollider.Step();
}

} // namespace game
