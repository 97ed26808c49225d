/*
 * Runs a flexible app update as two chained routines: CheckForUpdate asks the store, and
 * StartUpdate downloads, saves and installs. Each store call answers through a callback that sets
 * isAnswered, and the routine sleeps until it sees that flag. The flag is shared by all three
 * calls, so it has to be cleared before each one.
 */
#include "live/services/UpdateManager.h"

#include "core/GameManager.h"
#include "engine/services/Services.h"
#include "engine/platform/Device.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UpdateManager);

void UpdateManager::Awake()
{
    (void)engine::ClaimOrDestroy(Instance, this, engine::Persist::Yes);
}

void UpdateManager::Start()
{
    if (!Instance.Is(this) || !engine::Services::GetDevice().IsAndroid())
        return;
    hasClient = true;
    StartRoutine(CheckForUpdate());
}

void UpdateManager::OnDestroy()
{
    Instance.ClearIf(this);
}

engine::Routine UpdateManager::CheckForUpdate()
{
    // Cleared before the request and not after it, so an answer that arrives during the call
    // itself is not lost.
    isAnswered = false;
    engine::Services::GetAppStore().RequestUpdateInfo(
        [this](engine::Result<engine::AppUpdateInfo> info) {
            // A failed check also counts as answered: the wait ends, appUpdateInfo stays empty and
            // the routine returns below.
            isAnswered = true;
            if (info)
                appUpdateInfo = info.Value();
        },
        *this);
    co_await engine::WaitUntil([this] { return isAnswered; });
    if (!appUpdateInfo || appUpdateInfo->availability != engine::UpdateAvailability::Available)
        co_return;
    appUpdateOptions = { engine::UpdateType::Flexible, false };
    co_await StartUpdate();
}

engine::Routine UpdateManager::StartUpdate()
{
    // Still true from the check; without this reset the wait below would end before the download
    // had answered.
    isAnswered = false;
    isSuccess = false;
    engine::Services::GetAppStore().StartUpdate(
        *appUpdateInfo, appUpdateOptions,
        [this](engine::Status downloaded) {
            isAnswered = true;
            isSuccess = static_cast<bool>(downloaded);
        },
        *this);
    co_await engine::WaitUntil([this] { return isAnswered; });
    // Installing restarts the game: there must be a download to install, and nothing earned may be left unsaved.
    if (!isSuccess)
        co_return;
    if (GameManager* hub = GameManager::Instance.Get()) {
        hub->SaveCoinAmount();
        hub->SaveGemAmount();
    }
    // Comes after both wallet saves so that it covers them, and before CompleteUpdate, after which
    // the game may not run on.
    engine::Services::CommitNow();
    isAnswered = false;
    engine::Services::GetAppStore().CompleteUpdate([this](engine::Status) { isAnswered = true; }, *this);
    co_await engine::WaitUntil([this] { return isAnswered; });
}

} // namespace game
