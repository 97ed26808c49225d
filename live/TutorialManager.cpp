/*
 * Keeps the tutorial step and the trash-bin hint. The step lives in a member that Awake loads and
 * SetStep mirrors to the prefs; StepUp goes through SetStep too. The hint has two states: a member
 * flag for showing now, and a saved flag for done, which hiding sets.
 */
#include "live/TutorialManager.h"

#include <string_view>

#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TutorialManager);

namespace {

// Both keys are the whole game's, not a restaurant's.
constexpr std::string_view kStepKey = "TutStep";
constexpr std::string_view kTrashBinUpgradeTutKey = "TUT_TBUP";

} // namespace

void TutorialManager::Describe(engine::ComponentType<TutorialManager>& type)
{
    type.Field("step", &TutorialManager::step).Field("upgradeHand", &TutorialManager::upgradeHand);
    type.Method("StepUp", &TutorialManager::StepUp)
        .Method("ShowTrashBinUpgradeTut", &TutorialManager::ShowTrashBinUpgradeTut)
        .Method("HideTrashBinUpgradeTut", &TutorialManager::HideTrashBinUpgradeTut);
}

void TutorialManager::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
    // A missing key starts the tutorial at step 0. Going through SetStep also writes the value
    // back, so the key exists from here on.
    SetStep(engine::Services::GetPrefs().GetInt(kStepKey, 0));
}

void TutorialManager::OnDestroy()
{
    Instance.ClearIf(this);
}

// Change the step through here: writing the public field directly would leave the save behind.
void TutorialManager::SetStep(int value)
{
    step = value;
    engine::Services::GetPrefs().SetInt(kStepKey, value);
}

bool TutorialManager::TrashBinUpgradeTutDone() const
{
    return engine::Services::GetPrefs().GetInt(kTrashBinUpgradeTutKey, 0) != 0;
}

void TutorialManager::ShowTrashBinUpgradeTut()
{
    // Set even when no hand is assigned, since the flag, not the hand, is what other code can
    // query.
    trashBinUpgradeTutIsActive = true;
    if (engine::Object* hand = upgradeHand.Get())
        hand->SetActive(true);
}

void TutorialManager::HideTrashBinUpgradeTut()
{
    if (engine::Object* hand = upgradeHand.Get())
        hand->SetActive(false);
    trashBinUpgradeTutIsActive = false;
    engine::Services::GetPrefs().SetInt(kTrashBinUpgradeTutKey, 1);
}

} // namespace game
