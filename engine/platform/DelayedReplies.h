#pragma once

#include "engine/core/Event.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// Replies that a stand-in service hands back on a later Update, as a real platform answers from its own thread on
// a later frame. A reply never runs inside the call that asked for it, so callers meet the same ordering as on a
// device. Replies due in the same Update run in the order they fall due, ties in the order they were added; a reply
// added while replies run waits for the next Update. A reply whose owner has been destroyed is dropped.
class DelayedReplies final {
public:
    // A delay of 0 delivers at the next Update.
    void Add(double delaySeconds, std::function<void()> reply, LivenessCheck owner = {});
    void Update(double unscaledDeltaSeconds);
    size_t PendingCount() const { return pending.size(); }
    void Clear() { pending.clear(); }

private:
    struct Pending {
        int64_t remaining = 0;
        uint64_t order = 0;
        LivenessCheck owner;
        std::function<void()> reply;
    };
    std::vector<Pending> pending;
    uint64_t lastOrder = 0;
};

} // namespace engine
