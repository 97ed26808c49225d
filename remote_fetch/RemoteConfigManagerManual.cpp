/*
 * Fetches game settings over HTTPS and keeps them in the preferences store, from which the getters
 * read them with a default. FetchData or FetchLocalDeviceData picks a URL, the _GetAppConfig
 * routine waits for the reply, and OnFetchCompleted passes it to OnValueFetched, which stores each
 * known setting of the right kind and notes it in lastFetch. The setting macros produce both the
 * table walked over a reply and the getters and setters, so the two share their saved keys. The
 * upgrade and profit methods sit on top and choose by the current restaurant.
 */
#include "remote_fetch/RemoteConfigManagerManual.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/RemoteConfigManager.h"
#include "engine/services/Services.h"
#include "engine/json/SafeJson.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

// The service's host and the title's token come from the build (CMake cache variables of the same names).
#ifndef TIDYTABLES_REMOTE_CONFIG_HOST
#error "TIDYTABLES_REMOTE_CONFIG_HOST must be defined by the build"
#endif
#ifndef TIDYTABLES_REMOTE_CONFIG_TITLE_TOKEN
#error "TIDYTABLES_REMOTE_CONFIG_TITLE_TOKEN must be defined by the build"
#endif

namespace game {

ENGINE_REGISTER_COMPONENT(RemoteConfigManagerManual);

namespace {

using Self = RemoteConfigManagerManual;
using UpgradeType = RemoteConfigManagerManual::UpgradeTypeEnum;

constexpr std::string_view kFirstAppDataFetchedKey = "RC_FADF";
constexpr std::string_view kFirstTimePath = "/pirnappfirsttime";
constexpr std::string_view kEveryTimePath = "/pirnappeverytime";
// {"reporting_disabled":true}, base64.
constexpr std::string_view kDebugParameter = "eyJyZXBvcnRpbmdfZGlzYWJsZWQiOnRydWV9";
constexpr std::string_view kIpParameter = "100.128.0.0";
constexpr float kDefaultTimeoutSeconds = 10.0f;
constexpr float kLongestTimeoutSeconds = 60.0f;

engine::Prefs& Store()
{
    return engine::Services::GetPrefs();
}

// Saturates instead of wrapping: 3,000,000,000 becomes 2,147,483,647.
int ClampToInt(int64_t value)
{
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Percent-encodes everything but the unreserved characters (letters, digits, "-", ".", "_", "~").
std::string EncodeQueryValue(std::string_view text)
{
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Plain char may be signed; without the cast a byte such as 0xC3 could be negative and the
        // shift below would index outside kHex.
        const auto byte = static_cast<unsigned char>(c);
        const bool isUnreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')
            || (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
        if (isUnreserved) {
            out.push_back(c);
        } else {
            out.push_back('%');
            // High half first, then the low half: a space (0x20) becomes "%20" and 0xC3 becomes
            // "%C3".
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
        }
    }
    return out;
}

// A host name or IPv4 address, optionally followed by ":port". Anything that could carry a path, a query, user
// information or a second URL is refused, so a configured host can only ever choose the server.
bool IsPlainHost(std::string_view host)
{
    std::string_view name = host;
    // Splits at the first colon, so a second one falls into the port and fails the digit test:
    // "a:1:2" is refused.
    const size_t colon = host.find(':');
    if (colon != std::string_view::npos) {
        name = host.substr(0, colon);
        std::string_view port = host.substr(colon + 1);
        // Five digits at most keep the sum below within 99999, far from int overflow.
        if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), [](char c) {
                return c >= '0' && c <= '9';
            }))
            return false;
        int number = 0;
        for (char c : port)
            number = number * 10 + (c - '0');
        // Refuses 0 and 65536, while leading zeros pass: "00080" counts as 80.
        if (number < 1 || number > 65535)
            return false;
    }
    // The empty test catches ":80", where nothing stands before the colon.
    if (name.empty() || name.front() == '.' || name.front() == '-')
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
    });
}

std::string MakeUrl(std::string_view host, std::string_view path, std::string_view lastName, std::string_view lastValue)
{
    if (!IsPlainHost(host))
        return {}; // Refused by the HTTP client as a bad URL, so the fetch fails without contacting anyone.
    std::string url;
    url.append("https://").append(host).append(path);
    url.append("?cv=").append(EncodeQueryValue("V4"));
    url.append("&ti=").append(EncodeQueryValue(TIDYTABLES_REMOTE_CONFIG_TITLE_TOKEN));
    url.append("&av=").append(EncodeQueryValue("3.18"));
    url.append("&sv=").append(EncodeQueryValue("3.0.1"));
    url.append("&ua=").append(EncodeQueryValue("ANDROID"));
    url.append("&dbg=").append(EncodeQueryValue(kDebugParameter));
    // The last parameter tells the requests apart: "ip" for the two app-open URLs, "di" for one
    // device. Its name is appended as it is and must need no encoding; its value may come from a
    // caller and is encoded.
    url.append("&").append(lastName).append("=").append(EncodeQueryValue(lastValue));
    return url;
}

