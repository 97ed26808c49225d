#include <vector>

#include <gtest/gtest.h>

#include "core/GemIncomeEffect.h"
#include "core/MoneyIncomeEffect.h"
#include "core/PoolManager.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/ui/WorldLabel.h"
#include "floor/stacks/Trash.h"
#include "tests/support/TestWorld.h"

namespace {

using game::PoolManager;

class Pools : public testing_support::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        ASSERT_NE(engine::Instantiate(W(), "ScenePools"), nullptr);
        W().Step();
    }
    PoolManager& P() { return *PoolManager::Instance.Get(); }
};

TEST_F(Pools, AReturnedItemIsTakenAgainInsteadOfANewOne)
{
    game::Trash* piece = PoolManager::Take(*P().TrashPoolFood1);
    ASSERT_NE(piece, nullptr);
    engine::Object& o = piece->GetObject();
    engine::Object& table = W().CreateObject("Table");
    o.SetParent(&table);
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

TEST_F(Pools, KeepAtMostTheirMaximumOfIdleItems)
{
    struct Case {
        const char* name;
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
        for (size_t i = 0; i <= c.maximum; ++i)
            taken.push_back(PoolManager::Take(pool));
        EXPECT_EQ(pool.CountAll(), c.maximum + 1) << "taking past the maximum makes new items";
        for (engine::Object* o : taken)
            PoolManager::Return(pool, o);
        EXPECT_EQ(pool.CountInactive(), c.maximum);
        EXPECT_TRUE(taken.back()->IsDestroyed()) << "the one returned beyond the maximum is destroyed";
        EXPECT_FALSE(taken.front()->IsDestroyed());
    }
}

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

TEST_F(Pools, LabelsComeWithTheirEffectAndGemLabelsShowTheCurrentValue)
{
    game::MoneyIncomeEffect* money = PoolManager::Take(*P().AddMoneyEffectPool);
    ASSERT_NE(money, nullptr);
    EXPECT_NE(money->incomeText.Get(), nullptr);
    engine::Object* gem = PoolManager::Take(*P().AddGemEffectPool);
    ASSERT_NE(gem, nullptr);
    game::GemIncomeEffect* label = gem->GetComponent<game::GemIncomeEffect>();
    ASSERT_NE(label, nullptr);
    label->incomeText.Get()->SetText("stale");
    PoolManager::Return(*P().AddGemEffectPool, gem);
    PoolManager::Take(*P().AddGemEffectPool);
    EXPECT_EQ(label->incomeText.Get()->GetText(), "+2") << "written anew when taken";
}

TEST_F(Pools, ALaterCopyKeepsItsOwnPoolsButNotTheInstance)
{
    PoolManager& first = P();
    engine::Object* copy = engine::Instantiate(W(), "ScenePools");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(PoolManager::Instance.Get(), &first);
    EXPECT_TRUE(copy->GetComponent<PoolManager>()->MoneyPool.has_value());
}

} // namespace
