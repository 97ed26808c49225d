#pragma once

#include <optional>
#include <vector>

#include "engine/pool/ObjectPool.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
class Object;
}

namespace game {

class MoneyIncomeEffect;
class Trash;

// The mark of a copy the scene's pools made from a catalogue template (a carried item, a model on a table): where it
// goes back when it has served, and the local pose it was made with. The pools add it when they make a copy; no scene
// places it.
class PooledCopy final : public engine::Component {
public:
    static void Describe(engine::ComponentType<PooledCopy>& type);

    size_t shelf = 0;        // Index of its template among the pool's.
    engine::Quat restRotation;
    engine::Vec3 restScale { 1, 1, 1 };
};

// The pools of the things that come and go in large numbers in a restaurant scene: trash pieces, collectable money,
// the coins and gems that fly into buy points, and the floating income labels. A take reuses an idle item or makes
// one from its template, a return keeps the item idle up to the pool's maximum and destroys it beyond that. Items
// destroyed while idle are skipped when taken. Trash pieces can be laid by at scene start: a take that finds no
// idle piece draws its template as before and gets a laid-by copy of it instead of a new one, so the random
// sequence and the pieces handed out stay as they were. The pools end with the scene; a later copy keeps its own
// pools but is not the instance.
class PoolManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<PoolManager>& type);
    static inline engine::StaticInstance<PoolManager> Instance;

    template <typename T>
    using Pool = engine::ObjectPool<engine::Ref<T>>;

    // Claims the instance and makes the nine pools.
    void Awake() override;
    // Lays the trash pieces by and makes the idle copies asked for.
    void Start() override;
    void OnDestroy() override;

    // A live item of the pool (taken idle or new); null only when no item can be made.
    template <typename T>
    static T* Take(Pool<T>& pool);
    template <typename T>
    static void Return(Pool<T>& pool, T* item);

    // Trash templates, each carrying a Trash; a piece is a copy of a random entry. An empty list makes bare pieces.
    std::vector<engine::TemplateRef> trashPrefabsFood1;
    std::vector<engine::TemplateRef> trashPrefabsFood2;
    std::vector<engine::TemplateRef> trashPrefabsVIPFood1;
    std::vector<engine::TemplateRef> trashPrefabsVIPFood2;
    engine::TemplateRef collectableMoneyPrefab; // Money a VIP table drops.
    engine::TemplateRef moneyPrefab;            // Coins that fly into buy points and the cash desk.
    engine::TemplateRef gemPrefab;              // Gems that fly into gem buy points.
    engine::TemplateRef addMoneyEffectPrefab;   // Income label carrying a MoneyIncomeEffect.
    engine::TemplateRef addGemEffectPrefab;     // Gem label carrying a GemIncomeEffect.
    // Trash pieces laid by at scene start for each template of the pool, inactive and without a parent, so that the
    // most trash a full day has out at once (on tables, carried, in bins) makes nothing while the restaurant runs.
    // 0 (the default) makes nothing in advance.
    int warmTrashFood1 = 0;
    int warmTrashFood2 = 0;
    int warmTrashVIPFood1 = 0;
    int warmTrashVIPFood2 = 0;
    // Catalogue templates (carried items, dishes) of which idle copies are made at scene start, and how many of each,
    // in the same order: the most a full day has out at once, so reaching that peak makes nothing. A template
    // without a count makes none. Empty by default.
    std::vector<engine::TemplateRef> warmCopyPrefabs;
    std::vector<int> warmCopyCounts;

    // Laid-by trash pieces of that pool's template not yet handed out.
    size_t LaidByTrash(const Pool<Trash>& pool, size_t templateIndex) const;

    // Copies of catalogue templates (carried items, models on tables), kept by template. Take gives an idle copy,
    // or a new one, under `parent` at its template's own local pose (active, at the parent's origin); null when
    // the template is unset or cannot be built.
    engine::Object* TakeCopy(const engine::TemplateRef& prefab, engine::Object* parent);
    // Makes idle copies of the template until `count` are idle, so that a day's first takes make nothing.
    void WarmCopies(const engine::TemplateRef& prefab, size_t count);
    size_t IdleCopies(const engine::TemplateRef& prefab) const;
    // Done with a copy: it goes back to its template's idle copies (its tweens killed, inactive, at the scene's
    // root, every handle to it reading null from now on, as after a destroy). Anything else, or any copy when the
    // scene has no pools, is destroyed.
    static void Release(engine::Object& done);

    // The pools (made on creation). Trash and collectable money return inactive, without a parent and at scale 1.
    std::optional<Pool<Trash>> TrashPoolFood1;                 // 200 / 1000 idle at most.
    std::optional<Pool<Trash>> TrashPoolFood2;                 // 200 / 1000
    std::optional<Pool<Trash>> TrashPoolVIPFood1;              // 200 / 1000
    std::optional<Pool<Trash>> TrashPoolVIPFood2;              // 200 / 1000
    std::optional<Pool<engine::Object>> CollectableMoneyPool;  // 50 / 50
    std::optional<Pool<engine::Object>> MoneyPool;             // 100 / 100
    std::optional<Pool<engine::Object>> GemPool;               // 20 / 20
    std::optional<Pool<MoneyIncomeEffect>> AddMoneyEffectPool; // 100 / 100
    std::optional<Pool<engine::Object>> AddGemEffectPool;      // 10 / 20

private:
    struct CopyShelf {
        engine::TemplateRef prefab;
        std::vector<engine::Ref<engine::Object>> idle;
    };
    CopyShelf& ShelfFor(const engine::TemplateRef& prefab);
    void PutBack(engine::Object& done, PooledCopy& mark);
    std::vector<CopyShelf> copyShelves;

    // The laid-by pieces of one trash pool, by template index.
    using TrashReserve = std::vector<std::vector<engine::Ref<Trash>>>;
    TrashReserve trashReserves[4];
    const TrashReserve* ReserveOf(const Pool<Trash>& pool) const;
    void LayBy(const std::vector<engine::TemplateRef>& prefabs, int perTemplate, TrashReserve& reserve);

    Pool<Trash>::Actions TrashActions(const std::vector<engine::TemplateRef>* prefabs, TrashReserve* reserve);
    Pool<engine::Object>::Actions ObjectActions(const engine::TemplateRef* prefab);
    // A copy of the template at the scene's root; a bare object named after the kind when the template is unset.
    engine::Object& MakeCopy(const engine::TemplateRef& prefab, const char* bareName);
};

template <typename T>
T* PoolManager::Take(Pool<T>& pool)
{
    // An idle item can have been destroyed with its parent or by other code; such items are dropped.
    for (size_t tries = pool.CountInactive() + 1; tries > 0; --tries) {
        if (T* item = pool.Get().Get())
            return item;
    }
    return nullptr;
}

template <typename T>
void PoolManager::Return(Pool<T>& pool, T* item)
{
    if (item != nullptr)
        pool.Release(engine::Ref<T>(item));
}

} // namespace game
