#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// The rate-us prompt.
// FIXME: only the flags the HUD's prompts read and write exist so far.
class RateUsManager final : public engine::Component {
public:
    static inline engine::StaticInstance<RateUsManager> Instance;

    void Awake() override;
    void OnDestroy() override;

    // A rating was sent or the second prompt was shown (saved "RateSM" as 0/1).
    bool RateSubmited() const;
    void SetRateSubmited(bool value);

    bool FirstRateUsShowDone = false;  // The HUD has shown the first prompt in this run.
    bool SecondRateUsShowDone = false; // The HUD has shown the second prompt in this run.
};

} // namespace game
