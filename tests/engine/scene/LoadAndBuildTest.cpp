// The test support's scene load fails the test on a scene that does not build, where a bare LoadScene would pass:
// the switch, and its error, come only in the next step.
#include <string>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/scene/SceneSource.h"
#include "engine/scene/World.h"
#include "tests/support/LoadAndBuild.h"
#include "tests/support/TestWorld.h"

namespace {

// "Good" builds one object; "Broken" fails as a scene with a reference that does not resolve does.
class GoodAndBroken final : public engine::SceneSource {
public:
    int BuildCount() const override { return 2; }
    std::string SceneName(int buildIndex) const override
    {
        return buildIndex == 0 ? "Good" : (buildIndex == 1 ? "Broken" : "");
    }
    int BuildIndexOf(std::string_view name) const override
    {
        return name == "Good" ? 0 : (name == "Broken" ? 1 : -1);
    }
    engine::Status Build(engine::World& world, int buildIndex) override
    {
        world.CreateObject(buildIndex == 0 ? "Room" : "Half");
        if (buildIndex == 1)
            return engine::Status::Error("Broken.json: /objects/0/components/0/target: no object at \"@Nowhere\"");
        return engine::Status::Ok();
    }
};

class LoadAndBuildTest : public testing_support::WorldTest {
protected:
    GoodAndBroken scenes;
};

TEST_F(LoadAndBuildTest, PassesOnASceneThatBuildsAndFailsOnOneThatDoesNot)
{
    W().SetSceneSource(&scenes);
    EXPECT_TRUE(testing_support::LoadAndBuild(W(), "Good"));
    EXPECT_NE(W().FindByName("Room"), nullptr);
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(testing_support::LoadAndBuild(W(), "Broken")), "no object at \"@Nowhere\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(testing_support::LoadAndBuild(W(), "Missing")), "cannot be asked for");
    // A bare request reads as fine: the error shows only after the step.
    EXPECT_TRUE(W().LoadScene("Broken"));
}

} // namespace
