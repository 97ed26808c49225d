/*
 * Offers a decoration choice for one block group at a time and carries out the pick. Show filters
 * and queues requests, Offer fills and opens the panel, and the button handlers lead through
 * Grant, which applies and saves the choice, to Close, which slides the panel away. isOffering
 * spans the whole time until that slide ends, while isPicked marks the part after a grant, when
 * further taps are refused. The end of the closing slide takes the next group from the queue, so
 * the animation's completion drives the sequence.
 */
#include "floor/blocks/DecorationManager.h"

#include <algorithm>

#include "core/AdManager.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/Popup.h"
#include "core/RemoteConfigManager.h"
#include "core/UIManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/sdk/SdkTypes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "floor/blocks/BlockManager.h"
#include "floor/player/CharacterMovement.h"
#include "floor/player/ZoomManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DecorationManager);

void DecorationManager::Describe(engine::ComponentType<DecorationManager>& type)
{
    type.Field("content", &DecorationManager::content)
        .Field("iconImages", &DecorationManager::iconImages)
        .Field("buttonFrames", &DecorationManager::buttonFrames)
        .Field("starAmountTexts", &DecorationManager::starAmountTexts)
        .Field("YPos", &DecorationManager::YPos);
    type.Method("OnPreviewButtonClicked", &DecorationManager::OnPreviewButtonClicked)
        .Method("OnGetButtonClicked", &DecorationManager::OnGetButtonClicked)
        .Method("SetButtonFrame", &DecorationManager::SetButtonFrame);
}

void DecorationManager::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
    if (engine::Object* panel = content.Get())
        panel->SetActive(false);
}

void DecorationManager::OnDestroy()
{
    Instance.ClearIf(this);
}

namespace {

void PlayClip(const std::string AudioManager::*clip)
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->*clip);
}

bool IsDone(BlockGroupName group)
{
    const PlayerPrefsManager* saves = PlayerPrefsManager::Instance.Get();
    return saves != nullptr && saves->GetIsDecorationDone(group);
}

} // namespace

// The base amount for the two free looks; the third adds 2 to it. Without the config manager, or
// where level system V2 is not active, it is 3, which makes 3, 3 and 5.
int DecorationManager::DecorationStars()
{
    const RemoteConfigManager* tuning = RemoteConfigManager::Instance.Get();
    if (tuning == nullptr || !tuning->LevelSystemV2IsActiveInCurrentArea())
        return 3;
    return tuning->GetBlockStar(static_cast<int>(BlockType::Decoration));
}

// An unset label yields an empty string, so positions in the result match those in
// starAmountTexts.
std::vector<std::string> DecorationManager::StarLabels() const
{
    std::vector<std::string> labels;
    for (const engine::Ref<engine::Text>& ref : starAmountTexts)
        labels.push_back(ref.Get() != nullptr ? ref.Get()->text : std::string());
    return labels;
}

// Offering.

void DecorationManager::Show(BlockGroupName group)
{
    // A group that is decorated, on offer or waiting is dropped here, so repeated calls for it are
    // harmless to the queue.
    if (IsDone(group) || (isOffering && group == blockGroupName)
        || std::find(waitingGroups.begin(), waitingGroups.end(), group) != waitingGroups.end())
        return;
    if (isOffering) {
        waitingGroups.push_back(group);
        return;
    }
    Offer(group);
}

