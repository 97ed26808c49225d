#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/SceneSource.h"
#include "engine/scene/World.h"

namespace core_tests {

// A build list whose scenes are made in code: the loader scene at 0, an empty scene at 1, restaurants 1 to 5 at 2
// to 6 and the second-tutorial scene at 7, each holding one object named after its scene. A test may add to what
// a scene builds.
class CodeScenes final : public engine::SceneSource {
public:
    CodeScenes()
        : names { "Loader", "Empty", "Restaurant1", "Restaurant2", "Restaurant3", "Restaurant4", "Restaurant5",
            "Restaurant1Tutorial" }
        , extras(names.size())
    {
    }

    int BuildCount() const override { return static_cast<int>(names.size()); }
    std::string SceneName(int buildIndex) const override
    {
        return buildIndex >= 0 && buildIndex < BuildCount() ? names[static_cast<size_t>(buildIndex)] : std::string {};
    }
    int BuildIndexOf(std::string_view sceneName) const override
    {
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i] == sceneName)
                return static_cast<int>(i);
        }
        return -1;
    }
    engine::Status Build(engine::World& world, int buildIndex) override
    {
        world.CreateObject(SceneName(buildIndex));
        if (const auto& extra = extras[static_cast<size_t>(buildIndex)])
            extra(world);
        ++buildCounts[buildIndex];
        return engine::Status::Ok();
    }

    // Adds objects to every build of that scene.
    void OnBuild(int buildIndex, std::function<void(engine::World&)> extra)
    {
        extras[static_cast<size_t>(buildIndex)] = std::move(extra);
    }
    int BuildsOf(int buildIndex) const
    {
        auto it = buildCounts.find(buildIndex);
        return it == buildCounts.end() ? 0 : it->second;
    }

private:
    std::vector<std::string> names;
    std::vector<std::function<void(engine::World&)>> extras;
    std::map<int, int> buildCounts;
};

} // namespace core_tests
