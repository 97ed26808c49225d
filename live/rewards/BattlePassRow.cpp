/*
 * Fills one level's three reward cells, keeps their buttons and marks up to date, and pays a
 * reward when its button is clicked. The tiers share one code path: TierOf turns a tier number
 * into pointers to that tier's own members, and Init, UpdateUI and Claim work through them. Init
 * has to run first, because it sets the level and the reward types that Claim switches on. What
 * has been taken is kept in the saves and not in the row, so Claim writes it there and UpdateUI
 * reads it back.
 */
#include "live/rewards/BattlePassRow.h"

#include <string>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/LocalizationManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/RemoteConfigManager.h"
#include "core/UIManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "live/rewards/BattlePassPanel.h"
#include "live/shop/ShopManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BattlePassRow);

namespace {

constexpr int kFlyingIcons = 10;

using UserType = LevelSystem::UserType;

// Without saves the player counts as level 1, so the first row is reached and the higher ones are
// not.
int CurrentPlayerLevel()
{
    const PlayerPrefsManager* saves = PlayerPrefsManager::Instance.Get();
    return saves != nullptr ? saves->PlayerLevel() : 1;
}

// The tier's reward of that level; a level the list does not cover has an empty reward.
LevelSystem::Reward RewardOf(UserType tier, int level)
{
    const RemoteConfigManager* tuning = RemoteConfigManager::Instance.Get();
    const LevelSystem* system = tuning != nullptr ? tuning->CurrentAreaLevelSystem() : nullptr;
    if (system == nullptr || level < 1)
        return {};
    const std::vector<LevelSystem::Reward>& rewards = system->Rewards(tier);
    // Levels start at 1 and the list at 0: in a list of four, level 4 reads index 3 and level 5
    // gets the empty reward. The check matters because the panel counts its rows from the XP
    // table, whose length is separate from this list's.
    if (static_cast<size_t>(level) > rewards.size())
        return {};
    return rewards[static_cast<size_t>(level - 1)];
}

bool IsTaken(UserType tier, int level)
{
    const PlayerPrefsManager* saves = PlayerPrefsManager::Instance.Get();
    if (saves == nullptr)
        return false;
    switch (tier) {
    case UserType::Free:
        return saves->GetBattlePassFreeRewardGot(level);
    case UserType::Manager:
        return saves->GetBattlePassManagerRewardGot(level);
    case UserType::CEO:
        return saves->GetBattlePassCeoRewardGot(level);
    }
    // Reached only by a value outside the three tiers; each case above returns.
    return false;
}

void SetTaken(UserType tier, int level)
{
    PlayerPrefsManager* saves = PlayerPrefsManager::Instance.Get();
    if (saves == nullptr)
        return;
    switch (tier) {
    case UserType::Free:
        saves->SetBattlePassFreeRewardGot(level);
        break;
    case UserType::Manager:
        saves->SetBattlePassManagerRewardGot(level);
        break;
    case UserType::CEO:
        saves->SetBattlePassCeoRewardGot(level);
        break;
    }
}

const ShopItem* RewardSkin(int skinID)
{
    const ShopManager* shop = ShopManager::instance.Get();
    return shop != nullptr ? shop->SkinAt(skinID) : nullptr;
}

void SetShown(engine::Object* object, bool shown)
{
    if (object != nullptr)
        object->SetActive(shown);
}

// Gives SetShown the whole object of a button, so hiding it hides more than the component. Null
// passes through both helpers, which lets callers skip the check.
engine::Object* ObjectOf(engine::Component* component)
{
    return component != nullptr ? &component->GetObject() : nullptr;
}

} // namespace

// What the three cells of a row share: the tier and its own type, texts, buttons and marks.
struct BattlePassRow::Tier final {
    UserType userType;
    // Pointers into the row rather than copies, so a write through them changes the row itself. A
    // Tier is made for use within one call and must not outlive its row.
    RewardType* rewardType;
    engine::Ref<engine::Text>* amount;
    engine::Ref<engine::Image>* icon;
    engine::Ref<engine::Button>* button;
    engine::Ref<engine::Object>* takenMark;
};

