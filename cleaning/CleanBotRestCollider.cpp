/*
 * Parks a clean bot that comes home: its agent and own collider go off while it slides to its
 * parent's origin and then turns to no rotation.
 */
#include "cleaning/CleanBotRestCollider.h"

#include "cleaning/CleanBot.h"
#include "cleaning/DustyFloorManager.h"
#include "engine/math/Quat.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "floor/stacks/StackManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CleanBotRestCollider);

void CleanBotRestCollider::Describe(engine::ComponentType<CleanBotRestCollider>& type)
{
    (void)type;
}

void CleanBotRestCollider::OnTriggerEnter(engine::Collider& other)
{
    engine::Object& touched = other.GetObject();
    if (!touched.CompareTag("CleanBot"))
        return;
    CleanBot* bot = touched.GetComponentInParent<CleanBot>();
    if (bot == nullptr)
        return;
    const DustyFloorManager* dust = DustyFloorManager::Instance.Get();
    const StackManager* stack = StackManager::Instance();
    // A bot on a run or in cleaning mode can pass through here too, and parking it then would take
    // it out of its work.
    if ((dust != nullptr && dust->isAIActive) || (stack != nullptr && stack->InCleaningMode))
        return;
    engine::Object& parked = bot->GetObject();
    // Off before the slide starts, since an enabled agent also moves the object and would work
    // against the tween.
    if (engine::NavAgent* agent = parked.GetComponent<engine::NavAgent>())
        agent->SetEnabled(false);
    // The turn begins when the slide is complete, so the callback keeps a reference instead of a
    // plain one to `parked`.
    engine::Ref<engine::Object> ref(parked);
    engine::Tween::LocalMove(parked, engine::Vec3 {}, kSlideSeconds).OnComplete([ref] {
        engine::Tween::LocalRotate(ref, engine::Quat::Identity(), kTurnSeconds);
    });
    bot->SetBotColliderEnabled(false);
}

} // namespace game
