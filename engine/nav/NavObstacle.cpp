#include "engine/nav/NavObstacle.h"

#include "engine/nav/NavArea.h"

namespace engine {

void NavObstacle::OnEnable()
{
    NavArea::MarkAllDirty();
}

void NavObstacle::OnDisable()
{
    NavArea::MarkAllDirty();
}

} // namespace engine
