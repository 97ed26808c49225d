/*
 * Flies handed-over trash into the bin and runs its cycle of filling and disposal. TakeTrash
 * counts pieces; the one that arrives when a limited bin is already at capacity triggers TurnFull,
 * after which Update runs the disposal time and calls Empty, and counting starts again from zero.
 * isFull decides who drives the bar: ShowFill while the bin fills, Update while it disposes.
 * Trigger contacts open and close the lid, and a capacity upgrade redraws the fill through an
 * event.
 */
#include "cleaning/TrashBinManager.h"

#include <algorithm>

#include "cleaning/Assistant.h"
#include "cleaning/TrashPools.h"
#include "core/ClampedMath.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/PoolManager.h"
#include "core/RemoteConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/services/Services.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "floor/stacks/Trash.h"
#include "live/tutorial/TutorialManager.h"
#include "upgrades/TrashBinsUpgradeManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TrashBinManager);

namespace {

// World and scene id together tell whose bins these are; the id alone could match a scene of
// another world.
struct BinList {
    std::vector<engine::Ref<TrashBinManager>> bins;
    const engine::World* world = nullptr;
    int sceneId = 0;
};

BinList& List()
{
    static BinList list;
    return list;
}

constexpr float kLidOpen = -85.0f;
constexpr float kLidSeconds = 0.2f;
constexpr float kBarRedSeconds = 1.0f;
constexpr float kPipeEnd = -0.5f;
constexpr float kPipeLoopSeconds = 2.0f;
// Saved by the tutorial once its trash-bin upgrade hint has been done.
constexpr std::string_view kUpgradeTutDoneKey = "TUT_TBUP";

// The tutorial shows its trash-bin upgrade hand where it has one; a tutorial without that hint shows nothing.
template <typename T>
void AskForUpgradeHint(T* tutorial)
{
    // The check is made at compile time and depends on T, which is why this is a template: in a
    // plain function the call would have to compile even for a tutorial type without the method.
    if constexpr (requires { tutorial->ShowTrashBinUpgradeTut(); }) {
        if (tutorial != nullptr)
            tutorial->ShowTrashBinUpgradeTut();
    } else {
        (void)tutorial;
    }
}

} // namespace

void TrashBinManager::Describe(engine::ComponentType<TrashBinManager>& type)
{
    type.Field("zoneName", &TrashBinManager::zoneName)
        .Field("trashDestination", &TrashBinManager::trashDestination)
        .Field("hasUnlimitedCapacity", &TrashBinManager::hasUnlimitedCapacity)
        .Field("extraCapacity", &TrashBinManager::extraCapacity)
        .Field("trashBinLid", &TrashBinManager::trashBinLid)
        .Field("limitedTrash", &TrashBinManager::limitedTrash)
        .Field("capacityBarImage", &TrashBinManager::capacityBarImage)
        .Field("anim", &TrashBinManager::anim)
        .Field("smokeVFX", &TrashBinManager::smokeVFX)
        .Field("fullImage", &TrashBinManager::fullImage)
        .Field("pipeRenderer1", &TrashBinManager::pipeRenderer1)
        .Field("pipeRenderer2", &TrashBinManager::pipeRenderer2);
    // TurnFull passes the same name to Invoke; rename both together.
    type.Method("ShowUpgradeTut", &TrashBinManager::ShowUpgradeTut);
}

std::vector<engine::Ref<TrashBinManager>>& TrashBinManager::AllTrashBins()
{
    // The list belongs to one scene of one world: any other scene starts a new one.
    BinList& list = List();
    const engine::World* world = engine::World::Current();
    const int sceneId = world != nullptr ? world->ActiveScene().id : 0;
    // The list is emptied lazily, on the first call after a scene change. It stays the same
    // vector, so a reference a caller kept from before then shows the new scene's bins.
    if (list.world != world || list.sceneId != sceneId) {
        list.bins.clear();
        list.world = world;
        list.sceneId = sceneId;
    }
    return list.bins;
}

