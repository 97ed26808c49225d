#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/GameTypes.h"

namespace game {

// The player-level table of one restaurant under level system V2: the stars each player level needs, the stars a
// finished block of each kind grants, the coins of each level-up and the three reward tracks. Built once per run from
// the remote level document; coin amounts are already scaled by the restaurant's income multiplier.
class LevelSystem final {
public:
    // One step of a reward track; the track shows the first amount above 0.
    struct Reward final {
        int moneyAmount = 0; // Coins, already multiplied by the restaurant's income multiplier.
        int skipItAmount = 0;
        int skinID = 0; // Index into the skin shop; 0 means none.
    };
    // The tier of the reward track.
    enum class UserType { Free = 0, Manager, CEO };
    static constexpr int kUserTypeCount = 3;

    // Reads one restaurant member of the document. Every number is taken as a whole number (a fraction is cut toward
    // zero, a value beyond the 32-bit range is clamped) and anything missing or of the wrong kind reads as 0 or as an
    // empty list, so a damaged member still gives a usable table.
    static LevelSystem FromDocumentMember(const nlohmann::json& member, bool isDecorationEnabled, int incomeMultiplier);

    // The built-in document: restaurant 1 only.
    static std::string_view BuiltInDocument();

    // The stars a finished block of that kind grants; 0 for None and for a value outside the enumeration.
    int BlockStars(BlockType type) const;
    const std::vector<Reward>& Rewards(UserType tier) const;

    // Cumulative stars: entry k is what the restaurant must hold for player level k + 1.
    std::vector<int> requiredXP;
    // Stars per finished block, indexed by BlockType.
    std::array<int, kBlockTypeCount> blockXP {};
    // Coins for reaching level k + 1 at entry k.
    std::vector<int> levelupRewards;
    // One list per UserType, entry k for player level k + 1.
    std::array<std::vector<Reward>, kUserTypeCount> battlePassRewards;
    // Decorations count in this restaurant (the switch is on and the member has its decoration star list).
    bool isDecorationActive = false;
};

// The member name of each restaurant in the level document, by RestaurantName index (a sixth has none).
inline constexpr std::array<std::string_view, 5> kLevelSystemRestNames { "rest1", "rest2", "rest3", "rest4", "rest5" };

} // namespace game
