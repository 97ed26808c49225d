#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Object;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The guided first session of restaurant 1: one saved step, which the places and panels of the tutorial raise, and
// the later one-time hints. The step is saved for the whole game under "TutStep" at every change, so a scene opened
// after the tutorial finds it finished.
//
// The trash-bin upgrade hint points the player to the upgrade button once a bin has filled; the upgrade panel marks
// its trash-bin tab while the hint shows and ends it for good ("TUT_TBUP") when that tab is opened.
//
// FIXME: the step loop with its guides, trigger volumes and the other hints come with the tutorial work; so far the
// step is what customers read (a customer made at step 1 or less gets the short meal) and what the upgrade panel's
// free level raises.
class TutorialManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<TutorialManager>& type);
    static inline engine::StaticInstance<TutorialManager> Instance;

    // Claims the instance (the first copy only) and reads the saved step back.
    void Awake() override;
    void OnDestroy() override;

    int Step() const { return step; }
    // Stores the step and saves it at once.
    void SetStep(int value);
    void StepUp() { SetStep(step + 1); }

    // The trash-bin upgrade hint: shown by a bin that filled, read by the upgrade panel.
    bool TrashBinUpgradeTutIsActive() const { return trashBinUpgradeTutIsActive; }
    bool TrashBinUpgradeTutDone() const;
    void ShowTrashBinUpgradeTut();
    // Hides the hint and saves it as done, so it never comes back.
    void HideTrashBinUpgradeTut();

    int step = 0;                            // The current step; read from the save when the object is created.
    engine::Ref<engine::Object> upgradeHand; // Pointing hand on the HUD's upgrade button; may be null.

private:
    bool trashBinUpgradeTutIsActive = false;
};

} // namespace game