void DecorationManager::Offer(BlockGroupName group)
{
    // Resetting isPicked reopens the buttons, which the previous offer's grant had shut.
    isOffering = true;
    isPicked = false;
    isWaitingForVideo = false;
    PlayClip(&AudioManager::openMenu);

    const BlockManager* blocks = BlockManager::Instance.Get();
    iconSprites = blocks != nullptr ? blocks->GetBlockDecorationIcons(group) : std::vector<std::string>();
    // The shorter list sets the limit. Images beyond the icons supplied keep the sprite they had.
    for (size_t i = 0; i < iconImages.size() && i < iconSprites.size(); ++i) {
        if (engine::Image* icon = iconImages[i].Get())
            icon->SetSprite(iconSprites[i]);
    }

    const RemoteConfigManager* tuning = RemoteConfigManager::Instance.Get();
    std::string labels[3] = { "3", "3", "5" };
    // With V2 active the entry for Decoration replaces the fixed labels: a value of 4 gives "4",
    // "4" and "6". A missing level system counts as 0 and gives "0", "0" and "2".
    if (tuning != nullptr && tuning->LevelSystemV2IsActiveInCurrentArea()) {
        const LevelSystem* system = tuning->CurrentAreaLevelSystem();
        const int x = system != nullptr ? system->blockXP[static_cast<size_t>(BlockType::Decoration)] : 0;
        labels[0] = labels[1] = std::to_string(x);
        labels[2] = std::to_string(x + 2);
    }
    for (size_t i = 0; i < starAmountTexts.size() && i < 3; ++i) {
        if (engine::Text* label = starAmountTexts[i].Get())
            label->text = labels[i];
    }

    blockGroupName = group;
    // Each offer starts with the first choice highlighted, whatever frame the last one left on.
    SetButtonFrame(0);
    if (UIManager* ui = UIManager::Instance.Get())
        ui->AddToPopupQ(Popup(content, false, true));
    if (ZoomManager* zoom = ZoomManager::Instance())
        zoom->ZoomOut();
    SlidePanel(static_cast<float>(YPos), false);
    // The hold is taken under MovementHold::Decoration and must be released under the same reason,
    // as Close does.
    if (CharacterMovement* player = CharacterMovement::Instance.Get())
        player->StopMovement(true, MovementHold::Decoration);
    EventManager::DecorationShown();
}

void DecorationManager::SetButtonFrame(int index)
{
    // All frames go off first, so at most one is lit. An index outside the list simply leaves them
    // all dark.
    for (const engine::Ref<engine::Image>& frame : buttonFrames) {
        if (engine::Image* image = frame.Get())
            image->SetEnabled(false);
    }
    if (index >= 0 && static_cast<size_t>(index) < buttonFrames.size()) {
        if (engine::Image* image = buttonFrames[static_cast<size_t>(index)].Get())
            image->SetEnabled(true);
    }
}

// Choices.

void DecorationManager::OnPreviewButtonClicked(int index)
{
    // After a grant a preview would replace the look just chosen, so it is refused while the panel
    // slides shut.
    if (!isOffering || isPicked)
        return;
    PlayClip(&AudioManager::click);
    SetButtonFrame(index);
    // The last argument is false for a preview; Grant passes true for a look that is kept.
    if (BlockManager* blocks = BlockManager::Instance.Get())
        blocks->PreviewGroup(blockGroupName, index, false);
}

void DecorationManager::OnGetButtonClicked(int index)
{
    // A tap that lands after a choice (the panel still sliding shut) or on a group decorated meanwhile does nothing.
    if (!isOffering || isPicked || IsDone(blockGroupName))
        return;
    PlayClip(&AudioManager::click);
    if (index == 2) {
        GameManager* hub = GameManager::Instance.Get();
        // A ticket takes precedence over the video. It is spent first, then the reward handler is
        // called directly with empty arguments, which it ignores.
        if (hub != nullptr && hub->skipItAmount > 0) {
            hub->SetSkipItAmount(hub->skipItAmount - 1);
            OnVIPGetReward({}, {});
            return;
        }
        if (AdManager* ads = AdManager::Instance.Get()) {
            isWaitingForVideo = true;
            // The callback may run after this component is gone, so it holds a Ref and checks it
            // instead of capturing this.
            engine::Ref<DecorationManager> self(this);
            ads->ShowRewardedAd(
                [self](const engine::AdReward& reward, const engine::AdInfo& ad) {
                    if (DecorationManager* panel = self.Get())
                        panel->OnVIPGetReward(reward, ad);
                },
                "Decoration", false);
        }
        return;
    }
    // Any other index ends here, after the click sound but before anything is granted.
    if (index < 0 || index > 1)
        return;
    PlayClip(&AudioManager::upgrade);
    Grant(index, DecorationStars(), normalTrashGenFactor);
    // The pick is reported counting from 1: index 0 closes as 1, index 1 as 2, and the third look
    // as 3.
    Close(index + 1);
}

