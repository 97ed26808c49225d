#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "live/Quest.h"

namespace game {

// The chain missions of the restaurant: deeds of the player are reported here as progress.
// FIXME: missions, goals, rewards and the HUD box come with the missions work; so far the reports are only summed
// per kind, for the current scene.
class QuestManager final : public engine::Component {
public:
    static inline engine::StaticInstance<QuestManager> Instance;

    void Awake() override;
    void OnDestroy() override;

    // Adds num to the progress of missions of that kind.
    void CompleteQuest(Quest::QuestType type, int num);
    // Everything reported for that kind since the scene started.
    int ReportedCount(Quest::QuestType type) const;

private:
    std::array<int, 6> reported {};
};

} // namespace game
