/*
 * Plays the store's review, update and details-page services from state held in memory, with
 * scripted failures. Review, info and completion requests take their failure at once and queue a
 * reply, which Update runs later; Update also advances the single download. A review goes from
 * RequestReviewFlow, whose reply grants a token, to LaunchReviewFlow, which spends it. StartUpdate
 * moves availability from Available to InProgress, the finished download to Downloaded, and
 * CompleteUpdate to NotAvailable.
 */
#include "engine/platform/AppStore.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

    // Percent-encodes everything but the unreserved characters, so an identifier cannot add query members or
    // change the address it is put into.
    std::string PercentEncoded(std::string_view text)
    {
        static constexpr char kHex[] = "0123456789ABCDEF";
        std::string out;
        for (char c : text) {
            const unsigned char u = static_cast<unsigned char>(c);
            const bool unreserved = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')
                || u == '-' || u == '.' || u == '_' || u == '~';
            if (unreserved) {
                out.push_back(c);
            } else {
                // Two hex digits, high half first: '/' is 0x2F and becomes %2F.
                out.push_back('%');
                out.push_back(kHex[u >> 4]);
                out.push_back(kHex[u & 0x0f]);
            }
        }
        return out;
    }

} // namespace

// Takes the oldest scripted error, so failures are used up in the order they were scripted; an
// empty queue means the request may succeed.
std::optional<std::string> AppStore::TakeFailure(std::deque<std::string>& failures)
{
    if (failures.empty())
        return std::nullopt;
    std::string error = std::move(failures.front());
    failures.pop_front();
    return error;
}

void AppStore::Update(double unscaledDeltaSeconds)
{
    // Replies run before the download is looked at, so a download started from a reply already
    // advances by this call's time.
    replies.Update(unscaledDeltaSeconds);
    if (!download.IsRunning())
        return;
    const bool finished = download.Advance(unscaledDeltaSeconds);
    if (!finished) {
        onUpdateProgress.Raise(DownloadProgress());
        return;
    }
    // The download's state is moved into locals before any callback runs, so a handler may call
    // StartUpdate again without its new callback, owner or failure being overwritten here.
    std::function<void(Status)> done = std::move(downloadDone);
    downloadDone = nullptr;
    const LivenessCheck owner = downloadOwner;
    std::optional<std::string> failure = std::move(downloadFailure);
    downloadFailure.reset();
    Status outcome = Status::Ok();
    if (failure) {
        // The offer is open again before done runs, so the callback can retry at once.
        availability = UpdateAvailability::Available;
        outcome = Status::Error(std::move(*failure));
    } else {
        availability = UpdateAvailability::Downloaded;
        onUpdateProgress.Raise(1.0);
    }
    if (done && owner.Alive())
        done(std::move(outcome));
}

void AppStore::RequestReviewFlow(std::function<void(Result<ReviewInfo>)> onDone, LivenessCheck owner)
{
    if (!onDone)
        onDone = [](Result<ReviewInfo>) {};
    ++reviewRequests;
    std::optional<std::string> failure = TakeFailure(reviewRequestFailures);
    // The failure was taken when the request was made, so it belongs to this request even if a
    // later one is answered first.
    replies.Add(replyDelay, [this, failure = std::move(failure), onDone = std::move(onDone)] {
        if (failure) {
            onDone(Result<ReviewInfo>::Error(*failure));
            return;
        }
        // Counting up before use makes the first token 1, which leaves 0 free to mean no grant.
        // The token is granted only when the reply runs, so a dropped reply grants none.
        const ReviewInfo info { ++lastReviewToken };
        grantedReviewTokens.push_back(info.token);
        onDone(Result<ReviewInfo>::Ok(info));
    }, owner);
}

void AppStore::LaunchReviewFlow(ReviewInfo info, std::function<void(Status)> onDone, LivenessCheck owner)
{
    if (!onDone)
        onDone = [](Status) {};
    ++reviewLaunches;
    // The token is spent by the launch itself, whatever the outcome: a store handle serves one launch.
    const auto granted = std::find(grantedReviewTokens.begin(), grantedReviewTokens.end(), info.token);
    const bool valid = info.token != 0 && granted != grantedReviewTokens.end();
    if (valid)
        grantedReviewTokens.erase(granted);
    // An invalid token leaves the scripted failures untouched, so the next valid launch still
    // meets them.
    std::optional<std::string> failure = valid ? TakeFailure(reviewLaunchFailures) : std::optional<std::string> {};
    if (!valid)
        failure = "the review info was not granted or has been used";
    replies.Add(replyDelay, [this, failure = std::move(failure), onDone = std::move(onDone)] {
        if (failure) {
            onDone(Status::Error(*failure));
            return;
        }
        ++reviewsShown;
        onDone(Status::Ok());
    }, owner);
}

