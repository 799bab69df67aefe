#pragma once
// The engine's one random generator, seedable so that virtual runs repeat.
#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    static void Seed(uint32_t seed) { generator_.seed(seed); }
    // A seed for a generator of its own: in virtual time a draw of this generator, so that a
    // seeded run repeats; in real time the system's random source.
    static uint32_t FreshSeed();
    // Integer in [min, max); gives min when the range is empty.
    static int Range(int min, int max);
    // Float in [min, max], both ends included.
    static float Range(float min, float max);
    // Float in [0, 1].
    static float Value() { return Range(0.0f, 1.0f); }

private:
    static std::mt19937 generator_;
};

}  // namespace eng
