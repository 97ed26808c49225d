#pragma once

#include <vector>

#include "core/GameTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Object;
}

namespace game {

class Block;

// Restaurant 1's toilets: shown (with their stand-ins hidden) only while the remote switch is on, and the choice of
// a free toilet for a leaving customer.
class ToiletManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<ToiletManager>& type);
    static inline engine::StaticInstance<ToiletManager> Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // A bought, free toilet of the zone, clean ones first; null when there is none.
    Block* GetFreeToilet(ZoneName zone) const;
    // Buys the toilet block while toilets are on.
    void UnlockToilet(Block& toilet);

    std::vector<engine::Ref<engine::Object>> toilets;
    std::vector<engine::Ref<engine::Object>> noToilets;
    std::vector<engine::Ref<Block>> allToilets;
};

} // namespace game
