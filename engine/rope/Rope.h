#pragma once

#include "engine/rope/RopeTypes.h"

#include <cstdint>

namespace engine {

// The stand-in of a simulated hose: no physics, only what each end is attached to and whether it is shown. The
// renderer may draw a line between the two ends.
class Rope final {
public:
    void AttachToObject(RopeEnd end, uint64_t objectId);
    void AttachToPosition(RopeEnd end, Vec3 position);
    void Detach(RopeEnd end);
    const RopeAttachment& Attachment(RopeEnd end) const { return end == RopeEnd::Start ? start : finish; }
    bool IsAttached(RopeEnd end) const { return Attachment(end).kind != RopeAttachmentKind::Free; }
    // Both ends fixed: the rope spans between them.
    bool IsSpanned() const { return IsAttached(RopeEnd::Start) && IsAttached(RopeEnd::End); }

    void SetVisible(bool visible) { isVisible = visible; }
    bool IsVisible() const { return isVisible; }

private:
    RopeAttachment& Slot(RopeEnd end) { return end == RopeEnd::Start ? start : finish; }

    RopeAttachment start;
    RopeAttachment finish;
    bool isVisible = true;
};

} // namespace engine
