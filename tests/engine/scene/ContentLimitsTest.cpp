#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/ContentSceneSource.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/World.h"
#include "tests/support/TestWorld.h"

// Content that a broken tool, a bad merge or a hostile mod could produce: each is refused with one line naming the
// file, before it takes the stack, the memory or the start-up time.
namespace {

namespace fs = std::filesystem;

class ContentDir final {
public:
    ContentDir()
    {
        std::string pattern = (fs::temp_directory_path() / "tidytables-content-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            path = pattern;
        fs::create_directories(path / "scenes");
        fs::create_directories(path / "templates");
    }
    ~ContentDir()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    ContentDir(const ContentDir&) = delete;
    ContentDir& operator=(const ContentDir&) = delete;

    void Write(const std::string& relative, const std::string& text) const
    {
        std::ofstream(path / relative, std::ios::binary) << text;
    }
    // How the content messages name a file of this directory: "<dir name>/scenes/X.json".
    std::string Named(const std::string& relative) const { return path.filename().string() + "/" + relative; }

    fs::path path;
};

class ContentLimits : public testing_support::WorldTest {
protected:
    // Loads the scene and runs a step, by which the load has happened however the world schedules it; gives the
    // load's error, empty when the scene was built.
    std::string Load(int buildIndex)
    {
        const engine::Status asked = W().LoadScene(buildIndex);
        W().Step();
        return asked ? W().LastSceneError() : asked.ErrorText();
    }
};

TEST_F(ContentLimits, ASceneNestedTooDeepIsRefusedWithOneLine)
{
    ContentDir dir;
    // An object inside an object 10,000 times: each level opens an object and its children list.
    std::string deep = R"({"objects": [)";
    for (int i = 0; i < 10000; ++i)
        deep += R"({"children": [)";
    for (int i = 0; i < 10000; ++i)
        deep += "]}";
    deep += "]}";
    dir.Write("scenes/Deep.json", deep);
    // Exactly at the limit is fine: 99 generations of children below the scene's list (2 + 2 * 99 = 200 levels).
    std::string limit = R"({"objects": [)";
    for (int i = 0; i < 99; ++i)
        limit += R"({"children": [)";
    for (int i = 0; i < 99; ++i)
        limit += "]}";
    limit += "]}";
    dir.Write("scenes/AtTheLimit.json", limit);

    engine::ContentSceneSource source(dir.path, { "Deep", "AtTheLimit" });
    W().SetSceneSource(&source);
    EXPECT_EQ(Load(0),
        dir.Named("scenes/Deep.json") + ": line 1, column 1400: nested deeper than 200 levels of lists and objects");
    EXPECT_EQ(Load(1), "");
    EXPECT_EQ(W().ObjectCount(), 99u);
}

TEST_F(ContentLimits, TemplatesThatMultiplyPastTheObjectCapStopTheLoad)
{
    ContentDir dir;
    // Each template holds ten instances of the one below: seven levels make ten million objects.
    dir.Write("templates/T0.json", R"({"name": "Leaf"})");
    for (int level = 1; level <= 7; ++level) {
        std::string children;
        for (int i = 0; i < 10; ++i)
            children += std::string(i == 0 ? "" : ", ") + R"({"template": "T)" + std::to_string(level - 1) + R"("})";
        dir.Write("templates/T" + std::to_string(level) + ".json", R"({"children": [)" + children + "]}");
    }
    dir.Write("scenes/Bomb.json", R"({"objects": [{"template": "T7"}]})");
    dir.Write("scenes/Small.json", R"({"objects": [{"template": "T3"}]})");

    engine::ContentSceneSource source(dir.path, { "Bomb", "Small" });
    W().SetSceneSource(&source);
    const std::string error = Load(0);
    EXPECT_NE(error.find(dir.Named("scenes/Bomb.json") + " makes more than 100000 objects"), std::string::npos)
        << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    W().Step();
    EXPECT_EQ(W().ObjectCount(), 0u) << "nothing of the refused scene stays";

    // A thousand and some objects from the same templates are an ordinary scene.
    EXPECT_EQ(Load(1), "");
    EXPECT_EQ(W().ObjectCount(), 1111u);
}

TEST_F(ContentLimits, ALongBuildListIsReadInOnePass)
{
    // Quadratic checking of 200,000 names would take minutes; one pass takes a moment, duplicates included.
    constexpr int kScenes = 200000;
    ContentDir dir;
    std::string names;
    for (int i = 0; i < kScenes; ++i)
        names += std::string(i == 0 ? "" : ", ") + "\"S" + std::to_string(i) + "\"";
    dir.Write("build.json", "[" + names + "]");
    engine::Result<std::unique_ptr<engine::ContentSceneSource>> opened = engine::ContentSceneSource::Open(dir.path);
    ASSERT_TRUE(opened) << opened.ErrorText();
    EXPECT_EQ(opened.Value()->BuildCount(), kScenes);

    dir.Write("build.json", "[" + names + ", \"S17\"]");
    opened = engine::ContentSceneSource::Open(dir.path);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.ErrorText(),
        dir.Named("build.json") + ": /" + std::to_string(kScenes) + ": the scene \"S17\" is listed twice");
}

} // namespace
