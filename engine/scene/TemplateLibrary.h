#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"

namespace engine {

// One parsed template file: the object tree that each instance is built from.
struct SceneTemplate final {
    std::string name;     // The file name without ".json".
    std::string fileName; // How messages name the file: "content/templates/Coin.json".
    nlohmann::json root;
};

// The templates (prefabs) of a content directory: content/templates/<name>.json, each file one object tree. A file
// is read and parsed the first time its template is asked for, and kept; a missing or broken file is reported the
// same way each time it is asked for.
class TemplateLibrary final {
public:
    // `displayDirectory` is how messages name the directory ("content/templates").
    TemplateLibrary(std::filesystem::path directory, std::string displayDirectory);

    // The template, or an error naming it: an unknown name, an unreadable file, broken JSON or a root that is not an
    // object. Names are file names of the directory only (no path separators, no leading dot).
    Result<const SceneTemplate*> Find(std::string_view name);
    // Every template of the directory, sorted.
    std::vector<std::string> Names() const;
    const std::filesystem::path& Directory() const { return directory; }
    // Forgets what was parsed, so edited files are read again.
    void Clear() { cache.clear(); }

    static bool IsValidName(std::string_view name);

private:
    struct Entry {
        SceneTemplate data;
        std::string error;
    };

    std::filesystem::path directory;
    std::string displayDirectory;
    std::unordered_map<std::string, std::unique_ptr<Entry>> cache;
};

} // namespace engine
