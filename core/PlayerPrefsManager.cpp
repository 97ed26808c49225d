/*
 * Reads and writes the game's saved values straight through the engine's key-value store, with no
 * copy kept in between. Most accessors are generated from the lists in the header; the rest build
 * their key from a restaurant, a block group, a level or another number, and the flags and moments
 * pass through small helpers that fix how they are stored. Awake claims the single instance and
 * opens the first restaurant, then Start updates the values that belong to a new run. Accessors
 * without a restaurant parameter may still depend on GameManager's current area, so the same call
 * can reach another key after the area changes.
 */
#include "core/PlayerPrefsManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

#include "core/ClampedMath.h"
#include "core/GameManager.h"
#include "core/UIHelper.h"
#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/World.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

namespace {

engine::Prefs& Store()
{
    return engine::Services::GetPrefs();
}

// Flags are saved as integers. Any value other than 0 reads as true, and the default is used while
// the key is absent.
bool ReadFlag(std::string_view key, bool defaultValue)
{
    return Store().GetInt(key, defaultValue ? 1 : 0) != 0;
}

// False is saved as 0 rather than by removing the key, so a flag that was once written no longer
// falls back to its default, which matters for flags that default to true.
void WriteFlag(std::string_view key, bool value)
{
    Store().SetInt(key, value ? 1 : 0);
}

// An absent key, a text that does not parse and a saved 0 give the same result, so callers cannot
// tell them apart.
int64_t ReadMoment(std::string_view key)
{
    // A damaged or edited text reads as 0; it is left as it is until its setter writes it again.
    return PlayerPrefsManager::ParseMoment(Store().GetString(key, "0")).value_or(0);
}

// Saved as decimal text because the integer accessors here carry int, while a moment needs 64
// bits. ParseMoment accepts what std::to_string writes, including a minus sign.
void WriteMoment(std::string_view key, int64_t value)
{
    Store().SetString(key, std::to_string(value));
}

// Keys read every second are built into a few reused buffers rather than as new strings. A key stays valid until
// kKeyBuffers more are built: use it at once.
constexpr size_t kKeyBuffers = 4;

// Hands out the buffers in a ring: with four of them, the fifth key built on a thread overwrites
// the first. Each thread has its own ring, so threads do not overwrite each other's keys. The
// reference must not be kept beyond the current store call.
std::string& NextKeyBuffer()
{
    thread_local std::array<std::string, kKeyBuffers> buffers;
    thread_local size_t next = 0;
    std::string& k = buffers[next];
    next = (next + 1) % kKeyBuffers;
    k.clear();
    return k;
}

// Both parts are copied into the buffer, so they may be temporaries; the returned view points into
// the buffer and not at the arguments.
std::string_view Key(std::string_view a, std::string_view b)
{
    std::string& k = NextKeyBuffer();
    k.append(a).append(b);
    return k;
}

std::string_view RestaurantKey(RestaurantName r, std::string_view suffix)
{
    return Key(MemberName(r), suffix);
}

// Saved values are found by these exact texts. Changing one makes the value already saved under it
// read as absent.
constexpr std::string_view kD0Date = "D0Date";
constexpr std::string_view kGameEnded = "GameEnded";
constexpr std::string_view kGamePausedTimestamp = "GPT";
constexpr std::string_view kLastDailyRewardClaimDay = "LDRCD";
constexpr std::string_view kLastDailyRewardClaimedTimestamp = "LDRCT";
constexpr std::string_view kMapTutorial = "MapTutorial";

// The month must be 1 to 12, since it indexes the table; ParseDate checks that first. Century
// years are leap only when divisible by 400: February has 29 days in 2000 but 28 in 1900.
int DaysInMonth(int year, int month)
{
    constexpr int kDays[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    bool isLeap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && isLeap ? 29 : kDays[month - 1];
}

} // namespace

// Each list entry becomes a getter and a setter: X(LevelID, "LevelID", 0) gives LevelID(), which
// reads that key with default 0, and SetLevelID(int). Inside these macros Key is the entry's text,
// not the function above.
#define TT_DEFINE_INT(Name, Key, Default)                                                                              \
    int PlayerPrefsManager::Name() const { return Store().GetInt(Key, Default); }                                      \
    void PlayerPrefsManager::Set##Name(int value) { Store().SetInt(Key, value); }
#define TT_DEFINE_FLAG(Name, Key, Default)                                                                             \
    bool PlayerPrefsManager::Name() const { return ReadFlag(Key, Default); }                                           \
    void PlayerPrefsManager::Set##Name(bool value) { WriteFlag(Key, value); }
#define TT_DEFINE_FLOAT(Name, Key, Default)                                                                            \
    float PlayerPrefsManager::Name() const { return Store().GetFloat(Key, Default); }                                  \
    void PlayerPrefsManager::Set##Name(float value) { Store().SetFloat(Key, value); }
// Moments take no default in their list, because ReadMoment already turns an absent key into 0.
#define TT_DEFINE_MOMENT(Name, Key)                                                                                    \
    int64_t PlayerPrefsManager::Name() const { return ReadMoment(Key); }                                               \
    void PlayerPrefsManager::Set##Name(int64_t value) { WriteMoment(Key, value); }
// The header expands the same lists into the declarations, so a new entry there gains both its
// declaration and its definition. The entry's type must match its list, as the list decides how
// the value is stored.
TT_PREFS_INTS(TT_DEFINE_INT)
TT_PREFS_FLAGS(TT_DEFINE_FLAG)
TT_PREFS_FLOATS(TT_DEFINE_FLOAT)
TT_PREFS_MOMENTS(TT_DEFINE_MOMENT)
#undef TT_DEFINE_INT
#undef TT_DEFINE_FLAG
#undef TT_DEFINE_FLOAT
#undef TT_DEFINE_MOMENT

ENGINE_REGISTER_COMPONENT(PlayerPrefsManager);

void PlayerPrefsManager::Describe(engine::ComponentType<PlayerPrefsManager>& type)
{
    type.Field("areasMaxProgress", &PlayerPrefsManager::areasMaxProgress);
}

void PlayerPrefsManager::Awake()
{
    MakeSingleton();
    // Written on every run: restaurant 1 is always open.
    SetRestaurantUnlocked(RestaurantName::Restaurant1);
}

// Creates a holder object only when no instance is registered, and needs a current world to do so.
// The new component is returned directly rather than read back from Instance.
PlayerPrefsManager& PlayerPrefsManager::OfRun()
{
    if (PlayerPrefsManager* facade = Instance.Get())
        return *facade;
    engine::Object& holder = engine::World::Current()->CreateObject("PlayerPrefsManager");
    return holder.AddComponent<PlayerPrefsManager>();
}

bool PlayerPrefsManager::MakeSingleton()
{
    return engine::ClaimOrDestroy(Instance, this, engine::Persist::Yes);
}

void PlayerPrefsManager::Start()
{
    if (CurrentRestaurantsCount() < AreasCount())
        SetIsGameEnded(false);
    // The presence of the key decides, so the date written by the first run is not moved by later
    // ones; DaysSinceFirstStart counts from it.
    if (!Store().HasKey(kD0Date))
        SetD0Date(engine::Clock::Today());
    SetSessionNO(ClampedAdd(SessionNO(), 1));
    // Replaces the entry moment of the previous run, so code that needs the old one must read it
    // before this point.
    SetPlayerEntryTimestamp(UIHelper::GetCurrentTimestamp());
}

void PlayerPrefsManager::OnDestroy()
{
    Instance.ClearIf(this);
}

bool PlayerPrefsManager::IsGameEnded() const
{
    return ReadFlag(kGameEnded, false);
}

// Setting false writes the flag alone and leaves "ResCount" as it is.
void PlayerPrefsManager::SetIsGameEnded(bool value)
{
    WriteFlag(kGameEnded, value);
    // The start of every run clears the flag while "ResCount" is below the number of restaurants, and nothing else
    // writes that count; without this the game-ended report would go out again in every run.
    if (value)
        SetCurrentRestaurantsCount(AreasCount());
}

int64_t PlayerPrefsManager::GamePausedTimestamp() const
{
    return Store().HasKey(kGamePausedTimestamp) ? ReadMoment(kGamePausedTimestamp) : 0;
}

void PlayerPrefsManager::SetGamePausedTimestamp(int64_t value)
{
    WriteMoment(kGamePausedTimestamp, value);
}

int PlayerPrefsManager::LastDailyRewardClaimDay() const
{
    return Store().HasKey(kLastDailyRewardClaimDay) ? Store().GetInt(kLastDailyRewardClaimDay, 0) : 0;
}

void PlayerPrefsManager::SetLastDailyRewardClaimDay(int value)
{
    Store().SetInt(kLastDailyRewardClaimDay, value);
}

int64_t PlayerPrefsManager::LastDailyRewardClaimedTimestamp() const
{
    return Store().HasKey(kLastDailyRewardClaimedTimestamp) ? ReadMoment(kLastDailyRewardClaimedTimestamp) : 0;
}

void PlayerPrefsManager::SetLastDailyRewardClaimedTimestamp(int64_t value)
{
    WriteMoment(kLastDailyRewardClaimedTimestamp, value);
}

bool PlayerPrefsManager::MapTutDone() const
{
    return Store().HasKey(kMapTutorial) && Store().GetInt(kMapTutorial, 0) == 1;
}

void PlayerPrefsManager::SetMapTutDone(bool value)
{
    WriteFlag(kMapTutorial, value);
}

std::optional<engine::Date> PlayerPrefsManager::D0Date() const
{
    if (!Store().HasKey(kD0Date))
        return std::nullopt;
    return ParseDate(Store().GetString(kD0Date));
}

void PlayerPrefsManager::SetD0Date(engine::Date date)
{
    Store().SetString(kD0Date, FormatDate(date));
}

int PlayerPrefsManager::GetRestaurantCurrentProgress(RestaurantName r) const
{
    return Store().GetInt(RestaurantKey(r, "_CUP"), 0);
}
void PlayerPrefsManager::SetRestaurantCurrentProgress(RestaurantName r, int value)
{
    Store().SetInt(RestaurantKey(r, "_CUP"), value);
}
bool PlayerPrefsManager::GetRestaurantUnlocked(RestaurantName r) const
{
    return ReadFlag(RestaurantKey(r, "_ULCK"), false);
}
void PlayerPrefsManager::SetRestaurantUnlocked(RestaurantName r)
{
    WriteFlag(RestaurantKey(r, "_ULCK"), true);
}
bool PlayerPrefsManager::GetRestaurantStarted(RestaurantName r) const
{
    return ReadFlag(RestaurantKey(r, "_Started"), false);
}
void PlayerPrefsManager::SetRestaurantStarted(RestaurantName r)
{
    WriteFlag(RestaurantKey(r, "_Started"), true);
}
bool PlayerPrefsManager::GetRestaurantStartedForAnalytics(RestaurantName r) const
{
    return ReadFlag(RestaurantKey(r, "_Started_AN"), false);
}
void PlayerPrefsManager::SetRestaurantStartedForAnalytics(RestaurantName r)
{
    WriteFlag(RestaurantKey(r, "_Started_AN"), true);
}
bool PlayerPrefsManager::GetRestaurantCompleted(RestaurantName r) const
{
    return ReadFlag(RestaurantKey(r, "_Comp"), false);
}
void PlayerPrefsManager::SetRestaurantCompleted(RestaurantName r)
{
    WriteFlag(RestaurantKey(r, "_Comp"), true);
}
bool PlayerPrefsManager::GetRestaurantDirtyPartDone(RestaurantName r, int zone) const
{
    return Store().GetInt(RestaurantKey(r, "_Z" + std::to_string(zone) + "_Done"), 0) != 0;
}
// Saves the zone number instead of 1: zone 3 writes 3 under the restaurant's name plus "_Z3_Done".
// The getter tests for non-zero, which is why zones must not start at 0.
void PlayerPrefsManager::SetRestaurantDirtyPartDone(RestaurantName r, int zone)
{
    Store().SetInt(RestaurantKey(r, "_Z" + std::to_string(zone) + "_Done"), zone);
}
bool PlayerPrefsManager::GetDecorationAnalyticEventLogged(RestaurantName r) const
{
    return ReadFlag(RestaurantKey(r, "_ISDECEVLG"), false);
}
void PlayerPrefsManager::SetDecorationAnalyticEventLogged(RestaurantName r)
{
    WriteFlag(RestaurantKey(r, "_ISDECEVLG"), true);
}

// Looked up on each call. Without a GameManager the per-area accessors below read and write the
// keys of Restaurant1, and a value set in one area is not seen after moving to another.
RestaurantName PlayerPrefsManager::CurrentRestaurant()
{
    GameManager* hub = GameManager::Instance.Get();
    return hub != nullptr ? hub->CurrentArea : RestaurantName::Restaurant1;
}

int PlayerPrefsManager::PlayerLevel() const
{
    return Store().GetInt(RestaurantKey(CurrentRestaurant(), "_PLVL"), 1);
}
void PlayerPrefsManager::SetPlayerLevel(int value)
{
    Store().SetInt(RestaurantKey(CurrentRestaurant(), "_PLVL"), value);
}

namespace {
// Joins prefix, restaurant, "_" and group, so the same group in two restaurants has two separate
// values.
std::string_view GroupKey(std::string_view prefix, RestaurantName r, BlockGroupName g)
{
    std::string& k = NextKeyBuffer();
    k.append(prefix).append(MemberName(r)).append("_").append(MemberName(g));
    return k;
}
// For level 3 and "_IBPFRG" the key ends in "_PL3_IBPFRG". The temporary suffix is copied into the
// key buffer before it dies, so the returned view stays usable.
std::string_view BattlePassKey(RestaurantName r, int level, std::string_view suffix)
{
    return RestaurantKey(r, "_PL" + std::to_string(level) + std::string(suffix));
}
} // namespace

float PlayerPrefsManager::GetTrashGeneratorFactor(BlockGroupName g) const
{
    return Store().GetFloat(GroupKey("TRGENFAC_", CurrentRestaurant(), g), 0.0f);
}
void PlayerPrefsManager::SetTrashGeneratorFactor(BlockGroupName g, float value)
{
    Store().SetFloat(GroupKey("TRGENFAC_", CurrentRestaurant(), g), value);
}
bool PlayerPrefsManager::GetIsDecorationDone(BlockGroupName g) const
{
    return ReadFlag(GroupKey("DEC_DONE_", CurrentRestaurant(), g), false);
}
void PlayerPrefsManager::SetIsDecorationDone(BlockGroupName g)
{
    WriteFlag(GroupKey("DEC_DONE_", CurrentRestaurant(), g), true);
}
bool PlayerPrefsManager::GetBattlePassFreeRewardGot(int level) const
{
    return ReadFlag(BattlePassKey(CurrentRestaurant(), level, "_IBPFRG"), false);
}
void PlayerPrefsManager::SetBattlePassFreeRewardGot(int level)
{
    WriteFlag(BattlePassKey(CurrentRestaurant(), level, "_IBPFRG"), true);
}
bool PlayerPrefsManager::GetBattlePassManagerRewardGot(int level) const
{
    return ReadFlag(BattlePassKey(CurrentRestaurant(), level, "_IBPMRG"), false);
}
void PlayerPrefsManager::SetBattlePassManagerRewardGot(int level)
{
    WriteFlag(BattlePassKey(CurrentRestaurant(), level, "_IBPMRG"), true);
}
bool PlayerPrefsManager::GetBattlePassCeoRewardGot(int level) const
{
    return ReadFlag(BattlePassKey(CurrentRestaurant(), level, "_IBPCRG"), false);
}
void PlayerPrefsManager::SetBattlePassCeoRewardGot(int level)
{
    WriteFlag(BattlePassKey(CurrentRestaurant(), level, "_IBPCRG"), true);
}

// The key string is a temporary that lives until the whole call ends, long enough for the view
// passed to ReadFlag. Day 7 uses "RetDay_7".
bool PlayerPrefsManager::GetIsRetentionDayLogged(int day) const
{
    return ReadFlag("RetDay_" + std::to_string(day), false);
}
void PlayerPrefsManager::SetIsRetentionDayLogged(int day)
{
    WriteFlag("RetDay_" + std::to_string(day), true);
}
bool PlayerPrefsManager::GetIsSessionTimeLogged(int minutes) const
{
    return ReadFlag("SessTime_" + std::to_string(minutes), false);
}
void PlayerPrefsManager::SetIsSessionTimeLogged(int minutes)
{
    WriteFlag("SessTime_" + std::to_string(minutes), true);
}

namespace {
// Returns a string of its own, outside the ring of key buffers. Easy with index 2 gives
// "Bot_Easy_2_SCR", so bots of one kind are told apart by index.
std::string BotKey(BotType bot, int index)
{
    return "Bot_" + std::string(MemberName(bot)) + "_" + std::to_string(index) + "_SCR";
}
} // namespace

float PlayerPrefsManager::GetBotScore(BotType bot, int index) const
{
    // The default is returned but not saved, so a bot without a saved score keeps reading 1, 2 or
    // 3 by its kind.
    float defaultScore = bot == BotType::Easy ? 1.0f : (bot == BotType::Hard ? 2.0f : 3.0f);
    return Store().GetFloat(BotKey(bot, index), defaultScore);
}

void PlayerPrefsManager::SetBotScore(BotType bot, int index, float value)
{
    Store().SetFloat(BotKey(bot, index), value);
}

float PlayerPrefsManager::GetAreaProgressAmount01(RestaurantName name) const
{
    // The enum value is the index, so the entries must follow the order of RestaurantName. A list
    // that is too short counts as a maximum of 0.
    size_t i = static_cast<size_t>(name);
    int maximum = i < areasMaxProgress.size() ? areasMaxProgress[i] : 0;
    // Also keeps the division below from dividing by zero. With a maximum of 200, 50 stars give
    // 0.25; with 250, 300 stars give 1.2, clamped to 1.
    if (maximum <= 0)
        return 0.0f;
    float share = static_cast<float>(GetRestaurantCurrentProgress(name)) / static_cast<float>(maximum);
    return std::clamp(share, 0.0f, 1.0f);
}

// Walks down from the highest enum value and stops at the first unlocked one, so locked
// restaurants below it do not matter.
RestaurantName PlayerPrefsManager::GetLasUnlockedRestaurant() const
{
    for (int i = kRestaurantNameCount - 1; i >= 0; --i) {
        RestaurantName r = static_cast<RestaurantName>(i);
        if (GetRestaurantUnlocked(r))
            return r;
    }
    return RestaurantName::Restaurant1;
}

int PlayerPrefsManager::DaysSinceFirstStart() const
{
    std::optional<engine::Date> first = D0Date();
    if (!first)
        return 0;
    // Both ends are midnights, so the difference counts calendar dates and not elapsed hours: a
    // first start late one evening already gives 1 shortly after the next midnight. 86400 is the
    // number of seconds in a day.
    int64_t today = engine::Clock::MidnightOf(engine::Clock::Today());
    int64_t start = engine::Clock::MidnightOf(*first);
    return static_cast<int>((today - start) / 86400);
}

// The time part is fixed at midnight, so 5 March 2024 becomes "2024-03-05T00:00:00.0000000Z". The
// zero padding matters because ParseDate expects each part at a fixed position.
std::string PlayerPrefsManager::FormatDate(engine::Date d)
{
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT00:00:00.0000000Z", d.year, d.month, d.day);
    return text;
}

std::optional<engine::Date> PlayerPrefsManager::ParseDate(std::string_view text)
{
    // "YYYY-MM-DD" followed by the time part; only the calendar date matters. A damaged or edited text that names no
    // real date reads as absent.
    if (text.size() < 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    // Reads len characters at a fixed position; the length check above keeps that inside the text.
    // The digits are tested first because std::from_chars accepts a minus sign, which would let
    // "-123" pass as a year.
    auto number = [&](size_t at, size_t len, int& out) {
        for (size_t i = at; i < at + len; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return false;
        }
        auto [ptr, ec] = std::from_chars(text.data() + at, text.data() + at + len, out);
        return ec == std::errc() && ptr == text.data() + at + len;
    };
    engine::Date d;
    if (!number(0, 4, d.year) || !number(5, 2, d.month) || !number(8, 2, d.day))
        return std::nullopt;
    // The month is checked before DaysInMonth is called, as the short-circuit keeps a bad month
    // from indexing its table. A date such as 2023-02-29 is refused here.
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > DaysInMonth(d.year, d.month))
        return std::nullopt;
    // A bare ten-character date is accepted. In a longer text the next character must be 'T', and
    // what follows it is not examined.
    if (text.size() > 10 && text[10] != 'T')
        return std::nullopt;
    return d;
}

// The whole text must be one number that fits in 64 bits: "12x", " 12", "+12", an empty text and a
// value out of range give no result, while "-12" is accepted.
std::optional<int64_t> PlayerPrefsManager::ParseMoment(std::string_view text)
{
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty())
        return std::nullopt;
    return value;
}

} // namespace game
