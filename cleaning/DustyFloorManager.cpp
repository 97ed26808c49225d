/*
 * Lets dust build up on the restaurant's floors once a second and, when it is full, marks the
 * floor dirty until it is cleaned. Cleaning by hand runs from OnActiveManually to CheckCleaning,
 * the bot's from OnActiveAI to FadeoutFloor; both end in CleanFloor, which resets the dust and
 * calls InitDust for the next round. FloorIsDirty, isAIActive and shouldCheckDustProgress keep
 * these stages apart. The floors, their paint layers and their counters are parallel lists under
 * one index.
 */
#include "cleaning/DustyFloorManager.h"

#include <algorithm>
#include <string_view>

#include "cleaning/CleanBot.h"
#include "cleaning/DirtyZone.h"
#include "cleaning/NightManager.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/Loader.h"
#include "core/MetaManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/RemoteConfigManager.h"
#include "core/UIHelper.h"
#include "core/UIManager.h"
#include "engine/ui/Text.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/services/Services.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/RecordType.h"
#include "engine/sdk/Sdk.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "floor/player/CharacterMovement.h"
#include "floor/customers/CustomerManager.h"
#include "floor/stacks/FrontStackManager.h"
#include "floor/stacks/StackManager.h"
#include "floor/player/ZoomManager.h"
#include "live/missions/QuestManager.h"
#include "upgrades/CleanBotUpgradeManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DustyFloorManager);

namespace {

constexpr std::string_view kFirstDustyFloor = "FirstDustyFloor";
constexpr std::string_view kDustAmountSuffix = "_DustAmount";
constexpr std::string_view kBotTutSuffix = "_BotTut";
constexpr std::string_view kAITimeSuffix = "_AITime";
constexpr int kDefaultActiveTime = 300;
constexpr float kFadeStep = 0.05f;
constexpr std::string_view kPlayerTag = "Player";
constexpr std::string_view kFirstManualCleanEvent = "FirstManualClenaBot";
constexpr int kGetCleanBotStep = 16;
constexpr int kFirstCleanFloorStep = 17;
constexpr float kDelayedDust = 0.8f;
constexpr float kCleanedBelow = 0.5f;
constexpr float kLayerHeight = 0.05f;
constexpr float kLayerSunk = 10.0f;
constexpr double kAfterInvestorSeconds = 10.0;
// A sum of n steps of 1/n falls a hair short of 1 in floats; that close counts as full.
constexpr float kFullDust = 1.0f - 1e-4f;

void SetShown(const engine::Ref<engine::Object>& ref, bool shown)
{
    if (engine::Object* obj = ref.Get())
        obj->SetActive(shown);
}

void SetColliderEnabled(const engine::Ref<engine::Collider>& ref, bool enabled)
{
    if (engine::Collider* collider = ref.Get())
        collider->SetEnabled(enabled);
}

void PlaceAtZero(engine::Object& child, engine::Object* parent)
{
    child.SetParent(parent, engine::Object::Keep::Local);
    child.SetLocalPosition({});
    child.SetLocalRotation({});
}

// Caps the day clock when the floor turns dirty, where the scene's day clock offers the cap.
template <typename Night>
void DelayDaylight(Night* night)
{
    // The test depends on the template parameter, so a night type without DelayProgress compiles
    // to an empty function instead of an error.
    if constexpr (requires { night->DelayProgress(); }) {
        if (night != nullptr)
            night->DelayProgress();
    }
}

} // namespace

void DustyFloor::Describe(engine::RecordType<DustyFloor>& type)
{
    type.Field("dirtyZone", &DustyFloor::dirtyZone)
        .Field("dustyFloorRenderer", &DustyFloor::dustyFloorRenderer)
        .Field("isActive", &DustyFloor::isActive)
        .Field("sizeX", &DustyFloor::sizeX)
        .Field("sizeZ", &DustyFloor::sizeZ)
        .Field("cellsPerUnit", &DustyFloor::cellsPerUnit);
}