// The host and the two URLs made from it. They are built together, so replacing the whole object
// is the way to change the host without leaving an old URL behind.
struct RequestTargets final {
    std::string host;
    std::string firstAppOpen;
    std::string everyAppOpen;

    explicit RequestTargets(std::string_view serviceHost)
        : host(serviceHost)
        , firstAppOpen(MakeUrl(serviceHost, kFirstTimePath, "ip", kIpParameter))
        , everyAppOpen(MakeUrl(serviceHost, kEveryTimePath, "ip", kIpParameter))
    {
    }
};

// Built on first use and shared by all callers. UseHost assigns into this same object, so a
// reference returned earlier by FirstAppOpenURL or EveryAppOpenURL reads the new URL afterwards.
RequestTargets& Targets()
{
    static RequestTargets targets(TIDYTABLES_REMOTE_CONFIG_HOST);
    return targets;
}

// Handed over when Client() first builds an instance's client; nothing here passes them to a
// client that already exists.
engine::HttpClientOptions& ClientOptions()
{
    static engine::HttpClientOptions options;
    return options;
}

// The path of a request URL, for reports: the text between the host and the query.
std::string PathOf(std::string_view url)
{
    constexpr std::string_view kScheme = "https://";
    // A refused host leaves an empty URL, which ends here with an empty path.
    if (!url.starts_with(kScheme))
        return {};
    url.remove_prefix(kScheme.size());
    const size_t slash = url.find('/');
    if (slash == std::string_view::npos)
        return {};
    url.remove_prefix(slash);
    return std::string(url.substr(0, url.find('?')));
}

// Typed reads and writes over the store, shared by the setters and the reply walk.
bool ReadBool(std::string_view key, bool fallback)
{
    // Booleans are stored as 0 or 1, and any other nonzero number also reads as true.
    return Store().GetInt(key, fallback ? 1 : 0) != 0;
}
void WriteBool(std::string_view key, bool value)
{
    Store().SetInt(key, value ? 1 : 0);
}
// The fallback is a text in the stored form, such as "10;20", so defaults and saved lists go
// through the same parser.
std::vector<int> ReadList(std::string_view key, std::string_view fallback)
{
    return Self::ConvertStrToIntArray(Store().GetString(key, fallback), ';');
}
void WriteList(std::string_view key, const std::vector<int>& value)
{
    Store().SetString(key, Self::ConvertIntArrayToStr(value, ";"));
}

// Reply values, by the kind the key's prefix names. Anything else is treated as absent.
std::optional<bool> ReplyBool(const nlohmann::json& value)
{
    // Numbers are not taken for booleans: a reply of 1 counts as absent.
    if (!value.is_boolean())
        return std::nullopt;
    return value.get<bool>();
}

// A JSON integer within the int32 range, or a float that is such a whole number (45.0); not 45.5, not "45".
std::optional<int> ReplyInt(const nlohmann::json& value)
{
    constexpr int64_t kMin = std::numeric_limits<int>::min();
    constexpr int64_t kMax = std::numeric_limits<int>::max();
    // Must come before the signed test, because nlohmann's is_number_integer is true for unsigned
    // values too, and one above the int64 range would be misread there. 2147483648 is refused
    // here.
    if (value.is_number_unsigned()) {
        const uint64_t u = value.get<uint64_t>();
        return u <= static_cast<uint64_t>(kMax) ? std::optional<int>(static_cast<int>(u)) : std::nullopt;
    }
    if (value.is_number_integer()) {
        const int64_t i = value.get<int64_t>();
        return i >= kMin && i <= kMax ? std::optional<int>(static_cast<int>(i)) : std::nullopt;
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // All tests come before the cast, since converting a double outside the int range is
        // undefined. Both limits are exact as doubles, so the comparison does not round.
        if (!std::isfinite(d) || d != std::trunc(d) || d < static_cast<double>(kMin) || d > static_cast<double>(kMax))
            return std::nullopt;
        return static_cast<int>(d);
    }
    return std::nullopt;
}

// Any JSON number that stays finite as a 32-bit float.
std::optional<float> ReplyFloat(const nlohmann::json& value)
{
    if (!value.is_number())
        return std::nullopt;
    const double d = value.get<double>();
    // Compared as a double before narrowing: 1e39 lies above the largest float, about 3.4e38, and
    // is refused.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(d);
}

