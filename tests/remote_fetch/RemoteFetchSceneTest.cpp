#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FetchTestSupport.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/view/Screen.h"
#include "engine/scene/ContentSceneSource.h"
#include "tests/support/LoadAndBuild.h"

namespace fetch_test {
namespace {

// The fetcher's own shipped scene, on the portrait reference screen, against the loopback server.
class RemoteFetchScene : public FetchWorld {
protected:
    void SetUp() override
    {
        FetchWorld::SetUp();
        engine::Screen::Reset();
        engine::Result<std::unique_ptr<engine::ContentSceneSource>> opened = engine::ContentSceneSource::Open();
        ASSERT_TRUE(opened) << opened.ErrorText();
        content = std::move(opened.Value());
        W().SetSceneSource(content.get());
    }
    void TearDown() override
    {
        FetchWorld::TearDown();
        engine::Screen::Reset();
        content.reset();
    }
    M& Open(const char* scene)
    {
        EXPECT_TRUE(testing_support::LoadAndBuild(W(), scene));
        EXPECT_TRUE(M::Instance);
        return *M::Instance.Get();
    }

    std::unique_ptr<engine::ContentSceneSource> content;
};

TEST_F(RemoteFetchScene, FetchesWhenOpenedAndAgainWhenThePlayerTapsTheButton)
{
    ServeBoth({ .body = Reply(R"({"i_night_duration": 45})") });
    M& fetcher = Open("RemoteFetch");
    ASSERT_TRUE(AwaitFetch(fetcher));
    EXPECT_EQ(M::NightDuration(), 45);
    EXPECT_EQ(Requests(), std::vector<std::string> { kFirstTimeTarget });

    // "Fetch again": 560 x 140 at the bottom centre, 220 up.
    engine::InputSystem::Of(W()).Script().Tap({ 540, 220 + 70 });
    W().RunFor(0.05);
    ASSERT_TRUE(AwaitFetch(fetcher));
    EXPECT_EQ(Requests(), (std::vector<std::string> { kFirstTimeTarget, kEveryTimeTarget }));
}

TEST_F(RemoteFetchScene, TheFetcherOutlivesItsSceneAndASecondVisitSendsNothingMore)
{
    ServeBoth({ .body = Reply("{}") });
    M& fetcher = Open("RemoteFetch");
    ASSERT_TRUE(AwaitFetch(fetcher));
    ASSERT_TRUE(testing_support::LoadAndBuild(W(), "Empty"));
    EXPECT_EQ(M::Instance.Get(), &fetcher);
    ASSERT_TRUE(testing_support::LoadAndBuild(W(), "RemoteFetch"));
    W().RunFor(0.1);
    EXPECT_EQ(M::Instance.Get(), &fetcher);
    EXPECT_EQ(W().FindAll<M>().size(), 1u);
    EXPECT_EQ(Requests().size(), 1u);
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(RemoteFetchContent, OnlyItsOwnSceneCarriesTheFetcherAndNothingBindsTheDeviceRequest)
{
    const std::filesystem::path contentDir = TIDYTABLES_CONTENT_DIR;
    int scenesSeen = 0;
    for (const char* folder : { "scenes", "templates" }) {
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(contentDir / folder)) {
            const std::string text = ReadFile(entry.path());
            const std::string name = entry.path().filename().string();
            SCOPED_TRACE(name);
            ++scenesSeen;
            EXPECT_EQ(text.find("FetchLocalDeviceData"), std::string::npos);
            if (name != "RemoteFetch.json") {
                EXPECT_EQ(text.find("RemoteConfigManagerManual"), std::string::npos);
            }
        }
    }
    EXPECT_GT(scenesSeen, 10);
    // Listed after the older scenes (later ones come after it), so their build indexes keep their numbers.
    EXPECT_NE(ReadFile(contentDir / "build.json").find("\"MotionDemo\", \"RemoteFetch\""), std::string::npos)
        << "the older build indexes keep their numbers";
}

} // namespace
} // namespace fetch_test
