#pragma once

namespace game {

// A reward trigger standing in the world (a booster pickup, a coin gift): the ad and booster buy points call it once
// the player has paid for it with a rewarded video or a skip-it ticket.
class IAd {
public:
    virtual ~IAd() = default;

    // Grants what the trigger offers.
    virtual void RewardAction() = 0;
};

} // namespace game
