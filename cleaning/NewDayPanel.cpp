/*
 * Turns the night back into day for the first day system. Pressing go resets NightManager's clock,
 * which also clears night mode, puts the day look back and recalls the customers without waiting
 * for the frame's flight. The panel object is hidden only once that flight ends.
 */
#include "cleaning/NewDayPanel.h"

#include "cleaning/NightManager.h"
#include "core/AudioManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "floor/customers/CustomerManager.h"
#include "floor/player/ZoomManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NewDayPanel);

namespace {

constexpr float kMoveSeconds = 0.5f;
constexpr float kOutHeight = 1500.0f;

} // namespace

void NewDayPanel::Describe(engine::ComponentType<NewDayPanel>& type)
{
    type.Field("popup", &NewDayPanel::popup);
    type.Method("OnGoButtonClicked", &NewDayPanel::OnGoButtonClicked).Method("ZoomIn", &NewDayPanel::ZoomIn);
}

void NewDayPanel::OnEnable()
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->openMenu);
    // The move starts from where the frame rests; the go button leaves it at 1500, so a reopened
    // panel drops in from there.
    engine::Tween::LocalMoveY(popup, 0.0f, kMoveSeconds).SetEase(engine::Ease::OutBack);
}

void NewDayPanel::OnGoButtonClicked()
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->closeMenu);
    if (NightManager* night = NightManager::Instance.Get()) {
        night->ResetProgress(0.0f);
        night->DayUI();
    }
    // The callback holds a Ref and looks the panel up again, because the object may be gone before
    // the half-second flight ends.
    engine::Ref<engine::Object> self(GetObject());
    auto hide = [self] {
        if (engine::Object* panel = self.Get())
            panel->SetActive(false);
        if (AudioManager* audio = AudioManager::Instance.Get())
            audio->PlaySFX(audio->bell);
    };
    if (popup.Get() != nullptr)
        engine::Tween::LocalMoveY(popup, kOutHeight, kMoveSeconds).SetEase(engine::Ease::InBack).OnComplete(hide);
    else
        hide();
    if (CustomerManager* customers = CustomerManager::Instance.Get())
        customers->ActiveCustomerProcess();
}

void NewDayPanel::ZoomIn()
{
    if (ZoomManager* zoom = ZoomManager::Instance())
        zoom->ZoomIn();
}

} // namespace game