// A JSON text, parsed into its integers (pieces that are not integers are skipped).
std::optional<std::vector<int>> ReplyList(const nlohmann::json& value)
{
    if (!value.is_string())
        return std::nullopt;
    return Self::ConvertStrToIntArray(value.get_ref<const std::string&>(), ';');
}

// The kind decides which JSON type is accepted and how the value is written to the store.
enum class SettingKind { Bool, Int, Float, List };
// Links the name a setting has in the reply to the name it is saved under. The views point at text
// that lives as long as the program, so lastFetch can keep them after the reply is gone.
struct WalkedSetting final {
    SettingKind kind;
    std::string_view replyKey;
    std::string_view savedKey;
};

// Every setting that a reply can carry, in the order the reply is walked.
#define TT_MANUAL_WALK_ENTRY(Kind, Name, ReplyKey, SavedKey, Default) { SettingKind::Kind, ReplyKey, SavedKey },
// Expands the same macro lists that define the getters and setters below, so a value stored from a
// reply is found again by its getter. The unfetched lists are left out, so a reply cannot change
// them.
constexpr WalkedSetting kWalk[] = { TT_MANUAL_SCALARS(TT_MANUAL_WALK_ENTRY) TT_MANUAL_PRICE_LISTS(
    TT_MANUAL_WALK_ENTRY) };
#undef TT_MANUAL_WALK_ENTRY
// Adding or removing a fetched setting means changing this number as well.
static_assert(std::size(kWalk) == 131, "every fetched setting is walked once");
// OnValueFetched compares against entry 0 to know when to rewrite the maximum stars, so this
// setting must keep its place.
static_assert(kWalk[0].replyKey == "b_rest1_has_two_zones", "the two-zones switch is walked first");

// Stores the value if it is of the setting's kind; gives the stored form for the report, or nothing.
std::optional<std::string> StoreReplyValue(const WalkedSetting& setting, const nlohmann::json& value)
{
    // A value of the wrong kind leaves the store untouched and gives nothing back, so the earlier
    // saved value or the default stays in force.
    switch (setting.kind) {
    case SettingKind::Bool:
        if (std::optional<bool> b = ReplyBool(value)) {
            WriteBool(setting.savedKey, *b);
            return std::string(*b ? "true" : "false");
        }
        return std::nullopt;
    case SettingKind::Int:
        if (std::optional<int> i = ReplyInt(value)) {
            Store().SetInt(setting.savedKey, *i);
            return std::to_string(*i);
        }
        return std::nullopt;
    case SettingKind::Float:
        if (std::optional<float> f = ReplyFloat(value)) {
            Store().SetFloat(setting.savedKey, *f);
            // The shortest text that reads back as the same float: 3.5, 0.15.
            std::array<char, 32> text {};
            auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), *f);
            // The value is already stored at this point; a failed conversion would only leave its
            // text in the report empty.
            return error == std::errc() ? std::string(text.data(), end) : std::string();
        }
        return std::nullopt;
    case SettingKind::List:
        if (std::optional<std::vector<int>> list = ReplyList(value)) {
            WriteList(setting.savedKey, *list);
            // Reports the saved text rather than the reply's, so skipped pieces do not show:
            // "10;x;20" is reported as "10;20".
            return Store().GetString(setting.savedKey);
        }
        return std::nullopt;
    }
    return std::nullopt;
}

RestaurantName CurrentArea()
{
    GameManager* hub = GameManager::Instance.Get();
    // Without a game manager the prices and profits are those of restaurant 1.
    return hub != nullptr ? hub->CurrentArea : RestaurantName::Restaurant1;
}

// Restaurants 1 to 4 as 0 to 3; nothing for any other.
std::optional<size_t> FetchedRestaurantIndex()
{
    const int index = static_cast<int>(CurrentArea());
    if (index < 0 || index > 3)
        return std::nullopt;
    return static_cast<size_t>(index);
}

// The income multiplier of the current restaurant; nothing outside restaurants 1 to 4.
std::optional<int> IncomeMultiplier()
{
    switch (CurrentArea()) {
    // Restaurant 1 is the base of the scale; the amounts being multiplied are its own settings.
    case RestaurantName::Restaurant1:
        return 1;
    case RestaurantName::Restaurant2:
        return Self::R2IncomeMultiplier();
    case RestaurantName::Restaurant3:
        return Self::R3IncomeMultiplier();
    case RestaurantName::Restaurant4:
        return Self::R4IncomeMultiplier();
    default:
        return std::nullopt;
    }
}

