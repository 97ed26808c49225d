#pragma once

#include "engine/core/Assert.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Reuses things that come and go in large numbers (trash pieces, coins, floating labels) instead of making and
// destroying each one. Get hands out an idle item, or a new one from `create` when none is idle; Release takes it
// back. The pool keeps at most `maxSize` idle items: a release beyond that destroys the item. Nothing is made in
// advance; `defaultCapacity` only sizes the idle list.
//
// Items are handles (a Ref, an id, a pointer): the pool copies and compares them, it does not own what they name.
// Releasing an item that is already idle is a programming mistake: it would hand the same item to two users. It
// is caught by an assertion where asserts are on; elsewhere the second release is ignored.
template <std::equality_comparable T>
class ObjectPool final {
public:
    struct Actions {
        std::function<T()> create;            // Makes a new item; required.
        std::function<void(T&)> onGet;        // Runs on every Get, new item or reused; may be empty.
        std::function<void(T&)> onRelease;    // Runs on every Release, also before a destroy; may be empty.
        std::function<void(T&)> onDestroy;    // Runs when an item is dropped (beyond maxSize, Clear); may be empty.
    };

    ObjectPool(Actions poolActions, size_t defaultCapacity = 10, size_t maxSize = 10000)
        : actions(std::move(poolActions))
        , maximum(maxSize)
    {
        ENGINE_ASSERT(actions.create && "an object pool needs a create action");
        ENGINE_ASSERT(maxSize > 0 && "an object pool's maximum size must be at least 1");
        idle.reserve(std::min(defaultCapacity, maxSize));
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    // Ending a pool drops its idle items without onDestroy: they usually end with their scene anyway. Call Clear
    // first when they must be destroyed.
    ~ObjectPool() = default;

    // Room for this many idle items (never more than the pool keeps), for a pool whose items may all come back
    // at once: they then go on the idle list without allocating.
    void ReserveIdle(size_t count) { idle.reserve(std::min(count, maximum)); }

    T Get()
    {
        T item = TakeIdleOrCreate();
        if (actions.onGet)
            actions.onGet(item);
        return item;
    }

    void Release(T item)
    {
        const bool isIdle = std::find(idle.begin(), idle.end(), item) != idle.end();
        ENGINE_ASSERT(!isIdle && "released an item that is already back in its pool (released twice?)");
        if (isIdle)
            return;
        if (actions.onRelease)
            actions.onRelease(item);
        if (idle.size() < maximum) {
            idle.push_back(std::move(item));
            return;
        }
        allCount -= allCount > 0 ? 1 : 0;
        if (actions.onDestroy)
            actions.onDestroy(item);
    }

    // Destroys every idle item.
    void Clear()
    {
        std::vector<T> dropped = std::move(idle);
        idle.clear();
        allCount -= std::min(allCount, dropped.size());
        if (actions.onDestroy) {
            for (T& item : dropped)
                actions.onDestroy(item);
        }
    }

    // Items made and not destroyed, idle or in use.
    size_t CountAll() const { return allCount; }
    // Items handed out and not yet released.
    // Saturates at 0 should foreign items be released into the pool.
    size_t CountActive() const { return allCount > idle.size() ? allCount - idle.size() : 0; }
    size_t CountInactive() const { return idle.size(); }
    size_t MaxSize() const { return maximum; }

private:
    T TakeIdleOrCreate()
    {
        if (idle.empty()) {
            ++allCount;
            return actions.create();
        }
        T item = std::move(idle.back());
        idle.pop_back();
        return item;
    }

    Actions actions;
    size_t maximum = 10000;
    size_t allCount = 0;
    std::vector<T> idle;
};

} // namespace engine
