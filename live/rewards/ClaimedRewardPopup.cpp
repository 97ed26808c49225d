/*
 * Registers the popup and starts its particle effect on request; the claim button is only exposed
 * by name here, and its clicks are handled elsewhere.
 */
#include "live/rewards/ClaimedRewardPopup.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ClaimedRewardPopup);

void ClaimedRewardPopup::Describe(engine::ComponentType<ClaimedRewardPopup>& type)
{
    type.Field("claimButton", &ClaimedRewardPopup::claimButton).Field("VFX", &ClaimedRewardPopup::VFX);
    type.Method("InitAfterShow", &ClaimedRewardPopup::InitAfterShow);
}

void ClaimedRewardPopup::InitAfterShow()
{
    if (engine::ParticleSystem* effect = VFX.Get())
        effect->Play();
}

} // namespace game
