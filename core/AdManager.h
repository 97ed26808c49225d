#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// Paces the ads and shows the rewarded videos.
// FIXME: only the rewarded-video limit that the booster offers read exists so far.
class AdManager final : public engine::Component {
public:
    static inline engine::StaticInstance<AdManager> Instance;

    void Awake() override;
    void OnDestroy() override;

    // A rewarded video may be offered: always while "B_LIMIT_RV" is off, else while fewer than "I_MAX_RV_IN_A_ROW"
    // videos have been watched in the current run of videos.
    bool RVCanShow() const;

    int rvCounter = 0; // Rewarded videos watched in the current run of videos.
};

} // namespace game
