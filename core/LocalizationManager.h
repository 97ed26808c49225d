#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// Answers the game's text lookups in the selected language. A run-long service.
// FIXME: only the lookup exists so far; table selection and its saved index come with the localization work.
class LocalizationManager final : public engine::Component {
public:
    static inline engine::StaticInstance<LocalizationManager> Instance;

    void Awake() override;
    void OnDestroy() override;

    // The text of `key` in the selected language; the empty text when the key is missing.
    std::string GetValue(std::string_view key) const;

    // The string table collection the texts come from.
    std::string _localizedStringTable = "TextTable";
};

} // namespace game
