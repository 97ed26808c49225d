#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "engine/time/Clock.h"

namespace game {

// The kind of a leaderboard bot of the Halloween event; part of its saved score key.
enum class BotType { Easy = 0, Hard, SuperHard };
inline constexpr detail::NameTable<BotType, 3> kBotTypeNames { { "Easy", "Hard", "SuperHard" } };
constexpr std::string_view MemberName(BotType v) { return kBotTypeNames.Of(v); }

// The plain saved values of the facade: one key each, read with its default on every call, written at once.
// X(Accessor, "KEY", default)
#define TT_PREFS_INTS(X)                                                                                               \
    X(SessionNO, "SessionNO", 0)                                                                                       \
    X(GamePlayCounter, "GPLYCNT", 0)                                                                                   \
    X(CurrentRestaurantsCount, "ResCount", 0)                                                                          \
    X(LevelID, "LevelID", 0)                                                                                           \
    X(FreeMoneyFirstIntroductionTimer, "B_MBFIT", 0)                                                                   \
    X(SpeedBoosterFirstIntroductionTimer, "B_SBFIT", 0)                                                                \
    X(CapacityBoosterFirstIntroductionTimer, "B_CBFIT", 0)                                                             \
    X(QSpecialCustomerCount, "QSCC", 0)                                                                                \
    X(TableSpecialCustomerCount, "TSCC", 0)                                                                            \
    X(RVWatchedCount, "RVWTCH", 0)                                                                                     \
    X(ISWatchedCount, "ISWTCH", 0)                                                                                     \
    X(HalloweenPoint, "HLWNPNT", 0)                                                                                    \
    X(HalloweenPointInLastSession, "HLWNPNTLS", 0)                                                                     \
    X(EndlessRewardStep, "ELRSTP", 0)                                                                                  \
    X(EndlessRewardOccurence, "ELRO", 0)                                                                               \
    X(QuestStep, "QSTSTP", 0)                                                                                          \
    X(CurrentQuestProgression, "CQSTPROG", 0)                                                                          \
    X(QuestOccurence, "QSTRO", 0)

#define TT_PREFS_FLAGS(X)                                                                                              \
    X(IsFirstGameOpen, "IFGO", true)                                                                                   \
    X(IsFreeMoneyFirstTime, "B_ISFMFT", true)                                                                          \
    X(IsSpeedBoosterFirstTime, "B_ISBFT", true)                                                                        \
    X(IsCapacityBoosterFirstTime, "B_ISCFT", true)                                                                     \
    X(IsFreeSpeedBoosterTook, "B_IFSBT", false)                                                                        \
    X(IsFreeCapacityBoosterTook, "B_IFCBT", false)                                                                     \
    X(IsFreeFreeMoneyTook, "B_IFFMT", false)                                                                           \
    X(RewardZoomDone, "RewardZoom", false)                                                                             \
    X(IsVipTableTutShown, "VipTableTut", false)                                                                        \
    X(IsUpgradesAvailableLogged, "ISUPALG", false)                                                                     \
    X(IsSkinsAvailableLogged, "ISSKALG", false)                                                                        \
    X(IsMapAvailableLogged, "ISMPALG", false)                                                                          \
    X(IsSkinsOpenedLogged, "ISSKOLG", false)                                                                           \
    X(IsMapOpenedLogged, "ISMPOLG", false)                                                                             \
    X(IsHalloweenEventStarted, "ISHLWNSTRT", false)                                                                    \
    X(IsHalloweenEventFinished, "ISHLWNFNSH", false)                                                                   \
    X(IsHalloweenRewardClaimed, "ISHLWNRWD", false)                                                                    \
    X(IsEndlessRewardUnlocked, "ISELRUNLK", false)                                                                     \
    X(IsEndlessRewardActive, "ISELRACT", false)                                                                        \
    X(IsQuestUnlocked, "ISQSTUNLK", false)                                                                             \
    X(IsQuestActive, "ISQSTACT", false)

#define TT_PREFS_FLOATS(X)                                                                                             \
    X(QSpecialCustomerTimeCounter, "QSCTMC", 0.0f)                                                                     \
    X(TableSpecialCustomerTimeCounter, "TSTMC", 0.0f)

// Moments: whole Unix seconds saved as decimal text; "0" while absent.
#define TT_PREFS_MOMENTS(X)                                                                                            \
    X(PlayerEntryTimestamp, "PETSTMP")                                                                                 \
    X(HalloweenStartTimestamp, "HLWNST")                                                                               \
    X(HalloweenLastCalculateTimestamp, "HLWNLCT")                                                                      \
    X(EndlessRewardTimestamp, "ELRTS")                                                                                 \
    X(QuestTimestamp, "QSTTS")

// The save-data facade: a run-long service with one typed accessor per saved value, the per-restaurant maximum stars,
// a few counters of the current run, and the writes made at the start of every run. Accessors read and write the
// store at the moment they are called; nothing is cached.
class PlayerPrefsManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<PlayerPrefsManager>& type);
    static inline engine::StaticInstance<PlayerPrefsManager> Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Claims the instance and keeps the object across scene loads, or destroys this later copy's object.
    bool MakeSingleton();
    // The facade of the run. A scene opened on its own (a test, a developer start) may lack one; it is then made
    // here, as the first scene would have.
    static PlayerPrefsManager& OfRun();

#define TT_DECLARE_INT(Name, Key, Default)                                                                             \
    int Name() const;                                                                                                  \
    void Set##Name(int value);
#define TT_DECLARE_FLAG(Name, Key, Default)                                                                            \
    bool Name() const;                                                                                                 \
    void Set##Name(bool value);
