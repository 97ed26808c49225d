/*
 * Runs the mess at one table: while active it throws trash pieces around, it hands them to
 * carriers in its trigger, and it lets a worker wash the table once the trash is gone. Update
 * drives the throwing, the washing and a sparser housekeeping pass, while the HandOver routine
 * runs beside it from Start on. They meet in trashStack, the landed pieces, filled when a jump
 * ends and drained by HandOver. isDusty means the table can be washed now, IsWashed that no wash
 * is due; MakeClean settles both at the end of a wash.
 */
#include "cleaning/TrashGenerator.h"

#include <algorithm>
#include <limits>

#include "cleaning/Assistant.h"
#include "cleaning/TrashPools.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/PoolManager.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "floor/blocks/Block.h"
#include "floor/money/FeverModeHandler.h"
#include "floor/customers/GeneralCustomerIntract.h"
#include "floor/customers/Station.h"
#include "floor/stacks/Trash.h"
#include "floor/vip/UpgradableTable.h"
#include "live/missions/QuestManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TrashGenerator);

namespace {

constexpr float kIdleWait = 0.2f;
constexpr float kCleanSoundDelay = 0.2f;
constexpr float kChairTurnSeconds = 0.2f;
// Counted in frames, not seconds: at 60 frames a second the pass runs six times a second.
constexpr int kHousekeepingFrames = 10;

} // namespace

void TrashGenerator::Describe(engine::ComponentType<TrashGenerator>& type)
{
    type.Field("range", &TrashGenerator::range)
        .Field("minRange", &TrashGenerator::minRange)
        .Field("interval", &TrashGenerator::interval)
        .Field("overrideInterval", &TrashGenerator::overrideInterval)
        .Field("washingBox", &TrashGenerator::washingBox)
        .Field("sponge", &TrashGenerator::sponge)
        .Field("washingProgress", &TrashGenerator::washingProgress)
        .Field("dirtySign", &TrashGenerator::dirtySign)
        .Field("cleanVFX", &TrashGenerator::cleanVFX)
        .Field("washingVFX", &TrashGenerator::washingVFX)
        .Field("dirtyPlanes", &TrashGenerator::dirtyPlanes)
        .Field("changeDirtyPlaneOffset", &TrashGenerator::changeDirtyPlaneOffset)
        .Field("immediateWashing", &TrashGenerator::immediateWashing)
        .Field("trashParent", &TrashGenerator::trashParent);
    type.Method("MakeClean", &TrashGenerator::MakeClean);
    type.Method("MakeDusty", &TrashGenerator::MakeDusty);
    type.Method("ClearTrash", &TrashGenerator::ClearTrash);
}

void TrashGenerator::Awake()
{
    block = engine::Ref<Block>(GetObject().GetComponentInParent<Block>());
    thisCollider = engine::Ref<engine::Collider>(GetObject().GetComponent<engine::Collider>());
    // Stands until a worker takes the washing place and brings its own time.
    washingTime = 5.0f;
    IsWashed = true;
    SetStainAlpha(0.0f);
}

void TrashGenerator::Start()
{
    const GameManager* game = GameManager::Instance.Get();
    // The base is the interval for a single seat, so more seats mean more trash: 8 s shared by 4
    // seats gives a piece every 2 s.
    const float base = overrideInterval ? interval : (game != nullptr ? game->trashGeneratorInterval : 1.0f);
    const Block* holder = block.Get();
    const int seats = holder != nullptr ? holder->CustomerCapacity() : 0;
    // Without seats nobody eats here: the table never throws (rather than dividing by zero).
    intervalValue = seats > 0 ? base / static_cast<float>(seats) : std::numeric_limits<float>::infinity();
    CalculateIntervalValue();
    // Room for the day up front: the pieces a table holds at most, and every carrier that may stand here at once
    // (each cleaner of the scene, hired or not yet, the player's back stack and front pile).
    trashStack.reserve(TrashCapacity);
    const size_t carriers = GetWorld().FindAll<Assistant>(true).size() + 2;
    objectTakers.reserve(carriers);
    takerSnapshot.reserve(carriers);
    StartRoutine(HandOver());
}