void AppStore::RequestUpdateInfo(std::function<void(Result<AppUpdateInfo>)> onDone, LivenessCheck owner)
{
    if (!onDone)
        onDone = [](Result<AppUpdateInfo>) {};
    ++updateInfoRequests;
    std::optional<std::string> failure = TakeFailure(updateInfoFailures);
    replies.Add(replyDelay, [this, failure = std::move(failure), onDone = std::move(onDone)] {
        if (failure) {
            onDone(Result<AppUpdateInfo>::Error(*failure));
            return;
        }
        // Reads the state at delivery, so a change made while the reply was waiting is included.
        onDone(Result<AppUpdateInfo>::Ok(AppUpdateInfo { availability, availableVersion }));
    }, owner);
}

void AppStore::StartUpdate(
    const AppUpdateInfo& info, AppUpdateOptions options, std::function<void(Status)> onDone, LivenessCheck owner)
{
    if (!onDone)
        onDone = [](Status) {};
    (void)options; // Flexible and immediate downloads behave alike here: the stand-in never blocks the game.
    ++updateStarts;
    std::string refusal;
    // Both the caller's info and the current state must offer the update, because the info may
    // have been fetched before another download began.
    if (info.availability != UpdateAvailability::Available)
        refusal = "the update info does not offer an update";
    else if (availability == UpdateAvailability::InProgress)
        refusal = "an update is already downloading";
    else if (availability != UpdateAvailability::Available)
        refusal = "no update is available";
    if (!refusal.empty()) {
        replies.Add(replyDelay, [onDone = std::move(onDone), refusal] { onDone(Status::Error(refusal)); }, owner);
        return;
    }
    availability = UpdateAvailability::InProgress;
    // Decided at the start but reported only when the download's time has run out, so a failing
    // download still raises progress on the way.
    downloadFailure = TakeFailure(downloadFailures);
    downloadDone = std::move(onDone);
    downloadOwner = owner;
    download.Start(downloadSeconds);
}

void AppStore::CompleteUpdate(std::function<void(Status)> onDone, LivenessCheck owner)
{
    if (!onDone)
        onDone = [](Status) {};
    ++updateCompletions;
    std::optional<std::string> failure = TakeFailure(completionFailures);
    replies.Add(replyDelay, [this, failure = std::move(failure), onDone = std::move(onDone)] {
        // Tested when the reply runs, so a call made during the download succeeds if the download
        // has finished by then. This test comes before the scripted failure, which the call has
        // used up either way.
        if (availability != UpdateAvailability::Downloaded) {
            onDone(Status::Error("no downloaded update to install"));
            return;
        }
        if (failure) {
            onDone(Status::Error(*failure));
            return;
        }
        updateInstalled = true;
        availability = UpdateAvailability::NotAvailable;
        onDone(Status::Ok());
    }, owner);
}

double AppStore::DownloadProgress() const
{
    if (availability == UpdateAvailability::Downloaded || updateInstalled)
        return 1.0;
    if (!download.IsRunning())
        return 0.0;
    // With 3 seconds in total and 0.75 left, progress is 1 - 0.25 = 0.75. The fallback of 1 avoids
    // dividing by zero, and the clamp holds the range if downloadSeconds is changed during a
    // download.
    const double total = downloadSeconds > 0.0 ? downloadSeconds : 1.0;
    return std::clamp(1.0 - download.RemainingSeconds() / total, 0.0, 1.0);
}

void AppStore::SetAvailability(UpdateAvailability value, int versionCode)
{
    availability = value;
    availableVersion = versionCode;
}

void AppStore::OpenStorePage(std::string_view appId)
{
    openedPages.push_back(storeAddress + "/store/apps/details?id=" + PercentEncoded(appId));
}

} // namespace engine
