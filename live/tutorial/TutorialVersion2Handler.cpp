/*
 * Settles at scene start which of two object lists survives: the remote switch is read once, one
 * list is destroyed and then the other is activated.
 */
#include "live/tutorial/TutorialVersion2Handler.h"

#include "core/RemoteConfigManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TutorialVersion2Handler);

void TutorialVersion2Handler::Describe(engine::ComponentType<TutorialVersion2Handler>& type)
{
    type.Field("originalTutObjects", &TutorialVersion2Handler::originalTutObjects)
        .Field("newTutObjects", &TutorialVersion2Handler::newTutObjects);
}

void TutorialVersion2Handler::Start()
{
    const bool secondVersion = RemoteConfigManager::ShowTutorialVersion2();
    // Both choices hang on the one value read above, so the lists cannot come out the same. With
    // the switch on, dropped is originalTutObjects and kept is newTutObjects.
    const std::vector<engine::Ref<engine::Object>>& dropped = secondVersion ? originalTutObjects : newTutObjects;
    const std::vector<engine::Ref<engine::Object>>& kept = secondVersion ? newTutObjects : originalTutObjects;
    // Gone first, so nothing of the other version ever runs beside the kept one.
    for (const engine::Ref<engine::Object>& ref : dropped) {
        if (engine::Object* o = ref.Get())
            GetWorld().Destroy(*o);
    }
    // Kept objects are activated here, so they may be stored inactive in the scene; empty
    // references are skipped.
    for (const engine::Ref<engine::Object>& ref : kept) {
        if (engine::Object* o = ref.Get())
            o->SetActive(true);
    }
}

} // namespace game
