/*
 * Chains two tweens from OnEnable, a rise and then a shrink to nothing; the object itself is not
 * destroyed here.
 */
#include "floor/money/AddMoneyEffect.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AddMoneyEffect);

void AddMoneyEffect::Describe(engine::ComponentType<AddMoneyEffect>& type)
{
    (void)type;
}

void AddMoneyEffect::OnEnable()
{
    engine::Object& self = GetObject();
    // The callback runs after the rise, when the object may be gone, so it holds a Ref.
    engine::Ref<engine::Object> me(self);
    engine::Tween::MoveY(self, self.Position().y + 2.0f, 0.4f).OnComplete([me] {
        engine::Tween::Scale(me, 0.0f, 0.2f);
    });
}

} // namespace game