int ScaledInt(int amount)
{
    std::optional<int> m = IncomeMultiplier();
    // Multiplied in 64 bits and then clamped: 100,000 times 30,000 gives 2,147,483,647 instead of
    // overflowing. Without a multiplier the result is 0.
    return m ? ClampToInt(int64_t { amount } * int64_t { *m }) : 0;
}

float ScaledFloat(float amount)
{
    std::optional<int> m = IncomeMultiplier();
    // Float amounts keep their fraction, 0.5 times 3 being 1.5, and are not clamped.
    return m ? amount * static_cast<float>(*m) : 0.0f;
}

using ListGetter = std::vector<int> (*)();
// One list per restaurant, restaurants 1 to 4.
using TrackLists = std::array<ListGetter, 4>;

// The tables hold getters, not lists, so they can be constants while each lookup reads the store
// anew and sees prices fetched meanwhile. Position 0 is restaurant 1, and the order must match
// FetchedRestaurantIndex.
constexpr TrackLists kPlayerStackCost { &Self::R1PlayerStackCost, &Self::R2PlayerStackCost, &Self::R3PlayerStackCost,
    &Self::R4PlayerStackCost };
constexpr TrackLists kPlayerSpeedCost { &Self::R1PlayerSpeedCost, &Self::R2PlayerSpeedCost, &Self::R3PlayerSpeedCost,
    &Self::R4PlayerSpeedCost };
constexpr TrackLists kPlayerProfitCost { &Self::R1PlayerProfitCost, &Self::R2PlayerProfitCost,
    &Self::R3PlayerProfitCost, &Self::R4PlayerProfitCost };
constexpr TrackLists kPlayerWashCost { &Self::R1PlayerWashCost, &Self::R2PlayerWashCost, &Self::R3PlayerWashCost,
    &Self::R4PlayerWashCost };
constexpr TrackLists kCleanerStackCost { &Self::R1CleanerStackCost, &Self::R2CleanerStackCost,
    &Self::R3CleanerStackCost, &Self::R4CleanerStackCost };
constexpr TrackLists kCleanerSpeedCost { &Self::R1CleanerSpeedCost, &Self::R2CleanerSpeedCost,
    &Self::R3CleanerSpeedCost, &Self::R4CleanerSpeedCost };
constexpr TrackLists kCleanerProfitCost { &Self::R1CleanerProfitCost, &Self::R2CleanerProfitCost,
    &Self::R3CleanerProfitCost, &Self::R4CleanerProfitCost };
constexpr TrackLists kCleanerWashCost { &Self::R1CleanerWashCost, &Self::R2CleanerWashCost,
    &Self::R3CleanerWashCost, &Self::R4CleanerWashCost };
constexpr TrackLists kCustomerSpeedCost { &Self::R1CustomerSpeedCost, &Self::R2CustomerSpeedCost,
    &Self::R3CustomerSpeedCost, &Self::R4CustomerSpeedCost };
constexpr TrackLists kCustomerProfitCost { &Self::R1CustomerProfitCost, &Self::R2CustomerProfitCost,
    &Self::R3CustomerProfitCost, &Self::R4CustomerProfitCost };
constexpr TrackLists kCleanBotRangeCost { &Self::R1CleanBotRangeCost, &Self::R2CleanBotRangeCost,
    &Self::R3CleanBotRangeCost, &Self::R4CleanBotRangeCost };
constexpr TrackLists kCleanBotSpeedCost { &Self::R1CleanBotSpeedCost, &Self::R2CleanBotSpeedCost,
    &Self::R3CleanBotSpeedCost, &Self::R4CleanBotSpeedCost };
constexpr TrackLists kCleanBotActiveTimeCost { &Self::R1CleanBotActiveTimeCost, &Self::R2CleanBotActiveTimeCost,
    &Self::R3CleanBotActiveTimeCost, &Self::R4CleanBotActiveTimeCost };
// Belongs to a producer, so it stands in none of the track tables below; GetProducerUpgradeCost
// uses it directly.
constexpr TrackLists kSpecialFoodUpgradeCost { &Self::R1SpecialFoodUpgradeCost, &Self::R2SpecialFoodUpgradeCost,
    &Self::R3SpecialFoodUpgradeCost, &Self::R4SpecialFoodUpgradeCost };

// The current restaurant's list of a track, or none (no track of that kind, or a restaurant past 4).
Self::PriceList TrackPrices(const TrackLists* lists)
{
    std::optional<size_t> restaurant = FetchedRestaurantIndex();
    // Both cases give no list at all, which callers can tell from an empty list.
    if (lists == nullptr || !restaurant)
        return std::nullopt;
    return (*lists)[*restaurant]();
}