void DustyFloorManager::Describe(engine::ComponentType<DustyFloorManager>& type)
{
    type.Field("dustyFloors", &DustyFloorManager::dustyFloors)
        .Field("cleanVFX", &DustyFloorManager::cleanVFX)
        .Field("washingMachine", &DustyFloorManager::washingMachine)
        .Field("wahingMachineCollider", &DustyFloorManager::wahingMachineCollider)
        .Field("washingMachineParent", &DustyFloorManager::washingMachineParent)
        .Field("playerCollider", &DustyFloorManager::playerCollider)
        .Field("guideArrow", &DustyFloorManager::guideArrow)
        .Field("cleanBot", &DustyFloorManager::cleanBot)
        .Field("PlayerPosSign", &DustyFloorManager::PlayerPosSign)
        .Field("upgradeUI", &DustyFloorManager::upgradeUI)
        .Field("dirtySign", &DustyFloorManager::dirtySign);
    type.Method("OnActiveManually", &DustyFloorManager::OnActiveManually);
}

void DustyFloorManager::Awake()
{
    // A second manager stops here, before it builds any layers; Start tests Instance again for the
    // same reason.
    if (!engine::ClaimOrDestroy(Instance, this, engine::Persist::No))
        return;
    shouldCheckDustProgress = true;
    // The washer's station stays hidden until this restaurant's floor first turns dirty;
    // ActiveDustStep shows it, and CleanFloor saves the flag that keeps it shown on later loads.
    if (!BotTutDone())
        SetShown(washingMachineParent, false);

    paintableTextures.clear();
    channelCounters.clear();
    // A floor without a renderer, or whose layer could not be created, still gets an entry holding
    // a null layer. Skipping it would shift the indexes of all floors after it.
    for (const DustyFloor& floor : dustyFloors) {
        std::unique_ptr<engine::PaintLayer> layer;
        if (const engine::MeshRenderer* renderer = floor.dustyFloorRenderer.Get()) {
            const engine::Vec3 centre = renderer->GetObject().Position();
            engine::PaintLayerSettings settings;
            // The settings want the corner, not the centre: a floor centred at x 10 with a sizeX
            // of 6 starts at 7.
            settings.originX = centre.x - floor.sizeX * 0.5f;
            settings.originZ = centre.z - floor.sizeZ * 0.5f;
            settings.sizeX = floor.sizeX;
            settings.sizeZ = floor.sizeZ;
            settings.cellsPerUnit = floor.cellsPerUnit;
            settings.height = centre.y;
            auto created = engine::PaintLayer::Create(std::move(settings));
            if (created)
                layer = std::move(created.Value());
        }
        // The counter must be given the raw pointer before the move on the next line, which leaves
        // layer empty. The layer itself keeps its address when its owner moves.
        channelCounters.push_back(std::make_unique<engine::ChannelCounter>(layer.get()));
        paintableTextures.push_back(std::move(layer));
    }
    SetShown(wahingMachineCollider, false);
}

void DustyFloorManager::Start()
{
    if (Instance.Get() != this)
        return;
    // InitDust comes first because it loads currentDustProgress, from which a restored bot run
    // starts its fade.
    InitDust();
    RestoreAIRun();
    // The first read of the intervals keeps their list; made now, it is not made in the middle of a day.
    (void)RemoteConfigManager::DustyFloorIntervals();
    StartRoutine(ProcessDustyFloor());
}

void DustyFloorManager::OnDestroy()
{
    // Clears Instance only if it still points here, so a rejected duplicate does not remove the
    // real manager.
    Instance.ClearIf(this);
}

void DustyFloorManager::OnTriggerEnter(engine::Collider& other)
{
    if (!other.GetObject().CompareTag(kPlayerTag))
        return;
    StackManager* stack = StackManager::Instance();
    if (stack == nullptr || stack->InCleaningMode)
        return;
    // The station is only there once the washer is shown, and the first floor of the game is cleaned by hand only
    // once it is dirty: before that a walk past it must not hand over the washer.
    const engine::Object* home = washingMachineParent.Get();
    if (home != nullptr && !home->ActiveInHierarchy())
        return;
    if (FirstDustyFloor() && !FloorIsDirty)
        return;

    // The player is stopped before either path. The first floor lets go again at once, since the
    // player is to walk with the washer; on later floors the hold is still on when this method
    // opens the panel.
    CharacterMovement* movement = CharacterMovement::Instance.Get();
    if (movement != nullptr)
        movement->StopMovement(true);
    SetShown(guideArrow, false);
    if (FirstDustyFloor()) {
        if (movement != nullptr)
            movement->StopMovement(false);
        OnActiveManually();
        EventManager::TutorialStepCompleted();
        EventManager::TutorialStepStarted(kFirstCleanFloorStep);
        engine::Services::GetSdk().GetAnalytics().Design(kFirstManualCleanEvent);
        return;
    }
    if (UIManager* ui = UIManager::Instance.Get())
        ui->ShowCleanBotPanel();
}

