#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <utility>

#include "engine/math/Vector.h"

namespace engine {

// The one seedable generator of the game. Integer ranges are [a, b), float ranges [a, b].
class Random final {
public:
    static void Seed(uint64_t seed);
    // [minInclusive, maxExclusive); gives minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // [0, 1].
    static float Value();
    static Vec2 InsideUnitCircle();
    static Vec3 InsideUnitSphere();
    static Vec3 OnUnitSphere();
    // Next non-negative 31-bit integer.
    static int32_t NextInt();

    template <typename T>
    static void Shuffle(std::span<T> items)
    {
        for (size_t i = items.size(); i > 1; --i) {
            size_t j = static_cast<size_t>(Range(0, static_cast<int>(i)));
            std::swap(items[i - 1], items[j]);
        }
    }

    static std::mt19937_64& Generator();
};

} // namespace engine
