/*
 * Holds the steps shared by the restaurant maps: opening, labelling and closing. A map calls
 * BeginOpening, draws its own entries, then calls FinishOpening, which redraws the labels through
 * the map's CheckForIdle. CloseMap undoes the opening by freeing the player and hiding the object
 * that MapObject returns. HUD labels, popups and managers are looked up at each use, and absent
 * ones are skipped.
 */
#include "upgrades/IMap.h"

#include <string>

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameTypes.h"
#include "core/LocalizationManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/UIManager.h"
#include "engine/services/Services.h"
#include "engine/scene/Object.h"
#include "engine/sdk/Sdk.h"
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
    // Paired with the release in CloseMap; a new way of closing the map has to release the player
    // too.
    HoldPlayer(true);
}

void IMap::FinishOpening()
{
    // Virtual, so each map passes its own label array to RedrawLabels.
    CheckForIdle();
    PlayerPrefsManager& prefs = PlayerPrefsManager::OfRun();
    if (!prefs.IsMapOpenedLogged()) {
        // The saved flag is what limits the report to one, so it is set together with the log
        // call.
        prefs.SetIsMapOpenedLogged(true);
        EventManager::LogMapOpened();
    }
}

void IMap::RedrawLabels(const std::vector<engine::Ref<engine::Text>>& areasIncomeText)
{
    OfflineEarningManager* offline = OfflineEarningManager::Instance.Get();
    // Must run before the loop, which only reads stored amounts; without it the labels would show
    // the earnings of the last calculation.
    if (offline != nullptr)
        offline->CalculateOfflineEarning();
    const PlayerPrefsManager& prefs = PlayerPrefsManager::OfRun();
    // Bounded by both counts, so a scene may supply fewer labels than there are restaurants.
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
            // An empty translation, or no localization manager, falls back to the key itself, so
            // index 1 would read "Seafood".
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

void IMap::SetShown(const std::vector<engine::Ref<engine::Object>>& objects, int index, bool shown)
{
    // Lets callers loop over all restaurants with shorter arrays: index 5 in a list of four does
    // nothing.
    if (index < 0 || index >= static_cast<int>(objects.size()))
        return;
    if (engine::Object* object = objects[index].Get())
        object->SetActive(shown);
}

} // namespace game
