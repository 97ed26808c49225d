#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/paint/ChannelCounter.h"
#include "engine/paint/PaintLayer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Collider;
class MeshRenderer;
class Object;
class ParticleSystem;
template <typename T>
class ComponentType;
template <typename R>
class RecordType;
} // namespace engine

namespace game {

class CleanBot;
class DirtyZone;

// One dust layer laid over the floor: a mesh whose colour alpha shows the dust and whose paint grid the floor
// washer clears. The grid covers sizeX x sizeZ centred on the layer mesh's object.
struct DustyFloor final {
    static void Describe(engine::RecordType<DustyFloor>& type);

    engine::Ref<DirtyZone> dirtyZone;                   // When set and done, the layer becomes active; may be null.
    engine::Ref<engine::MeshRenderer> dustyFloorRenderer; // The layer mesh.
    bool isActive = false;                              // The layer takes part (or its dirty zone is done).
    float sizeX = 10.0f;                                // World units of the paint grid along x.
    float sizeZ = 10.0f;                                // World units of the paint grid along z.
    float cellsPerUnit = 2.0f;                          // Paint grid resolution.
};

// The dusty floor of a restaurant scene. While the restaurant is open, dust gathers once a second; when it is full
// the floor turns dirty: no customers are seated, the dust alerts show and the camera visits the clean bot's
// station. The player cleans it by carrying the clean bot as a floor washer over the dust layers (a hand cleaning,
// done once the layers' average dust falls below one half), or lets the clean bot run. Saved per restaurant:
// "{0}_DustAmount" (dust 0..1) and "{0}_BotTut" (floor cleaned once); game-wide "FirstDustyFloor".
class DustyFloorManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<DustyFloorManager>& type);
    static inline engine::StaticInstance<DustyFloorManager> Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // The clean bot's station: the player walking in takes the washer (first dusty floor) or gets the panel.
    void OnTriggerEnter(engine::Collider& other) override;

    // True until the player has finished a hand cleaning of a dusty floor anywhere in the game (saved
    // "FirstDustyFloor", 1 while absent).
    static bool FirstDustyFloor();
    static void SetFirstDustyFloor(bool value);

    // Dust added per second: 1 / the remote interval at the run's dust count (clamped to the list); 0 when the
    // list is empty or the interval is not positive, so a broken remote value never fills the floor at once.
    static float DustAmount();
    float CurrentDustProgress() const { return currentDustProgress; }
    float DustyFloorAmount() const;
    bool BotTutDone() const;
    int ActiveDustyFloorCount() const { return activeDustyFloorCount; }
    // The paint grid of a layer (by list index) and its dust counter; null past the list.
    engine::PaintLayer* PaintableTexture(size_t index) const;
    const engine::ChannelCounter* ChannelCounter(size_t index) const;

    void InitDust();
    void IncreaseDust();
    void CheckDustProgress();
    void ActiveDustStep();
    void OnActiveManually();
    void GiveWashingMashineToPlayer();
    void TakeWashingMachineFromPlayer();
    void CleanFloor(bool isManuallyCleaned);
    // The average share of the active layers' dust still left; 0 with no active layer.
    float GetDustAmount() const;
    void StoreState();
    void ZoomOnCleanBot();
    // The day clock's end holds the dust back: above 0.8 the dust becomes 0.8 (saved, not redrawn).
    void DelayProgress();
    // The opening clean-up starts the restaurant with a clean floor (saved, not redrawn).
    void ResetDustProgress();

    // The clean bot's run: the dust fades, customers are seated again after 3 s, no dust gathers until the run of
    // AIActiveTime seconds is over. resetTime stamps the start ("{0}_AITime", Unix seconds); a restored run keeps it.
    void OnActiveAI(bool resetTime);
    void UnlockCustomersQ();
    // Once a second: counts the run and ends it past AIActiveTime.
    void CheckAIStatus();
    // Continues a run whose saved start lies less than AIActiveTime ago. A start later than the clock (the clock
    // was set back) counts as just begun and gives a full run; the saved start is kept.
    void RestoreAIRun();
    static int AIActiveTime();
    int64_t AIActiveTimestamp() const;
    int AIActiveCounter() const { return aiActiveCounter; }

    bool FloorIsDirty = false; // True while the floor counts as dusty.
    bool isAIActive = false;   // True while the clean bot runs by itself.

    std::vector<DustyFloor> dustyFloors;                  // Every dust layer of the restaurant.
    engine::Ref<engine::ParticleSystem> cleanVFX;         // Played when a hand cleaning completes; may be null.
    engine::Ref<engine::Object> washingMachine;           // The clean bot's body, carried as the floor washer.
    engine::Ref<engine::Object> wahingMachineCollider;    // Shown while the bot runs or the washer is carried.
    engine::Ref<engine::Object> washingMachineParent;     // The washer's home; hidden until the first dusty floor.
    engine::Ref<engine::Collider> playerCollider;         // The station's trigger volume on this object.
    engine::Ref<engine::Object> guideArrow;               // Arrow to the station; may be null.
    engine::Ref<CleanBot> cleanBot;                       // The clean bot; may be null.
    engine::Ref<engine::Object> PlayerPosSign;            // Station marker, shown while the washer is home; may be null.
    engine::Ref<engine::Object> upgradeUI;                // The bot's upgrade point display; may be null.
    engine::Ref<engine::Object> dirtySign;                // World sign shown while the floor is dirty; may be null.

private:
    [[nodiscard]] engine::Routine ProcessDustyFloor();
    [[nodiscard]] engine::Routine ActiveDustStepAfterInvestor();
    [[nodiscard]] engine::Routine CheckCleaning();
    [[nodiscard]] engine::Routine FadeoutFloor();
    void SaveDust();
    void ShowDustAlerts(bool show);
    std::string Key(std::string_view suffix) const;
    std::string dustAmountKey; // Key("_DustAmount"), kept for the frequent saves.

    std::vector<std::unique_ptr<engine::PaintLayer>> paintableTextures; // One per dust layer, made in Awake.
    std::vector<std::unique_ptr<engine::ChannelCounter>> channelCounters;
    float currentDustProgress = 0.0f;
    int activeDustyFloorCount = 0;
    int aiActiveCounter = 0;
    bool shouldCheckDustProgress = true;
};

} // namespace game
