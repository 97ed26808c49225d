/*
 * Each step sorts the active triggers, sweeps them for overlapping pairs, and compares those pairs
 * with the stored ones from the step before. Every notice is worked out before the first handler
 * is called, so handlers cannot disturb the search. Pairs are held as handles, not pointers,
 * because a side may be destroyed between steps or by an earlier handler.
 */
#include "engine/ui/RectContacts.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/ui/HandlerSearch.h"
#include "engine/ui/RectTrigger.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
enum class ContactKind { Enter, Stay, Exit };

// Gives null when the handle leads to no component or to one of another type, since dynamic_cast
// passes null through.
RectTrigger* Resolve(HandleId id)
{
    return dynamic_cast<RectTrigger*>(detail::ResolveComponent(id));
}

// Calls the contact handlers on self's object, with other as the argument.
void Tell(RectTrigger& self, RectTrigger& other, ContactKind kind)
{
    Ref<Object> target(&self.GetObject());
    Ref<RectTrigger> otherRef(&other);
    ui_detail::Send<RectContactHandler>(target, [&](RectContactHandler& h) {
        // An earlier handler may have destroyed the other side.
        RectTrigger* o = otherRef.Get();
        if (o == nullptr)
            return;
        switch (kind) {
        case ContactKind::Enter:
            h.OnRectTriggerEnter(*o);
            break;
        case ContactKind::Stay:
            h.OnRectTriggerStay(*o);
            break;
        case ContactKind::Exit:
            h.OnRectTriggerExit(*o);
            break;
        }
    });
}

// Tells both sides, a first. The handles are resolved again between the two calls because a's
// handlers may destroy or disable either trigger; b then hears nothing.
void Notify(HandleId a, HandleId b, ContactKind kind)
{
    RectTrigger* ta = Resolve(a);
    RectTrigger* tb = Resolve(b);
    if (ta == nullptr || tb == nullptr || !ta->IsActiveAndEnabled() || !tb->IsActiveAndEnabled())
        return;
    Tell(*ta, *tb, kind);
    ta = Resolve(a);
    tb = Resolve(b);
    if (ta == nullptr || tb == nullptr || !ta->IsActiveAndEnabled() || !tb->IsActiveAndEnabled())
        return;
    Tell(*tb, *ta, kind);
}
} // namespace

// Orders pairs by handle, not by hierarchy. This order serves the binary searches only; the order
// in which contacts are told comes from the ranks.
bool RectContacts::Less(const Pair& x, const Pair& y)
{
    if (Key(x.a) != Key(y.a))
        return Key(x.a) < Key(y.a);
    return Key(x.b) < Key(y.b);
}

int RectContacts::RankOf(HandleId id) const
{
    for (const Entry& e : entries) {
        if (e.trigger->Handle() == id)
            return e.rank;
    }
    return 0;
}

void RectContacts::Step(const std::vector<Placed>& triggers, uint64_t structureRevision)
{
    unordered.clear();
    for (const Placed& p : triggers) {
        if (p.trigger != nullptr && p.trigger->IsActiveAndEnabled())
            unordered.push_back({ p.trigger, p.area, 0 });
    }
    // Hierarchy order walks up both sides for every comparison: it is made again only when the structure or the
    // triggers changed.
    bool isOrderKept = hasOrder && orderRevision == structureRevision && orderedFrom.size() == unordered.size();
    // The same count is not enough: one trigger may have replaced another, so the lists are
    // compared place by place.
    for (size_t i = 0; isOrderKept && i < unordered.size(); ++i)
        isOrderKept = orderedFrom[i] == unordered[i].trigger;
    if (!isOrderKept) {
        // Holds places in the unordered list rather than entries, so a kept order can be applied
        // to this pass's new areas.
        order.resize(unordered.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(), [&](size_t x, size_t y) {
            return UISystem::ComesBefore(unordered[x].trigger->GetObject(), unordered[y].trigger->GetObject());
        });
        orderedFrom.clear();
        for (const Entry& e : unordered)
            orderedFrom.push_back(e.trigger);
        orderRevision = structureRevision;
        hasOrder = true;
    }
    entries.clear();
    for (size_t i : order)
        entries.push_back(unordered[i]);
    byX.clear();
    for (size_t i = 0; i < entries.size(); ++i) {
        // The place in hierarchy order is saved as the rank, because the sweep below visits the
        // boxes by x instead.
        entries[i].rank = static_cast<int>(i);
        byX.push_back(i);
    }
    std::sort(byX.begin(), byX.end(),
        [&](size_t x, size_t y) { return entries[x].area.min.x < entries[y].area.min.x; });

    current.clear();
    for (size_t i = 0; i < byX.size(); ++i) {
        const Entry& first = entries[byX[i]];
        float maxX = first.area.min.x + first.area.size.x;
        // Boxes are sorted by left edge, so the first one starting at or past maxX ends the
        // search: for a box at 100 with width 50, a box at 150 and those after it cannot overlap
        // it. Overlaps then settles the y axis.
        for (size_t j = i + 1; j < byX.size() && entries[byX[j]].area.min.x < maxX; ++j) {
            const Entry& second = entries[byX[j]];
            if (!first.area.Overlaps(second.area))
                continue;
            // The earlier side in the hierarchy becomes a, whichever box the sweep met first.
            // Otherwise a pair could swap sides when its boxes pass each other and would no longer
            // match its stored form.
            bool firstLeads = first.rank < second.rank;
            const Entry& a = firstLeads ? first : second;
            const Entry& b = firstLeads ? second : first;
            current.push_back({ a.trigger->Handle(), b.trigger->Handle() });
        }
    }
    // The binary searches below need this order, and the next pass relies on it too, as previous
    // is a copy of this list.
    std::sort(current.begin(), current.end(), Less);

    notices.clear();
    // A pair from the last pass whose side is gone or switched off simply ends: no exit.
    for (const Pair& p : previous) {
        if (std::binary_search(current.begin(), current.end(), p, Less))
            continue;
        RectTrigger* a = Resolve(p.a);
        RectTrigger* b = Resolve(p.b);
        if (a != nullptr && b != nullptr && a->IsActiveAndEnabled() && b->IsActiveAndEnabled())
            notices.push_back({ RankOf(p.a), RankOf(p.b), p, static_cast<int>(ContactKind::Exit) });
    }
    for (const Pair& p : current) {
        bool known = std::binary_search(previous.begin(), previous.end(), p, Less);
        ContactKind kind = known ? ContactKind::Stay : ContactKind::Enter;
        notices.push_back({ RankOf(p.a), RankOf(p.b), p, static_cast<int>(kind) });
    }
    // Saved before the handlers run, and copied rather than swapped because ContactCount still
    // reads current.
    previous = current;
    // Ordered by the first side's rank, then the second's. The kind comes last as a tie-break, so
    // the result does not depend on how the sort treats equal ranks.
    std::sort(notices.begin(), notices.end(), [](const Notice& x, const Notice& y) {
        if (x.rankA != y.rankA)
            return x.rankA < y.rankA;
        if (x.rankB != y.rankB)
            return x.rankB < y.rankB;
        return x.kind < y.kind;
    });
    // Handlers called here may switch off triggers named in later notices; Notify checks both
    // sides again for each one.
    for (const Notice& n : notices)
        Notify(n.pair.a, n.pair.b, static_cast<ContactKind>(n.kind));
}

} // namespace engine
