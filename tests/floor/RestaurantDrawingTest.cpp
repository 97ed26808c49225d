#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeCache.h"
#include "engine/scene/ContentSceneSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/view/Screen.h"
#include "tests/support/RestaurantWorld.h"

// Frames of the shipped restaurants as a long-time player sees them: every block bought, in daylight, at night and
// under a full layer of dust. Each frame is written into the build directory for a person to look at.
namespace {

using engine::Vec2;
using engine::Vec3;

struct RestaurantCase {
    const char* name;
    int number;
};

std::string CaseName(const testing::TestParamInfo<RestaurantCase>& info)
{
    return info.param.name;
}

// Every object of a scene file that carries a block, with the template it is made from.
void CollectBlocks(const nlohmann::json& object, std::vector<std::pair<std::string, std::string>>& blocks)
{
    bool isBlock = object.contains("fields") && object["fields"].contains("Block");
    if (const auto components = object.find("components"); components != object.end() && components->is_array()) {
        for (const nlohmann::json& c : *components)
            isBlock = isBlock || c.value("type", "") == "Block";
    }
    if (isBlock && object.contains("name"))
        blocks.emplace_back(object["name"].get<std::string>(), object.value("template", ""));
    if (const auto children = object.find("children"); children != object.end() && children->is_array()) {
        for (const nlohmann::json& child : *children)
            CollectBlocks(child, blocks);
    }
}

class RestaurantDrawing : public testing_support::RestaurantTest {
protected:
    // The blocks of a shipped restaurant: (name, template).
    static std::vector<std::pair<std::string, std::string>> BlocksOf(const std::string& scene)
    {
        std::ifstream file(engine::ContentSceneSource::DefaultDirectory() / "scenes" / (scene + ".json"));
        const nlohmann::json parsed = nlohmann::json::parse(file, nullptr, false);
        std::vector<std::pair<std::string, std::string>> blocks;
        if (parsed.is_object() && parsed.contains("objects")) {
            for (const nlohmann::json& o : parsed["objects"])
                CollectBlocks(o, blocks);
        }
        return blocks;
    }

    // The save of a player who has bought everything in the restaurant and cleaned all its zones.
    void SaveFullRestaurant(const RestaurantCase& c)
    {
        const std::string name = c.name;
        prefs->SetInt("Loader_ISRMPD", 1);
        prefs->SetInt("CurrentLevelIndex", c.number - 1);
        prefs->SetInt(name + "_ULCK", 1);
        for (int zone = 1; zone <= 3; ++zone)
            prefs->SetInt(name + "_Z" + std::to_string(zone) + "_Done", zone);
        for (const auto& [block, kind] : BlocksOf(name))
            prefs->SetInt("Building_" + block + "_Unlocked", 1);
    }

    // Draws the world as it stands and keeps the frame as <name>.png in the build directory.
    void Snap(engine::OffscreenTarget& target, const std::string& name)
    {
        target.Draw(W());
        const engine::Status saved = target.SavePng(std::string(TIDYTABLES_BINARY_DIR) + "/" + name + ".png");
        EXPECT_TRUE(saved) << saved.ErrorText();
    }