void TrashGenerator::Update()
{
    // The timer also runs while the table is inactive, so one that has rested longer than the
    // interval throws its first piece in the first frame after it becomes active.
    generatorTimer += engine::Time::deltaTime();
    if (isActive && generatorTimer > intervalValue) {
        generatorTimer = 0.0f;
        Throw();
        // Only the flag drops here; Active is not called, so the station keeps its customer state.
        // A piece joins trashStack on landing, so the one just thrown is not counted yet.
        if (static_cast<int>(trashStack.size()) >= TrashCapacity)
            isActive = false;
    }
    Washing();
    if (engine::Time::frameCount() % kHousekeepingFrames == 0)
        Housekeeping();
}

engine::Object& TrashGenerator::ThrowPoint() const
{
    engine::Object* parent = trashParent.Get();
    return parent != nullptr ? *parent : GetObject();
}

void TrashGenerator::Throw()
{
    engine::Vec2 d = engine::Random::InsideUnitCircle();
    d = d.Length() > 0.00001f ? d.Normalized() : engine::Vec2 {};
    if (static_cast<int>(trashStack.size()) >= TrashCapacity)
        return;
    const Block* holder = block.Get();
    const FoodType food = holder != nullptr ? holder->foodType : FoodType::Burger;
    const bool isVip = holder != nullptr && holder->isVIPTable;
    PoolManager::Pool<Trash>* pool = TrashPools::For(food, isVip);
    if (pool == nullptr)
        return;
    Trash* piece = PoolManager::Take(*pool);
    if (piece == nullptr)
        return;
    piece->foodtype = food;
    piece->isVIP = isVip;
    engine::Object& o = piece->GetObject();
    o.SetParent(&ThrowPoint(), engine::Object::Keep::Local);
    o.SetLocalPosition({});
    o.SetLocalEulerAngles({ 0.0f, engine::Random::Range(0.0f, 360.0f), 0.0f });
    // x and z draw their distances separately: with minRange 1, range 2 and d (0.6, 0.8), x falls
    // in 0.6 to 1.2 and z in 0.8 to 1.6. As d has length 1, the piece still lands 1 to 2 from the
    // throw point. A zero d lands on the point itself.
    const engine::Vec3 landing { d.x * engine::Random::Range(minRange, range), 0.0f,
        d.y * engine::Random::Range(minRange, range) };
    // The piece or the table may be gone before the jump ends, so the callback holds references
    // and looks both up on landing.
    engine::Ref<Trash> ref(*piece);
    engine::Ref<TrashGenerator> self(this);
    engine::Tween::LocalJump(o, landing, GameManager::JumpPower, GameManager::NumJump, GameManager::MoveObjectsDuration)
        .OnComplete([ref, self] {
            TrashGenerator* table = self.Get();
            Trash* landed = ref.Get();
            // A piece taken away (or the table cleared) while in the air no longer lies here.
            if (table != nullptr && landed != nullptr && landed->GetObject().IsChildOf(table->ThrowPoint()))
                table->trashStack.push_back(ref);
        });
}

// Gives away one piece per MoveObjectsInterval, the latest landed first, to the earliest listed
// taker that has room. With every taker full the piece stays, and the same check comes again after
// the interval.
engine::Routine TrashGenerator::HandOver()
{
    while (true) {
        std::erase_if(trashStack, [](const engine::Ref<Trash>& ref) { return ref.Get() == nullptr; });
        std::erase_if(objectTakers, [](const engine::Ref<ITrashTaker>& ref) { return ref.Get() == nullptr; });
        if (trashStack.empty() || objectTakers.empty()) {
            co_await engine::WaitSeconds(kIdleWait);
            co_await engine::WaitSeconds(GameManager::MoveObjectsInterval);
            continue;
        }
        // A snapshot: a taker may leave the volume (and the list) while it takes the piece. The loop ends at the
        // taker that takes, so nothing reads the snapshot after TakeTrash.
        takerSnapshot.assign(objectTakers.begin(), objectTakers.end());
        for (const engine::Ref<ITrashTaker>& ref : takerSnapshot) {
            ITrashTaker* taker = ref.Get();
            // A trash bin reports capacity 1 and count 0, so it passes this test at any time.
            if (taker != nullptr && taker->GetCurrentStackCount() < taker->GetCapacity()) {
                // Dead entries were erased above and nothing has suspended since, so the reference
                // still resolves. The piece leaves the stack before TakeTrash, so code run by the
                // taker sees the table without it.
                Trash* top = trashStack.back().Get();
                trashStack.pop_back();
                taker->TakeTrash(*top, GiverType::Other);
                break;
            }
        }
        co_await engine::WaitSeconds(GameManager::MoveObjectsInterval);
    }
}

