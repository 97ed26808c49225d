/*
 * Reuses scene objects that come and go in numbers, in two separate ways. The engine pools set up
 * in Awake run on callbacks that make, switch on, switch off and destroy an item; the trash ones
 * first draw on reserves that Start fills. Copies of catalogue templates take another path:
 * TakeCopy finds or makes one, its PooledCopy mark holds a shelf index, and Release reads that
 * index to put it back. Awake must come before Start, because warming ends in Release, which
 * destroys copies while no instance is claimed. Idle references can go null, so takes and counts
 * check them.
 */
#include "core/PoolManager.h"

#include <algorithm>

#include "core/GemIncomeEffect.h"
#include "core/MoneyIncomeEffect.h"
#include "engine/core/Random.h"
#include "engine/math/Quat.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "floor/stacks/Trash.h"

namespace game {

namespace {
// Idle trash pieces each pool has room for from the start, and the most it keeps.
constexpr size_t kTrashIdleRoom = 200;
constexpr size_t kTrashIdleMost = 1000;

// Null is accepted because the pool callbacks pass on whatever a Ref yields, and that is null once
// the object has been destroyed.
void SetActive(engine::Object* o, bool active)
{
    if (o != nullptr)
        o->SetActive(active);
}

// Back to an idle state that owes nothing to its last user: inactive, at the scene's root, at scale 1.
void Detach(engine::Object* o)
{
    if (o == nullptr)
        return;
    o->SetActive(false);
    o->SetParent(nullptr, engine::Object::Keep::World);
    // Comes after the unparenting, because Keep::World folds the old parent's scale into the local
    // one: a piece at scale 1 under a parent at scale 2 would otherwise lie idle at scale 2.
    o->SetLocalScale({ 1, 1, 1 });
}

void DestroyObject(engine::Object* o)
{
    if (o != nullptr)
        o->GetWorld().Destroy(*o);
}

// Turns null into null, so a dead component Ref can go straight into SetActive, Detach or
// DestroyObject.
engine::Object* ObjectOf(engine::Component* c)
{
    return c != nullptr ? &c->GetObject() : nullptr;
}

// Adds the component when the object lacks it, so a pool of T also gets a T from the bare object
// MakeCopy falls back to.
template <typename T>
T& ComponentOn(engine::Object& o)
{
    if (T* found = o.GetComponent<T>())
        return *found;
    return o.AddComponent<T>();
}

} // namespace

ENGINE_REGISTER_COMPONENT(PoolManager);
ENGINE_REGISTER_COMPONENT(PooledCopy);

// Registers no fields: the mark's values are written by TakeCopy and WarmCopies when they make a
// copy.
void PooledCopy::Describe(engine::ComponentType<PooledCopy>& type)
{
    (void)type;
}

void PoolManager::Describe(engine::ComponentType<PoolManager>& type)
{
    type.Field("trashPrefabsFood1", &PoolManager::trashPrefabsFood1)
        .Field("trashPrefabsFood2", &PoolManager::trashPrefabsFood2)
        .Field("trashPrefabsVIPFood1", &PoolManager::trashPrefabsVIPFood1)
        .Field("trashPrefabsVIPFood2", &PoolManager::trashPrefabsVIPFood2)
        .Field("collectableMoneyPrefab", &PoolManager::collectableMoneyPrefab)
        .Field("moneyPrefab", &PoolManager::moneyPrefab)
        .Field("gemPrefab", &PoolManager::gemPrefab)
        .Field("addMoneyEffectPrefab", &PoolManager::addMoneyEffectPrefab)
        .Field("addGemEffectPrefab", &PoolManager::addGemEffectPrefab)
        .Field("warmTrashFood1", &PoolManager::warmTrashFood1)
        .Field("warmTrashFood2", &PoolManager::warmTrashFood2)
        .Field("warmTrashVIPFood1", &PoolManager::warmTrashVIPFood1)
        .Field("warmTrashVIPFood2", &PoolManager::warmTrashVIPFood2)
        .Field("warmCopyPrefabs", &PoolManager::warmCopyPrefabs)
        .Field("warmCopyCounts", &PoolManager::warmCopyCounts);
}

void PoolManager::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
    // The callbacks hold pointers to these members and read them at each make, so a template list
    // changed after Awake still takes effect. The pairing of pool and reserve index must match
    // Start and ReserveOf: trashReserves[2] goes with TrashPoolVIPFood1 in all three.
    TrashPoolFood1.emplace(TrashActions(&trashPrefabsFood1, &trashReserves[0]), kTrashIdleRoom, kTrashIdleMost);
    TrashPoolFood2.emplace(TrashActions(&trashPrefabsFood2, &trashReserves[1]), kTrashIdleRoom, kTrashIdleMost);
    TrashPoolVIPFood1.emplace(TrashActions(&trashPrefabsVIPFood1, &trashReserves[2]), kTrashIdleRoom, kTrashIdleMost);
    TrashPoolVIPFood2.emplace(TrashActions(&trashPrefabsVIPFood2, &trashReserves[3]), kTrashIdleRoom, kTrashIdleMost);