bool DustyFloorManager::FirstDustyFloor()
{
    // A missing key reads as 1, so a new save starts with the first floor still to come. This key
    // is shared by all restaurants, unlike those built by Key.
    return engine::Services::GetPrefs().GetInt(kFirstDustyFloor, 1) == 1;
}

void DustyFloorManager::SetFirstDustyFloor(bool value)
{
    engine::Services::GetPrefs().SetInt(kFirstDustyFloor, value ? 1 : 0);
}

float DustyFloorManager::DustAmount()
{
    const std::vector<int>& intervals = RemoteConfigManager::DustyFloorIntervals();
    if (intervals.empty())
        return 0.0f;
    const PlayerPrefsManager* prefs = PlayerPrefsManager::Instance.Get();
    const int count = prefs != nullptr ? prefs->CurrentDustCount : 0;
    // The count of past dirty floors picks the interval, and the last entry serves all later ones.
    // With intervals of 60 and 120, count 0 gives 1/60 per call and count 5 gives 1/120; at one
    // call a second that fills the floor in 60 s and 120 s.
    const int index = std::clamp(count, 0, static_cast<int>(intervals.size()) - 1);
    const int interval = intervals[static_cast<size_t>(index)];
    // An interval of zero or less adds no dust, which also avoids dividing by zero.
    return interval > 0 ? 1.0f / static_cast<float>(interval) : 0.0f;
}

std::string DustyFloorManager::Key(std::string_view suffix) const
{
    // The area's name comes first, so the dust, the tutorial flag and the bot's start time are
    // saved separately for each restaurant.
    std::string key(MemberName(Loader::CurrentArea()));
    key += suffix;
    return key;
}

float DustyFloorManager::DustyFloorAmount() const
{
    // Clamped because the value is used directly as alpha and bar fill, whatever the save holds.
    return std::clamp(engine::Services::GetPrefs().GetFloat(Key(kDustAmountSuffix), 0.0f), 0.0f, 1.0f);
}

bool DustyFloorManager::BotTutDone() const
{
    return engine::Services::GetPrefs().GetInt(Key(kBotTutSuffix), 0) == 1;
}

engine::PaintLayer* DustyFloorManager::PaintableTexture(size_t index) const
{
    // Null means either an index past the end or a floor without a layer, so callers test the
    // result and not the index.
    return index < paintableTextures.size() ? paintableTextures[index].get() : nullptr;
}

const engine::ChannelCounter* DustyFloorManager::ChannelCounter(size_t index) const
{
    return index < channelCounters.size() ? channelCounters[index].get() : nullptr;
}

void DustyFloorManager::SaveDust()
{
    // Saved at every rise of the dust: the key is kept and built again only when the restaurant changes.
    const std::string_view area = MemberName(Loader::CurrentArea());
    // The three tests together prove the kept key equal to area plus suffix without building a new
    // string; the length test rules out extra characters between the two.
    if (dustAmountKey.size() != area.size() + kDustAmountSuffix.size() || !dustAmountKey.starts_with(area)
        || !dustAmountKey.ends_with(kDustAmountSuffix)) {
        dustAmountKey.assign(area);
        dustAmountKey.append(kDustAmountSuffix);
    }
    engine::Services::GetPrefs().SetFloat(dustAmountKey, currentDustProgress);
}