// Gives a character up to two roles: every ITrashTaker may collect, but only one IWorker at a time
// washes. The washing place stays taken until its holder leaves or finishes.
void TrashGenerator::OnTriggerEnter(engine::Collider& other)
{
    if (other.CompareTag("StackFront"))
        return;
    engine::Object& character = other.GetObject();
    if (ITrashTaker* taker = character.GetComponent<ITrashTaker>()) {
        engine::Ref<ITrashTaker> ref(taker);
        // OnTriggerExit switches the collider off and on, which reports those present again; the
        // search keeps a taker from being listed twice.
        if (std::find(objectTakers.begin(), objectTakers.end(), ref) == objectTakers.end())
            objectTakers.push_back(ref);
    }
    if (collidedCharacter.Get() != nullptr)
        return;
    IWorker* worker = character.GetComponent<IWorker>();
    if (worker == nullptr)
        return;
    Assistant* cleaner = character.GetComponent<Assistant>();
    if (cleaner == nullptr)
        cleaner = character.GetComponentInParent<Assistant>();
    // Empty when the worker is no cleaner, which Washing, OnTriggerExit and PlayCleanSFX read as
    // the player.
    assistant = engine::Ref<Assistant>(cleaner);
    if (cleaner != nullptr) {
        // A cleaner on its way to another table only passes by.
        if (cleaner->targetBlock.Get() != block.Get() || block.Get() == nullptr)
            return;
        cleaner->StopAgent(true);
    }
    collidedCharacter = engine::Ref<engine::Collider>(other);
    washingTime = worker->GetWashingTime();
    washingTimeCounter = 0.0f;
    SetFill(0.0f);
}

void TrashGenerator::OnTriggerExit(engine::Collider& other)
{
    if (ITrashTaker* taker = other.GetObject().GetComponent<ITrashTaker>())
        std::erase(objectTakers, engine::Ref<ITrashTaker>(taker));
    if (collidedCharacter.Get() == &other) {
        // Read before the collider restarts, because a character reported anew can overwrite
        // assistant.
        const bool wasPlayer = assistant.Get() == nullptr;
        // Must come before the restart: OnTriggerEnter gives nobody the washing place while
        // collidedCharacter is set.
        ClearWasher();
        // Characters still standing here are reported again, so one of them can take over.
        if (engine::Collider* own = thisCollider.Get()) {
            own->SetEnabled(false);
            own->SetEnabled(true);
        }
        washingTimeCounter = 0.0f;
        SetFill(0.0f);
        if (engine::ParticleSystem* fx = washingVFX.Get())
            fx->Stop();
        if (engine::Object* s = sponge.Get())
            s->SetActive(false);
        if (wasPlayer && isWashingSoundOn) {
            isWashingSoundOn = false;
            if (AudioManager* audio = AudioManager::Instance.Get())
                audio->StopWashing();
        }
    }
    // Once the trash is gone, washing opens when somebody leaves the volume. With immediateWashing
    // set, Housekeeping opens it without that wait.
    const Block* holder = block.Get();
    if (holder != nullptr && !holder->IsBusy && trashStack.empty() && !IsWashed)
        MakeDusty(true);
}

// Leaves assistant alone, so Washing can still tell who did the work when it calls MakeClean
// afterwards.
void TrashGenerator::ClearWasher()
{
    collidedCharacter.Reset();
}

