/*
 * Runs a carpet's dirt by day and its wash at night with two routines that work beside the
 * triggers and Update. Start builds the paint grid, and the remote values then start the dirt
 * routine; EnableCleaning starts the wash routine. The triggers keep `player` and choose the
 * machine, Update paints the grid under the player, and the channel counter measures that grid.
 * The wash routine reads those shares to move from soap to dry to clean, and the three phase flags
 * tell the other methods where it stands.
 */
#include "cleaning/CarpetCleaningHandler.h"

#include <cmath>
#include <string>

#include "cleaning/NightManager.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/MetaManager.h"
#include "core/RemoteConfigManager.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/services/Services.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/sdk/RemoteVariables.h"
#include "floor/player/CharacterMovement.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CarpetCleaningHandler);

namespace {

constexpr double kOneSecond = 1.0;
constexpr float kLayerHeight = 0.05f;
constexpr float kCarpetHeight = 0.01f;
constexpr float kSunkDepth = 10.0f;

float DaylightNow()
{
    // Without a night manager the progress is 0, which gives the dirt layer an alpha of 0.
    const NightManager* night = NightManager::Instance.Get();
    return night != nullptr ? night->DaylightProgress() : 0.0f;
}

bool IsNight()
{
    const MetaManager* meta = MetaManager::Instance.Get();
    return meta != nullptr && meta->NightMode;
}

// Rounds to the nearest whole percent, for the label alone; the thresholds compare the raw share.
// A share of 0.948 reads as 95 here and is still not above kSoapedShare.
int Percent(float share)
{
    return static_cast<int>(std::lround(share * 100.0f));
}

} // namespace

void CarpetCleaningHandler::Describe(engine::ComponentType<CarpetCleaningHandler>& type)
{
    type.Field("dustyFloorRenderer", &CarpetCleaningHandler::dustyFloorRenderer)
        .Field("nightCleanIndicator", &CarpetCleaningHandler::nightCleanIndicator)
        .Field("starFX", &CarpetCleaningHandler::starFX)
        .Field("shareLabel", &CarpetCleaningHandler::shareLabel)
        .Field("carpetSize", &CarpetCleaningHandler::carpetSize)
        .Field("cellsPerUnit", &CarpetCleaningHandler::cellsPerUnit)
        .Field("brushRadius", &CarpetCleaningHandler::brushRadius);
}

void CarpetCleaningHandler::Awake()
{
    if (engine::Collider* own = GetObject().GetComponent<engine::Collider>()) {
        _collider = engine::Ref<engine::Collider>(*own);
        // The collider stays off until EnableCleaning. This class does not switch it off again
        // after a wash, so OnTriggerEnter has to test isWashing as well.
        own->SetEnabled(false);
    }
}

void CarpetCleaningHandler::Start()
{
    engine::PaintLayerSettings settings;
    const engine::Vec3 centre = GetObject().Position();
    // The grid is placed by its low corner: a centre x of 10 with the default width of 4 gives an
    // origin of 8, and the grid runs to 12.
    settings.originX = centre.x - carpetSize.x * 0.5f;
    settings.originZ = centre.z - carpetSize.y * 0.5f;
    settings.sizeX = carpetSize.x;
    settings.sizeZ = carpetSize.y;
    settings.cellsPerUnit = cellsPerUnit;
    settings.height = centre.y;
    // A carpet of impossible size in the scene gets no grid: it then never reads as soaped, and the instant clean
    // still cleans it.
    if (auto layer = engine::PaintLayer::Create(settings); layer.HasValue()) {
        paintableTexture = std::move(layer.Value());
        // The counter gets a plain pointer to a layer that paintableTexture owns. That member is
        // declared before the counter, so it is destroyed after it.
        channelCounter.Watch(paintableTexture.get());
    }
    engine::RemoteVariables& remote = engine::Services::Remote();
    // With the values already in, the setup runs within Start; otherwise the dirt routine does not
    // begin until the event comes.
    if (remote.IsInitialized())
        OnRemoteConfigInitialized();
    else
        Subscribe(remote.onInitialized, [this] { OnRemoteConfigInitialized(); });
}

