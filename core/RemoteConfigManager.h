#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/GameTypes.h"
#include "core/LevelSystem.h"
#include "core/RemoteConfigTable.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// The one place where the game reads its tuning. Every accessor asks the remote store again on each call, so a new
// remote value counts at the next read; the built-in default answers until the store has one. Once the store is ready,
// Init builds the per-restaurant level systems and rewrites the maximum stars of the save-data facade, then says that
// tuning is ready. A run-long service: the first copy keeps itself across scene loads, later copies remove themselves.
//
// The plain accessors are static and need no instance; the level-system queries and the interstitial schedule need the
// instance that ran Init. In the first scene this service belongs after the save-data facade, whose session count it
// copies on creation.
class RemoteConfigManager final : public engine::Component {
public:
    using LevelSystem = game::LevelSystem;
    // The kind of upgrade whose price list is asked for.
    enum class UpgradeTypeEnum { Capacity = 0, Speed, Profit, Wash, Range, ActiveTime };
    // The producer whose price list is asked for.
    enum class ProducerName {
        SpecialFood = 0, BarCleaner, SodaMachine, DonutMachine, FrenchFriesMachine, SaladMachine
    };
    // A price list, or none where the restaurant or the kind of upgrade has no track.
    using PriceList = std::optional<std::vector<int>>;

    static inline engine::StaticInstance<RemoteConfigManager> Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // True once Init has run to its end; handlers of OnInitialized already see it true.
    bool Initialized() const { return isInitialized; }
    // Raised once, at the end of Init. A handler added later is never called: test Initialized first.
    engine::Event<> OnInitialized;

    // The one-time set-up, run from Start as soon as the remote store is ready: level systems, maximum stars.
    void Init();

#define TT_DECLARE_BOOL(Name, Key, Default) static bool Name();
#define TT_DECLARE_INT(Name, Key, Default) static int Name();
#define TT_DECLARE_FLOAT(Name, Key, Default) static float Name();
#define TT_DECLARE_LIST(Name, Key, Default) static const std::vector<int>& Name();
#define TT_DECLARE_ITEM(Name, Record, Index, Form) static TT_TUNING_ITEM_TYPE_##Form Name();
#define TT_TUNING_ITEM_TYPE_Item int
#define TT_TUNING_ITEM_TYPE_Flag bool
#define TT_TUNING_ITEM_TYPE_Minutes int
    TT_TUNING_BOOLS(TT_DECLARE_BOOL)
    TT_TUNING_INTS(TT_DECLARE_INT)
    TT_TUNING_FLOATS(TT_DECLARE_FLOAT)
    TT_TUNING_LISTS(TT_DECLARE_LIST)
    TT_TUNING_RECORD_ITEMS(TT_DECLARE_ITEM)
#undef TT_DECLARE_ITEM
#undef TT_DECLARE_LIST

    // Splits `text` at every delimiter (empty pieces included) and keeps, in order, the pieces that read as a 32-bit
    // integer: an optional sign, decimal digits, blanks around them allowed. Everything else is skipped.
    static std::vector<int> ConvertStrToIntArray(std::string_view text, char delimiter);
    // The entries of an interval list that are above 0, in order; the built-in list's when none is (a list of zeros
    // would stop the clock it paces, or divide by zero).
    static std::vector<int> PositiveIntervals(const std::vector<int>& list, std::string_view builtIn);
    // Entry `count` of an interval list, clamped to the list: below 0 reads entry 0, past the end the last entry. 0 for
    // an empty list.
    static int IntervalAt(const std::vector<int>& list, int count);

    // The restaurant numbers in play order, always 1 to 5.
    static const std::vector<int>& RestaurantsOrder();
    // Seconds between timed interstitials, by the schedule that "I_EVO_IS_SYSTEM" picks.
    int ISCooldown() const;
    // Whole UTC days from the first start to today; 0 on the first day, negative when the clock is set back, 0 without
    // a save-data facade or a readable first-start date.
    static int GetUserRetentionDayNumber();