void DustyFloorManager::InitDust()
{
    // The saved amount replaces the one in memory, so a caller that changes the dust has to save
    // it first, as CleanFloor does.
    currentDustProgress = DustyFloorAmount();
    if (UIManager* ui = UIManager::Instance.Get()) {
        engine::Tween::Fill(ui->dustyFloorProgress, currentDustProgress, 0.5f);
    }
    activeDustyFloorCount = 0;
    // A floor joins once its zone is done. Zones read that from the save in Awake, so this must
    // not run before then; a zone finished during play joins at the next InitDust.
    for (DustyFloor& floor : dustyFloors) {
        if (const DirtyZone* zone = floor.dirtyZone.Get(); zone != nullptr && zone->IsDone())
            floor.isActive = true;
    }
    for (size_t i = 0; i < dustyFloors.size(); ++i) {
        DustyFloor& floor = dustyFloors[i];
        if (!floor.isActive)
            continue;
        if (engine::MeshRenderer* renderer = floor.dustyFloorRenderer.Get()) {
            renderer->SetAlpha(currentDustProgress);
            engine::Object& layerObject = renderer->GetObject();
            engine::Vec3 local = layerObject.LocalPosition();
            // Set to a fixed height rather than raised by a step, so it undoes the sinking in
            // CleanFloor however often that has run.
            local.y = kLayerHeight;
            layerObject.SetLocalPosition(local);
            // The paint layer keeps its own world height and has to follow the moved mesh.
            if (engine::PaintLayer* layer = PaintableTexture(i))
                layer->SetHeight(layerObject.Position().y);
        }
        ++activeDustyFloorCount;
    }
    // Dust saved at 1 makes the floor dirty again as soon as the restaurant loads.
    CheckDustProgress();
}

void DustyFloorManager::IncreaseDust()
{
    const GameManager* game = GameManager::Instance.Get();
    // Dust stands still while the bot works, while the floor is already dirty, and until the
    // restaurant's opening clean-up is done.
    if (isAIActive || FloorIsDirty || game == nullptr || !game->CurrentAreaDirtyIsDone)
        return;
    currentDustProgress = std::clamp(currentDustProgress + DustAmount(), 0.0f, 1.0f);
    // CheckDustProgress compares with exactly 1, so a near miss such as 0.99995 is raised to 1
    // here instead of waiting for another step.
    if (currentDustProgress >= kFullDust)
        currentDustProgress = 1.0f;
    if (UIManager* ui = UIManager::Instance.Get()) {
        engine::Tween::Fill(ui->dustyFloorProgress, currentDustProgress, 0.2f);
    }
    for (DustyFloor& floor : dustyFloors) {
        if (!floor.isActive)
            continue;
        if (engine::MeshRenderer* renderer = floor.dustyFloorRenderer.Get())
            renderer->SetAlpha(currentDustProgress);
    }
    SaveDust();
    CheckDustProgress();
}

void DustyFloorManager::CheckDustProgress()
{
    if (currentDustProgress < 1.0f || !shouldCheckDustProgress)
        return;
    // Lets one full floor start one dirty step. While the investor is waited for, FloorIsDirty is
    // still false and IncreaseDust comes back here every second; without this flag each pass would
    // start another wait.
    shouldCheckDustProgress = false;
    DelayDaylight(NightManager::Instance.Get());
    const MetaManager* meta = MetaManager::Instance.Get();
    if (meta != nullptr && meta->IsInvestorActive)
        StartRoutine(ActiveDustStepAfterInvestor());
    else
        ActiveDustStep();
}

void DustyFloorManager::ActiveDustStep()
{
    SetShown(washingMachineParent, true);
    // From here on IncreaseDust stands still and, on the first floor of the game, the station
    // begins to react to the player.
    FloorIsDirty = true;
    SetShown(dirtySign, true);
    if (engine::Object* arrow = guideArrow.Get()) {
        arrow->SetActive(true);
        if (FirstDustyFloor())
            EventManager::TutorialStepStarted(kGetCleanBotStep);
    }
    Invoke("ZoomOnCleanBot", 1.0f, [this] { ZoomOnCleanBot(); });
    ShowDustAlerts(true);
    // Moves DustAmount on to the next interval, so the next floor fills at its own pace.
    if (PlayerPrefsManager* prefs = PlayerPrefsManager::Instance.Get())
        ++prefs->CurrentDustCount;
}

