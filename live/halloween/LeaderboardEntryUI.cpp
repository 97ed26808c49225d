/*
 * Fills the prize preview of one leaderboard row and opens and shuts its prize box. Start reads
 * EntryRank once for the coin text and the skin picture, so the place must be set before Start
 * runs. A gift press goes through OnGiftClicked, which grows the box at index EntryRank and
 * schedules HideRewardBox to shrink it again.
 */
#include "live/halloween/LeaderboardEntryUI.h"

#include "core/UIManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "live/halloween/HalloweenManager.h"
#include "live/shop/ShopManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LeaderboardEntryUI);

namespace {
constexpr float kBoxSeconds = 0.2f;
// Counted from the press, so the 0.2 s of growing is part of it.
constexpr float kBoxShown = 5.0f;
} // namespace

void LeaderboardEntryUI::Describe(engine::ComponentType<LeaderboardEntryUI>& type)
{
    type.Field("entryBG", &LeaderboardEntryUI::entryBG)
        .Field("skinImage", &LeaderboardEntryUI::skinImage)
        .Field("rewardSkinImage", &LeaderboardEntryUI::rewardSkinImage)
        .Field("giftImage", &LeaderboardEntryUI::giftImage)
        .Field("playerName", &LeaderboardEntryUI::playerName)
        .Field("rankText", &LeaderboardEntryUI::rankText)
        .Field("scoreText", &LeaderboardEntryUI::scoreText)
        .Field("rankBoxNormal", &LeaderboardEntryUI::rankBoxNormal)
        .Field("rankBox1", &LeaderboardEntryUI::rankBox1)
        .Field("rankBox2", &LeaderboardEntryUI::rankBox2)
        .Field("rankBox3", &LeaderboardEntryUI::rankBox3)
        .Field("rewardBoxes", &LeaderboardEntryUI::rewardBoxes)
        .Field("moneyValueText", &LeaderboardEntryUI::moneyValueText);
    type.Method("OnGiftClicked", &LeaderboardEntryUI::OnGiftClicked);
}

void LeaderboardEntryUI::Start()
{
    // Places 6 to 10 (EntryRank 5 to 9) have no prize and keep their texts and pictures untouched.
    if (EntryRank < 0 || EntryRank > 4)
        return;
    moneyValue = HalloweenManager::PrizeCoins(EntryRank, HalloweenManager::PrizeMultiplier());
    const auto r = static_cast<size_t>(EntryRank);
    if (r < moneyValueText.size())
        UIManager::SetLabel(moneyValueText[r], UIManager::NumberToDisplayText(moneyValue));
    if (EntryRank == 0) {
        const ShopManager* shop = ShopManager::instance.Get();
        const ShopItem* skin = shop != nullptr ? shop->SelectFirstInactiveSkin() : nullptr;
        // A copy, so the row does not hold on to the shop's pointer; without a skin the picture
        // stays as it was.
        skinItem = skin != nullptr ? std::optional<ShopItem>(*skin) : std::nullopt;
        if (engine::Image* image = rewardSkinImage.Get(); image != nullptr && skinItem)
            image->SetSprite(skinItem->image);
    }
}

void LeaderboardEntryUI::OnGiftClicked()
{
    // A negative rank turns into a huge index here, which is why the sign is tested before r is
    // used.
    const auto r = static_cast<size_t>(EntryRank);
    if (EntryRank < 0 || r >= rewardBoxes.size() || rewardBoxes[r].Get() == nullptr)
        return;
    engine::Object& box = *rewardBoxes[r].Get();
    box.SetActive(true);
    // Grows to its own size: a scale of -1 would show the box mirrored.
    engine::Tween::Scale(box, 1.0f, kBoxSeconds).SetEase(engine::Ease::OutBack);
    // Drops the hide left from an earlier press: pressed at 0 s and again at 3 s, the box closes
    // at 8 s, not at 5 s.
    CancelInvoke("HideRewardBox");
    Invoke("HideRewardBox", kBoxShown, [this] { HideRewardBox(); });
}

void LeaderboardEntryUI::HideRewardBox()
{
    const auto r = static_cast<size_t>(EntryRank);
    if (EntryRank < 0 || r >= rewardBoxes.size())
        return;
    engine::Tween::Scale(rewardBoxes[r], 0.0f, kBoxSeconds).SetEase(engine::Ease::OutBack);
}

} // namespace game
