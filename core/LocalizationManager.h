#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// Answers the game's text lookups: the text of a key in the string table of the language the localization service
// has selected. It takes the table of the new language whenever the selection changes. A run-long service: the
// first copy keeps itself across scene loads, a later copy removes its object.
class LocalizationManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<LocalizationManager>& type);
    static inline engine::StaticInstance<LocalizationManager> Instance;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The text of `key` in the current table; the empty text (never the key) when the key is missing, before the
    // first table is loaded, or when the lookup fails in any other way.
    std::string GetValue(std::string_view key) const;
    // Makes the table of the selected language current; with no language selected yet there is none.
    void LoadTable();

    // Saved under "LocaleIndex", default -1. Nothing in the game reads or writes it: the localization service
    // keeps the selected language itself.
    int LocaleIndex() const;
    void SetLocaleIndex(int value);

    // The string table collection the texts come from.
    std::string _localizedStringTable = "TextTable";

private:
    // The current table, named by the code of its language; empty before the first load or while no language is
    // selected. The table itself is looked up on use, so a replaced service is never read through a stale pointer.
    std::string _currentStringTable;
    engine::SubscriptionId localeChanged;
};

} // namespace game
