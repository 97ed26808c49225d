#pragma once

#include "floor/customers/RequestHandler.h"

namespace game {

// The large main-food order of the delivery and VIP customers: 10 to 19 items of the restaurant's main food.
class VIPCustomerRequestHandler final : public RequestHandler {
public:
    static void Describe(engine::ComponentType<VIPCustomerRequestHandler>& type);

protected:
    int GetMinItemCount() const override { return 10; }
    void InitItemTypes() override;
    int GetMaxItemCount() const override { return 20; }
    void OnOrderCompleted() override { }
};

} // namespace game