    // Pairs of world texts of the last frame whose boxes meet.
    static std::string OverlappingTexts(const engine::Renderer& renderer)
    {
        std::ostringstream out;
        const std::vector<engine::Renderer::WorldText>& texts = renderer.WorldTexts();
        for (size_t i = 0; i < texts.size(); ++i) {
            for (size_t j = i + 1; j < texts.size(); ++j) {
                if (texts[i].box.Overlaps(texts[j].box))
                    out << "\"" << texts[i].text << "\" meets \"" << texts[j].text << "\"; ";
            }
        }
        return out.str();
    }
};

class EveryRestaurantDrawing : public RestaurantDrawing, public testing::WithParamInterface<RestaurantCase> { };

// A restaurant four seconds in: its frame is kept, and no text of the world lies over another.
TEST_P(EveryRestaurantDrawing, ShowsItsFloorFourSecondsInWithNoTextOverAnother)
{
    const RestaurantCase& c = GetParam();
    SaveFullRestaurant(c);
    ASSERT_TRUE(OpenRestaurant(c.name));
    Person().StandStill(3.0); // Opening takes a second; this is four seconds of the restaurant.
    engine::OffscreenTarget target;
    ASSERT_TRUE(target.IsReady());
    Snap(target, std::string(c.name) + "-at-4s");
    EXPECT_GE(target.GetRenderer()->WorldTexts().size(), 3u) << "names, prices and signs are drawn";
    EXPECT_EQ(OverlappingTexts(*target.GetRenderer()), "");
}

// The dust of a day without cleaning covers the whole floor: the tables and the cash desk stand on it, still in
// sight, so the player can find them to wash.
TEST_P(EveryRestaurantDrawing, FullDustLeavesEveryTableAndTheCashDeskInSight)
{
    const RestaurantCase& c = GetParam();
    SaveFullRestaurant(c);
    prefs->SetFloat(std::string(c.name) + "_DustAmount", 1.0f);
    ASSERT_TRUE(OpenRestaurant(c.name));
    Person().StandStill(1.0);
    // Landscape and wide, so the whole first zone is in view.
    engine::Screen::SetSize(1920, 1080);
    engine::OffscreenTarget target;
    ASSERT_TRUE(target.IsReady());
    Snap(target, std::string(c.name) + "-full-dust");

    const std::string prefix = "R" + std::to_string(c.number) + "_";
    std::vector<std::string> furniture { prefix + "CashDesk" };
    for (const auto& [block, kind] : BlocksOf(c.name)) {
        if (kind == "TableBlock" || kind == "BigTableBlock")
            furniture.push_back(block);
    }
    // The dust as it is drawn: its colour under its material's.
    const engine::OffscreenTarget::Pixel dust { 78, 59, 37, 255 };
    int seen = 0;
    for (const std::string& block : furniture) {
        engine::Object* building = nullptr;
        for (const char* zone : { "Zone1", "Zone2", "Zone3" }) {
            if (building == nullptr)
                building = W().FindByName(std::string("Zones/") + zone + "/" + block + "/Building");
        }
        ASSERT_NE(building, nullptr) << block;
        ASSERT_TRUE(building->ActiveInHierarchy()) << block << " is bought";
        // A point on the furniture's top, beside the picture on it and away from its name.
        const Vec3 onTop = building->Position() + Vec3 { -0.6f, 0, 0 };
        const Vec2 at = Person().OnScreen(onTop);
        if (at.x < 0 || at.y < 0 || at.x >= static_cast<float>(target.Width())
            || at.y >= static_cast<float>(target.Height()))
            continue;
        ++seen;
        const engine::OffscreenTarget::Pixel p = target.PixelAt(static_cast<int>(at.x), static_cast<int>(at.y));
        const int distance = std::abs(p.r - dust.r) + std::abs(p.g - dust.g) + std::abs(p.b - dust.b);
        EXPECT_GT(distance, 60) << block << " is under the dust: pixel (" << int(p.r) << ", " << int(p.g) << ", "
                                << int(p.b) << ") at " << at.x << ", " << at.y;
    }
    EXPECT_GE(seen, 4) << "the cash desk and the first tables are in view";
}

INSTANTIATE_TEST_SUITE_P(ShippedRestaurants, EveryRestaurantDrawing,
    ::testing::Values(RestaurantCase { "Restaurant1", 1 }, RestaurantCase { "Restaurant2", 2 },
        RestaurantCase { "Restaurant3", 3 }, RestaurantCase { "Restaurant4", 4 }, RestaurantCase { "Restaurant5", 5 }),
    CaseName);

// Two minutes into a fully built restaurant 1 every seat is taken and the lines are full: the frame is kept in
// portrait and landscape, and no text of the world lies over another in either.
TEST_F(RestaurantDrawing, AFullRestaurantAtTwoMinutesHasNoTextOverAnother)
{
    const RestaurantCase c { "Restaurant1", 1 };
    SaveFullRestaurant(c);
    ASSERT_TRUE(OpenRestaurant(c.name));
    Person().StandStill(119.0);
    engine::OffscreenTarget portrait;
    ASSERT_TRUE(portrait.IsReady());
    Snap(portrait, "Restaurant1-full-at-120s");
    EXPECT_GE(portrait.GetRenderer()->WorldTexts().size(), 5u);
    EXPECT_EQ(OverlappingTexts(*portrait.GetRenderer()), "");

    engine::Screen::SetSize(1920, 1080);
    engine::OffscreenTarget landscape;
    ASSERT_TRUE(landscape.IsReady());
    Snap(landscape, "Restaurant1-full-at-120s-landscape");
    EXPECT_EQ(OverlappingTexts(*landscape.GetRenderer()), "");
}

// The day closes on a full restaurant 1 and the night falls over it; the frame is kept.
TEST_F(RestaurantDrawing, AFullRestaurantAtNight)
{
    remote->SetValue("B_DAY_SYSTEM_V2_ENABLE", true);
    remote->SetValue("S_DAY_COOLDOWN", "40");
    SaveFullRestaurant({ "Restaurant1", 1 });
    ASSERT_TRUE(OpenRestaurant());
    bool isNight = false;
    for (int i = 0; i < 60 && !isNight; ++i) {
        Person().StandStill(1.0);
        isNight = Person().IsShown("HUD/DaylightBox/MoonIcon");
    }
    ASSERT_TRUE(isNight) << "the day closes within a minute";
    Person().StandStill(3.0);
    engine::OffscreenTarget target;
    ASSERT_TRUE(target.IsReady());
    Snap(target, "Restaurant1-night");
    EXPECT_EQ(OverlappingTexts(*target.GetRenderer()), "");
}

// A frame drawn and written a band of rows at a time is the frame drawn whole, file for file: under the night's
// shade, with people, pictures and texts across the bands' edges, for bands that divide the frame and bands that
// do not (the last band one row).
TEST_F(RestaurantDrawing, AFrameWrittenInBandsIsTheFrameDrawnWhole)
{
    remote->SetValue("B_DAY_SYSTEM_V2_ENABLE", true);
    remote->SetValue("S_DAY_COOLDOWN", "40");
    SaveFullRestaurant({ "Restaurant1", 1 });
    ASSERT_TRUE(OpenRestaurant());
    Person().StandStill(50.0);
    engine::Screen::SetSize(1080, 1920);
    const std::filesystem::path directory = std::filesystem::path(TIDYTABLES_BINARY_DIR) / "banded-frames";
    std::filesystem::create_directories(directory);
    const auto bytesOf = [](const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };

    engine::OffscreenTarget whole;
    ASSERT_TRUE(whole.IsReady());
    whole.Draw(W());
    ASSERT_TRUE(whole.SavePng((directory / "whole.png").string()));
    const std::string wanted = bytesOf(directory / "whole.png");
    ASSERT_GT(wanted.size(), 1000u);

    struct BandCase {
        const char* name;
        int rows;
    };
    const BandCase cases[] = {
        { "the whole frame as one band", 0 },
        { "four bands", 480 },
        { "bands that do not divide the frame", 333 },
        { "a last band of one row", 1919 },
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::OffscreenTarget banded(c.rows, TIDYTABLES_CONTENT_DIR);
        ASSERT_TRUE(banded.IsReady());
        const std::filesystem::path path = directory / ("band-" + std::to_string(c.rows) + ".png");
        const engine::Status written = banded.DrawPng(W(), path.string());
        ASSERT_TRUE(written) << written.ErrorText();
        EXPECT_TRUE(bytesOf(path) == wanted) << path << " differs from " << (directory / "whole.png");
        if (c.rows > 0) {
            EXPECT_FALSE(banded.SavePng((directory / "refused.png").string())) << "a band holds no whole frame";
        }
    }
}

// The window's frame, copied from kept shapes and text textures, is the frame filled as triangles but for edges: a
// pixel or so where a shape or a text lands on whole pixels and its smoothed edge. Both are kept for a person to
// compare.
TEST_F(RestaurantDrawing, TheCopiedFrameMatchesTheFrameFilledAsTriangles)
{
    SaveFullRestaurant({ "Restaurant1", 1 });
    ASSERT_TRUE(OpenRestaurant());
    Person().StandStill(20.0);
    engine::Screen::SetSize(540, 960);
    engine::OffscreenTarget copied;
    engine::OffscreenTarget filled;
    ASSERT_TRUE(copied.IsReady());
    ASSERT_TRUE(filled.IsReady());
    filled.GetRenderer()->shapeDrawing = engine::Renderer::ShapeDrawing::Triangles;
    // Pictures pop when they first appear; a few frames on the world's time let the pop end in both.
    for (int i = 0; i < 20; ++i) {
        W().Step();
        W().Step();
        copied.Draw(W());
        filled.Draw(W());
    }
    Snap(copied, "Restaurant1-copied-shapes");
    Snap(filled, "Restaurant1-triangle-shapes");

    // Each pixel against the nearest match within a pixel of it in the other frame: an edge one pixel over is no
    // difference, a shape or a text gone or recoloured is.
    const auto difference = [](const engine::OffscreenTarget::Pixel& a, const engine::OffscreenTarget::Pixel& b) {
        return std::max({ std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b) });
    };
    long long totalDifference = 0;
    int farOff = 0;
    const int pixels = copied.Width() * copied.Height();
    for (int y = 0; y < copied.Height(); ++y) {
        for (int x = 0; x < copied.Width(); ++x) {
            const engine::OffscreenTarget::Pixel a = copied.PixelAt(x, y);
            int nearest = 255;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx)
                    nearest = std::min(nearest, difference(a, filled.PixelAt(x + dx, y + dy)));
            }
            totalDifference += nearest;
            if (nearest > 48)
                ++farOff;
        }
    }
    const double mean = static_cast<double>(totalDifference) / pixels;
    std::printf("copied against filled: mean %.2f, %d of %d pixels far off\n", mean, farOff, pixels);
    EXPECT_LT(mean, 2.0) << "mean difference per pixel";
    EXPECT_LT(farOff, pixels / 100) << farOff << " of " << pixels << " pixels are far off";
    EXPECT_GT(copied.GetRenderer()->Shapes().Entries(), 20u) << "the copied frame keeps its shapes";
}

} // namespace
