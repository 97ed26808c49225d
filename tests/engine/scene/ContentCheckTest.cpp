#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/ContentSceneSource.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateLibrary.h"
#include "tests/support/TestWorld.h"

// Every scene of the build list and every template of content/ loads into a fresh world, so broken content fails
// the build instead of a player's run. A template must stand alone: it may refer only to its own objects.
namespace {

std::unique_ptr<engine::ContentSceneSource> OpenContent()
{
    engine::Result<std::unique_ptr<engine::ContentSceneSource>> source = engine::ContentSceneSource::Open();
    return source ? std::move(source.Value()) : nullptr;
}

// A test name from a content name (test names take letters, digits and "_" only).
std::string TestName(const std::string& name)
{
    std::string out;
    for (char ch : name)
        out += (std::isalnum(static_cast<unsigned char>(ch)) != 0) ? ch : '_';
    return out;
}

std::vector<std::string> BuildList()
{
    std::unique_ptr<engine::ContentSceneSource> source = OpenContent();
    return source != nullptr ? source->BuildList() : std::vector<std::string> {};
}

std::vector<std::string> TemplateNames()
{
    engine::TemplateLibrary library(engine::ContentSceneSource::DefaultDirectory() / "templates", "content/templates");
    return library.Names();
}

TEST(Content, BuildListOpens)
{
    engine::Result<std::unique_ptr<engine::ContentSceneSource>> source = engine::ContentSceneSource::Open();
    ASSERT_TRUE(source) << source.ErrorText();
    EXPECT_GE(source.Value()->BuildCount(), 1);
}

class ContentScene : public testing_support::WorldTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        source = OpenContent();
        ASSERT_NE(source, nullptr);
        W().SetSceneSource(source.get());
    }
    void TearDown() override
    {
        WorldTest::TearDown();
        source.reset();
    }
    std::unique_ptr<engine::ContentSceneSource> source;
};

TEST_P(ContentScene, LoadsAndRuns)
{
    engine::Status loaded = W().LoadSceneNow(GetParam());
    ASSERT_TRUE(loaded) << loaded.ErrorText();
    EXPECT_EQ(W().ActiveScene().name, GetParam());
    RunFor(0.1);
}

INSTANTIATE_TEST_SUITE_P(BuildList, ContentScene, testing::ValuesIn(BuildList()),
    [](const testing::TestParamInfo<std::string>& param) { return TestName(param.param); });

using ContentTemplate = ContentScene;

TEST_P(ContentTemplate, Instantiates)
{
    engine::Result<engine::Object*> made = engine::TryInstantiate(W(), GetParam());
    ASSERT_TRUE(made) << made.ErrorText();
    EXPECT_EQ(made.Value()->Name(), GetParam() + "(Clone)");
    RunFor(0.1);
}

INSTANTIATE_TEST_SUITE_P(Templates, ContentTemplate, testing::ValuesIn(TemplateNames()),
    [](const testing::TestParamInfo<std::string>& param) { return TestName(param.param); });

} // namespace
