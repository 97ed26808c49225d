/*
 * Plays one short animation on a text notice as soon as it starts, then destroys the notice's
 * object. Awake looks up the Text that the setters and the fade share, and Start picks the tweens
 * for m_mode. Each of the four modes ends in DestroySelf, reached through a Ref so that a late
 * callback finds null if the notice has already gone.
 */
#include "core/PopupText.h"

#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace game {

ENGINE_REGISTER_ENUM(UIHelper::PopupMode, { "Normal", UIHelper::PopupMode::Normal },
    { "WithSlideUp", UIHelper::PopupMode::WithSlideUp }, { "ZoomOutIn", UIHelper::PopupMode::ZoomOutIn },
    { "MoveUp", UIHelper::PopupMode::MoveUp });
ENGINE_REGISTER_COMPONENT(PopupText);

void PopupText::Describe(engine::ComponentType<PopupText>& type)
{
    type.Field("m_fadeDuration", &PopupText::m_fadeDuration)
        .Field("m_delay", &PopupText::m_delay)
        .Field("m_mode", &PopupText::m_mode);
}

void PopupText::Awake()
{
    // Without a Text on the object the Ref stays null: SetColor and SetText then do nothing, as
    // they do before Awake, while the animation still runs and ends the notice.
    m_text = engine::Ref<engine::Text>(GetObject().GetComponent<engine::Text>());
}

void PopupText::Start()
{
    engine::Object& self = GetObject();
    engine::Ref<PopupText> me(this);
    auto destroy = [me] {
        if (PopupText* notice = me.Get())
            notice->DestroySelf();
    };
    switch (m_mode) {
    case UIHelper::PopupMode::Normal:
        FadeOut(m_fadeDuration).SetDelay(m_delay).OnComplete(destroy);
        break;
    case UIHelper::PopupMode::WithSlideUp:
        engine::Sequence::Create(GetWorld())
            .Append(engine::Tween::MoveY(self, 1.0f, m_delay).SetEase(engine::Ease::OutCirc))
            .Append(FadeOut(m_fadeDuration).OnComplete(destroy))
            .Join(engine::Tween::MoveY(self, 2.0f, m_fadeDuration).SetEase(engine::Ease::InCirc))
            .OnComplete(destroy);
        break;
    case UIHelper::PopupMode::ZoomOutIn:
        // Two yoyo loops make one swing out to 1.5 and back, 0.3 in all. Neither m_delay nor
        // m_fadeDuration plays a part in this mode.
        engine::Tween::Scale(self, 1.5f, 0.15f).SetLoops(2, engine::LoopType::Yoyo).OnComplete(destroy);
        break;
    case UIHelper::PopupMode::MoveUp:
        // The move is not what ends the notice. With a delay of 1 and a fade of 0.5 the text is
        // gone at 1.5, while the rise would take 2.
        engine::Tween::MoveY(self, self.Position().y + 200.0f, 2.0f * m_delay);
        FadeOut(m_fadeDuration).SetDelay(m_delay).OnComplete(destroy);
        break;
    }
}

void PopupText::SetColor(engine::Color color)
{
    if (engine::Text* text = m_text.Get())
        text->SetColor(color);
}

void PopupText::SetText(std::string text)
{
    if (engine::Text* label = m_text.Get())
        label->SetText(std::move(text));
}

void PopupText::SetScale(float scale)
{
    GetObject().SetLocalScale({ scale, scale, scale });
}

// Fades from the current alpha to 0 and returns the tween, so Start can add a delay or place it in
// a sequence. The callbacks hold a Ref instead of the component: if the Text goes first, reads
// give 0 and writes are skipped.
engine::Tween PopupText::FadeOut(float duration)
{
    engine::Ref<engine::Text> text = m_text;
    return engine::Tween::To(
        *this,
        [text] {
            const engine::Text* label = text.Get();
            return label != nullptr ? label->Alpha() : 0.0f;
        },
        [text](float alpha) {
            if (engine::Text* label = text.Get())
                label->SetAlpha(alpha);
        },
        0.0f, duration);
}

void PopupText::DestroySelf()
{
    GetWorld().Destroy(GetObject());
}

} // namespace game
