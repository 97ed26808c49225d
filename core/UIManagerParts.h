#pragma once

// What the sources of UIManager share: small helpers over the HUD's objects, and the HUD's fixed cadences. Only
// UIManager's own sources include this.

#include "core/PlayerPrefsManager.h"
#include "core/RemoteConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/math/Vector.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace game::hud_parts {

// The popup routine's cadence, and its slower one while the camera tours.
inline constexpr double kPopupProcessDelay = 0.5;
inline constexpr double kOneSecDelay = 1.0;
inline constexpr const char* kPulseTrigger = "Scale";
inline constexpr float kBurstRadius = 200.0f;

inline void SetShown(engine::Object* object, bool shown)
{
    if (object != nullptr)
        object->SetActive(shown);
}

template <typename T>
inline engine::Object* ObjectOfRef(const engine::Ref<T>& ref)
{
    T* target = ref.Get();
    return target != nullptr ? &target->GetObject() : nullptr;
}

inline void Pulse(const engine::Ref<engine::Animator>& animator)
{
    if (engine::Animator* a = animator.Get())
        a->SetTrigger(kPulseTrigger);
}

// The box's animator; a box authored without one gets one, so its pulse is never lost.
inline engine::Ref<engine::Animator> AnimatorOf(const engine::Ref<engine::Object>& box)
{
    engine::Object* o = box.Get();
    if (o == nullptr)
        return {};
    engine::Animator* a = o->GetComponent<engine::Animator>();
    return engine::Ref<engine::Animator>(a != nullptr ? a : &o->AddComponent<engine::Animator>());
}

inline bool LevelSystemV2Applies()
{
    const RemoteConfigManager* tuning = RemoteConfigManager::Instance.Get();
    return tuning != nullptr && tuning->LevelSystemV2IsActiveInCurrentArea();
}

inline PlayerPrefsManager* Saves()
{
    return PlayerPrefsManager::Instance.Get();
}

inline int PlayerLevel()
{
    const PlayerPrefsManager* saves = Saves();
    return saves != nullptr ? saves->PlayerLevel() : 1;
}

// Re-parents a flying icon to its destination, keeping its place on the screen. Without a destination it has
// nowhere to land, so it goes at once instead of lingering.
inline bool LandOn(const engine::Ref<engine::Object>& iconRef, const engine::Ref<engine::Object>& destinationRef)
{
    engine::Object* icon = iconRef.Get();
    if (icon == nullptr)
        return false;
    engine::Object* destination = destinationRef.Get();
    if (destination == nullptr) {
        icon->GetWorld().Destroy(*icon);
        return false;
    }
    icon->SetParent(destination, engine::Object::Keep::World);
    return true;
}

inline engine::Vec3 InCircle(float radius)
{
    const engine::Vec2 p = engine::Random::InsideUnitCircle() * radius;
    return { p.x, p.y, 0.0f };
}

// A text's alpha as a tween owned by the text.
inline engine::Tween FadeText(engine::Text& text, float alpha, float seconds)
{
    engine::Text* t = &text;
    return engine::Tween::To(
        text, [t] { return t->Alpha(); }, [t](float a) { t->SetAlpha(a); }, alpha, seconds);
}

} // namespace game::hud_parts
