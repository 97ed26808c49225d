/*
 * Remote values are converted on arrival into the kinds they can be read as, so a read is a map
 * lookup and a choice between two optionals. Values may be stored at any time, but reads ignore
 * them until Initialize has run, through the timer in Update or a direct call. A slot also keeps
 * the first default given for each type, which clearing leaves alone. Loading, clearing and
 * initialising move the revision, which tells callers that a kept result may be stale.
 */
#include "engine/sdk/RemoteVariables.h"

#include "engine/json/SafeJson.h"
#include "engine/platform/TextFile.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>
#include <cstdio>

namespace engine {

void RemoteVariables::Slot::SetRemote(const nlohmann::json& value)
{
    ClearRemote();
    hasRemote = true;
    if (value.is_boolean()) {
        remoteBool = value.get<bool>();
    } else if (value.is_number_unsigned()) {
        // Tested before the signed case because is_number_integer() is also true for unsigned
        // values, and reading 18446744073709551615 as int64_t would give -1.
        const uint64_t u = value.get<uint64_t>();
        remoteDouble = static_cast<double>(u);
        if (u <= static_cast<uint64_t>(INT_MAX))
            remoteInt = static_cast<int>(u);
        remoteText = value.dump();
    } else if (value.is_number_integer()) {
        const int64_t i = value.get<int64_t>();
        remoteDouble = static_cast<double>(i);
        if (i >= INT_MIN && i <= INT_MAX)
            remoteInt = static_cast<int>(i);
        remoteText = value.dump();
    } else if (value.is_number_float()) {
        const double d = value.get<double>();
        remoteDouble = d;
        // The range is checked before the cast, since converting an out-of-range double to int is
        // undefined. 7.0 passes and also reads as the text "7.0"; 7.5 leaves the int empty.
        if (std::isfinite(d) && std::trunc(d) == d && d >= static_cast<double>(INT_MIN)
            && d <= static_cast<double>(INT_MAX))
            remoteInt = static_cast<int>(d);
        remoteText = value.dump();
    } else if (value.is_string()) {
        remoteText = value.get<std::string>();
    }
}

void RemoteVariables::Slot::ClearRemote()
{
    hasRemote = false;
    remoteBool.reset();
    remoteInt.reset();
    remoteDouble.reset();
    remoteText.reset();
}

RemoteVariables::RemoteVariables(Readiness readinessIn, double readyDelaySeconds)
    : readiness(readinessIn)
{
    // With Immediately the event is raised before anyone can subscribe, so such a caller has to
    // look at IsInitialized().
    if (readiness == Readiness::Immediately)
        Initialize();
    else if (readiness == Readiness::AfterDelay)
        readyTimer.Start(readyDelaySeconds);
}

void RemoteVariables::Update(double unscaledDeltaSeconds)
{
    if (!initialized && readyTimer.Advance(unscaledDeltaSeconds))
        Initialize();
}

void RemoteVariables::Initialize()
{
    if (initialized)
        return;
    readyTimer.Stop();
    // The flag first: a handler that reads values during the event must already see the remote ones.
    initialized = true;
    ++revision;
    onInitialized.Raise();
}

// Finding an existing key builds no string; only a new key does. References to a slot survive
// later insertions, as unordered_map does not move its elements.
RemoteVariables::Slot& RemoteVariables::SlotFor(std::string_view key)
{
    const auto found = slots.find(key);
    if (found != slots.end())
        return found->second;
    return slots.emplace(std::string(key), Slot {}).first->second;
}

// The two member pointers pick the optionals of one type. After GetInt(key, 5), a GetInt(key, 9)
// still gives 5 unless a remote int is in effect.
template <typename T, typename D>
T RemoteVariables::Read(std::string_view key, const D& defaultValue, std::optional<T> Slot::*created,
    std::optional<T> Slot::*remote)
{
    Slot& slot = SlotFor(key);
    // The first request creates the variable with its default; later requests read the same variable.
    if (!(slot.*created))
        (slot.*created).emplace(defaultValue);
    if (initialized && (slot.*remote))
        return *(slot.*remote);
    return *(slot.*created);
}

bool RemoteVariables::GetBool(std::string_view key, bool defaultValue)
{
    return Read(key, defaultValue, &Slot::boolDefault, &Slot::remoteBool);
}

int RemoteVariables::GetInt(std::string_view key, int defaultValue)
{
    return Read(key, defaultValue, &Slot::intDefault, &Slot::remoteInt);
}

double RemoteVariables::GetDouble(std::string_view key, double defaultValue)
{
    return Read(key, defaultValue, &Slot::doubleDefault, &Slot::remoteDouble);
}

std::string RemoteVariables::GetString(std::string_view key, std::string_view defaultValue)
{
    return GetStringRef(key, defaultValue);
}

const std::string& RemoteVariables::GetStringRef(std::string_view key, std::string_view defaultValue)
{
    Slot& slot = SlotFor(key);
    if (!slot.textDefault)
        slot.textDefault.emplace(defaultValue);
    // This refers into the slot, so replacing or clearing the key's remote value ends the
    // reference.
    if (initialized && slot.remoteText)
        return *slot.remoteText;
    return *slot.textDefault;
}

void RemoteVariables::ClearValues()
{
    for (auto& [key, slot] : slots)
        slot.ClearRemote();
    ++revision;
}

Status RemoteVariables::SetValues(const nlohmann::json& values)
{
    // Clearing comes before the check so that a non-object wipes the old values too; its revision
    // step also covers the values stored below.
    ClearValues();
    if (!values.is_object())
        return Status::Error("remote values must be a JSON object of key to value");
    for (const auto& [key, value] : values.items())
        SlotFor(key).SetRemote(value);
    return Status::Ok();
}

void RemoteVariables::SetValue(std::string_view key, const nlohmann::json& value)
{
    SlotFor(key).SetRemote(value);
    ++revision;
}

Status RemoteVariables::LoadFromFile(const std::filesystem::path& path)
{
    auto fail = [this](std::string message) {
        ClearValues();
        std::fprintf(stderr, "remote variables: %s; using the built-in defaults\n", message.c_str());
        return Status::Error(std::move(message));
    };
    Result<std::string> text = ReadTextFile(path, kMaxFileBytes);
    if (!text)
        return fail(text.ErrorText());
    const std::optional<nlohmann::json> values
        = ParseOutsideJson(text.Value(), JsonLimits { .maxBytes = kMaxFileBytes, .maxDepth = kMaxDepth });
    if (!values)
        return fail(path.string() + ": not valid JSON, or nested deeper than " + std::to_string(kMaxDepth));
    // Checked here although SetValues checks too, so that the message names the file and reaches
    // stderr.
    if (!values->is_object())
        return fail(path.string() + ": the top level is not an object of key to value");
    return SetValues(*values);
}

} // namespace engine
