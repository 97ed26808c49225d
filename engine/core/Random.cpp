/*
 * Draws all its numbers from one shared Mersenne Twister, so a sequence repeats only with the same
 * seed and the same order of calls.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {

std::mt19937_64& Random::Generator()
{
    // The fixed seed makes a run that never calls Seed start from the same state each time.
    static std::mt19937_64 generator { 0x5eed };
    return generator;
}

void Random::Seed(uint64_t seed)
{
    Generator().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Generator());
}

float Random::Range(float minInclusive, float maxInclusive)
{
    if (maxInclusive <= minInclusive)
        return minInclusive;
    // 24 bits of the generator spread over the closed interval, so both ends can come out.
    float u = static_cast<float>(Generator()() >> 40) / static_cast<float>((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * u;
}

float Random::Value()
{
    return Range(0.0f, 1.0f);
}

int32_t Random::NextInt()
{
    return static_cast<int32_t>(Generator()() >> 33);
}

Vec2 Random::InsideUnitCircle()
{
    for (;;) {
        // Points in the corners of the square are drawn again, which keeps the disc evenly filled
        // but makes the number of draws vary.
        Vec2 p { Range(-1.0f, 1.0f), Range(-1.0f, 1.0f) };
        if (p.SqrLength() <= 1.0f)
            return p;
    }
}

Vec3 Random::InsideUnitSphere()
{
    for (;;) {
        Vec3 p { Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f) };
        if (p.SqrLength() <= 1.0f)
            return p;
    }
}

Vec3 Random::OnUnitSphere()
{
    for (;;) {
        Vec3 p = InsideUnitSphere();
        // Points within 0.01 of the centre are drawn again, as they are too short to give a
        // reliable direction.
        if (p.SqrLength() > 1e-4f)
            return p.Normalized();
    }
}

} // namespace engine
