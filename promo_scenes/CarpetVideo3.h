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

// The third beat of the staged carpet story: as the second (CarpetVideo2), with the tables of busyTables marked busy
// from the start, and the tables of newTables getting their buy points at each press without being marked busy.
class CarpetVideo3 final : public engine::Component {
public:
    static void Describe(engine::ComponentType<CarpetVideo3>& type);

    void Start() override;
    void Update() override;

    engine::Ref<engine::Object> soapBuilder;           // May be null.
    engine::Ref<engine::Object> dryBuilder;            // May be null.
    engine::Ref<engine::ParticleSystem> moneyVFX;      // May be null.
    std::vector<engine::Ref<Block>> busyTables;        // Marked busy at start.
    std::vector<engine::Ref<Block>> newTables;         // Offered at each press.
    std::vector<engine::Ref<engine::Object>> machines; // Hidden at each press.
};

} // namespace game