void TrashBinManager::Awake()
{
    if (const engine::Object* lid = trashBinLid.Get()) {
        const engine::Vec3 e = lid->LocalEulerAngles();
        // Brings a negative angle into the positive turn, for example -90 to 270. TurnLid reuses y
        // and z from here, so the lid keeps its own heading and only x changes.
        auto positive = [](float a) { return a < 0.0f ? a + 360.0f : a; };
        curretAngle = { positive(e.x), positive(e.y), positive(e.z) };
    }
    if (engine::Object* display = limitedTrash.Get())
        display->SetActive(IsLimited());
    if (engine::Image* bar = capacityBarImage.Get()) {
        bar->fillAmount = 0.0f;
        originalCapacityBarColor = bar->GetColor();
    }
    SetPipes(kPipeRest);
    if (engine::Image* sign = fullImage.Get())
        sign->GetObject().SetActive(false);
}

void TrashBinManager::OnEnable()
{
    SubscribeTrack();
}

void TrashBinManager::OnDisable()
{
    // The handler holds a plain pointer to this bin, so it must not outlast the enabled state. The
    // flag is cleared even when the track is already gone, so that the next OnEnable can subscribe
    // again.
    if (TrashBinsUpgradeManager* track = TrashBinsUpgradeManager::Instance.Get(); track != nullptr && isSubscribed)
        track->UpgradeCapacityEvent.Unsubscribe(capacitySubscription);
    isSubscribed = false;
}

void TrashBinManager::SubscribeTrack()
{
    // At scene load the track may wake after the bin: Start tries again.
    TrashBinsUpgradeManager* track = TrashBinsUpgradeManager::Instance.Get();
    // Both OnEnable and Start come through here; the flag keeps a second call from adding a second
    // handler.
    if (track == nullptr || isSubscribed)
        return;
    capacitySubscription = Subscribe(track->UpgradeCapacityEvent, [this] { ShowFill(); });
    isSubscribed = true;
}

void TrashBinManager::Start()
{
    SubscribeTrack();
    // Room for the day up front. Every carrier may stand here at once (each cleaner of the scene, hired or not yet,
    // and the player's two stacks), and each has a piece in the air for every hand-over interval of a flight; a
    // piece in the air is a child of the bin.
    const size_t carriers = GetWorld().FindAll<Assistant>(true).size() + 2;
    // The cast drops the fraction and the 1 adds the piece launched at time zero: a flight lasting
    // 4.5 intervals has 4 + 1 = 5 pieces in the air per carrier.
    const size_t inFlight = static_cast<size_t>(GameManager::MoveObjectsDuration / GameManager::MoveObjectsInterval) + 1;
    workers.reserve(carriers);
    GetObject().ReserveChildren(GetObject().ChildCount() + carriers * inFlight);
    if (isListed)
        return;
    isListed = true;
    AllTrashBins().push_back(engine::Ref<TrashBinManager>(this));
    // For these five zones the remote value replaces the extraCapacity set in the scene; any other
    // zone keeps the scene's value.
    switch (zoneName) {
    case ZoneName::Zone1:
        extraCapacity = RemoteConfigManager::TrashBinExtraCapacityForRest1Zone1();
        break;
    case ZoneName::Zone2:
        extraCapacity = RemoteConfigManager::TrashBinExtraCapacityForRest1Zone2();
        break;
    case ZoneName::Zone3:
        extraCapacity = RemoteConfigManager::TrashBinExtraCapacityForRest1Zone3();
        break;
    case ZoneName::Zone4:
        extraCapacity = RemoteConfigManager::TrashBinExtraCapacityForRest1Zone4();
        break;
    case ZoneName::Zone5:
        extraCapacity = RemoteConfigManager::TrashBinExtraCapacityForRest1Zone5();
        break;
    default:
        break;
    }
}

void TrashBinManager::Update()
{
    if (!isFull)
        return;
    disposeTimeCounter += engine::Time::deltaTime();
    // Read anew each frame, so an upgrade during disposal counts at once: 4 s into a 10 s disposal
    // the bar shows 0.6, and if the time drops to 5 s it shows 0.2. A time of zero or less skips
    // the division and empties the bin in this frame.
    const float disposeTime = DisposeTime();
    SetBar(disposeTime > 0.0f ? 1.0f - disposeTimeCounter / disposeTime : 0.0f);
    if (disposeTimeCounter >= disposeTime)
        Empty();
}

bool TrashBinManager::IsLimited() const
{
    return RemoteConfigManager::IsLimitedTrashBinActive() && !hasUnlimitedCapacity;
}

