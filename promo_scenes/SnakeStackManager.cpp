/*
 * Turns collected pieces and cleaned dirt into a chain of bags at the vacuum head, then empties
 * the chain into a bin. Take counts pieces and Update watches the dirt; both end in AddBag, which
 * appends to objectStack and moves lastNode to the new tail. HandOver removes bags from that same
 * tail, and emptying the stack schedules the payout. objectStack and lastNode must change
 * together, since the next bag hooks onto lastNode. SwitchLevel changes the capacity, the volume
 * and the model.
 */
#include "promo_scenes/SnakeStackManager.h"

#include "core/AudioManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "floor/player/CharacterMovement.h"
#include "promo_scenes/SnakeDirtyFloor.h"
#include "promo_scenes/SnakeNode.h"
#include "promo_scenes/VideoPayout.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SnakeStackManager);

namespace {

constexpr int kLevelOneCapacity = 4;
constexpr int kUpgradedCapacity = 100;
constexpr int kPiecesPerBag = 50; // A bag once more than this many pieces were taken.
constexpr float kDirtPerBag = 0.01f; // A bag once the dirt has fallen by more than this.
constexpr int64_t kCheckEvery = 10;  // Frames between two looks at the capacity and the dirt.
constexpr double kHandOverInterval = 0.12;
constexpr float kPuffDelay = 0.3f;
constexpr float kMoneyEffectDelay = 0.5f; // After the last bag.
constexpr float kBagGrowSeconds = 0.2f;
constexpr engine::Color kReadyColour { 0.95f, 0.92f, 0.23f, 1.0f };
constexpr engine::Color kFullColour { 1.0f, 0.0f, 0.0f, 1.0f };
constexpr float kBlinkSeconds = 0.5f;
constexpr float kScaleUpTo = 1.3f;
constexpr float kScaleUpSeconds = 0.1f;
constexpr const char* kTakeObjectTag = "TakeObject";
constexpr const char* kBinScale = "Scale";

} // namespace

void SnakeStackManager::Describe(engine::ComponentType<SnakeStackManager>& type)
{
    type.Field("stackCellSize", &SnakeStackManager::stackCellSize)
        .Field("collectingVolumes", &SnakeStackManager::collectingVolumes)
        .Field("vacuumModels", &SnakeStackManager::vacuumModels)
        .Field("bagPrefab", &SnakeStackManager::bagPrefab)
        .Field("upgradeVFX", &SnakeStackManager::upgradeVFX)
        .Field("moneyVFX", &SnakeStackManager::moneyVFX)
        .Field("puffVFX", &SnakeStackManager::puffVFX)
        .Field("binAnim", &SnakeStackManager::binAnim)
        .Field("vacuumMaterial", &SnakeStackManager::vacuumMaterial)
        .Field("dirtCounter", &SnakeStackManager::dirtCounter)
        .Field("fullBadge", &SnakeStackManager::fullBadge);
    type.Method("EnableVac2", &SnakeStackManager::EnableVac2)
        .Method("EnableVac3", &SnakeStackManager::EnableVac3)
        .Method("EnableVac4", &SnakeStackManager::EnableVac4)
        .Method("EnableVac5", &SnakeStackManager::EnableVac5);
}

void SnakeStackManager::Awake()
{
    // The chain begins at the head itself, which gives the first bag something to follow.
    lastNode = GetObject();
    // Level 1 shows its own volume and model only.
    for (size_t i = 0; i < collectingVolumes.size(); ++i) {
        if (engine::Object* volume = collectingVolumes[i].Get())
            volume->SetActive(i == 0);
    }
    for (size_t i = 0; i < vacuumModels.size(); ++i) {
        if (engine::Object* model = vacuumModels[i].Get())
            model->SetActive(i == 0);
    }
    currentVolume = collectingVolumes.empty() ? engine::Ref<engine::Object>() : collectingVolumes.front();
    if (engine::Object* badge = fullBadge.Get())
        badge->SetActive(false);
}

void SnakeStackManager::Start()
{
    // Read in Start and not in Awake, because SnakeDirtyFloor builds its grid in its own Awake.
    prevChannelCounter = DirtRatio();
}

float SnakeStackManager::DirtRatio() const
{
    const SnakeDirtyFloor* floor = dirtCounter.Get();
    return floor != nullptr ? floor->DirtRatio() : 0.0f;
}

engine::Vec3 SnakeStackManager::PlayerPosition() const
{
    if (const CharacterMovement* player = CharacterMovement::Instance.Get())
        return player->GetObject().Position();
    return Transform().Position();
}

int SnakeStackManager::GetCapacity() const
{
    return collectingLevel == TrashLevel::Level1 ? kLevelOneCapacity : kUpgradedCapacity;
}

