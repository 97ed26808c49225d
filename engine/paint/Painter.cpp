/*
 * Records each link twice, in the painter's targets and the layer's painters, so either side can
 * end first and remove itself from the other.
 */
#include "engine/paint/Painter.h"

#include "engine/paint/PaintLayer.h"

#include <algorithm>

namespace engine {

Painter::~Painter()
{
    ClearTargets();
}

void Painter::AddTarget(PaintLayer& layer)
{
    // A layer listed twice would be brushed twice per step.
    if (std::find(targets.begin(), targets.end(), &layer) != targets.end())
        return;
    targets.push_back(&layer);
    layer.painters.push_back(this);
}

void Painter::RemoveTarget(PaintLayer& layer)
{
    if (std::erase(targets, &layer) > 0)
        std::erase(layer.painters, this);
}

void Painter::ClearTargets()
{
    for (PaintLayer* layer : targets)
        std::erase(layer->painters, this);
    // Emptied last, since the loop walks this list.
    targets.clear();
}

int Painter::Step()
{
    if (!isActive)
        return 0;
    int changed = 0;
    for (PaintLayer* layer : targets)
        changed += layer->ApplyBrush(brush);
    return changed;
}

} // namespace engine
