/*
 * Runs the two cache kinds through eviction, retaining and failure, using a clock whose frames
 * last one second so that request rates are easy to work out. When a new entry needs room, the
 * entry with the lowest rate of requests per second goes, unless it is retained or was made in the
 * current frame. The fixture logs the factory and destroyer calls, and the tests compare those
 * logs with the expected victims. Frames have to be run between filling a cache and expecting an
 * eviction, since entries of the same frame are passed over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/test/TestEngine.h"
#include "foundation/collections/Cache.h"
#include "foundation/test/LogCapture.h"

namespace {

using foundation::MapCache;
using foundation::SortedCache;
using Value = std::shared_ptr<std::string>;

// A game clock that moves one second per frame.
eng::EngineOptions OneSecondFrames() {
    eng::EngineOptions options;
    options.fixedStep = 1.0f;
    return options;
}

// A cache limited to 2 entries that records its callbacks. Values are the key plus "!", so a log
// entry tells a value from a key. The callbacks capture this, so a Fixture must not be copied or
// moved, and the logs are declared first so that they outlive the cache.
template <class C>
struct Fixture {
    std::vector<std::string> made, destroyed;
    C cache{[this](const std::string& key) {
                made.push_back(key);
                return std::make_shared<std::string>(key + "!");
            },
            [this](const Value& value) { destroyed.push_back(*value); }, 2};
};

template <class C>
class CacheEviction : public ::testing::Test {};
using CacheKinds = ::testing::Types<MapCache<std::string, Value>, SortedCache<std::string, Value>>;
TYPED_TEST_SUITE(CacheEviction, CacheKinds);

TYPED_TEST(CacheEviction, EvictsTheLeastRequestedPerSecondUnlessRetained) {
    struct Case {
        const char* name;
        bool retainA, retainB;
        std::vector<std::string> destroyed;
        int count;
    };
    const Case cases[] = {
        {"B is colder", false, false, {"B!"}, 2},
        {"B retained: A goes", false, true, {"A!"}, 2},
        {"both retained: nothing goes, the cache grows", true, true, {}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case restarts the clock, which keeps the ages and rates of one
        // case out of the next.
        eng::test::TestEngine engine(OneSecondFrames());
        Fixture<TypeParam> f;
        f.cache.Get("A", c.retainA);
        for (int i = 0; i < 4; ++i) f.cache.Get("A", false);
        f.cache.Get("B", c.retainB);
        engine.RunFrames(1);  // 1 s: frequencies 5 and 1
        f.cache.Get("C", false);
        EXPECT_EQ(f.destroyed, c.destroyed);
        EXPECT_EQ(f.cache.Count(), c.count);
        EXPECT_TRUE(f.cache.ContainsKey("C"));
    }
}

TYPED_TEST(CacheEviction, NeverEvictsEntriesMadeThisFrame) {
    eng::test::TestEngine engine(OneSecondFrames());
    Fixture<TypeParam> f;
    // No frame passes between the adds, so A and B are still new when C asks for room, and the
    // count goes past the limit of 2.
    f.cache.Add("A");
    f.cache.Add("B");
    f.cache.Add("C");
    EXPECT_EQ(f.cache.Count(), 3);
    EXPECT_TRUE(f.destroyed.empty());
}

TEST(Cache, EqualFrequenciesEvictTheFirstInTheMapsOwnOrder) {
    eng::test::TestEngine engine(OneSecondFrames());
    Fixture<MapCache<std::string, Value>> map;
    Fixture<SortedCache<std::string, Value>> sorted;
    // Both entries are made in the same frame by the same call, so their rates tie and the order
    // of the map decides.
    for (const char* key : {"b", "a"}) {
        map.cache.Add(key);
        sorted.cache.Add(key);
    }
    engine.RunFrames(1);
    map.cache.Add("c");
    sorted.cache.Add("c");
    EXPECT_EQ(map.destroyed, std::vector<std::string>{"b!"});     // first inserted
    EXPECT_EQ(sorted.destroyed, std::vector<std::string>{"a!"});  // smallest key
    // the newcomer takes the evicted entry's place in the map's order
    engine.RunFrames(1);
    // Taking creation as one request, as the counts in the next test do, a has 2 in two seconds
    // and c has 1 in one second. The rates tie, and c goes because it stands first.
    map.cache.Get("a", false);
    map.cache.Add("d");
    EXPECT_EQ(map.destroyed, (std::vector<std::string>{"b!", "c!"}));
}

TEST(Cache, CountsRequestsOnlyOnGetAndPairsRetainsWithReleases) {
    eng::test::TestEngine engine(OneSecondFrames());
    foundation::test::LoggerSandbox sandbox;
    foundation::test::LogCapture log;
    Fixture<MapCache<std::string, Value>> f;
    const Value a = f.cache.Get("A", true);
    EXPECT_EQ(*a, "A!");
    // The key is already present, so the factory is not called again, as the log of made keys
    // confirms below.
    f.cache.Add("A");
    Value out;
    EXPECT_TRUE(f.cache.TryGetValue("A", out));
    EXPECT_EQ(out, a);
    EXPECT_FALSE(f.cache.TryGetValue("missing", out));
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(f.made, std::vector<std::string>{"A"});
    f.cache.Add("B", a);  // a second key holding the same object
    f.cache.Get("B", true);

    // one release by value releases every key holding that object
    f.cache.ReleaseValue(a);
    engine.RunFrames(1);
    f.cache.Get("C", false);
    EXPECT_EQ(f.destroyed, std::vector<std::string>{"A!"});  // A: 1 request a second, B: 2

    // releasing more often than retaining does not pin the entry for good
    f.cache.Release("B");
    f.cache.Release("B");
    EXPECT_EQ(log.Count("released more often than retained"), 2);
    f.cache.Get("C", false);
    engine.RunFrames(1);
    f.cache.Get("D", false);  // B: 2 requests in 2 s, C: 2 in 1 s
    // B held the same object as A, so the destroyer is called with it a second time: it runs per
    // evicted key, not per object.
    EXPECT_EQ(f.destroyed, (std::vector<std::string>{"A!", "A!"}));
    EXPECT_FALSE(f.cache.ContainsKey("B"));
}

TEST(Cache, NullValuesAreEvictedWithoutTheDestroyerAndFailuresStoreNothing) {
    eng::test::TestEngine engine(OneSecondFrames());
    std::vector<std::string> destroyed;
    bool failDestroy = false;
    // The destroyer reads through its argument, so being called with a null value would crash the
    // test rather than merely fail it.
    MapCache<std::string, Value> cache(
        [](const std::string& key) -> Value {
            if (key == "bad") throw std::runtime_error("no value");
            return key == "null" ? nullptr : std::make_shared<std::string>(key);
        },
        [&](const Value& value) {
            if (failDestroy) throw std::runtime_error("destroyer");
            destroyed.push_back(*value);
        },
        1);
    cache.Add("null");
    engine.RunFrames(1);
    cache.Add("x");
    EXPECT_TRUE(destroyed.empty());
    EXPECT_FALSE(cache.ContainsKey("null"));

    engine.RunFrames(1);
    EXPECT_THROW(cache.Get("bad", false), std::runtime_error);
    EXPECT_FALSE(cache.ContainsKey("bad"));
    EXPECT_FALSE(cache.ContainsKey("x"));  // the eviction before the factory stays done

    cache.Add("y");
    engine.RunFrames(1);
    // If the destroyer throws, the entry it was called for stays in the cache and the new key is
    // not stored.
    failDestroy = true;
    EXPECT_THROW(cache.Add("z"), std::runtime_error);
    EXPECT_TRUE(cache.ContainsKey("y"));
    EXPECT_FALSE(cache.ContainsKey("z"));
}

TEST(Cache, RejectsANullKey) {
    MapCache<const char*, int> cache([](const char* const&) { return 1; });
    EXPECT_THROW(cache.Get(nullptr, false), std::invalid_argument);
    EXPECT_EQ(cache.Count(), 0);
}

}  // namespace
