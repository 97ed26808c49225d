#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "live/shop/ShopTypes.h"

namespace engine {
class Image;
class Object;
class Text;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// One row of the Halloween leaderboard: place, picture, name and score; the first five places carry a gift whose button
// shows the place's prize for 5 s.
class LeaderboardEntryUI final : public engine::Component {
public:
    static void Describe(engine::ComponentType<LeaderboardEntryUI>& type);

    // The first showing fills the row's prize preview (places 1 to 5).
    void Start() override;

    void OnGiftClicked();
    void HideRewardBox();

    engine::Ref<engine::Image> entryBG;
    engine::Ref<engine::Image> skinImage;
    engine::Ref<engine::Image> rewardSkinImage;
    engine::Ref<engine::Image> giftImage;
    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::Text> rankText;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Object> rankBoxNormal;
    engine::Ref<engine::Object> rankBox1;
    engine::Ref<engine::Object> rankBox2;
    engine::Ref<engine::Object> rankBox3;
    std::vector<engine::Ref<engine::Object>> rewardBoxes;  // One per winning place.
    std::vector<engine::Ref<engine::Text>> moneyValueText; // One per winning place.

    int EntryRank = 0; // The row's place, 0-based.

private:
    int moneyValue = 0;
    std::optional<ShopItem> skinItem;
};

} // namespace game
