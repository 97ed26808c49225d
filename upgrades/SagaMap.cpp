/*
 * Redraws every restaurant's entry from saved progress each time the map is enabled, between the
 * inherited BeginOpening and FinishOpening. Each pass hides the changing markers, turns on what an
 * unlocked restaurant shows, and then adjusts the current one. Later taps lead to a popup through
 * OpenAreaPopup, while CheckForIdle redraws only the income texts.
 */
#include "upgrades/SagaMap.h"

#include "core/GameTypes.h"
#include "core/Loader.h"
#include "core/PlayerPrefsManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "upgrades/CameraUIMove.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SagaMap);

void SagaMap::Describe(engine::ComponentType<SagaMap>& type)
{
    type.Field("cameraUIMove", &SagaMap::cameraUIMove)
        .Field("areasLockHome", &SagaMap::areasLockHome)
        .Field("areasLockImage", &SagaMap::areasLockImage)
        .Field("trucks", &SagaMap::trucks)
        .Field("areaCanvasBody", &SagaMap::areaCanvasBody)
        .Field("areasTitle", &SagaMap::areasTitle)
        .Field("areasYAH", &SagaMap::areasYAH)
        .Field("areasPopup", &SagaMap::areasPopup)
        .Field("areasIncomeText", &SagaMap::areasIncomeText)
        .Field("areasTitleBox", &SagaMap::areasTitleBox);
    type.Method("OnAreaClicked", &SagaMap::OnAreaClicked).Method("OnClose", &SagaMap::OnClose);
}

void SagaMap::OnEnable()
{
    BeginOpening();
    const RestaurantName current = Loader::CurrentArea();
    const PlayerPrefsManager& prefs = PlayerPrefsManager::OfRun();
    for (int i = 0; i < kRestaurantNameCount; ++i) {
        const RestaurantName restaurant = static_cast<RestaurantName>(i);
        // Cleared first because objects keep their state between openings: the marker of the
        // restaurant that was current last time would otherwise stay on.
        SetShown(areasYAH, i, false);
        SetShown(areaCanvasBody, i, false);
        SetShown(trucks, i, false);
        if (prefs.GetRestaurantUnlocked(restaurant)) {
            SetShown(areasLockHome, i, false);
            // This list holds images, not objects, so its bounds are checked here; the scene may
            // list fewer entries than there are restaurants.
            if (i < static_cast<int>(areasLockImage.size()))
                if (engine::Image* lock = areasLockImage[i].Get())
                    lock->GetObject().SetActive(false);
            SetShown(trucks, i, prefs.GetRestaurantStarted(restaurant));
            SetShown(areaCanvasBody, i, true);
            SetShown(areasTitle, i, true);
        }
        // Has to follow the unlocked block, which turns the title on: the current restaurant shows
        // its areasYAH entry in place of the title.
        if (restaurant == current) {
            SetShown(areasTitle, i, false);
            SetShown(areasYAH, i, true);
        }
    }
    FinishOpening();
}

void SagaMap::CheckForIdle()
{
    RedrawLabels(areasIncomeText);
}

void SagaMap::OnAreaClicked(int index)
{
    if (const CameraUIMove* camera = cameraUIMove.Get(); camera != nullptr && camera->IsDragged())
        return;
    OpenAreaPopup(areasPopup, index);
}

void SagaMap::OnClose()
{
    CloseMap();
}

} // namespace game
