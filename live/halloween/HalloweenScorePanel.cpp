/*
 * Draws the leaderboard each time the panel is enabled. OnEnable first has the manager bring the
 * player's row up to date, then Rebuild throws the old rows away and makes one per entry in the
 * manager's order, so a row's index is its place.
 */
#include "live/halloween/HalloweenScorePanel.h"

#include <cmath>
#include <string>

#include "core/UIManager.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "live/halloween/HalloweenManager.h"
#include "live/halloween/LeaderboardEntryUI.h"
#include "live/shop/ShopManager.h"
#include "live/ShownObjects.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HalloweenScorePanel);

namespace {

constexpr float kRowHeight = 70.0f;

void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite)
{
    if (engine::Image* i = image.Get())
        i->SetSprite(sprite);
}

} // namespace

void HalloweenScorePanel::Describe(engine::ComponentType<HalloweenScorePanel>& type)
{
    type.Field("leaderboardEntryPrefab", &HalloweenScorePanel::leaderboardEntryPrefab)
        .Field("entryContainer", &HalloweenScorePanel::entryContainer)
        .Field("playerEntryBGColor", &HalloweenScorePanel::playerEntryBGColor)
        .Field("giftSprites", &HalloweenScorePanel::giftSprites)
        .Field("eventTimer", &HalloweenScorePanel::eventTimer);
}

void HalloweenScorePanel::OnEnable()
{
    HalloweenManager* halloween = HalloweenManager::Instance.Get();
    if (halloween == nullptr)
        return;
    // Must come before Rebuild, which only reads the entries: otherwise points won since the last
    // sort would be missing.
    halloween->RecalculatePlayerScore();
    Rebuild();
    // Written once per opening; the text does not count down while the panel stays open.
    UIManager::SetLabel(eventTimer, halloween->TimerStr());
    ShowObject(halloween->hintImage.Get(), false);
}

void HalloweenScorePanel::Rebuild()
{
    engine::Object* container = entryContainer.Get();
    const HalloweenManager* halloween = HalloweenManager::Instance.Get();
    if (container == nullptr || halloween == nullptr || !leaderboardEntryPrefab.IsSet())
        return;
    // Without this every opening would add another full set of rows below the container.
    container->DestroyChildren();
    const ShopManager* shop = ShopManager::instance.Get();
    const std::vector<LeaderboardEntry>& entries = halloween->LeaderboardEntries();
    for (size_t i = 0; i < entries.size(); ++i) {
        const LeaderboardEntry& entry = entries[i];
        engine::Object* row = engine::Instantiate(GetWorld(), leaderboardEntryPrefab, container);
        LeaderboardEntryUI* view = row != nullptr ? row->GetComponent<LeaderboardEntryUI>() : nullptr;
        if (view == nullptr)
            continue;
        row->SetName("Row" + std::to_string(i + 1));
        if (engine::UIRect* rect = row->GetComponent<engine::UIRect>())
            rect->SetAnchoredPosition({ 0.0f, -kRowHeight * static_cast<float>(i) });
        UIManager::SetLabel(view->rankText, std::to_string(i + 1));
        // Skins are drawn again at each rebuild, so a bot's picture is not fixed. The test for an
        // empty list keeps the index below valid.
        if (shop != nullptr && !shop->skins.empty()) {
            const int pick = engine::Random::Range(0, static_cast<int>(shop->skins.size()));
            SetSprite(view->skinImage, shop->skins[static_cast<size_t>(pick)].image);
        }
        UIManager::SetLabel(view->playerName, entry.playerName);
        // Bot scores have fractions: 3.6 is shown as 3 and still stands above a player with 3, so
        // neighbouring rows can show the same number.
        UIManager::SetLabel(view->scoreText, std::to_string(static_cast<long long>(std::floor(entry.score))));
        ShowObject(ObjectOf(view->giftImage), i < 5);
        view->EntryRank = static_cast<int>(i);
        // The first three rows swap the normal rank box for their own and take a gift sprite. Rows
        // 4 and 5 show the gift with the prefab's sprite.
        if (i < 3) {
            ShowObject(view->rankBoxNormal.Get(), false);
            ShowObject((i == 0 ? view->rankBox1 : i == 1 ? view->rankBox2 : view->rankBox3).Get(), true);
            if (i < giftSprites.size())
                SetSprite(view->giftImage, giftSprites[i]);
        }
        // Comes after the general filling, as it replaces the player's empty name and the random
        // skin. With no skin selected, the random one stays.
        if (entry.isPlayer) {
            UIManager::SetLabel(view->playerName, "You");
            if (engine::Image* back = view->entryBG.Get())
                back->SetColor(playerEntryBGColor);
            const ShopItem* worn = shop != nullptr ? shop->SelectedSkinItem() : nullptr;
            if (worn != nullptr)
                SetSprite(view->skinImage, worn->image);
        }
    }
}

} // namespace game
