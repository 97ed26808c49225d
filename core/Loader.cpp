#include "core/Loader.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string_view>

#include "core/PlayerPrefsManager.h"
#include "core/RemoteConfigManager.h"
#include "core/UIHelper.h"
#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/routine/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/sdk/RemoteVariables.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Image.h"

namespace game {

namespace {

constexpr std::string_view kCurrentLevelIndex = "CurrentLevelIndex";
constexpr std::string_view kIsRemapDone = "Loader_ISRMPD";
// The scene build index that older saves kept; read once, never written.
constexpr std::string_view kCurrentSceneIndex = "CurrentSceneIndex";

const std::vector<int>& RestaurantsOrder()
{
    return RemoteConfigManager::RestaurantsOrder();
}

engine::Prefs& Store()
{
    return engine::Services::GetPrefs();
}


} // namespace

ENGINE_REGISTER_COMPONENT(Loader);

void Loader::Describe(engine::ComponentType<Loader>& type)
{
    type.Field("firstAreaIndex", &Loader::firstAreaIndex)
        .Field("availableRestaurantCount", &Loader::availableRestaurantCount)
        .Field("autoLoadScene", &Loader::autoLoadScene)
        .Field("fadePanel", &Loader::fadePanel)
        .Field("loadingTextParent", &Loader::loadingTextParent)
        .Field("loadingBarFill", &Loader::loadingBarFill);
    type.Method("OpenGameScene", &Loader::OpenGameScene)
        .Method("LoadScene", &Loader::LoadScene)
        .Method("LoadPreArea", &Loader::LoadPreArea);
}

void Loader::Awake()
{
    if (!engine::ClaimOrDestroy(Instance, this, engine::Persist::Yes))
        return;
    RemapOldSave();
}

void Loader::Start()
{
    if (const engine::Image* panel = fadePanel.Get())
        fadeAlpha = panel->Alpha();
    // Scenes opened from now on fade in; the loader's own scene was announced before Start.
    Subscribe(GetWorld().sceneLoaded, [this](const engine::SceneInfo& scene) { OnSceneLoaded(scene); });

    if (autoLoadScene)
        StartRoutine(OpenWhenRemoteReady());
    (void)engine::Services::GetSdk().GetAnalytics().GameplayStarted();
    gamePlayCounter = PlayerPrefsManager::OfRun().GamePlayCounter();
    StartRoutine(PlayClock());
}

void Loader::OnDestroy()
{
    Instance.ClearIf(this);
}

void Loader::OnApplicationPause(bool paused)
{
    if (!paused)
        return;
    SavePlayCounter();
    PlayerPrefsManager::OfRun().SetGamePausedTimestamp(UIHelper::GetCurrentTimestamp());
}

void Loader::OnApplicationQuit()
{
    // A desktop run can end without a pause; the seconds of this run would be lost otherwise.
    SavePlayCounter();
}

void Loader::RemapOldSave()
{
    if (Store().GetInt(kIsRemapDone, 0) != 0)
        return;
    SetIsRemapDone(true);
    const int64_t sceneIndex = Store().GetInt(kCurrentSceneIndex, firstAreaIndex);
    const int64_t levelIndex = sceneIndex - firstAreaIndex;
    // A scene index that is no restaurant (the second-tutorial scene, a damaged value) would leave a level index
    // that opens nothing; restaurant 1 is the safe place to continue.
    const bool isListed
        = levelIndex >= 0 && levelIndex < INT_MAX && HasEntry(RestaurantsOrder(), static_cast<int>(levelIndex));
    SetCurrentLevelIndex(isListed ? static_cast<int>(levelIndex) : 0);
}

bool Loader::HasEntry(const std::vector<int>& order, int levelIndex)
{
    return levelIndex >= 0 && static_cast<size_t>(levelIndex) < order.size();
}

RestaurantName Loader::CurrentArea()
{
    const std::vector<int>& order = RestaurantsOrder();
    int levelIndex = CurrentLevelIndex();
    if (!HasEntry(order, levelIndex))
        levelIndex = 0;
    const int number = order.empty() ? 1 : order[static_cast<size_t>(levelIndex)];
    if (number < 1 || number > kRestaurantNameCount)
        return RestaurantName::Restaurant1;
    return static_cast<RestaurantName>(number - 1);
}

bool Loader::CurrentAreaDirtyIsDone()
{
    return PlayerPrefsManager::OfRun().GetRestaurantDirtyPartDone(CurrentArea(), 1);
}

void Loader::SetCurrentAreaDirtyIsDone(bool value)
{
    // Any write marks the zone done: nothing ever takes the opening clean-up back.
    (void)value;
    PlayerPrefsManager::OfRun().SetRestaurantDirtyPartDone(CurrentArea(), 1);
}

int Loader::CurrentLevelIndex()
{
    return Store().GetInt(kCurrentLevelIndex, 0);
}

void Loader::SetCurrentLevelIndex(int value)
{
    Store().SetInt(kCurrentLevelIndex, value);
}

bool Loader::IsRemapDone()
{
    return Store().GetInt(kIsRemapDone, 0) != 0;
}

void Loader::SetIsRemapDone(bool value)
{
    Store().SetInt(kIsRemapDone, value ? 1 : 0);
}

float Loader::LoadingBarFillFor(float progress)
{
    return std::clamp(progress / 0.9f, 0.0f, 1.0f);
}

int Loader::BuildIndexForLevel(int levelIndex) const
{
    const std::vector<int>& order = RestaurantsOrder();
    if (!HasEntry(order, levelIndex))
        levelIndex = 0;
    const int number = order.empty() ? 1 : order[static_cast<size_t>(levelIndex)];
    if (number == 1 && RemoteConfigManager::ShowTutorialVersion2())
        return firstAreaIndex + availableRestaurantCount;
    return number + firstAreaIndex - 1;
}

void Loader::OpenGameScene()
{
    LoadScene(BuildIndexForLevel(CurrentLevelIndex()));
}

void Loader::LoadScene(int index)
{
    isBusy = true;
    StartRoutine(LoadWithBar(index));
}

void Loader::LoadArea(RestaurantName areaName)
{
    const std::vector<int>& order = RestaurantsOrder();
    const auto entry = std::find(order.begin(), order.end(), static_cast<int>(areaName) + 1);
    if (entry == order.end() || isBusy)
        return;
    // Written before the fade, so a restart during it opens the chosen restaurant.
    SetCurrentLevelIndex(static_cast<int>(entry - order.begin()));
    isBusy = true;
    ShowFadePanel(true);
    Fade(1.0f, [this] {
        ShowLoadingText(true);
        OpenGameScene();
    });
}

engine::Routine Loader::OpenWhenRemoteReady()
{
    while (!engine::Services::Remote().IsInitialized())
        co_await engine::NextFrame();
    OpenGameScene();
}

engine::Routine Loader::PlayClock()
{
    for (;;) {
        if (gamePlayCounter < INT_MAX)
            ++gamePlayCounter;
        // Written as it counts, so a crash loses at most the store's commit interval of play time, which paces
        // the ads, rather than the whole session since the last pause.
        SavePlayCounter();
        co_await engine::WaitSeconds(1.0);
    }
}

engine::Routine Loader::LoadWithBar(int buildIndex)
{
    const int scenesBefore = scenesLoaded;
    const engine::SceneLoad load = GetWorld().LoadSceneAsync(buildIndex);
    while (!load->isDone) {
        SetLoadingBarFill(LoadingBarFillFor(load->progress));
        co_await engine::NextFrame();
    }
    SetLoadingBarFill(LoadingBarFillFor(load->progress));
    // A scene that failed to build announces nothing; without this the loader would refuse every later travel.
    if (scenesLoaded == scenesBefore)
        isBusy = false;
}

void Loader::Fade(float target, std::function<void()> done)
{
    fade.Kill();
    // The tween drives the loader's own copy of the opacity, so a scene without a panel still gets its callback.
    fade = engine::Tween::To(
        *this, [this] { return fadeAlpha; }, [this](float alpha) { SetFadeAlpha(alpha); }, target, fadeDuration)
               .OnComplete(std::move(done));
}

void Loader::OnSceneLoaded(const engine::SceneInfo& scene)
{
    ++scenesLoaded;
    if (scene.buildIndex == 1) {
        isBusy = false;
        return;
    }
    ShowLoadingText(false);
    Fade(0.0f, [this] {
        ShowFadePanel(false);
        isBusy = false;
    });
}

void Loader::SavePlayCounter()
{
    PlayerPrefsManager::OfRun().SetGamePlayCounter(gamePlayCounter);
}

void Loader::SetFadeAlpha(float alpha)
{
    fadeAlpha = alpha;
    if (engine::Image* panel = fadePanel.Get())
        panel->SetAlpha(alpha);
}

void Loader::SetLoadingBarFill(float fill)
{
    if (engine::Image* bar = loadingBarFill.Get())
        bar->SetFillAmount(fill);
}

void Loader::ShowFadePanel(bool shown)
{
    if (engine::Image* panel = fadePanel.Get())
        panel->GetObject().SetActive(shown);
}

void Loader::ShowLoadingText(bool shown)
{
    if (engine::Object* text = loadingTextParent.Get())
        text->SetActive(shown);
}

} // namespace game
