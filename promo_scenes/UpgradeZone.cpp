/*
 * Ties a floor pad to the vacuum snake's level steps. Entering and leaving the pad switch the
 * button and the camera together, while a press goes from the button to the snake head, which
 * holds the level; the pad keeps no level of its own and asks for it at each press.
 */
#include "promo_scenes/UpgradeZone.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "promo_scenes/RunnerZoomManager2.h"
#include "promo_scenes/SnakeStackManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UpgradeZone);

namespace {
constexpr const char* kPlayerTag = "Player";
} // namespace

void UpgradeZone::Describe(engine::ComponentType<UpgradeZone>& type)
{
    type.Field("upgradeButton", &UpgradeZone::upgradeButton).Field("label", &UpgradeZone::label);
    type.Method("OnUpgradeBtnClicked", &UpgradeZone::OnUpgradeBtnClicked);
}

void UpgradeZone::Awake()
{
    // The animator is looked up once here, and the button then stays hidden until the player steps
    // on.
    if (engine::Object* button = upgradeButton.Get()) {
        if (engine::Animator* animator = button->GetComponent<engine::Animator>())
            anim = engine::Ref<engine::Animator>(animator);
        button->SetActive(false);
    }
}

void UpgradeZone::OnTriggerEnter(engine::Collider& other)
{
    if (!other.CompareTag(kPlayerTag))
        return;
    if (RunnerZoomManager2* camera = RunnerZoomManager2::Instance())
        camera->SetRunnerView(true);
    if (engine::Object* button = upgradeButton.Get())
        button->SetActive(true);
}

void UpgradeZone::OnTriggerExit(engine::Collider& other)
{
    if (!other.CompareTag(kPlayerTag))
        return;
    if (RunnerZoomManager2* camera = RunnerZoomManager2::Instance())
        camera->SetRunnerView(false);
    if (engine::Object* button = upgradeButton.Get())
        button->SetActive(false);
}

void UpgradeZone::OnUpgradeBtnClicked()
{
    // Plays before the level is looked at, so the button reacts at level 5 too.
    if (engine::Animator* animator = anim.Get())
        animator->SetTrigger("Click");
    SnakeStackManager* head = SnakeStackManager::Instance();
    if (head == nullptr)
        return;
    const char* next = nullptr;
    // The level is read before the step: at 1 the press calls EnableVac2 and the label becomes
    // "Level 10".
    switch (head->UpgradeLevel()) {
    case 1:
        head->EnableVac2();
        next = "Level 10";
        break;
    case 2:
        head->EnableVac3();
        next = "Level 25";
        break;
    case 3:
        head->EnableVac4();
        next = "Level 50";
        break;
    case 4:
        head->EnableVac5();
        next = "Level 100";
        break;
    default:
        // Leaving here skips the relabelling, so the last text stays.
        return;
    }
    if (engine::Text* text = label.Get())
        text->SetText(next);
}

} // namespace game