void BattlePassRow::Describe(engine::ComponentType<BattlePassRow>& type)
{
    type.Field("txtLevel", &BattlePassRow::txtLevel)
        .Field("txtFreeAmount", &BattlePassRow::txtFreeAmount)
        .Field("txtManagerAmount", &BattlePassRow::txtManagerAmount)
        .Field("txtCeoAmount", &BattlePassRow::txtCeoAmount)
        .Field("imgLevelFrame", &BattlePassRow::imgLevelFrame)
        .Field("imgLevelBar", &BattlePassRow::imgLevelBar)
        .Field("imgFreeIcon", &BattlePassRow::imgFreeIcon)
        .Field("imgManagerIcon", &BattlePassRow::imgManagerIcon)
        .Field("imgCeoIcon", &BattlePassRow::imgCeoIcon)
        .Field("btnGetFree", &BattlePassRow::btnGetFree)
        .Field("btnGetManager", &BattlePassRow::btnGetManager)
        .Field("btnGetCeo", &BattlePassRow::btnGetCeo)
        .Field("imgFreeButtonInactive", &BattlePassRow::imgFreeButtonInactive)
        .Field("imgManagerButtonInactive", &BattlePassRow::imgManagerButtonInactive)
        .Field("imgCeoButtonInactive", &BattlePassRow::imgCeoButtonInactive)
        .Field("moneySprite", &BattlePassRow::moneySprite)
        .Field("skipitSprite", &BattlePassRow::skipitSprite)
        .Field("activeLevelColor", &BattlePassRow::activeLevelColor);
    type.Method("OnGetFreeButtonClicked", &BattlePassRow::OnGetFreeButtonClicked)
        .Method("OnGetManagerButtonClicked", &BattlePassRow::OnGetManagerButtonClicked)
        .Method("OnGetCeoButtonClicked", &BattlePassRow::OnGetCeoButtonClicked)
        .Method("UpdateUI", &BattlePassRow::UpdateUI);
}

// The loops over the tiers count from 0 to kUserTypeCount - 1, so the UserType values must run
// from 0 without gaps for each tier to be visited. A number that matches neither Manager nor CEO
// gives the free tier.
BattlePassRow::Tier BattlePassRow::TierOf(int tier)
{
    switch (static_cast<UserType>(tier)) {
    case UserType::Manager:
        return { UserType::Manager, &managerRewardType, &txtManagerAmount, &imgManagerIcon, &btnGetManager,
            &imgManagerButtonInactive };
    case UserType::CEO:
        return { UserType::CEO, &ceoRewardType, &txtCeoAmount, &imgCeoIcon, &btnGetCeo, &imgCeoButtonInactive };
    case UserType::Free:
        break;
    }
    return { UserType::Free, &freeRewardType, &txtFreeAmount, &imgFreeIcon, &btnGetFree, &imgFreeButtonInactive };
}

BattlePassPanel* BattlePassRow::GetBattlePassPanel() const
{
    return battlePassPanel.Get();
}

void BattlePassRow::Init(int playerLevel, BattlePassPanel* btPanel)
{
    level = playerLevel;
    battlePassPanel = engine::Ref<BattlePassPanel>(btPanel);
    UIManager::SetLabel(txtLevel, std::to_string(level));
    for (int t = 0; t < LevelSystem::kUserTypeCount; ++t) {
        const Tier tier = TierOf(t);
        const LevelSystem::Reward reward = RewardOf(tier.userType, level);
        engine::Image* icon = tier.icon->Get();
        // The order of these checks decides what is paid as well as what is shown, since Claim
        // follows the stored type. A reward with 500 coins and a skin becomes a Money reward: the
        // 500 coins are paid and the skin is not given.
        if (reward.moneyAmount > 0) {
            *tier.rewardType = RewardType::Money;
            if (icon != nullptr)
                icon->SetSprite(moneySprite);
            UIManager::SetLabel(*tier.amount, UIManager::NumberToDisplayText(reward.moneyAmount));
        } else if (reward.skipItAmount > 0) {
            *tier.rewardType = RewardType::Skipit;
            if (icon != nullptr)
                icon->SetSprite(skipitSprite);
            UIManager::SetLabel(*tier.amount, UIManager::NumberToDisplayText(reward.skipItAmount));
        } else if (reward.skinID > 0) {
            *tier.rewardType = RewardType::Skin;
            const ShopItem* skin = RewardSkin(reward.skinID);
            // If the skin is not found or has no image, the template's icon stays, while the type
            // and the label are still set.
            if (icon != nullptr && skin != nullptr && !skin->image.empty())
                icon->SetSprite(skin->image);
            const LocalizationManager* texts = LocalizationManager::Instance.Get();
            UIManager::SetLabel(*tier.amount, texts != nullptr ? texts->GetValue("Skin") : std::string());
        } else {
            *tier.rewardType = RewardType::Money;
        }
    }
    UpdateUI();
}

