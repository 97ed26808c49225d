#pragma once

#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
class Object;
}

namespace game {

class BoosterSuggestion;
class GameManager;

// The live multipliers and flags that gameplay reads all the time (player speed, carry capacity, money and gem
// factors, trash generation, night, the investor, the player's zone), and the boosters: skateboard (speed), double
// stack (capacity), night and less trash. Once a second it also places booster and free-money pickups on reward
// spots, each offered for a rewarded video. A run-long service: running boosters carry over to the next
// restaurant, but no booster state is saved; only the first-offer counters and flags are.
class MetaManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<MetaManager>& type);
    static inline engine::StaticInstance<MetaManager> Instance;

    // Claims the service and keeps it across scene loads, or removes a later copy's object.
    void Awake() override;
    // Takes the first-offer flags and, once the remote values are in, starts the one-second timer.
    void Start() override;
    void OnDestroy() override;

    // Switches a booster on or off. `resetTimer` restarts its active time; `saveEvent` sends the item-consumed
    // event when switching off. None is ignored; AssistantSpeed, Money2X and FreeMoney change no state.
    void ActiveBooster(BoosterType boosterType, bool active, bool resetTimer, bool saveEvent);
    // Re-applies the booster state to a restaurant scene that has just started (its player and HUD), and lays by
    // one pickup of each kind for the scene's offers.
    void Init();
    // Takes back a pickup that has gone (timed out, taken, replaced): every handle to it reads null from now on, and
    // it waits, inactive, to be laid out for a later offer of its kind. A pickup of no kind laid by here is destroyed.
    void ReturnPickup(BoosterSuggestion& pickup);
    // The coins of a free-money pickup: the entry of the current restaurant's free-money list for its star share,
    // one entry per 5 percent.
    int CalculateFreeMoneyReward() const;
    // Ends the night booster on the next tick.
    void StartNewDay();
    // The next free-money interval starts now and no free-money pickup counts as out.
    void ResetFreeMoney();
    void Active2xMoney(bool active);
    // The smallest coin price among the scene's active buy points, leaving out free ones and those of cleaners and
    // other buildings; 2147483647 when there is none.
    int GetMinBuilderCost() const;

    // Strength of the speed and capacity boosters as factors (1.8 for 180 percent).
    float SpeedBoosterMultiplier() const;
    float CapacityBoosterMultiplier() const;
    // Seconds left of each booster.
    int SpeedBoosterRemainingTime() const;
    int CapacityBoosterRemainingTime() const;
    int NightBoosterRemainingTime() const;
    // True from switching the night booster on until it is switched off. Night mode itself lasts longer (until the
    // new day begins), so only this says whether the night's time is running.
    bool IsNightBoosterRunning() const { return isNightBoosterRunning; }

    // The templates of the pickups, each carrying a BoosterSuggestion of its type; unset: that pickup is never
    // placed.
    engine::TemplateRef freeMoneyPrefab { "FreeMoneySuggestion" };
    engine::TemplateRef speedBoosterPrefab { "SpeedBoosterSuggestion" };
    engine::TemplateRef stackBoosterPrefab { "StackBoosterSuggestion" };

    // Read and written all over the game.
    float PlayerSpeedMultiplier = 1.0f;    // Factor on the player's run speed.
    float StackMultiplier = 1.0f;          // Factor on the back stack's capacity.
    float TrashGeneratorMultiplier = 1.0f; // 2 while the less-trash booster runs.
    int Money2x = 1;                       // 2 while fever mode runs.
    int Gem2x = 1;                         // Gem factor; nothing changes it.
    bool NightMode = false;                // Night is on (also set and cleared by the night code).
    bool IsInvestorActive = false;         // The investor is in the restaurant.
    ZoneName PlayerCurrentZone = ZoneName::Zone1;
    bool IsSpeedBoosterActive = false;
    bool IsCapacityBoosterActive = false;
    bool FreeMoneyIsSuggesting = false; // A free-money pickup is out.

    // Seconds since the last offer (or since the booster was last switched), and seconds each booster has run.
    int freeMoneyIntervalTimer = 0;
    int speedBoosterIntervalTimer = 0;
    int capacityBoosterIntervalTimer = 0;
    int speedBoosterActiveTimer = 0;
    int capacityBoosterActiveTimer = 0;
    int nightBoosterActiveTimer = 0;

    // Copies of the saved first-offer flags, taken on start and cleared with them.
    bool isFreeMoneyFirstTime = true;
    bool isSpeedBoosterFirstTime = true;
    bool isCapacityBoosterFirstTime = true;

    // The offers now out; null when none is.
    engine::Ref<BoosterSuggestion> freeMoneySuggestion;
    engine::Ref<BoosterSuggestion> speedBoosterSuggestion;
    engine::Ref<BoosterSuggestion> capacityBoosterSuggestion;

    // Cleaners listen to it while enabled; nothing raises it.
    engine::Event<> AssistantSpeedBoosterEvent;

private:
    engine::Routine Timer();
    void BeginOffers();
    void Tick();
    void TickFreeMoney(const GameManager& game);
    void TickNight();
    // The skateboard and the double stack are one kind of booster: offered on a pickup after an interval, running
    // for a tuned time with a HUD countdown, raising one multiplier. A record each names what keeps them apart.
    struct TimedBooster;
    static const TimedBooster* TimedBoosterOf(BoosterType boosterType);
    void SwitchTimedBooster(const TimedBooster& booster, bool active, bool resetTimer, bool saveEvent);
    void TickTimedBooster(const TimedBooster& booster);
    // Places a speed or capacity pickup (other types place nothing); nothing at all at night.
    void SuggestBooster(BoosterType boosterType);
    // A pickup from the template on the nearest free reward spot; null when it cannot be placed.
    BoosterSuggestion* MakePickup(const engine::TemplateRef& pickupTemplate);
    void ShowSkate(bool shown) const;
    void ShowDumbbell(bool shown) const;
    void DestroyPickup(engine::Ref<BoosterSuggestion>& pickup);
    static bool OffersAllowed();

    // Pickups that have gone, kept for the next offer of their kind. They are scene objects (inactive, at the
    // scene's root) and end with the scene; a handle that reads null is skipped.
    struct PickupShelf {
        engine::TemplateRef madeWith; // The template the kept pickups are copies of.
        std::vector<engine::Ref<BoosterSuggestion>> idle;
    };
    // The shelf of a pickup template (one of the three fields above); null for any other.
    PickupShelf* ShelfOf(const engine::TemplateRef& pickupTemplate);
    PickupShelf* ShelfOf(BoosterType boosterType);
    void LayByPickups();
    PickupShelf freeMoneyShelf;
    PickupShelf speedShelf;
    PickupShelf stackShelf;

    bool isNightBoosterRunning = false;
    bool isTimerStarted = false;
    engine::RoutineHandle timer;
};

} // namespace game