int MaxLevelOf(const Self::PriceList& prices)
{
    // Each price buys one step up from level 1, so three prices make a maximum of 4 and an empty
    // list makes 1. No list gives 0.
    return prices ? ClampToInt(static_cast<int64_t>(prices->size()) + 1) : 0;
}

// Which list a track reads for each kind of upgrade: Stack, Speed, Profit, Wash, Range, ActiveTime.
using TrackTable = std::array<const TrackLists*, 6>;
// The positions must follow the numeric values of UpgradeTypeEnum, since TrackOf uses the value as
// the index. A null entry means there is no such upgrade: the player has no Range or ActiveTime.
constexpr TrackTable kPlayerTracks { &kPlayerStackCost, &kPlayerSpeedCost, &kPlayerProfitCost, &kPlayerWashCost,
    nullptr, nullptr };
constexpr TrackTable kCleanerTracks { &kCleanerStackCost, &kCleanerSpeedCost, &kCleanerProfitCost,
    &kCleanerWashCost, nullptr, nullptr };
constexpr TrackTable kCustomerTracks { nullptr, &kCustomerSpeedCost, &kCustomerProfitCost, nullptr, nullptr,
    nullptr };
// Speed sits at index 1, Range at 4 and ActiveTime at 5; asking for a bot's Stack, Profit or Wash
// finds null.
constexpr TrackTable kCleanBotTracks { nullptr, &kCleanBotSpeedCost, nullptr, nullptr, &kCleanBotRangeCost,
    &kCleanBotActiveTimeCost };

const TrackLists* TrackOf(const TrackTable& table, UpgradeType upgradeType)
{
    const auto i = static_cast<size_t>(upgradeType);
    // The unsigned cast turns a negative value into a huge one, so this single comparison covers
    // both ends.
    return i < table.size() ? table[i] : nullptr;
}

} // namespace

// Settings.
#define TT_MANUAL_DEFINE_Bool(Name, SavedKey, Default)                                                                 \
    bool Self::Name() { return ReadBool(SavedKey, Default); }                                                          \
    void Self::Set##Name(bool value) { WriteBool(SavedKey, value); }
// Each of these macros writes one getter and one setter. The getters keep no copy, so a value set
// or fetched is seen by the next read.
#define TT_MANUAL_DEFINE_Int(Name, SavedKey, Default)                                                                  \
    int Self::Name() { return Store().GetInt(SavedKey, Default); }                                                     \
    void Self::Set##Name(int value) { Store().SetInt(SavedKey, value); }
#define TT_MANUAL_DEFINE_Float(Name, SavedKey, Default)                                                                \
    float Self::Name() { return Store().GetFloat(SavedKey, Default); }                                                 \
    void Self::Set##Name(float value) { Store().SetFloat(SavedKey, value); }
// Default is a delimited text here, parsed at each read while nothing is saved under the key.
#define TT_MANUAL_DEFINE_List(Name, SavedKey, Default)                                                                 \
    std::vector<int> Self::Name() { return ReadList(SavedKey, Default); }                                              \
    void Self::Set##Name(const std::vector<int>& value) { WriteList(SavedKey, value); }
// Pastes the kind onto the macro name, so an Int entry expands through TT_MANUAL_DEFINE_Int.
// ReplyKey is dropped, as only the walk table needs it.
#define TT_MANUAL_DEFINE(Kind, Name, ReplyKey, SavedKey, Default) TT_MANUAL_DEFINE_##Kind(Name, SavedKey, Default)
#define TT_MANUAL_DEFINE_UNFETCHED(Name, SavedKey, Default) TT_MANUAL_DEFINE_List(Name, SavedKey, Default)
// Expands to the definitions of the getters and setters, those named in the price tables above
// among them.
TT_MANUAL_SCALARS(TT_MANUAL_DEFINE)
TT_MANUAL_PRICE_LISTS(TT_MANUAL_DEFINE)
TT_MANUAL_UNFETCHED_LISTS(TT_MANUAL_DEFINE_UNFETCHED)
#undef TT_MANUAL_DEFINE_UNFETCHED
#undef TT_MANUAL_DEFINE
#undef TT_MANUAL_DEFINE_Bool
#undef TT_MANUAL_DEFINE_Int
#undef TT_MANUAL_DEFINE_Float
#undef TT_MANUAL_DEFINE_List

void Self::Describe(engine::ComponentType<RemoteConfigManagerManual>& type)
{
    type.Field("requestTimeoutSeconds", &Self::requestTimeoutSeconds);
    type.Field("maxReplyBytes", &Self::maxReplyBytes);
    type.Method("FetchData", &Self::FetchData);
    type.Method("FetchLocalDeviceData", &Self::FetchLocalDeviceData);
}

