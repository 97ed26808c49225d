/*
 * Checks how PoolManager hands out, takes back and limits reusable objects, with the ScenePools
 * template set up in a test world. A fixture instantiates the template, steps the world so that
 * the manager's start runs, and then lets the test reach the manager through its Instance. Items
 * of a named pool travel through Take and Return with the pool given at both ends, while catalogue
 * copies travel through TakeCopy and Release, which is given the object alone. Pointer identity,
 * object counts and the random generator's next number tell reuse apart from making something new.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GemIncomeEffect.h"
#include "core/MoneyIncomeEffect.h"
#include "core/PoolManager.h"
#include "engine/core/Random.h"
#include "engine/scene/Instantiate.h"
#include "engine/math/Quat.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/WorldLabel.h"
#include "floor/stacks/Item.h"
#include "floor/stacks/Trash.h"
#include "tests/support/TestWorld.h"

namespace {

using game::PoolManager;

// Fixture with the pools as the template sets them up. The manager is reached through Instance, so
// P is valid only after SetUp has instantiated the template.
class Pools : public testing_support::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // A fatal failure here ends SetUp and makes the test framework skip the test body, so no
        // test goes on to dereference an unset Instance.
        ASSERT_NE(engine::Instantiate(W(), "ScenePools"), nullptr);
        W().Step();
    }
    PoolManager& P() { return *PoolManager::Instance.Get(); }
};

// Return switches the piece off, detaches it from the table and puts its scale back to 1, but
// leaves its position alone. The second Take therefore gives the same pointer, still at x = 3, and
// CountAll stays at 1 because idle pieces are counted along with those in use.
TEST_F(Pools, AReturnedItemIsTakenAgainInsteadOfANewOne)
{
    game::Trash* piece = PoolManager::Take(*P().TrashPoolFood1);
    ASSERT_NE(piece, nullptr);
    engine::Object& o = piece->GetObject();
    engine::Object& table = W().CreateObject("Table");
    o.SetParent(&table);
    // Scale and parent are moved off their defaults so that the checks after Return can only pass
    // if Return resets them.
    o.SetLocalScale({ 0.5f, 0.5f, 0.5f });
    o.SetPosition({ 3, 1, 2 });
    PoolManager::Return(*P().TrashPoolFood1, piece);
    EXPECT_FALSE(o.ActiveSelf());
    EXPECT_EQ(o.Parent(), nullptr);
    EXPECT_FLOAT_EQ(o.LocalScale().x, 1.0f);

    game::Trash* again = PoolManager::Take(*P().TrashPoolFood1);
    EXPECT_EQ(again, piece) << "the idle piece is reused";
    EXPECT_TRUE(o.ActiveSelf());
    EXPECT_FLOAT_EQ(o.Position().x, 3.0f) << "it keeps its last place until its user moves it";
    EXPECT_EQ(P().TrashPoolFood1->CountAll(), 1u);
}

// The maximum limits the idle items only, not how many can be in use at once. With 20 for GemPool,
// 21 takes give 21 items; returning them keeps the first 20 and destroys the last.
TEST_F(Pools, KeepAtMostTheirMaximumOfIdleItems)
{
    struct Case {
        const char* name;
        // Picks the pool from a manager handed in later, since the table is written without one.
        // The lambdas capture nothing, which is what lets them convert to a plain function
        // pointer.
        PoolManager::Pool<engine::Object>& (*pool)(PoolManager& p);
        size_t maximum;
    };
    const Case cases[] = {
        { "MoneyPool", [](PoolManager& p) -> PoolManager::Pool<engine::Object>& { return *p.MoneyPool; }, 100 },
        { "GemPool", [](PoolManager& p) -> PoolManager::Pool<engine::Object>& { return *p.GemPool; }, 20 },
        { "CollectableMoneyPool",
            [](PoolManager& p) -> PoolManager::Pool<engine::Object>& { return *p.CollectableMoneyPool; }, 50 },
        { "AddGemEffectPool", [](PoolManager& p) -> PoolManager::Pool<engine::Object>& { return *p.AddGemEffectPool; },
            20 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PoolManager::Pool<engine::Object>& pool = c.pool(P());
        std::vector<engine::Object*> taken;
        // Runs one step past the maximum on purpose: nothing is returned meanwhile, so each take
        // has to make an item and one too many exists at the end.
        for (size_t i = 0; i <= c.maximum; ++i)
            taken.push_back(PoolManager::Take(pool));
        EXPECT_EQ(pool.CountAll(), c.maximum + 1) << "taking past the maximum makes new items";
        // Items go back in the order they were taken, so the overflowing one is known to be the
        // last and the first must survive.
        for (engine::Object* o : taken)
            PoolManager::Return(pool, o);
        EXPECT_EQ(pool.CountInactive(), c.maximum);
        EXPECT_TRUE(taken.back()->IsDestroyed()) << "the one returned beyond the maximum is destroyed";
        EXPECT_FALSE(taken.front()->IsDestroyed());
    }
}

// The same limit for a pool that hands out components instead of objects: the check for
// destruction has to go through the piece's owning object.
TEST_F(Pools, TheThousandAndFirstIdleTrashPieceIsDestroyed)
{
    std::vector<game::Trash*> pieces;
    for (int i = 0; i < 1001; ++i)
        pieces.push_back(PoolManager::Take(*P().TrashPoolVIPFood2));
    for (game::Trash* t : pieces)
        PoolManager::Return(*P().TrashPoolVIPFood2, t);
    EXPECT_EQ(P().TrashPoolVIPFood2->CountInactive(), 1000u);
    EXPECT_TRUE(pieces.back()->GetObject().IsDestroyed());
}

// Of two idle items one is destroyed behind the pool's back. The other is then the only right
// answer, whichever end the pool serves from.
TEST_F(Pools, AnIdleItemDestroyedMeanwhileIsSkipped)
{
    engine::Object* first = PoolManager::Take(*P().MoneyPool);
    engine::Object* second = PoolManager::Take(*P().MoneyPool);
    PoolManager::Return(*P().MoneyPool, first);
    PoolManager::Return(*P().MoneyPool, second);
    engine::Ref<engine::Object> kept(first);
    W().Destroy(*second); // Destroyed with the table it lay on.
    engine::Object* taken = PoolManager::Take(*P().MoneyPool);
    EXPECT_EQ(taken, kept.Get());
}

// Two trash pools with the same two templates: the first makes its pieces as they are taken, the second has six of
// each laid by. The same seed must give the same pieces in the same order and leave the generator where it was.
// Three idle copies of the burger item are asked for, and a coffee item without a count.
class WarmedPools : public testing_support::WorldTest {
protected:
    // The manager's settings are written between Instantiate and Step because its start reads
    // them. Written after the step, they would come too late and nothing would be laid by.
    void SetUp() override
    {
        WorldTest::SetUp();
        ASSERT_NE(engine::Instantiate(W(), "ScenePools"), nullptr);
        const std::vector<engine::TemplateRef> both { engine::TemplateRef { "TrashPiece" },
            engine::TemplateRef { "TrashPieceFish" } };
        P().trashPrefabsFood1 = both;
        P().trashPrefabsFood2 = both;
        // The number is for each template, so two templates give 12 waiting pieces in all.
        P().warmTrashFood2 = 6;
        P().warmCopyPrefabs = { engine::TemplateRef { "BurgerItem" }, engine::TemplateRef { "CoffeeItem" } };
        // Counts pair with warmCopyPrefabs by index. The list is one entry shorter, which leaves
        // the second template without a count.
        P().warmCopyCounts = { 3 };
        engine::Random::Seed(5);
        W().Step(); // Start lays the pieces by.
        drawAfterStart = engine::Random::NextInt();
    }
    // The first number drawn after the start. It equals the first number of seed 5 only if the
    // start itself drew nothing.
    int32_t drawAfterStart = 0;
    PoolManager& P() { return *PoolManager::Instance.Get(); }

    struct Taken {
        std::vector<std::string> names;
        int32_t nextDraw = 0;
    };
    // Seeds the generator alike for each call, so two pools can be compared piece by piece. The
    // draw after the sixth take shows whether both used up the same amount of randomness, which
    // equal names alone would not prove.
    Taken TakeSix(PoolManager::Pool<game::Trash>& pool)
    {
        engine::Random::Seed(11);
        Taken taken;
        for (int i = 0; i < 6; ++i) {
            game::Trash* piece = PoolManager::Take(pool);
            taken.names.push_back(piece != nullptr ? piece->GetObject().Name() : "(none)");
        }
        taken.nextDraw = engine::Random::NextInt();
        return taken;
    }
};

TEST_F(WarmedPools, PiecesWaitInactiveWithoutAParent)
{
    EXPECT_EQ(P().LaidByTrash(*P().TrashPoolFood2, 0), 6u);
    EXPECT_EQ(P().LaidByTrash(*P().TrashPoolFood2, 1), 6u);
    EXPECT_EQ(P().LaidByTrash(*P().TrashPoolFood1, 0), 0u) << "a pool with nothing to lay by makes nothing";
    EXPECT_EQ(P().TrashPoolFood2->CountAll(), 0u) << "laid-by pieces are not counted until handed out";
    engine::Random::Seed(5);
    EXPECT_EQ(drawAfterStart, engine::Random::NextInt()) << "laying pieces by draws nothing from the generator";
    // FindAll also reaches inactive pieces; the test that destroys all the laid-by pieces depends
    // on the same thing.
    for (game::Trash* piece : W().FindAll<game::Trash>()) {
        EXPECT_FALSE(piece->GetObject().ActiveSelf()) << piece->GetObject().Name();
        EXPECT_EQ(piece->GetObject().Parent(), nullptr) << piece->GetObject().Name();
    }
}

TEST_F(WarmedPools, CatalogueCopiesAreMadeIdleAsTheSceneAsks)
{
    EXPECT_EQ(P().IdleCopies(engine::TemplateRef { "BurgerItem" }), 3u);
    EXPECT_EQ(P().IdleCopies(engine::TemplateRef { "CoffeeItem" }), 0u) << "a template without a count makes none";
    for (game::Item* item : W().FindAll<game::Item>()) {
        EXPECT_FALSE(item->GetObject().ActiveSelf()) << item->GetObject().Name();
        EXPECT_EQ(item->GetObject().Parent(), nullptr) << item->GetObject().Name();
    }
    engine::Object& table = W().CreateObject("Table");
    // Counted after the table is made, so that a rise could only come from TakeCopy making an
    // object.
    const size_t objectsBefore = W().ObjectCount();
    EXPECT_NE(P().TakeCopy(engine::TemplateRef { "BurgerItem" }, &table), nullptr);
    EXPECT_EQ(W().ObjectCount(), objectsBefore) << "the take is served from the idle copies";
}

// The pool that makes its pieces runs first and the object count is read after it, so its six new
// objects do not disturb the check on the second pool. There, 12 laid-by pieces less 6 taken leave
// 6; the two templates are added up because the split between them depends on the draws.
TEST_F(WarmedPools, AreHandedOutAsTheNewPiecesWouldHaveBeen)
{
    const Taken made = TakeSix(*P().TrashPoolFood1);
    const size_t objectsBefore = W().ObjectCount();
    const Taken laidBy = TakeSix(*P().TrashPoolFood2);

    EXPECT_EQ(laidBy.names, made.names) << "each piece's template is drawn at its take";
    EXPECT_EQ(laidBy.nextDraw, made.nextDraw) << "taking a laid-by piece draws what making one draws";
    EXPECT_EQ(W().ObjectCount(), objectsBefore) << "no piece was made";
    EXPECT_EQ(P().LaidByTrash(*P().TrashPoolFood2, 0) + P().LaidByTrash(*P().TrashPoolFood2, 1), 6u);
    EXPECT_EQ(P().TrashPoolFood2->CountAll(), 6u);
}

// The first take uses up one of the 12 laid-by pieces, leaving 11. The second gets the returned
// piece back, so the number stays at 11.
TEST_F(WarmedPools, AReturnedPieceServesBeforeALaidByOne)
{
    game::Trash* first = PoolManager::Take(*P().TrashPoolFood2);
    ASSERT_NE(first, nullptr);
    PoolManager::Return(*P().TrashPoolFood2, first);
    EXPECT_EQ(PoolManager::Take(*P().TrashPoolFood2), first);
    EXPECT_EQ(P().LaidByTrash(*P().TrashPoolFood2, 0) + P().LaidByTrash(*P().TrashPoolFood2, 1), 11u);
}

// Destroyed pieces drop out of the laid-by count at once, and Take passes over them and falls back
// to making a live, active piece.
TEST_F(WarmedPools, APieceDestroyedWhileLaidByIsSkippedAndTheLastAreMadeNew)
{
    for (game::Trash* piece : W().FindAll<game::Trash>())
        W().Destroy(piece->GetObject());
    EXPECT_EQ(P().LaidByTrash(*P().TrashPoolFood2, 0), 0u);
    game::Trash* piece = PoolManager::Take(*P().TrashPoolFood2);
    ASSERT_NE(piece, nullptr) << "with none left the pool makes one as before";
    EXPECT_FALSE(piece->GetObject().IsDestroyed());
    EXPECT_TRUE(piece->GetObject().ActiveSelf());
}

TEST_F(Pools, LabelsComeWithTheirEffectAndGemLabelsShowTheCurrentValue)
{
    game::MoneyIncomeEffect* money = PoolManager::Take(*P().AddMoneyEffectPool);
    ASSERT_NE(money, nullptr);
    EXPECT_NE(money->incomeText.Get(), nullptr);
    engine::Object* gem = PoolManager::Take(*P().AddGemEffectPool);
    ASSERT_NE(gem, nullptr);
    game::GemIncomeEffect* label = gem->GetComponent<game::GemIncomeEffect>();
    ASSERT_NE(label, nullptr);
    // A text the pool would not write itself, so that finding "+2" later proves the second take
    // rewrote the label.
    label->incomeText.Get()->SetText("stale");
    PoolManager::Return(*P().AddGemEffectPool, gem);
    // The result can be ignored: the returned gem effect is the one idle item, so this take
    // switches the same object, and with it the same label, back into use.
    PoolManager::Take(*P().AddGemEffectPool);
    EXPECT_EQ(label->incomeText.Get()->GetText(), "+2") << "written anew when taken";
}

// The first manager keeps Instance when a second copy of the template appears. No step runs in
// between, so the copy's pools must exist as soon as Instantiate returns.
TEST_F(Pools, ALaterCopyKeepsItsOwnPoolsButNotTheInstance)
{
    PoolManager& first = P();
    engine::Object* copy = engine::Instantiate(W(), "ScenePools");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(PoolManager::Instance.Get(), &first);
    EXPECT_TRUE(copy->GetComponent<PoolManager>()->MoneyPool.has_value());
}

} // namespace

namespace {

// A copy of a catalogue item that has served (moved, shrunk, tweened, held) comes back as a new item would: under
// its new parent at the origin, at its template's pose, active, with nothing of its last use left, and no handle
// kept from that use reading it alive.
TEST_F(Pools, ACopyPutBackComesOutAgainAsIfNew)
{
    const engine::TemplateRef burger { "BurgerItem" };
    engine::Object& rack = W().CreateObject("Rack");
    engine::Object& table = W().CreateObject("Table");
    // The table stands away from the origin, so a world x of 5 later on proves that the copy sits
    // at local zero under its new parent.
    table.SetPosition({ 5, 0, 5 });
    engine::Object* first = P().TakeCopy(burger, &rack);
    ASSERT_NE(first, nullptr);
    const engine::Ref<engine::Object> oldHandle(first);
    const engine::Ref<game::Item> oldItem(first->GetComponent<game::Item>());
    first->SetLocalScale({ 0.0f, 0.0f, 0.0f });
    first->SetLocalRotation(engine::Quat::Euler({ 0, 90, 0 }));
    first->SetLocalPosition({ 1, 2, 3 });
    // The tween lasts one second and the single step below only gets it going, so it is still
    // running when the copy is released.
    engine::Tween::LocalMove(*first, { 9, 9, 9 }, 1.0f);
    W().Step();

    PoolManager::Release(*first);
    EXPECT_EQ(oldHandle.Get(), nullptr) << "a handle from the last use reads the copy as gone";
    EXPECT_EQ(oldItem.Get(), nullptr);
    EXPECT_EQ(rack.ChildCount(), 0u) << "it leaves its holder at once";
    EXPECT_EQ(P().IdleCopies(burger), 1u);
    // The raw pointer can still be used here because an idle copy stays in existence, although
    // handles to it already read as null.
    PoolManager::Release(*first);
    EXPECT_EQ(P().IdleCopies(burger), 1u) << "a second release must not hand one copy to two takers";

    engine::Object* again = P().TakeCopy(burger, &table);
    ASSERT_EQ(again, first) << "the idle copy is reused";
    EXPECT_EQ(P().IdleCopies(burger), 0u);
    EXPECT_NE(P().TakeCopy(burger, &table), again) << "taken once, it is not idle any more";
    EXPECT_TRUE(again->ActiveSelf());
    EXPECT_EQ(again->Parent(), &table);
    EXPECT_FLOAT_EQ(again->Position().x, 5.0f);
    EXPECT_FLOAT_EQ(again->Position().y, 0.0f);
    EXPECT_FLOAT_EQ(again->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(again->LocalRotation().w, 1.0f);
    EXPECT_EQ(oldHandle.Get(), nullptr) << "taken again, it is still not the last user's";
    // Longer than the tween's one second. Had it lived on, it would by now have carried the copy
    // to local x = 9.
    W().RunFor(1.5);
    EXPECT_FLOAT_EQ(again->Position().x, 5.0f) << "the tween of its last use was killed";
    ASSERT_NE(again->GetComponent<game::Item>(), nullptr);
    EXPECT_EQ(again->GetComponent<game::Item>()->serviceType, game::ServiceType::Hamber);
}

// Idle copies are filed under their template, so a request for fish leaves the idle burger where
// it is and makes a new object.
TEST_F(Pools, CopiesAreKeptByTemplateAndOthersAreDestroyed)
{
    engine::Object* burger = P().TakeCopy(engine::TemplateRef { "BurgerItem" }, nullptr);
    ASSERT_NE(burger, nullptr);
    PoolManager::Release(*burger);
    engine::Object* fish = P().TakeCopy(engine::TemplateRef { "FishItem" }, nullptr);
    ASSERT_NE(fish, nullptr);
    EXPECT_NE(fish, burger) << "an idle copy of another template is never handed out";
    EXPECT_EQ(fish->GetComponent<game::Item>()->serviceType, game::ServiceType::Fish);

    engine::Object& bare = W().CreateObject("NotACopy");
    const engine::Ref<engine::Object> bareHandle(bare);
    PoolManager::Release(bare);
    EXPECT_TRUE(bare.IsDestroyed()) << "what the pools did not make is destroyed";

    // The number is the idle total to reach, not how many to add: the burger released above is
    // still idle, so two more are made and the result is 3, not 4.
    P().WarmCopies(engine::TemplateRef { "BurgerItem" }, 3);
    EXPECT_EQ(P().IdleCopies(engine::TemplateRef { "BurgerItem" }), 3u);
    EXPECT_EQ(P().TakeCopy(engine::TemplateRef {}, nullptr), nullptr);
}

} // namespace
