#pragma once

#include "floor/producers/TimedProducer.h"

namespace game {

// A timed producer that speeds up with its upgrade level (see TimedProducer), its level saved under the object's
// name + "_TBProducer_Level".
class TimeBasedProducer final : public TimedProducer {
public:
    static void Describe(engine::ComponentType<TimeBasedProducer>& type);

    TimeBasedProducer()
        : TimedProducer("_TBProducer_Level")
    {
    }
};

} // namespace game
