#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/scene/SceneSource.h"
#include "engine/scene/TemplateLibrary.h"

namespace engine {

class World;

// The scenes of a content directory: <dir>/build.json lists the scenes by build index (a JSON array of names), each
// the file <dir>/scenes/<name>.json; templates come from <dir>/templates/. Scene files are read at each load;
// templates are parsed once.
class ContentSceneSource final : public SceneSource {
public:
    // The game's own content directory (set by the build).
    static std::filesystem::path DefaultDirectory();

    // Reads the build list of the directory; the error names build.json and what is wrong with it.
    static Result<std::unique_ptr<ContentSceneSource>> Open(
        const std::filesystem::path& directory = DefaultDirectory());
    // A source with a build list given in code (tests, tools).
    ContentSceneSource(std::filesystem::path directory, std::vector<std::string> buildList);

    int BuildCount() const override { return static_cast<int>(buildList.size()); }
    std::string SceneName(int buildIndex) const override;
    int BuildIndexOf(std::string_view sceneName) const override;
    // Builds the scene inside the world's open batch. A fault is not printed here: the world keeps it
    // (World::LastSceneError) and the runner ends the run with it, so it is said once.
    Status Build(World& world, int buildIndex) override;
    // Builds any scene file of the directory, listed or not.
    Status BuildNamed(World& world, std::string_view sceneName);

    TemplateLibrary& Templates() { return templates; }
    const std::filesystem::path& Directory() const { return directory; }
    const std::vector<std::string>& BuildList() const { return buildList; }
    // How messages name a scene's file: "content/scenes/Demo.json".
    std::string SceneFileName(std::string_view sceneName) const;

private:
    std::filesystem::path directory;
    std::string displayName;
    std::vector<std::string> buildList;
    TemplateLibrary templates;
};

} // namespace engine
