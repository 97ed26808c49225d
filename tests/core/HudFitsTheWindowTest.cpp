// Restaurant 1 played in windows of the shapes people use: the HUD's buttons never cover each other, and the
// ground around the player (the buy point it stands on) is never under a HUD element.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/app/AppRunner.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"
#include "engine/view/Screen.h"
#include "tests/support/RestaurantWorld.h"

namespace {

using engine::Rect2;
using engine::Vec2;

struct WindowCase {
    const char* name;
    int width;
    int height;
};

void PrintTo(const WindowCase& c, std::ostream* out)
{
    *out << c.width << "x" << c.height;
}

std::string Describe(const Rect2& r)
{
    return "[" + std::to_string(static_cast<int>(r.min.x)) + ", " + std::to_string(static_cast<int>(r.min.y)) + " .. "
        + std::to_string(static_cast<int>(r.Max().x)) + ", " + std::to_string(static_cast<int>(r.Max().y)) + "]";
}

class HudFitsTheWindow : public testing_support::RestaurantTest, public testing::WithParamInterface<WindowCase> {
protected:
    struct Drawn {
        std::string path;
        Rect2 box;
        const engine::Object* object = nullptr;
    };

    static std::string PathOf(const engine::Object& o)
    {
        std::string path = o.Name();
        for (const engine::Object* p = o.Parent(); p != nullptr; p = p->Parent())
            path = p->Name() + "/" + path;
        return path;
    }

    // Whether the element shows something on the screen: a picture or colour that is not see-through, or a text.
    static bool ShowsSomething(const engine::Object& o)
    {
        const engine::Image* image = o.GetComponent<engine::Image>();
        if (image != nullptr && image->IsActiveAndEnabled() && image->DrawnColor().a > 0.05f)
            return true;
        const engine::Text* text = o.GetComponent<engine::Text>();
        return text != nullptr && text->IsActiveAndEnabled() && !text->GetText().empty()
            && text->DrawnColor().a > 0.05f;
    }

    // What the HUD draws now (its buttons, or everything that shows), with where it lies on the screen. Elements
    // that fill the screen (the night shade, panel frames) are left out: a person sees the world through them.
    std::vector<Drawn> Hud(bool buttonsOnly)
    {
        engine::UISystem& ui = engine::UISystem::Of(W());
        ui.Layout();
        std::vector<Drawn> out;
        const Vec2 screen { static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()) };
        for (engine::Canvas* canvas : ui.Canvases()) {
            if (canvas->renderMode != engine::CanvasMode::ScreenSpace || canvas->GetObject().Name() != "HUD")
                continue;
            std::vector<engine::Object*> elements;
            engine::UISystem::CollectElements(*canvas, elements);
            for (engine::Object* o : elements) {
                const engine::UIRect* rect = o->GetComponent<engine::UIRect>();
                if (rect == nullptr || o == &canvas->GetObject())
                    continue;
                // Icons flying from the world into their box pass over everything on their way.
                if (o->Name().find("(Clone)") != std::string::npos)
                    continue;
                const engine::Button* button = o->GetComponent<engine::Button>();
                const bool isButton = button != nullptr && button->IsActiveAndEnabled();
                if (buttonsOnly ? !isButton : !ShowsSomething(*o))
                    continue;
                const Rect2 box = rect->ScreenCorners(ui.View()).Bounds();
                if (box.size.x >= screen.x * 0.9f && box.size.y >= screen.y * 0.9f)
                    continue;
                out.push_back({ PathOf(*o), box, o });
            }
        }
        return out;
    }

    static bool IsAncestor(const engine::Object& a, const engine::Object& b)
    {
        for (const engine::Object* p = b.Parent(); p != nullptr; p = p->Parent()) {
            if (p == &a)
                return true;
        }
        return false;
    }

