/*
 * Turns two saved flags into what the player sees of a position, and carries out its purchase. A
 * change of state saves a flag first and then calls InitBlock, which reads both flags back and
 * switches the cover, the buy point and the building to match. A purchase goes on to the block
 * registry, which puts the next buy points on sale and recounts the seats, and only then are the
 * listeners told. Reads of the flags go through keys kept in the block, because they are far more
 * frequent than writes.
 */
#include "floor/blocks/Block.h"

#include <string>

#include "cleaning/TrashGenerator.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/RemoteConfigManager.h"
#include "core/UIManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/EnumTable.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Sdk.h"
#include "engine/tween/Tween.h"
#include "floor/blocks/BlockManager.h"
#include "floor/blocks/Builder.h"
#include "floor/blocks/DecorationHandler.h"
#include "floor/blocks/DecorationManager.h"
#include "floor/customers/Station.h"
#include "floor/player/ZoomManager.h"
#include "live/rewards/EndlessRewardManager.h"
#include "live/missions/QuestManager.h"

namespace game {

ENGINE_REGISTER_ENUM_NAMES(BlockType, kBlockTypeNames.names);

namespace {

// Builds the key for a write: "Building_" and an object named "Table3" give
// "Building_Table3_Unlocked". The pattern must stay equal to the one in KeptFlagKey, or reads
// would miss what was written. Renaming the object makes the block look at another saved flag.
std::string FlagKey(std::string_view prefix, const engine::Object& object)
{
    std::string key;
    key.append(prefix).append(object.Name()).append("_Unlocked");
    return key;
}

// The same key, kept in `kept` and built again only when the object's name no longer matches it.
const std::string& KeptFlagKey(std::string& kept, std::string_view prefix, const engine::Object& object)
{
    constexpr std::string_view kSuffix = "_Unlocked";
    const std::string& name = object.Name();
    // The length is compared first. With equal lengths the prefix, name and suffix together cover
    // the whole string, and the substr start cannot lie past its end. A match costs no allocation.
    const bool matches = kept.size() == prefix.size() + name.size() + kSuffix.size() && kept.starts_with(prefix)
        && std::string_view(kept).substr(prefix.size(), name.size()) == name && kept.ends_with(kSuffix);
    if (!matches) {
        kept.clear();
        kept.append(prefix).append(name).append(kSuffix);
    }
    return kept;
}

constexpr engine::Vec3 kZeroScale { 0, 0, 0 };

// An exact comparison is enough here, because the value to recognise is the kZeroScale that
// OnEnable itself writes.
bool IsZeroScale(engine::Vec3 scale)
{
    return scale.x == 0.0f && scale.y == 0.0f && scale.z == 0.0f;
}

} // namespace

ENGINE_REGISTER_COMPONENT(Block);

void Block::Describe(engine::ComponentType<Block>& type)
{
    type.Field("blockName", &Block::blockName)
        .Field("zoneName", &Block::zoneName)
        .Field("groupName", &Block::groupName)
        .Field("blockType", &Block::blockType)
        .Field("sortID2", &Block::sortID2)
        .Field("preBuilder", &Block::preBuilder)
        .Field("builder", &Block::builder)
        .Field("building", &Block::building)
        .Field("trashGenerator", &Block::trashGenerator)
        .Field("visibleFromScrach", &Block::visibleFromScrach)
        .Field("unlockedFromScrach", &Block::unlockedFromScrach)
        .Field("zoomOnVisible", &Block::zoomOnVisible)
        .Field("scaleUpOnCreate", &Block::scaleUpOnCreate)
        .Field("parent", &Block::parent)
        .Field("openByParent", &Block::openByParent)
        .Field("isRelaxPosition", &Block::isRelaxPosition)
        .Field("isToilet", &Block::isToilet)
        .Field("effectiveInGameProgress", &Block::effectiveInGameProgress)
        .Field("customerMaxAccessCount", &Block::customerMaxAccessCount)
        .Field("starRewardCount", &Block::starRewardCount)
        .Field("unlockBuilderDelay", &Block::unlockBuilderDelay)
        .Field("assistantSelectable", &Block::assistantSelectable)
        .Field("foodType", &Block::foodType)
        .Field("isVIPTable", &Block::isVIPTable)
        .Field("playSfxOnOpen", &Block::playSfxOnOpen)
        .Field("autoUnlockNextBuilders", &Block::autoUnlockNextBuilders)
        .Field("nightCleanIndicator", &Block::nightCleanIndicator)
        .Field("onBuildingUnlocked", &Block::onBuildingUnlocked)
        .Field("onBuilderUnlocked", &Block::onBuilderUnlocked);
    type.Method("InitBlock", &Block::InitBlock)
        .Method("UnlockBuilder", &Block::UnlockBuilder)
        .Method("UnlockBuilding", &Block::UnlockBuilding)
        .Method("CameraZoom", &Block::CameraZoom)
        .Method("ResetAccessCount", &Block::ResetAccessCount);
}

bool Block::IsBuildingUnlocked() const
{
    // A key that was never saved reads as 0, so a new block counts as not bought.
    return engine::Services::GetPrefs().GetInt(KeptFlagKey(buildingKey, "Building_", GetObject()), 0) == 1;
}

void Block::SetIsBuildingUnlocked(bool value)
{
    engine::Services::GetPrefs().SetInt(FlagKey("Building_", GetObject()), value ? 1 : 0);
}

bool Block::IsBuilderUnlocked() const
{
    return engine::Services::GetPrefs().GetInt(KeptFlagKey(builderKey, "Builder_", GetObject()), 0) == 1;
}

void Block::SetIsBuilderUnlocked(bool value)
{
    engine::Services::GetPrefs().SetInt(FlagKey("Builder_", GetObject()), value ? 1 : 0);
}

void Block::Awake()
{
    decorationHandler = engine::Ref<DecorationHandler>(GetObject().GetComponent<DecorationHandler>());
    // The size used when OnEnable finds the building at zero scale and has no better one to
    // remember.
    buildingOriginalScale = { 1, 1, 1 };
}

void Block::OnEnable()
{
    // The flags are saved before InitBlock below, which reads them back. They are only ever set
    // here, so clearing a scene field later does not take back a flag that is already saved.
    if (visibleFromScrach)
        SetIsBuilderUnlocked(true);
    if (unlockedFromScrach)
        SetIsBuildingUnlocked(true);
    if (engine::Object* shown = building.Get()) {
        // A building still at zero from an earlier activation must not overwrite the remembered
        // size. With a scene scale of 2, the first activation stores 2 and writes 0; a second one
        // that finds 0 keeps the 2.
        if (!IsZeroScale(shown->LocalScale()))
            buildingOriginalScale = shown->LocalScale();
        // Zero is the starting point of the growth tween in InitBlock. When scaleUpOnCreate is
        // off, InitBlock puts the full size back at once.
        shown->SetLocalScale(kZeroScale);
    }
    InitBlock(false);
}

Builder* Block::BuilderObject() const
{
    // Looked up on each use: a hidden buy point has not woken yet, and the registry asks before it does.
    if (const engine::Object* buyPoint = builder.Get()) {
        if (Builder* found = buyPoint->GetComponent<Builder>())
            return found;
    }
    return GetObject().GetComponentInChildren<Builder>(true);
}

TrashGenerator* Block::GetTrashGenerator() const
{
    return trashGenerator.Get();
}

DecorationHandler* Block::GetDecorationHandler() const
{
    return decorationHandler.Get();
}

Station* Block::GetStation() const
{
    return GetObject().GetComponent<Station>();
}

int Block::CustomerCapacity() const
{
    const Station* station = GetStation();
    return station != nullptr ? static_cast<int>(station->customerDestinations.size()) : 0;
}

bool Block::HasNoTrash() const
{
    const TrashGenerator* generator = trashGenerator.Get();
    return generator == nullptr || generator->trashStack.empty();
}

bool Block::IsClean() const
{
    const TrashGenerator* generator = trashGenerator.Get();
    return generator == nullptr || (generator->trashStack.empty() && generator->IsWashed);
}

void Block::InitBlock(bool newBlock)
{
    // The saved flags alone decide what shows. On sale but not bought gives: cover off, buy point
    // on, building off.
    const bool isBought = IsBuildingUnlocked();
    const bool isOnSale = IsBuilderUnlocked();
    if (engine::Object* cover = preBuilder.Get())
        cover->SetActive(!isOnSale);
    if (engine::Object* buyPoint = builder.Get()) {
        buyPoint->SetActive(isOnSale && !isBought);
        // Needs newBlock, so merely loading the scene queues no visit. isZoomed is not saved and
        // limits the block to one visit in its lifetime, however often the buy point is redrawn.
        if (zoomOnVisible && newBlock && !isBought && !isZoomed) {
            isZoomed = true;
            Invoke("CameraZoom", 1.0f, [this] { CameraZoom(); });
        }
    }
    if (engine::Object* shown = building.Get()) {
        // With the full size set first, the tween below has nothing left to grow.
        if (!scaleUpOnCreate)
            shown->SetLocalScale(buildingOriginalScale);
        shown->SetActive(isBought);
        if (isBought)
            engine::Tween::Scale(*shown, buildingOriginalScale, 0.5f).SetEase(engine::Ease::OutBack);
    }
    // Comes after the objects have been switched, so the scene calls already find the buy point in
    // its new state.
    if (newBlock) {
        onBuilderUnlocked.Invoke();
        const Builder* point = BuilderObject();
        if (point != nullptr && point->openWithAd)
            EventManager::RewardedAdSuggested("OpenPosition");
    }
}

void Block::UnlockBuilder(bool newBlock)
{
    // Until the delay has passed the flag stays unsaved, and IsBuilderUnlocked still answers false
    // to a caller that asks right after this call. A redraw with newBlock false skips the delay.
    if (unlockBuilderDelay > 0.0f && newBlock) {
        StartRoutine(DelayedUnlockBuilder());
        return;
    }
    SetIsBuilderUnlocked(true);
    InitBlock(newBlock);
}

engine::Routine Block::DelayedUnlockBuilder()
{
    co_await engine::WaitSeconds(unlockBuilderDelay);
    SetIsBuilderUnlocked(true);
    InitBlock(true);
}

void Block::CameraZoom()
{
    engine::Object* buyPoint = builder.Get();
    ZoomManager* zoom = ZoomManager::Instance();
    // The object is appended to the end of the tour, behind those already waiting. Without a buy
    // point or a zoom manager the visit is dropped.
    if (buyPoint != nullptr && zoom != nullptr)
        zoom->zoomArray.emplace_back(*buyPoint);
}

void Block::UnlockBuilding()
{
    GameManager* hub = GameManager::Instance.Get();
    if (playSfxOnOpen) {
        if (AudioManager* audio = AudioManager::Instance.Get(); audio != nullptr && audio->lowAudioSource != nullptr)
            audio->lowAudioSource->PlayOneShot(audio->openPosition);
    }
    if (hub != nullptr && hub->createBlockVFX.IsSet()) {
        (void)engine::Instantiate(GetWorld(), hub->createBlockVFX, nullptr,
            GetObject().Position() + engine::Vec3 { 0, 2, 0 }, engine::Quat::Identity());
    }

    if (effectiveInGameProgress) {
        // The scene's count is the fallback. With starRewardCount 3, a configured 5 grants 5,
        // while a configured 0 leaves 3.
        int stars = starRewardCount;
        const RemoteConfigManager* tuning = RemoteConfigManager::Instance.Get();
        if (tuning != nullptr && tuning->LevelSystemV2IsActiveInCurrentArea()) {
            const int tuned = tuning->GetBlockStar(static_cast<int>(blockType));
            if (tuned > 0)
                stars = tuned;
        }
        if (hub != nullptr)
            hub->IncreaseAreaProgress(stars);
        if (UIManager* ui = UIManager::Instance.Get())
            ui->UIGetStarEffect(stars);
    }

    // The flag has to be saved before the registry is called: its recount and its group check both
    // read it. InitBlock gets false because a purchase is not a new buy point and must not raise
    // onBuilderUnlocked.
    SetIsBuildingUnlocked(true);
    InitBlock(false);

    if (BlockManager* blocks = BlockManager::Instance.Get()) {
        blocks->UnlockChildStationsBuilder(*this, autoUnlockNextBuilders);
        blocks->CalculateUnlockedBlocks(false);
        const RemoteConfigManager* tuning = RemoteConfigManager::Instance.Get();
        const PlayerPrefsManager* saves = PlayerPrefsManager::Instance.Get();
        // The walk over the group comes last in the condition, so it runs only when decoration is
        // active here and the group's is not done yet.
        if (tuning != nullptr && tuning->DecorationIsActiveInCurrentArea() && saves != nullptr
            && !saves->GetIsDecorationDone(groupName) && blocks->IsAllBlocksOpenedInGroup(groupName)) {
            if (DecorationManager* decoration = DecorationManager::Instance.Get())
                decoration->Show(groupName);
        }
    }

    // Raised after the registry's work, so listeners find the flag saved and the seats recounted.
    UnlockBuildingEvent.Raise();
    onBuildingUnlocked.Invoke();
    engine::Services::GetSdk().GetAnalytics().Design("OpenPosition", { blockName });

    const Station* station = GetStation();
    if (station != nullptr && station->stationType == StationType::Zone && hub != nullptr) {
        // Enum values count from 0 and the configured numbers from 1, so an area value of 0 is
        // compared as restaurant 1. The two checks that follow are independent, and one zone
        // purchase can start both features.
        const int restaurant = static_cast<int>(hub->CurrentArea) + 1;
        const int zone = static_cast<int>(zoneName) + 1;
        if (RemoteConfigManager::EndlessRewardEnable() && EndlessRewardManager::IsStartZone(restaurant, zone)) {
            if (EndlessRewardManager* endless = EndlessRewardManager::Instance.Get())
                endless->UnlockAndActive();
        }
        if (RemoteConfigManager::QuestEnable() && RemoteConfigManager::QuestRestaurantStart() == restaurant
            && RemoteConfigManager::QuestZoneStart() == zone) {
            if (QuestManager* quests = QuestManager::Instance.Get())
                quests->UnlockAndActive();
        }
    }
}

} // namespace game
