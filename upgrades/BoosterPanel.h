#pragma once

#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Text;
template <typename T>
class ComponentType;
template <typename T>
class RecordType;
} // namespace engine

namespace game {

// One booster the popup can present: its texts and picture.
struct BoosterItem final {
    static void Describe(engine::RecordType<BoosterItem>& type);

    BoosterType Type = BoosterType::Skateboard;
    std::string TitleKey;       // Localization key of the title.
    std::string DescriptionKey; // Localization key of the description.
    std::string Icon;           // Sprite name.
};

// The booster popup a pickup opens: what the booster does and for how long, granted for a rewarded ad or a skip-it
// ticket, or for free until that booster has first been taken. Granting removes the pickup from the world.
class BoosterPanel final : public engine::Component {
public:
    static void Describe(engine::ComponentType<BoosterPanel>& type);

    // Hides itself again at night; reports the offer and plays the opening sound.
    void OnEnable() override;

    // Fills the popup for one offer and queues it on the HUD; the close button comes 2 s later.
    void Init(engine::Ref<engine::Object> suggestion, BoosterType type, int moneyValue);
    // Watch: a skip-it ticket, or a rewarded ad, pays for the booster. At night the popup just closes.
    void OnActiveButtonClicked();
    // Free the first time: marks the booster taken and grants it.
    void OnFreeButtonClicked();
    void Close();
    // Grants the offer (the ad's reward and information are not needed), removes the pickup and hides the popup.
    void OnRewardVideoAd();
    void ActiveClosePanel();

    engine::Ref<engine::Text> title;           // May be null.
    engine::Ref<engine::Text> description;     // May be null.
    engine::Ref<engine::Text> effectiveAmount; // Coins, or the booster's strength; may be null.
    engine::Ref<engine::Text> activeTime;      // The booster's minutes; may be null.
    engine::Ref<engine::Image> icon;           // May be null.
    engine::Ref<engine::Image> icon2Min;       // The duration badge; may be null.
    engine::Ref<engine::Image> closePanel;     // The close button; may be null.
    engine::Ref<engine::Object> freeButton;    // May be null.
    std::vector<BoosterItem> boosters;

    // The offer shown.
    int freeMoneyValue = 0;
    BoosterType boosterType = BoosterType::Skateboard;
    engine::Ref<engine::Object> boosterObject; // The pickup that opened it; null once it has gone.
};

} // namespace game
