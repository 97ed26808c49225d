#pragma once

#include <map>

#include "engine/scene/World.h"
#include "floor/customers/Customer.h"
#include "tests/support/FoundComponents.h"

namespace testing_support {

// Adds up what the restaurant's customers pay, for tests that check the coins: at the end of every frame each
// customer that has just left its line for a table (status IsGoingToTable, which it takes only when it pays) adds
// the amount it paid. The bookkeeping of the test, not of a person at the controls.
class CustomerPayments final {
public:
    explicit CustomerPayments(engine::World& watched)
        : world(watched)
        , customers(watched)
    {
        hook = world.AddHook(engine::FramePhase::End, [this] { Look(); });
    }
    ~CustomerPayments() { world.RemoveHook(hook); }
    CustomerPayments(const CustomerPayments&) = delete;
    CustomerPayments& operator=(const CustomerPayments&) = delete;

    int Total() const { return total; }
    int Count() const { return count; }

private:
    void Look()
    {
        for (const game::Customer* c : customers.Get()) {
            const bool paying = c->CurrentStatus() == game::Customer::Status::IsGoingToTable;
            bool& was = goingToTable[c];
            if (paying && !was) {
                total += c->Profit();
                ++count;
            }
            was = paying;
        }
    }

    engine::World& world;
    FoundComponents<game::Customer> customers;
    engine::HookId hook {};
    std::map<const game::Customer*, bool> goingToTable;
    int total = 0;
    int count = 0;
};

} // namespace testing_support