int SnakeStackManager::GetCurrentStackCount() const
{
    return static_cast<int>(objectStack.size());
}

void SnakeStackManager::Update()
{
    if (engine::Time::frameCount() % kCheckEvery != 0)
        return;
    const bool hasRoom = HasCapacity();
    // Switching the volume off also stops the cleaning where that volume is one of the floor's
    // cleaners, since SnakeDirtyFloor passes over inactive ones.
    if (engine::Object* volume = currentVolume.Get())
        volume->SetActive(hasRoom);
    ShowFull(!hasRoom);
    if (!hasRoom)
        return;
    const float ratio = DirtRatio();
    // A baseline of 0 means no dirt was read yet. It takes the current reading, so this look sees
    // no fall and makes no bag.
    if (prevChannelCounter == 0.0f)
        prevChannelCounter = ratio;
    // The baseline moves only when a bag is made, so small falls add up: from 1.0 a reading of
    // 0.995 does nothing, while 0.985 makes a bag and becomes the new baseline. A larger fall
    // still makes one bag per look.
    if (prevChannelCounter - ratio > kDirtPerBag) {
        prevChannelCounter = ratio;
        AddBag(BagSource::Cleaning);
    }
}

void SnakeStackManager::ShowFull(bool isFull)
{
    if (!isFull) {
        // Paused before the colour is set below, or the running blink would overwrite it.
        if (isShowingFull)
            blink.Pause();
        isShowingFull = false;
        if (engine::MeshRenderer* material = vacuumMaterial.Get())
            material->SetMainColor(kReadyColour);
        if (engine::Object* badge = fullBadge.Get())
            badge->SetActive(false);
        return;
    }
    if (isShowingFull)
        return;
    // Every fill warns again, from the colour the vacuum has now.
    isShowingFull = true;
    if (engine::Object* badge = fullBadge.Get())
        badge->SetActive(true);
    // Ends the blink paused after an earlier fill before its handle is replaced.
    blink.Kill();
    if (engine::MeshRenderer* material = vacuumMaterial.Get())
        blink = engine::Tween::ColorTo(*material, kFullColour, kBlinkSeconds).SetLoops(-1, engine::LoopType::Yoyo);
}

void SnakeStackManager::Take(engine::Object& obj, GiverType giver)
{
    (void)giver;
    if (!HasCapacity())
        return;
    // Pieces refused by a full vacuum are neither counted nor destroyed. The 51st accepted piece
    // is the first to exceed 50; it makes the bag and the count restarts at 0.
    ++trashCount;
    GetWorld().Destroy(obj);
    if (trashCount > kPiecesPerBag) {
        trashCount = 0;
        AddBag(BagSource::Taking);
    }
}

void SnakeStackManager::AddBag(BagSource source)
{
    engine::Object* bag = engine::Instantiate(GetWorld(), bagPrefab, nullptr, PlayerPosition(), engine::Quat {});
    if (bag == nullptr)
        return;
    SnakeNode* node = bag->GetComponent<SnakeNode>();
    if (node == nullptr)
        node = &bag->AddComponent<SnakeNode>();
    const int before = GetCurrentStackCount();
    node->index = before;
    // Must be read before lastNode moves on to this bag, or the bag would follow itself.
    node->previousBag = lastNode;
    lastNode = *bag;
    float size = 1.0f;
    // Bags from cleaning keep size 1. Bags from taking grow with the count before them: 0.6 for 0
    // to 4, 0.9 for 5 to 7, and 1.2 from 8 on.
    if (source == BagSource::Taking)
        size = before < 5 ? 0.6f : (before < 8 ? 0.9f : 1.2f);
    bag->SetLocalScale({ 0, 0, 0 });
    engine::Tween::Scale(*bag, size, kBagGrowSeconds);
    objectStack.push_back(engine::Ref<SnakeNode>(node));
    const engine::Vec3 head = Transform().Position();
    // From the eighth bag on, a taken bag becomes a child of the head, in a row along local x: 7
    // bags before it give -2, 8 give -3. At SnakeNode's default speed bags this far back have a
    // follow rate of 0, so the parent is what carries them along. Other bags start in the world,
    // one stackCellSize further down z per bag.
    if (source == BagSource::Taking && before > 6) {
        bag->SetParent(&GetObject(), engine::Object::Keep::Local);
        bag->SetLocalPosition({ 5.0f - static_cast<float>(before), 0.0f, 1.0f });
    } else {
        bag->SetPosition({ head.x, head.y, head.z - stackCellSize * static_cast<float>(before) });
    }
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlayPickUpTrash();
}

// The hand-over to a bin.

