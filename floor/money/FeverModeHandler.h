#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Image;
class Object;
class ParticleSystem;
} // namespace engine

namespace game {

class Scaler;

// Fever mode: each table the player washes adds a share to the meter, which falls slowly on its own; a full meter
// doubles the money income (MetaManager::Money2x) until it has drained again. The meter itself moves at once; the
// bar only animates toward it, so washes during a rise all count.
class FeverModeHandler final : public engine::Component {
public:
    static void Describe(engine::ComponentType<FeverModeHandler>& type);
    static inline engine::StaticInstance<FeverModeHandler> Instance;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // One table washed by the player.
    void IncreaseFever();
    void ActiveFeverMode(bool active);

    engine::Ref<engine::Image> feverModeFill;
    engine::Ref<engine::ParticleSystem> barVFX;
    engine::Ref<engine::ParticleSystem> starVFX;
    engine::Ref<Scaler> scaler;
    engine::Ref<engine::Object> activeBG;
    float normalDecreaseFactor = 0.02f; // Meter fall per second outside fever mode.
    float rewardDecreaseFactor = 1.0f / 60.0f; // Meter fall per second during fever mode.
    float cleanTableFactor = 0.2f;      // Share of one washed table.
    float feverValue = 0.0f;            // The meter, 0..1.
    bool inFeverMode = false;

    // The bar's fill as drawn (it trails feverValue during the 0.2-s rise).
    float BarValue() const { return rising ? barValue : feverValue; }

private:
    bool rising = false;
    float barValue = 0.0f;
    unsigned riseSerial = 0;
};

} // namespace game
