/*
 * Turns one restaurant's member of a JSON tuning document into a LevelSystem: running star totals,
 * coins per level-up, stars per block type and three reward tracks. FromDocumentMember does the
 * parsing; a missing list leaves its table empty, and a missing number reads 0. Numbers pass
 * through WholeNumber, and coin amounts then through Scaled, so oversized input ends at the int
 * limits. BlockStars and Rewards only read the finished tables. The built-in text has the same
 * layout and holds the member "rest1".
 */
#include "core/LevelSystem.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/json/SafeJson.h"

namespace game {

namespace {

// Two-space indentation and one value per line, as the remote tooling writes it; the layout carries no meaning.
constexpr std::string_view kBuiltInDocument = R"json({
  "rest1": {
    "required_xp": [
      0,
      5,
      10,
      15,
      20,
      30,
      35,
      40,
      55,
      63
    ],
    "required_xp_with_decoration": [
      0,
      5,
      10,
      15,
      20,
      30,
      40,
      50,
      60,
      76
    ],
    "granted_xp": {
      "normal_table": 3,
      "delivery_food": 3,
      "bar_cleaner": 3,
      "big_table": 4,
      "rv_table": 5,
      "vip_table": 6,
      "cleaner": 3,
      "open_zone": 5,
      "other": 1,
      "decoration": 3
    },
    "levelup_reward": [
      0,
      20,
      50,
      100,
      500,
      1000,
      3000,
      5000,
      10000,
      20000
    ],
    "battle_pass_reward": {
      "free": [
        {
          "money": 10,
          "skipit": 0,
          "skin": 0
        },
        {
          "money": 20,
          "skipit": 0,
          "skin": 0
        },
        {
          "money": 50,
          "skipit": 0,
          "skin": 0
        },
        {
          "money": 100,
          "skipit": 0,
          "skin": 0
        },
        {
          "money": 200,
          "skipit": 0,
          "skin": 0
        },
        {
          "money": 500,
          "skipit": 0,
          "skin": 0
        },
        {
          "money": 1000,
          "skipit": 0,
          "skin": 0
        },
        {
          "money": 2000,
          "skipit": 0,
          "skin": 0
        },
        {
          "money": 5000,
          "skipit": 0,
          "skin": 0
        },
        {
          "money": 10000,
          "skipit": 0,
          "skin": 0
        }
      ],
      "manager": [
        {
          "money": 30,
          "skipit": 0,
          "skin": 0
        },
        {
          "money": 100,
          "skipit": 0,
          "skin": 0
        },
        {
          "money": 0,
          "skipit": 2,
          "skin": 0
        },
        {
          "money": 5000,
          "skipit": 0,
          "skin": 0
        },
        {
          "money": 0,
          "skipit": 3,
          "skin": 0
        },
        {
          "money": 0,
          "skipit": 0,
          "skin": 4
        },
        {
          "money": 20000,
          "skipit": 0,
          "skin": 0
        },
        {
          "money": 0,
          "skipit": 5,
          "skin": 0
        },
        {
          "money": 30000,
          "skipit": 0,
          "skin": 0
        },
        {
          "money": 50000,
          "skipit": 0,
          "skin": 0
        }
      ],
      "ceo": [
        {
          "money": 100,
          "skipit": 0,
          "skin": 0
        },
        {
          "money": 200,
          "skipit": 0,
          "skin": 0
        },
        {
          "money": 0,
          "skipit": 0,
          "skin": 4
        },
        {
          "money": 10000,
          "skipit": 0,
          "skin": 0
        },
        {
          "money": 0,
          "skipit": 5,
          "skin": 0
        },
        {
          "money": 50000,
          "skipit": 0,
          "skin": 0
        },
        {
          "money": 0,
          "skipit": 8,
          "skin": 0
        },
        {
          "money": 80000,
          "skipit": 0,
          "skin": 0
        },
        {
          "money": 10000,
          "skipit": 0,
          "skin": 0
        },
        {
          "money": 150000,
          "skipit": 0,
          "skin": 0
        }
      ]
    }
  }
})json";

// The comparisons run in 64 bits, before the cast, so the cast never loses anything.
int ClampToInt(int64_t value)
{
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// A JSON number as a whole number: a fraction is cut toward zero, a value beyond the 32-bit range is clamped, and
// anything that is not a number (or is absent) reads 0.
int WholeNumber(const nlohmann::json* value)
{
    if (value == nullptr)
        return 0;
    // Must come before the signed test, because the JSON library's is_number_integer is true for
    // unsigned numbers too. Read as int64, a value such as 2^64 - 1 would become -1 instead of
    // ending at the int maximum.
    if (value->is_number_unsigned()) {
        uint64_t u = value->get<uint64_t>();
        return u > static_cast<uint64_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                          : static_cast<int>(u);
    }
    if (value->is_number_integer())
        return ClampToInt(value->get<int64_t>());
    if (value->is_number_float()) {
        // 2.9 becomes 2 and -2.9 becomes -2. The limits are checked before the cast because
        // converting an out-of-range double to int is undefined behaviour; a double holds both int
        // limits exactly.
        double d = std::trunc(value->get<double>());
        if (d >= static_cast<double>(std::numeric_limits<int>::max()))
            return std::numeric_limits<int>::max();
        if (d <= static_cast<double>(std::numeric_limits<int>::min()))
            return std::numeric_limits<int>::min();
        return static_cast<int>(d);
    }
    return 0;
}

// A missing key arrives at WholeNumber as null and so reads 0.
int WholeMember(const nlohmann::json& object, std::string_view key)
{
    return WholeNumber(engine::JsonFind(object, key));
}

// The array member `key`, or null when it is missing or not an array.
const nlohmann::json* ArrayMember(const nlohmann::json& object, std::string_view key)
{
    const nlohmann::json* member = engine::JsonFind(object, key);
    return member != nullptr && member->is_array() ? member : nullptr;
}

// The product of two ints always fits in 64 bits, so it is clamped, not wrapped: 150000 times
// 20000 is 3000000000 and gives 2147483647.
int Scaled(int amount, int multiplier)
{
    return ClampToInt(static_cast<int64_t>(amount) * multiplier);
}

// Ties a key of "granted_xp" to the block type whose stars it sets.
struct GrantedMember final {
    std::string_view name;
    BlockType type;
};

// BlockType::None has no row, so its stars keep their initial value. A new block type needs a row
// here to get stars from the document.
constexpr std::array<GrantedMember, 10> kGrantedMembers { {
    { "normal_table", BlockType::NormalTable },
    { "delivery_food", BlockType::DeliveryFood },
    { "bar_cleaner", BlockType::BarCleaner },
    { "big_table", BlockType::BigTable },
    { "rv_table", BlockType::RVTable },
    { "vip_table", BlockType::VIPTable },
    { "cleaner", BlockType::Cleaner },
    { "open_zone", BlockType::Zone },
    { "other", BlockType::Other },
    { "decoration", BlockType::Decoration },
} };

// The position is the tier's index in battlePassRewards, and Rewards finds it by casting a
// UserType, so this order must match that enumeration's values.
constexpr std::array<std::string_view, LevelSystem::kUserTypeCount> kTierMembers { "free", "manager", "ceo" };

} // namespace