int TrashBinManager::Capacity() const
{
    // Without the track in the scene its first level holds.
    const TrashBinsUpgradeManager* track = TrashBinsUpgradeManager::Instance.Get();
    const int tracked = track != nullptr ? track->Capacity() : RemoteConfigManager::TrashBinInitialCapacity();
    // The sum cannot go below zero: an extra of -30 on a tracked 20 gives 0, not -10. With
    // capacity 0 a limited bin turns full on its first piece.
    return std::max(0, ClampedAdd(extraCapacity, tracked));
}

float TrashBinManager::DisposeTime()
{
    const TrashBinsUpgradeManager* track = TrashBinsUpgradeManager::Instance.Get();
    return track != nullptr ? track->DisposeTime() : RemoteConfigManager::TrashBinInitialDisposeTime();
}

void TrashBinManager::TakeTrash(Trash& trash, GiverType giver)
{
    // Tested before this piece is counted, so with a capacity of 10 the tenth piece fills the bar
    // and the eleventh starts the disposal. No piece is refused: those given during disposal are
    // counted too, and Empty clears them with the rest.
    if (IsLimited() && !isFull && currentTrashCount >= Capacity())
        TurnFull();

    engine::Object& piece = trash.GetObject();
    piece.SetParent(&GetObject(), engine::Object::Keep::World);
    // The flight outlasts this call and the piece may be gone before it lands, so the callback
    // holds a Ref and checks it before giving the piece back to its pool.
    engine::Ref<Trash> ref(trash);
    engine::Tween::Jump(piece, DropPoint(), GameManager::JumpPower, GameManager::NumJump,
        GameManager::MoveObjectsDuration)
        .OnComplete([ref] {
            if (Trash* landed = ref.Get())
                TrashPools::Release(*landed);
        });

    if (EventManager* events = EventManager::Instance.Get()) {
        if (giver == GiverType::Player)
            ++events->PlayerTrashCount;
        else if (giver == GiverType::Cleaner)
            ++events->CleanerTrashCount;
    }
    // Counted at the hand-over, not at landing, so pieces still in the air already take up
    // capacity.
    ++currentTrashCount;
    ShowFill();
}

void TrashBinManager::ShowFill()
{
    // While full the bar shows the disposal countdown instead.
    if (isFull)
        return;
    const int capacity = Capacity();
    // The same count reads lower after an upgrade: 6 of 12 shows 0.5, 6 of 24 shows 0.25. Zero
    // capacity shows a full bar instead of dividing by zero.
    SetBar(capacity > 0 ? static_cast<float>(currentTrashCount) / static_cast<float>(capacity) : 1.0f);
}

void TrashBinManager::ShowUpgradeTut()
{
    AskForUpgradeHint(TutorialManager::Instance.Get());
}

// For objects that are not trash: same flight as in TakeTrash, but nothing is counted, the bar
// stays as it is, and the object goes back to PoolManager instead of TrashPools.
void TrashBinManager::TakeAndDestroy(engine::Object& obj)
{
    obj.SetParent(&GetObject(), engine::Object::Keep::World);
    engine::Ref<engine::Object> ref(obj);
    engine::Tween::Jump(obj, DropPoint(), GameManager::JumpPower, GameManager::NumJump,
        GameManager::MoveObjectsDuration)
        .OnComplete([ref] {
            if (engine::Object* landed = ref.Get())
                PoolManager::Release(*landed);
        });
}

engine::Vec3 TrashBinManager::DropPoint() const
{
    const engine::Object* destination = trashDestination.Get();
    return destination != nullptr ? destination->Position() : GetObject().Position();
}

