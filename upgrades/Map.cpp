/*
 * Draws the flat restaurant map afresh each time it is enabled. OnEnable runs the shared opening
 * steps around a loop that sets locks, titles and the current-place marker from saved progress.
 * Labels, popups and closing are left to the IMap helpers, which get this map's arrays.
 */
#include "upgrades/Map.h"

#include "core/GameTypes.h"
#include "core/Loader.h"
#include "core/PlayerPrefsManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Map);

void Map::Describe(engine::ComponentType<Map>& type)
{
    type.Field("areasLock", &Map::areasLock)
        .Field("areasTitle", &Map::areasTitle)
        .Field("areasYAH", &Map::areasYAH)
        .Field("areasPopup", &Map::areasPopup)
        .Field("areasIncomeText", &Map::areasIncomeText)
        .Field("areasTitleBox", &Map::areasTitleBox);
    type.Method("OnAreaClicked", &Map::OnAreaClicked).Method("OnClose", &Map::OnClose);
}

void Map::OnEnable()
{
    BeginOpening();
    const RestaurantName current = Loader::CurrentArea();
    const PlayerPrefsManager& prefs = PlayerPrefsManager::OfRun();
    for (int i = 0; i < kRestaurantNameCount; ++i) {
        const RestaurantName restaurant = static_cast<RestaurantName>(i);
        // Cleared for every entry first, since the player may have changed restaurant since the
        // last opening.
        SetShown(areasYAH, i, false);
        if (prefs.GetRestaurantUnlocked(restaurant)) {
            SetShown(areasLock, i, false);
            SetShown(areasTitle, i, true);
        }
        // Must follow the unlocked check, which has just shown the title: for the current
        // restaurant the marker then takes the title's place.
        if (restaurant == current) {
            SetShown(areasTitle, i, false);
            SetShown(areasYAH, i, true);
        }
    }
    FinishOpening();
}

void Map::CheckForIdle()
{
    RedrawLabels(areasIncomeText);
}

void Map::OnAreaClicked(int index)
{
    OpenAreaPopup(areasPopup, index);
}

void Map::OnClose()
{
    CloseMap();
}

} // namespace game