void DustyFloorManager::ShowDustAlerts(bool show)
{
    // The screen alert is switched on here but not off: the two ways of starting a clean hide it
    // themselves. The images kept with each food type follow the argument both ways.
    if (show) {
        if (UIManager* ui = UIManager::Instance.Get())
            SetShown(ui->dustyFloorAlert, true);
    }
    const CustomerManager* customers = CustomerManager::Instance.Get();
    if (customers == nullptr)
        return;
    for (const FoodType food : customers->foodTypes) {
        if (const CustomerManagerData* data = customers->GetManagerData(food))
            SetShown(data->dustyFloorImage, show);
    }
}

void DustyFloorManager::ZoomOnCleanBot()
{
    ZoomManager* zoom = ZoomManager::Instance();
    if (zoom != nullptr && washingMachine.Get() != nullptr)
        zoom->zoomArray.push_back(washingMachine);
}

void DustyFloorManager::StoreState()
{
    // Keeps the unwashed paint of the active layers, which CleanFloor restores for the next round.
    // It has to run before any washing, or the washed state would be the one kept.
    for (size_t i = 0; i < dustyFloors.size(); ++i) {
        if (!dustyFloors[i].isActive)
            continue;
        if (engine::PaintLayer* layer = PaintableTexture(i))
            layer->StoreState();
    }
}

void DustyFloorManager::OnActiveManually()
{
    StoreState();
    CleanBot* bot = cleanBot.Get();
    if (bot != nullptr) {
        bot->ActiveRotators(true);
        // The agent would steer the bot on its own, so it is off while the player pushes the
        // machine; OnActiveAI turns it on again.
        if (engine::NavAgent* agent = bot->GetObject().GetComponent<engine::NavAgent>())
            agent->SetEnabled(false);
    }
    SetColliderEnabled(playerCollider, false);
    GiveWashingMashineToPlayer();
    SetShown(wahingMachineCollider, true);
    // This routine is what later takes the washer back, and it loops only while FloorIsDirty, so
    // the floor must be dirty when a manual clean starts.
    StartRoutine(CheckCleaning());
    if (UIManager* ui = UIManager::Instance.Get())
        SetShown(ui->dustyFloorAlert, false);
    if (!FirstDustyFloor()) {
        // The tween ends 0.2 s later, so its callback holds a copy of the Ref and tests it before
        // hiding the panel.
        engine::Ref<engine::Object> ref = upgradeUI;
        engine::Tween::Scale(ref, engine::Vec3 {}, 0.2f).SetEase(engine::Ease::InBack).OnComplete([ref] {
            if (engine::Object* shrunk = ref.Get())
                shrunk->SetActive(false);
        });
    }
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlayVacuum(audio->cleanBot);
}

void DustyFloorManager::GiveWashingMashineToPlayer()
{
    StackManager* stack = StackManager::Instance();
    FrontStackManager* front = FrontStackManager::Instance.Get();
    if (stack != nullptr)
        stack->ActiveCollider(false);
    // Both stacks are switched off and emptied, so the player carries nothing while pushing the
    // washer; only the colliders are restored afterwards.
    if (front != nullptr) {
        front->ActiveCollider(false);
        front->ClearStack();
    }
    if (stack == nullptr)
        return;
    stack->ClearStack();
    // While this is set, neither this station nor a DirtyZone hands the player another tool.
    stack->InCleaningMode = true;
    stack->IsWashingEnabled = true;
    // A player without a hold point pushes the washer at the back stack itself.
    engine::Object* hold = stack->washingMachineParent.Get();
    if (engine::Object* washer = washingMachine.Get())
        PlaceAtZero(*washer, hold != nullptr ? hold : &stack->GetObject());
    SetShown(PlayerPosSign, false);
    if (CleanBot* bot = cleanBot.Get())
        bot->SetBotColliderEnabled(true);
}

