#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class Button;
class Collider;
class Image;
class NavAgent;
class Object;
class Text;
} // namespace engine

namespace game {

class Block;

// A one-time visitor of a restaurant: once it is day, the floor is clean and no popup waits, it walks in with the
// camera on it, holds a two-step dialog, pays its reward and opens a zone's buy point, then walks back. Its visit is
// saved under its parent's name as soon as it first appears, so it never comes again.
class Investor final : public engine::Component {
public:
    static void Describe(engine::ComponentType<Investor>& type);

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void OnOkButton();
    void OnGetButton();
    void ShowOkButton();
    void ShowGetButton();
    void SendInvestorOut();
    void ZoombackToPlayer();

    std::string TutorialDoneKey() const;
    bool TutorialDone() const;
    bool Visiting() const { return visiting; }

    engine::Ref<engine::Image> panel;
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Text> firstTxt;
    engine::Ref<engine::Text> secondTxt;
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Button> getButton;
    engine::Ref<engine::Object> destination;
    engine::Ref<Block> zoneBlock;
    engine::Ref<engine::Animator> anim;
    int rewardAmount = 0;

private:
    engine::Routine Arrival();
    void SetActive(engine::Component* component, bool active);
    void SetVisiting(bool value);

    engine::Ref<engine::NavAgent> agent;
    engine::Vec3 originalPos {};
    bool hidden = false;
    bool visiting = false;
    bool paid = false;
};

} // namespace game
