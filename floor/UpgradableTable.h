#pragma once

#include "engine/scene/Component.h"

namespace game {

// A VIP table that the player upgrades in levels (saved under the table's parent object's name + "_VipTLvl",
// from 1). Each washing of it pays the customer profit × its level: the player's wash the whole amount, a
// cleaner's wash a fifth. With profit 8 at level 2 the player earns 16 coins a wash, a cleaner 3.2.
// FIXME: only the level and the payout exist so far; the level variants, the upgrade panel and its prices come
// with the VIP-table work.
class UpgradableTable final : public engine::Component {
public:
    static void Describe(engine::ComponentType<UpgradableTable>& type);

    // The saved level, 1 while absent.
    int Level() const;
    void SetLevel(int value);
    // Pays one washing: coins, an income label, a resource-flow event "PlayerCleanVIPTable", the wallet saved.
    void GenerateMoney(bool isMainPlayer);
};

} // namespace game
