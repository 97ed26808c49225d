/*
 * Counts queued replies down in whole microseconds and runs those that have reached zero, earliest
 * first.
 */
#include "engine/platform/DelayedReplies.h"

#include "engine/platform/ServiceTimer.h"

#include <algorithm>
#include <utility>

namespace engine {

void DelayedReplies::Add(double delaySeconds, std::function<void()> reply, LivenessCheck owner)
{
    pending.push_back(Pending { ServiceTimer::ToMicroseconds(delaySeconds), ++lastOrder, owner, std::move(reply) });
}

void DelayedReplies::Update(double unscaledDeltaSeconds)
{
    const int64_t step = ServiceTimer::ToMicroseconds(unscaledDeltaSeconds);
    std::vector<Pending> due;
    for (Pending& p : pending) {
        p.remaining -= step;
        if (p.remaining <= 0)
            due.push_back(std::move(p));
    }
    if (due.empty())
        return;
    // Moving an entry out leaves its integer remaining unchanged, so the same test still finds it
    // here.
    std::erase_if(pending, [](const Pending& p) { return p.remaining <= 0; });
    // The more negative remainder fell due earlier: delays of 10 and 30 ms under a 50 ms step
    // leave -40 and -20, so the first runs first.
    std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.remaining != b.remaining ? a.remaining < b.remaining : a.order < b.order;
    });
    // Run from the local list: a reply may add replies (they wait) or destroy what owns this queue's neighbours.
    for (Pending& p : due) {
        if (p.owner.Alive() && p.reply)
            p.reply();
    }
}

} // namespace engine
