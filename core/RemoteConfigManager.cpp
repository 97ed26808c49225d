/*
 * Serves tuning values from the remote variable store, or their built-in defaults, through
 * accessors that the table macros generate. Flags and numbers go straight to the store, while
 * lists and records pass through ReadList, which parses semicolon-separated text again only when
 * it has changed and lends the result by reference from static memos. Awake claims the instance
 * and copies the session count, and Start then runs Init at once or when the store is ready. Init
 * parses the level systems before it rewrites the save data's maximum stars from them, and raises
 * OnInitialized last. Price and profit queries choose by the restaurant that GameManager reports;
 * the level-system queries also read what Init stored in the instance.
 */
#include "core/RemoteConfigManager.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "engine/services/Services.h"
#include "engine/json/SafeJson.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EnumTable.h"
#include "engine/sdk/RemoteVariables.h"

namespace game {

namespace {

using Self = RemoteConfigManager;
using UpgradeType = RemoteConfigManager::UpgradeTypeEnum;

constexpr std::string_view kLevelSystemJsonKey = "S_LEVEL_SYSTEM_JSON";
// What a bin upgrade costs where there is no bin track to price: more than a player holds early on, and never negative,
// so a caller that charges it anyway cannot gain coins.
constexpr int kNoTrashBinPrice = 1000000;

engine::RemoteVariables& Store()
{
    return engine::Services::Remote();
}

// Saturates instead of wrapping: 3000000000 comes back as 2147483647. Callers must do their
// arithmetic in 64 bits before they pass the value in.
int ClampToInt(int64_t value)
{
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The product of two ints fits in 64 bits, so widening one operand first keeps it exact until the
// clamp. 3000000 times 1000 therefore gives 2147483647, not a wrapped negative price.
int Scale(int amount, int multiplier)
{
    return ClampToInt(static_cast<int64_t>(amount) * multiplier);
}

// A fixed set of six characters, independent of the locale and defined for negative char values
// too, which std::isspace is not.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Reads one list piece, or gives nothing when any part of it is not a plain integer. " +12 " gives
// 12 and "-7" gives -7, while "", "-", "1.5", "1e3" and "4 5" give nothing.
std::optional<int> ParseInt32(std::string_view piece)
{
    while (!piece.empty() && IsBlank(piece.front()))
        piece.remove_prefix(1);
    while (!piece.empty() && IsBlank(piece.back()))
        piece.remove_suffix(1);
    bool isNegative = false;
    // At most one sign is taken here; in "--5" the second one stays in the piece and fails the
    // digit test below.
    if (!piece.empty() && (piece.front() == '+' || piece.front() == '-')) {
        isNegative = piece.front() == '-';
        piece.remove_prefix(1);
    }
    // Digits only from here: from_chars would take a second sign, and a fraction or exponent must not count.
    if (piece.empty() || !std::all_of(piece.begin(), piece.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // Parsed wider than the result, because the magnitude of the lowest int, 2147483648, does not
    // fit in an int. A magnitude beyond 64 bits makes from_chars report an error, and the piece is
    // dropped.
    int64_t magnitude = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), magnitude);
    if (error != std::errc() || end != piece.data() + piece.size())
        return std::nullopt;
    // Negating cannot overflow: only digits were parsed, so the magnitude is between 0 and the
    // 64-bit maximum.
    int64_t value = isNegative ? -magnitude : magnitude;
    // Out-of-range numbers are refused rather than clamped: "2147483648" gives nothing, while
    // "-2147483648" is still accepted.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

// The last text a list was parsed from and what it gave. Keyed by the text itself, so a remote change is seen at the
// very next read; it only spares parsing the same text again.
struct ListMemo final {
    std::string text;
    Self::PriceList values = std::vector<int> {}; // Always holds a list; kept as a price list so tracks can lend it.
    // Tells a memo never used from one holding an empty text. Without it, an empty remote text
    // would equal the initial `text`, and the default list would not be put in.
    bool isFilled = false;
};

// Interval lists (seconds between days, dust and spray requests) also drop their entries of 0 or less.
bool IsIntervalList(std::string_view key)
{
    // The match is by key, so a further interval list gets the positive-only treatment only if its
    // key is added here; otherwise its zeros are kept.
    return key == "S_DAY_COOLDOWN" || key == "S_DUSTY_FLOOR_COOLDOWN" || key == "S_BAR_CLEANER_REQUEST_COOLDOWN";
}

// A list that yields no integer (remote text emptied or garbled) reads as its default list, so interval readers always
// have an entry and no track silently loses all its levels.
const Self::PriceList& ReadList(std::string_view key, std::string_view builtIn, ListMemo& memo)
{
    // Read every time a price is asked for: the text is compared where it is stored, not copied.
    const std::string& text = Store().GetStringRef(key, builtIn);
    // The returned reference points into the memo, and a changed text refills that same vector in
    // place. A caller that holds the reference sees the new numbers at the next read of the list,
    // but iterators and element references into it may then be invalid.
    if (!memo.isFilled || text != memo.text) {
        memo.text = text;
        std::vector<int>& values = *memo.values;
        values = Self::ConvertStrToIntArray(memo.text, ';');
        // No separate test for an empty result is needed in this branch: PositiveIntervals turns
        // to the built-in text itself when nothing above 0 is left.
        if (IsIntervalList(key))
            values = Self::PositiveIntervals(values, builtIn);
        else if (values.empty())
            values = Self::ConvertStrToIntArray(builtIn, ';');
        memo.isFilled = true;
    }
    return memo.values;
}

// A remote record shorter than the item asked for takes that item from the built-in record.
int RecordAsItem(const std::vector<int>& record, std::string_view builtIn, size_t index)
{
    // With a record of "5;7", index 1 gives 7 and index 2 goes on to the third entry of the
    // built-in text. If that is too short as well, the item reads as 0.
    if (index < record.size())
        return record[index];
    // Parsed anew on each call that gets here, without a memo; a record that is long enough
    // returns before this point.
    std::vector<int> fallback = Self::ConvertStrToIntArray(builtIn, ';');
    return index < fallback.size() ? fallback[index] : 0;
}

// Any number other than 0 counts as true, negative ones included. An item missing from both the
// record and its built-in text reads as false.
bool RecordAsFlag(const std::vector<int>& record, std::string_view builtIn, size_t index)
{
    return RecordAsItem(record, builtIn, index) != 0;
}

// Turns an item in minutes into seconds, so 5 reads as 300. The multiplication saturates at the
// int range.
int RecordAsMinutes(const std::vector<int>& record, std::string_view builtIn, size_t index)
{
    return Scale(RecordAsItem(record, builtIn, index), 60);
}

// Gives each record a named constant with its default text. TT_DEFINE_ITEM pastes the same name
// together again to hand RecordAsItem the fallback that belongs to the record.
#define TT_RECORD_BUILT_IN(Name, Key, Default) constexpr std::string_view k##Name##BuiltIn = Default;
TT_TUNING_RECORDS(TT_RECORD_BUILT_IN)
#undef TT_RECORD_BUILT_IN

// Each list's memo, as a price list that stays put for the whole run (what the price getters hand out).
#define TT_DEFINE_LIST_PRICES(Name, Key, Default)                                                                      \
    const Self::PriceList& Name##Prices()                                                                              \
    {                                                                                                                  \
        static ListMemo memo;                                                                                          \
        return ReadList(Key, Default, memo);                                                                           \
    }
TT_TUNING_LISTS(TT_DEFINE_LIST_PRICES)
#undef TT_DEFINE_LIST_PRICES

const Self::PriceList kNoPrices;

using ListGetter = const Self::PriceList& (*)();
// One list per restaurant, Restaurant1 to Restaurant5.
using RestaurantLists = std::array<ListGetter, 5>;

// The tables hold getters, not lists, so they can be constexpr and still give the remote text of
// the moment: a list is read only when its getter is called. The position is the numeric value of
// RestaurantName, with Restaurant1 at 0, so the order within each table must not change.
constexpr RestaurantLists kPlayerStackCost { &R1PlayerStackCostPrices, &R2PlayerStackCostPrices,
    &R3PlayerStackCostPrices, &R4PlayerStackCostPrices, &R5PlayerStackCostPrices };
constexpr RestaurantLists kPlayerSpeedCost { &R1PlayerSpeedCostPrices, &R2PlayerSpeedCostPrices,
    &R3PlayerSpeedCostPrices, &R4PlayerSpeedCostPrices, &R5PlayerSpeedCostPrices };
constexpr RestaurantLists kPlayerProfitCost { &R1PlayerProfitCostPrices, &R2PlayerProfitCostPrices,
    &R3PlayerProfitCostPrices, &R4PlayerProfitCostPrices, &R5PlayerProfitCostPrices };
constexpr RestaurantLists kPlayerWashCost { &R1PlayerWashCostPrices, &R2PlayerWashCostPrices, &R3PlayerWashCostPrices,
    &R4PlayerWashCostPrices, &R5PlayerWashCostPrices };
constexpr RestaurantLists kCleanerStackCost { &R1CleanerStackCostPrices, &R2CleanerStackCostPrices,
    &R3CleanerStackCostPrices, &R4CleanerStackCostPrices, &R5CleanerStackCostPrices };
constexpr RestaurantLists kCleanerSpeedCost { &R1CleanerSpeedCostPrices, &R2CleanerSpeedCostPrices,
    &R3CleanerSpeedCostPrices, &R4CleanerSpeedCostPrices, &R5CleanerSpeedCostPrices };
constexpr RestaurantLists kCleanerProfitCost { &R1CleanerProfitCostPrices, &R2CleanerProfitCostPrices,
    &R3CleanerProfitCostPrices, &R4CleanerProfitCostPrices, &R5CleanerProfitCostPrices };
constexpr RestaurantLists kCleanerWashCost { &R1CleanerWashCostPrices, &R2CleanerWashCostPrices,
    &R3CleanerWashCostPrices, &R4CleanerWashCostPrices, &R5CleanerWashCostPrices };
constexpr RestaurantLists kCustomerSpeedCost { &R1CustomerSpeedCostPrices, &R2CustomerSpeedCostPrices,
    &R3CustomerSpeedCostPrices, &R4CustomerSpeedCostPrices, &R5CustomerSpeedCostPrices };
constexpr RestaurantLists kCustomerProfitCost { &R1CustomerProfitCostPrices, &R2CustomerProfitCostPrices,
    &R3CustomerProfitCostPrices, &R4CustomerProfitCostPrices, &R5CustomerProfitCostPrices };
constexpr RestaurantLists kCleanBotRangeCost { &R1CleanBotRangeCostPrices, &R2CleanBotRangeCostPrices,
    &R3CleanBotRangeCostPrices, &R4CleanBotRangeCostPrices, &R5CleanBotRangeCostPrices };
// The three bot tables differ only in the upgrade they price, and all have the same type. The
// compiler would not notice two of them swapped in GetCleanBotUpgradeCost.
constexpr RestaurantLists kCleanBotSpeedCost { &R1CleanBotSpeedCostPrices, &R2CleanBotSpeedCostPrices,
    &R3CleanBotSpeedCostPrices, &R4CleanBotSpeedCostPrices, &R5CleanBotSpeedCostPrices };
constexpr RestaurantLists kCleanBotActiveTimeCost { &R1CleanBotActiveTimeCostPrices, &R2CleanBotActiveTimeCostPrices,
    &R3CleanBotActiveTimeCostPrices, &R4CleanBotActiveTimeCostPrices, &R5CleanBotActiveTimeCostPrices };
constexpr RestaurantLists kSpecialFoodUpgradeCost { &R1SpecialFoodUpgradeCostPrices, &R2SpecialFoodUpgradeCostPrices,
    &R3SpecialFoodUpgradeCostPrices, &R4SpecialFoodUpgradeCostPrices, &R5SpecialFoodUpgradeCostPrices };

} // namespace

// Nothing is kept between calls: the accessor asks the store each time, and the default travels
// with the request.
#define TT_DEFINE_BOOL(Name, Key, Default)                                                                             \
    bool Self::Name()                                                                                                  \
    {                                                                                                                  \
        return Store().GetBool(Key, Default);                                                                          \
    }
#define TT_DEFINE_INT(Name, Key, Default)                                                                              \
    int Self::Name()                                                                                                   \
    {                                                                                                                  \
        return Store().GetInt(Key, Default);                                                                           \
    }
// The store deals in doubles; narrowing to float happens here, at the last step.
#define TT_DEFINE_FLOAT(Name, Key, Default)                                                                            \
    float Self::Name()                                                                                                 \
    {                                                                                                                  \
        return static_cast<float>(Store().GetDouble(Key, Default));                                                    \
    }
// Shares the memo of the matching Prices function, so this accessor and the price getters refer to
// the same vector. The dereference is valid because a memo's optional is filled from its
// construction on.
#define TT_DEFINE_LIST(Name, Key, Default)                                                                             \
    const std::vector<int>& Self::Name()                                                                               \
    {                                                                                                                  \
        return *Name##Prices();                                                                                        \
    }
// A record keeps its memo inside its own accessor, as nothing lends records out as price lists.
// ReadList gives it the same treatment as a list: a text without any integer is replaced by the
// built-in one.
#define TT_DEFINE_RECORD(Name, Key, Default)                                                                           \
    const std::vector<int>& Self::Name()                                                                               \
    {                                                                                                                  \
        static ListMemo memo;                                                                                          \
        return *ReadList(Key, Default, memo);                                                                          \
    }
// Form must be Item, Flag or Minutes: it selects both the return type, through the header's
// TT_TUNING_ITEM_TYPE_ macros, and the RecordAs function that converts the entry. Another form
// needs one of each.
#define TT_DEFINE_ITEM(Name, Record, Index, Form)                                                                      \
    TT_TUNING_ITEM_TYPE_##Form Self::Name()                                                                            \
    {                                                                                                                  \
        return RecordAs##Form(Record(), k##Record##BuiltIn, Index);                                                    \
    }
// The generated bodies rely on names made earlier: the Prices functions for lists, and the BuiltIn
// constants and RecordAs functions for record items. The computed ints get the same body as the
// plain ones but are declared private, so only this class can read them raw.
TT_TUNING_BOOLS(TT_DEFINE_BOOL)
TT_TUNING_INTS(TT_DEFINE_INT)
TT_TUNING_COMPUTED_INTS(TT_DEFINE_INT)
TT_TUNING_FLOATS(TT_DEFINE_FLOAT)
TT_TUNING_LISTS(TT_DEFINE_LIST)
TT_TUNING_RECORDS(TT_DEFINE_RECORD)
TT_TUNING_RECORD_ITEMS(TT_DEFINE_ITEM)
#undef TT_DEFINE_BOOL
#undef TT_DEFINE_INT
#undef TT_DEFINE_FLOAT
#undef TT_DEFINE_LIST
#undef TT_DEFINE_RECORD
#undef TT_DEFINE_ITEM

// Scene data sets nothing on it; it only has to be placeable in the first scene.
ENGINE_REGISTER_COMPONENT(RemoteConfigManager);
// Producers name their price list in scene data.
ENGINE_REGISTER_ENUM(RemoteConfigManager::ProducerName, { "SpecialFood", RemoteConfigManager::ProducerName::SpecialFood },
    { "BarCleaner", RemoteConfigManager::ProducerName::BarCleaner },
    { "SodaMachine", RemoteConfigManager::ProducerName::SodaMachine },
    { "DonutMachine", RemoteConfigManager::ProducerName::DonutMachine },
    { "FrenchFriesMachine", RemoteConfigManager::ProducerName::FrenchFriesMachine },
    { "SaladMachine", RemoteConfigManager::ProducerName::SaladMachine });

// Runs before Init and depends only on the instance claim and the save-data facade. A copy that
// loses the claim returns at once, before it touches the store or the session count.
void RemoteConfigManager::Awake()
{
    if (!engine::ClaimOrDestroy(Instance, this, engine::Persist::Yes))
        return;
    // Every key of the table has its place in the store before the first read of it, which may come in a busy step.
    engine::RemoteVariables& store = Store();
// Expanded once per table entry; only Key is used, and the name and default are ignored.
#define TT_EXPECT_KEY(Name, Key, Default) store.Expect(Key);
    TT_TUNING_BOOLS(TT_EXPECT_KEY)
    TT_TUNING_INTS(TT_EXPECT_KEY)
    TT_TUNING_COMPUTED_INTS(TT_EXPECT_KEY)
    TT_TUNING_FLOATS(TT_EXPECT_KEY)
    TT_TUNING_LISTS(TT_EXPECT_KEY)
    TT_TUNING_RECORDS(TT_EXPECT_KEY)
#undef TT_EXPECT_KEY
    // Taken before the facade's start counts the session now beginning.
    if (PlayerPrefsManager* prefs = PlayerPrefsManager::Instance.Get())
        sessionNo = prefs->SessionNO();
}

// A store that is ready already is handled directly, so Init does not depend on the event being
// raised again. Otherwise Init waits for the event, and until then the level-system queries find
// no systems.
void RemoteConfigManager::Start()
{
    engine::RemoteVariables& store = Store();
    if (store.IsInitialized())
        Init();
    else
        Subscribe(store.onInitialized, [this] { Init(); });
}

// Passing `this` limits the clearing to the instance's own registration; a copy that lost the
// claim in Awake must not unregister the one that stays.
void RemoteConfigManager::OnDestroy()
{
    Instance.ClearIf(this);
}

// The order matters. Entry 0 of the maximum stars is set first because GetAreaMaxStars may fall
// back on it, and the level systems are parsed before that method reads them. Without a save-data
// facade the star steps are skipped, but parsing, the list reads and the event still take place.
void RemoteConfigManager::Init()
{
    // A second run would add the decoration stars of restaurants 2 to 5 on top of the first
    // addition, since those entries are increased in place.
    if (isInitialized)
        return;
    PlayerPrefsManager* prefs = PlayerPrefsManager::Instance.Get();
    if (prefs != nullptr && !prefs->areasMaxProgress.empty())
        prefs->areasMaxProgress[0] = Rest1HasOnly2Zones() ? 100 : 200;

    ParseLevelSystemJson(kLevelSystemRestNames);

    if (prefs != nullptr) {
        std::vector<int>& maxStars = prefs->areasMaxProgress;
        // With the V2 system on, the maxima come from the star thresholds. GetAreaMaxStars returns
        // the entry's present value for a restaurant without usable thresholds, so writing it back
        // changes nothing there.
        if (ActiveLevelSystemV2()) {
            for (size_t i = 0; i < maxStars.size(); ++i)
                maxStars[i] = GetAreaMaxStars(static_cast<int>(i));
        } else {
            // Works on the 100 or 200 assigned above, so restaurant 1 ends at 133 or 233 with
            // decorations.
            if (DecorationUpgradesRestaurant1Enable() && !maxStars.empty())
                maxStars[0] = ClampToInt(int64_t { maxStars[0] } + 33);
            if (DecorationUpgradesAllRestaurantsEnable()) {
                // The decoration stars of restaurants 2 to 5.
                constexpr std::array<int, 4> kDecorationStars { 33, 24, 24, 36 };
                // The table starts at restaurant 2, hence the index i + 1: kDecorationStars[0]
                // goes to maxStars[1]. The second condition keeps the loop inside a facade array
                // with fewer than five entries.
                for (size_t i = 0; i < kDecorationStars.size() && i + 1 < maxStars.size(); ++i)
                    maxStars[i + 1] = ClampToInt(int64_t { maxStars[i + 1] } + kDecorationStars[i]);
            }
        }
    }

    // Every list and record is read once now, with the values play will read: a list first asked for in a busy
    // step (the free money's amounts at its first pick-up) finds its numbers already made.
#define TT_READ_LIST(Name, Key, Default) (void)Name##Prices();
// Lists are warmed through their Prices function and records through their accessor, because that
// is where each kind keeps its memo. The values themselves are discarded.
#define TT_READ_RECORD(Name, Key, Default) (void)Name();
    TT_TUNING_LISTS(TT_READ_LIST)
    TT_TUNING_RECORDS(TT_READ_RECORD)
#undef TT_READ_LIST
#undef TT_READ_RECORD

    isInitialized = true;
    // Comes after everything else, so handlers can use the level systems, the adjusted maximum
    // stars and the parsed lists straight away.
    OnInitialized.Raise();
}

// With ';' as delimiter, "10;;x; 20" is cut into "10", "", "x" and " 20" and gives 10 and 20.
// Skipped pieces leave no gap, so a position in the result can be lower than in the text. An empty
// text is a single empty piece and gives an empty list.
std::vector<int> RemoteConfigManager::ConvertStrToIntArray(std::string_view text, char delimiter)
{
    std::vector<int> values;
    size_t start = 0;
    while (true) {
        size_t end = text.find(delimiter, start);
        std::string_view piece
            = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (std::optional<int> value = ParseInt32(piece))
            values.push_back(*value);
        if (end == std::string_view::npos)
            return values;
        // After a trailing delimiter this equals the text's length, which find and substr both
        // accept; the last piece is then empty, and the loop ends.
        start = end + 1;
    }
}

// "0;-5;30" keeps just 30. When nothing is left, the built-in list goes through the same filter,
// so the result is empty only if that has no entry above 0 either.
std::vector<int> RemoteConfigManager::PositiveIntervals(const std::vector<int>& list, std::string_view builtIn)
{
    // Takes its list by value and filters the copy, so the caller's list is untouched. ReadList
    // depends on this when it assigns the result to the very vector it passed in.
    auto positive = [](std::vector<int> values) {
        std::erase_if(values, [](int v) { return v <= 0; });
        return values;
    };
    std::vector<int> kept = positive(list);
    return kept.empty() ? positive(ConvertStrToIntArray(builtIn, ';')) : kept;
}

int RemoteConfigManager::IntervalAt(const std::vector<int>& list, int count)
{
    if (list.empty())
        return 0;
    // The sign is tested before the cast, because a negative count turned into size_t would be
    // huge and select the last entry instead of the first. With 60, 120 and 300, a count of -1
    // gives 60, 1 gives 120 and 7 gives 300.
    size_t i = count < 0 ? 0 : std::min(static_cast<size_t>(count), list.size() - 1);
    return list[i];
}

const std::vector<int>& RemoteConfigManager::RestaurantsOrder()
{
    static const std::vector<int> order { 1, 2, 3, 4, 5 };
    return order;
}

// Setting 2 chooses by session count, setting 1 by days since the first start, and any other
// setting uses the one plain cooldown. The session count was fixed in Awake and stays the same for
// the whole run, while the day is asked for again on each call and can change at midnight UTC.
int RemoteConfigManager::ISCooldown() const
{
    switch (EvoISSystem()) {
    case 2:
        // The number in an accessor's name is the first session of its range: session 7 lies in 5
        // to 9 and reads EvoIsCooldownSession5. Counts outside 1 to 9 reach the last return.
        if (sessionNo >= 5 && sessionNo <= 9)
            return EvoIsCooldownSession5();
        if (sessionNo >= 2 && sessionNo <= 4)
            return EvoIsCooldownSession2();
        if (sessionNo == 1)
            return EvoIsCooldownSession1();
        return EvoIsCooldownSession10();
    case 1: {
        int day = GetUserRetentionDayNumber();
        // The same scheme by day: day 4 lies in 3 to 6 and reads EvoISCooldownDay3, and days
        // outside 0 to 6 reach the last return.
        if (day >= 3 && day <= 6)
            return EvoISCooldownDay3();
        if (day == 1 || day == 2)
            return EvoISCooldownDay1();
        if (day == 0)
            return EvoISCooldownDay0();
        return EvoISCooldownDay7();
    }
    default:
        return InterstitialCooldown();
    }
}

int RemoteConfigManager::GetUserRetentionDayNumber()
{
    PlayerPrefsManager* prefs = PlayerPrefsManager::Instance.Get();
    return prefs != nullptr ? prefs->DaysSinceFirstStart() : 0;
}

// `restNames` must be in restaurant order, since a name's position is used both as the slot in
// levelSystems and as the RestaurantName for the multiplier.
void RemoteConfigManager::ParseLevelSystemJson(const std::array<std::string_view, 5>& restNames)
{
    // Cleared before parsing, so a document that cannot be read leaves no restaurant with a system
    // from an earlier call.
    levelSystems = {};
    // A document that does not parse, or whose root is not an object, has no restaurant members.
    std::optional<nlohmann::json> document
        = engine::ParseOutsideJson(Store().GetString(kLevelSystemJsonKey, LevelSystem::BuiltInDocument()));
    if (!document || !document->is_object())
        return;
    for (size_t i = 0; i < restNames.size(); ++i) {
        const nlohmann::json* member = engine::JsonFindObject(*document, restNames[i]);
        // Only this restaurant goes without a level system; the others are still filled.
        if (member == nullptr)
            continue;
        // Restaurant 1 has a decoration switch of its own, and the other four share one. The
        // switch and multiplier are read now and handed to the level system, so a later remote
        // change of either does not parse it again.
        bool isDecorationEnabled
            = i == 0 ? DecorationUpgradesRestaurant1Enable() : DecorationUpgradesAllRestaurantsEnable();
        int multiplier = GetIncomeMultiplier(static_cast<RestaurantName>(i));
        levelSystems[i] = LevelSystem::FromDocumentMember(*member, isDecorationEnabled, multiplier);
    }
}

// Without a GameManager the answer is Restaurant1, so prices and profits can still be asked for
// and are those of the first restaurant.
RestaurantName RemoteConfigManager::CurrentArea()
{
    GameManager* hub = GameManager::Instance.Get();
    return hub != nullptr ? hub->CurrentArea : RestaurantName::Restaurant1;
}

// The pointer leads into levelSystems and holds until ParseLevelSystemJson runs again. An area
// without a slot, such as Restaurant6 at index 5, gives null just like an empty slot.
const LevelSystem* RemoteConfigManager::CurrentAreaLevelSystem() const
{
    size_t i = static_cast<size_t>(CurrentArea());
    if (i >= levelSystems.size() || !levelSystems[i])
        return nullptr;
    return &*levelSystems[i];
}

// Needs both the remote switch and a parsed system for the current restaurant. A true result means
// CurrentAreaLevelSystem is not null, which the queries below use to dereference it without
// another test.
bool RemoteConfigManager::LevelSystemV2IsActiveInCurrentArea() const
{
    return ActiveLevelSystemV2() && CurrentAreaLevelSystem() != nullptr;
}

bool RemoteConfigManager::DecorationIsActiveInCurrentArea() const
{
    if (LevelSystemV2IsActiveInCurrentArea())
        return CurrentAreaLevelSystem()->isDecorationActive;
    return CurrentArea() == RestaurantName::Restaurant1 ? DecorationUpgradesRestaurant1Enable()
                                                        : DecorationUpgradesAllRestaurantsEnable();
}

// Without an active V2 system a decoration block is worth a fixed 3 stars. Other block types look
// only for a parsed system, so they get its stars even while the V2 switch is off.
int RemoteConfigManager::GetBlockStar(int blockType) const
{
    if (blockType == static_cast<int>(BlockType::Decoration) && !LevelSystemV2IsActiveInCurrentArea())
        return 3;
    const LevelSystem* system = CurrentAreaLevelSystem();
    if (system == nullptr || blockType < 0)
        return 0;
    return system->BlockStars(static_cast<BlockType>(blockType));
}

int RemoteConfigManager::GetNextRequiredStars() const
{
    if (!LevelSystemV2IsActiveInCurrentArea())
        return 0;
    const std::vector<int>& required = CurrentAreaLevelSystem()->requiredXP;
    if (required.empty())
        return 0;
    PlayerPrefsManager* prefs = PlayerPrefsManager::Instance.Get();
    int level = prefs != nullptr ? prefs->PlayerLevel() : 1;
    // The level is itself the index, limited to the list. With thresholds 10, 25 and 45, level 1
    // gives 25 and level 5 gives 45. Without a save-data facade the level counts as 1.
    size_t i = level < 0 ? 0 : std::min(static_cast<size_t>(level), required.size() - 1);
    return required[i];
}

int RemoteConfigManager::GetAreaMaxStars(int currentAreaIndex) const
{
    PlayerPrefsManager* prefs = PlayerPrefsManager::Instance.Get();
    // Read first because it is the answer on each fallback path below; it stays 0 when there is no
    // facade or no entry for the index.
    int existing = 0;
    if (prefs != nullptr && currentAreaIndex >= 0
        && static_cast<size_t>(currentAreaIndex) < prefs->areasMaxProgress.size())
        existing = prefs->areasMaxProgress[static_cast<size_t>(currentAreaIndex)];
    if (currentAreaIndex < 0 || static_cast<size_t>(currentAreaIndex) >= levelSystems.size())
        return existing;
    const std::optional<LevelSystem>& system = levelSystems[static_cast<size_t>(currentAreaIndex)];
    // A maximum of 0 would make every progress share divide by zero; keep the scene's value instead.
    if (!system || system->requiredXP.empty() || system->requiredXP.back() <= 0)
        return existing;
    return system->requiredXP.back();
}

namespace {

// Calls just the one getter it needs, so the other restaurants' lists are not read. Beyond the
// fifth restaurant it returns the shared empty price list, a static object, so the reference stays
// good.
const Self::PriceList& ForCurrentArea(const RestaurantLists& lists, RestaurantName area)
{
    size_t i = static_cast<size_t>(area);
    if (i >= lists.size())
        return kNoPrices;
    return lists[i]();
}

// A price pays for the step between two levels, so three prices lead from level 1 to level 4.
// Without a list the answer is 0, which no real track gives, as even an empty list yields 1.
int MaxLevelOf(const Self::PriceList& list)
{
    return list ? ClampToInt(static_cast<int64_t>(list->size()) + 1) : 0;
}

} // namespace

// Levels count from 1. With prices 100, 200 and 300, level 1 costs 100, level 3 costs 300 and
// level 4 gives -10. That result is a marker, so callers must test for it before they charge it as
// a price.
int RemoteConfigManager::NextLevelCost(const PriceList& prices, int level)
{
    if (!prices || level < 1 || static_cast<size_t>(level) > prices->size())
        return -10;
    return (*prices)[static_cast<size_t>(level - 1)];
}

// Returns a reference to a static memo, or to kNoPrices for kinds the player has no track for,
// here Range and ActiveTime. Callers test the optional before they read it, as NextLevelCost and
// MaxLevelOf do.
const RemoteConfigManager::PriceList& RemoteConfigManager::GetPlayerUpgradeCost(UpgradeTypeEnum upgradeType)
{
    switch (upgradeType) {
    case UpgradeType::Capacity:
        return ForCurrentArea(kPlayerStackCost, CurrentArea());
    case UpgradeType::Speed:
        return ForCurrentArea(kPlayerSpeedCost, CurrentArea());
    case UpgradeType::Profit:
        return ForCurrentArea(kPlayerProfitCost, CurrentArea());
    case UpgradeType::Wash:
        return ForCurrentArea(kPlayerWashCost, CurrentArea());
    default:
        return kNoPrices;
    }
}

const RemoteConfigManager::PriceList& RemoteConfigManager::GetCleanerUpgradeCost(UpgradeTypeEnum upgradeType)
{
    switch (upgradeType) {
    case UpgradeType::Capacity:
        return ForCurrentArea(kCleanerStackCost, CurrentArea());
    case UpgradeType::Speed:
        return ForCurrentArea(kCleanerSpeedCost, CurrentArea());
    case UpgradeType::Profit:
        return ForCurrentArea(kCleanerProfitCost, CurrentArea());
    case UpgradeType::Wash:
        return ForCurrentArea(kCleanerWashCost, CurrentArea());
    default:
        return kNoPrices;
    }
}

// Customers have two tracks, Profit and Speed; Capacity and Wash, which the player and the
// cleaners have, give no list here.
const RemoteConfigManager::PriceList& RemoteConfigManager::GetCustomerUpgradeCost(UpgradeTypeEnum upgradeType)
{
    switch (upgradeType) {
    case UpgradeType::Profit:
        return ForCurrentArea(kCustomerProfitCost, CurrentArea());
    case UpgradeType::Speed:
        return ForCurrentArea(kCustomerSpeedCost, CurrentArea());
    default:
        return kNoPrices;
    }
}

const RemoteConfigManager::PriceList& RemoteConfigManager::GetCleanBotUpgradeCost(UpgradeTypeEnum upgradeType)
{
    switch (upgradeType) {
    case UpgradeType::Speed:
        return ForCurrentArea(kCleanBotSpeedCost, CurrentArea());
    case UpgradeType::Range:
        return ForCurrentArea(kCleanBotRangeCost, CurrentArea());
    case UpgradeType::ActiveTime:
        return ForCurrentArea(kCleanBotActiveTimeCost, CurrentArea());
    default:
        return kNoPrices;
    }
}

// Worked out from the list's present length on each call, so a longer remote list raises the
// highest level without a change here.
int RemoteConfigManager::GetPlayerMaxUpgradeLevel(UpgradeTypeEnum upgradeType)
{
    return MaxLevelOf(GetPlayerUpgradeCost(upgradeType));
}

int RemoteConfigManager::GetCleanerMaxUpgradeLevel(UpgradeTypeEnum upgradeType)
{
    return MaxLevelOf(GetCleanerUpgradeCost(upgradeType));
}

int RemoteConfigManager::GetCustomerMaxUpgradeLevel(UpgradeTypeEnum upgradeType)
{
    return MaxLevelOf(GetCustomerUpgradeCost(upgradeType));
}

int RemoteConfigManager::GetCleanBotMaxUpgradeLevel(UpgradeTypeEnum upgradeType)
{
    return MaxLevelOf(GetCleanBotUpgradeCost(upgradeType));
}

const RemoteConfigManager::PriceList& RemoteConfigManager::GetProducerUpgradeCost(
    ProducerName name, UpgradeTypeEnum upgradeType)
{
    // Each extra-food machine stands in one restaurant, so its lists are that restaurant's wherever it is asked.
    auto machine = [upgradeType](ListGetter capacity, ListGetter speed) -> const PriceList& {
        if (upgradeType == UpgradeType::Capacity)
            return capacity();
        if (upgradeType == UpgradeType::Speed)
            return speed();
        return kNoPrices;
    };
    switch (name) {
    // The special food and the bar cleaner have a single list each, returned whatever
    // `upgradeType` says. The bar cleaner's is restaurant 1's list in any area, whereas the
    // special food's follows the current restaurant.
    case ProducerName::SpecialFood:
        return ForCurrentArea(kSpecialFoodUpgradeCost, CurrentArea());
    case ProducerName::BarCleaner:
        return R1BarCleanerUpgradeCostPrices();
    case ProducerName::SodaMachine:
        return machine(&R2SodaMachineUpgradeStackCostPrices, &R2SodaMachineUpgradeSpeedCostPrices);
    case ProducerName::FrenchFriesMachine:
        return machine(&R3FrenchFriesMachineUpgradeStackCostPrices, &R3FrenshFriesMachineUpgradeSpeedCostPrices);
    case ProducerName::DonutMachine:
        return machine(&R4DonutMachineUpgradeStackCostPrices, &R4DonutMachineUpgradeSpeedCostPrices);
    case ProducerName::SaladMachine:
        return machine(&R5SaladMachineUpgradeStackCostPrices, &R5SaladMachineUpgradeSpeedCostPrices);
    }
    // Reached only by a value that is none of the named producers, for instance a number cast to
    // the enum.
    return kNoPrices;
}

// `level` counts from 0 here, unlike in NextLevelCost. With prices 100 and 250 and a multiplier of
// 3, level 1 gives 750 and level 2 gives kNoTrashBinPrice. The area is taken once, so the range
// check and the multiplier concern the same restaurant.
int RemoteConfigManager::GetTrashBinUpgradeCost(UpgradeTypeEnum upgradeType, int level)
{
    RestaurantName area = CurrentArea();
    if (static_cast<int>(area) >= 5)
        return kNoTrashBinPrice;
    if (upgradeType != UpgradeType::Capacity && upgradeType != UpgradeType::Speed)
        return kNoTrashBinPrice;
    const std::vector<int>& prices
        = upgradeType == UpgradeType::Capacity ? TrashBinUpgradeCapacityCost() : TrashBinUpgradeDisposeTimeCost();
    if (level < 0 || static_cast<size_t>(level) >= prices.size())
        return kNoTrashBinPrice;
    return Scale(prices[static_cast<size_t>(level)], GetIncomeMultiplier(area));
}

// Independent of the current area: the two bin lists serve all restaurants, and only the price is
// scaled. The vector is copied into a temporary PriceList to suit MaxLevelOf.
int RemoteConfigManager::GetTrashBinMaxUpgradeLevel(UpgradeTypeEnum upgradeType)
{
    if (upgradeType == UpgradeType::Capacity)
        return MaxLevelOf(TrashBinUpgradeCapacityCost());
    if (upgradeType == UpgradeType::Speed)
        return MaxLevelOf(TrashBinUpgradeDisposeTimeCost());
    return 0;
}

int RemoteConfigManager::GetIncomeMultiplier(RestaurantName restaurant)
{
    switch (restaurant) {
    case RestaurantName::Restaurant2:
        return Rest2IncomeMultiplier();
    case RestaurantName::Restaurant3:
        return Rest3IncomeMultiplier();
    case RestaurantName::Restaurant4:
        return Rest4IncomeMultiplier();
    case RestaurantName::Restaurant5:
        return Rest5IncomeMultiplier();
    // Restaurant 1 is the base the others are scaled from; any value without a multiplier of its
    // own also counts as 1.
    default:
        return 1;
    }
}

int RemoteConfigManager::GetCurrentAreaIncomeMultiplier()
{
    return GetIncomeMultiplier(CurrentArea());
}

namespace {

// A restaurant-1 value scaled for the current restaurant; Restaurant6 has no tuning and earns nothing.
int ScaledForCurrentArea(int restaurant1Value, RestaurantName area)
{
    if (static_cast<int>(area) >= 5)
        return 0;
    return Scale(restaurant1Value, Self::GetIncomeMultiplier(area));
}

// The type of the argument picks the overload. This one keeps fractions, so 0.5 with a multiplier
// of 3 gives 1.5, and it does not saturate at the int range.
float ScaledForCurrentArea(float restaurant1Value, RestaurantName area)
{
    if (static_cast<int>(area) >= 5)
        return 0.0f;
    return restaurant1Value * static_cast<float>(Self::GetIncomeMultiplier(area));
}

} // namespace

// A base value of 5 with a multiplier of 4 gives 20. The getters below follow the same pattern:
// the restaurant-1 value and the multiplier are both read at the call, so a remote change to
// either shows at once.
int RemoteConfigManager::GetPlayerBaseProfit()
{
    return ScaledForCurrentArea(R1PlayerBaseProfit(), CurrentArea());
}

int RemoteConfigManager::GetPlayerUpgradeProfitFactor()
{
    return ScaledForCurrentArea(R1PlayerUpgradeProfitFactor(), CurrentArea());
}

int RemoteConfigManager::GetCustomerBaseProfit()
{
    return ScaledForCurrentArea(R1CustomerBaseProfit(), CurrentArea());
}

int RemoteConfigManager::GetCustomerUpgradeProfitFactor()
{
    return ScaledForCurrentArea(R1CustomerUpgradeProfitFactor(), CurrentArea());
}

float RemoteConfigManager::GetCleanerBaseProfit()
{
    return ScaledForCurrentArea(R1CleanerBaseProfit(), CurrentArea());
}

float RemoteConfigManager::GetCleanerUpgradeProfitFactor()
{
    return ScaledForCurrentArea(R1CleanerUpgradeProfitFactor(), CurrentArea());
}

// Differs by one capital from RewardedIs, the unscaled remote value it multiplies. It uses the
// plain multiplier, not ScaledForCurrentArea, so an area beyond the fifth gets the amount times 1
// instead of 0.
int RemoteConfigManager::RewardedIS()
{
    return Scale(RewardedIs(), GetCurrentAreaIncomeMultiplier());
}

// The lists hold final amounts per restaurant and are not scaled by the income multiplier. Areas
// other than 2 to 5 read restaurant 1's list.
const std::vector<int>& RemoteConfigManager::GetFreeMoneyValues()
{
    switch (CurrentArea()) {
    case RestaurantName::Restaurant2:
        return R2FreeMoneyValues();
    case RestaurantName::Restaurant3:
        return R3FreeMoneyValues();
    case RestaurantName::Restaurant4:
        return R4FreeMoneyValues();
    case RestaurantName::Restaurant5:
        return R5FreeMoneyValues();
    default:
        return R1FreeMoneyValues();
    }
}

// Each step of 0.05 moves on one entry, and fractions are cut off: 0.36 is step 7.2 and gives
// index 7. The result is a valid index for any non-empty list; for an empty one it is 0, so
// callers must check the size first.
int RemoteConfigManager::FreeMoneyValueIndex(float progress01, size_t entries)
{
    if (entries == 0)
        return 0;
    // Single precision on purpose: 70 of 200 stars is 0.35f, and 0.35f / 0.05f is exactly 7 in float.
    float step = progress01 / 0.05f;
    float last = static_cast<float>(entries - 1);
    if (!(step >= 0.0f)) // Also catches NaN.
        return 0;
    // Compared as floats before the cast, because converting a float too large for int is
    // undefined. With 10 entries, a progress of 1 is step 20 and gives index 9.
    if (step >= last)
        return static_cast<int>(entries - 1);
    return static_cast<int>(step);
}

} // namespace game
