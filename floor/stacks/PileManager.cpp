/*
 * Collects trash pieces into a ball that swells with each one, and unloads it while the object
 * stands in a receiver's volume. TakeTrash fills trashStack and moves the centre; entering a
 * "TakeObject" volume starts the GiveTrash routine, which drains the same list from its newest
 * end, and leaving stops it. Capacity comes from the upgrade component when one is set, else from
 * remote configuration. Separate switches swap the vacuum models and raise the collecting level.
 */
#include "floor/stacks/PileManager.h"

#include <cmath>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/RemoteConfigManager.h"
#include "core/UIManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "floor/stacks/Trash.h"
#include "upgrades/UpgradeManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PileManager);

namespace {

constexpr float kGiveSeconds = 0.02f;
// Ten pieces per 0.02 s tick gives at most about 500 pieces a second.
constexpr int kPiecesPerTick = 10;

void ShowObjectOf(const engine::Ref<engine::Collider>& ref, bool shown)
{
    if (engine::Collider* c = ref.Get())
        c->GetObject().SetActive(shown);
}

void Show(const engine::Ref<engine::Object>& ref, bool shown)
{
    if (engine::Object* o = ref.Get())
        o->SetActive(shown);
}

// Spawns the hub's block effect at the model and plays the upgrade sound. The sound does not
// depend on the effect: it is requested even when the model, the hub or the prefab is missing.
void PlayUpgradeEffect(const engine::Ref<engine::Object>& model)
{
    engine::Object* at = model.Get();
    GameManager* hub = GameManager::Instance.Get();
    if (at != nullptr && hub != nullptr && hub->createBlockVFX.IsSet()) {
        if (engine::Object* effect = engine::Instantiate(at->GetWorld(), hub->createBlockVFX, at)) {
            effect->SetLocalPosition({});
            effect->SetLocalScale(effect->LocalScale() * 2.5f);
            // Detached with its world pose kept, so the effect no longer follows the model that
            // served to place it.
            effect->SetParent(nullptr, engine::Object::Keep::World);
        }
    }
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->upgradeVac);
}

} // namespace

void PileManager::Describe(engine::ComponentType<PileManager>& type)
{
    type.Field("stackParent", &PileManager::stackParent)
        .Field("stackCellSize", &PileManager::stackCellSize)
        .Field("pileScaleFactorC", &PileManager::pileScaleFactorC)
        .Field("maxCanvas", &PileManager::maxCanvas)
        .Field("upgradeManager", &PileManager::upgradeManager)
        .Field("vac1Collider", &PileManager::vac1Collider)
        .Field("vac2Collider", &PileManager::vac2Collider)
        .Field("vac3Collider", &PileManager::vac3Collider)
        .Field("vacuumeModel1", &PileManager::vacuumeModel1)
        .Field("vacuumeModel2", &PileManager::vacuumeModel2)
        .Field("vacuumeModel3", &PileManager::vacuumeModel3)
        .Field("cloud1", &PileManager::cloud1)
        .Field("cloud2", &PileManager::cloud2);
    type.Method("EnableVac2", &PileManager::EnableVac2).Method("EnableVac3", &PileManager::EnableVac3);
}

void PileManager::Awake()
{
    ballCollider = engine::Ref<engine::SphereCollider>(GetComponent<engine::SphereCollider>());
    trashStack.clear();
    collectingLevel = TrashLevel::Level1;
}

void PileManager::Start()
{
    const GameManager* hub = GameManager::Instance.Get();
    if (hub != nullptr && !hub->CurrentAreaDirtyIsDone) {
        ShowObjectOf(vac1Collider, true);
        Show(vacuumeModel1, true);
    }
}

void PileManager::Update()
{
    if (engine::Time::frameCount() % 10 != 0)
        return;
    if (engine::Canvas* sign = maxCanvas.Get())
        sign->GetObject().SetActive(GetCurrentStackCount() == StackCount());
}

int PileManager::StackCount() const
{
    const UpgradeManager* upgrades = upgradeManager.Get();
    // Without an upgrade component the count is the base plus one upgrade step.
    return upgrades != nullptr ? upgrades->StackCount()
                               : RemoteConfigManager::PlayerBaseStack() + RemoteConfigManager::PlayerUpgradeStackFactor();
}

int PileManager::GetCapacity() const
{
    return StackCount();
}

