#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/RectTrigger.h"

namespace game {

// On a flying reward icon: when its HUD trigger touches the box it is flying to, the box pulses and the icon goes
// destroyTime seconds later. Contacts with anything else are ignored, so an icon crossing another box flies on.
class DestroyOnTrigger final : public engine::Component, public engine::RectContactHandler {
public:
    static void Describe(engine::ComponentType<DestroyOnTrigger>& type);

    void OnRectTriggerEnter(engine::RectTrigger& other) override;

    float destroyTime = 0.0f;   // Seconds between arriving and going; 0 goes at once.
    std::string destinationTag; // Tag of the box to reach: "Money", "Skipit", "Star" or "Halloween" pulse their box;
                                // empty: any contact, and no pulse.
};

} // namespace game
