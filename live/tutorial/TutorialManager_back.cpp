/*
 * Runs the guide as a polled state machine: one routine applies the current step's arrow, volumes
 * and colliders every half second. In this code the step moves on when OnPlayerEnter is called,
 * except step 6, which advances itself; steps 3 and 5 also wait for the flag that OnCustomerExit
 * sets. Awake restores the step before Start uses it to decide what to hide. Since a step is
 * applied again on each pass until it changes, its actions must bear repeating, and the camera
 * tour entries have flags of their own.
 */
#include "live/tutorial/TutorialManager_back.h"

#include <string_view>

#include "core/UIManager.h"
#include "engine/services/Services.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "floor/blocks/Block.h"
#include "floor/player/ZoomManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TutorialManager_back);

namespace {

constexpr std::string_view kStepKey = "TutStep";
// The last step at which the third table waits and the HUD's columns are hidden when the scene starts.
constexpr int kLastGuidedStep = 5;

// Switches the collider alone and leaves its object active, whereas Show below switches the whole
// object.
void SwitchVolume(const engine::Ref<engine::Collider>& volume, bool enabled)
{
    if (engine::Collider* c = volume.Get())
        c->SetEnabled(enabled);
}

void Show(const engine::Ref<engine::Object>& object, bool shown)
{
    if (engine::Object* o = object.Get())
        o->SetActive(shown);
}

} // namespace

void TutorialManager_back::Describe(engine::ComponentType<TutorialManager_back>& type)
{
    type.Field("upDownArrow", &TutorialManager_back::upDownArrow)
        .Field("firstBuilderTransform", &TutorialManager_back::firstBuilderTransform)
        .Field("secondBuilderTransform", &TutorialManager_back::secondBuilderTransform)
        .Field("firstBlockTransfrom", &TutorialManager_back::firstBlockTransfrom)
        .Field("trashBinTransform", &TutorialManager_back::trashBinTransform)
        .Field("cashDeskTransform", &TutorialManager_back::cashDeskTransform)
        .Field("secondBlockBuilder", &TutorialManager_back::secondBlockBuilder)
        .Field("firstBuilderTutCollider", &TutorialManager_back::firstBuilderTutCollider)
        .Field("secondBuilderTutCollider", &TutorialManager_back::secondBuilderTutCollider)
        .Field("firstBlockTutCollider", &TutorialManager_back::firstBlockTutCollider)
        .Field("trashBinTutCollider", &TutorialManager_back::trashBinTutCollider)
        .Field("cashDeskTutCollider", &TutorialManager_back::cashDeskTutCollider)
        .Field("firstBlocktrashGeneratorCollider", &TutorialManager_back::firstBlocktrashGeneratorCollider)
        .Field("secondBlocktrashGeneratorCollider", &TutorialManager_back::secondBlocktrashGeneratorCollider)
        .Field("cashdeskCollider", &TutorialManager_back::cashdeskCollider)
        .Field("thirdBlock", &TutorialManager_back::thirdBlock);
    type.Method("OnPlayerEnter", &TutorialManager_back::OnPlayerEnter)
        .Method("OnPlayerExit", &TutorialManager_back::OnPlayerExit)
        .Method("OnCustomerEnter", &TutorialManager_back::OnCustomerEnter)
        .Method("OnCustomerExit", &TutorialManager_back::OnCustomerExit)
        .Method("ZoomThirdBlock", &TutorialManager_back::ZoomThirdBlock);
}

void TutorialManager_back::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
    // Going through SetStep writes the value straight back, so a save without the key holds step 1
    // from here on.
    SetStep(engine::Services::GetPrefs().GetInt(kStepKey, 1));
    IsActive = true;
}

void TutorialManager_back::Start()
{
    // A scene that starts at step 6 or later skips this: the HUD stays as the scene has it, and at
    // 6 the first pass opens the third table.
    if (step <= kLastGuidedStep) {
        if (Block* third = thirdBlock.Get())
            third->parent = nullptr;
        if (UIManager* hud = UIManager::Instance.Get()) {
            Show(hud->leftButtons, false);
            Show(hud->rightButtons, false);
        }
    }
    StartRoutine(StepRoutine());
}

void TutorialManager_back::OnDestroy()
{
    Instance.ClearIf(this);
}

void TutorialManager_back::SetStep(int value)
{
    step = value;
    // Saved at each change, so a restart resumes at the step reached. The zoom flags and
    // customerIsOnCashDesk are not saved and start false again.
    engine::Services::GetPrefs().SetInt(kStepKey, value);
}

engine::Routine TutorialManager_back::StepRoutine()
{
    // The step is applied before the first wait, so the guide does not lag half a second at the
    // start. Clearing IsActive ends the routine at its next check; setting it again does not
    // revive it, because only Start launches it.
    while (IsActive) {
        ActOnStep();
        co_await engine::WaitSeconds(kLoopSeconds);
    }
}

