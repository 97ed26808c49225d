#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/AppStore.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// The rate-us prompt's store side. With the scene it asks the app store for an in-app review; a five-star rating
// sent from the prompt launches that review, asking again (and, should that fail, opening the game's store page)
// when the first request failed; a launch that fails opens the store page too. The HUD's one-second tick shows the
// prompt through the flags below: once past the first remote threshold and once past the second in each scene,
// until the prompts are over for good (saved "RateSM").
class RateUsManager final : public engine::Component {
public:
    static inline engine::StaticInstance<RateUsManager> Instance;
    // The game's identifier in the store, for its details page.
    static constexpr std::string_view kAppIdentifier = "com.tidytables.game";

    void Awake() override;
    // Starts the review request, unforced.
    void Start() override;
    void OnDestroy() override;

    // The prompts are over: a rating was sent or the second prompt was shown (saved "RateSM" as 0/1, at once).
    bool RateSubmited() const;
    void SetRateSubmited(bool value);
    // Shows the store's in-app review (the prompt's five-star rating).
    void RateAndReview();
    // Opens the game's details page in the store.
    void DirectlyOpen();

    bool FirstRateUsShowDone = false;  // The HUD has shown the first prompt in this scene.
    bool SecondRateUsShowDone = false; // The HUD has shown the second prompt in this scene.

private:
    // Asks for a review flow and keeps its handle; a forced request that fails opens the store page.
    engine::Routine InitReview(bool force);
    engine::Routine LaunchReview();

    bool hasReviewManager = false;
    std::optional<engine::ReviewInfo> _playReviewInfo;
    engine::RoutineHandle _coroutine;
    // Only the answer of the latest request and launch counts: one given up on may still answer later.
    uint64_t requestSerial = 0;
    uint64_t launchSerial = 0;
    bool isRequestAnswered = false;
    bool isLaunchAnswered = false;
    bool isLaunchShown = false;
};

} // namespace game
