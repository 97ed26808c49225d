/*
 * Turns a set of described fields into one running tween and lets other code play, pause, restart
 * or kill it. The tween is built once, by whichever comes first of Start, Play or Restart, and a
 * flag keeps Start from building it again. The fields are read only during that build, so a later
 * change to them has no effect on a tween already made. Restart builds a new one when the old has
 * ended, while Play does not.
 */
#include "engine/tween/TweenAnimation.h"

#include <cstdio>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EnumTable.h"
#include "engine/scene/Object.h"
#include "engine/math/TweenTargets.h"

namespace engine {

ENGINE_REGISTER_ENUM(TweenAnimationType, { "Move", TweenAnimationType::Move },
    { "LocalMove", TweenAnimationType::LocalMove }, { "Rotate", TweenAnimationType::Rotate },
    { "LocalRotate", TweenAnimationType::LocalRotate }, { "Scale", TweenAnimationType::Scale },
    { "Jump", TweenAnimationType::Jump }, { "LocalJump", TweenAnimationType::LocalJump },
    { "Fade", TweenAnimationType::Fade }, { "Color", TweenAnimationType::Color });
ENGINE_REGISTER_COMPONENT(TweenAnimation);

void TweenAnimation::Describe(ComponentType<TweenAnimation>& type)
{
    type.Field("animationType", &TweenAnimation::animationType)
        .Field("target", &TweenAnimation::target)
        .Field("duration", &TweenAnimation::duration)
        .Field("delay", &TweenAnimation::delay)
        .Field("ease", &TweenAnimation::ease)
        .Field("loops", &TweenAnimation::loops)
        .Field("loopType", &TweenAnimation::loopType)
        .Field("endValue", &TweenAnimation::endValue)
        .Field("endFloat", &TweenAnimation::endFloat)
        .Field("endColor", &TweenAnimation::endColor)
        .Field("jumpHeight", &TweenAnimation::jumpHeight)
        .Field("jumps", &TweenAnimation::jumps)
        .Field("isRelative", &TweenAnimation::isRelative)
        .Field("isSpeedBased", &TweenAnimation::isSpeedBased)
        .Field("autoPlay", &TweenAnimation::autoPlay)
        .Field("autoKill", &TweenAnimation::autoKill)
        .Field("unscaledTime", &TweenAnimation::unscaledTime);
    type.Method("Play", &TweenAnimation::Play)
        .Method("Pause", &TweenAnimation::Pause)
        .Method("Restart", &TweenAnimation::Restart)
        .Method("Kill", &TweenAnimation::Kill);
}

void TweenAnimation::Start()
{
    if (!isMade)
        Make();
}

// The target may be another object that outlives this component, so the tween has to be stopped
// here. It stops where it is, without jumping to its end.
void TweenAnimation::OnDestroy()
{
    tween.Kill();
}

void TweenAnimation::Make()
{
    // Set before anything can fail, so a build that finds no colour target is not tried again by
    // Start or Play; Restart does try again.
    isMade = true;
    tween.Kill();
    // An unset or destroyed target falls back to the object this component sits on.
    Object* o = target.Get();
    if (o == nullptr)
        o = &GetObject();
    switch (animationType) {
    case TweenAnimationType::Move:
        tween = Tween::Move(*o, endValue, duration);
        break;
    case TweenAnimationType::LocalMove:
        tween = Tween::LocalMove(*o, endValue, duration);
        break;
    case TweenAnimationType::Rotate:
        // Rotate goes the shortest way round, so 360 on y would show no turn; RotateBy adds the
        // angles and makes one full turn.
        tween = isRelative ? Tween::RotateBy(*o, endValue, duration) : Tween::Rotate(*o, endValue, duration);
        break;
    case TweenAnimationType::LocalRotate:
        tween = isRelative ? Tween::LocalRotateBy(*o, endValue, duration) : Tween::LocalRotate(*o, endValue, duration);
        break;
    case TweenAnimationType::Scale:
        tween = Tween::Scale(*o, endValue, duration);
        break;
    case TweenAnimationType::Jump:
        tween = Tween::Jump(*o, endValue, jumpHeight, jumps, duration);
        break;
    case TweenAnimationType::LocalJump:
        tween = Tween::LocalJump(*o, endValue, jumpHeight, jumps, duration);
        break;
    case TweenAnimationType::Fade:
    case TweenAnimationType::Color: {
        // Fade and Color share this lookup. On failure the handle stays the one killed above, so
        // later calls on it do nothing.
        ColorTweenTarget* colored = o->GetComponent<ColorTweenTarget>();
        if (colored == nullptr) {
            std::fprintf(stderr, "tween animation on '%s': its target has no colour to tween\n", o->Name().c_str());
            return;
        }
        tween = animationType == TweenAnimationType::Fade ? Tween::Fade(*colored, endFloat, duration)
                                                          : Tween::ColorTo(*colored, endColor, duration);
        break;
    }
    }
    // The setters act on the tween behind the handle, so their results can be dropped, but they
    // must run before it starts.
    tween.SetEase(ease).SetDelay(delay).SetLoops(loops, loopType);
    tween.SetAutoKill(autoKill ? AutoKill::Yes : AutoKill::No);
    if (unscaledTime)
        tween.SetUpdate(TweenTime::Unscaled);
    // Duration then means speed: a move of 10 units with duration 2 takes 5 seconds.
    if (isSpeedBased)
        tween.SetSpeedBased();
    // Relative rotations are made as rotate-by tweens above.
    if (isRelative && animationType != TweenAnimationType::Rotate && animationType != TweenAnimationType::LocalRotate)
        tween.SetRelative();
    if (!autoPlay)
        tween.Pause();
}

void TweenAnimation::Play()
{
    if (!isMade) {
        Make();
        // Make leaves the tween paused when autoPlay is off, so an explicit request to play must
        // resume it.
        tween.Play();
        return;
    }
    if (tween.IsComplete())
        tween.Restart();
    else
        tween.Play();
}

void TweenAnimation::Pause()
{
    tween.Pause();
}

void TweenAnimation::Restart()
{
    // True when the tween was never made, was killed or has ended.
    if (!tween.IsActive()) {
        Make();
        tween.Play();
        return;
    }
    tween.Restart();
}

void TweenAnimation::Kill()
{
    tween.Kill();
}

} // namespace engine
