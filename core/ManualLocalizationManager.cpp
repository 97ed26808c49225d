/*
 * Reads the listed XML language files into a map by language id when the service is created, and
 * answers text lookups from that map. Awake stops at the first file ReadLanguageFile rejects,
 * while the languages stored before it stay usable. GetText looks up the language first and the
 * key second.
 */
#include "core/ManualLocalizationManager.h"

#include <filesystem>

#include "engine/scene/ComponentRegistry.h"
#include "engine/xml/XmlDocument.h"

namespace game {

void ManualLocalizationManager::Describe(engine::ComponentType<ManualLocalizationManager>& type)
{
    type.Field("languageFiles", &ManualLocalizationManager::languageFiles)
        .Field("currentLanguageID", &ManualLocalizationManager::currentLanguageID);
}
ENGINE_REGISTER_COMPONENT(ManualLocalizationManager);

void ManualLocalizationManager::Awake()
{
    if (!engine::ClaimOrDestroy(Instance, this, engine::Persist::Yes))
        return;
    for (const std::string& file : languageFiles) {
        if (!ReadLanguageFile(file))
            break;
    }
}

void ManualLocalizationManager::OnDestroy()
{
    Instance.ClearIf(this);
}

std::string ManualLocalizationManager::GetText(std::string_view key) const
{
    auto language = languages.find(currentLanguageID);
    if (language == languages.end())
        return {};
    auto text = language->second.textKeyValueList.find(key);
    return text != language->second.textKeyValueList.end() ? text->second : std::string {};
}

void ManualLocalizationManager::ChangeLanguage() { }

bool ManualLocalizationManager::ReadLanguageFile(const std::string& file)
{
    std::filesystem::path path(file);
    // Relative paths are taken from the content directory fixed at build time, not from the
    // working directory; absolute ones pass unchanged.
    if (path.is_relative())
        path = std::filesystem::path(TIDYTABLES_CONTENT_DIR) / path;
    engine::Result<engine::XmlDocument> document = engine::XmlDocument::LoadFile(path.string());
    if (!document)
        return false;
    const engine::XmlElement root = document->Root();
    if (root.Name() != "Language")
        return false;
    const std::optional<int32_t> id = root.IntAttribute("ID");
    const std::optional<std::string_view> name = root.Attribute("LANG");
    // The id is checked before any text is read, so a repeated id leaves the earlier language as
    // it was.
    if (!id || !name || languages.contains(*id))
        return false;
    // Filled aside and stored only after the last element, so a file rejected halfway leaves no
    // partial language behind.
    Language language;
    language.languageString = std::string(*name);
    for (engine::XmlElement text = root.FirstChild(); text; text = text.NextSibling()) {
        const std::optional<std::string_view> key = text.Attribute("key");
        if (!key)
            return false;
        if (!language.textKeyValueList.emplace(std::string(*key), std::string(text.Text())).second)
            return false;
    }
    languages.emplace(*id, std::move(language));
    return true;
}

} // namespace game
