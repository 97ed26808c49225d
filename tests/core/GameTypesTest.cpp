/*
 * Pins the enum names and numbers that saved data depends on, so that renaming or reordering a
 * member fails here.
 */
#include <gtest/gtest.h>

#include "core/GameTypes.h"

namespace {

TEST(GameTypes, MemberNamesMatchTheSavedSpelling)
{
    EXPECT_EQ(game::MemberName(game::RestaurantName::Restaurant3), "Restaurant3");
    EXPECT_EQ(game::MemberName(game::ZoneName::General), "General");
    EXPECT_EQ(game::MemberName(game::ZoneName::Zone0), "Zone0");
    EXPECT_EQ(game::MemberName(game::BlockGroupName::Group15), "Group15");
    EXPECT_EQ(game::MemberName(game::ServiceType::Coffe), "Coffe");
    EXPECT_EQ(game::MemberName(game::ServiceType::TrashBag), "TrashBag");
    EXPECT_EQ(game::MemberName(game::BoosterType::NightBooster), "NightBooster");
    // Inserting a member ahead of this one would shift its number.
    EXPECT_EQ(static_cast<int>(game::ServiceType::TrashBag), 20);
    EXPECT_EQ(static_cast<int>(game::StationType::Toilet), 15);
    // Parsing is case-sensitive: a spelling that differs only in case gives nullopt, not a near
    // match.
    EXPECT_EQ(game::kBoosterTypeNames.Parse("Stack2X"), game::BoosterType::Stack2X);
    EXPECT_EQ(game::kBoosterTypeNames.Parse("stack2x"), std::nullopt);
}

} // namespace
