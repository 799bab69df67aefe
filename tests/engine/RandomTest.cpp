// The engine's random streams: a stream's draws are a function of the engine's seed, its name and
// its request number, whatever the shared generator drew in between; real time draws anew.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/test/TestEngine.h"

namespace {

std::vector<int> Draws(eng::RandomStream stream) {
    std::vector<int> draws;
    for (int i = 0; i < 16; ++i) draws.push_back(stream.Range(0, 1 << 30));
    return draws;
}

struct Requests {
    std::vector<int> first, second, other;
};

// The draws of the first and second "clinic" requests and a first "other" one in an engine of
// that seed, with `sharedDraws` draws of the shared generator before each.
Requests EngineRequests(uint32_t seed, int sharedDraws) {
    eng::EngineOptions options;
    options.seed = seed;
    eng::test::TestEngine engine(options);
    auto drawShared = [sharedDraws] {
        for (int i = 0; i < sharedDraws; ++i) (void)eng::Random::Range(0, 100);
    };
    Requests requests;
    drawShared();
    requests.first = Draws(eng::Random::Stream("clinic"));
    drawShared();
    requests.second = Draws(eng::Random::Stream("clinic"));
    requests.other = Draws(eng::Random::Stream("other"));
    return requests;
}

TEST(RandomStreams, DrawsHoldWhateverTheSharedGeneratorDrewAndRepeatForTheSeed) {
    const Requests quiet = EngineRequests(7, 0);
    for (const int sharedDraws : {1, 37, 1000}) {
        const Requests busy = EngineRequests(7, sharedDraws);
        EXPECT_EQ(busy.first, quiet.first) << sharedDraws;
        EXPECT_EQ(busy.second, quiet.second) << sharedDraws;
        EXPECT_EQ(busy.other, quiet.other) << sharedDraws;
    }
    // Another request, another name or another seed draws otherwise.
    EXPECT_NE(quiet.second, quiet.first);
    EXPECT_NE(quiet.other, quiet.first);
    EXPECT_NE(EngineRequests(8, 0).first, quiet.first);
}

TEST(RandomStreams, SeedingTheStreamsStartsTheirRequestsOverFromThatSeed) {
    const Requests seeded = EngineRequests(7, 0);
    eng::test::TestEngine engine;  // another seed of its own
    (void)eng::Random::Stream("clinic");
    eng::Random::SeedStreams(7);
    EXPECT_EQ(Draws(eng::Random::Stream("clinic")), seeded.first);
    EXPECT_EQ(Draws(eng::Random::Stream("clinic")), seeded.second);
}

TEST(RandomStreams, RealTimeDrawsEveryRequestAnew) {
    eng::EngineOptions options;
    options.realtime = true;
    eng::test::TestEngine engine(options);
    EXPECT_NE(Draws(eng::Random::Stream("clinic")), Draws(eng::Random::Stream("clinic")));
}

}  // namespace
