#pragma once

#include "engine/paint/PaintTypes.h"

#include <vector>

namespace engine {

class PaintLayer;

// Paints continuously: while active, each physics step applies its brush to every target layer it reaches (the
// clean bot's brushes, the soap and dry machines, a hint that heats the floor). The owner moves the brush with its
// object before each step. A target layer that ends is dropped by itself.
class Painter final {
public:
    Painter() = default;
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    void AddTarget(PaintLayer& layer);
    void RemoveTarget(PaintLayer& layer);
    void ClearTargets();
    size_t TargetCount() const { return targets.size(); }

    void SetActive(bool active) { isActive = active; }
    bool IsActive() const { return isActive; }
    void MoveTo(Vec3 center) { brush.center = center; }

    // One physics step: applies the brush to every target while active. Returns the number of cells changed.
    int Step();

    PaintBrush brush;

private:
    friend class PaintLayer;
    std::vector<PaintLayer*> targets;
    bool isActive = false;
};

} // namespace engine
