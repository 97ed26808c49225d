#pragma once

#include <vector>

#include "core/GameTypes.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"
#include "floor/stacks/CarrierInterfaces.h"

namespace engine {
class Collider;
class Object;
} // namespace engine

namespace game {

class TrashBinManager;
class UpgradeManager;

// The trash column on the player's back, and the player's tool modes (vacuum, washing, cleaning) that other parts
// switch and read. Tables hand it pieces while it has room; standing in a bin's volume it hands one piece per
// 0.04 s into the bin while the bin is not full, and each piece pays the player's profit into the coin wallet:
// profit x the worn skin's profit factor, x 1.5 for a VIP piece. So with profit 4 and a skin factor of 1.25 a VIP
// piece pays 7.5 coins. The wallet is not saved per piece; its next save writes the income.
//
// Capacity is skin bonus + trunc(booster factor x stack count): 5 pieces, factor 1.5 and a bonus of 2 give 9. A
// capacity that drops below what is carried (a booster ends) drops nothing; the givers just stop.
class StackManager final : public engine::Singleton<StackManager>, public ITrashTaker, public IWorker {
public:
    static void Describe(engine::ComponentType<StackManager>& type);

    // Pieces binned per income analytics event.
    static constexpr int MaxTrashForResourceEvent = 100;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    int GetCapacity() const override;
    int GetCurrentStackCount() const override;
    // Pushes the piece; it jumps onto the column (0.2 s, 0.2 s longer per 20 pieces carried). Before the
    // restaurant's first clean-up is done the piece is destroyed instead.
    void TakeTrash(Trash& trash, GiverType giver) override;
    float GetWashingTime() const override;

    // A money pile's piece flies up, then into the column, and pays its value in that currency when it lands.
    void TakeMoney(engine::Object& obj, int moneyValue, CurrencyType currencyType);
    // Collectable money: coins + value with one flying icon; the wallet is saved.
    void TakeCollectableMoney(engine::Object& obj, int value);
    // Puts the vacuum hose on the player (true) or back at its stand, hidden (false).
    void EnableVaccumCleaner(bool active);
    // The player walks out of a dirty zone: the hose goes back to its stand and stays visible.
    void TakeVacuum();
    // Stops the bin hand-over, forgets every piece and destroys every child of the column.
    void ClearStack();
    void ActiveCollider(bool active);

    // The stack's own tool flags; their owners switch them.
    bool IsVacuumEnabled = false;  // The vacuum hose is on the player.
    bool IsWashingEnabled = false; // The player holds a washing tool.
    // The player is cleaning with a tool (vacuum, washing machine, soap or dry machine); no booster or free-money
    // pickup is offered meanwhile.
    bool InCleaningMode = false;

    engine::Ref<engine::Object> stackParent;            // Parent of the carried pieces: the column's own object.
    float stackCellSize = 0.2f;                         // Height of one piece in the column.
    engine::Ref<engine::Object> maxBox;                 // "Full" sign; shown exactly at capacity. May be null.
    engine::Ref<UpgradeManager> upgradeManager;         // The player's levels and stats. May be null: base stats.
    engine::Ref<engine::Collider> magnet;               // The vacuum's magnet volume. May be null.
    engine::Ref<engine::Object> vacuumParent;           // Mount point of the hose on the player. May be null.
    engine::Ref<engine::Object> vacuumObi;              // The vacuum hose. May be null.
    engine::Ref<engine::Object> vacuumObject;           // The vacuum nozzle. May be null.
    engine::Ref<engine::Object> washingMachineParent;   // Mount point of the floor-washing machine. May be null.
    engine::Ref<engine::Object> vacuumObiOriginalParent; // Where the hose hangs when not held; dirty zones set it.

    TrashLevel collectingLevel = TrashLevel::Level1; // Reset whenever the vacuum is switched; not read.

    // Pieces binned since the last analytics event and since the last mission report.
    int TrashCount() const { return trashCount; }
    int TrashCountForQuest() const { return trashCountForQuest; }

private:
    engine::Routine GiveTrash();
    engine::Object& ColumnParent() const;
    float CarriedProfit() const;
    const UpgradeManager* Upgrades() const;

    std::vector<engine::Ref<Trash>> trashStack; // Top = last taken.
    engine::Ref<TrashBinManager> trashBin;
    engine::Ref<engine::Collider> stackCollider;
    engine::Ref<Trash> trash; // The piece handed over last.
    int trashCount = 0;
    int trashCountForQuest = 0;
};

} // namespace game