    Pool<engine::Object>::Actions collectable;
    collectable.create = [this] {
        engine::Object& o = MakeCopy(collectableMoneyPrefab, "CollectableMoney");
        o.SetPosition({ 0, 0, 0 });
        // The random turn is given once, when the object is made; neither onGet nor onRelease
        // draws a new one.
        o.SetRotation(engine::Quat::Euler({ 0, engine::Random::Range(0.0f, 360.0f), 0 }));
        return engine::Ref<engine::Object>(o);
    };
    collectable.onGet = [](engine::Ref<engine::Object>& o) { SetActive(o.Get(), true); };
    collectable.onRelease = [](engine::Ref<engine::Object>& o) { Detach(o.Get()); };
    collectable.onDestroy = [](engine::Ref<engine::Object>& o) { DestroyObject(o.Get()); };
    CollectableMoneyPool.emplace(std::move(collectable), 50, 50);

    MoneyPool.emplace(ObjectActions(&moneyPrefab), 100, 100);
    GemPool.emplace(ObjectActions(&gemPrefab), 20, 20);

    Pool<game::MoneyIncomeEffect>::Actions moneyLabel;
    moneyLabel.create = [this] {
        engine::Object& o = MakeCopy(addMoneyEffectPrefab, "AddMoneyEffect");
        return engine::Ref<game::MoneyIncomeEffect>(ComponentOn<game::MoneyIncomeEffect>(o));
    };
    // The release below just switches the label off, so a scale left over from its last use is
    // undone here, before it shows again.
    moneyLabel.onGet = [](engine::Ref<game::MoneyIncomeEffect>& label) {
        if (engine::Object* o = ObjectOf(label.Get())) {
            o->SetLocalScale({ 1, 1, 1 });
            o->SetActive(true);
        }
    };
    moneyLabel.onRelease = [](engine::Ref<game::MoneyIncomeEffect>& label) { SetActive(ObjectOf(label.Get()), false); };
    moneyLabel.onDestroy = [](engine::Ref<game::MoneyIncomeEffect>& label) { DestroyObject(ObjectOf(label.Get())); };
    AddMoneyEffectPool.emplace(std::move(moneyLabel), 100, 100);

    Pool<engine::Object>::Actions gemLabel = ObjectActions(&addGemEffectPrefab);
    // Replaces the plain onGet from ObjectActions; the other three callbacks stay. The text is
    // refreshed before the object is switched on, and an object without a GemIncomeEffect is still
    // handed out.
    gemLabel.onGet = [](engine::Ref<engine::Object>& ref) {
        engine::Object* o = ref.Get();
        if (o == nullptr)
            return;
        if (GemIncomeEffect* label = o->GetComponent<GemIncomeEffect>())
            label->RefreshText();
        o->SetLocalScale({ 1, 1, 1 });
        o->SetActive(true);
    };
    AddGemEffectPool.emplace(std::move(gemLabel), 10, 20);
}