#define TT_DECLARE_FLOAT(Name, Key, Default)                                                                           \
    float Name() const;                                                                                                \
    void Set##Name(float value);
#define TT_DECLARE_MOMENT(Name, Key)                                                                                   \
    int64_t Name() const;                                                                                              \
    void Set##Name(int64_t value);
    TT_PREFS_INTS(TT_DECLARE_INT)
    TT_PREFS_FLAGS(TT_DECLARE_FLAG)
    TT_PREFS_FLOATS(TT_DECLARE_FLOAT)
    TT_PREFS_MOMENTS(TT_DECLARE_MOMENT)
#undef TT_DECLARE_INT
#undef TT_DECLARE_FLAG
#undef TT_DECLARE_FLOAT
#undef TT_DECLARE_MOMENT

    // Values with their own read or write rules.
    // Setting it true also writes "ResCount" = AreasCount, so the start of later runs does not reset it and the
    // once-per-install game-ended report stays sent.
    bool IsGameEnded() const;
    void SetIsGameEnded(bool value);
    int64_t GamePausedTimestamp() const; // 0 while absent.
    void SetGamePausedTimestamp(int64_t value);
    int LastDailyRewardClaimDay() const; // 0 while absent.
    void SetLastDailyRewardClaimDay(int value);
    int64_t LastDailyRewardClaimedTimestamp() const; // 0 while absent.
    void SetLastDailyRewardClaimedTimestamp(int64_t value);
    // True only when the key is present and holds exactly 1.
    bool MapTutDone() const;
    void SetMapTutDone(bool value);
    // The first-start date; absent before the first start or when the saved text does not read as a date.
    std::optional<engine::Date> D0Date() const;
    void SetD0Date(engine::Date date);

    // Per restaurant.
    int GetRestaurantCurrentProgress(RestaurantName restaurant) const;
    void SetRestaurantCurrentProgress(RestaurantName restaurant, int value);
    bool GetRestaurantUnlocked(RestaurantName restaurant) const;
    void SetRestaurantUnlocked(RestaurantName restaurant);
    bool GetRestaurantStarted(RestaurantName restaurant) const;
    void SetRestaurantStarted(RestaurantName restaurant);
    bool GetRestaurantStartedForAnalytics(RestaurantName restaurant) const;
    void SetRestaurantStartedForAnalytics(RestaurantName restaurant);
    bool GetRestaurantCompleted(RestaurantName restaurant) const;
    void SetRestaurantCompleted(RestaurantName restaurant);
    // Zone numbers count from 1; a done zone holds its own number.
    bool GetRestaurantDirtyPartDone(RestaurantName restaurant, int zone) const;
    void SetRestaurantDirtyPartDone(RestaurantName restaurant, int zone);
    bool GetDecorationAnalyticEventLogged(RestaurantName restaurant) const;
    void SetDecorationAnalyticEventLogged(RestaurantName restaurant);

    // Of the current restaurant (GameManager's).
    int PlayerLevel() const; // 1 while absent.
    void SetPlayerLevel(int value);
    float GetTrashGeneratorFactor(BlockGroupName group) const;
    void SetTrashGeneratorFactor(BlockGroupName group, float value);
    bool GetIsDecorationDone(BlockGroupName group) const;
    void SetIsDecorationDone(BlockGroupName group);
    bool GetBattlePassFreeRewardGot(int playerLevel) const;
    void SetBattlePassFreeRewardGot(int playerLevel);
    bool GetBattlePassManagerRewardGot(int playerLevel) const;
    void SetBattlePassManagerRewardGot(int playerLevel);
    bool GetBattlePassCeoRewardGot(int playerLevel) const;
    void SetBattlePassCeoRewardGot(int playerLevel);

    // Analytics once-flags by number.
    bool GetIsRetentionDayLogged(int day) const;
    void SetIsRetentionDayLogged(int day);
    bool GetIsSessionTimeLogged(int minutes) const;
    void SetIsSessionTimeLogged(int minutes);

    // Halloween leaderboard bots; the default score depends on the kind (1, 2, 3).
    float GetBotScore(BotType bot, int index) const;
    void SetBotScore(BotType bot, int index, float value);

    // The restaurant's stars over its maximum, clamped to 0..1.
    float GetAreaProgressAmount01(RestaurantName name) const;
    // The last restaurant (from Restaurant6 down) whose unlocked flag is set; Restaurant1 when none is.
    RestaurantName GetLasUnlockedRestaurant() const;
    int AreasCount() const { return kRestaurantNameCount; }
    // The number of whole days from the first-start date to today (UTC); 0 on the first day or without a date.
    int DaysSinceFirstStart() const;

    // The stars that fill each restaurant, one entry per RestaurantName member. Set in the scene; the tuning
    // rewrites entries once it is initialised.
    std::vector<int> areasMaxProgress { 200, 250, 250, 250, 250, 250 };

    // Counters of this run only; never saved.
    int CurrentDayCount = 0;
    int CurrentDustCount = 0;
    int CleanBotCount = 0;
    int BarCleanerRequestCount = 0;
    // The id of the gameplay that the last closed panel or map started; kept for the record, read by nothing.
    std::string GameStartEventID;

    // Texts of saved values, exposed for the tests and the developer panel.
    static std::string FormatDate(engine::Date date);
    static std::optional<engine::Date> ParseDate(std::string_view text);
    static std::optional<int64_t> ParseMoment(std::string_view text);

private:
    static RestaurantName CurrentRestaurant();
};

} // namespace game
