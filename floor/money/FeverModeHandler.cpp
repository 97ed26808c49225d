/*
 * Runs a meter that table washes push up and time pulls down, and switches the doubled income when
 * it fills or empties. IncreaseFever raises feverValue and turns the mode on at 1; Update drains
 * it, draws the bar and turns the mode off at 0; ActiveFeverMode applies both switches to income,
 * trail, effects and sound. Start takes the rates from the remote config, so it has to run before
 * the first wash for them to count.
 */
#include "floor/money/FeverModeHandler.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/MetaManager.h"
#include "core/RemoteConfigManager.h"
#include "core/UIManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "floor/player/CharacterMovement.h"
#include "floor/misc/Scaler.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FeverModeHandler);

namespace {

void SetMoney2x(int value)
{
    if (MetaManager* meta = MetaManager::Instance.Get())
        meta->Money2x = value;
}

// A remote divisor of 0 or less would stop or invert the meter: treat it as 1.
float PositiveDivisor(int value)
{
    return static_cast<float>(std::max(1, value));
}

} // namespace

void FeverModeHandler::Describe(engine::ComponentType<FeverModeHandler>& type)
{
    type.Field("feverModeFill", &FeverModeHandler::feverModeFill)
        .Field("barVFX", &FeverModeHandler::barVFX)
        .Field("starVFX", &FeverModeHandler::starVFX)
        .Field("scaler", &FeverModeHandler::scaler)
        .Field("activeBG", &FeverModeHandler::activeBG)
        .Field("normalDecreaseFactor", &FeverModeHandler::normalDecreaseFactor)
        .Field("rewardDecreaseFactor", &FeverModeHandler::rewardDecreaseFactor)
        .Field("cleanTableFactor", &FeverModeHandler::cleanTableFactor);
}

void FeverModeHandler::Awake()
{
    if (Instance.Get() == nullptr)
        Instance.Set(this);
}

void FeverModeHandler::Start()
{
    // The remote value is in thousandths per second: 20 gives 0.02, so a full meter would take 50
    // s to fall. Negative values become 0, which stops the fall.
    normalDecreaseFactor = std::max(0, RemoteConfigManager::FeverModeBarDecreaseSpeed()) / 1000.0f;
    // An active time of 60 gives 1/60 per second, so a full meter lasts 60 s; a threshold of 5
    // gives 0.2 per table.
    rewardDecreaseFactor = 1.0f / PositiveDivisor(RemoteConfigManager::FeverModeActiveTime());
    cleanTableFactor = 1.0f / PositiveDivisor(RemoteConfigManager::FeverModeCleanTableTreshold());
    // A new restaurant never inherits doubled income from the last one.
    SetMoney2x(1);
}

void FeverModeHandler::OnDestroy()
{
    if (inFeverMode || Instance.Get() == this)
        SetMoney2x(1);
    Instance.ClearIf(this);
}

void FeverModeHandler::IncreaseFever()
{
    // Washes during fever mode add nothing, so they can't prolong it.
    if (inFeverMode)
        return;
    const float from = BarValue();
    // With a share of 0.2, a meter at 0.85 reaches 1.05: the mode starts and the meter is held at
    // 1.
    const bool fills = feverValue + cleanTableFactor >= 1.0f;
    feverValue = engine::Mathf::Clamp01(feverValue + cleanTableFactor);
    if (fills)
        ActiveFeverMode(true);

    // The bar follows in 0.2 s; the meter already holds the new value.
    rising = true;
    barValue = from;
    // A new rise may start before the last one ends. The serial lets the older tween's completion
    // pass without ending the newer rise.
    const unsigned serial = ++riseSerial;
    const float to = feverValue;
    engine::Tween::Value(*this, from, to, 0.2f, [this](float v) { barValue = v; })
        .OnComplete([this, serial] {
            if (serial == riseSerial)
                rising = false;
        });
    engine::Tween::ColorTo(feverModeFill, engine::Color { 1, 0, 0, 1 }, 0.4f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(2, engine::LoopType::Yoyo);
}

void FeverModeHandler::Update()
{
    if (feverValue > 0.0f) {
        const float rate = inFeverMode ? rewardDecreaseFactor : normalDecreaseFactor;
        const float fall = engine::Time::deltaTime() * rate;
        feverValue -= fall;
        barValue -= fall;
    }
    if (engine::Image* fill = feverModeFill.Get())
        fill->SetFillAmount(std::max(0.0f, BarValue()));
    // Runs after the drain, so fever mode ends in the same frame the meter empties. Turning the
    // mode on with a meter at 0 would end here on the next Update.
    if (feverValue <= 0.0f && inFeverMode)
        ActiveFeverMode(false);
}

void FeverModeHandler::ActiveFeverMode(bool active)
{
    inFeverMode = active;
    if (Scaler* pulse = scaler.Get())
        pulse->SetEnabled(active);
    SetMoney2x(active ? 2 : 1);
    if (CharacterMovement* player = CharacterMovement::Instance.Get())
        player->ActiveMoneyTrail(active);
    UIManager* hud = UIManager::Instance.Get();
    engine::ParticleSystem* hudParticle = hud != nullptr ? hud->money2xParticle.Get() : nullptr;
    if (active) {
        if (hudParticle != nullptr)
            hudParticle->Play();
        if (AudioManager* audio = AudioManager::Instance.Get())
            audio->PlaySFX(audio->feverMode);
        if (engine::ParticleSystem* stars = starVFX.Get())
            stars->Play();
        if (engine::Object* bg = activeBG.Get())
            bg->SetActive(true);
        return;
    }
    feverValue = 0.0f;
    rising = false;
    ++riseSerial;
    if (hudParticle != nullptr)
        hudParticle->Stop();
    if (engine::Object* bg = activeBG.Get())
        bg->SetActive(false);
    if (Scaler* pulse = scaler.Get())
        pulse->GetObject().SetLocalScale({ 1, 1, 1 });
}

} // namespace game
