/*
 * Turns a template name into a parsed JSON tree, reading the disk only on a cache miss. Each
 * lookup ends in a cache entry holding either the tree or an error text, and later lookups of that
 * name answer from it until the cache is cleared.
 */
#include "engine/scene/TemplateLibrary.h"

#include <algorithm>
#include <system_error>

#include "engine/scene/SceneFile.h"

namespace engine {

TemplateLibrary::TemplateLibrary(std::filesystem::path dir, std::string display)
    : directory(std::move(dir))
    , displayDirectory(std::move(display))
{
}

bool TemplateLibrary::IsValidName(std::string_view name)
{
    // With separators outside the allowed set below, "UI/Coin" fails, and the leading dot rules
    // out "..", while "Coin.v2" passes.
    if (name.empty() || name.size() > 128 || name.front() == '.')
        return false;
    return std::all_of(name.begin(), name.end(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_'
            || ch == '-' || ch == '.' || ch == ' ';
    });
}

Result<const SceneTemplate*> TemplateLibrary::Find(std::string_view name)
{
    std::string key(name);
    auto it = cache.find(key);
    if (it == cache.end()) {
        auto entry = std::make_unique<Entry>();
        entry->data.name = key;
        entry->data.fileName = displayDirectory + "/" + key + ".json";
        std::error_code ec;
        std::filesystem::path path = directory / (key + ".json");
        if (!IsValidName(name)) {
            entry->error = "unknown template \"" + key + "\" (not a template file name)";
        } else if (!std::filesystem::is_regular_file(path, ec)) {
            // The error_code overload does not throw: a path that cannot be queried also ends up
            // here as a missing file.
            entry->error = "unknown template \"" + key + "\" (no file " + entry->data.fileName + ")";
        } else {
            Result<nlohmann::json> parsed = ReadContentJson(path, entry->data.fileName);
            if (!parsed)
                entry->error = parsed.ErrorText();
            else if (!parsed.Value().is_object())
                entry->error = entry->data.fileName + ": /: expected an object (a template is one object tree)";
            else
                entry->data.root = std::move(parsed.Value());
        }
        // Failures are stored too, so a file added after a failed lookup is seen only after Clear.
        it = cache.emplace(key, std::move(entry)).first;
    }
    if (!it->second->error.empty())
        return Result<const SceneTemplate*>::Error(it->second->error);
    // Entries are held by unique_ptr, so this pointer survives a rehash of the map but not Clear
    // or the end of the library.
    return Result<const SceneTemplate*>::Ok(&it->second->data);
}

std::vector<std::string> TemplateLibrary::Names() const
{
    std::vector<std::string> names;
    std::error_code ec;
    // A directory that cannot be opened gives an empty list, and an error while advancing ends the
    // walk with the names found so far.
    for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& p = it->path();
        if (p.extension() == ".json" && it->is_regular_file(ec))
            names.push_back(p.stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace engine
