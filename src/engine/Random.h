#pragma once
// The engine's random generators, seedable so that virtual runs repeat: one shared by whatever
// draws along the frames, and streams of their own for subsystems whose draws must not move when
// the rest of a run draws differently (another platform's prompts, other waits).
#include <cstdint>
#include <random>
#include <string_view>

namespace eng {

// One generator and the draws made from it.
class RandomStream {
public:
    explicit RandomStream(uint32_t seed) : generator_(seed) {}

    void Seed(uint32_t seed) { generator_.seed(seed); }
    // Integer in [min, max); gives min when the range is empty.
    int Range(int min, int max);
    // Float in [min, max], both ends included.
    float Range(float min, float max);
    // Float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937 generator_;
};

class Random {
public:
    static void Seed(uint32_t seed) { shared_.Seed(seed); }
    // A seed for a generator of its own: in virtual time a draw of the shared generator, so that
    // a seeded run repeats; in real time the system's random source.
    static uint32_t FreshSeed();
    // A generator of the named stream's own. In virtual time, while an engine runs, its seed comes
    // from the engine's seed, the name and how many times the engine was asked for that name: the
    // same for every run of a seed whatever else drew, and another for the next request. Otherwise
    // a fresh seed.
    static RandomStream Stream(std::string_view name);
    // The running engine's streams start from `seed` instead of its own, their requests counted
    // from 0 again; nothing without an engine.
    static void SeedStreams(uint32_t seed);

    static RandomStream& Shared() { return shared_; }
    static int Range(int min, int max) { return shared_.Range(min, max); }
    static float Range(float min, float max) { return shared_.Range(min, max); }
    static float Value() { return shared_.Value(); }

private:
    static RandomStream shared_;
};

}  // namespace eng
