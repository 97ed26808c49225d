#pragma once

#include <array>
#include <string_view>

namespace game {

// One reminder's title and text; the pair always travels together.
struct NotificationText final {
    std::string_view title;
    std::string_view text;
};

// The reminders a player may find on the phone, one picked at random each time.
inline constexpr std::array<NotificationText, 3> kNotificationTexts { {
    { "\U0001F354 Customers are waiting for you", "Come and clean the restaurant \U0001F37D" },
    { "Don't you want to get rich? \U0001F911", "Come and Extend your business \U0001F37D" },
    { "\U0001F381 Offline Earnings \U0001F381", "Have you claimed your rewards today?" },
} };

} // namespace game
