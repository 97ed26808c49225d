#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/UIManager.h"
#include "engine/anim/Animator.h"
#include "engine/view/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTrigger.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "tests/support/TestWorld.h"

namespace hud_tests {

// A restaurant HUD made in code on a 1080 x 1920 screen: the save-data facade, a hub, a game canvas with the three
// wallet boxes along the top (tagged "Money", "Gem" and "Skipit", each a HUD trigger with its icon and text), the
// level box ("Star") with its star box and bar, and a notify canvas. Flying icons come from the game's own icon
// templates. Panels are added by the tests.
class HudTest : public testing_support::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        engine::Screen::Reset();
        W().CreateObject("PlayerPrefsManager").AddComponent<game::PlayerPrefsManager>();
    }
    void TearDown() override
    {
        WorldTest::TearDown();
        engine::Screen::Reset();
    }

    // Builds the HUD; its start runs at the next step.
    game::UIManager& MakeHud()
    {
        W().BeginBuild();
        engine::Object& root = W().CreateObject("HUD");
        game::UIManager& ui = root.AddComponent<game::UIManager>();
        engine::Object& canvas = MakeCanvas("GameCanvas", root, 0);
        ui.gameCanvas = engine::Ref<engine::Object>(canvas);
        ui.notifyCanvas = engine::Ref<engine::Object>(MakeCanvas("NotifyCanvas", root, 10));

        engine::Object& money = MakeBox("MoneyBox", "Money", canvas, { -340, 860 });
        engine::Object& gem = MakeBox("GemBox", "Gem", canvas, { 0, 860 });
        engine::Object& ticket = MakeBox("TicketBox", "Skipit", canvas, { 340, 860 });
        ui.moneyBox = engine::Ref<engine::Object>(money);
        ui.gemBox = engine::Ref<engine::Object>(gem);
        ui.ticketBox = engine::Ref<engine::Object>(ticket);
        ui.moneyIcon = engine::Ref<engine::Image>(
            MakeElement("MoneyIcon", money, { -110, 0 }, { 70, 70 }).AddComponent<engine::Image>());
        ui.gemIcon = engine::Ref<engine::Image>(
            MakeElement("GemIcon", gem, { -110, 0 }, { 70, 70 }).AddComponent<engine::Image>());
        ui.ticketIcon = engine::Ref<engine::Image>(
            MakeElement("TicketIcon", ticket, { -110, 0 }, { 70, 70 }).AddComponent<engine::Image>());
        ui.coinAmountText = engine::Ref<engine::Text>(
            MakeElement("CoinText", money, { 40, 0 }, { 200, 80 }).AddComponent<engine::Text>());
        ui.gemAmountText = engine::Ref<engine::Text>(
            MakeElement("GemText", gem, { 40, 0 }, { 200, 80 }).AddComponent<engine::Text>());
        ui.skipItAmountText = engine::Ref<engine::Text>(
            MakeElement("SkipItText", ticket, { 40, 0 }, { 200, 80 }).AddComponent<engine::Text>());

        engine::Object& level = MakeBox("LevelBox", "Star", canvas, { 0, 740 });
        ui.progressLevelBox = engine::Ref<engine::Object>(level);
        ui.starIconBox = engine::Ref<engine::Object>(MakeElement("StarIconBox", level, { -270, 0 }, { 80, 80 }));
        engine::Object& bar = MakeElement("LevelFill", level, { 30, 0 }, { 480, 40 });
        ui.levelProgressImage = engine::Ref<engine::Image>(bar.AddComponent<engine::Image>());
        ui.levelProgressImage.Get()->fillAmount = 0.0f;
        ui.levelProgressText = engine::Ref<engine::Text>(
            MakeElement("LevelText", level, { 30, 0 }, { 480, 60 }).AddComponent<engine::Text>());
        ui.PlayerLevelText = engine::Ref<engine::Text>(
            MakeElement("PlayerLevelText", level, { -270, 0 }, { 80, 80 }).AddComponent<engine::Text>());

        ui.moneyPrefab = engine::TemplateRef("MoneyIcon");
        ui.moneyPrefabs = { engine::TemplateRef("MoneyIcon") };
        ui.gemUIPreafab = engine::TemplateRef("GemIcon");
        ui.starUIPrefab = engine::TemplateRef("StarIcon");
        ui.ticketUIPrefab = engine::TemplateRef("TicketIcon");
        hud = engine::Ref<game::UIManager>(ui);
        W().CreateObject("GameManager").AddComponent<game::GameManager>();
        W().EndBuild();
        return ui;
    }

    // The HUD after its start, which is second 0 of RunTo.
    game::UIManager& StartedHud()
    {
        game::UIManager& ui = MakeHud();
        W().Step();
        startFrame = W().FrameCount();
        return ui;
    }

    // Runs until that many seconds have passed since the HUD's start.
    void RunTo(double seconds)
    {
        const int64_t target = startFrame + static_cast<int64_t>(std::llround(seconds * 100.0));
        while (W().FrameCount() < target)
            W().Step();
    }

    // A panel of the scene, authored inactive, under the game canvas.
    engine::Object& MakePanel(const std::string& name, bool active = false)
    {
        engine::Object& panel = W().CreateObject(name, Hud().gameCanvas.Get());
        panel.SetActive(active);
        return panel;
    }

    game::UIManager& Hud() { return *hud.Get(); }
    game::GameManager& Hub() { return *game::GameManager::Instance.Get(); }
    game::PlayerPrefsManager& Saves() { return *game::PlayerPrefsManager::Instance.Get(); }

    // How many objects of the world carry a component of that type.
    template <typename T>
    size_t CountOf()
    {
        return W().FindAll<T>(true).size();
    }

    static int Pulses(engine::Animator* animator)
    {
        return animator != nullptr ? animator->TimesTriggered("Scale") : -1;
    }

    engine::Ref<game::UIManager> hud;
    int64_t startFrame = 0;

private:
    engine::Object& MakeCanvas(const char* name, engine::Object& parent, int order)
    {
        engine::Object& o = W().CreateObject(name, &parent);
        engine::UIRect::Of(o);
        engine::Canvas& canvas = o.AddComponent<engine::Canvas>();
        canvas.sortingOrder = order;
        return o;
    }
    engine::Object& MakeElement(const char* name, engine::Object& parent, engine::Vec2 at, engine::Vec2 size)
    {
        engine::Object& o = W().CreateObject(name, &parent);
        engine::UIRect& rect = engine::UIRect::Of(o);
        rect.sizeDelta = size;
        rect.anchoredPosition = at;
        o.SetLocalPosition({ at.x, at.y, 0 });
        return o;
    }
    engine::Object& MakeBox(const char* name, const char* tag, engine::Object& parent, engine::Vec2 at)
    {
        engine::Object& o = MakeElement(name, parent, at, { 320, 100 });
        o.SetTag(tag);
        o.AddComponent<engine::Image>();
        o.AddComponent<engine::RectTrigger>();
        return o;
    }
};

} // namespace hud_tests
