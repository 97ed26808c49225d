#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/Graphic.h"
#include "engine/ui/UITypes.h"

namespace engine {

template <typename T>
class ComponentType;
// A picture filling its element: a named sprite (or a plain rectangle) in a colour, optionally filled only in part,
// as progress bars and timer rings are.
//
// Sprite names are looked up by the renderer: content/sprites/<name>.png when such a file exists, otherwise a few
// built-in shapes ("circle", "ring", "rounded", "arrow"); any other name draws a plain rectangle.
class Image final : public Graphic, public FillTweenTarget {
public:
    static void Describe(ComponentType<Image>& type);

    const std::string& Sprite() const { return sprite; }
    // Setting the sprite it shows already changes nothing; another is copied into the name's own buffer.
    void SetSprite(std::string_view value)
    {
        if (sprite != value)
            sprite.assign(value);
    }
    // The sprite actually drawn: a button's swapped sprite while set, else the sprite.
    const std::string& DrawnSprite() const { return overrideSprite.empty() ? sprite : overrideSprite; }
    void SetOverrideSprite(std::string value) { overrideSprite = std::move(value); }

    float FillAmount() const { return fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float value);
    float TweenFill() const override { return fillAmount; }
    void SetTweenFill(float value) override { SetFillAmount(value); }

    std::string sprite;                       // Sprite name; empty draws a plain rectangle.
    ImageType imageType = ImageType::Simple;  // Filled shows only fillAmount of the image.
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left; // Where the fill starts (see UITypes.h).
    bool fillClockwise = true;                // Radial fills: the sweep direction.
    float fillAmount = 1.0f;                  // 0..1 of the image shown when filled.

private:
    std::string overrideSprite;
};

} // namespace engine
