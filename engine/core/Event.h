#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Identifies one subscription to an event; zero is "none".
struct SubscriptionId final {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(SubscriptionId, SubscriptionId) = default;
};

// Answers whether the owner of a subscription still lives. Components hand out one (see Component::Liveness());
// a default-constructed one means "no owner": the handler lives until it is unsubscribed.
// An API that takes a check also takes its owner itself (anything that hands one out, a component): pass `*this`.
struct LivenessCheck final {
    LivenessCheck() = default;
    LivenessCheck(const void* checkContext, bool (*checkIsAlive)(const void*))
        : context(checkContext)
        , isAlive(checkIsAlive)
    {
    }
    template <typename Owner>
    requires requires(const Owner& owner) { owner.Liveness(); }
    LivenessCheck(const Owner& owner) // NOLINT(google-explicit-constructor): the owner stands for its check.
        : LivenessCheck(owner.Liveness())
    {
    }

    const void* context = nullptr;
    bool (*isAlive)(const void* context) = nullptr;
    bool Alive() const { return isAlive == nullptr || isAlive(context); }
};

namespace detail {
// How many event raises (and scene-bound calls) are running now, on this thread: code that would free the objects a
// handler runs on refuses while it is above zero.
inline int& HandlerDepthCounter()
{
    static thread_local int depth = 0;
    return depth;
}
inline int EventRaiseDepth() { return HandlerDepthCounter(); }
struct HandlerScope final {
    HandlerScope() { ++HandlerDepthCounter(); }
    ~HandlerScope() { --HandlerDepthCounter(); }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
};
} // namespace detail

// A multicast event. Handlers run in subscription order; a handler whose owner has been destroyed is skipped and
// dropped. Subscribing or unsubscribing during a raise is safe: a handler added during a raise first runs at the
// next raise once that raise (and any raise inside it) is over, a handler removed during the raise does not run if
// it had not run yet.
template <typename... Args>
class Event final {
public:
    using Handler = std::function<void(Args...)>;

    // The handler is skipped and dropped once its owner is gone (a component subscribes through
    // Component::Subscribe, which passes its own).
    SubscriptionId Subscribe(Handler handler, LivenessCheck owner)
    {
        SubscriptionId id { ++lastId };
        // While a raise walks the list nothing may move in it (a handler running is one of its entries), so new
        // handlers wait aside until the raise is over.
        std::vector<Entry>& into = raiseDepth > 0 ? added : entries;
        into.push_back(Entry { id, owner, std::move(handler), false });
        return id;
    }

    // A handler with no owner: it runs at every raise until it is unsubscribed, so whatever it captures must live
    // as long as the event (or it must be unsubscribed before that goes).
    SubscriptionId SubscribeForever(Handler handler) { return Subscribe(std::move(handler), LivenessCheck {}); }

    void Unsubscribe(SubscriptionId id)
    {
        for (std::vector<Entry>* list : { &entries, &added }) {
            for (Entry& e : *list) {
                if (e.id == id)
                    e.removed = true;
            }
        }
        if (raiseDepth == 0)
            Compact();
    }

    // Runs every live handler. Arguments are passed as given to each handler, so pass values, not moved-from objects.
    void Raise(Args... args)
    {
        const size_t count = entries.size();
        detail::HandlerScope handlers;
        ++raiseDepth;
        for (size_t i = 0; i < count; ++i) {
            Entry& e = entries[i];
            if (e.removed)
                continue;
            if (!e.owner.Alive()) {
                e.removed = true;
                continue;
            }
            // Called in place: the list neither grows nor shrinks while a raise runs, and a handler removed
            // meanwhile is only marked, so the one running stays alive until it returns.
            e.handler(args...);
        }
        --raiseDepth;
        if (raiseDepth == 0)
            Compact();
    }

    void Clear()
    {
        for (std::vector<Entry>* list : { &entries, &added }) {
            for (Entry& e : *list)
                e.removed = true;
        }
        if (raiseDepth == 0)
            Compact();
    }

    size_t Count() const
    {
        size_t n = 0;
        for (const std::vector<Entry>* list : { &entries, &added }) {
            for (const Entry& e : *list)
                n += (!e.removed && e.owner.Alive()) ? 1 : 0;
        }
        return n;
    }
    bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        SubscriptionId id;
        LivenessCheck owner;
        Handler handler;
        bool removed = false;
    };

    void Compact()
    {
        std::erase_if(entries, [](const Entry& e) { return e.removed; });
        for (Entry& e : added) {
            if (!e.removed)
                entries.push_back(std::move(e));
        }
        added.clear();
    }

    std::vector<Entry> entries;
    std::vector<Entry> added; // Subscribed during a raise.
    uint64_t lastId = 0;
    int raiseDepth = 0;
};

// An event that fires its current handlers once: the handler list is cleared before they run, so a handler added
// during the raise waits for the next raise.
template <typename... Args>
class OneShotEvent final {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(Handler handler, LivenessCheck owner) { entries.push_back({ owner, std::move(handler) }); }
    // Without an owner (see Event::SubscribeForever).
    void SubscribeForever(Handler handler) { Subscribe(std::move(handler), LivenessCheck {}); }
    void Clear() { entries.clear(); }
    bool Empty() const { return entries.empty(); }
    // Room for this many handlers waiting at once, so that subscribing in a busy step allocates nothing.
    void Reserve(size_t count)
    {
        entries.reserve(count);
        running.reserve(count);
    }

    // Handlers subscribed while it runs wait for the next raise; a raise from inside a handler runs those.
    void Raise(Args... args)
    {
        detail::HandlerScope handlers;
        if (isRaising) {
            std::vector<Entry> current = std::move(entries);
            entries.clear();
            RunAll(current, args...);
            return;
        }
        // The two lists trade places, so each keeps its room: an event raised and subscribed to again every day
        // allocates nothing once both have held its most handlers.
        isRaising = true;
        running.swap(entries);
        RunAll(running, args...);
        running.clear();
        isRaising = false;
    }

private:
    struct Entry {
        LivenessCheck owner;
        Handler handler;
    };
    static void RunAll(std::vector<Entry>& list, Args... args)
    {
        for (Entry& e : list) {
            if (e.owner.Alive())
                e.handler(args...);
        }
    }
    std::vector<Entry> entries;
    std::vector<Entry> running;
    bool isRaising = false;
};

} // namespace engine
