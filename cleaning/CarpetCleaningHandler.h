#pragma once

#include <memory>

#include "engine/math/Vector.h"
#include "engine/paint/ChannelCounter.h"
#include "engine/paint/PaintLayer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
class MeshRenderer;
class Object;
class ParticleSystem;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// One night carpet of the second day system. By day its dirt layer darkens with the daylight (its alpha is the day
// clock's progress); at closing it waits for a two-pass wash: the player's soap machine paints the layer's blue
// channel where the player walks until more than 95 % is soaped, then the dry machine clears the alpha channel until
// less than 10 % of the dirt is left. A clean carpet plays its stars and shows no dirt until the next day. Nothing is
// saved: the passes and the painting start afresh at every closing.
//
// The paint grid covers `carpetSize` centred on the carpet; its label shows the dirt by day and the pass's share at
// night, as a person sees the carpet change.
//
// Leaving the carpet switches the player's machines off only while one of this carpet's machines is on, so walking
// over a clean carpet never takes the vacuum or another floor's machine away from the player.
class CarpetCleaningHandler final : public engine::Component {
public:
    static void Describe(engine::ComponentType<CarpetCleaningHandler>& type);

    static constexpr float kSoapedShare = 0.95f;
    static constexpr float kDriedShare = 0.1f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Sets the carpet up once the remote values are in, and starts the dirt routine.
    void OnRemoteConfigInitialized();
    // The dirt's alpha (-1: the day clock's progress); the layer back at local height 0.05.
    void Init(float dustAmount);
    // Closing: the carpet waits for its wash.
    void EnableCleaning();
    // Marks the carpet clean, undoes the painting and clears the dirt.
    void CleanCarpet();
    bool IsCleaned() const { return isSoapingDone && isDryingDone; }
    bool IsSoapingDone() const { return isSoapingDone; }
    float SoapShare() const { return channelCounter.BlueShare(); }
    float DirtShare() const { return channelCounter.AlphaShare(); }
    engine::PaintLayer* PaintableTexture() const { return paintableTexture.get(); }

    engine::Ref<engine::MeshRenderer> dustyFloorRenderer; // The dirt layer; its alpha shows the dirt. May be null.
    engine::Ref<engine::Object> nightCleanIndicator;      // Shown while the carpet waits for its wash; may be null.
    engine::Ref<engine::ParticleSystem> starFX;           // Played when the carpet is clean; may be null.
    engine::Ref<engine::Object> shareLabel;               // Shows the dirt or the pass's share; the carpet's own when null.
    engine::Vec2 carpetSize { 4.0f, 3.0f };               // World units along x and z, centred on the carpet.
    float cellsPerUnit = 4.0f;                            // Paint grid resolution.
    float brushRadius = 1.0f;                             // World units painted around the player by a machine.

    // One stroke of a carpet machine at `at` on a carpet's paint grid: the soap machine sets the blue channel, the
    // drying machine clears the dirt (alpha). The red carpet of an opening clean-up is painted the same way.
    static void PaintMachinePass(engine::PaintLayer& layer, engine::Vec3 at, float radius, bool isSoap);

private:
    enum class Machine { None, Soap, Dry };

    engine::Routine _ProcessDirtiness();
    engine::Routine _ProcessCleaning();
    void SwitchMachine(Machine machine);
    void RefreshLabel();

    std::unique_ptr<engine::PaintLayer> paintableTexture;
    engine::ChannelCounter channelCounter;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::Object> player;
    Machine shownMachine = Machine::None;
    bool isSoapingDone = false;
    bool isDryingDone = false;
    bool isWashing = false;
    engine::RoutineHandle cleaning;
};

} // namespace game
