#pragma once

#include "engine/core/Event.h"
#include "engine/core/Result.h"
#include "engine/platform/ServiceTimer.h"
#include "engine/sdk/SdkTypes.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// Stand-in of the publisher SDK's remote variable store. The game asks for a typed variable by key with its
// built-in default and gets the remote value once the store has initialised and holds one of a fitting kind,
// otherwise the default. The first request for a key and type creates the variable with that default; later
// requests return the same variable, so its default is the first one given (the game always passes the same).
//
// Kinds, from the JSON value the store holds for a key:
//   bool   - only from JSON true or false;
//   int    - from a JSON number with an integral value inside the 32-bit range (7, -3, 7.0; not 7.5, not 1e10);
//   double - from any JSON number;
//   text   - from a JSON string, and from a JSON number as its JSON text (1200 reads as "1200", 2.5 as "2.5"),
//            since remote tools type a one-item list such as "1200" as a number;
// anything else (a string read as a number, a bool read as text, null, arrays, objects) reads as the default.
//
// The store is read on every call of the game, so reads of an existing key do not allocate.
class RemoteVariables final {
public:
    static constexpr double kDefaultReadyDelaySeconds = 0.3;
    static constexpr size_t kMaxFileBytes = 8u << 20;
    static constexpr int kMaxDepth = 64;

    explicit RemoteVariables(Readiness readiness = Readiness::AfterDelay,
        double readyDelaySeconds = kDefaultReadyDelaySeconds);

    // Counts the readiness delay.
    void Update(double unscaledDeltaSeconds);

    // The flag is set before onInitialized is raised, and the event is raised exactly once.
    bool IsInitialized() const { return initialized; }
    // Initialises now, whatever the readiness; does nothing once initialised.
    void Initialize();
    Event<> onInitialized;

    bool GetBool(std::string_view key, bool defaultValue);
    int GetInt(std::string_view key, int defaultValue);
    double GetDouble(std::string_view key, double defaultValue);
    std::string GetString(std::string_view key, std::string_view defaultValue);
    // The same without a copy, for readers that ask often: the text stays valid until the values change (see
    // Revision).
    const std::string& GetStringRef(std::string_view key, std::string_view defaultValue);
    // Makes room for a key the game will ask for, so that its first request allocates nothing. It creates no
    // variable: the first request still gives it its default.
    void Expect(std::string_view key) { SlotFor(key); }

    // Replaces the remote values with the members of a JSON object (key -> value). Anything but an object leaves
    // no remote values, so every read gives its default.
    Status SetValues(const nlohmann::json& values);
    // Reads a file holding such an object. A missing, unreadable or malformed file prints one line to stderr and
    // leaves no remote values.
    Status LoadFromFile(const std::filesystem::path& path);
    void SetValue(std::string_view key, const nlohmann::json& value);
    void ClearValues();

    // Changes whenever the values a read could give change (values set, loaded or cleared, initialisation), so a
    // caller that derives something from a value can keep it until the revision moves.
    uint64_t Revision() const { return revision; }

private:
    struct Slot {
        // The remote value, converted once when it arrives; an empty optional means "not of this kind".
        bool hasRemote = false;
        std::optional<bool> remoteBool;
        std::optional<int> remoteInt;
        std::optional<double> remoteDouble;
        std::optional<std::string> remoteText;
        // The variables created by the game's requests, one per type.
        std::optional<bool> boolDefault;
        std::optional<int> intDefault;
        std::optional<double> doubleDefault;
        std::optional<std::string> textDefault;

        void SetRemote(const nlohmann::json& value);
        void ClearRemote();
    };
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view> {}(key); }
    };

    Slot& SlotFor(std::string_view key);
    template <typename T, typename D>
    T Read(std::string_view key, const D& defaultValue, std::optional<T> Slot::*created,
        std::optional<T> Slot::*remote);

    std::unordered_map<std::string, Slot, KeyHash, std::equal_to<>> slots;
    Readiness readiness;
    ServiceTimer readyTimer;
    bool initialized = false;
    uint64_t revision = 0;
};

} // namespace engine
