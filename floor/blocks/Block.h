#pragma once

#include <string>

#include "core/GameTypes.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/scene/BindingList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "floor/blocks/IBlock.h"

namespace engine {
class Object;
}

namespace game {

class Builder;
class DecorationHandler;
class Station;
class TrashGenerator;

// One buyable position of a restaurant: a table, a worker post, a zone, a machine, a toilet or a decoration spot.
// It is in one of three states, kept by two saved flags under the object's name, so block names are unique across
// every restaurant scene:
//   covered  (no flag)                  the pre-builder (a trash pile) shows;
//   on sale  ("Builder_<name>_Unlocked") its buy point shows;
//   bought   ("Building_<name>_Unlocked") its building shows, whatever the other flag says.
// Nothing returns a block to an earlier state. Buying it plays the opening effects, adds its stars to the
// restaurant, saves the flag, shows the buy points that follow it (the block registry decides which), recounts the
// seats and, when that completes its group, offers the group's decoration once.
class Block final : public engine::Component, public IBlock {
public:
    using Type = BlockType;

    static void Describe(engine::ComponentType<Block>& type);

    void Awake() override;
    // Each activation, the first included: saves the from-scratch flags and shows the saved state.
    void OnEnable() override;

    // The saved flags.
    bool IsBuildingUnlocked() const;
    void SetIsBuildingUnlocked(bool value);
    bool IsBuilderUnlocked() const;
    void SetIsBuilderUnlocked(bool value);

    // Shows the state that the saved flags give. With newBlock (the buy point has just been made available) it also
    // raises onBuilderUnlocked, reports an ad buy point as offered, and may queue a camera visit.
    void InitBlock(bool newBlock);
    // Makes the buy point available: saves the flag and redraws, after unlockBuilderDelay seconds when newBlock is
    // set and the delay positive. Calling it on an available buy point redraws again.
    void UnlockBuilder(bool newBlock);
    // The purchase (IBlock): also run by the developer's unlock-all and the tutorial.
    void UnlockBuilding() override;
    // Adds the buy point to the camera's tour (a delayed call "CameraZoom").
    void CameraZoom();
    void ResetAccessCount() { accessCount = 0; }

    // Derived state.
    Station* GetStation() const;
    TrashGenerator* GetTrashGenerator() const;
    // The buy point: the Builder of the buy point object, else of the block's object or its children.
    Builder* BuilderObject() const;
    DecorationHandler* GetDecorationHandler() const;
    // The seats of the block's station; 0 without a station.
    int CustomerCapacity() const;
    bool HasNoTrash() const;
    // No trash and washed; a block without a trash generator is always clean.
    bool IsClean() const;
    bool IsAccessable() const { return accessCount < customerMaxAccessCount; }

    // Run-time marks of customers and cleaners (never saved).
    bool IsBusy = false;     // A customer sits here.
    bool IsTargeted = false; // Customers have been sent here.
    bool isAssistantTargeted = false;
    int accessCount = 0;     // Toilet uses since the last cleaning.

    // Raised after a purchase, before onBuildingUnlocked (the cashier, cleaner and machine posts listen).
    engine::Event<> UnlockBuildingEvent;

    // Scene fields.
    std::string blockName;                        // Sent with the "OpenPosition" analytics event.
    ZoneName zoneName = ZoneName::Zone1;
    BlockGroupName groupName = BlockGroupName::None; // Decoration set and trash factor.
    Type blockType = Type::None;                  // Selects the stars the level system grants.
    int sortID2 = 1000;                           // Order within the zone; -1 keeps it out of the allotment.
    engine::Ref<engine::Object> preBuilder;       // Shown while the buy point is not available; may be null.
    engine::Ref<engine::Object> builder;          // The buy point's object; may be null.
    engine::Ref<engine::Object> building;         // The bought building; may be null.
    engine::Ref<TrashGenerator> trashGenerator;   // May be null.
    bool visibleFromScrach = false;               // The buy point is available from the start.
    bool unlockedFromScrach = false;              // The building is bought from the start.
    bool zoomOnVisible = false;                   // The camera visits the buy point when it first shows.
    bool scaleUpOnCreate = true;                  // The building grows from zero size when shown.
    engine::Ref<engine::Object> parent;           // The block whose purchase shows this buy point; may be null.
    bool openByParent = false;                    // Shown after the parent's purchase even with limited builders.
    bool isRelaxPosition = false;                 // Customers sit here; only these count as seats.
    bool isToilet = false;
    bool effectiveInGameProgress = true;          // Buying it grants stars.
    int customerMaxAccessCount = 1;               // Toilet uses before it needs cleaning.
    int starRewardCount = 1;                      // Stars when the level system gives none for the type.
    float unlockBuilderDelay = 0.0f;              // Seconds before a newly allowed buy point shows.
    bool assistantSelectable = true;              // Cleaner workers may choose it.
    FoodType foodType = FoodType::Burger;         // The customer line it seats.
    bool isVIPTable = false;
    bool playSfxOnOpen = true;
    bool autoUnlockNextBuilders = true;           // Run the limited-builder allotment after its purchase.
    engine::Ref<engine::Object> nightCleanIndicator; // Used by the night cleaning; may be null.
    engine::BindingList onBuildingUnlocked;       // Scene calls after a purchase.
    engine::BindingList onBuilderUnlocked;        // Scene calls when the buy point is newly made available.

private:
    mutable std::string buildingKey; // "Building_<name>_Unlocked", read on every seat check.
    mutable std::string builderKey;  // "Builder_<name>_Unlocked", read as customers are served.
    engine::Routine DelayedUnlockBuilder();

    engine::Ref<DecorationHandler> decorationHandler;
    engine::Vec3 buildingOriginalScale { 1, 1, 1 };
    bool isZoomed = false;
};

} // namespace game
