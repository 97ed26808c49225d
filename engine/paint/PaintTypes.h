#pragma once

#include "engine/math/Vector.h"

#include <string>
#include <vector>

namespace engine {

enum class PaintOp {
    Set,   // Writes the brush value.
    Clear, // Writes 0.
};

// A sphere that paints one channel of the layers it reaches: every cell whose centre lies inside the circle where
// the sphere cuts the layer's plane.
struct PaintBrush final {
    Vec3 center;                  // World position of the sphere's centre.
    float radius = 1.0f;          // World units; 0 or less paints nothing.
    std::string channel = "alpha";
    PaintOp op = PaintOp::Clear;
    float value = 1.0f;           // For Set: 0..1, clamped.
};

struct PaintChannelSettings final {
    std::string name;
    float initialValue = 0.0f; // 0..1, the value of every cell of a new layer.
    // A cell counts as painted ("set") for the share when its value is at least this; 0..1, at least one step
    // above 0, so a cleared cell never counts.
    float threshold = 0.5f;
};

struct PaintLayerSettings final {
    float originX = 0.0f; // World x and z of the rectangle's corner with the smallest coordinates.
    float originZ = 0.0f;
    float sizeX = 1.0f;   // World units along x and z; more than 0.
    float sizeZ = 1.0f;
    float cellsPerUnit = 4.0f; // Grid resolution; the grid covers the rectangle, the last cells may reach past it.
    float height = 0.0f;       // World y of the layer's plane.
    // A fresh dust or dirt layer is fully dirty (alpha 1) and unsoaped (blue 0).
    std::vector<PaintChannelSettings> channels = { { "alpha", 1.0f, 0.5f }, { "blue", 0.0f, 0.5f } };
};

} // namespace engine