void PileManager::TakeTrash(Trash& trash, GiverType giver)
{
    (void)giver;
    engine::Object* centre = stackParent.Get();
    if (centre == nullptr)
        centre = &GetObject();
    const engine::Vec3 direction = engine::Random::OnUnitSphere();
    // Taken before the push_back because the distance uses the old count and the growth below the
    // new one. For the tenth piece this is 9, so it lands 0.05 x 3 = 0.15 from the centre.
    const int before = GetCurrentStackCount();
    trashStack.push_back(engine::Ref<Trash>(trash));
    engine::Object& piece = trash.GetObject();
    // Keeping the world pose lets the jump start from where the piece is now.
    piece.SetParent(centre, engine::Object::Keep::World);
    engine::Tween::LocalJump(piece, direction * (stackCellSize * std::sqrt(static_cast<float>(before))),
        GameManager::JumpPower, GameManager::NumJump, GameManager::MoveObjectsDuration);
    // The steps add up from piece to piece. The fourth gives 0.00005 x 2 = 0.0001, moving the
    // centre back by that and widening the radius by 0.00002.
    pileScaleFactor = pileScaleFactorC * std::sqrt(static_cast<float>(before + 1));
    engine::Vec3 local = centre->LocalPosition();
    local.z -= pileScaleFactor;
    centre->SetLocalPosition(local);
    if (engine::SphereCollider* ball = ballCollider.Get())
        ball->SetRadius(ball->Radius() + pileScaleFactor / 5.0f);
}

void PileManager::OnTriggerEnter(engine::Collider& other)
{
    if (!other.CompareTag("TakeObject"))
        return;
    // Ends the loop of an earlier volume; otherwise two loops would drain the stack at once, both
    // into the newest receiver.
    StopAllRoutines();
    objectTaker = engine::Ref<ITrashTaker>(other.GetObject().GetComponent<ITrashTaker>());
    StartRoutine(GiveTrash());
}

void PileManager::OnTriggerExit(engine::Collider& other)
{
    if (other.CompareTag("TakeObject"))
        StopAllRoutines();
}

engine::Routine PileManager::GiveTrash()
{
    while (true) {
        // Looked up again on each tick, since the receiver may be destroyed during the wait; with
        // none the pieces stay on the stack.
        ITrashTaker* receiver = objectTaker.Get();
        if (!trashStack.empty() && receiver != nullptr) {
            for (int i = 0; i < kPiecesPerTick && !trashStack.empty(); ++i) {
                Trash* piece = trashStack.back().Get();
                trashStack.pop_back();
                // A piece destroyed elsewhere is dropped silently but still uses up one of the ten
                // turns.
                if (piece != nullptr)
                    receiver->TakeTrash(*piece, GiverType::Player);
            }
            // One sound per tick, however many pieces went over.
            if (AudioManager* audio = AudioManager::Instance.Get())
                audio->PlayDropTrash();
        }
        co_await engine::WaitSeconds(kGiveSeconds);
    }
}

void PileManager::EnableVac2()
{
    collectingLevel = TrashLevel::Level2;
    ShowObjectOf(vac1Collider, false);
    Show(vacuumeModel1, false);
    ShowObjectOf(vac2Collider, true);
    Show(vacuumeModel2, true);
    PlayUpgradeEffect(vacuumeModel2);
}

void PileManager::EnableVac3()
{
    collectingLevel = TrashLevel::Level3;
    ShowObjectOf(vac1Collider, false);
    Show(vacuumeModel1, false);
    Show(vacuumeModel2, false);
    ShowObjectOf(vac3Collider, true);
    Show(vacuumeModel3, true);
    PlayUpgradeEffect(vacuumeModel3);
    if (engine::ParticleSystem* cloud = cloud1.Get())
        cloud->Stop();
    if (engine::ParticleSystem* cloud = cloud2.Get())
        cloud->Stop();
}

void PileManager::TakeCollectableMoney(engine::Object& obj)
{
    (void)obj;
    // The object itself is left alone here; without a hub no coin is credited.
    GameManager* hub = GameManager::Instance.Get();
    if (hub == nullptr)
        return;
    hub->SetCoinAmount(hub->CoinAmount() + static_cast<double>(GameManager::MoneyValue));
    if (UIManager* hud = UIManager::Instance.Get())
        hud->UIMoneyEffect(1);
    hub->SaveCoinAmount();
}

} // namespace game