void Self::Awake()
{
    (void)engine::ClaimOrDestroy(Instance, this, engine::Persist::Yes);
}

// The stars are written first from the saved switch, so they are set even if the fetch fails; a
// reply that carries the switch writes them again.
void Self::Start()
{
    WriteRestaurant1MaxStars();
    FetchData();
}

void Self::OnDisable()
{
    // Routines stop with the object, so nothing would ever collect these replies.
    if (client) {
        for (engine::HttpRequestId id : pending)
            client->Cancel(id);
    }
    pending.clear();
}

void Self::OnDestroy()
{
    Instance.ClearIf(this);
}

void Self::FetchData()
{
    jsonURL = EveryAppOpenURL();
    // The first-time URL is used until a reply has been parsed once. A failed fetch leaves the
    // flag unset, so the next FetchData asks there again.
    if (!IsFirstAppDataFetched())
        jsonURL = FirstAppOpenURL();
    StartRequest();
}

// Uses the every-time path whatever the first-time flag says, yet a JSON reply sets that flag just
// as one to FetchData does.
void Self::FetchLocalDeviceData(std::string deviceID)
{
    jsonURL = DeviceURL(deviceID);
    StartRequest();
}

void Self::StartRequest()
{
    (void)StartRoutine(_GetAppConfig(jsonURL));
}

// Takes the URL by value, because the routine outlives the call that started it and another fetch
// may overwrite jsonURL while this one waits. The result ends up in lastFetch, whether the fetch
// succeeds or fails.
engine::Routine Self::_GetAppConfig(std::string url)
{
    // Zero, negative and non-finite settings fall back to 10 s, and longer ones are cut to 60 s:
    // 90 becomes 60.
    float timeoutSeconds = std::isfinite(requestTimeoutSeconds) && requestTimeoutSeconds > 0
        ? std::min(requestTimeoutSeconds, kLongestTimeoutSeconds)
        : kDefaultTimeoutSeconds;
    // The cap above keeps the product within int. A tiny setting such as 0.0004 s would truncate
    // to 0 ms and is raised to 1.
    const auto total = std::chrono::milliseconds(std::max(1, static_cast<int>(timeoutSeconds * 1000.0f)));
    engine::HttpRequest request;
    request.url = std::move(url);
    request.totalTimeout = total;
    // Connecting gets at most 10 s and never more than the whole request: a 5 s total gives 5 s, a
    // 60 s total gives 10 s.
    request.connectTimeout = std::min(total, std::chrono::milliseconds(10000));
    // A negative limit becomes 0; cast directly it would turn into an enormous size.
    request.maxBodyBytes = static_cast<size_t>(std::max(0, maxReplyBytes));
    // Taken before the request, URL included, is moved into the client on the next line.
    std::string path = PathOf(request.url);
    const engine::HttpRequestId id = Client().Get(std::move(request));
    // Noted before the first wait, so that OnDisable can cancel the request if the routine is
    // stopped during it.
    pending.push_back(id);

    co_await engine::WaitUntil([this, id] {
        // The wait itself drives the client: each check polls it, then asks about this request
        // alone.
        Client().Poll();
        return Client().IsDone(id);
    });

    // The request is over, so OnDisable must no longer try to cancel it.
    std::erase(pending, id);
    std::optional<engine::HttpResponse> response = Client().TakeResponse(id);
    FetchReport report;
    report.path = std::move(path);
    // The tests go from the outside in: no response, a transport error, a bad status, an empty
    // body. The first that applies gives the reason.
    if (!response) {
        report.reason = "the request was cancelled";
    } else if (response->error != engine::HttpError::None) {
        report.reason = response->errorText.empty() ? engine::HttpErrorName(response->error) : response->errorText;
    } else if (response->statusCode < 200 || response->statusCode > 299) {
        // Error statuses, and redirects, which are never followed: neither is the configuration.
        report.reason = "the server answered with HTTP status " + std::to_string(response->statusCode);
    } else if (response->body.empty()) {
        report.reason = "the server sent an empty reply";
    }
    // An empty reason is what marks success, so each failing branch above has to set a text.
    const bool isConnected = report.reason.empty();
    report.outcome = isConnected ? FetchOutcome::Stored : FetchOutcome::NoReply;
    // Published before the call below, which adds the stored values to lastFetch and may change
    // its outcome to NotJson.
    lastFetch = std::move(report);
    // The view points into response, which stays alive in this routine until the call returns.
    OnFetchCompleted(isConnected, isConnected ? std::string_view(response->body) : std::string_view());
}

