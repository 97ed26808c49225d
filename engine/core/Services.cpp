/*
 * Holds the process-wide preferences, remote variables and SDK behind getters. Each getter prefers
 * the installed object and otherwise builds a fallback on first use, so callers always receive a
 * usable reference. The frame and commit functions go through the same getters, so they drive
 * whichever object is current.
 */
#include "engine/core/Services.h"

#include <memory>

#include "engine/prefs/Prefs.h"
#include "engine/sdk/RemoteVariables.h"
#include "engine/sdk/Sdk.h"

namespace engine {

namespace {
// Installed objects are borrowed: the caller keeps them alive until they are replaced or Reset
// runs. The fallbacks below are owned here.
Prefs* installedPrefs = nullptr;
RemoteVariables* installedRemote = nullptr;
Sdk* installedSdk = nullptr;
std::unique_ptr<Prefs> fallbackPrefs;
std::unique_ptr<RemoteVariables> fallbackRemote;
std::unique_ptr<Sdk> fallbackSdk;
} // namespace

Prefs& Services::GetPrefs()
{
    if (installedPrefs != nullptr)
        return *installedPrefs;
    if (!fallbackPrefs)
        fallbackPrefs = Prefs::OpenInMemory();
    return *fallbackPrefs;
}

RemoteVariables& Services::Remote()
{
    if (installedRemote != nullptr)
        return *installedRemote;
    if (!fallbackRemote)
        fallbackRemote = std::make_unique<RemoteVariables>();
    return *fallbackRemote;
}

Sdk& Services::GetSdk()
{
    if (installedSdk != nullptr)
        return *installedSdk;
    if (!fallbackSdk)
        fallbackSdk = std::make_unique<Sdk>();
    return *fallbackSdk;
}

// Passing null returns to the fallback, which keeps its state because installing never destroys
// it.
void Services::Install(Sdk* sdk)
{
    installedSdk = sdk;
}

void Services::FrameBegin(double unscaledDeltaSeconds)
{
    Remote().Update(unscaledDeltaSeconds);
    GetSdk().Update(unscaledDeltaSeconds);
}

void Services::FrameEnd()
{
    GetPrefs().CommitIfDue(std::chrono::steady_clock::now());
}

// The commit's outcome is dropped, so a failed status does not stop the flush.
void Services::CommitNow()
{
    (void)GetPrefs().Commit();
    GetSdk().Flush();
}

void Services::Install(Prefs* prefs)
{
    installedPrefs = prefs;
}

void Services::Install(RemoteVariables* remote)
{
    installedRemote = remote;
}

// References handed out earlier to a fallback dangle after this; the next getter call builds a new
// one.
void Services::Reset()
{
    installedPrefs = nullptr;
    installedRemote = nullptr;
    installedSdk = nullptr;
    fallbackPrefs.reset();
    fallbackRemote.reset();
    fallbackSdk.reset();
}

} // namespace engine
