#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Dropdown;
struct Locale;
} // namespace engine

namespace game {

// Lets the player pick the language from the dropdown on the same object: one option per locale of the
// localization service, in its order, showing the locale's native name (or its own display text when it has no
// culture). Until the service is ready the dropdown shows "Loading..." and does not react. It sits on the dropdown
// of the language row in the HUD's settings window (RestaurantHUD: Panels/SettingsPanel/Window/LanguageRow/Dropdown).
// The platform keeps the choice beside the save, so the next start is in the language chosen last.
class LanguageSelectionMenu final : public engine::Component {
public:
    static void Describe(engine::ComponentType<LanguageSelectionMenu>& type);

    void Start() override;
    void OnDestroy() override;

    // The dropdown's value-changed handler: selects the locale at `index`.
    void OnSelectionChanged(int index);

    // The dropdown of this object, taken on start; null before, or when the object has none.
    engine::Ref<engine::Dropdown> m_Dropdown;

private:
    void FillDropdown();
    void ListenToLocaleChanges();
    void StopListeningToLocaleChanges();
    void OnLocaleChanged(const engine::Locale& locale);

    engine::SubscriptionId valueChanged;
    engine::SubscriptionId localeChanged;
};

} // namespace game
