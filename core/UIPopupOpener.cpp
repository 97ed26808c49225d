/*
 * Grows and shrinks one panel by tweening its scale as the player enters and leaves a trigger.
 * Awake must read the panel's scale before Start sets it to zero, or the size to grow back to
 * would be lost. Open and Close both kill the panel's running tweens before starting their own.
 */
#include "core/UIPopupOpener.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace game {

namespace {
constexpr const char* kPlayerTag = "Player";
}

ENGINE_REGISTER_COMPONENT(UIPopupOpener);

void UIPopupOpener::Describe(engine::ComponentType<UIPopupOpener>& type)
{
    type.Field("ui", &UIPopupOpener::ui);
}

void UIPopupOpener::Awake()
{
    if (const engine::Object* panel = ui.Get())
        originalScale = panel->LocalScale();
}

void UIPopupOpener::Start()
{
    // The squared length is compared, so the limit is a length of 0.00001. Without this fallback a
    // panel authored at zero would grow from 0 to 0 and stay invisible.
    if (originalScale.SqrLength() < 1e-10f)
        originalScale = { 1, 1, 1 };
    if (engine::Object* panel = ui.Get()) {
        panel->SetLocalScale({ 0, 0, 0 });
        panel->SetActive(false);
    }
}

void UIPopupOpener::OnDisable()
{
    // A scene being torn down has nothing left to animate.
    if (GetObject().IsDestroyed())
        return;
    Close();
}

void UIPopupOpener::OnTriggerEnter(engine::Collider& other)
{
    if (other.CompareTag(kPlayerTag))
        Open();
}

void UIPopupOpener::OnTriggerExit(engine::Collider& other)
{
    if (other.CompareTag(kPlayerTag))
        Close();
}

void UIPopupOpener::Open()
{
    engine::Object* panel = ui.Get();
    if (panel == nullptr)
        return;
    // A shrink still running would hide the panel when it ends.
    engine::Tween::Kill(*panel);
    panel->SetActive(true);
    engine::Tween::Scale(*panel, originalScale, kTweenSeconds).SetEase(engine::Ease::OutBack);
}

void UIPopupOpener::Close()
{
    engine::Object* panel = ui.Get();
    if (panel == nullptr)
        return;
    engine::Tween::Kill(*panel);
    // The panel may be destroyed while it shrinks, so the callback looks it up again.
    engine::Ref<engine::Object> target(panel);
    engine::Tween::Scale(*panel, 0.0f, kTweenSeconds).SetEase(engine::Ease::InBack).OnComplete([target] {
        if (engine::Object* shrunk = target.Get())
            shrunk->SetActive(false);
    });
}

} // namespace game
