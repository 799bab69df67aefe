#include "engine/Random.h"

#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "engine/Engine.h"
#include "engine/Time.h"

namespace eng {

namespace {

// The streams of one engine: their seed and how often each name was asked for.
struct RandomStreams {
    explicit RandomStreams(Engine& engine) : seed(engine.Options().seed) {}

    uint32_t seed;
    std::map<std::string, uint32_t, std::less<>> requests;
};

// FNV-1a: the same number for a name on every platform and run.
uint32_t NameHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace

RandomStream Random::shared_{12345u};

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> dist(min, max - 1);
    return dist(generator_);
}

float RandomStream::Range(float min, float max) {
    if (max <= min) return min;
    // uniform_real_distribution is half-open; step the upper bound past max so max is reachable.
    std::uniform_real_distribution<float> dist(min, std::nextafter(max, INFINITY));
    const float v = dist(generator_);
    return v > max ? max : v;
}

uint32_t Random::FreshSeed() {
    if (Time::IsVirtual()) return static_cast<uint32_t>(Range(INT_MIN, INT_MAX));
    return std::random_device{}();
}

RandomStream Random::Stream(std::string_view name) {
    if (!Time::IsVirtual() || !Engine::Exists()) return RandomStream(FreshSeed());
    RandomStreams& streams = Engine::Current().Subsystem<RandomStreams>();
    auto found = streams.requests.find(name);
    if (found == streams.requests.end()) found = streams.requests.emplace(name, 0u).first;
    std::seed_seq mixed{streams.seed, NameHash(name), found->second++};
    uint32_t seed = 0;
    mixed.generate(&seed, &seed + 1);
    return RandomStream(seed);
}

void Random::SeedStreams(uint32_t seed) {
    if (!Engine::Exists()) return;
    RandomStreams& streams = Engine::Current().Subsystem<RandomStreams>();
    streams.seed = seed;
    streams.requests.clear();
}

}  // namespace eng