void CarpetCleaningHandler::OnRemoteConfigInitialized()
{
    const bool isOn = RemoteConfigManager::DaySystemV2Enabled();
    if (isOn) {
        if (engine::Object* parent = GetObject().Parent()) {
            engine::Vec3 p = parent->LocalPosition();
            p.y = kCarpetHeight;
            parent->SetLocalPosition(p);
        }
        Init(-1.0f);
    }
    const GameManager* game = GameManager::Instance.Get();
    const bool isOpened = game != nullptr && game->CurrentAreaDirtyIsDone;
    if (engine::MeshRenderer* dirt = dustyFloorRenderer.Get())
        dirt->GetObject().SetActive(isOn && isOpened);
    // Started even when the layer was just hidden: RefreshLabel tests the layer's active state, so
    // outside a wash a hidden layer gives an empty label.
    StartRoutine(_ProcessDirtiness());
}

void CarpetCleaningHandler::Init(float dustAmount)
{
    // The exact comparison works because the setup passes -1.0f as a literal, which a float holds
    // exactly.
    const float alpha = dustAmount == -1.0f ? DaylightNow() : dustAmount;
    if (engine::MeshRenderer* dirt = dustyFloorRenderer.Get()) {
        dirt->SetAlpha(alpha);
        engine::Vec3 p = dirt->GetObject().LocalPosition();
        p.y = kLayerHeight;
        dirt->GetObject().SetLocalPosition(p);
    }
    RefreshLabel();
}

engine::Routine CarpetCleaningHandler::_ProcessDirtiness()
{
    while (true) {
        // At night the dirt stays as it was at closing.
        if (!IsNight()) {
            if (engine::MeshRenderer* dirt = dustyFloorRenderer.Get())
                dirt->SetAlpha(DaylightNow());
        }
        RefreshLabel();
        co_await engine::WaitSeconds(kOneSecond);
    }
}

void CarpetCleaningHandler::EnableCleaning()
{
    if (engine::Collider* own = _collider.Get())
        own->SetEnabled(true);
    // The flags are reset before the routine starts: after an earlier wash both are true, and
    // _ProcessCleaning would end at its first test.
    isSoapingDone = false;
    isDryingDone = false;
    isWashing = true;
    // Kept before this wash paints its first stroke, as this is the state CleanCarpet goes back
    // to.
    if (paintableTexture != nullptr)
        paintableTexture->StoreState();
    if (engine::Object* indicator = nightCleanIndicator.Get())
        indicator->SetActive(true);
    // A repeated closing replaces the running routine, so two of them never change the flags and
    // machines side by side.
    StopRoutine(cleaning);
    cleaning = StartRoutine(_ProcessCleaning());
    // The player may already stand on the carpet when the restaurant closes.
    if (player.Get() != nullptr)
        SwitchMachine(Machine::Soap);
    RefreshLabel();
}

// Looks at the painted shares once a second. A reached threshold is followed by one more second of
// waiting, in which CleanCarpet can be called from elsewhere; IsCleaned is therefore tested again
// before the flags and the machine change.
engine::Routine CarpetCleaningHandler::_ProcessCleaning()
{
    while (!IsCleaned()) {
        if (!isSoapingDone) {
            // A soaped share of 0.96 passes and exactly 0.95 does not. After the change to drying,
            // the loop's own wait puts another second before the first look at the alpha share.
            if (channelCounter.BlueShare() > kSoapedShare) {
                co_await engine::WaitSeconds(kOneSecond);
                if (IsCleaned())
                    co_return;
                isSoapingDone = true;
                // The dry machine comes only to a player still on the carpet.
                SwitchMachine(player.Get() != nullptr ? Machine::Dry : Machine::None);
            }
        } else if (!isDryingDone) {
            // Drying counts downwards as the strokes clear alpha: 0.09 is dry enough, 0.1 is not
            // yet.
            if (channelCounter.AlphaShare() < kDriedShare) {
                co_await engine::WaitSeconds(kOneSecond);
                if (IsCleaned())
                    co_return;
                isDryingDone = true;
                // CleanCarpet does not touch the machine, so it is put away here first.
                SwitchMachine(Machine::None);
                CleanCarpet();
                co_return;
            }
        }
        RefreshLabel();
        co_await engine::WaitSeconds(kOneSecond);
    }
}