void PoolManager::Start()
{
    LayBy(trashPrefabsFood1, warmTrashFood1, trashReserves[0]);
    LayBy(trashPrefabsFood2, warmTrashFood2, trashReserves[1]);
    LayBy(trashPrefabsVIPFood1, warmTrashVIPFood1, trashReserves[2]);
    LayBy(trashPrefabsVIPFood2, warmTrashVIPFood2, trashReserves[3]);
    // Every laid-by piece may come back to its pool's idle list, on top of the ones the list has room for.
    std::optional<Pool<Trash>>* trashPools[] = { &TrashPoolFood1, &TrashPoolFood2, &TrashPoolVIPFood1, &TrashPoolVIPFood2 };
    for (size_t i = 0; i < 4; ++i) {
        size_t laidBy = 0;
        for (const auto& pieces : trashReserves[i])
            laidBy += pieces.size();
        // With 4 set templates and 30 pieces each, laidBy is 120, so an empty pool gets room for 0
        // + 200 + 120 = 320 idle pieces. The count already idle is added so that existing entries
        // don't use up that room.
        if (*trashPools[i] && laidBy > 0)
            (*trashPools[i])->ReserveIdle((*trashPools[i])->CountInactive() + kTrashIdleRoom + laidBy);
    }
    // Stops at the end of the shorter list, and tests the sign before the cast, since a negative
    // count would turn into a huge size_t.
    for (size_t i = 0; i < warmCopyPrefabs.size() && i < warmCopyCounts.size(); ++i) {
        if (warmCopyCounts[i] > 0)
            WarmCopies(warmCopyPrefabs[i], static_cast<size_t>(warmCopyCounts[i]));
    }
}

void PoolManager::OnDestroy()
{
    // Clears the instance just when it is this component, so the end of a second manager leaves
    // the claimed one in place.
    Instance.ClearIf(this);
}

// Finds the template's shelf by a linear search or appends one. Appending can move the vector's
// contents, so a returned reference holds only until the next new template; marks store an index
// instead, which stays right because shelves are not removed or reordered.
PoolManager::CopyShelf& PoolManager::ShelfFor(const engine::TemplateRef& prefab)
{
    for (CopyShelf& shelf : copyShelves) {
        if (shelf.prefab == prefab)
            return shelf;
    }
    // A new template: the list of shelves grows at most once per catalogue entry, at its first use.
    CopyShelf& shelf = copyShelves.emplace_back();
    shelf.prefab = prefab;
    shelf.idle.reserve(16);
    return shelf;
}

engine::Object* PoolManager::TakeCopy(const engine::TemplateRef& prefab, engine::Object* parent)
{
    if (!prefab.IsSet())
        return nullptr;
    CopyShelf& shelf = ShelfFor(prefab);
    // Takes from the back, so the copy put back last goes out first and no entries have to shift.
    // Dead entries are dropped on the way until a live one turns up or the shelf is empty.
    while (!shelf.idle.empty()) {
        engine::Object* kept = shelf.idle.back().Get(); // Null when destroyed while idle.
        shelf.idle.pop_back();
        if (kept == nullptr)
            continue;
        const PooledCopy* mark = kept->GetComponent<PooledCopy>();
        kept->SetParent(parent, engine::Object::Keep::Local);
        kept->SetLocalPosition({});
        // The last user may have turned or scaled the copy, so the recorded pose is restored
        // before it is switched on. Position needs no record, as both paths set it to the parent's
        // origin.
        if (mark != nullptr) {
            kept->SetLocalRotation(mark->restRotation);
            kept->SetLocalScale(mark->restScale);
        }
        kept->SetActive(true);
        return kept;
    }
    engine::Object* made = engine::Instantiate(GetWorld(), prefab, parent);
    if (made == nullptr)
        return nullptr;
    PooledCopy& mark = made->AddComponent<PooledCopy>();
    // The shelf's place in the vector, by pointer difference: the third shelf gives 2. PutBack
    // uses it to find the idle list without comparing templates.
    mark.shelf = static_cast<size_t>(&shelf - copyShelves.data());
    mark.restRotation = made->LocalRotation();
    mark.restScale = made->LocalScale();
    made->SetLocalPosition({});
    return made;
}