void Self::OnFetchCompleted(bool isConnected, std::string_view configStr)
{
    if (!isConnected)
        return;
    if (OnValueFetched(configStr)) {
        // Set for any reply that parses, even one that stored no setting.
        SetIsFirstAppDataFetched(true);
    } else {
        lastFetch.outcome = FetchOutcome::NotJson;
        lastFetch.reason = "the reply is not JSON";
    }
}

// The result tells whether the text was JSON, not whether anything was stored. Settings are
// written one by one during the walk, so one unusable value does not hold back the others.
bool Self::OnValueFetched(std::string_view configJsonStr)
{
    lastFetch.stored.clear();
    engine::JsonLimits limits;
    // The same byte limit as for the download, with a negative value again read as 0.
    limits.maxBytes = static_cast<size_t>(std::max(0, maxReplyBytes));
    std::optional<nlohmann::json> root = engine::ParseOutsideJson(configJsonStr, limits);
    if (!root)
        return false;
    const nlohmann::json* res = engine::JsonFindObject(*root, "res");
    const nlohmann::json* conf = res != nullptr ? engine::JsonFindObject(*res, "o_conf") : nullptr;
    // JSON without "o_conf" inside "res" changes no setting but still counts as a reply.
    if (conf == nullptr)
        return true;
    // Goes through the known settings rather than the reply's keys, so unknown keys are ignored.
    for (const WalkedSetting& setting : kWalk) {
        const nlohmann::json* value = engine::JsonFind(*conf, setting.replyKey);
        // A setting missing from the reply keeps its saved value.
        if (value == nullptr)
            continue;
        std::optional<std::string> stored = StoreReplyValue(setting, *value);
        if (!stored)
            continue;
        lastFetch.stored.push_back({ setting.replyKey, setting.savedKey, std::move(*stored) });
        // Must follow the store above, because WriteRestaurant1MaxStars reads the switch back from
        // there.
        if (setting.savedKey == kWalk[0].savedKey)
            WriteRestaurant1MaxStars();
    }
    return true;
}

void Self::WriteRestaurant1MaxStars() const
{
    // A scene of its own may run without the save-data facade; its maximum stars live in memory only.
    PlayerPrefsManager* prefs = PlayerPrefsManager::Instance.Get();
    if (prefs == nullptr || prefs->areasMaxProgress.empty())
        return;
    // The emptiness test above guards this index. The switch is read from the store, or its
    // default if it was never saved.
    prefs->areasMaxProgress[0] = Rest1HasOnly2Zones() ? 100 : 200;
}

// Built on the first request, so an instance that never fetches has no client, and OnDisable
// checks for that.
engine::HttpClient& Self::Client()
{
    if (!client)
        client.emplace(ClientOptions());
    return *client;
}

bool Self::IsFirstAppDataFetched()
{
    return ReadBool(kFirstAppDataFetchedKey, false);
}

void Self::SetIsFirstAppDataFetched(bool value)
{
    WriteBool(kFirstAppDataFetchedKey, value);
}

const std::string& Self::FirstAppOpenURL()
{
    return Targets().firstAppOpen;
}

const std::string& Self::EveryAppOpenURL()
{
    return Targets().everyAppOpen;
}

// Reads the current host at each call, so it follows UseHost without a stored URL of its own.
std::string Self::DeviceURL(std::string_view deviceID)
{
    return MakeUrl(Targets().host, kEveryTimePath, "di", deviceID);
}

// A refused host changes nothing. An accepted one rebuilds the host and both URLs; a request
// already started keeps the URL it was given.
bool Self::UseHost(std::string_view host)
{
    if (!IsPlainHost(host))
        return false;
    Targets() = RequestTargets(host);
    return true;
}

void Self::UseHttpClientOptions(engine::HttpClientOptions options)
{
    ClientOptions() = std::move(options);
}

std::string Self::ConvertIntArrayToStr(const std::vector<int>& intArray, std::string_view delimiter)
{
    std::string text;
    for (size_t i = 0; i < intArray.size(); ++i) {
        // The delimiter goes between numbers only: 10, 20 and 30 with ";" give "10;20;30", and an
        // empty list gives an empty text.
        if (i > 0)
            text.append(delimiter);
        text.append(std::to_string(intArray[i]));
    }
    return text;
}

std::vector<int> Self::ConvertStrToIntArray(std::string_view str, char delimiter)
{
    // The same reading as the live tuning's lists.
    return RemoteConfigManager::ConvertStrToIntArray(str, delimiter);
}