// Expects a bin that is not yet full, which TakeTrash checks. The lid shuts even with carriers
// still standing at the bin.
void TrashBinManager::TurnFull()
{
    isFull = true;
    disposeTimeCounter = 0.0f;
    TurnLid(0.0f);
    // Each pipe runs from the rest value down to the end and starts again, for as long as the bin is full.
    engine::Ref<TrashBinManager> self(this);
    auto pipeLoop = [this, self](int pipe) {
        return engine::Tween::Value(*this, kPipeRest, kPipeEnd, kPipeLoopSeconds, [self, pipe](float value) {
            if (TrashBinManager* bin = self.Get())
                bin->SetPipe(pipe, value);
        }).SetLoops(-1, engine::LoopType::Restart);
    };
    // The old loops have no end of their own; replacing their handles without killing them would
    // leave them writing pipe positions with nothing left to stop them.
    tw1.Kill();
    tw2.Kill();
    tw1 = pipeLoop(0);
    tw2 = pipeLoop(1);
    if (engine::Animator* a = anim.Get())
        a->SetBool("Scale", true);
    if (engine::ParticleSystem* smoke = smokeVFX.Get())
        smoke->Play();
    if (engine::Image* bar = capacityBarImage.Get()) {
        engine::Ref<engine::Image> barRef(*bar);
        // Blends from the colour shown now to opaque red. Halfway, (0.2, 0.8, 0.4, 0.5) has become
        // (0.6, 0.4, 0.2, 0.75).
        const engine::Color from = bar->GetColor();
        engine::Tween::Value(*this, 0.0f, 1.0f, kBarRedSeconds, [barRef, from](float t) {
            if (engine::Image* b = barRef.Get())
                b->SetColor({ from.r + (1.0f - from.r) * t, from.g * (1.0f - t), from.b * (1.0f - t),
                    from.a + (1.0f - from.a) * t });
        });
    }
    // Asked at each filling, so the hint is scheduled again until the saved key is no longer 0.
    if (TutorialManager::Instance.Get() != nullptr
        && engine::Services::GetPrefs().GetInt(kUpgradeTutDoneKey, 0) == 0)
        Invoke("ShowUpgradeTut", kUpgradeTutDelay, [this] { ShowUpgradeTut(); });
}

// Leaves the bar's fill alone: Update has just set it to 0, since the counter has reached the
// disposal time.
void TrashBinManager::Empty()
{
    currentTrashCount = 0;
    isFull = false;
    disposeTimeCounter = 0.0f;
    // The pipes stop; the next filling starts them afresh.
    tw1.Kill();
    tw2.Kill();
    if (engine::Animator* a = anim.Get())
        a->SetBool("Scale", false);
    if (engine::ParticleSystem* smoke = smokeVFX.Get())
        smoke->Stop();
    // Has to follow the two kills, or a running loop could overwrite the rest position.
    SetPipes(kPipeRest);
    // Stops the blend to red, which a disposal shorter than kBarRedSeconds would leave running; it
    // would then paint over the original colour restored below.
    if (capacityBarImage.Get() != nullptr)
        engine::Tween::Kill(engine::Ref<engine::Component>(*this));
    if (engine::Image* bar = capacityBarImage.Get())
        bar->SetColor(originalCapacityBarColor);
}

void TrashBinManager::SetPipes(float position)
{
    SetPipe(0, position);
    SetPipe(1, position);
}

void TrashBinManager::SetPipe(int pipe, float position)
{
    // The engine's materials hold a colour only, so the value of each pipe's own material is kept here.
    pipePosition[pipe == 0 ? 0 : 1] = position;
}

void TrashBinManager::TurnLid(float angle)
{
    lidAngle = angle;
    engine::Tween::LocalRotate(trashBinLid, engine::Vec3 { angle, curretAngle.y, curretAngle.z }, kLidSeconds);
}

void TrashBinManager::SetBar(float fill)
{
    if (engine::Image* bar = capacityBarImage.Get())
        bar->fillAmount = std::clamp(fill, 0.0f, 1.0f);
}

void TrashBinManager::OnTriggerEnter(engine::Collider& other)
{
    engine::Ref<engine::Collider> ref(other);
    // A carrier is listed once, and also while the bin is full and the lid stays shut, so that the
    // list is right once the bin has emptied.
    if (std::find(workers.begin(), workers.end(), ref) == workers.end())
        workers.push_back(ref);
    if (!isFull)
        TurnLid(kLidOpen);
}

void TrashBinManager::OnTriggerExit(engine::Collider& other)
{
    std::erase(workers, engine::Ref<engine::Collider>(other));
    // Drops carriers whose collider no longer exists; one left behind would keep the list from
    // becoming empty and the lid from closing.
    std::erase_if(workers, [](const engine::Ref<engine::Collider>& w) { return w.Get() == nullptr; });
    if (workers.empty())
        TurnLid(0.0f);
}

} // namespace game