void DustyFloorManager::TakeWashingMachineFromPlayer()
{
    StackManager* stack = StackManager::Instance();
    if (stack != nullptr) {
        // Undoes GiveWashingMashineToPlayer step by step: colliders on, modes off, washer back at
        // its station, rotators stopped and the position sign shown.
        stack->ActiveCollider(true);
        stack->InCleaningMode = false;
        stack->IsWashingEnabled = false;
    }
    if (FrontStackManager* front = FrontStackManager::Instance.Get())
        front->ActiveCollider(true);
    if (engine::Object* washer = washingMachine.Get())
        PlaceAtZero(*washer, washingMachineParent.Get());
    SetShown(wahingMachineCollider, false);
    if (CleanBot* bot = cleanBot.Get())
        bot->ActiveRotators(false);
    SetShown(PlayerPosSign, true);
    // The flag falls at the end of the first manual clean, so the next visit to the station opens
    // the panel. It is cleared before the upgrade track refreshes its UI, so that refresh already
    // sees the new state.
    if (FirstDustyFloor()) {
        SetFirstDustyFloor(false);
        if (CleanBotUpgradeManager* track = CleanBotUpgradeManager::Instance.Get())
            track->UpdateUIForUpgradePos();
    }
    if (AudioManager* audio = AudioManager::Instance.Get()) {
        audio->StopVacuum();
        audio->PlaySFX(audio->vacuumEnd);
    }
    if (QuestManager* quests = QuestManager::Instance.Get())
        quests->CompleteQuest(Quest::QuestType::UseCleanBot, 1);
}

float DustyFloorManager::GetDustAmount() const
{
    // With no active floor the result is 0, which also avoids dividing by zero.
    if (activeDustyFloorCount <= 0)
        return 0.0f;
    float sum = 0.0f;
    for (size_t i = 0; i < dustyFloors.size(); ++i) {
        if (!dustyFloors[i].isActive)
            continue;
        if (const engine::ChannelCounter* counter = ChannelCounter(i))
            sum += counter->AlphaShare();
    }
    // An average in which each active floor weighs the same whatever its size: shares of 1.0 and
    // 0.2 give 0.6.
    return sum / static_cast<float>(activeDustyFloorCount);
}

void DustyFloorManager::CleanFloor(bool isManuallyCleaned)
{
    // Marks this restaurant as cleaned once, by hand or by bot, so Awake leaves the station
    // visible from now on.
    engine::Services::GetPrefs().SetInt(Key(kBotTutSuffix), 1);
    FloorIsDirty = false;
    shouldCheckDustProgress = true;
    SetShown(dirtySign, false);
    // Zero has to be saved before InitDust at the end, which reads the amount back from the save.
    currentDustProgress = 0.0f;
    SaveDust();
    SetShown(wahingMachineCollider, false);
    // After a bot's clean the player holds no washer, and the player collider waits for
    // CheckAIStatus to end the run.
    if (isManuallyCleaned) {
        TakeWashingMachineFromPlayer();
        SetColliderEnabled(playerCollider, true);
        // The tutorial step is closed once per save flag, not after each manual clean.
        if (EventManager* events = EventManager::Instance.Get(); events != nullptr && !events->FirstCleanFloorEvent()) {
            events->SetFirstCleanFloorEvent(true);
            EventManager::TutorialStepCompleted();
        }
    }
    for (size_t i = 0; i < dustyFloors.size(); ++i) {
        // Brings back the paint kept by StoreState, so the layer is whole again and only its
        // alpha, now 0, hides it.
        if (engine::PaintLayer* layer = PaintableTexture(i))
            layer->RestoreState();
        if (engine::MeshRenderer* renderer = dustyFloors[i].dustyFloorRenderer.Get()) {
            engine::Object& layerObject = renderer->GetObject();
            engine::Vec3 local = layerObject.LocalPosition();
            // Each layer sinks by 10, and InitDust lifts the active ones back: 0.05 goes to -9.95
            // and returns to 0.05. Inactive layers stay below the floor.
            local.y -= kLayerSunk;
            layerObject.SetLocalPosition(local);
            if (engine::PaintLayer* layer = PaintableTexture(i))
                layer->SetHeight(layerObject.Position().y);
        }
    }
    ShowDustAlerts(false);
    InitDust();
}

void DustyFloorManager::DelayProgress()
{
    // Lowers the dust to 0.8 but does not raise it: 0.95 becomes 0.8, while 0.5 stays. At an
    // interval of 60 the floor then needs about 12 s more to fill.
    if (currentDustProgress <= kDelayedDust)
        return;
    currentDustProgress = kDelayedDust;
    SaveDust();
}

