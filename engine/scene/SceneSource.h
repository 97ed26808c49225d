#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

class World;

// Where scenes come from: the build list (scenes by build index) and a way to build one into a world. The scene
// files of content/ implement it; tests may give their own.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    virtual int BuildCount() const = 0;
    // Empty when the index has no scene.
    virtual std::string SceneName(int buildIndex) const = 0;
    // -1 when no scene has that name.
    virtual int BuildIndexOf(std::string_view sceneName) const = 0;
    // Creates the scene's objects inside an open build batch of the world (see World::BeginBuild).
    virtual Status Build(World& world, int buildIndex) = 0;
};

} // namespace engine
