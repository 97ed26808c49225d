/*
 * Lets testers flip the rewarded-ad bypass, add coins, unlock restaurants and pin a device
 * identifier. The state itself lives in the ad manager, the game manager and the saved
 * preferences; the panel reads it when shown and writes it on presses. OnEnable draws the switch
 * at once, while a press slides the knob, and both read the bypass from AdManager. The identifier
 * makes a round trip: DeviceID fills the field, OnReadConfig saves that text, and from then on
 * DeviceID returns it.
 */
#include "live/services/DebugPanel.h"

#ifdef TIDYTABLES_DEVELOPER

#include <string_view>

#include "core/AdManager.h"
#include "core/GameManager.h"
#include "core/GameTypes.h"
#include "core/PlayerPrefsManager.h"
#include "engine/services/Services.h"
#include "engine/platform/Device.h"
#include "engine/platform/Md5.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DebugPanel);

namespace {

constexpr std::string_view kDeviceIdKey = "DeviceID";
constexpr float kKnobOn = 50.0f;
constexpr float kKnobOff = -50.0f;
constexpr float kKnobSeconds = 0.2f;
constexpr size_t kIdDigits = 32;

} // namespace

void DebugPanel::Describe(engine::ComponentType<DebugPanel>& type)
{
    type.Field("rvToggleImage", &DebugPanel::rvToggleImage)
        .Field("toggleOnImage", &DebugPanel::toggleOnImage)
        .Field("toggleOffImage", &DebugPanel::toggleOffImage)
        .Field("handleRv", &DebugPanel::handleRv)
        .Field("deviceIDField", &DebugPanel::deviceIDField);
    type.Method("OnRVButtonClicked", &DebugPanel::OnRVButtonClicked)
        .Method("AddMoney", &DebugPanel::AddMoney)
        .Method("OnReadConfig", &DebugPanel::OnReadConfig)
        .Method("UnlockRest", &DebugPanel::UnlockRest)
        .Method("OnCloseSettingsButtonClicked", &DebugPanel::OnCloseSettingsButtonClicked);
}

std::string DebugPanel::DeviceID()
{
    engine::Prefs& prefs = engine::Services::GetPrefs();
    // The presence of the key decides, not its content, so an empty text saved by OnReadConfig
    // still takes the place of the digest.
    if (prefs.HasKey(kDeviceIdKey))
        return prefs.GetString(kDeviceIdKey, "");
    std::string id = engine::Md5Hex(engine::Services::GetDevice().DeviceId());
    // Leading zeros bring a short digest up to 32 digits: one of 30 characters would get two in
    // front.
    if (id.size() < kIdDigits)
        id.insert(0, kIdDigits - id.size(), '0');
    return id;
}

void DebugPanel::OnEnable()
{
    const AdManager* ads = AdManager::Instance.Get();
    const bool bypass = ads != nullptr && ads->ByPass();
    if (engine::Image* image = rvToggleImage.Get())
        image->SetSprite(bypass ? toggleOnImage : toggleOffImage);
    // A slide still running would go on moving the knob away from the position set next.
    engine::Tween::Kill(handleRv);
    if (engine::UIRect* knob = handleRv.Get())
        knob->SetAnchoredPosition({ bypass ? kKnobOn : kKnobOff, knob->AnchoredPosition().y });
    if (engine::Text* field = deviceIDField.Get())
        field->SetText(DeviceID());
}

void DebugPanel::OnRVButtonClicked()
{
    AdManager* ads = AdManager::Instance.Get();
    if (ads == nullptr)
        return;
    // The new state is worked out once, so the drawing and the value stored below agree.
    const bool on = !ads->ByPass();
    if (engine::Image* image = rvToggleImage.Get())
        image->SetSprite(on ? toggleOnImage : toggleOffImage);
    engine::Tween::Kill(handleRv);
    if (const engine::UIRect* knob = handleRv.Get())
        engine::Tween::AnchorPos(handleRv, { on ? kKnobOn : kKnobOff, knob->AnchoredPosition().y }, kKnobSeconds);
    ads->SetByPass(on);
}

void DebugPanel::AddMoney(int value)
{
    if (GameManager* hub = GameManager::Instance.Get())
        hub->AddToCoin(value, true, 0.0f);
}

void DebugPanel::OnReadConfig()
{
    if (const engine::Text* field = deviceIDField.Get())
        engine::Services::GetPrefs().SetString(kDeviceIdKey, field->GetText());
}

void DebugPanel::UnlockRest(int restIndex)
{
    // The range check comes before the cast to the enum; index 1 stands for restaurant 2.
    if (restIndex < 0 || restIndex >= kRestaurantNameCount)
        return;
    PlayerPrefsManager::OfRun().SetRestaurantUnlocked(static_cast<RestaurantName>(restIndex));
}

void DebugPanel::OnCloseSettingsButtonClicked()
{
    GetObject().SetActive(false);
}

} // namespace game

#endif