    // The buy points of zone 1 that show their price, nearest the player first.
    std::vector<engine::Vec3> ShownBuyPoints()
    {
        std::vector<engine::Vec3> seen;
        engine::Object* zone = W().FindByName("Zones/Zone1");
        if (zone == nullptr)
            return seen;
        for (engine::Object* block : zone->Children()) {
            engine::Object* point = block->Find("BuyPoint");
            const std::string cost = "Zones/Zone1/" + block->Name() + "/BuyPoint/Sign/Face/Cost";
            if (point != nullptr && point->ActiveInHierarchy() && !Person().TextOf(cost).empty())
                seen.push_back(point->Position());
        }
        const engine::Vec3 at = Person().PlayerPosition();
        std::sort(seen.begin(), seen.end(),
            [&](engine::Vec3 a, engine::Vec3 b) { return (a - at).SqrLength() < (b - at).SqrLength(); });
        return seen;
    }

    // The clear band: the ground within this many units of the player, where the buy point it stands on lies.
    static constexpr float kBandUnits = 2.0f;

    void ExpectBandClear(const std::string& moment)
    {
        SCOPED_TRACE(moment);
        const Vec2 player = Person().OnScreen(Person().PlayerPosition());
        const float reach = kBandUnits * engine::UISystem::Of(W()).View().PixelsPerUnit();
        const Rect2 band { player - Vec2 { reach, reach }, Vec2 { reach, reach } * 2.0f };
        const Vec2 screen { static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()) };
        const Rect2 whole { { 0, 0 }, screen };
        EXPECT_TRUE(whole.Contains(band.min) && whole.Contains(band.Max()))
            << "the player's surroundings " << Describe(band) << " leave the screen";
        for (const Drawn& d : Hud(false))
            EXPECT_FALSE(d.box.Overlaps(band))
                << d.path << " " << Describe(d.box) << " covers the player's surroundings " << Describe(band);
    }
};

TEST_P(HudFitsTheWindow, ButtonsStayApartAndThePlayersSurroundingsStayClear)
{
    const WindowCase& c = GetParam();
    engine::Screen::SetSize(c.width, c.height);
    ASSERT_TRUE(OpenRestaurant());

    const std::vector<Drawn> buttons = Hud(true);
    ASSERT_GE(buttons.size(), 6u) << "the HUD's buttons are not shown";
    const Rect2 whole { { 0, 0 }, { static_cast<float>(c.width), static_cast<float>(c.height) } };
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_TRUE(whole.Contains(buttons[i].box.min) && whole.Contains(buttons[i].box.Max()))
            << buttons[i].path << " " << Describe(buttons[i].box) << " is off the screen";
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            const engine::Object& a = *buttons[i].object;
            const engine::Object& b = *buttons[j].object;
            if (IsAncestor(a, b) || IsAncestor(b, a))
                continue;
            EXPECT_FALSE(buttons[i].box.Overlaps(buttons[j].box))
                << buttons[i].path << " " << Describe(buttons[i].box) << " overlaps " << buttons[j].path << " "
                << Describe(buttons[j].box);
        }
    }

    ExpectBandClear("at the start");
    // For reviewers: how the HUD sits in this window.
    EXPECT_TRUE(engine::AppRunner::WriteScreenshot(
        W(), std::string(TIDYTABLES_BINARY_DIR) + "/screenshots/hud-fits-" + c.name + ".png"));
    const std::vector<engine::Vec3> points = ShownBuyPoints();
    ASSERT_FALSE(points.empty()) << "no buy point shows its price";
    // The nearest buy point and the farthest one shown: the camera follows, so both end up by the player.
    for (engine::Vec3 point : { points.front(), points.back() }) {
        ASSERT_TRUE(Person().WalkTo(point, 20.0)) << "stuck at " << Person().PlayerPosition().x << ", "
                                                   << Person().PlayerPosition().z;
        ExpectBandClear("standing on a buy point");
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, HudFitsTheWindow,
    testing::Values(WindowCase { "Portrait540x960", 540, 960 }, WindowCase { "Portrait1080x1920", 1080, 1920 },
        WindowCase { "Landscape800x600", 800, 600 }, WindowCase { "Landscape1920x1080", 1920, 1080 }),
    [](const testing::TestParamInfo<WindowCase>& p) { return std::string(p.param.name); });

} // namespace
