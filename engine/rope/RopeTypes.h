#pragma once

#include "engine/math/Vector.h"

#include <cstdint>

namespace engine {

enum class RopeEnd {
    Start, // The end held by the carrier (the player's hold point).
    End,   // The far end (the vacuum head).
};

enum class RopeAttachmentKind {
    Free,     // Hangs loose.
    Object,   // Follows a scene object.
    Position, // Pinned at a fixed world position.
};

// What one end of a rope is fixed to.
struct RopeAttachment final {
    RopeAttachmentKind kind = RopeAttachmentKind::Free;
    uint64_t objectId = 0; // The followed object's id, for Object; 0 otherwise.
    Vec3 position;         // The world position, for Position.
};

} // namespace engine
