#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace game {

// Small helpers on sequences.
namespace MyExtensions {

// A new order of `source`: every element draws a random non-negative key and the elements are sorted by it,
// stably, so two elements that draw the same key keep their order. Each call draws new keys; a caller that needs one
// order keeps the result. The keys come from the game's seeded generator, so a seeded run shuffles the same way.
template <typename T>
std::vector<T> Randomize(const std::vector<T>& source)
{
    std::vector<std::pair<int32_t, size_t>> keys;
    keys.reserve(source.size());
    for (size_t i = 0; i < source.size(); ++i) {
        keys.emplace_back(engine::Random::NextInt(), i);
    }
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T> result;
    result.reserve(source.size());
    for (const auto& entry : keys)
        result.push_back(source[entry.second]);
    return result;
}

// Randomize in place, drawing the same keys and giving the same order, with the caller's buffers for the keys and
// a copy of the items: once they have grown to the list's size, shuffling again touches no memory of its own. Ties
// between keys go by the earlier place, as the stable sort above keeps them.
template <typename T>
void RandomizeInPlace(
    std::vector<T>& items, std::vector<std::pair<int32_t, size_t>>& keyBuffer, std::vector<T>& copyBuffer)
{
    keyBuffer.clear();
    for (size_t i = 0; i < items.size(); ++i)
        keyBuffer.emplace_back(engine::Random::NextInt(), i);
    std::sort(keyBuffer.begin(), keyBuffer.end());
    copyBuffer.assign(items.begin(), items.end());
    for (size_t i = 0; i < keyBuffer.size(); ++i)
        items[i] = copyBuffer[keyBuffer[i].second];
}

} // namespace MyExtensions

} // namespace game
