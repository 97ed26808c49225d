#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/net/HttpTypes.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "remote_fetch/RemoteConfigManagerManualTable.h"

namespace game {

// Fetches the publisher's remote configuration itself, with one HTTPS GET each time it starts, and keeps every value
// it knows as a saved setting ("RC__..." keys) with a built-in default. Until a fetch has once succeeded it asks the
// first-launch path, afterwards the every-launch path:
//     https://<host>/pirnappfirsttime?cv=V4&ti=<title token>&av=3.18&sv=3.0.1&ua=ANDROID&dbg=eyJy...&ip=100.128.0.0
// The host and the title token are settings of the build. A reply looks like
//     {"res": {"o_conf": {"i_night_duration": 45, "s_day_cooldown": "900;600", "b_show_banner": false}}}
// and only the keys of the settings table are read from it, in the table's order; everything else is ignored.
//
// The live game reads its tuning through RemoteConfigManager, not from these settings. The one effect outside them is
// restaurant 1's maximum stars in the save-data facade: 100 with the two-zones switch on, else 200, written at start
// and whenever a reply carries the switch. Nothing in the game's start-up or restaurant scenes carries this component:
// that write would race the live tuning's own.
//
// A reply value of another JSON kind than its key says, an integer outside the 32-bit range (a 400-digit one too) or
// a number that is not a finite 32-bit float counts as absent, and the saved value stays: {"i_night_duration": "45"}
// changes nothing.
// The request is HTTPS only, certificates and host names are verified, redirects are not followed, and the body size
// and the wait are capped. The URL carries the title token and the device id, so it is never logged or printed.
//
// A run-long service: the first copy keeps itself across scene loads, a later copy destroys itself unsent.
class RemoteConfigManagerManual final : public engine::Component {
public:
    // The kind of upgrade whose price list is asked for.
    enum class UpgradeTypeEnum { Stack = 0, Speed, Profit, Wash, Range, ActiveTime };
    // The producer whose price list is asked for.
    enum class ProducerName { SpecialFood = 0, BarCleaner, SodaMachine, DonutMachine, FrenchFriesMachine };
    // A price list (entry k is the price of level k + 1), or none where the restaurant or the kind has no track.
    using PriceList = std::optional<std::vector<int>>;

    // How the last finished request went, for tools that show it; the game itself reports nothing.
    enum class FetchOutcome {
        None,      // No request has finished yet.
        Stored,    // The reply was JSON; `stored` lists what it changed (possibly nothing).
        NoReply,   // No usable reply: no connection, a TLS failure, a time-out, an HTTP error status, an empty body.
        NotJson,   // The body was not JSON (or over the size cap); nothing was stored.
    };
    struct StoredSetting final {
        std::string_view replyKey;
        std::string_view savedKey;
        std::string value; // As stored: "1"/"0" for a switch, decimal for numbers, the joined text for a list.
    };
    struct FetchReport final {
        FetchOutcome outcome = FetchOutcome::None;
        std::string path {};   // The path asked ("/pirnappeverytime"), never the query with its token.
        std::string reason {}; // What went wrong, one line without URL or host; empty when stored.
        std::vector<StoredSetting> stored {};
    };

    static void Describe(engine::ComponentType<RemoteConfigManagerManual>& type);
    static inline engine::StaticInstance<RemoteConfigManagerManual> Instance;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Asks the first-launch path until a fetch has succeeded, then the every-launch path.
    void FetchData();
    // Asks the every-launch path with "di" = the identifier (percent-encoded) in place of "ip". Bound to nothing in
    // the shipped scenes; a tool may call it.
    void FetchLocalDeviceData(std::string deviceID);
    // Stores what a reply body carries. False when the JSON reader rejected the body (nothing stored); a JSON body
    // without an object at "res"/"o_conf" stores nothing and still gives true.
    bool OnValueFetched(std::string_view configJsonStr);

    // "RC_FADF" (one underscore): a fetch has succeeded at least once; set after every success, never cleared.
    static bool IsFirstAppDataFetched();
    static void SetIsFirstAppDataFetched(bool value);

    // The two request URLs, made from the build's host and title token when first asked for.
    static const std::string& FirstAppOpenURL();
    static const std::string& EveryAppOpenURL();
    // The every-launch URL with the device identifier in place of the "ip" parameter.
    static std::string DeviceURL(std::string_view deviceID);
    // For tools and tests: later requests go to this host (a name or an IPv4 address, optionally ":port") instead of
    // the build's. False, and nothing changed, when the text is not such a host.
    static bool UseHost(std::string_view host);
    // For tests and tools: the HTTPS client options of copies created from now on (extra trusted CA certificates).
    static void UseHttpClientOptions(engine::HttpClientOptions options);

