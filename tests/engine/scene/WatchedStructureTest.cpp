// The watched structure revision moves for every change at, above or just below a watched object and for no change
// elsewhere: a change it missed would leave a cache of the UI stale (a rect never laid out, a freed one walked), a
// change it counted in vain costs a rebuild. The scene: a watched "Panel" under a plain "Holder" root, with a plain
// "Group" under the panel and a watched "Badge" under the group; apart, a plain "Crate" root with a plain "Lid".
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Object;

class Watched final : public engine::Component {
public:
    Watched() { WatchStructure(); }
};

class Plain final : public engine::Component { };

struct Scene {
    Object* holder = nullptr;
    Object* panel = nullptr;
    Object* group = nullptr;
    Object* badge = nullptr;
    Object* crate = nullptr;
    Object* lid = nullptr;
};

class WatchedStructureTest : public testing_support::WorldTest {
protected:
    Scene Build()
    {
        Scene s;
        s.holder = &W().CreateObject("Holder");
        s.panel = &W().CreateObject("Panel", s.holder);
        s.panel->AddComponent<Watched>();
        s.group = &W().CreateObject("Group", s.panel);
        s.badge = &W().CreateObject("Badge", s.group);
        s.badge->AddComponent<Watched>();
        s.crate = &W().CreateObject("Crate");
        s.lid = &W().CreateObject("Lid", s.crate);
        return s;
    }
};

TEST_F(WatchedStructureTest, MovesForChangesAtAboveOrJustBelowAWatchedObjectOnly)
{
    struct Case {
        const char* name;
        std::function<void(engine::World& w, Scene& s)> change;
        bool moves;
    };
    const Case cases[] = {
        { "a plain object made", [](engine::World& w, Scene&) { w.CreateObject("Trash"); }, false },
        { "a plain object made under a plain one", [](engine::World& w, Scene& s) { w.CreateObject("Food", s.lid); },
            false },
        { "a plain object destroyed", [](engine::World& w, Scene& s) { w.Destroy(*s.lid); }, false },
        { "a plain object hidden", [](engine::World&, Scene& s) { s.crate->SetActive(false); }, false },
        { "a plain object moved under another plain one",
            [](engine::World& w, Scene& s) { s.crate->SetParent(&w.CreateObject("Shelf")); }, false },
        { "a plain object re-ordered among the roots", [](engine::World&, Scene& s) { s.crate->SetSiblingIndex(0); },
            false },
        { "a plain component added to a plain object", [](engine::World&, Scene& s) { s.lid->AddComponent<Plain>(); },
            false },
        { "an object made under a watched one", [](engine::World& w, Scene& s) { w.CreateObject("Label", s.panel); },
            true },
        { "a watched component added to a plain object",
            [](engine::World&, Scene& s) { s.lid->AddComponent<Watched>(); }, true },
        { "a plain component added to a watched object",
            [](engine::World&, Scene& s) { s.panel->AddComponent<Plain>(); }, true },
        { "a watched component destroyed",
            [](engine::World& w, Scene& s) { w.Destroy(*s.badge->GetComponent<Watched>()); }, true },
        { "the plain group between two watched objects hidden",
            [](engine::World&, Scene& s) { s.group->SetActive(false); }, true },
        { "the plain root above them hidden", [](engine::World&, Scene& s) { s.holder->SetActive(false); }, true },
        { "the plain root above them re-ordered", [](engine::World&, Scene& s) { s.holder->SetAsLastSibling(); },
            true },
        { "the plain root above them destroyed", [](engine::World& w, Scene& s) { w.Destroy(*s.holder); }, true },
        { "a plain object moved under a watched one", [](engine::World&, Scene& s) { s.lid->SetParent(s.panel); },
            true },
        { "the plain group moved out from under the watched panel",
            [](engine::World&, Scene& s) { s.group->SetParent(s.crate); }, true },
        { "the watched badge moved under a plain object", [](engine::World&, Scene& s) { s.badge->SetParent(s.lid); },
            true },
        { "a plain object made in a build batch under a watched one",
            [](engine::World& w, Scene& s) {
                w.BeginBuild();
                w.CreateObject("Icon", s.panel);
                w.EndBuild();
            },
            true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s = Build();
        W().Step();
        const uint64_t before = W().WatchedStructureRevision();
        const uint64_t structureBefore = W().StructureRevision();
        c.change(W(), s);
        EXPECT_EQ(W().WatchedStructureRevision() != before, c.moves);
        EXPECT_NE(W().StructureRevision(), structureBefore) << "every change moves the whole structure's revision";
        W().Destroy(*s.holder);
        W().Destroy(*s.crate);
        W().Step();
    }
}

// Once moved, the watched objects are watched at their new place: changes above them there count, and the objects
// that held them before stay counted too (they may still hold others).
TEST_F(WatchedStructureTest, AWatchedObjectMovedElsewhereIsWatchedThere)
{
    Scene s = Build();
    s.group->SetParent(s.lid);
    W().Step();
    for (const char* step : { "the crate hidden", "the crate shown" }) {
        SCOPED_TRACE(step);
        const uint64_t before = W().WatchedStructureRevision();
        s.crate->SetActive(!s.crate->ActiveSelf());
        EXPECT_NE(W().WatchedStructureRevision(), before);
    }
    const uint64_t before = W().WatchedStructureRevision();
    s.holder->SetActive(false);
    EXPECT_NE(W().WatchedStructureRevision(), before) << "the holder still holds the watched panel";
}

} // namespace
