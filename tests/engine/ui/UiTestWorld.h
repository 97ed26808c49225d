#pragma once

#include <string>

#include "engine/input/InputSystem.h"
#include "engine/view/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"
#include "tests/support/TestWorld.h"

namespace ui_test {

// A world with a 1080 x 1920 screen, so a screen-space canvas at its reference resolution has scale 1 and its centre
// at (540, 960): canvas units and screen pixels are the same, offset by the centre.
class UiTest : public testing_support::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        engine::Screen::Reset();
    }
    void TearDown() override
    {
        WorldTest::TearDown();
        engine::Screen::Reset();
    }

    engine::ScriptedInput& Script() { return engine::InputSystem::Of(W()).Script(); }
    engine::InputSystem& Input() { return engine::InputSystem::Of(W()); }
    engine::UISystem& Ui() { return engine::UISystem::Of(W()); }
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            W().Step();
    }
    // Steps until the script has delivered everything, then one more frame for the last events to be handled.
    void RunScript()
    {
        while (!Script().IsIdle())
            W().Step();
        W().Step();
    }

    engine::Object& MakeCanvas(const std::string& name = "HUD", int sortingOrder = 0)
    {
        engine::Object& o = W().CreateObject(name);
        engine::Canvas& canvas = o.AddComponent<engine::Canvas>();
        canvas.sortingOrder = sortingOrder;
        return o;
    }

    // An element with an image, centred at `at` (canvas units from the parent's centre) with that size.
    engine::Object& MakeImage(const std::string& name, engine::Object& parent, engine::Vec2 at, engine::Vec2 size)
    {
        engine::Object& o = W().CreateObject(name, &parent);
        engine::UIRect& rect = engine::UIRect::Of(o);
        rect.sizeDelta = size;
        rect.SetAnchoredPosition(at);
        o.AddComponent<engine::Image>();
        return o;
    }

    // A main camera looking straight down at `center` that sees `unitsHigh` world units from the bottom of the screen
    // to the top (a 60-degree camera at height unitsHigh / (2 tan 30)).
    engine::Object& PlaceCamera(engine::Vec3 center, float unitsHigh)
    {
        engine::Object& camera = W().CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.SetPosition({ center.x, unitsHigh * 0.8660254f, center.z });
        camera.SetEulerAngles({ 90, 0, 0 });
        return camera;
    }

    // The screen point of a canvas point (canvas scale 1).
    static engine::Vec2 OnScreen(engine::Vec2 canvasPoint) { return canvasPoint + engine::Vec2 { 540.0f, 960.0f }; }
};

} // namespace ui_test
