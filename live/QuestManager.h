#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "live/Quest.h"

namespace game {

// The chain missions: deeds of the player are reported here as progress.
// FIXME: missions, goals, rewards and the HUD box come with the missions work. So far the unlock a zone opening
// asks for is remembered for the run, not saved, and the reports are only summed per kind for the scene.
class QuestManager final : public engine::Component {
public:
    static inline engine::StaticInstance<QuestManager> Instance;

    void Awake() override;
    void OnDestroy() override;

    // Nothing when already unlocked; otherwise unlocks and starts the feature.
    void UnlockAndActive();
    bool IsUnlocked() const { return isUnlocked; }

    // Adds num to the progress of missions of that kind.
    void CompleteQuest(Quest::QuestType type, int num);
    // Everything reported for that kind since the scene started.
    int ReportedCount(Quest::QuestType type) const;

private:
    bool isUnlocked = false;
    std::array<int, 6> reported {};
};

} // namespace game
