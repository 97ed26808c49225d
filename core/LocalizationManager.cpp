/*
 * Remembers the code of the selected language and resolves each text lookup from it at the time of
 * the call. Start takes the first code, and the LocaleChanged subscription held between OnEnable
 * and OnDisable refreshes it. GetValue then goes from code to locale index, from there to the
 * string table, and from the table to the text.
 */
#include "core/LocalizationManager.h"

#include "engine/services/Services.h"
#include "engine/localization/LocalizationService.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

namespace {
constexpr std::string_view kLocaleIndexKey = "LocaleIndex";
} // namespace

void LocalizationManager::Describe(engine::ComponentType<LocalizationManager>& type)
{
    type.Field("_localizedStringTable", &LocalizationManager::_localizedStringTable);
}
ENGINE_REGISTER_COMPONENT(LocalizationManager);

void LocalizationManager::Awake()
{
    engine::ClaimOrDestroy(Instance, this, engine::Persist::Yes);
}

void LocalizationManager::OnEnable()
{
    // A copy that lost the claim in Awake stays unsubscribed, so one instance alone follows the
    // language.
    if (!Instance.Is(this))
        return;
    localeChanged = Subscribe(engine::Services::Localization().LocaleChanged(),
        [this](const engine::Locale&) { LoadTable(); });
}

void LocalizationManager::Start()
{
    LoadTable();
}

void LocalizationManager::OnDisable()
{
    // The copy that never subscribed has no id to give back. Clearing the id afterwards keeps a
    // second disable from unsubscribing twice.
    if (localeChanged)
        engine::Services::Localization().LocaleChanged().Unsubscribe(localeChanged);
    localeChanged = {};
}

void LocalizationManager::OnDestroy()
{
    Instance.ClearIf(this);
}

std::string LocalizationManager::GetValue(std::string_view key) const
{
    if (_currentStringTable.empty())
        return {};
    const engine::LocalizationService& service = engine::Services::Localization();
    const int locale = service.FindLocale(_currentStringTable);
    if (locale < 0)
        return {};
    const engine::StringTable* table = service.GetTable(locale, _localizedStringTable);
    return table != nullptr ? table->Text(key) : std::string {};
}

void LocalizationManager::LoadTable()
{
    const engine::Locale* selected = engine::Services::Localization().SelectedLocale();
    _currentStringTable = selected != nullptr ? selected->code : std::string {};
}

int LocalizationManager::LocaleIndex() const
{
    return engine::Services::GetPrefs().GetInt(kLocaleIndexKey, -1);
}

void LocalizationManager::SetLocaleIndex(int value)
{
    engine::Services::GetPrefs().SetInt(kLocaleIndexKey, value);
}

} // namespace game
