#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Collider;
class Object;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

class Block;

// An earlier, six-step guide of restaurant 1 that a scene may carry in place of the step machine: one up-and-down
// arrow walks the player to the first two buy points, the first table, the trash bin and the cash desk, switching
// the tables' trash volumes and the cash desk's volume on as each place's turn comes, and then opens the third
// table's buy point and the HUD's button columns. It shares the saved step "TutStep" with the step machine but
// reads a missing step as 1. The shipped scenes carry the step machine (TutorialManager), so none carries this one.
class TutorialManager_back final : public engine::Component {
public:
    static void Describe(engine::ComponentType<TutorialManager_back>& type);
    static inline engine::StaticInstance<TutorialManager_back> Instance;
    static constexpr float yOffset = 4.0f; // Units the arrow floats above the place it points at.
    static constexpr float kLoopSeconds = 0.5f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    int Step() const { return step; }
    void SetStep(int value);

    // Scene calls.
    void OnPlayerEnter() { SetStep(step + 1); }
    void OnPlayerExit() { }
    void OnCustomerEnter() { }
    void OnCustomerExit() { customerIsOnCashDesk = true; }
    void ZoomThirdBlock();

    bool IsActive = true;

    // Scene fields; each may be null.
    engine::Ref<engine::Object> upDownArrow;
    engine::Ref<engine::Object> firstBuilderTransform;
    engine::Ref<engine::Object> secondBuilderTransform;
    engine::Ref<engine::Object> firstBlockTransfrom;
    engine::Ref<engine::Object> trashBinTransform;
    engine::Ref<engine::Object> cashDeskTransform;
    engine::Ref<engine::Object> secondBlockBuilder;
    engine::Ref<engine::Object> firstBuilderTutCollider;
    engine::Ref<engine::Object> secondBuilderTutCollider;
    engine::Ref<engine::Object> firstBlockTutCollider;
    engine::Ref<engine::Object> trashBinTutCollider;
    engine::Ref<engine::Object> cashDeskTutCollider;
    engine::Ref<engine::Collider> firstBlocktrashGeneratorCollider;  // The first table's trash volume.
    engine::Ref<engine::Collider> secondBlocktrashGeneratorCollider; // The second table's trash volume.
    engine::Ref<engine::Collider> cashdeskCollider;
    engine::Ref<Block> thirdBlock;

private:
    engine::Routine StepRoutine();
    void ActOnStep();
    // Shows the arrow at the node, raised by yOffset (and moved back on the depth axis by extraBack).
    void ArrowAt(const engine::Ref<engine::Object>& node, float extraBack = 0.0f);
    void HideArrow();
    void AddToTour(const engine::Ref<engine::Object>& node);
    void SwitchVolumes(bool firstTable, bool secondTable, bool cashDesk);

    int step = 1;
    bool firstBlockZoom = false;
    bool secondBlockZoom = false;
    bool cashDeskZoom = false;
    bool customerIsOnCashDesk = false;
};

} // namespace game
