/*
 * Keeps a station's customer flag in the saved preferences rather than in the component, so reads
 * and writes both go through one key built from the object's name. Stations with equal names
 * therefore share one flag, and renaming an object loses its saved value.
 */
#include "floor/customers/Station.h"

#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "floor/customers/GeneralCustomerIntract.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Station);

void Station::Describe(engine::ComponentType<Station>& type)
{
    type.Field("stationType", &Station::stationType)
        .Field("customerDestinations", &Station::customerDestinations)
        .Field("assistantDestination", &Station::assistantDestination);
}

const std::string& Station::HasCustomerKey() const
{
    return hasCustomerKey.Of({}, GetObject().Name(), "_HasCustomer");
}

bool Station::HasCustomer() const
{
    return engine::Services::GetPrefs().GetInt(HasCustomerKey(), 0) == 1;
}

void Station::SetHasCustomer(bool value)
{
    engine::Services::GetPrefs().SetInt(HasCustomerKey(), value ? 1 : 0);
}

} // namespace game