    // The URL of the request about to be sent; written just before a request routine starts.
    std::string jsonURL {};
    // Longest wait for a reply, connection included, in real seconds; at most 60. Default 10.
    float requestTimeoutSeconds = 10.0f;
    // Largest reply body accepted, in bytes; a longer one counts as no reply. Default 256 KiB, some twenty times a
    // full configuration.
    int maxReplyBytes = 256 * 1024;

    // Requests sent and not finished yet.
    int PendingRequestCount() const { return static_cast<int>(pending.size()); }
    const FetchReport& LastFetch() const { return lastFetch; }

    // The saved settings: each getter reads the store on every call (a key never written reads as the default), each
    // setter stores at once. Switches are saved as 1 or 0 and read true when not 0; lists are saved as their integers
    // joined by ";" and every read returns a new list.
#define TT_MANUAL_DECLARE(Kind, Name, ReplyKey, SavedKey, Default)                                                     \
    static TT_MANUAL_TYPE_##Kind Name();                                                                               \
    static void Set##Name(TT_MANUAL_PARAM_##Kind value);
#define TT_MANUAL_DECLARE_UNFETCHED(Name, SavedKey, Default) TT_MANUAL_DECLARE(List, Name, "", SavedKey, Default)
#define TT_MANUAL_TYPE_Bool bool
#define TT_MANUAL_TYPE_Int int
#define TT_MANUAL_TYPE_Float float
#define TT_MANUAL_TYPE_List std::vector<int>
#define TT_MANUAL_PARAM_Bool bool
#define TT_MANUAL_PARAM_Int int
#define TT_MANUAL_PARAM_Float float
#define TT_MANUAL_PARAM_List const std::vector<int>&
    TT_MANUAL_SCALARS(TT_MANUAL_DECLARE)
    TT_MANUAL_PRICE_LISTS(TT_MANUAL_DECLARE)
    TT_MANUAL_UNFETCHED_LISTS(TT_MANUAL_DECLARE_UNFETCHED)
#undef TT_MANUAL_DECLARE_UNFETCHED
#undef TT_MANUAL_DECLARE

    // The decimal texts of the integers, in order, joined by `delimiter`: {1200, 900} and ";" give "1200;900".
    static std::string ConvertIntArrayToStr(const std::vector<int>& intArray, std::string_view delimiter);
    // Splits at every delimiter and keeps, in order, the pieces that read as 32-bit integers (blanks around them and
    // a sign allowed): "5;;abc; 7" gives {5, 7}; "" gives {}.
    static std::vector<int> ConvertStrToIntArray(std::string_view str, char delimiter);
    // Appends to `versions` every text that reads as a 32-bit integer by the same rule; the others are skipped.
    static void ConvertStrArrayToInt(const std::vector<std::string>& versionsStr, std::vector<int>& versions);

    // Price lists and highest levels (entries + 1; 0 where there is no list) of the current restaurant's tracks,
    // restaurants 1 to 4; other restaurants have none. The current restaurant is GameManager's, or restaurant 1 in a
    // scene without one.
    static PriceList GetPlayerUpgradeCost(UpgradeTypeEnum upgradeType);
    static PriceList GetCleanerUpgradeCost(UpgradeTypeEnum upgradeType);
    static PriceList GetCustomerUpgradeCost(UpgradeTypeEnum upgradeType);
    static PriceList GetCleanBotUpgradeCost(UpgradeTypeEnum upgradeType);
    static int GetPlayerMaxUpgradeLevel(UpgradeTypeEnum upgradeType);
    static int GetCleanerMaxUpgradeLevel(UpgradeTypeEnum upgradeType);
    static int GetCustomerMaxUpgradeLevel(UpgradeTypeEnum upgradeType);
    static int GetCleanBotMaxUpgradeLevel(UpgradeTypeEnum upgradeType);
    static PriceList GetProducerUpgradeCost(ProducerName name, UpgradeTypeEnum upgradeType);

    // Restaurant 1's profits and factors times the current restaurant's income multiplier (1, then the saved 5, 20,
    // 100 by default for restaurants 2 to 4); 0 in any other restaurant. Integer products are held at the int range.
    static int GetPlayerBaseProfit();
    static float GetCleanerBaseProfit();
    static int GetCustomerBaseProfit();
    static int GetPlayerUpgradeProfitFactor();
    static float GetCleanerUpgradeProfitFactor();
    static int GetCustomerUpgradeProfitFactor();

private:
    void StartRequest();
    engine::Routine _GetAppConfig(std::string url);
    void OnFetchCompleted(bool isConnected, std::string_view configStr);
    void WriteRestaurant1MaxStars() const;
    engine::HttpClient& Client();

    std::optional<engine::HttpClient> client;
    std::vector<engine::HttpRequestId> pending;
    FetchReport lastFetch;
};

} // namespace game
