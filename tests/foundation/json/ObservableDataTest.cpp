/*
 * Edits observable arrays and objects and checks which change events their subscribers receive, in
 * which order and with which old and new items. A recorder stores each event it is called with,
 * and the tests compare the stored list with an expected table once the edits are done. A strong
 * subscription is kept alive by the collection itself, while a weak one lives only as long as its
 * retainer holds the handler. The handlers point back at local recorders, lists or collections, so
 * those must outlive the edits that call them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "JsonTestSupport.h"
#include "foundation/json/DataErrors.h"
#include "foundation/json/ObservableDataArray.h"
#include "foundation/json/ObservableDataObject.h"

namespace foundation::json {
namespace {

using test::Value;

// Keeps whatever it is given alive, as a view or command would keep its handlers.
struct TestRetainer {
    // Holding shared_ptr<void> lets one list keep handlers of different types; each is still
    // destroyed as the type it was made with. Clearing the list drops this hold.
    std::vector<std::shared_ptr<void>> kept;
    template <class T>
    void Retain(const std::shared_ptr<T>& object) {
        kept.push_back(object);
    }
};

template <class TItem>
struct Recorder {
    struct Event {
        CollectionAction action;
        std::vector<TItem> oldItems;
        std::vector<TItem> newItems;
    };
    std::vector<Event> events;

    // The handler captures this recorder by pointer, so the recorder must not move or die while
    // subscribed. Each call makes a new handler, so two calls give two separate subscriptions. The
    // target is just an address by which UnSubscribe can find the handler.
    std::shared_ptr<CollectionChangedEventHandler<TItem>> Handler(const void* target = nullptr) {
        return std::make_shared<CollectionChangedEventHandler<TItem>>(
            [this](DataElement&, CollectionAction action, const std::vector<TItem>& oldItems,
                   const std::vector<TItem>& newItems) {
                // The vectors arrive by reference, so they are copied to keep what was told at
                // that moment.
                events.push_back({action, oldItems, newItems});
            },
            target);
    }
};

using ArrayRecorder = Recorder<DataElementPtr>;
using ObjectRecorder = Recorder<DataPair>;

TEST(ObservableDataTest, ArrayEditsTellTheirSubscribers) {
    ObservableDataArray array;
    ArrayRecorder recorder;
    array.Subscribe(recorder.Handler());
    const DataElementPtr a = Value(std::int32_t{1});
    const DataElementPtr b = Value(std::int32_t{2});
    const DataElementPtr c = Value(std::int32_t{3});

    array.Add(a);
    array.Add(nullptr);  // ignored, so not told
    array.Insert(0, b);
    // The array is now b, a, so index 1 replaces a with c. RemoveAt(0) then takes out b, which is
    // why Remove(b) below finds nothing and sends no event.
    array.SetItem(1, c);
    array.RemoveAt(0);
    EXPECT_FALSE(array.Remove(b));
    EXPECT_TRUE(array.Remove(c));
    const std::vector<DataElementPtr> range{a, b};
    // A range is told as one Add event with both items, not as one event per item.
    array.AddRange(range);
    array.Clear();

    using A = CollectionAction;
    // The items are shared pointers, so the comparison checks that the very same nodes were handed
    // over, not merely equal values.
    const std::vector<std::tuple<A, std::vector<DataElementPtr>, std::vector<DataElementPtr>>>
        expected{{A::Add, {}, {a}},     {A::Add, {}, {b}},    {A::Replace, {a}, {c}},
                 {A::Remove, {b}, {}},  {A::Remove, {c}, {}}, {A::Add, {}, {a, b}},
                 {A::Reset, {a, b}, {}}};
    // This must stop the test on a mismatch, because the loop indexes the events by the length of
    // the expected list.
    ASSERT_EQ(recorder.events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(recorder.events[i].action, std::get<0>(expected[i])) << i;
        EXPECT_EQ(recorder.events[i].oldItems, std::get<1>(expected[i])) << i;
        EXPECT_EQ(recorder.events[i].newItems, std::get<2>(expected[i])) << i;
    }
    EXPECT_EQ(array.ToString(), "[]");
}

TEST(ObservableDataTest, ObjectEditsTellTheirSubscribers) {
    ObservableDataObject object;
    ObjectRecorder recorder;
    object.Subscribe(recorder.Handler());
    const DataElementPtr one = Value(std::int32_t{1});
    const DataElementPtr two = Value(std::int32_t{2});

    // The key is new, so this is told as Add; setting it again is told as Replace.
    object.SetItem("a", one);
    object.SetItem("a", two);
    // Unlike the array, the object accepts a null value and tells of it.
    object.Add("b", nullptr);
    // The range is applied pair by pair: c is stored and told before the duplicate a throws, and
    // it is not rolled back. It therefore shows up again in the final Reset.
    EXPECT_THROW(object.AddRange(std::vector<DataPair>{{"c", one}, {"a", one}}), ArgumentError);
    // Only d is told, since a already exists and a merge sends no event for it.
    object.Merge(DataElement::Parse(R"({"a": 5, "d": 6})"));
    EXPECT_TRUE(object.Remove("b"));
    EXPECT_FALSE(object.Remove("zz"));
    object.Clear();

    using A = CollectionAction;
    const std::vector<std::pair<A, std::vector<std::string>>> expected{{A::Add, {"a"}},
                                                                       {A::Replace, {"a"}},
                                                                       {A::Add, {"b"}},
                                                                       {A::Add, {"c"}},
                                                                       {A::Add, {"d"}},
                                                                       {A::Remove, {"b"}},
                                                                       {A::Reset, {"a", "c", "d"}}};
    ASSERT_EQ(recorder.events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& event = recorder.events[i];
        EXPECT_EQ(event.action, expected[i].first) << i;
        // Remove and Reset carry their pairs as old items, Add and Replace as new ones.
        const auto& items =
            event.action == A::Remove || event.action == A::Reset ? event.oldItems : event.newItems;
        std::vector<std::string> keys;
        for (const auto& pair : items) keys.push_back(pair.first);
        EXPECT_EQ(keys, expected[i].second) << i;
    }
    EXPECT_EQ(recorder.events[1].oldItems.at(0).second, one);
    EXPECT_EQ(recorder.events[1].newItems.at(0).second, two);
}

TEST(ObservableDataTest, StrongSubscriptionsAreUniqueAndWeakOnesAreNot) {
    ObservableDataArray array;
    ArrayRecorder strong;
    ArrayRecorder weak;
    TestRetainer retainer;
    const auto strongHandler = strong.Handler();
    const auto weakHandler = weak.Handler();
    // The same strong handler counts once however often it is subscribed, whereas each weak
    // subscription counts. One Add thus gives 1 strong call and 2 weak calls.
    array.Subscribe(strongHandler);
    array.Subscribe(strongHandler);
    array.Subscribe(retainer, weakHandler);
    array.Subscribe(retainer, weakHandler);

    array.Add(Value(true));
    EXPECT_EQ(strong.events.size(), 1u);
    EXPECT_EQ(weak.events.size(), 2u);
}

TEST(ObservableDataTest, UnsubscribingByTargetLeavesWeakSubscriptions) {
    ObservableDataObject object;
    ObjectRecorder recorder;
    TestRetainer retainer;
    // Only the addresses of these two matter; the values are equal on purpose.
    const int owner = 0;
    const int other = 0;
    object.Subscribe(recorder.Handler(&owner));
    object.Subscribe(recorder.Handler(&owner));
    const auto kept = recorder.Handler(&other);
    object.Subscribe(kept);
    // After this line the retainer has the only lasting hold on the handler.
    object.Subscribe(retainer, recorder.Handler(&owner));

    // Removes both strong handlers made for this target in one call, but not the weak one with the
    // same target.
    object.UnSubscribe(static_cast<const void*>(&owner));
    object.SetItem("a", Value(true));
    EXPECT_EQ(recorder.events.size(), 2u);  // the other object's handler and the weak one

    object.UnSubscribe(kept);
    retainer.kept.clear();  // the weak subscription ends with its retainer's hold
    object.SetItem("b", Value(true));
    EXPECT_EQ(recorder.events.size(), 2u);
}

TEST(ObservableDataTest, StrongSubscribersRunFirstAndAnErrorStopsTheRest) {
    ObservableDataArray array;
    std::vector<std::string> calls;
    TestRetainer retainer;
    using Handler = CollectionChangedEventHandler<DataElementPtr>;
    // The name and flag are copied into each handler, while the call list is shared by reference
    // to record the order across handlers.
    auto named = [&calls](std::string name, bool fail) {
        return std::make_shared<Handler>([&calls, name, fail](auto&&...) {
            calls.push_back(name);
            if (fail) throw std::runtime_error("subscriber failed");
        });
    };
    // Subscribed first but expected last, which shows that the kind of subscription comes before
    // the order of subscribing.
    array.Subscribe(retainer, named("weak", false));
    array.Subscribe(named("first", false));
    const auto failing = named("failing", true);
    array.Subscribe(failing);
    array.Subscribe(named("after", false));

    // The exception passes through Add to the caller, so neither the later strong handler nor the
    // weak one is reached.
    EXPECT_THROW(array.Add(Value(true)), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "failing"}));
    EXPECT_EQ(array.Count(), 1);  // the edit itself stands

    calls.clear();
    array.UnSubscribe(failing);
    array.Add(Value(false));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "after", "weak"}));
}

TEST(ObservableDataTest, SubscriberMayUnsubscribeItselfWhileCalled) {
    ObservableDataArray array;
    int calls = 0;
    std::shared_ptr<CollectionChangedEventHandler<DataElementPtr>> once;
    // The lambda captures the pointer variable by reference: it sees the handler assigned here,
    // and the handler does not own itself.
    once = std::make_shared<CollectionChangedEventHandler<DataElementPtr>>([&](auto&&...) {
        ++calls;
        // The subscriber list changes while an event is being delivered. The outer variable still
        // holds the handler, so the running function is not destroyed under itself.
        array.UnSubscribe(once);
    });
    array.Subscribe(once);
    array.Add(Value(true));
    array.Add(Value(true));
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace foundation::json
