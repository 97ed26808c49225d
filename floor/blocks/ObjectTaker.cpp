/*
 * Takes in any object handed to it: the object becomes a child, jumps to this position and is
 * released through PoolManager on landing.
 */
#include "floor/blocks/ObjectTaker.h"

#include "core/PoolManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ObjectTaker);

void ObjectTaker::Describe(engine::ComponentType<ObjectTaker>& type)
{
    (void)type;
}

void ObjectTaker::Take(engine::Object& object, GiverType giver)
{
    (void)giver;
    object.SetParent(&GetObject(), engine::Object::Keep::World);
    // The object may be gone before the jump ends, so the callback checks a Ref.
    engine::Ref<engine::Object> taken(object);
    engine::Tween::Jump(object, GetObject().Position(), 2.0f, 1, 0.2f).OnComplete([taken] {
        if (engine::Object* landed = taken.Get())
            PoolManager::Release(*landed);
    });
}

} // namespace game
