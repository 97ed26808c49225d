#include "upgrades/IMap.h"

#include <string>

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameTypes.h"
#include "core/Loader.h"
#include "core/LocalizationManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/UIManager.h"
#include "engine/services/Services.h"
#include "engine/scene/Object.h"
#include "engine/sdk/Sdk.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "floor/player/CharacterMovement.h"
#include "upgrades/OfflineEarningManager.h"

namespace game {

namespace {

constexpr std::string_view kMapMenu = "Map";

void HoldPlayer(bool isStopped)
{
    if (CharacterMovement* movement = CharacterMovement::Instance.Get())
        movement->StopMovement(isStopped);
}

} // namespace

void IMap::BeginOpening()
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->openMenu);
    engine::Services::GetSdk().GetAnalytics().MenuOpened(kMapMenu);
    HoldPlayer(true);
}

void IMap::FinishOpening()
{
    CheckForIdle();
    PlayerPrefsManager& prefs = PlayerPrefsManager::OfRun();
    if (!prefs.IsMapOpenedLogged()) {
        prefs.SetIsMapOpenedLogged(true);
        EventManager::LogMapOpened();
    }
}

void IMap::RedrawLabels(const std::vector<engine::Ref<engine::Text>>& areasIncomeText)
{
    OfflineEarningManager* offline = OfflineEarningManager::Instance.Get();
    if (offline != nullptr)
        offline->CalculateOfflineEarning();
    const PlayerPrefsManager& prefs = PlayerPrefsManager::OfRun();
    for (int i = 0; i < kRestaurantNameCount && i < static_cast<int>(areasIncomeText.size()); ++i) {
        engine::Text* label = areasIncomeText[i].Get();
        if (label == nullptr)
            continue;
        const RestaurantName restaurant = static_cast<RestaurantName>(i);
        if (prefs.GetRestaurantStarted(restaurant)) {
            const int earnings = offline != nullptr ? offline->GetOfflineEarnings(restaurant) : 0;
            label->SetText(UIManager::NumberToDisplayText(earnings));
        } else {
            const LocalizationManager* texts = LocalizationManager::Instance.Get();
            std::string name = texts != nullptr ? texts->GetValue(restaurantsFullNames[i]) : std::string();
            label->SetText(name.empty() ? std::string(restaurantsFullNames[i]) : name);
        }
    }
}

void IMap::CloseMap()
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->closeMenu);
    engine::Services::GetSdk().GetAnalytics().MenuClosed(kMapMenu);
    (void)engine::Services::GetSdk().GetAnalytics().GameplayStarted();
    HoldPlayer(false);
    MapObject().SetActive(false);
}

void IMap::OpenAreaPopup(const std::vector<engine::Ref<engine::Object>>& areasPopup, int index)
{
    if (index < 0 || index >= kRestaurantNameCount || index >= static_cast<int>(areasPopup.size()))
        return;
    // The lock is drawn over a locked restaurant, but its button still takes taps: nothing opens behind it.
    const RestaurantName restaurant = static_cast<RestaurantName>(index);
    if (!PlayerPrefsManager::OfRun().GetRestaurantUnlocked(restaurant) && restaurant != Loader::CurrentArea())
        return;
    engine::Object* popup = areasPopup[index].Get();
    if (popup == nullptr)
        return;
    popup->SetActive(true);
    popup->SetLocalScale({ 0.0f, 0.0f, 0.0f });
    engine::Tween::Scale(*popup, 1.0f, 0.2f).SetEase(engine::Ease::OutBack);
}

void IMap::SetShown(const std::vector<engine::Ref<engine::Object>>& objects, int index, bool shown)
{
    if (index < 0 || index >= static_cast<int>(objects.size()))
        return;
    if (engine::Object* object = objects[index].Get())
        object->SetActive(shown);
}

} // namespace game
