#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
class ParticleSystem;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

class Block;

// The second beat of the staged carpet story. The vacuum is off. Every press of the space bar plays the whole beat
// again: the machines' buy points shrink away (0.4 s) and are set shown when the shrink ends, the cleaning machines
// vanish, the opening clean-up counts as done, each table of tablesBuilder gets its buy point (saved as
// "Builder_{name}_Unlocked") and is marked busy, and 4680 coins rain in; two presses pay 9360.
class CarpetVideo2 final : public engine::Component {
public:
    static void Describe(engine::ComponentType<CarpetVideo2>& type);

    void Start() override;
    void Update() override;

    engine::Ref<engine::Object> soapBuilder;         // May be null.
    engine::Ref<engine::Object> dryBuilder;          // May be null.
    engine::Ref<engine::ParticleSystem> moneyVFX;    // May be null.
    std::vector<engine::Ref<Block>> tablesBuilder;   // The tables offered; nulls are skipped.
    std::vector<engine::Ref<engine::Object>> machines; // Hidden at each press.
};

namespace carpet_story {
// What the space bar does in the second and third beats; the tables are marked busy when markBusy is set.
void PlayBeat(engine::Component& owner, engine::Ref<engine::Object> soapBuilder, engine::Ref<engine::Object> dryBuilder,
    engine::Ref<engine::ParticleSystem> moneyVFX, const std::vector<engine::Ref<Block>>& tables, bool markBusy,
    const std::vector<engine::Ref<engine::Object>>& machines);
// The vacuum off, as both beats start.
void SwitchVacuumOff();
} // namespace carpet_story

} // namespace game