void TutorialManager_back::ActOnStep()
{
    switch (step) {
    case 1:
        SwitchVolumes(false, false, false);
        Show(firstBuilderTutCollider, true);
        ArrowAt(firstBuilderTransform, 1.0f);
        break;
    case 2:
        // The step is applied about twice a second while the player walks, so without this flag
        // the tour would gain another entry on each pass.
        if (!secondBlockZoom) {
            secondBlockZoom = true;
            AddToTour(secondBlockBuilder);
        }
        // The arrow changes parent before ArrowAt places it, so the position written last is the
        // one that counts.
        if (engine::Object* arrow = upDownArrow.Get())
            arrow->SetParent(secondBlockBuilder.Get());
        SwitchVolumes(false, false, false);
        Show(secondBuilderTutCollider, true);
        ArrowAt(secondBuilderTransform);
        break;
    case 3:
        // Until a guest has left the cash desk the arrow stays hidden and nothing else of this
        // step happens, the tour entry included.
        if (!customerIsOnCashDesk) {
            HideArrow();
            break;
        }
        if (!firstBlockZoom) {
            firstBlockZoom = true;
            AddToTour(firstBlockTransfrom);
        }
        // Takes the arrow back from the second table's buy point, where step 2 put it, to this
        // component's own object.
        if (engine::Object* arrow = upDownArrow.Get())
            arrow->SetParent(&GetObject());
        SwitchVolumes(true, false, false);
        Show(firstBlockTutCollider, true);
        ArrowAt(firstBlockTransfrom);
        break;
    case 4:
        // Steps 4 and 5 each switch on one more collider and leave the others alone, so the first
        // table's, enabled in step 3, stays on.
        SwitchVolume(secondBlocktrashGeneratorCollider, true);
        Show(trashBinTutCollider, true);
        ArrowAt(trashBinTransform);
        break;
    case 5:
        // Unlike step 3, the tour entry is added before the wait for the guest, so the cash desk
        // joins the tour on the first pass.
        if (!cashDeskZoom) {
            cashDeskZoom = true;
            AddToTour(cashDeskTransform);
        }
        // The flag is never cleared, so a guest who left earlier in this scene is enough. After a
        // restart at step 5 it is false, and the arrow waits for the next exit.
        if (!customerIsOnCashDesk) {
            HideArrow();
            break;
        }
        SwitchVolume(cashdeskCollider, true);
        Show(cashDeskTutCollider, true);
        ArrowAt(cashDeskTransform);
        break;
    case 6:
        HideArrow();
        if (Block* third = thirdBlock.Get()) {
            third->SetIsBuilderUnlocked(true);
            third->InitBlock(false);
        }
        if (UIManager* hud = UIManager::Instance.Get()) {
            Show(hud->leftButtons, true);
            Show(hud->rightButtons, true);
        }
        // Step 7 has no case above, so the opening runs once and later passes do nothing. The new
        // step is saved, so a restart does not repeat it either.
        SetStep(step + 1);
        break;
    default:
        break;
    }
}

void TutorialManager_back::ArrowAt(const engine::Ref<engine::Object>& node, float extraBack)
{
    engine::Object* arrow = upDownArrow.Get();
    const engine::Object* at = node.Get();
    // With the arrow or the place missing nothing changes: an arrow already shown stays where it
    // was.
    if (arrow == nullptr || at == nullptr)
        return;
    arrow->SetActive(true);
    const engine::Vec3 p = at->Position();
    // With yOffset 4 and extraBack 1, as in step 1, a place at (2, 0, 5) puts the arrow at (2, 4,
    // 4); with the default of 0 it would be (2, 4, 5).
    arrow->SetPosition({ p.x, p.y + yOffset, p.z - extraBack });
}

void TutorialManager_back::HideArrow()
{
    Show(upDownArrow, false);
}

void TutorialManager_back::AddToTour(const engine::Ref<engine::Object>& node)
{
    engine::Object* o = node.Get();
    ZoomManager* zoom = ZoomManager::Instance();
    if (o != nullptr && zoom != nullptr)
        zoom->zoomArray.emplace_back(*o);
}

void TutorialManager_back::ZoomThirdBlock()
{
    if (Block* third = thirdBlock.Get())
        AddToTour(engine::Ref<engine::Object>(third->GetObject()));
}

// Sets all three colliders at once, so a step that calls it does not depend on what an earlier
// step or the scene left enabled.
void TutorialManager_back::SwitchVolumes(bool firstTable, bool secondTable, bool cashDesk)
{
    SwitchVolume(firstBlocktrashGeneratorCollider, firstTable);
    SwitchVolume(secondBlocktrashGeneratorCollider, secondTable);
    SwitchVolume(cashdeskCollider, cashDesk);
}

} // namespace game
