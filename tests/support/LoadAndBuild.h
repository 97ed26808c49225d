#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/scene/World.h"

namespace testing_support {

// Asks for a scene, takes the step that builds it (scene switches wait for the next step), and checks that it was
// built: no build error (an unknown component or field, a reference that does not resolve) and the scene named is
// the active one. A scene that does not build fails the calling test, naming the scene and the error; the result
// says whether it built, for callers that go on only then.
//
//     ASSERT_TRUE(testing_support::LoadAndBuild(W(), "Restaurant1"));
inline bool LoadAndBuild(engine::World& world, std::string_view scene)
{
    const uint64_t failuresBefore = world.SceneFailureCount();
    const engine::Status asked = world.LoadScene(scene);
    if (!asked) {
        ADD_FAILURE() << "scene \"" << scene << "\" cannot be asked for: " << asked.ErrorText();
        return false;
    }
    world.Step();
    if (world.SceneFailureCount() != failuresBefore || !world.LastSceneError().empty()) {
        ADD_FAILURE() << "scene \"" << scene << "\" did not build: " << world.LastSceneError();
        return false;
    }
    if (world.ActiveScene().name != scene) {
        ADD_FAILURE() << "scene \"" << scene << "\" asked for, but \"" << world.ActiveScene().name << "\" is active";
        return false;
    }
    return true;
}

} // namespace testing_support
