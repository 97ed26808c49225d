/*
 * Opens its position as soon as it is created: Awake and UnlockBuilding both run Open, which saves
 * the flag, shows the zone and destroys the buy point.
 */
#include "floor/blocks/Zone.h"

#include <string>

#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Zone);

void Zone::Describe(engine::ComponentType<Zone>& type)
{
    type.Field("builder", &Zone::builder).Field("zone", &Zone::zone);
    type.Method("UnlockBuilding", &Zone::UnlockBuilding);
}

void Zone::Awake()
{
    Open();
}

bool Zone::IsUnlocked() const
{
    // A key that was never saved reads as 0, so the zone counts as locked until Open first runs.
    return engine::Services::GetPrefs().GetInt("Zone_" + GetObject().Name() + "_Unlocked", 0) == 1;
}

void Zone::UnlockBuilding()
{
    Open();
}

void Zone::Open()
{
    engine::Services::GetPrefs().SetInt("Zone_" + GetObject().Name() + "_Unlocked", 1);
    if (engine::Object* shown = zone.Get())
        shown->SetActive(true);
    if (engine::Object* buyPoint = builder.Get())
        GetWorld().Destroy(*buyPoint);
}

} // namespace game
