/*
 * Toggles three optional objects as a collider tagged PlayerRoot enters or leaves the trigger, and
 * moves one of them, the nozzle, out of and back into that collider's hierarchy.
 */
#include "floor/stacks/Test101.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Test101);

namespace {
void Show(const engine::Ref<engine::Object>& ref, bool shown)
{
    if (engine::Object* o = ref.Get())
        o->SetActive(shown);
}
} // namespace

void Test101::Describe(engine::ComponentType<Test101>& type)
{
    type.Field("vacObject", &Test101::vacObject).Field("playerVac", &Test101::playerVac).Field("obiSolver", &Test101::obiSolver);
}

void Test101::OnTriggerEnter(engine::Collider& other)
{
    if (!other.CompareTag("PlayerRoot"))
        return;
    Show(playerVac, true);
    Show(obiSolver, true);
    Show(vacObject, true);
    // Without a parent and with its world pose kept, the nozzle stays where it is.
    if (engine::Object* nozzle = vacObject.Get())
        nozzle->SetParent(nullptr, engine::Object::Keep::World);
}

void Test101::OnTriggerExit(engine::Collider& other)
{
    if (!other.CompareTag("PlayerRoot"))
        return;
    // The new parent is whichever object carried the leaving collider, so the tag check above
    // decides where the nozzle ends up.
    if (engine::Object* nozzle = vacObject.Get())
        nozzle->SetParent(&other.GetObject(), engine::Object::Keep::World);
    Show(vacObject, false);
    Show(playerVac, false);
    Show(obiSolver, false);
}

} // namespace game
