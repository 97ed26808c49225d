#pragma once

#include <vector>

#include "core/GameTypes.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"
#include "floor/stacks/CarrierInterfaces.h"

namespace engine {
class Canvas;
class Collider;
class Object;
class ParticleSystem;
class SphereCollider;
} // namespace engine

namespace game {

class UpgradeManager;

// A vacuum whose trash forms a growing ball instead of a column. It takes pieces like any carrier (capacity: the
// stack count of its upgrade levels, no booster or skin), each landing a random direction from the centre at
// stackCellSize x sqrt(pieces before), so the first lands at the centre and the fifth 0.1 from it. Each piece grows
// the ball: the centre moves back on z by pileScaleFactorC x sqrt(pieces after) and the ball's volume grows by a
// fifth of that. In a volume tagged "TakeObject" it empties itself into that receiver, ten pieces every 0.02 s.
// Two switches bound in the scene change it to the second and third vacuum model.
class PileManager final : public engine::Singleton<PileManager>, public ITrashTaker {
public:
    static void Describe(engine::ComponentType<PileManager>& type);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    int GetCapacity() const override;
    int GetCurrentStackCount() const override { return static_cast<int>(trashStack.size()); }
    void TakeTrash(Trash& trash, GiverType giver) override;
    void EnableVac2();
    void EnableVac3();
    // Coins + 1 with one flying icon; the wallet is saved.
    void TakeCollectableMoney(engine::Object& obj);

    engine::Ref<engine::Object> stackParent;      // Centre of the ball; the pieces hang under it.
    float stackCellSize = 0.05f;                  // Spread of the pieces around the centre.
    float pileScaleFactorC = 0.00005f;            // Growth per piece, times sqrt(pieces).
    engine::Ref<engine::Canvas> maxCanvas;        // "Full" sign. May be null.
    engine::Ref<UpgradeManager> upgradeManager;   // The carrier's capacity stat. May be null: level 1.
    engine::Ref<engine::Collider> vac1Collider;   // Intake volumes of the three levels; each may be null.
    engine::Ref<engine::Collider> vac2Collider;
    engine::Ref<engine::Collider> vac3Collider;
    engine::Ref<engine::Object> vacuumeModel1;    // Models of the three levels; each may be null.
    engine::Ref<engine::Object> vacuumeModel2;
    engine::Ref<engine::Object> vacuumeModel3;
    engine::Ref<engine::ParticleSystem> cloud1;   // Dust clouds, stopped at level 3; each may be null.
    engine::Ref<engine::ParticleSystem> cloud2;

    TrashLevel collectingLevel = TrashLevel::Level1;
    float pileScaleFactor = 0.0f; // Growth of the last piece.

private:
    engine::Routine GiveTrash();
    int StackCount() const;

    std::vector<engine::Ref<Trash>> trashStack;
    engine::Ref<ITrashTaker> objectTaker;
    engine::Ref<engine::SphereCollider> ballCollider;
};

} // namespace game
