/*
 * Checks containers that fill themselves on lookup and holders that differ in whether they keep
 * objects alive. The dictionaries are told apart by counting factory calls and stored entries:
 * some store what the factory makes, while DictionaryMapper computes it again at each lookup. The
 * weak reference and the event let their targets die, whereas the retainer owns what it is given.
 * The tests show this by dropping their own shared pointers and looking at what is left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/collections/AutoDictionary.h"
#include "foundation/collections/Mapper.h"
#include "foundation/collections/Retainer.h"
#include "foundation/collections/WeakDelegateEvent.h"
#include "foundation/collections/WeakReference.h"
#include "foundation/test/LogCapture.h"
#include "meta/TypeName.h"

namespace {

using namespace foundation;

TEST(KeyedCollections, FillingDictionariesCallTheirFactoryOncePerKey) {
    int calls = 0;
    // Both dictionaries take a copy of this factory, but the copies share one counter by
    // reference, so the loop resets it for each dictionary.
    auto make = [&calls](const std::string& key) {
        ++calls;
        return std::make_shared<std::string>(key + "?");
    };
    AutoDictionary<std::string, std::shared_ptr<std::string>> autoDictionary(make);
    CachedMapper<std::string, std::shared_ptr<std::string>> cached(make);
    for (auto* d : std::vector<Dictionary<std::string, std::shared_ptr<std::string>>*>{
             &autoDictionary, &cached}) {
        calls = 0;
        // The cast is valid as long as CachedMapper derives from AutoDictionary; with another base
        // it would be undefined behaviour.
        auto& filling = static_cast<AutoDictionary<std::string, std::shared_ptr<std::string>>&>(*d);
        const auto first = filling.Item("k");
        EXPECT_EQ(*first, "k?");
        EXPECT_EQ(filling.Item("k"), first);  // the same object, no second call
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(d->Count(), 1u);
        filling.SetItem("n", nullptr);
        EXPECT_EQ(filling.Item("n"), nullptr);  // present, though null
        EXPECT_EQ(calls, 1);
    }

    // Without a factory a missing key starts at the default value, 0 here. Item returns a
    // reference, so the increments reach the stored entry.
    AutoDictionary<std::string, int> counts;
    ++counts.Item("a");
    ++counts.Item("a");
    EXPECT_EQ(counts.Item("a"), 2);

    AutoDictionary<std::string, int> failing(
        [](const std::string&) -> int { throw std::runtime_error("x"); });
    // The factory's exception reaches the caller, and no half-made entry is left under the key.
    EXPECT_THROW(failing.Item("k"), std::runtime_error);
    EXPECT_EQ(failing.Count(), 0u);
}

TEST(KeyedCollections, DictionaryMapperStoresNothingAndANullMapperGivesDefaults) {
    int calls = 0;
    DictionaryMapper<std::string, int> mapper([&calls](const std::string& key) {
        ++calls;
        return static_cast<int>(key.size());
    });
    EXPECT_EQ(mapper.Item("abc"), 3);
    EXPECT_EQ(mapper.Item("abc"), 3);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(mapper.Count(), 0u);
    // A value set by hand takes precedence over the mapper: "abc" now gives 7 instead of its
    // length 3.
    mapper.SetItem("abc", 7);
    EXPECT_EQ(mapper.Item("abc"), 7);

    DictionaryMapper<std::string, std::shared_ptr<int>> nullMapper(nullptr);
    EXPECT_EQ(nullMapper.Item("x"), nullptr);
    CachedMapper<std::string, int> nullCached(nullptr);
    EXPECT_EQ(nullCached.Item("x"), 0);
    // Unlike DictionaryMapper, CachedMapper stores the default it returned.
    EXPECT_EQ(nullCached.Count(), 1u);
}

TEST(KeyedCollections, IndexFilesAListUnderEveryKeyItIsAskedFor) {
    Index<std::string, int> index;
    // Asking is enough to create the entry: the empty list counts as one key, and later pushes go
    // into that same list.
    EXPECT_TRUE(index.Item("a").empty());
    EXPECT_EQ(index.Count(), 1u);
    index.Item("a").push_back(1);
    index.Item("a").push_back(2);
    EXPECT_EQ(index.Item("a"), (std::vector<int>{1, 2}));
}

TEST(WeakReference, ReadsNullOnceTheTargetIsGone) {
    auto target = std::make_shared<int>(4);
    WeakReference<int> weak(target);
    // The second argument makes no difference to the outcome here: both references read null once
    // the last owner lets go.
    WeakReference<int> longWeak(target, true);
    EXPECT_EQ(weak.Target(), target);
    target.reset();
    EXPECT_EQ(weak.Target(), nullptr);
    EXPECT_EQ(longWeak.Target(), nullptr);
    auto other = std::make_shared<int>(5);
    weak.SetTarget(other);
    EXPECT_EQ(*weak.Target(), 5);
}

TEST(WeakDelegateEvent, CallsLiveCallbacksInOrderAndForgetsDeadOnes) {
    test::LoggerSandbox sandbox;
    test::LogCapture log;
    CoreLogger::SetEnabled(true);
    using Callback = std::function<void(int)>;
    WeakDelegateEvent<Callback> event;
    event.Invoke(1);
    EXPECT_TRUE(log.Lines().empty());

    std::vector<std::string> calls;
    // The event does not own its callbacks, so these shared pointers are what keeps them alive.
    auto a = std::make_shared<Callback>([&](int v) { calls.push_back("a" + std::to_string(v)); });
    auto b = std::make_shared<Callback>([&](int v) { calls.push_back("b" + std::to_string(v)); });
    auto c = std::make_shared<Callback>([&](int v) { calls.push_back("c" + std::to_string(v)); });
    event.Add(a);
    event.Add(b);
    event.Add(c);
    event.Add(a);
    b.reset();                                     // the subscriber went away
    event.Remove(std::make_shared<Callback>(*c));  // an equal copy is not the same callback
    event.Invoke(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "c7", "a7"}));
    // Four were added and b has died. Removal goes by object identity, so the copy of c removed
    // nothing, which leaves a, c and a.
    EXPECT_EQ(event.Count(), 3u);
    // The type as this compiler spells it ("void(int)" or "void (int)").
    const std::string line =
        "calling delegate " + std::string(meta::FullTypeName<std::function<void(int)>>());
    EXPECT_EQ(log.Count(line), 3);

    // One call removes both registrations of a.
    event.Remove(a);
    calls.clear();
    event.Invoke(8);
    EXPECT_EQ(calls, std::vector<std::string>{"c8"});
}

TEST(Retainer, KeepsEachObjectOnceForAsLongAsItLives) {
    auto object = std::make_shared<std::string>("kept");
    std::weak_ptr<std::string> watch = object;
    {
        Retainer<std::string> retainer;
        retainer.Retain(object);
        retainer.Retain(object);
        // The untyped interface accepts an object of another type, here an int, and it counts
        // beside the string. The string itself was retained twice but counts once.
        IRetainer<>& untyped = retainer;
        untyped.Retain(std::make_shared<int>(1));
        EXPECT_EQ(retainer.Count(), 2u);
        object.reset();
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
}

}  // namespace