    // Level systems (filled by Init; before it every restaurant reads as having none).
    void ParseLevelSystemJson(const std::array<std::string_view, 5>& restNames);
    const LevelSystem* CurrentAreaLevelSystem() const;
    bool LevelSystemV2IsActiveInCurrentArea() const;
    bool DecorationIsActiveInCurrentArea() const;
    int GetBlockStar(int blockType) const;
    int GetNextRequiredStars() const;
    // The last cumulative star threshold of that restaurant; where it has no level system, no thresholds or a last
    // threshold that is not above 0, the value already in the facade's maximum stars (0 without a facade).
    int GetAreaMaxStars(int currentAreaIndex) const;

    // Prices of the current restaurant's upgrade tracks, and their highest levels (entries + 1; 0 without a list).
    // The price of the step from `level` to the next one in a list; -10 (shown as "Max") where there is none.
    static int NextLevelCost(const PriceList& prices, int level);
    static const PriceList& GetPlayerUpgradeCost(UpgradeTypeEnum upgradeType);
    static const PriceList& GetCleanerUpgradeCost(UpgradeTypeEnum upgradeType);
    static const PriceList& GetCustomerUpgradeCost(UpgradeTypeEnum upgradeType);
    static const PriceList& GetCleanBotUpgradeCost(UpgradeTypeEnum upgradeType);
    static int GetPlayerMaxUpgradeLevel(UpgradeTypeEnum upgradeType);
    static int GetCleanerMaxUpgradeLevel(UpgradeTypeEnum upgradeType);
    static int GetCustomerMaxUpgradeLevel(UpgradeTypeEnum upgradeType);
    static int GetCleanBotMaxUpgradeLevel(UpgradeTypeEnum upgradeType);
    static const PriceList& GetProducerUpgradeCost(ProducerName name, UpgradeTypeEnum upgradeType);
    // The price at index `level` (the bin's level - 1), scaled by the income multiplier outside restaurant 1. 1000000
    // for a kind without a bin track, in Restaurant6 and for an index outside the list.
    static int GetTrashBinUpgradeCost(UpgradeTypeEnum upgradeType, int level);
    static int GetTrashBinMaxUpgradeLevel(UpgradeTypeEnum upgradeType);

    // Income multipliers and the restaurant-1 values scaled by them. Products saturate at the int range.
    static int GetIncomeMultiplier(RestaurantName restaurant);
    static int GetCurrentAreaIncomeMultiplier();
    static int GetPlayerBaseProfit();
    static int GetPlayerUpgradeProfitFactor();
    static int GetCustomerBaseProfit();
    static int GetCustomerUpgradeProfitFactor();
    static float GetCleanerBaseProfit();
    static float GetCleanerUpgradeProfitFactor();
    // Coins offered with a timed interstitial; 0 offers nothing.
    static int RewardedIS();
    // The free-money values of the current restaurant, by star progress in steps of 5 percent (the remote list's
    // kept reading, good until the remote values change).
    static const std::vector<int>& GetFreeMoneyValues();
    // The entry of a free-money list for a star progress between 0 and 1, computed in single precision.
    static int FreeMoneyValueIndex(float progress01, size_t entries);

private:
#define TT_DECLARE_RECORD(Name, Key, Default) static const std::vector<int>& Name();
    TT_TUNING_COMPUTED_INTS(TT_DECLARE_INT)
    TT_TUNING_RECORDS(TT_DECLARE_RECORD)
#undef TT_DECLARE_RECORD
#undef TT_DECLARE_BOOL
#undef TT_DECLARE_INT
#undef TT_DECLARE_FLOAT

    static RestaurantName CurrentArea();

    bool isInitialized = false;
    // Index = restaurant (0 = Restaurant1 .. 4 = Restaurant5); empty where the document has no member for it.
    std::array<std::optional<LevelSystem>, 5> levelSystems;
    // The session count saved before this run began: 0 at the very first launch.
    int sessionNo = 0;
};

} // namespace game
