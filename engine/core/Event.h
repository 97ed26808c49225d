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
struct LivenessCheck final {
    const void* context = nullptr;
    bool (*isAlive)(const void* context) = nullptr;
    bool Alive() const { return isAlive == nullptr || isAlive(context); }
};

// A multicast event. Handlers run in subscription order; a handler whose owner has been destroyed is skipped and
// dropped. Subscribing or unsubscribing during a raise is safe: a handler added during the raise first runs at the
// next raise, a handler removed during the raise does not run if it had not run yet.
template <typename... Args>
class Event final {
public:
    using Handler = std::function<void(Args...)>;

    SubscriptionId Subscribe(Handler handler, LivenessCheck owner = {})
    {
        SubscriptionId id { ++lastId };
        entries.push_back(Entry { id, owner, std::move(handler), false });
        return id;
    }

    void Unsubscribe(SubscriptionId id)
    {
        for (Entry& e : entries) {
            if (e.id == id)
                e.removed = true;
        }
        if (raiseDepth == 0)
            Compact();
    }

    // Runs every live handler. Arguments are passed as given to each handler, so pass values, not moved-from objects.
    void Raise(Args... args)
    {
        const size_t count = entries.size();
        ++raiseDepth;
        for (size_t i = 0; i < count; ++i) {
            if (entries[i].removed)
                continue;
            if (!entries[i].owner.Alive()) {
                entries[i].removed = true;
                continue;
            }
            // Copy: the handler may subscribe and grow the vector under us.
            Handler handler = entries[i].handler;
            handler(args...);
        }
        --raiseDepth;
        if (raiseDepth == 0)
            Compact();
    }

    void Clear()
    {
        for (Entry& e : entries)
            e.removed = true;
        if (raiseDepth == 0)
            Compact();
    }

    size_t Count() const
    {
        size_t n = 0;
        for (const Entry& e : entries)
            n += (!e.removed && e.owner.Alive()) ? 1 : 0;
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
    }

    std::vector<Entry> entries;
    uint64_t lastId = 0;
    int raiseDepth = 0;
};

// An event that fires its current handlers once: the handler list is cleared before they run, so a handler added
// during the raise waits for the next raise.
template <typename... Args>
class OneShotEvent final {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(Handler handler, LivenessCheck owner = {}) { entries.push_back({ owner, std::move(handler) }); }
    void Clear() { entries.clear(); }
    bool Empty() const { return entries.empty(); }

    void Raise(Args... args)
    {
        std::vector<Entry> current = std::move(entries);
        entries.clear();
        for (Entry& e : current) {
            if (e.owner.Alive())
                e.handler(args...);
        }
    }

private:
    struct Entry {
        LivenessCheck owner;
        Handler handler;
    };
    std::vector<Entry> entries;
};

} // namespace engine
