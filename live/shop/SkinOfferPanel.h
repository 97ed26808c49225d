#pragma once

#include <optional>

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

// The popup that offers one skin with its bonuses: at the tutorial's skin step, and when a later restaurant opens. An
// event skin is given the moment the offer is prepared, before the player presses anything. The free button leads to
// the shop; the tutorial's button moves the tutorial on. Outside the tutorial the close control appears 2 s after the
// offer is prepared.
class SkinOfferPanel final : public engine::Component {
public:
    static void Describe(engine::ComponentType<SkinOfferPanel>& type);

    // Shown: the open-menu sound.
    void OnEnable() override;

    // Fills the offer for the item (none when the shop does not have it).
    void Init(const ShopItem* item, bool isTutorial);
    // Hides the offer and opens the shop.
    void OnBtnFreeClicked();
    // Hides the offer; the tutorial goes one step on.
    void OnBtnFreeTutorialClicked();
    void OnClose();
    void ShowClose();

    // Set on the object in the scene. Every reference may be null; what it would show is then skipped.
    engine::Ref<engine::Image> skinIcon;
    engine::Ref<engine::Object> speedBox;
    engine::Ref<engine::Object> incomeBox;
    engine::Ref<engine::Object> stackBox;
    engine::Ref<engine::Text> txtSpeed;
    engine::Ref<engine::Text> txtIncome;
    engine::Ref<engine::Text> txtStack;
    engine::Ref<engine::Object> btnFree;         // Shown in the scene's first state.
    engine::Ref<engine::Object> btnFreeTutorial; // Hidden in the scene's first state.
    engine::Ref<engine::Object> closePanel;      // The close control.

    std::optional<ShopItem> offeredItem; // The skin shown; empty before Init or when the shop has none.
    bool isTutorialOffer = false;        // The tutorial's free offer.
};

} // namespace game
