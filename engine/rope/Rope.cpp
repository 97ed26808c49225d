#include "engine/rope/Rope.h"

namespace engine {

void Rope::AttachToObject(RopeEnd end, uint64_t objectId)
{
    // An id of 0 names no object: the end hangs loose rather than following nothing.
    Slot(end) = objectId != 0 ? RopeAttachment { RopeAttachmentKind::Object, objectId, {} } : RopeAttachment {};
}

void Rope::AttachToPosition(RopeEnd end, Vec3 position)
{
    Slot(end) = RopeAttachment { RopeAttachmentKind::Position, 0, position };
}

void Rope::Detach(RopeEnd end)
{
    Slot(end) = RopeAttachment {};
}

} // namespace engine