void DustyFloorManager::ResetDustProgress()
{
    // Clears and saves the amount alone; the bar, the layers' alpha and FloorIsDirty are left as
    // they are.
    currentDustProgress = 0.0f;
    SaveDust();
}

int DustyFloorManager::AIActiveTime()
{
    const CleanBotUpgradeManager* track = CleanBotUpgradeManager::Instance.Get();
    return track != nullptr ? track->ActiveTime() : kDefaultActiveTime;
}

int64_t DustyFloorManager::AIActiveTimestamp() const
{
    const std::string text = engine::Services::GetPrefs().GetString(Key(kAITimeSuffix), "0");
    int64_t value = 0;
    for (const char c : text) {
        // Accepts digits only, so a sign or a letter gives 0. The limit is tested before
        // multiplying, so value * 10 + 9 still fits. A result of 0 reads as a start long ago,
        // which RestoreAIRun takes as a run already over.
        if (c < '0' || c > '9' || value > (INT64_MAX - 9) / 10)
            return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

void DustyFloorManager::OnActiveAI(bool resetTime)
{
    StoreState();
    UIManager* ui = UIManager::Instance.Get();
    if (ui != nullptr)
        SetShown(ui->cleanBotTimerBox, true);
    // Customers are released after 3 s, without waiting for the fade, which takes about 20 s from
    // full dust.
    Invoke("UnlockCustomersQ", 3.0f, [this] { UnlockCustomersQ(); });
    StartRoutine(FadeoutFloor());
    // A new run saves its start time and counts from zero. A restored run passes false and keeps
    // both the saved start and the counter RestoreAIRun has just set.
    if (resetTime) {
        engine::Services::GetPrefs().SetString(Key(kAITimeSuffix), std::to_string(UIHelper::GetCurrentTimestamp()));
        aiActiveCounter = 0;
    }
    SetShown(wahingMachineCollider, true);
    SetColliderEnabled(playerCollider, false);
    // Stops IncreaseDust, so the fade is not working against rising dust, and lets CheckAIStatus
    // end the run when its time is up.
    isAIActive = true;
    if (CleanBot* bot = cleanBot.Get()) {
        if (engine::NavAgent* agent = bot->GetObject().GetComponent<engine::NavAgent>())
            agent->SetEnabled(true);
        bot->ActiveBot(true);
        bot->SetBotColliderEnabled(true);
    }
    SetShown(PlayerPosSign, false);
    if (ui != nullptr) {
        SetShown(ui->dirtyFloorIconDisabled, true);
        SetShown(ui->dustyFloorAlert, false);
    }
    ShowDustAlerts(false);
    if (QuestManager* quests = QuestManager::Instance.Get())
        quests->CompleteQuest(Quest::QuestType::UseCleanBot, 1);
}

void DustyFloorManager::UnlockCustomersQ()
{
    FloorIsDirty = false;
    // The check is armed while the dust may still be fading, but IncreaseDust returns early during
    // a bot run and so does not start a new dirty step.
    shouldCheckDustProgress = true;
    SetShown(dirtySign, false);
}

void DustyFloorManager::CheckAIStatus()
{
    // The counter goes on rising when no run is active, so it stops at the largest int instead of
    // overflowing.
    if (aiActiveCounter < INT32_MAX)
        ++aiActiveCounter;
    UIManager* ui = UIManager::Instance.Get();
    if (ui != nullptr) {
        if (engine::Text* text = ui->cleanBotTimerText.Get()) {
            // The time is read afresh at each tick, so a change in the bot's active time reaches a
            // run in progress; the display stops at zero.
            const float left = static_cast<float>(std::max(0, AIActiveTime() - aiActiveCounter));
            text->SetText(UIHelper::GetTimeString(left, UIHelper::TimeFormat::MinSec));
        }
    }
    // The run ends when the counter passes the active time, not when it reaches it: with 300 s the
    // tick to 301 ends it.
    if (aiActiveCounter <= AIActiveTime() || !isAIActive)
        return;
    isAIActive = false;
    SetColliderEnabled(playerCollider, true);
    SetShown(wahingMachineCollider, false);
    if (CleanBot* bot = cleanBot.Get())
        bot->ActiveBot(false);
    SetShown(PlayerPosSign, true);
    if (ui != nullptr) {
        SetShown(ui->cleanBotTimerBox, false);
        SetShown(ui->dirtyFloorIconDisabled, false);
    }
}

void DustyFloorManager::RestoreAIRun()
{
    const int64_t stamp = AIActiveTimestamp();
    const int64_t now = UIHelper::GetCurrentTimestamp();
    const int activeTime = AIActiveTime();
    // A start later than now (the clock was set back) counts as no time spent: the run is restored in full. The
    // saved start is left as it is, so the restored run counts down from the clock as it reads now.
    const int64_t elapsed = stamp > now ? 0 : now - stamp;
    // With 300 s of active time, 120 s gone sets the counter to 120 and leaves 180 s, while 5000 s
    // gone is cut to 300 and restores nothing. The clamp also keeps a long absence within an int.
    aiActiveCounter = static_cast<int>(std::clamp<int64_t>(elapsed, 0, activeTime));
    if (aiActiveCounter < activeTime)
        OnActiveAI(false);
}

engine::Routine DustyFloorManager::FadeoutFloor()
{
    for (;;) {
        // Tested before the step, so a run that starts on a clean floor goes to CleanFloor at
        // once. From full dust, steps of 0.05 a second take about 20 s.
        if (currentDustProgress <= 0.0f) {
            CleanFloor(false);
            co_return;
        }
        currentDustProgress -= kFadeStep;
        if (UIManager* ui = UIManager::Instance.Get()) {
            engine::Tween::Fill(ui->dustyFloorProgress, currentDustProgress, 1.0f).SetEase(engine::Ease::Linear);
        }
        for (DustyFloor& floor : dustyFloors) {
            if (!floor.isActive)
                continue;
            if (engine::MeshRenderer* renderer = floor.dustyFloorRenderer.Get()) {
                engine::Color target = renderer->MainColor();
                // The last step can take the progress slightly below zero, so the alpha is held at
                // 0. The other colour channels stay as they are.
                target.a = std::max(0.0f, currentDustProgress);
                engine::Tween::ColorTo(*renderer, target, 1.0f).SetEase(engine::Ease::Linear);
            }
        }
        // As long as the tweens above, so one fade step runs into the next without a pause.
        co_await engine::WaitSeconds(1.0);
    }
}

engine::Routine DustyFloorManager::ProcessDustyFloor()
{
    for (;;) {
        // Dust first, then the bot's clock: in the tick that ends a run the dust still stands, and
        // it rises again from the next one.
        IncreaseDust();
        CheckAIStatus();
        co_await engine::WaitSeconds(1.0);
    }
}

engine::Routine DustyFloorManager::ActiveDustStepAfterInvestor()
{
    for (;;) {
        // The manager is looked up again on each pass, since it may go away during the wait;
        // without one the investor counts as gone.
        const MetaManager* meta = MetaManager::Instance.Get();
        if (meta == nullptr || !meta->IsInvestorActive)
            break;
        co_await engine::WaitSeconds(1.0);
    }
    // The floor is not marked dirty until these seconds are over, so the washer and the alerts
    // stay away that long after the investor leaves.
    co_await engine::WaitSeconds(kAfterInvestorSeconds);
    ActiveDustStep();
}

engine::Routine DustyFloorManager::CheckCleaning()
{
    // CleanFloor clears FloorIsDirty, which ends this loop after one last wait.
    while (FloorIsDirty) {
        // With no active layer there is no dust to wash: the cleaning completes at the first pass.
        const float left = GetDustAmount();
        if (UIManager* ui = UIManager::Instance.Get()) {
            if (engine::Image* bar = ui->dustyFloorProgress.Get())
                bar->SetFillAmount(left);
        }
        // Less than half of the dust left is enough: two floors at 1.0 and 0.2 average 0.6 and go
        // on, at 0.7 and 0.2 they average 0.45 and are done.
        if (left < kCleanedBelow) {
            CleanFloor(true);
            if (engine::ParticleSystem* vfx = cleanVFX.Get())
                vfx->Play();
            if (AudioManager* audio = AudioManager::Instance.Get())
                audio->PlaySFX(audio->clean);
        }
        co_await engine::WaitSeconds(1.0);
    }
}

} // namespace game
