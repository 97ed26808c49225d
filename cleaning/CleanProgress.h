#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/paint/ChannelCounter.h"
#include "engine/paint/PaintLayer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
class Image;
class Object;
class ParticleSystem;
class Rigidbody;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

class Block;
class TrashBuilder;

// The opening clean-up of a restaurant the player reaches for the first time. It stays boarded up with trash strewn
// over the floor, its cash desk and first area hidden, and the player holds the vacuum from the start. The progress
// bar shows fillMultiplier - pieces left / pieces strewn; as it advances, coins burst out of the player now and then.
// Past 0.9 (9 of 100 pieces left; 10 is not enough) the mess goes with a star effect, the coins fly to the player,
// the wallet is topped up to cleanReward (150 coins become 200; 500 stay 500) and saved, and the camera flies to the
// first area, where the boards are knocked away and the restaurant opens: its first buy point shows and the player
// walks again. A scene may also ask for its red carpet to be soaped (above 95 % blue) and dried (below 10 % dirt)
// before it opens.
//
// The only saved state is the restaurant's opening flag, zone 1 of its dirty-zone flags, written when the clean-up
// completes (unless makeCurrentAreaDirtyDone is off); an unfinished clean-up starts again at the next load. A scene
// with isCleand set counts as opened for this visit only, without writing the flag. A clean-up with nothing to
// strew (trashCount 0 or less) is clean at once.
class CleanProgress final : public engine::Component {
public:
    static void Describe(engine::ComponentType<CleanProgress>& type);
    // The first copy; a later copy stays alive without it.
    static inline engine::StaticInstance<CleanProgress> Instance;
    static constexpr float kDoneAbove = 0.9f;
    static constexpr float kSoapedAbove = 0.95f;
    static constexpr float kDriedBelow = 0.1f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // fillMultiplier - pieces left / pieces strewn; fillMultiplier when nothing was to be strewn.
    float BarFill() const;
    // One coin piece jumps out of the player and flies to it.
    void GenerateMoney();
    // The camera has arrived at the first area: the boards go and the restaurant opens.
    void OpenRestaurantEffect();
    // Every board falls over with a push.
    void WoodForce();
    bool IsDone() const { return isDone; }
    bool IsTrashCollected() const { return isTrashCollected; }
    bool IsSoapingDone() const { return isSoapingDone; }
    bool IsRedCarpetWashingDone() const { return isRedCarpetWashingDone; }
    bool IsOpened() const { return isOpened; }
    // The red carpet's paint grid (blue: soap, alpha: dirt); null without a carpet.
    engine::PaintLayer* RedCarpetTexture() const { return redCarpetTexture.get(); }

    int cleanReward = 200;                          // The wallet is raised to at least this many coins at the end.
    engine::Ref<engine::Image> cleanProgressImage;  // The progress bar; may be null.
    engine::Ref<engine::Object> dirtyStuff;         // Parent of the closed restaurant's mess and boards.
    engine::Ref<engine::Object> gameProgressLevel;  // The level display, hidden during the clean-up; may be null.
    float fillMultiplier = 1.0f;
    engine::Ref<engine::Object> basicZonePosition;  // Where the camera flies at the end; may be null.
    std::vector<engine::Ref<engine::Rigidbody>> woods; // The boards that close the restaurant.
    engine::Ref<engine::ParticleSystem> poof;       // When the boards are knocked away; may be null.
    engine::Ref<engine::ParticleSystem> starFX;     // When the trash is done; may be null.
    std::vector<engine::Ref<engine::ParticleSystem>> poofs; // When the restaurant opens.
    engine::Ref<engine::Object> dirtyPlane;         // The floor's dirt layer, destroyed when the trash is done.
    engine::Ref<engine::Object> allTrashParent;     // All trash, destroyed when the trash is done.
    engine::Ref<engine::Object> moneyRewardParent;  // Parent of the coin pieces; the clean-up's own object when null.
    engine::Ref<Block> firstBlock;                  // The first position to buy after opening; may be null.
    engine::Ref<engine::Object> cashDesk;           // Hidden during the clean-up; may be null.
    engine::TemplateRef moneyPrefab;                // A collectable coin piece; unset makes no coins.
    std::vector<engine::Ref<engine::Object>> zone1DefaultUnits; // The first area's objects, hidden meanwhile.
    float jumpPower = 3.0f;                         // Height of a coin piece's jump.
    float x = 2.0f;                                 // Radius of the coin pieces' landing spread.
    float duration = 0.6f;                          // Seconds of a coin piece's jump.
    bool isCleand = false;                          // Treat this visit as opened already (nothing saved).
    bool makeCurrentAreaDirtyDone = true;           // Completion saves the restaurant's opening flag.
    engine::Ref<TrashBuilder> trashParent;          // The spawner whose pieces the vacuum removes.
    bool redCarpetWashing = false;                  // The clean-up ends with washing the red carpet.
    engine::Ref<engine::Object> redCarpetArrowTut;  // Arrow to the red carpet; may be null.
    engine::Ref<engine::Object> carpetDirtyPlane;   // The red carpet's dirt layer for the clean-up; may be null.
    engine::Ref<engine::Object> carpetDirtyPlane2;  // The carpet's night dirt layer; may be null.
    engine::Ref<engine::ParticleSystem> carpetStarFX; // When the red carpet is clean; may be null.
    engine::Vec2 carpetSize { 4.0f, 3.0f };         // World units of the red carpet's paint grid, centred on it.
    float carpetBrushRadius = 1.0f;                 // World units the player's machine paints around the player.

private:
    [[nodiscard]] engine::Routine _Process();
    [[nodiscard]] engine::Routine _OpenRestaurantEffect();
    void Finish();
    void VacuumOff();
    void ClearTheMess();
    void CollectCoins();
    // Tops the wallet up to cleanReward; true when it did.
    bool Reward();
    void StartClosingTour();
    void StartMusic();

    enum class Machine { None, Soap, Dry };

    std::unique_ptr<engine::PaintLayer> redCarpetTexture;
    engine::ChannelCounter redCarpetChannelCounter;
    Machine machine = Machine::None;
    float currentProgress = 0.0f;
    bool isDone = false;
    bool isTrashCollected = false;
    bool isSoapingDone = false;
    bool isRedCarpetWashingDone = false;
    bool isOpened = false;
    bool isOpening = false;
};

} // namespace game
