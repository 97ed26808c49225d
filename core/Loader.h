#pragma once

#include <functional>
#include <vector>

#include "core/GameTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
struct SceneInfo;
} // namespace engine

namespace game {

// Opens the game and carries it between restaurants. It waits for the remote tuning, turns the saved level index
// into a restaurant scene, loads it behind a loading bar and fades the screen before and after each scene change.
// It also counts the seconds played over all runs. One per run: it survives scene loads, a later copy removes itself.
//
// Scene numbering: restaurant number n (1-based, as the restaurant order lists them) is build index
// firstAreaIndex + n - 1; the second-tutorial scene, which stands in for restaurant 1 while that tutorial is on,
// follows the restaurants at firstAreaIndex + availableRestaurantCount. Build index 1 is never faded in.
class Loader final : public engine::Component {
public:
    static void Describe(engine::ComponentType<Loader>& type);
    static inline engine::StaticInstance<Loader> Instance;
    // Seconds of both the fade out and the fade in.
    static constexpr float fadeDuration = 0.5f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Loads the scene of the restaurant at CurrentLevelIndex (the second-tutorial scene for restaurant 1 while that
    // tutorial is on).
    void OpenGameScene();
    // Loads the scene of that build index behind the loading bar.
    void LoadScene(int index);
    // Travels to a restaurant: saves it as the current one, fades out, then opens it. Ignored for a restaurant the
    // order does not list, and while an earlier travel or the opening load is still fading or loading.
    void LoadArea(RestaurantName areaName);
    // Kept for the pre-area gate, which calls it after stopping the player; travel there happens elsewhere.
    void LoadPreArea() { }

    // The restaurant the saved level index points at; restaurant 1 for an index the order does not list.
    static RestaurantName CurrentArea();
    // Whether zone 1 of CurrentArea has had its opening clean-up. Setting it, with any value, marks it done.
    static bool CurrentAreaDirtyIsDone();
    static void SetCurrentAreaDirtyIsDone(bool value);
    // The position in the restaurant order of the restaurant to open ("CurrentLevelIndex").
    static int CurrentLevelIndex();
    static void SetCurrentLevelIndex(int value);
    // Whether an older save's scene index has been taken over ("Loader_ISRMPD").
    static bool IsRemapDone();
    static void SetIsRemapDone(bool value);
    // Seconds played over all runs, counting this one; written to the store each second as it counts.
    int GamePlayCounter() const { return gamePlayCounter; }

    // The loading bar's fill for a load progress: the engine reports 0.9 just before the switch, so that reads full.
    static float LoadingBarFillFor(float progress);
    // The build index that OpenGameScene loads for a level index.
    int BuildIndexForLevel(int levelIndex) const;
    // True from the start of a travel or load until the new scene has faded in.
    bool IsBusy() const { return isBusy; }

    int firstAreaIndex = 2;            // Build index of restaurant 1's scene.
    int availableRestaurantCount = 5;  // Restaurant scenes; the second-tutorial scene follows them.
    bool autoLoadScene = false;        // Opens the game scene as soon as the loader starts.
    engine::Ref<engine::Image> fadePanel;          // Full-screen image whose opacity fades; may be null.
    engine::Ref<engine::Object> loadingTextParent; // Group of the loading text; may be null.
    engine::Ref<engine::Image> loadingBarFill;     // Image whose fill amount shows the load progress; may be null.

private:
    // Waits for the remote store, then opens the game scene.
    engine::Routine OpenWhenRemoteReady();
    engine::Routine PlayClock();
    engine::Routine LoadWithBar(int buildIndex);
    // Fades the panel's opacity to the target over fadeDuration, then calls done.
    void Fade(float target, std::function<void()> done);
    void OnSceneLoaded(const engine::SceneInfo& scene);
    void ShowFadePanel(bool shown);
    void ShowLoadingText(bool shown);
    // Whether a level index has an entry in the restaurant order.
    static bool HasEntry(const std::vector<int>& order, int levelIndex);
    void RemapOldSave();
    void SavePlayCounter();
    void SetFadeAlpha(float alpha);
    void SetLoadingBarFill(float fill);

    engine::Tween fade;
    int gamePlayCounter = 0;
    float fadeAlpha = 1.0f; // The fade's own copy of the panel's opacity.
    bool isBusy = false;
    int scenesLoaded = 0; // Scene announcements seen, to tell a failed load from a finished one.
};

} // namespace game
