#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// Sits on every button that offers a reward for a rewarded video and switches its face: the ad offer, greyed out and
// unclickable while the rewarded-video limit holds, or the skip-it offer while the player has tickets. Its own
// object carries the button and its background image.
class AdButton final : public engine::Component {
public:
    static void Describe(engine::ComponentType<AdButton>& type);

    // Takes the button and its background from its object and remembers the ad faces they start with.
    void Awake() override;
    // With tickets: the skip-it face and the label "Use".
    void OnEnable() override;
    // Every 10th frame: the face for the tickets and the rewarded-video limit of the moment.
    void Update() override;

    engine::Ref<engine::Text> title;      // The label; may be null.
    engine::Ref<engine::Image> icon;      // The ad or ticket icon; may be null.
    std::string disableSprite;            // Background while no rewarded video may be shown.
    std::string skipitIconSprite;         // Icon while the player has skip-it tickets.
    std::string skipitButtonSprite;       // Background while the player has skip-it tickets.
    bool replaceName = true;              // The label is rewritten ("Use", "Free"); false keeps the scene's label.
    bool replaceBg = true;                // The background turns to the skip-it one while there are tickets.

private:
    static bool HasSkipIt();
    void SetBackground(const std::string& sprite) const;
    void SetIcon(const std::string& sprite) const;
    void SetTitle(std::string_view key) const;

    engine::Ref<engine::Image> btnImage;
    engine::Ref<engine::Button> adBtn;
    std::string enableBGSprite;
    std::string originalIconSprite;
};

} // namespace game
