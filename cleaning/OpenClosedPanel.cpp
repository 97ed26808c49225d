/*
 * Runs the sign as one routine, started at each enable: the shutters meet, the sign swings, turns
 * edge-on, swaps faces, the shutters leave and the object deactivates itself. Tweens play by
 * themselves while the routine waits out their lengths. The flip comes at 0.5 + 4 x 0.1 = 0.9 s
 * and the hiding at 0.9 + 0.5 + 0.2 + 1.0 = 2.6 s; the header repeats both sums as plain numbers,
 * so a timing changed here must be carried over there.
 */
#include "cleaning/OpenClosedPanel.h"

#include "cleaning/NightManager.h"
#include "engine/math/Quat.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIRect.h"

namespace game {

ENGINE_REGISTER_COMPONENT(OpenClosedPanel);

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kTurnDelay = 0.3f;
constexpr float kTurnSeconds = 0.2f;
constexpr float kOutDelay = 0.5f;
constexpr float kOutX = 800.0f;
// Relative turns that add up to zero: the sign passes 10, -10 and 5 and hangs straight again at 0
// before the flip.
constexpr float kSwings[] = { 10.0f, -20.0f, 15.0f, -5.0f };

void Slide(engine::Ref<engine::UIRect> image, float x, float delay)
{
    if (const engine::UIRect* rect = image.Get()) {
        engine::Tween::AnchorPos(image, { x, rect->AnchoredPosition().y }, kSlideSeconds)
            .SetEase(engine::Ease::Linear)
            .SetDelay(delay);
    }
}

} // namespace

void OpenClosedPanel::Describe(engine::ComponentType<OpenClosedPanel>& type)
{
    type.Field("leftImage", &OpenClosedPanel::leftImage)
        .Field("rightImage", &OpenClosedPanel::rightImage)
        .Field("openSign", &OpenClosedPanel::openSign)
        .Field("closedSign", &OpenClosedPanel::closedSign)
        .Field("isOpen", &OpenClosedPanel::isOpen);
}

void OpenClosedPanel::OnEnable()
{
    StartRoutine(PlaySign());
}

engine::Routine OpenClosedPanel::PlaySign()
{
    // Kept in a local because isOpen is toggled halfway, while the last step still needs to know
    // which way this showing went.
    const bool wasOpen = isOpen;
    engine::Ref<engine::Object> shown = wasOpen ? openSign : closedSign;
    engine::Ref<engine::Object> other = wasOpen ? closedSign : openSign;
    if (engine::Object* s = shown.Get()) {
        s->SetActive(true);
        s->SetLocalRotation(engine::Quat::Identity());
    }
    if (engine::Object* o = other.Get())
        o->SetActive(false);

    Slide(leftImage, 0.0f, 0.0f);
    Slide(rightImage, 0.0f, 0.0f);
    co_await engine::WaitSeconds(kSlideSeconds);
    for (float swing : kSwings) {
        engine::Tween::LocalRotateBy(shown, { 0.0f, 0.0f, swing }, pendulumDuration).SetEase(engine::Ease::InOutQuad);
        co_await engine::WaitSeconds(pendulumDuration);
    }

    // The flip. Only the turn from closed to open earns the interstitial.
    if (!wasOpen) {
        if (NightManager* night = NightManager::Instance.Get())
            night->ShowInterstitial();
    }
    isOpen = !isOpen;
    engine::Tween::LocalRotate(shown, engine::Vec3 { 0.0f, 90.0f, 0.0f }, kTurnSeconds)
        .SetEase(engine::Ease::InOutQuad)
        .SetDelay(kTurnDelay);
    co_await engine::WaitSeconds(kTurnDelay + kTurnSeconds);

    // At 90 degrees either face is edge-on, so the swap is not seen. The new face gets that angle
    // before it is activated, or it would flash up flat.
    if (engine::Object* o = other.Get())
        o->SetLocalEulerAngles({ 0.0f, 90.0f, 0.0f });
    if (engine::Object* s = shown.Get())
        s->SetActive(false);
    if (engine::Object* o = other.Get())
        o->SetActive(true);
    engine::Tween::LocalRotate(other, engine::Quat::Identity(), kTurnSeconds).SetEase(engine::Ease::InOutQuad);
    co_await engine::WaitSeconds(kTurnSeconds);
    Slide(leftImage, -kOutX, kOutDelay);
    Slide(rightImage, kOutX, kOutDelay);
    co_await engine::WaitSeconds(kOutDelay + kSlideSeconds);

    if (wasOpen) {
        if (NightManager* night = NightManager::Instance.Get())
            night->ShowNightInstantCleanPanel();
    }
    GetObject().SetActive(false);
}

} // namespace game
