/*
 * Keeps a dropdown and the localization service's current locale in step in both directions. Start
 * shows a placeholder and waits; FillDropdown then swaps in the real options and begins listening
 * for locale changes. A pick by the player goes through OnSelectionChanged to the service, and a
 * change made elsewhere comes back through OnLocaleChanged. Option positions double as the
 * service's locale indices, so the list must not be sorted or filtered.
 */
#include "core/LanguageSelectionMenu.h"

#include <string>
#include <vector>

#include "engine/services/Services.h"
#include "engine/localization/LocalizationService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Dropdown.h"

namespace game {

void LanguageSelectionMenu::Describe(engine::ComponentType<LanguageSelectionMenu>& type)
{
    type.Method("OnSelectionChanged", &LanguageSelectionMenu::OnSelectionChanged);
}
ENGINE_REGISTER_COMPONENT(LanguageSelectionMenu);

void LanguageSelectionMenu::Start()
{
    engine::Dropdown* dropdown = GetComponent<engine::Dropdown>();
    m_Dropdown = dropdown;
    if (dropdown == nullptr)
        return;
    valueChanged = Subscribe(dropdown->onValueChanged, [this](int index) { OnSelectionChanged(index); });
    // The placeholder has to be set before WhenReady, which may fill the list at once and would
    // otherwise be overwritten.
    dropdown->ClearOptions();
    dropdown->AddOptions({ "Loading..." });
    dropdown->SetInteractable(false);
    // At once when the service already knows its locale, else as soon as it does.
    engine::Services::Localization().WhenReady([this] { FillDropdown(); }, *this);
}

// Both subscribed handlers capture this, so neither may outlive the menu.
void LanguageSelectionMenu::OnDestroy()
{
    if (engine::Dropdown* dropdown = m_Dropdown.Get())
        dropdown->onValueChanged.Unsubscribe(valueChanged);
    StopListeningToLocaleChanges();
}

void LanguageSelectionMenu::OnSelectionChanged(int index)
{
    // The menu itself caused this change; its dropdown already shows it.
    StopListeningToLocaleChanges();
    (void)engine::Services::Localization().SelectLocale(index);
    ListenToLocaleChanges();
}

void LanguageSelectionMenu::FillDropdown()
{
    engine::Dropdown* dropdown = m_Dropdown.Get();
    if (dropdown == nullptr)
        return;
    const engine::LocalizationService& service = engine::Services::Localization();
    std::vector<std::string> options;
    for (const engine::Locale& locale : service.Locales())
        options.push_back(locale.HasCulture() ? locale.nativeName : locale.name);
    dropdown->ClearOptions();
    if (options.empty()) {
        dropdown->AddOptions({ "No Locales Available" });
        dropdown->SetInteractable(false);
    } else {
        dropdown->AddOptions(options);
        dropdown->SetInteractable(true);
    }
    dropdown->SetValueWithoutNotify(service.SelectedIndex());
    ListenToLocaleChanges();
}

void LanguageSelectionMenu::ListenToLocaleChanges()
{
    // FillDropdown and OnSelectionChanged both end here. A second subscription would overwrite the
    // first one's id, which could then no longer be unsubscribed.
    if (localeChanged)
        return;
    localeChanged = Subscribe(engine::Services::Localization().LocaleChanged(),
        [this](const engine::Locale& locale) { OnLocaleChanged(locale); });
}

void LanguageSelectionMenu::StopListeningToLocaleChanges()
{
    if (localeChanged)
        engine::Services::Localization().LocaleChanged().Unsubscribe(localeChanged);
    // Clearing the id is what lets the next ListenToLocaleChanges subscribe again.
    localeChanged = {};
}

void LanguageSelectionMenu::OnLocaleChanged(const engine::Locale& locale)
{
    // The language was changed elsewhere: show it without raising the dropdown's own event.
    if (engine::Dropdown* dropdown = m_Dropdown.Get())
        dropdown->SetValueWithoutNotify(engine::Services::Localization().FindLocale(locale.code));
}

} // namespace game