void SnakeStackManager::OnTriggerEnter(engine::Collider& other)
{
    if (!other.CompareTag(kTakeObjectTag))
        return;
    // Entering a second bin before leaving the first would otherwise leave two hand-overs running
    // on one stack.
    StopAllRoutines();
    objectTaker = other.GetObject();
    StartRoutine(HandOver());
}

void SnakeStackManager::OnTriggerExit(engine::Collider& other)
{
    if (other.CompareTag(kTakeObjectTag))
        StopAllRoutines();
}

// Gives one bag per 0.12 s, last made first. The receiver is looked up again on each pass because
// it may vanish during the wait, which ends the routine. An empty stack does not end it, so bags
// made while standing at the bin are handed over too. Four bags take 0.36 s from first to last,
// and the payout comes 0.5 s later.
engine::Routine SnakeStackManager::HandOver()
{
    while (true) {
        engine::Object* receiverObject = objectTaker.Get();
        ITaker* receiver = receiverObject != nullptr ? receiverObject->GetComponent<ITaker>() : nullptr;
        if (receiver == nullptr)
            co_return;
        // Bags destroyed elsewhere are skipped.
        while (!objectStack.empty() && objectStack.back().IsNull())
            objectStack.pop_back();
        if (objectStack.empty()) {
            if (engine::Animator* bin = binAnim.Get())
                bin->SetBool(kBinScale, false);
        } else {
            SnakeNode* node = objectStack.back().Get();
            objectStack.pop_back();
            // Unhooked before the receiver gets it; otherwise SnakeNode::LateUpdate would go on
            // pulling the bag towards the snake.
            node->previousBag.Reset();
            receiver->Take(node->GetObject(), GiverType::Other);
            Invoke("Puff", kPuffDelay, [this] {
                if (engine::ParticleSystem* puff = puffVFX.Get())
                    puff->Play();
            });
            if (engine::Animator* bin = binAnim.Get())
                bin->SetBool(kBinScale, true);
            if (objectStack.empty()) {
                // The tail returns to the head, so the next bag starts a new chain instead of
                // following one that was given away.
                lastNode = GetObject();
                SchedulePayout();
            } else if (SnakeNode* top = objectStack.back().Get()) {
                lastNode = top->GetObject();
            }
        }
        co_await engine::WaitSeconds(kHandOverInterval);
    }
}

void SnakeStackManager::SchedulePayout()
{
    // A delayed call, not a routine: walking in or out of a bin stops the hand-over, never the payout.
    Invoke("Payout", kMoneyEffectDelay, [this] { PayVideoReward(*this, moneyVFX); });
}

// Vacuum levels.

void SnakeStackManager::SwitchLevel(TrashLevel level, int newUpgradeLevel)
{
    if (engine::ParticleSystem* effect = upgradeVFX.Get())
        effect->Play();
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->upgradeVac);
    // ScaleUP: the holder of the head swells once.
    if (engine::Object* holder = GetObject().Parent())
        engine::Tween::Scale(*holder, kScaleUpTo, kScaleUpSeconds).SetLoops(2, engine::LoopType::Yoyo);
    collectingLevel = level;
    // Levels count from 1 and slots from 0, so level 2 shows slot 1. newUpgradeLevel must be at
    // least 1, as the cast would turn a negative slot into a huge one. Only lower slots are
    // switched off below, which relies on levels going up.
    const size_t shown = static_cast<size_t>(newUpgradeLevel - 1);
    for (size_t i = 0; i < shown; ++i) {
        if (i < collectingVolumes.size()) {
            if (engine::Object* volume = collectingVolumes[i].Get())
                volume->SetActive(false);
        }
        if (i < vacuumModels.size()) {
            if (engine::Object* model = vacuumModels[i].Get())
                model->SetActive(false);
        }
    }
    currentVolume = shown < collectingVolumes.size() ? collectingVolumes[shown] : engine::Ref<engine::Object>();
    // Switched on even if the stack is full; Update corrects that at its next look, within 10
    // frames.
    if (engine::Object* volume = currentVolume.Get())
        volume->SetActive(true);
    if (shown < vacuumModels.size()) {
        if (engine::Object* model = vacuumModels[shown].Get())
            model->SetActive(true);
    }
    upgradeLevel = newUpgradeLevel;
}

void SnakeStackManager::EnableVac2()
{
    SwitchLevel(TrashLevel::Level2, 2);
}

void SnakeStackManager::EnableVac3()
{
    SwitchLevel(TrashLevel::Level3, 3);
}

// Shares Level3 with the third and fifth vacuums, so only the volume and model differ, not the
// capacity of 100.
void SnakeStackManager::EnableVac4()
{
    SwitchLevel(TrashLevel::Level3, 4);
}

void SnakeStackManager::EnableVac5()
{
    SwitchLevel(TrashLevel::Level3, 5);
}

} // namespace game
