#pragma once
// Random numbers. Range reseeds the engine's shared generator from GetRandomSeed before each
// draw, so its draws do not follow any seed set elsewhere (and move the shared sequence on for
// later users); Bool and RandomByWeight draw from the shared generator as it is.
#include <vector>

namespace kit {

class QBRandom {
public:
    // Four bytes of the system's random source in real time; in virtual time a draw of the
    // engine's shared generator, so that a seeded run repeats.
    [[nodiscard]] static int GetRandomSeed();
    // [min, max); min when they are equal.
    [[nodiscard]] static int Range(int min, int max);
    // [min, max].
    [[nodiscard]] static float Range(float min, float max);
    // A separate generator's non-negative number below 2147483647.
    [[nodiscard]] static int Range();
    [[nodiscard]] static bool Bool();
    [[nodiscard]] static int RandomByWeight(const std::vector<int>& weightList);
};

}  // namespace kit