void PoolManager::WarmCopies(const engine::TemplateRef& prefab, size_t count)
{
    if (!prefab.IsSet())
        return;
    std::vector<engine::Ref<engine::Object>>& idle = ShelfFor(prefab).idle;
    // Dead entries go first so that size() counts live copies. With 12 entries, 5 of them dead,
    // and a count of 10, 7 remain and 3 are made.
    std::erase_if(idle, [](const engine::Ref<engine::Object>& kept) { return kept.Get() == nullptr; });
    if (idle.capacity() < count)
        idle.reserve(count);
    // Made all first, then put back: a copy taken from the idle ones would only go back to them.
    std::vector<engine::Object*> made;
    while (idle.size() + made.size() < count) {
        engine::Object* copy = engine::Instantiate(GetWorld(), prefab);
        // A template that cannot be built would keep the loop running forever, as neither size
        // would grow.
        if (copy == nullptr)
            break;
        PooledCopy& mark = copy->AddComponent<PooledCopy>();
        mark.shelf = static_cast<size_t>(&ShelfFor(prefab) - copyShelves.data());
        mark.restRotation = copy->LocalRotation();
        mark.restScale = copy->LocalScale();
        made.push_back(copy);
    }
    for (engine::Object* copy : made)
        Release(*copy);
}

// Counts live entries, as destroyed ones stay listed until a take or a warming drops them. A
// template without a shelf gives 0, and no shelf is added for it.
size_t PoolManager::IdleCopies(const engine::TemplateRef& prefab) const
{
    for (const CopyShelf& shelf : copyShelves) {
        if (shelf.prefab == prefab)
            return static_cast<size_t>(std::count_if(shelf.idle.begin(), shelf.idle.end(),
                [](const engine::Ref<engine::Object>& kept) { return kept.Get() != nullptr; }));
    }
    return 0;
}

void PoolManager::Release(engine::Object& done)
{
    PoolManager* pools = Instance.Get();
    PooledCopy* mark = done.GetComponent<PooledCopy>();
    // The index is checked against this instance's shelves before PutBack uses it unchecked.
    if (pools == nullptr || mark == nullptr || done.IsDestroyed() || mark->shelf >= pools->copyShelves.size()) {
        done.GetWorld().Destroy(done);
        return;
    }
    pools->PutBack(done, *mark);
}

void PoolManager::PutBack(engine::Object& done, PooledCopy& mark)
{
    std::vector<engine::Ref<engine::Object>>& idle = copyShelves[mark.shelf].idle;
    // Already back: a second release must not hand one copy to two takers.
    if (!done.ActiveSelf() && done.Parent() == nullptr
        && std::find(idle.begin(), idle.end(), engine::Ref<engine::Object>(done)) != idle.end())
        return;
    // Tweens are stopped before the copy goes idle, or one started by the last user could go on
    // changing it in the next user's hands.
    engine::Tween::Kill(done);
    done.SetActive(false);
    done.SetParent(nullptr, engine::Object::Keep::Local);
    // Must come before the copy is listed: the Ref stored below is then made from the new handle.
    // In the other order the shelf's own Ref would read null and TakeCopy would drop the copy.
    done.GetWorld().RenewHandles(done);
    idle.emplace_back(done);
}

PoolManager::Pool<Trash>::Actions PoolManager::TrashActions(
    const std::vector<engine::TemplateRef>* prefabs, TrashReserve* reserve)
{
    Pool<Trash>::Actions actions;
    actions.create = [this, prefabs, reserve] {
        engine::TemplateRef prefab;
        size_t index = 0;
        // An empty list makes no draw and leaves the template unset, so MakeCopy gives a bare
        // object, which then gets its Trash.
        if (!prefabs->empty()) {
            index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(prefabs->size())));
            prefab = (*prefabs)[index];
        }
        // The template is drawn here, at the take, as when every piece was made new; a laid-by copy of it then
        // serves in place of a new one, so laying pieces by changes no draw.
        if (index < reserve->size()) {
            std::vector<engine::Ref<Trash>>& kept = (*reserve)[index];
            // With 2 pieces laid by for template 1, the first two draws of 1 use them up and the
            // third makes a new copy. Pieces leave the reserve for good; once returned, they
            // belong to the pool's idle list.
            while (!kept.empty()) {
                engine::Ref<Trash> piece = kept.back();
                kept.pop_back();
                if (piece.Get() != nullptr) // Null when destroyed while laid by.
                    return piece;
            }
        }
        engine::Object& o = MakeCopy(prefab, "Trash");
        return engine::Ref<Trash>(ComponentOn<Trash>(o));
    };
    actions.onGet = [](engine::Ref<Trash>& piece) { SetActive(ObjectOf(piece.Get()), true); };
    actions.onRelease = [](engine::Ref<Trash>& piece) { Detach(ObjectOf(piece.Get())); };
    actions.onDestroy = [](engine::Ref<Trash>& piece) { DestroyObject(ObjectOf(piece.Get())); };
    return actions;
}