void BattlePassRow::UpdateUI()
{
    // At player level 3, rows 1 to 3 pass this check and row 4 stops here. Such a row only hides
    // its buttons; its tint and taken marks stay as they were.
    if (CurrentPlayerLevel() < level) {
        for (int t = 0; t < LevelSystem::kUserTypeCount; ++t)
            SetShown(ObjectOf(TierOf(t).button->Get()), false);
        return;
    }
    if (engine::Image* frame = imgLevelFrame.Get())
        frame->SetColor(activeLevelColor);
    if (engine::Image* bar = imgLevelBar.Get())
        bar->SetColor(activeLevelColor);
    for (int t = 0; t < LevelSystem::kUserTypeCount; ++t) {
        const Tier tier = TierOf(t);
        // The button and the mark are driven by the same flag in opposite directions, so a reached
        // cell never shows both.
        const bool taken = IsTaken(tier.userType, level);
        SetShown(ObjectOf(tier.button->Get()), !taken);
        SetShown(tier.takenMark->Get(), taken);
    }
}

void BattlePassRow::OnGetFreeButtonClicked()
{
    Claim(static_cast<int>(UserType::Free));
}

void BattlePassRow::OnGetManagerButtonClicked()
{
    Claim(static_cast<int>(UserType::Manager));
}

void BattlePassRow::OnGetCeoButtonClicked()
{
    Claim(static_cast<int>(UserType::CEO));
}

void BattlePassRow::Claim(int tierIndex)
{
    const Tier tier = TierOf(tierIndex);
    // Checked again here although UpdateUI hides the button in both cases, so a repeated click or
    // a call by another route does not pay a saved reward twice.
    if (CurrentPlayerLevel() < level || IsTaken(tier.userType, level))
        return;
    // The amounts are read from the table again, while the kind of reward is the one Init stored.
    // The two agree as long as the table is the one the row was filled from.
    const LevelSystem::Reward reward = RewardOf(tier.userType, level);
    // The panel only supplies the icon the effect flies to. Without a panel an empty reference is
    // passed, and the amount stays the same.
    const BattlePassPanel* panel = battlePassPanel.Get();
    GameManager* game = GameManager::Instance.Get();
    switch (*tier.rewardType) {
    case RewardType::Skin: {
        // A skin the shop does not list stays untaken rather than being marked as given.
        const ShopItem* skin = RewardSkin(reward.skinID);
        if (skin == nullptr)
            return;
        skin->SetIsUnlocked(true);
        skin->SetIsActive(true);
        if (AudioManager* audio = AudioManager::Instance.Get())
            audio->PlaySFX(audio->coin);
        break;
    }
    case RewardType::Skipit:
        if (game != nullptr)
            game->AddToSkipItWithUIEffect(reward.skipItAmount,
                panel != nullptr ? panel->imgSkipitIcon : engine::Ref<engine::Image>(), kFlyingIcons);
        break;
    case RewardType::Money:
        // Money is also the type of a cell with no reward, hence the check on the amount. Nothing
        // is added then, but the cell is still marked as taken below.
        if (game != nullptr && reward.moneyAmount > 0)
            game->AddToCoinWithUIEffect(reward.moneyAmount,
                panel != nullptr ? panel->imgMoneyIcon : engine::Ref<engine::Image>(), kFlyingIcons);
        break;
    }
    // Saved before the refresh, because UpdateUI reads the flag back to swap the button for the
    // mark. The early returns above skip both steps.
    SetTaken(tier.userType, level);
    UpdateUI();
}

} // namespace game
