#pragma once

#include <optional>

#include "engine/platform/AppStore.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// Once per run, and only on Android, asks the app store whether a newer version of the game is out; when one is,
// it downloads while the player keeps playing (a flexible update) and, once the download has succeeded, the store
// installs it, which restarts the game. Before that the wallets are saved and the store put on disk, so coins
// earned since the last save survive the restart. A failed check, no update or a failed download end it quietly;
// nothing is retried in the run and nothing is saved. Run-long: a later copy destroys its own object.
class UpdateManager final : public engine::Component {
public:
    static inline engine::StaticInstance<UpdateManager> Instance;

    void Awake() override;
    // Starts the check on Android; on any other platform it does nothing at all.
    void Start() override;
    void OnDestroy() override;

    // The store client was made (Android only).
    bool HasUpdateClient() const { return hasClient; }

private:
    engine::Routine CheckForUpdate();
    engine::Routine StartUpdate();

    bool hasClient = false;
    engine::AppUpdateOptions appUpdateOptions;
    std::optional<engine::AppUpdateInfo> appUpdateInfo;
    // The answers of the store's asynchronous operations, read by the waiting routines.
    bool isAnswered = false;
    bool isSuccess = false;
};

} // namespace game
