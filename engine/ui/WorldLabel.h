#pragma once

#include <string>
#include <utility>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

template <typename T>
class ComponentType;
class Object;
struct TopDownView;

// A short text that floats over an object in the world (a name, a price, a timer), facing the screen at the point
// above the object, so it follows the object wherever it moves. Drawn over the world and under the HUD.
class WorldLabel final : public Component {
public:
    static void Describe(ComponentType<WorldLabel>& type);

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    // The world point the label stands on.
    Vec3 Anchor() const;
    // Where it stands on the screen, through the main camera.
    Vec2 ScreenPosition() const;
    Vec2 ScreenPosition(const TopDownView& view) const;

    std::string text;
    Vec3 offset { 0.0f, 2.0f, 0.0f };          // World units from the followed object's position.
    int fontSize = 32;                          // Pixels at the 1080 x 1920 reference; scaled with the screen.
    Color color { 1, 1, 1, 1 };
    Color background { 0.0f, 0.0f, 0.0f, 0.55f }; // Plate behind the text; alpha 0 draws none.
    Ref<Object> target;                         // Object followed; null follows this label's own object.
};

} // namespace engine