// The view refers to a string literal and stays valid for the whole run.
std::string_view LevelSystem::BuiltInDocument()
{
    return kBuiltInDocument;
}

// Here, member is the object of a single restaurant, not the whole document. The multiplier
// applies to coins only: level-up rewards and track money. Stars, skip-it counts and skin ids are
// taken as they are.
LevelSystem LevelSystem::FromDocumentMember(
    const nlohmann::json& member, bool isDecorationEnabled, int incomeMultiplier)
{
    LevelSystem system;
    const nlohmann::json* decorationStars = ArrayMember(member, "required_xp_with_decoration");
    // Finding the key is enough, whatever its type: a value that is not an array still makes
    // decoration active, and requiredXP then stays empty, with no fallback to "required_xp".
    system.isDecorationActive
        = isDecorationEnabled && engine::JsonFind(member, "required_xp_with_decoration") != nullptr;

    // The document gives the stars each level adds; the table keeps running totals. Totals are summed wide so that
    // absurd remote numbers saturate instead of wrapping.
    const nlohmann::json* stars = system.isDecorationActive ? decorationStars : ArrayMember(member, "required_xp");
    if (stars != nullptr) {
        // For steps 0, 5, 10, 15, 20 the table becomes 0, 5, 15, 30, 50. The built-in
        // "required_xp" ends at 273, and the list with decoration at 306.
        int64_t total = 0;
        for (const nlohmann::json& step : *stars) {
            total += WholeNumber(&step);
            system.requiredXP.push_back(ClampToInt(total));
            // Continuing from the clamped total keeps the sum within one step of the int range, so
            // the 64-bit addition cannot overflow however long the list is.
            total = system.requiredXP.back();
        }
    }

    if (const nlohmann::json* rewards = ArrayMember(member, "levelup_reward")) {
        // Each element adds one entry, a non-number adding 0, so positions in the table match
        // positions in the document. With a multiplier of 2, a reward of 500 is stored as 1000.
        for (const nlohmann::json& coins : *rewards)
            system.levelupRewards.push_back(Scaled(WholeNumber(&coins), incomeMultiplier));
    }

    if (const nlohmann::json* granted = engine::JsonFindObject(member, "granted_xp")) {
        // Once "granted_xp" is present, a key it lacks sets that type to 0; without the object,
        // the whole table keeps its initial values.
        for (const GrantedMember& g : kGrantedMembers)
            system.blockXP[static_cast<size_t>(g.type)] = WholeMember(*granted, g.name);
    }

    if (const nlohmann::json* track = engine::JsonFindObject(member, "battle_pass_reward")) {
        for (size_t tier = 0; tier < kTierMembers.size(); ++tier) {
            const nlohmann::json* list = ArrayMember(*track, kTierMembers[tier]);
            // A tier without a list stays empty, and the tiers after it are still read.
            if (list == nullptr)
                continue;
            for (const nlohmann::json& entry : *list) {
                Reward reward;
                // With a multiplier of 3, an entry of 30 money and 2 skip-its becomes 90 coins and
                // still 2 skip-its.
                reward.moneyAmount = Scaled(WholeMember(entry, "money"), incomeMultiplier);
                reward.skipItAmount = WholeMember(entry, "skipit");
                reward.skinID = WholeMember(entry, "skin");
                system.battlePassRewards[tier].push_back(reward);
            }
        }
    }
    return system;
}

int LevelSystem::BlockStars(BlockType type) const
{
    // A negative value becomes a huge index, so it too falls through to 0. With the built-in
    // document, BigTable gives 4.
    size_t i = static_cast<size_t>(type);
    return i < blockXP.size() ? blockXP[i] : 0;
}

const std::vector<LevelSystem::Reward>& LevelSystem::Rewards(UserType tier) const
{
    // Static, so the reference returned for an unknown tier stays valid. A reference to a real
    // tier's list lives only as long as this LevelSystem.
    static const std::vector<Reward> kNone;
    size_t i = static_cast<size_t>(tier);
    return i < battlePassRewards.size() ? battlePassRewards[i] : kNone;
}

} // namespace game
