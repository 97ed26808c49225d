#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
class Object;
class Text;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The Halloween leaderboard: ten rows in place order, the player's own ("You", its own colour and the worn skin's
// picture), gifts on the first five places and the time left. Rebuilt at every showing, after the player's row has
// taken the points earned since the scene started.
class HalloweenScorePanel final : public engine::Component {
public:
    static void Describe(engine::ComponentType<HalloweenScorePanel>& type);

    void OnEnable() override;

    engine::TemplateRef leaderboardEntryPrefab; // A row carrying a LeaderboardEntryUI.
    engine::Ref<engine::Object> entryContainer; // Holder of the rows.
    engine::Color playerEntryBGColor { 1.0f, 0.85f, 0.4f, 1.0f };
    std::vector<std::string> giftSprites; // Gift pictures of places 1 to 3.
    engine::Ref<engine::Text> eventTimer; // The time left, written once per showing.

private:
    void Rebuild();
};

} // namespace game
