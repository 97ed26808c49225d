#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/UITypes.h"

namespace engine {

class RectTrigger;

// The contact pass of the HUD's trigger rectangles: a sweep along x over the frame's boxes finds the overlapping
// pairs, which are compared with the last pass's pairs to tell enter, stay and exit apart. Contacts are told in
// hierarchy order of their two sides (the earlier side first), so runs that build the same scenes hear them in the
// same order whatever handles the objects were given.
class RectContacts final {
public:
    // An active trigger and where it is on the screen this pass.
    struct Placed {
        RectTrigger* trigger = nullptr;
        Rect2 area;
    };
    // `structureRevision`: the world's watched one (the triggers' rects are watched); while it and the triggers stay
    // the same, their hierarchy order is kept.
    void Step(const std::vector<Placed>& triggers, uint64_t structureRevision);
    size_t ContactCount() const { return current.size(); }

private:
    struct Entry {
        RectTrigger* trigger = nullptr;
        Rect2 area;
        int rank = 0; // Place in hierarchy order.
    };
    // a comes before b in hierarchy order.
    struct Pair {
        HandleId a;
        HandleId b;
        friend bool operator==(const Pair&, const Pair&) = default;
    };
    struct Notice {
        int rankA = 0;
        int rankB = 0;
        Pair pair;
        int kind = 0;
    };
    static uint64_t Key(HandleId id) { return (static_cast<uint64_t>(id.index) << 32) | id.serial; }
    static bool Less(const Pair& x, const Pair& y);

    int RankOf(HandleId id) const;

    std::vector<Entry> entries;
    // The hierarchy order of the last pass: the triggers as given, the revision it was made at, and the place in the
    // given list of each trigger in order.
    std::vector<RectTrigger*> orderedFrom;
    std::vector<size_t> order;
    std::vector<Entry> unordered;
    uint64_t orderRevision = 0;
    bool hasOrder = false;
    std::vector<size_t> byX;
    std::vector<Notice> notices;
    std::vector<Pair> previous;
    std::vector<Pair> current;
};

} // namespace engine