void CarpetCleaningHandler::CleanCarpet()
{
    // Setting both flags also ends a wash routine that is still running, since IsCleaned is then
    // true at its next test.
    isSoapingDone = true;
    isDryingDone = true;
    isWashing = false;
    if (engine::Object* indicator = nightCleanIndicator.Get())
        indicator->SetActive(false);
    // Reset is the fallback for when the state kept at closing cannot be restored, so no strokes
    // carry over to the next wash.
    if (paintableTexture != nullptr && !paintableTexture->RestoreState())
        paintableTexture->Reset();
    if (engine::MeshRenderer* dirt = dustyFloorRenderer.Get()) {
        engine::Vec3 p = dirt->GetObject().LocalPosition();
        p.y -= kSunkDepth;
        dirt->GetObject().SetLocalPosition(p);
    }
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->clean);
    if (engine::ParticleSystem* stars = starFX.Get())
        stars->Play();
    // The dirt routine leaves this alpha of 0 alone while NightMode is set, and writes the
    // daylight's alpha again at its first look afterwards.
    Init(0.0f);
}

void CarpetCleaningHandler::Update()
{
    // The machine in use paints where the player walks: soap sets the blue channel, drying clears the dirt.
    if (shownMachine == Machine::None || paintableTexture == nullptr)
        return;
    const engine::Object* walker = player.Get();
    if (walker == nullptr)
        return;
    PaintMachinePass(*paintableTexture, walker->Position(), brushRadius, shownMachine == Machine::Soap);
}

void CarpetCleaningHandler::PaintMachinePass(engine::PaintLayer& layer, engine::Vec3 at, float radius, bool isSoap)
{
    engine::PaintBrush brush;
    // The height comes from the layer, not from `at`, so the brush's centre lies in the carpet's
    // plane however high the player's own position is.
    brush.center = { at.x, layer.Height(), at.z };
    brush.radius = radius;
    if (isSoap) {
        brush.channel = "blue";
        brush.op = engine::PaintOp::Set;
        brush.value = 1.0f;
    } else {
        brush.channel = "alpha";
        brush.op = engine::PaintOp::Clear;
    }
    layer.ApplyBrush(brush);
}

void CarpetCleaningHandler::OnTriggerEnter(engine::Collider& other)
{
    if (!other.CompareTag("Player"))
        return;
    // Remembered before the wash test, so EnableCleaning can find a player who stepped on while no
    // wash was running.
    player = engine::Ref<engine::Object>(other.GetObject());
    if (!isWashing || IsCleaned())
        return;
    SwitchMachine(isSoapingDone ? Machine::Dry : Machine::Soap);
}

void CarpetCleaningHandler::OnTriggerExit(engine::Collider& other)
{
    if (!other.CompareTag("Player"))
        return;
    // With `player` empty, a threshold reached after the player has left brings no machine; the
    // next entry picks the one that fits isSoapingDone.
    player = {};
    SwitchMachine(Machine::None);
}

void CarpetCleaningHandler::SwitchMachine(Machine machine)
{
    if (machine == shownMachine)
        return;
    CharacterMovement* mover = CharacterMovement::Instance.Get();
    if (shownMachine != Machine::None && mover != nullptr) {
        mover->DeactiveDryMachine();
        mover->DeactiveSoapMachine();
    }
    // Recorded even without a CharacterMovement, because Update goes by this value: the painting
    // works with no machine to show.
    shownMachine = machine;
    if (mover == nullptr)
        return;
    if (machine == Machine::Soap)
        mover->ActiveSoapMachine();
    else if (machine == Machine::Dry)
        mover->ActiveDryMachine();
}

void CarpetCleaningHandler::RefreshLabel()
{
    // The wash comes before the daytime dirt: soap share first, then the dirt left, then the
    // layer's alpha, where 0.42 reads "Dirt 42%". When none applies the text stays empty and
    // clears the label.
    std::string text;
    if (isWashing && !isSoapingDone)
        text = "Soap " + std::to_string(Percent(channelCounter.BlueShare())) + "%";
    else if (isWashing && !isDryingDone)
        text = "Dirt " + std::to_string(Percent(channelCounter.AlphaShare())) + "%";
    else if (const engine::MeshRenderer* dirt = dustyFloorRenderer.Get(); dirt != nullptr && dirt->GetObject().ActiveSelf())
        text = "Dirt " + std::to_string(Percent(dirt->MainColor().a)) + "%";
    engine::Object* label = shareLabel.Get();
    (label != nullptr ? *label : GetObject()).visual.label = text;
}

} // namespace game
