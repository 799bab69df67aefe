#include "engine/Random.h"

#include <climits>
#include <cmath>

#include "engine/Time.h"

namespace eng {

std::mt19937 Random::generator_{12345u};

uint32_t Random::FreshSeed() {
    if (Time::IsVirtual()) return static_cast<uint32_t>(Range(INT_MIN, INT_MAX));
    return std::random_device{}();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> dist(min, max - 1);
    return dist(generator_);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // uniform_real_distribution is half-open; step the upper bound past max so max is reachable.
    std::uniform_real_distribution<float> dist(min, std::nextafter(max, INFINITY));
    const float v = dist(generator_);
    return v > max ? max : v;
}

}  // namespace eng
