#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Image;
class Object;
class Text;
struct AdInfo;
struct AdReward;
} // namespace engine

namespace game {

// The decoration choice of a completed block group: three looks for every block of the group, the first two free,
// the third for a skip-it ticket or a rewarded video. A choice saves the look per block, adds stars (3, or 5 for
// the third; the level system's Decoration entry, and 2 more, where level system V2 applies), shortens the trash
// interval of the group's tables by 5 % (10 % for the third) and marks the group decorated ("DEC_DONE_{0}_{1}");
// the third also builds the group's system blocks.
//
// Each group is offered once: a choice is granted at most once per offer, even when a second tap lands while the
// panel slides shut, and a group already decorated, on offer or waiting is never offered again. A group completed
// while another's panel is open waits for that panel to close.
class DecorationManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<DecorationManager>& type);
    static inline engine::StaticInstance<DecorationManager> Instance;
    static constexpr float normalTrashGenFactor = 0.05f;
    static constexpr float vipTrashGenFactor = 0.1f;
    static constexpr float originalPos = 100.0f; // Anchored height the panel slides to when it closes.

    void Awake() override;
    void OnDestroy() override;

    // Prepares the panel for the group and queues it on the HUD.
    void Show(BlockGroupName group);
    // Previews a look on the whole group without keeping it.
    void OnPreviewButtonClicked(int index);
    // Takes a look: 0 and 1 at once, 2 for a ticket or a video.
    void OnGetButtonClicked(int index);
    // Grants the third look (the video's reward, or at once for a ticket).
    void OnVIPGetReward(const engine::AdReward& reward, const engine::AdInfo& ad);
    // Highlights one choice.
    void SetButtonFrame(int index);

    BlockGroupName CurrentGroup() const { return blockGroupName; }
    // Between Show and the end of the panel's close.
    bool IsOffering() const { return isOffering; }
    // The star label texts of the three choices, as shown.
    std::vector<std::string> StarLabels() const;

    // Scene fields.
    engine::Ref<engine::Object> content;             // The panel; hidden on creation.
    std::vector<engine::Ref<engine::Image>> iconImages;   // One per choice.
    std::vector<engine::Ref<engine::Image>> buttonFrames; // Highlight frame of each choice.
    std::vector<engine::Ref<engine::Text>> starAmountTexts; // Stars of each choice.
    int YPos = 960;                                  // Anchored height of the panel while shown.

private:
    void Offer(BlockGroupName group);
    // Looks, stars, trash factor and the done flag of one granted choice.
    void Grant(int index, int stars, float trashFactor);
    void Close(int pickedOption);
    void SlidePanel(float height, bool isClosing);
    static int DecorationStars();

    BlockGroupName blockGroupName = BlockGroupName::None;
    std::vector<std::string> iconSprites;
    std::deque<BlockGroupName> waitingGroups;
    bool isOffering = false;
    bool isPicked = false; // A choice of the current offer was granted.
    bool isWaitingForVideo = false;
};

} // namespace game
