#pragma once

#include "engine/scene/Component.h"

namespace game {

// A trash piece that tables make and carriers take to the bins; it lives in the pools of PoolManager.
// FIXME: its level, food type and VIP mark come with the trash work.
class Trash final : public engine::Component { };

} // namespace game
