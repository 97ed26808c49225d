#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Language.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// A second, self-made text store that reads one XML file per language:
//   <Language ID="3" LANG="Deutsch"><Text key="Free">Gratis</Text>...</Language>
// Every child element of the root is one text (its "key" attribute and its content). It loads its files on
// creation; nothing in the game reads from it. A run-long service: the first copy keeps itself across scene
// loads, a later copy removes its object. The game's texts come from LocalizationManager and its locale tables, so
// no shipped scene carries it.
class ManualLocalizationManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<ManualLocalizationManager>& type);
    static inline engine::StaticInstance<ManualLocalizationManager> Instance;

    // Claims the service, then reads languageFiles in order.
    void Awake() override;
    void OnDestroy() override;

    // The text of `key` in the language currentLanguageID; the empty text when either is missing.
    std::string GetText(std::string_view key) const;
    // Does nothing: the language is only ever the one currentLanguageID names.
    void ChangeLanguage();

    // Language files, under the content directory or absolute; empty by default. A file that cannot be read or
    // parsed, has another root than "Language", lacks "ID" (a decimal integer) or "LANG", or repeats a key or an
    // id already read stops the reading there: that file and the later ones add nothing.
    std::vector<std::string> languageFiles;

    std::map<int, Language> languages;
    int currentLanguageID = 0;
    // Nothing raises it.
    engine::Event<> OnChageLanguage;

private:
    // False when the reading must stop at this file.
    bool ReadLanguageFile(const std::string& file);
};

} // namespace game