void DecorationManager::OnVIPGetReward(const engine::AdReward& reward, const engine::AdInfo& ad)
{
    (void)reward;
    (void)ad;
    isWaitingForVideo = false;
    // The checks are repeated because the video's callback comes later than the tap. The free
    // looks stay available during the wait, and taking one sets isPicked, so the same offer does
    // not pay twice.
    if (!isOffering || isPicked || IsDone(blockGroupName))
        return;
    PlayClip(&AudioManager::openPosition);
    // Two stars above the free looks: a base of 3 gives 5.
    Grant(2, DecorationStars() + 2, vipTrashGenFactor);
    if (BlockManager* blocks = BlockManager::Instance.Get())
        blocks->UnlockSystemBlocks(blockGroupName);
    Close(3);
}

// Applies the choice to blockGroupName, so that field must still name the offered group. Each
// manager is optional and its step is skipped when it is absent.
void DecorationManager::Grant(int index, int stars, float trashFactor)
{
    // Set before any other work, so a second tap or a late video reward is refused from here on.
    // isOffering stays true until the panel has closed.
    isPicked = true;
    BlockManager* blocks = BlockManager::Instance.Get();
    if (blocks != nullptr)
        blocks->PreviewGroup(blockGroupName, index, true);
    if (GameManager* hub = GameManager::Instance.Get())
        hub->IncreaseAreaProgress(stars);
    if (UIManager* ui = UIManager::Instance.Get())
        ui->UIGetStarEffect(stars);
    if (blocks != nullptr)
        blocks->SetTrashGenaratorInterval(blockGroupName, trashFactor);
    if (PlayerPrefsManager* saves = PlayerPrefsManager::Instance.Get())
        saves->SetIsDecorationDone(blockGroupName);
}

// Undoes what Offer did to the zoom and the movement hold. The player can move again while the
// panel is still sliding, and DecorationPicked does not wait for the slide.
void DecorationManager::Close(int pickedOption)
{
    SlidePanel(originalPos, true);
    if (ZoomManager* zoom = ZoomManager::Instance())
        zoom->ZoomIn();
    if (CharacterMovement* player = CharacterMovement::Instance.Get())
        player->StopMovement(false, MovementHold::Decoration);
    EventManager::DecorationPicked(pickedOption);
}

void DecorationManager::SlidePanel(float height, bool isClosing)
{
    engine::Object* panel = content.Get();
    engine::UIRect* rect = panel != nullptr ? panel->GetComponent<engine::UIRect>() : nullptr;
    engine::Ref<DecorationManager> self(this);
    // Shared by both directions, but it acts only on closing; after an opening slide it returns at
    // once.
    auto finish = [self, isClosing] {
        DecorationManager* manager = self.Get();
        if (manager == nullptr || !isClosing)
            return;
        if (engine::Object* shown = manager->content.Get())
            shown->SetActive(false);
        // Cleared before Show is called below, which would otherwise put the next group back in
        // the queue.
        manager->isOffering = false;
        if (!manager->waitingGroups.empty()) {
            const BlockGroupName next = manager->waitingGroups.front();
            // Removed from the queue first, because Show ignores a group it still finds waiting
            // there.
            manager->waitingGroups.pop_front();
            manager->Show(next);
        }
    };
    // With no panel or no UIRect there is nothing to animate. Finishing at once still clears
    // isOffering and lets the queue move on.
    if (rect == nullptr) {
        finish();
        return;
    }
    // Only the height is animated; x keeps its current value.
    const engine::Vec2 to { rect->anchoredPosition.x, height };
    engine::Tween::AnchorPos(*rect, to, 0.3f)
        .SetEase(isClosing ? engine::Ease::InBack : engine::Ease::OutBack)
        .OnComplete(finish);
}

} // namespace game
