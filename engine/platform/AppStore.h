#pragma once

#include "engine/core/Event.h"
#include "engine/core/Result.h"
#include "engine/platform/DelayedReplies.h"
#include "engine/platform/PlatformTypes.h"
#include "engine/platform/ServiceTimer.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A granted review flow; each one serves a single launch.
struct ReviewInfo final {
    uint64_t token = 0;
};

struct AppUpdateInfo final {
    UpdateAvailability availability = UpdateAvailability::Unknown;
    int availableVersionCode = 0;
};

struct AppUpdateOptions final {
    UpdateType type = UpdateType::Flexible;
    bool allowAssetPackDeletion = false;
};

// Stand-in of the app store's in-app review, in-app update and store page. Every request answers through its
// callback at a later Update (after the scripted reply delay), never inside the call; an answer whose owner has been
// destroyed is dropped. Nothing is shown and no browser starts: requests, launches and opened pages are recorded.
class AppStore final {
public:
    static constexpr std::string_view kDefaultStoreAddress = "https://play.google.com";

    void Update(double unscaledDeltaSeconds);

    // In-app review: request a flow, then launch it with the info the request gave.
    void RequestReviewFlow(std::function<void(Result<ReviewInfo>)> onDone, LivenessCheck owner = {});
    void LaunchReviewFlow(ReviewInfo info, std::function<void(Status)> onDone, LivenessCheck owner = {});
    int ReviewRequestCount() const { return reviewRequests; }
    int ReviewLaunchCount() const { return reviewLaunches; }
    int ReviewsShownCount() const { return reviewsShown; } // launches that succeeded

    // In-app update: read the availability, start a download, then complete (install) it.
    void RequestUpdateInfo(std::function<void(Result<AppUpdateInfo>)> onDone, LivenessCheck owner = {});
    // onDone runs once the download has finished or failed; progress runs from 0 to 1 through onUpdateProgress.
    void StartUpdate(const AppUpdateInfo& info, AppUpdateOptions options, std::function<void(Status)> onDone,
        LivenessCheck owner = {});
    void CompleteUpdate(std::function<void(Status)> onDone, LivenessCheck owner = {});
    UpdateAvailability Availability() const { return availability; }
    double DownloadProgress() const;
    bool IsUpdateInstalled() const { return updateInstalled; } // the game would restart into the new version here
    int UpdateInfoRequestCount() const { return updateInfoRequests; }
    int UpdateStartCount() const { return updateStarts; }
    int UpdateCompleteCount() const { return updateCompletions; }
    Event<double> onUpdateProgress;

    // Records the app's details page; appId is percent-encoded into the address.
    void OpenStorePage(std::string_view appId);
    const std::vector<std::string>& OpenedStorePages() const { return openedPages; }

    // Scripting for tests. Each Fail... call makes the next request of its kind fail with that error text.
    void SetReplyDelaySeconds(double seconds) { replyDelay = seconds; } // default 0: the next Update
    void FailNextReviewRequest(std::string error) { reviewRequestFailures.push_back(std::move(error)); }
    void FailNextReviewLaunch(std::string error) { reviewLaunchFailures.push_back(std::move(error)); }
    void FailNextUpdateInfo(std::string error) { updateInfoFailures.push_back(std::move(error)); }
    void FailNextUpdateDownload(std::string error) { downloadFailures.push_back(std::move(error)); }
    void FailNextUpdateCompletion(std::string error) { completionFailures.push_back(std::move(error)); }
    void SetAvailability(UpdateAvailability value, int versionCode = 2);
    void SetDownloadSeconds(double seconds) { downloadSeconds = seconds; } // default 3
    void SetStoreAddress(std::string address) { storeAddress = std::move(address); }

private:
    static std::optional<std::string> TakeFailure(std::deque<std::string>& failures);

    DelayedReplies replies;
    double replyDelay = 0.0;

    std::deque<std::string> reviewRequestFailures;
    std::deque<std::string> reviewLaunchFailures;
    std::vector<uint64_t> grantedReviewTokens;
    uint64_t lastReviewToken = 0;
    int reviewRequests = 0;
    int reviewLaunches = 0;
    int reviewsShown = 0;

    std::deque<std::string> updateInfoFailures;
    std::deque<std::string> downloadFailures;
    std::deque<std::string> completionFailures;
    UpdateAvailability availability = UpdateAvailability::NotAvailable;
    int availableVersion = 0;
    double downloadSeconds = 3.0;
    ServiceTimer download;
    std::optional<std::string> downloadFailure;
    std::function<void(Status)> downloadDone;
    LivenessCheck downloadOwner;
    bool updateInstalled = false;
    int updateInfoRequests = 0;
    int updateStarts = 0;
    int updateCompletions = 0;

    std::string storeAddress { kDefaultStoreAddress };
    std::vector<std::string> openedPages;
};

} // namespace engine