void TrashGenerator::Washing()
{
    // Time counts only while the table is dusty, so standing here earlier adds nothing to the
    // wash.
    if (collidedCharacter.Get() != nullptr && isDusty) {
        washingTimeCounter += engine::Time::deltaTime();
        // 2 s into a wash of 5 s fills 0.4. A washing time of 0 shows a full bar instead of
        // dividing by zero, and the test below ends that wash in the same frame.
        SetFill(washingTime > 0.0f ? washingTimeCounter / washingTime : 1.0f);
        if (engine::ParticleSystem* fx = washingVFX.Get(); fx != nullptr && !fx->IsPlaying())
            fx->Play();
        if (engine::Object* s = sponge.Get())
            s->SetActive(true);
        if (assistant.Get() == nullptr) {
            isWashingSoundOn = true;
            if (AudioManager* audio = AudioManager::Instance.Get())
                audio->PlayWashing();
        }
    }
    if (isDusty && collidedCharacter.Get() != nullptr && washingTime <= washingTimeCounter) {
        ClearWasher();
        MakeClean(assistant.Get() == nullptr);
    } else if (isDusty && IsWashed) {
        // Reached when IsWashed was set by something other than MakeClean, which clears isDusty
        // itself; washing closes with no reward.
        isDusty = false;
        if (engine::Object* box = washingBox.Get())
            box->SetActive(false);
    }
}

// Trash comes before washing: the sign shows while pieces lie at a table that is not busy, and a
// shown sign keeps washing closed. Stale pieces are dropped only at the end, so the sign follows
// their loss one pass later.
void TrashGenerator::Housekeeping()
{
    const Block* holder = block.Get();
    const bool busy = holder != nullptr && holder->IsBusy;
    engine::Object* sign = dirtySign.Get();
    if (sign != nullptr)
        sign->SetActive(!trashStack.empty() && !busy);
    if (immediateWashing && !busy && trashStack.empty() && !IsWashed) {
        MakeDusty(true);
        if (sign != nullptr)
            sign->SetActive(false);
    } else if (sign != nullptr && sign->ActiveSelf()) {
        MakeDusty(false);
    }
    if (IsWashed && !dirtyPlanes.empty()) {
        // The first plane stands for all of them: if it is more than half opaque on a washed
        // table, every stain is hidden.
        const engine::MeshRenderer* first = dirtyPlanes.front().Get();
        if (first != nullptr && first->MainColor().a > 0.5f)
            SetStainAlpha(0.0f);
    }
    // Unlike the stop at full capacity, this one also tells the station.
    if (isActive && ActiveCustomersCount() == 0)
        Active(false, false);
    // Pieces taken away by other means no longer count.
    if (ThrowPoint().ChildCount() == 0)
        trashStack.clear();
    else
        std::erase_if(trashStack, [this](const engine::Ref<Trash>& ref) {
            const Trash* piece = ref.Get();
            return piece == nullptr || !piece->GetObject().IsChildOf(ThrowPoint());
        });
}

void TrashGenerator::Active(bool active, bool isVip)
{
    (void)isVip;
    isActive = active;
    // Whether customers eat here is kept across a restart, so they can be seated again.
    if (const Block* holder = block.Get()) {
        if (Station* station = holder->GetStation())
            station->SetHasCustomer(active);
    }
}

