/*
 * Builds the developer controls in code on top of the objects the HUD supplies.
 * InstallDeveloperPanels checks what the HUD has, fills each panel it finds and adds an opening
 * button to a new column on the canvas. The Fill functions add the panel's component first, since
 * every button they make calls back into it. Label and MakeButton share Place for the layout, and
 * On wraps each press in a handle that is looked up at press time.
 */
#include "live/services/DeveloperPanels.h"

#ifdef TIDYTABLES_DEVELOPER

#include <functional>
#include <string>
#include <string_view>

#include "core/UIManager.h"
#include "engine/math/Vector.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "live/services/AllScenesPanel.h"
#include "live/services/DebugPanel.h"

namespace game {

namespace {

constexpr engine::Color kButtonColour { 0.25f, 0.32f, 0.71f, 1.0f };
constexpr engine::Color kLabelColour { 1.0f, 1.0f, 1.0f, 1.0f };
constexpr engine::Color kFieldColour { 0.17f, 0.17f, 0.17f, 1.0f };
constexpr const char* kToggleOn = "capsule";
constexpr const char* kToggleOff = "rounded";

// A press that reaches the component through a handle, so a button never holds a pointer to another object.
template <typename T, typename Call>
std::function<void()> On(T& target, Call call)
{
    // The handle is resolved at each press, so a press after the target is gone does nothing.
    return [ref = engine::Ref<T>(target), call] {
        if (T* t = ref.Get())
            call(*t);
    };
}

engine::UIRect& Place(engine::Object& o, engine::Vec2 position, engine::Vec2 size)
{
    engine::UIRect& rect = engine::UIRect::Of(o);
    // Both anchors sit at the parent's centre, so the size delta is the full size and positions
    // are offsets from that centre: x = -210 lies left of the middle.
    rect.SetAnchors({ 0.5f, 0.5f }, { 0.5f, 0.5f });
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::Text& Label(engine::World& world, engine::Object& parent, std::string_view name, std::string text,
    engine::Vec2 position, engine::Vec2 size, engine::Color colour)
{
    engine::Object& o = world.CreateObject(name, &parent);
    Place(o, position, size);
    engine::Text& label = o.AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.fontSize = 40;
    label.SetColor(colour);
    // Captions lie over their buttons; without this they could take the press meant for the button
    // beneath.
    label.raycastTarget = false;
    return label;
}

engine::Button& MakeButton(engine::World& world, engine::Object& parent, std::string_view name, std::string text,
    engine::Vec2 position, engine::Vec2 size, std::function<void()> onClick, const engine::Component& owner)
{
    engine::Object& o = world.CreateObject(name, &parent);
    Place(o, position, size);
    engine::Image& image = o.AddComponent<engine::Image>();
    image.SetSprite("rounded");
    image.SetColor(kButtonColour);
    engine::Button& button = o.AddComponent<engine::Button>();
    button.AddListener(std::move(onClick), owner);
    Label(world, o, "Label", std::move(text), { 0.0f, 0.0f }, size, kLabelColour);
    return button;
}

void FillDebugPanel(engine::World& world, engine::Object& panel)
{
    // The controls go into the child named Window where there is one, but the component stays on
    // the panel itself, so closing hides the whole panel and not just its window.
    engine::Object* window = panel.Find("Window");
    engine::Object& parent = window != nullptr ? *window : panel;
    DebugPanel& debug = panel.AddComponent<DebugPanel>();
    debug.toggleOnImage = kToggleOn;
    debug.toggleOffImage = kToggleOff;

    Label(world, parent, "RvLabel", "Rewarded ads granted at once", { -120.0f, 330.0f }, { 560.0f, 80.0f },
        kFieldColour);
    engine::Button& toggle = MakeButton(world, parent, "RvToggle", "", { 300.0f, 330.0f }, { 200.0f, 90.0f },
        On(debug, [](DebugPanel& d) { d.OnRVButtonClicked(); }), debug);
    // The switch's background is the image MakeButton added. It starts as "rounded", the off
    // sprite, which agrees with the knob's start at -50.
    debug.rvToggleImage = engine::Ref<engine::Image>(toggle.GetObject().GetComponent<engine::Image>());
    engine::Object& knob = world.CreateObject("Handle", &toggle.GetObject());
    // At offsets of 50 to either side the 80-wide knob reaches 90 from the centre, inside the
    // 200-wide switch, whose edge is at 100.
    debug.handleRv = engine::Ref<engine::UIRect>(Place(knob, { -50.0f, 0.0f }, { 80.0f, 80.0f }));
    knob.AddComponent<engine::Image>().SetSprite("circle");

    debug.deviceIDField = engine::Ref<engine::Text>(
        Label(world, parent, "DeviceIDField", "", { 0.0f, 220.0f }, { 820.0f, 70.0f }, kFieldColour));
    MakeButton(world, parent, "ReadConfigButton", "Keep this id", { 0.0f, 130.0f }, { 420.0f, 90.0f },
        On(debug, [](DebugPanel& d) { d.OnReadConfig(); }), debug);
    MakeButton(world, parent, "AddMoneyButton", "+10K coins", { -210.0f, 20.0f }, { 380.0f, 90.0f },
        On(debug, [](DebugPanel& d) { d.AddMoney(10000); }), debug);
    MakeButton(world, parent, "AddMoreMoneyButton", "+1M coins", { 210.0f, 20.0f }, { 380.0f, 90.0f },
        On(debug, [](DebugPanel& d) { d.AddMoney(1000000); }), debug);
    for (int restaurant = 2; restaurant <= 5; ++restaurant) {
        // Restaurants 2 to 5 land at x = -330, -110, 110 and 330; with buttons 200 wide, steps of
        // 220 leave gaps of 20.
        const float x = -330.0f + static_cast<float>(restaurant - 2) * 220.0f;
        // The lambda copies the loop variable, as the press comes after the loop has ended.
        // UnlockRest counts from 0, so "Open R2" passes 1.
        MakeButton(world, parent, "UnlockRest" + std::to_string(restaurant), "Open R" + std::to_string(restaurant),
            { x, -100.0f }, { 200.0f, 90.0f }, On(debug, [restaurant](DebugPanel& d) { d.UnlockRest(restaurant - 1); }), debug);
    }
}

void FillAllScenesPanel(engine::World& world, engine::Object& panel)
{
    engine::Object* window = panel.Find("Window");
    engine::Object& parent = window != nullptr ? *window : panel;
    AllScenesPanel& scenes = panel.AddComponent<AllScenesPanel>();
    MakeButton(world, parent, "Area1Button", "Restaurant 1", { 0.0f, 300.0f }, { 500.0f, 100.0f },
        On(scenes, [](AllScenesPanel& p) { p.Area1(); }), scenes);
    MakeButton(world, parent, "Area2Button", "Restaurant 2", { 0.0f, 180.0f }, { 500.0f, 100.0f },
        On(scenes, [](AllScenesPanel& p) { p.Area2(); }), scenes);
    MakeButton(world, parent, "Area3Button", "Restaurant 3", { 0.0f, 60.0f }, { 500.0f, 100.0f },
        On(scenes, [](AllScenesPanel& p) { p.Area3(); }), scenes);
    MakeButton(world, parent, "OpenAllButton", "Open every position", { 0.0f, -90.0f }, { 600.0f, 100.0f },
        On(scenes, [](AllScenesPanel& p) { p.OpenAllRelaxPos(); }), scenes);
}

} // namespace

void InstallDeveloperPanels(UIManager& hud)
{
    engine::World& world = hud.GetWorld();
    engine::Object* canvas = hud.gameCanvas.Get();
    engine::Object* debug = hud.denugPanel.Get();
    engine::Object* scenes = hud.allScenesPanel.Get();
    // Without a canvas there is nowhere for the column; with one panel missing the other is still
    // set up.
    if (canvas == nullptr || (debug == nullptr && scenes == nullptr))
        return;
    // A column at the left edge, below the HUD's own buttons and clear of the joystick.
    engine::Object& column = world.CreateObject("DeveloperButtons", canvas);
    engine::UIRect& area = engine::UIRect::Of(column);
    area.SetAnchors({ 0.0f, 0.0f }, { 0.0f, 0.0f });
    // The two buttons are 140 tall at offsets 80 and -80, so they span -150 to 150 and fit the
    // column's 320 with a gap of 20 between them.
    area.SetSizeDelta({ 150.0f, 320.0f });
    area.SetAnchoredPosition({ 90.0f, 760.0f });
    if (debug != nullptr) {
        FillDebugPanel(world, *debug);
        MakeButton(world, column, "DebugButton", "Dev", { 0.0f, 80.0f }, { 140.0f, 140.0f },
            On(hud, [](UIManager& h) { h.ShowDebugPanel(); }), hud);
    }
    if (scenes != nullptr) {
        FillAllScenesPanel(world, *scenes);
        MakeButton(world, column, "AllScenesButton", "Scenes", { 0.0f, -80.0f }, { 140.0f, 140.0f },
            On(hud, [](UIManager& h) { h.OnAllSceneButtonClicked(); }), hud);
    }
}

} // namespace game

#endif
