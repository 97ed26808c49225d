// Scene switches asked for in different ways, one after the other: the latest request wins, and no switch frees code
// that is still running.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Misuse.h"
#include "engine/scene/SceneSource.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Object;

// Three scenes, each one object "Room<index>" with a Traveller on it.
class ThreeRooms final : public engine::SceneSource {
public:
    int BuildCount() const override { return 3; }
    std::string SceneName(int buildIndex) const override
    {
        static const char* const names[] = { "First", "Second", "Third" };
        return buildIndex >= 0 && buildIndex < 3 ? names[buildIndex] : "";
    }
    int BuildIndexOf(std::string_view name) const override
    {
        for (int i = 0; i < 3; ++i) {
            if (SceneName(i) == name)
                return i;
        }
        return -1;
    }
    engine::Status Build(engine::World& world, int buildIndex) override;
};

// Switches at once, then goes on using its own object: freed under it, the sanitizer build reports it.
class Traveller final : public engine::Component {
public:
    void GoNow(int buildIndex)
    {
        answer = GetWorld().LoadSceneNow(buildIndex).ErrorText();
        seenAfter = GetObject().Name();
    }
    std::string answer;
    std::string seenAfter;
};

engine::Status ThreeRooms::Build(engine::World& world, int buildIndex)
{
    world.CreateObject("Room" + std::to_string(buildIndex)).AddComponent<Traveller>();
    return engine::Status::Ok();
}

class SceneRequestOrder : public testing_support::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        W().SetSceneSource(&rooms);
        ASSERT_TRUE(W().LoadSceneNow("First"));
    }
    ThreeRooms rooms;
};

// An asynchronous load followed by a plain or an immediate switch, in the same frame or the next: the later request
// is the scene that stays, and the asynchronous handle reads superseded.
TEST_F(SceneRequestOrder, ALaterSwitchSupersedesAnAsyncLoadInFlight)
{
    struct Case {
        const char* name;
        int framesBetween;
        bool atOnce;
    };
    const Case cases[] = {
        { "LoadScene in the same frame", 0, false },
        { "LoadScene in the next frame", 1, false },
        { "LoadScene two frames later", 2, false },
        { "LoadSceneNow at once", 0, true },
        { "LoadSceneNow in the next frame", 1, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(W().LoadSceneNow("First"));
        const engine::SceneLoad async = W().LoadSceneAsync(1);
        W().RunFor(0.01 * c.framesBetween);
        if (c.atOnce) {
            ASSERT_TRUE(W().LoadSceneNow(2));
            EXPECT_EQ(W().ActiveScene().name, "Third");
        } else {
            ASSERT_TRUE(W().LoadScene(2));
        }
        RunFor(1.0);
        EXPECT_EQ(W().ActiveScene().name, "Third");
        EXPECT_NE(W().FindByName("Room2"), nullptr);
        EXPECT_EQ(W().FindByName("Room1"), nullptr);
        EXPECT_TRUE(async.IsDone());
        EXPECT_FALSE(async.IsLoaded());
        EXPECT_EQ(async.Error(), "superseded by a later scene load");
    }
}

// The other way round the asynchronous load is the later request and lands.
TEST_F(SceneRequestOrder, AnAsyncLoadAskedAfterAPlainSwitchLands)
{
    ASSERT_TRUE(W().LoadScene(2));
    const engine::SceneLoad async = W().LoadSceneAsync(1);
    RunFor(1.0);
    EXPECT_EQ(W().ActiveScene().name, "Second");
    EXPECT_TRUE(async.IsLoaded());
}

// Code that runs inside a listener or a method of a component of the scene must not switch under itself.
TEST_F(SceneRequestOrder, AnImmediateSwitchFromAListenerIsRefused)
{
    engine::Misuse::Reset();
    Traveller* traveller = W().FindFirst<Traveller>();
    ASSERT_NE(traveller, nullptr);
    engine::Button& button = traveller->GetObject().AddComponent<engine::Button>();
    (void)button.AddListener([traveller] { traveller->GoNow(2); });
    button.Click();
    EXPECT_EQ(traveller->answer, "LoadSceneNow inside a step or a callback; use LoadScene");
    EXPECT_EQ(traveller->seenAfter, "Room0");
    EXPECT_EQ(W().ActiveScene().name, "First");
    EXPECT_EQ(engine::Misuse::Count("LoadSceneNow inside a step or a callback; use LoadScene"), 1u);
    RunFor(0.1);
    EXPECT_EQ(W().ActiveScene().name, "First");
}

// A method called from outside a frame cannot be told from the runner's own code: the switch happens, but the old
// scene's memory is kept until the next step, so the method's own object still reads (destroyed) when it returns.
TEST_F(SceneRequestOrder, AnImmediateSwitchFromAMethodFreesNothingUnderIt)
{
    Traveller* traveller = W().FindFirst<Traveller>();
    ASSERT_NE(traveller, nullptr);
    const engine::Ref<Object> room(traveller->GetObject());
    traveller->GoNow(2);
    EXPECT_EQ(traveller->answer, "");
    EXPECT_EQ(traveller->seenAfter, "Room0");
    EXPECT_EQ(room.Get(), nullptr);
    EXPECT_EQ(W().ActiveScene().name, "Third");
    RunFor(0.1);
    EXPECT_EQ(W().ActiveScene().name, "Third");
}

} // namespace