void PoolManager::LayBy(const std::vector<engine::TemplateRef>& prefabs, int perTemplate, TrashReserve& reserve)
{
    // Also keeps a negative number from becoming a huge count in the cast below.
    if (perTemplate <= 0)
        return;
    const size_t count = static_cast<size_t>(perTemplate);
    // One slot for each template, unset ones included, so that the index drawn in TrashActions
    // picks pieces of the same template.
    reserve.resize(prefabs.size());
    for (size_t i = 0; i < prefabs.size(); ++i) {
        if (!prefabs[i].IsSet())
            continue;
        reserve[i].reserve(count);
        while (reserve[i].size() < count) {
            engine::Object* made = engine::Instantiate(GetWorld(), prefabs[i]);
            if (made == nullptr)
                break;
            // Switched off at once, as it lies in the reserve without passing through onRelease;
            // the pool's onGet switches it on when it is handed out.
            made->SetActive(false);
            reserve[i].push_back(engine::Ref<Trash>(ComponentOn<Trash>(*made)));
        }
    }
}

// Recognises a pool by its address, so a pool that is not one of this manager's four trash pools
// gives null, and LaidByTrash then reports 0.
const PoolManager::TrashReserve* PoolManager::ReserveOf(const Pool<Trash>& pool) const
{
    const std::optional<Pool<Trash>>* pools[]
        = { &TrashPoolFood1, &TrashPoolFood2, &TrashPoolVIPFood1, &TrashPoolVIPFood2 };
    for (size_t i = 0; i < 4; ++i) {
        if (*pools[i] && &**pools[i] == &pool)
            return &trashReserves[i];
    }
    return nullptr;
}

size_t PoolManager::LaidByTrash(const Pool<Trash>& pool, size_t templateIndex) const
{
    const TrashReserve* reserve = ReserveOf(pool);
    if (reserve == nullptr || templateIndex >= reserve->size())
        return 0;
    const std::vector<engine::Ref<Trash>>& kept = (*reserve)[templateIndex];
    return static_cast<size_t>(std::count_if(
        kept.begin(), kept.end(), [](const engine::Ref<Trash>& piece) { return piece.Get() != nullptr; }));
}

PoolManager::Pool<engine::Object>::Actions PoolManager::ObjectActions(const engine::TemplateRef* prefab)
{
    Pool<engine::Object>::Actions actions;
    actions.create = [this, prefab] { return engine::Ref<engine::Object>(MakeCopy(*prefab, "PooledObject")); };
    actions.onGet = [](engine::Ref<engine::Object>& o) { SetActive(o.Get(), true); };
    // Unlike Detach, this leaves parent and scale as they are, so an idle item can be destroyed
    // along with the parent it was left under.
    actions.onRelease = [](engine::Ref<engine::Object>& o) { SetActive(o.Get(), false); };
    actions.onDestroy = [](engine::Ref<engine::Object>& o) { DestroyObject(o.Get()); };
    return actions;
}

// Gives an object in every case: a template that is set but fails to build also ends in the bare
// one, so callers need no null check.
engine::Object& PoolManager::MakeCopy(const engine::TemplateRef& prefab, const char* bareName)
{
    engine::World& world = GetWorld();
    if (prefab.IsSet()) {
        if (engine::Object* copy = engine::Instantiate(world, prefab))
            return *copy;
    }
    return world.CreateObject(bareName);
}

} // namespace game
