/*
 * Moves a camera's follow base by a fixed step with a tween, using the caller's flag as a lock
 * against overlapping moves.
 */
#include "floor/player/CameraToggle.h"

#include <utility>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game::camera_toggle {

bool Start(engine::Component& owner, bool& isProcessing, engine::Vec3& base, engine::Vec3 step,
    std::function<void()> onEnd)
{
    if (isProcessing)
        return false;
    isProcessing = true;
    engine::Vec3* moved = &base;
    bool* busy = &isProcessing;
    engine::Tween::To(
        owner, [moved] { return *moved; }, [moved](engine::Vec3 v) { *moved = v; }, base + step, kSeconds)
        .OnComplete(owner, [busy, end = std::move(onEnd)] {
            *busy = false;
            // The flag is already clear here, so end may start the next move itself.
            if (end)
                end();
        });
    return true;
}

} // namespace game::camera_toggle
