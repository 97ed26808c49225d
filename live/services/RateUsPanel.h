#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Object;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The rate-us prompt: five stars, a send button and a close button. A copy is made for each showing; it slides
// in when shown and out when closed, then removes itself, which lets the popup queue move on. Sending rates with
// the stars chosen (none counts as 0): five launch the store's review, any rating ends the prompts for good.
class RateUsPanel final : public engine::Component {
public:
    static void Describe(engine::ComponentType<RateUsPanel>& type);

    // The open sound, every star hidden, the body sliding down to height 0 over 0.5 s.
    void OnEnable() override;

    // Star n (1 to 5) chosen: stars 1 to n shown, the others hidden.
    void OnStarClicked(int starNum);
    void OnSendClicked();
    // The body slides up to height 1500 over 0.5 s; then the prompt removes itself.
    void OnCloseClicked();

    int CurrentStar() const { return currentStar; }

    // Set in the template.
    engine::Ref<engine::Object> popup;           // The dialog body that slides; its UI rectangle moves. May be null.
    std::vector<engine::Ref<engine::Image>> starsImage; // The filled stars, in order; entries may be null.

private:
    int currentStar = 0;
    bool isClosing = false;
};

} // namespace game
