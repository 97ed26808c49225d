// The UI widgets as scene data knows them: their names, the fields a scene or template sets, and the enumerations
// those fields use. Kept in one file so the field lists of the widgets read side by side.

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTrigger.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/WorldLabel.h"

namespace engine {

// Commas inside braces still split macro arguments, so a name and its enumerator reach the macro
// as separate pieces and it has to be variadic. The strings stand apart from the enumerators:
// renaming an enumerator leaves the names in scene data as they are, changing a string does not.
ENGINE_REGISTER_ENUM(CanvasMode, { "ScreenSpace", CanvasMode::ScreenSpace }, { "WorldSpace", CanvasMode::WorldSpace });
// Three rows by three columns; a Text starts as MiddleCenter when nothing sets its alignment.
ENGINE_REGISTER_ENUM(TextAnchor, { "UpperLeft", TextAnchor::UpperLeft }, { "UpperCenter", TextAnchor::UpperCenter },
    { "UpperRight", TextAnchor::UpperRight }, { "MiddleLeft", TextAnchor::MiddleLeft },
    { "MiddleCenter", TextAnchor::MiddleCenter }, { "MiddleRight", TextAnchor::MiddleRight },
    { "LowerLeft", TextAnchor::LowerLeft }, { "LowerCenter", TextAnchor::LowerCenter },
    { "LowerRight", TextAnchor::LowerRight });
ENGINE_REGISTER_ENUM(ImageType, { "Simple", ImageType::Simple }, { "Filled", ImageType::Filled });
ENGINE_REGISTER_ENUM(FillMethod, { "Horizontal", FillMethod::Horizontal }, { "Vertical", FillMethod::Vertical },
    { "Radial360", FillMethod::Radial360 });
ENGINE_REGISTER_ENUM(FillOrigin, { "Left", FillOrigin::Left }, { "Right", FillOrigin::Right },
    { "Bottom", FillOrigin::Bottom }, { "Top", FillOrigin::Top });
ENGINE_REGISTER_ENUM(Transition, { "None", Transition::None }, { "ColorTint", Transition::ColorTint },
    { "SpriteSwap", Transition::SpriteSwap });

// Each type registered here has its Describe below, so a widget added to this list needs one too.
ENGINE_REGISTER_COMPONENT(Canvas);
ENGINE_REGISTER_COMPONENT(UIRect);
ENGINE_REGISTER_COMPONENT(Text);
ENGINE_REGISTER_COMPONENT(Image);
ENGINE_REGISTER_COMPONENT(Button);
ENGINE_REGISTER_COMPONENT(RectTrigger);
ENGINE_REGISTER_COMPONENT(WorldLabel);

// renderMode and sortingOrder decide the canvas order: world-space canvases before screen-space
// ones, then the lower sortingOrder first, so 1 comes before 5. Pointer searches walk that order
// backwards. UISystem compares both fields with its last sort, so a direct write is noticed at the
// next layout.
void Canvas::Describe(ComponentType<Canvas>& type)
{
    type.Field("renderMode", &Canvas::renderMode)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("sortingOrder", &Canvas::sortingOrder);
}

// The record of the last sync is left out, since it follows from these five, the parent and the
// object's place. In a 400 by 300 parent, anchors 0..1 with a sizeDelta of (-20, -20) give 380 by
// 280.
void UIRect::Describe(ComponentType<UIRect>& type)
{
    type.Field("anchorMin", &UIRect::anchorMin)
        .Field("anchorMax", &UIRect::anchorMax)
        .Field("pivot", &UIRect::pivot)
        .Field("anchoredPosition", &UIRect::anchoredPosition)
        .Field("sizeDelta", &UIRect::sizeDelta);
}

// color and raycastTarget come from a base class, so their member pointers have the base's type,
// not Text's; Field has to accept both.
void Text::Describe(ComponentType<Text>& type)
{
    type.Field("color", &Text::color)
        .Field("raycastTarget", &Text::raycastTarget)
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("bold", &Text::bold)
        .Field("wrap", &Text::wrap);
}

void Image::Describe(ComponentType<Image>& type)
{
    // Scene data says imageType for the member called type.
    type.Field("color", &Image::color)
        .Field("raycastTarget", &Image::raycastTarget)
        .Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("fillAmount", &Image::fillAmount);
}

void Button::Describe(ComponentType<Button>& type)
{
    // Scene data says onClick for the member onClickBindings, so a search for one name misses the
    // other.
    type.Field("interactable", &Button::interactable)
        .Field("transition", &Button::transition)
        .Field("targetGraphic", &Button::targetGraphic)
        .Field("normalColor", &Button::normalColor)
        .Field("pressedColor", &Button::pressedColor)
        .Field("disabledColor", &Button::disabledColor)
        .Field("pressedSprite", &Button::pressedSprite)
        .Field("disabledSprite", &Button::disabledSprite)
        .Field("onClick", &Button::onClickBindings);
}

void RectTrigger::Describe(ComponentType<RectTrigger>& type)
{
    type.Field("size", &RectTrigger::size).Field("offset", &RectTrigger::offset);
}

void WorldLabel::Describe(ComponentType<WorldLabel>& type)
{
    type.Field("text", &WorldLabel::text)
        .Field("offset", &WorldLabel::offset)
        .Field("fontSize", &WorldLabel::fontSize)
        .Field("color", &WorldLabel::color)
        .Field("background", &WorldLabel::background)
        .Field("target", &WorldLabel::target);
}

} // namespace engine
