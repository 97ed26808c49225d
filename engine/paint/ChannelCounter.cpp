/*
 * Keeps a counter and its layer pointing at each other: Watch changes both ends of the link, and
 * the destructor unlinks by watching null, so the layer's list keeps no dead counter.
 */
#include "engine/paint/ChannelCounter.h"

#include "engine/paint/PaintLayer.h"

#include <algorithm>

namespace engine {

ChannelCounter::ChannelCounter(PaintLayer* watched)
{
    Watch(watched);
}

ChannelCounter::~ChannelCounter()
{
    Watch(nullptr);
}

void ChannelCounter::Watch(PaintLayer* watched)
{
    if (watched == layer)
        return;
    if (layer != nullptr)
        std::erase(layer->counters, this);
    layer = watched;
    if (layer != nullptr)
        layer->counters.push_back(this);
}

float ChannelCounter::Share(std::string_view channel) const
{
    return layer != nullptr ? layer->Share(channel) : 0.0f;
}

} // namespace engine
