/*
 * Draws with bounds reseed the engine's shared generator just before drawing, the draw without
 * bounds uses a generator of its own, and the boolean and weighted draws go through QBTool.
 */
#include "kit/tools/QBRandom.h"

#include <climits>
#include <cstdint>
#include <random>

#include "engine/Random.h"
#include "kit/tools/QBTool.h"

namespace kit {

int QBRandom::GetRandomSeed() {
    // Little-endian bytes read as a signed 32-bit integer.
    return static_cast<int32_t>(eng::Random::FreshSeed());
}

int QBRandom::Range(int min, int max) {
    eng::Random::Seed(static_cast<uint32_t>(GetRandomSeed()));
    return eng::Random::Range(min, max);
}

float QBRandom::Range(float min, float max) {
    eng::Random::Seed(static_cast<uint32_t>(GetRandomSeed()));
    return eng::Random::Range(min, max);
}

int QBRandom::Range() {
    std::mt19937 generator(static_cast<uint32_t>(GetRandomSeed()));
    // Both ends are included, so INT_MAX - 1 keeps 2147483647 itself out.
    return std::uniform_int_distribution<int>(0, INT_MAX - 1)(generator);
}

bool QBRandom::Bool() { return QBTool::RandomBool(); }

int QBRandom::RandomByWeight(const std::vector<int>& weightList) {
    return QBTool::RandomByWeight(weightList);
}

}  // namespace kit
