#pragma once

#include <vector>

#include "core/GameTypes.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/TemplateRef.h"
#include "engine/tween/Tween.h"
#include "floor/stacks/CarrierInterfaces.h"

namespace engine {
class Animator;
class Collider;
class MeshRenderer;
class Object;
class ParticleSystem;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

class SnakeDirtyFloor;
class SnakeNode;

// The head of the vacuum snake, carried by the player across a dirty floor in a staged promotional scene. Bags pop
// out behind it and trail after it (SnakeNode): one each time the dirt left, read every 10th frame, has fallen by
// more than 0.01 since the last bag made that way (0.800 then 0.785 makes one bag; a fall of exactly 0.01 none), and
// one for every 51st loose piece taken. It holds 4 bags at vacuum level 1 and 100 from level 2 on.
//
// Loose pieces come in through Take: a piece marked SnakeCollectable that touches the current collecting volume
// hands itself over with GiverType::Player, and the head destroys it (a full head leaves it lying). Walking the head
// into a volume tagged "TakeObject" hands the bags to that object's ITaker, the top one at once and one every 0.12 s
// after it, with GiverType::Other; walking out stops the hand-over. 1 s after the last bag has left (0.5 s to the
// money effect, 0.5 s more to the money rain) the wallet gets a fixed 4680 coins, saved: that payout belongs to no
// hand-over, so walking in or out meanwhile never cancels it.
//
// The full warning: each time the head becomes full the badge shows and the vacuum's colour starts blinking toward
// red (0.5 s each way, without end); each time it has room again the blink pauses, the colour goes back to
// (0.95, 0.92, 0.23) and the badge hides.
class SnakeStackManager final : public engine::Singleton<SnakeStackManager>, public ITaker {
public:
    static void Describe(engine::ComponentType<SnakeStackManager>& type);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    int GetCapacity() const override;
    int GetCurrentStackCount() const override;
    void Take(engine::Object& obj, GiverType giver) override;
    bool HasCapacity() const { return GetCurrentStackCount() < GetCapacity(); }

    // The upgrade zone's steps, each one level up with its own volume and model.
    void EnableVac2();
    void EnableVac3();
    void EnableVac4();
    void EnableVac5();

    int UpgradeLevel() const { return upgradeLevel; }
    TrashLevel CollectingLevel() const { return collectingLevel; }
    engine::Object* CurrentCollectingVolume() const { return currentVolume.Get(); }
    // The bags, the first made first; null for a bag destroyed elsewhere.
    const std::vector<engine::Ref<SnakeNode>>& Bags() const { return objectStack; }
    bool IsShowingFull() const { return isShowingFull; }

    float stackCellSize = 1.0f;                              // Units between new bags behind the head.
    std::vector<engine::Ref<engine::Object>> collectingVolumes; // One per vacuum level, 1 to 5; may hold nulls.
    std::vector<engine::Ref<engine::Object>> vacuumModels;      // One per vacuum level, 1 to 5; may hold nulls.
    engine::TemplateRef bagPrefab;                           // A bag: an object with a SnakeNode.
    engine::Ref<engine::ParticleSystem> upgradeVFX;          // Played at each level step; may be null.
    engine::Ref<engine::ParticleSystem> moneyVFX;            // Played before the payout; may be null.
    engine::Ref<engine::ParticleSystem> puffVFX;             // Played 0.3 s after each bag handed over; may be null.
    engine::Ref<engine::Animator> binAnim;                   // The receiving bin's animation (bool "Scale").
    engine::Ref<engine::MeshRenderer> vacuumMaterial;        // Its colour shows the full state; may be null.
    engine::Ref<SnakeDirtyFloor> dirtCounter;                // The dirt left; null: cleaning makes no bags.
    engine::Ref<engine::Object> fullBadge;                   // Shown while full; may be null.

private:
    enum class BagSource { Cleaning, Taking };

    [[nodiscard]] engine::Routine HandOver();
    void AddBag(BagSource source);
    void SwitchLevel(TrashLevel level, int newUpgradeLevel);
    void ShowFull(bool isFull);
    void SchedulePayout();
    float DirtRatio() const;
    engine::Vec3 PlayerPosition() const;

    std::vector<engine::Ref<SnakeNode>> objectStack; // Top = newest.
    TrashLevel collectingLevel = TrashLevel::Level1;
    int upgradeLevel = 1;
    engine::Ref<engine::Object> currentVolume;
    engine::Ref<engine::Object> lastNode; // What the next bag follows: the newest bag, or the head.
    int trashCount = 0;                   // Pieces taken since the last bag made from them.
    float prevChannelCounter = 0.0f;      // The dirt left when the last bag was made from cleaning.
    engine::Ref<engine::Object> objectTaker; // The receiver of the running hand-over.
    bool isShowingFull = false;
    engine::Tween blink;
};

} // namespace game
