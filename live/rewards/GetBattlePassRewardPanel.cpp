/*
 * Mirrors the first row of the reward track and passes its one press on to that row. It pays
 * nothing itself: the row's own button handler does the claiming, and this object is then
 * destroyed. Both the filling and the press find the row through FirstRow.
 */
#include "live/rewards/GetBattlePassRewardPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "live/rewards/BattlePassPanel.h"
#include "live/rewards/BattlePassRow.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GetBattlePassRewardPanel);

namespace {

BattlePassRow* FirstRow(const engine::Ref<BattlePassPanel>& panel)
{
    // Gives null for a missing track, an empty list or a dead first entry, so callers need a
    // single check.
    const BattlePassPanel* track = panel.Get();
    if (track == nullptr || track->BattlePassRows().empty())
        return nullptr;
    return track->BattlePassRows().front().Get();
}

} // namespace

void GetBattlePassRewardPanel::Describe(engine::ComponentType<GetBattlePassRewardPanel>& type)
{
    type.Field("imgFreeIcon", &GetBattlePassRewardPanel::imgFreeIcon)
        .Field("txtFreeAmount", &GetBattlePassRewardPanel::txtFreeAmount)
        .Field("btPanel", &GetBattlePassRewardPanel::btPanel);
    type.Method("OnGetClicked", &GetBattlePassRewardPanel::OnGetClicked);
}

void GetBattlePassRewardPanel::OnEnable()
{
    if (isFilled)
        return;
    const BattlePassRow* row = FirstRow(btPanel);
    if (row == nullptr)
        return;
    // Set only once a row was found. A showing that comes before the track has rows leaves it
    // false, and the next showing tries again.
    isFilled = true;
    const engine::Image* rowIcon = row->imgFreeIcon.Get();
    if (engine::Image* icon = imgFreeIcon.Get(); icon != nullptr && rowIcon != nullptr)
        icon->SetSprite(rowIcon->Sprite());
    const engine::Text* rowAmount = row->txtFreeAmount.Get();
    if (engine::Text* amount = txtFreeAmount.Get(); amount != nullptr && rowAmount != nullptr)
        amount->SetText(rowAmount->GetText());
}

void GetBattlePassRewardPanel::OnGetClicked()
{
    if (BattlePassRow* row = FirstRow(btPanel))
        row->OnGetFreeButtonClicked();
    // The hint goes even when no row was found to claim from.
    GetWorld().Destroy(GetObject());
}

} // namespace game
