/*
 * Checks that a panel grows when the player enters its opener's trigger and shrinks away when the
 * player leaves or the opener is hidden. MakeOpener builds the scene and must come first in a
 * test, since it also sets the player and customer pointers. Tests then move a walker in or out of
 * the trigger and read the panel's scale and active flag as time runs.
 */
#include <gtest/gtest.h>

#include "core/UIPopupOpener.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Object.h"
#include "tests/support/TestWorld.h"

namespace {

class PopupOpener : public testing_support::WorldTest {
protected:
    // An opener with a trigger of radius 1 at the origin and its panel, authored at that scale; a player and a
    // customer waiting far away.
    game::UIPopupOpener& MakeOpener(float panelScale)
    {
        W().BeginBuild();
        engine::Object& o = W().CreateObject("PriceBoard");
        o.AddComponent<engine::SphereCollider>().SetTrigger(true);
        o.GetComponent<engine::SphereCollider>()->SetRadius(1.0f);
        game::UIPopupOpener& opener = o.AddComponent<game::UIPopupOpener>();
        engine::Object& panel = W().CreateObject("Panel", &o);
        // The scale is set before the opener starts, because the opener remembers it as the size
        // to open to and then puts the panel at 0.
        panel.SetLocalScale({ panelScale, panelScale, panelScale });
        opener.ui = engine::Ref<engine::Object>(panel);
        player = &MakeWalker("Player", "Player");
        customer = &MakeWalker("Customer", "Customer");
        W().EndBuild();
        W().Step();
        return opener;
    }
    engine::Object& MakeWalker(const char* name, const char* tag)
    {
        engine::Object& o = W().CreateObject(name);
        o.SetTag(tag);
        // At 20 units the walkers are well clear of the trigger, which a walker touches within 1 +
        // 0.4 = 1.4 units of its centre.
        o.SetPosition({ 0, 0, 20 });
        o.AddComponent<engine::SphereCollider>().SetRadius(0.4f);
        return o;
    }
    // Over 0.2 s, eased back-in (it swells a little first), then hidden.
    void ExpectShrinksAway(const game::UIPopupOpener& opener)
    {
        // Expects a fully open panel of scale 1 whose exit has just been noticed. At 0.15 s the
        // initial swell is over, so the scale is already below 1.
        RunFor(0.15);
        EXPECT_TRUE(Shown(opener)) << "still shrinking";
        EXPECT_LT(Scale(opener), 1.0f);
        RunFor(0.05);
        EXPECT_FLOAT_EQ(Scale(opener), 0.0f);
        EXPECT_FALSE(Shown(opener)) << "hidden 0.2 s after the exit";
    }
    static float Scale(const game::UIPopupOpener& opener) { return opener.ui.Get()->LocalScale().x; }
    // Reads the panel's own flag, not whether it is visible in the scene. The panel is a child of
    // the opener's object, so this still works while that object is hidden.
    static bool Shown(const game::UIPopupOpener& opener) { return opener.ui.Get()->ActiveSelf(); }

    engine::Object* player = nullptr;
    engine::Object* customer = nullptr;
};

TEST_F(PopupOpener, StartsHiddenAndOpensToItsSceneScaleWhenThePlayerEnters)
{
    game::UIPopupOpener& opener = MakeOpener(2.0f);
    EXPECT_FALSE(Shown(opener));
    EXPECT_FLOAT_EQ(Scale(opener), 0.0f);
    player->SetPosition({ 0, 0, 0 });
    W().Step(); // The entry.
    EXPECT_TRUE(Shown(opener));
    RunFor(0.1);
    // Halfway through the 0.2 s growth towards 2, the scale is already past 1.
    EXPECT_GT(Scale(opener), 1.0f) << "growing";
    RunFor(0.1);
    EXPECT_FLOAT_EQ(Scale(opener), 2.0f);
}

TEST_F(PopupOpener, APanelAuthoredAtScaleZeroOpensToScaleOne)
{
    game::UIPopupOpener& opener = MakeOpener(0.0f);
    player->SetPosition({ 0, 0, 0 });
    RunFor(0.25);
    EXPECT_FLOAT_EQ(Scale(opener), 1.0f);
}

TEST_F(PopupOpener, ShrinksAndHidesWhenThePlayerLeaves)
{
    game::UIPopupOpener& opener = MakeOpener(1.0f);
    player->SetPosition({ 0, 0, 0 });
    RunFor(0.3);
    ASSERT_FLOAT_EQ(Scale(opener), 1.0f);
    player->SetPosition({ 0, 0, 20 });
    W().Step(); // The exit.
    ExpectShrinksAway(opener);
}

TEST_F(PopupOpener, ShrinksAndHidesWhenItsObjectIsHidden)
{
    game::UIPopupOpener& opener = MakeOpener(1.0f);
    player->SetPosition({ 0, 0, 0 });
    RunFor(0.3);
    // Hiding the object counts as the player leaving, and the shrink has to run to its end
    // although the panel's parent is now inactive.
    opener.GetObject().SetActive(false);
    W().Step();
    ExpectShrinksAway(opener);
}

TEST_F(PopupOpener, ComingBackWhileItShrinksOpensItAgain)
{
    game::UIPopupOpener& opener = MakeOpener(1.0f);
    player->SetPosition({ 0, 0, 0 });
    RunFor(0.3);
    player->SetPosition({ 0, 0, 20 });
    RunFor(0.1);
    player->SetPosition({ 0, 0, 0 });
    // The shrink began about 0.1 s ago and would have hidden the panel 0.1 s from now. Running 0.5
    // s goes past that moment and past the new growth.
    RunFor(0.5);
    EXPECT_TRUE(Shown(opener)) << "the earlier shrink may not hide it when it would have ended";
    EXPECT_FLOAT_EQ(Scale(opener), 1.0f);
}

TEST_F(PopupOpener, IgnoresEveryoneButThePlayer)
{
    game::UIPopupOpener& opener = MakeOpener(1.0f);
    // The customer carries the same collider as the player and differs in name and tag alone.
    customer->SetPosition({ 0, 0, 0 });
    RunFor(0.3);
    EXPECT_FALSE(Shown(opener));
    EXPECT_FLOAT_EQ(Scale(opener), 0.0f);
}

} // namespace