// Quest progress, the clean sound and fever come only from the player's own work. A VIP table pays
// in both cases, and GenerateMoney is told who washed.
void TrashGenerator::MakeClean(bool isMainPlayer)
{
    washingTimeCounter = 0.0f;
    IsWashed = true;
    isDusty = false;
    SetFill(0.0f);
    if (engine::Object* box = washingBox.Get())
        box->SetActive(false);
    SetStainAlpha(0.0f);
    if (engine::ParticleSystem* fx = washingVFX.Get())
        fx->Stop();
    if (engine::ParticleSystem* fx = cleanVFX.Get())
        fx->Play();
    if (isMainPlayer) {
        if (QuestManager* quests = QuestManager::Instance.Get())
            quests->CompleteQuest(Quest::QuestType::CleanTable, 1);
        // The washing sound is stopped in that delayed call, not here, so it can run on for
        // another 0.2 s.
        Invoke("PlayCleanSFX", kCleanSoundDelay, [this] { PlayCleanSFX(); });
        if (FeverModeHandler* fever = FeverModeHandler::Instance.Get())
            fever->IncreaseFever();
    }
    const Block* holder = block.Get();
    if (holder != nullptr && holder->isVIPTable) {
        if (UpgradableTable* vip = GetObject().GetComponentInParent<UpgradableTable>())
            vip->GenerateMoney(isMainPlayer);
    }
    if (engine::Object* s = sponge.Get())
        s->SetActive(false);
    if (holder != nullptr) {
        if (const Station* station = holder->GetStation()) {
            for (const engine::Ref<GeneralCustomerIntract>& seat : station->customerDestinations) {
                const GeneralCustomerIntract* s = seat.Get();
                if (engine::Object* chair = s != nullptr ? s->chair.Get() : nullptr)
                    engine::Tween::LocalRotate(*chair, s->chairOriginalRotation, kChairTurnSeconds);
            }
        }
    }
}

// Opens or closes the table for washing; IsWashed and the stains stay as they are. Opening shows
// only the box, since Washing starts the effects once a worker is there. Closing must also stop
// effects already running.
void TrashGenerator::MakeDusty(bool dusty)
{
    isDusty = dusty;
    if (engine::Object* box = washingBox.Get())
        box->SetActive(dusty);
    if (dusty)
        return;
    if (engine::ParticleSystem* fx = washingVFX.Get(); fx != nullptr && fx->IsPlaying())
        fx->Stop();
    if (engine::Object* s = sponge.Get())
        s->SetActive(false);
}

void TrashGenerator::ClearTrash()
{
    // Each entry is popped before its piece is released, and entries whose piece is gone are just
    // dropped.
    while (!trashStack.empty()) {
        Trash* piece = trashStack.back().Get();
        trashStack.pop_back();
        if (piece != nullptr)
            TrashPools::Release(*piece);
    }
}

// Scales the current value in place, so calls compound: 2 s with factor 0.25 becomes 1.5 s, and a
// second call would make it 1.125 s. Start calls it once, right after setting the base. Without
// saves or a block the factor stays 0 and nothing changes.
void TrashGenerator::CalculateIntervalValue()
{
    float factor = 0.0f;
    const Block* holder = block.Get();
    if (const PlayerPrefsManager* saves = PlayerPrefsManager::Instance.Get(); saves != nullptr && holder != nullptr)
        factor = saves->GetTrashGeneratorFactor(holder->groupName);
    intervalValue *= 1.0f - factor;
}

void TrashGenerator::PlayCleanSFX()
{
    AudioManager* audio = AudioManager::Instance.Get();
    if (audio == nullptr)
        return;
    if (assistant.Get() == nullptr) {
        isWashingSoundOn = false;
        audio->StopWashing();
    }
    audio->PlaySFX(audio->washTableSuccess);
}

engine::Collider* TrashGenerator::CollidedCharacter() const
{
    return collidedCharacter.Get();
}

// The worker keeps the washing place, so on a dusty table the wash simply goes on from 0.
void TrashGenerator::ResetWashingProgress()
{
    washingTimeCounter = 0.0f;
    SetFill(0.0f);
}

void TrashGenerator::SetFill(float value)
{
    // The last frame of a wash usually overshoots, for example 5.02 s of 5 s gives 1.004, hence
    // the clamp.
    if (engine::Image* fill = washingProgress.Get())
        fill->fillAmount = std::clamp(value, 0.0f, 1.0f);
}

void TrashGenerator::SetStainAlpha(float alpha)
{
    for (const engine::Ref<engine::MeshRenderer>& ref : dirtyPlanes) {
        if (engine::MeshRenderer* stain = ref.Get())
            stain->SetAlpha(alpha);
    }
}

} // namespace game