// Adds to versions without clearing it. Of "12", "3;4" and "x" only 12 is added: the second holds
// the delimiter and the third has no integer.
void Self::ConvertStrArrayToInt(const std::vector<std::string>& versionsStr, std::vector<int>& versions)
{
    for (const std::string& text : versionsStr) {
        // A text without the delimiter is one piece: it gives its integer or nothing.
        if (text.find(';') != std::string::npos)
            continue;
        std::vector<int> parsed = ConvertStrToIntArray(text, ';');
        if (!parsed.empty())
            versions.push_back(parsed.front());
    }
}

// Here and in the three methods below, no value means there is no such upgrade or the restaurant
// is past 4. An empty list is still an upgrade track, one without steps.
Self::PriceList Self::GetPlayerUpgradeCost(UpgradeTypeEnum upgradeType)
{
    return TrackPrices(TrackOf(kPlayerTracks, upgradeType));
}

Self::PriceList Self::GetCleanerUpgradeCost(UpgradeTypeEnum upgradeType)
{
    return TrackPrices(TrackOf(kCleanerTracks, upgradeType));
}

Self::PriceList Self::GetCustomerUpgradeCost(UpgradeTypeEnum upgradeType)
{
    return TrackPrices(TrackOf(kCustomerTracks, upgradeType));
}

Self::PriceList Self::GetCleanBotUpgradeCost(UpgradeTypeEnum upgradeType)
{
    return TrackPrices(TrackOf(kCleanBotTracks, upgradeType));
}

// The maximum follows from the price list, so a fetched list of another length moves it too.
int Self::GetPlayerMaxUpgradeLevel(UpgradeTypeEnum upgradeType)
{
    return MaxLevelOf(GetPlayerUpgradeCost(upgradeType));
}

int Self::GetCleanerMaxUpgradeLevel(UpgradeTypeEnum upgradeType)
{
    return MaxLevelOf(GetCleanerUpgradeCost(upgradeType));
}

int Self::GetCustomerMaxUpgradeLevel(UpgradeTypeEnum upgradeType)
{
    return MaxLevelOf(GetCustomerUpgradeCost(upgradeType));
}

int Self::GetCleanBotMaxUpgradeLevel(UpgradeTypeEnum upgradeType)
{
    return MaxLevelOf(GetCleanBotUpgradeCost(upgradeType));
}

Self::PriceList Self::GetProducerUpgradeCost(ProducerName name, UpgradeTypeEnum upgradeType)
{
    switch (name) {
    case ProducerName::SpecialFood:
        // Follows the current restaurant and ignores upgradeType.
        return TrackPrices(&kSpecialFoodUpgradeCost);
    case ProducerName::BarCleaner:
        // One list for all kinds of upgrade, read whatever the current restaurant is.
        return R1BarCleanerUpgradeCost();
    // This machine and the two below are each tied to one restaurant's lists, wherever the player
    // is, and have only Stack and Speed upgrades.
    case ProducerName::SodaMachine:
        if (upgradeType == UpgradeType::Stack)
            return R2SodaMachineUpgradeStackCost();
        if (upgradeType == UpgradeType::Speed)
            return R2SodaMachineUpgradeSpeedCost();
        return std::nullopt;
    case ProducerName::DonutMachine:
        if (upgradeType == UpgradeType::Stack)
            return R4DonutMachineUpgradeStackCost();
        if (upgradeType == UpgradeType::Speed)
            return R4DonutMachineUpgradeSpeedCost();
        return std::nullopt;
    case ProducerName::FrenchFriesMachine:
        if (upgradeType == UpgradeType::Stack)
            return R3FrenchFriesMachineUpgradeStackCost();
        if (upgradeType == UpgradeType::Speed)
            return R3FrenshFriesMachineUpgradeSpeedCost();
        return std::nullopt;
    }
    return std::nullopt;
}

// This and the methods after it scale a restaurant 1 setting by the current restaurant's
// multiplier: a base of 5 with a multiplier of 3 gives 15. Past restaurant 4 they give 0.
int Self::GetPlayerBaseProfit()
{
    return ScaledInt(R1PlayerBaseProfit());
}

float Self::GetCleanerBaseProfit()
{
    return ScaledFloat(R1CleanerBaseProfit());
}

int Self::GetCustomerBaseProfit()
{
    return ScaledInt(R1CustomerBaseProfit());
}

int Self::GetPlayerUpgradeProfitFactor()
{
    return ScaledInt(R1PlayerUpgradeProfitFactor());
}

// Stays a float like the cleaner's base profit, so a factor below 1 is not lost to rounding.
float Self::GetCleanerUpgradeProfitFactor()
{
    return ScaledFloat(R1CleanerUpgradeProfitFactor());
}

int Self::GetCustomerUpgradeProfitFactor()
{
    return ScaledInt(R1CustomerUpgradeProfitFactor());
}

} // namespace game
