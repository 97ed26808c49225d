#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// The chain missions.
// FIXME: only the unlock that a zone opening asks for exists so far; it is remembered for the run, not saved.
class QuestManager final : public engine::Component {
public:
    static inline engine::StaticInstance<QuestManager> Instance;

    void Awake() override;
    void OnDestroy() override;

    // Nothing when already unlocked; otherwise unlocks and starts the feature.
    void UnlockAndActive();
    bool IsUnlocked() const { return isUnlocked; }

private:
    bool isUnlocked = false;
};

} // namespace game
