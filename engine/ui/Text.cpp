/*
 * Gives the component registry the text's own fields and its SetText method, on top of what the
 * Graphic base describes.
 */
#include "engine/ui/Text.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Text);

void Text::Describe(ComponentType<Text>& type)
{
    type.Inherit<Graphic>();
    type.Field("text", &Text::text).Field("fontSize", &Text::fontSize).Field("alignment", &Text::alignment);
    type.Field("bold", &Text::bold).Field("wrap", &Text::wrap);
    type.Method("SetText", &Text::SetText);
}

} // namespace engine
