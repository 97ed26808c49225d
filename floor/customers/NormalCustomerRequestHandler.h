#pragma once

#include "floor/customers/RequestHandler.h"

namespace game {

// The extra-food order of a regular customer at the head of the first line: 1 to (remote maximum - 1) items of
// the restaurant's extra food.
class NormalCustomerRequestHandler final : public RequestHandler {
public:
    static void Describe(engine::ComponentType<NormalCustomerRequestHandler>& type);

protected:
    int GetMinItemCount() const override { return 1; }
    void InitItemTypes() override;
    int GetMaxItemCount() const override;
    void OnOrderCompleted() override { }
};

} // namespace game
