/*
 * Checks bindings that are read from JSON text while the program runs, with types given by name
 * and looked up in the registry. An entry holds the key in Bind, the implementation in To and, if
 * wanted, a list of Options; ConsumeBindings makes of it a binding like those written in code. The
 * fixture registers two interfaces with their implementations and makes a root and a child
 * context. The tests then look at what was bound, or at the kind of error and whether the key
 * stayed free.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "meta/TypeBuilder.h"
#include "platform/ioc/Context.h"

namespace ads {

struct IAds {
    virtual ~IAds() = default;
    virtual std::string Provider() const = 0;
};
struct RealAds : IAds {
    std::string Provider() const override { return "real"; }
};
struct IClock {
    virtual ~IClock() = default;
};
struct WallClock : IClock {};
// Leaves Provider() without a body, so it counts as an IAds in the registry but no object of it
// can be made.
struct Abstract : IAds {};

}  // namespace ads

namespace {

struct RuntimeBindingsTest : ::testing::Test {
    meta::Registry registry;
    std::optional<ioc::Context> root;
    std::optional<ioc::Context> child;

    void SetUp() override {
        // Registered without a name being passed, so entries refer to the types by their C++
        // names, such as ads::IAds.
        registry.Type<ads::IAds>();
        registry.Type<ads::RealAds>().Implements<ads::IAds>();
        registry.Type<ads::IClock>();
        registry.Type<ads::WallClock>().Implements<ads::IClock>();
        registry.Type<ads::Abstract>().Implements<ads::IAds>();
        // Made after the types are registered, the root first so that the child joins it.
        root.emplace(registry);
        child.emplace(registry);
    }
    void TearDown() override {
        child.reset();
        root.reset();
    }
};

TEST_F(RuntimeBindingsTest, AcceptedEntriesBindRegisteredImplementations) {
    // The second entry leaves out the namespace, and its types are still found. ToName takes the
    // string after it as its argument, so "wall" is a name and not an option.
    child->Injection().ConsumeBindings(R"([
        {"Bind": "ads::IAds", "To": "ads::RealAds", "Options": ["ToSingleton", "CrossContext"]},
        {"Bind": "IClock", "To": "WallClock", "Options": ["ToName", "wall"]}
    ])");
    ads::IAds* ads = root->Injection().GetInstance<ads::IAds>();
    EXPECT_EQ(ads->Provider(), "real");
    EXPECT_EQ(child->Injection().GetInstance<ads::IAds>(), ads);
    const ioc::Binding* clock = child->Injection().GetBinding<ads::IClock>("wall");
    ASSERT_NE(clock, nullptr);
    // Without ToSingleton the binding makes an instance per request, so the two requests below
    // give different objects.
    EXPECT_EQ(clock->Form(), ioc::BindingForm::Type);
    EXPECT_FALSE(clock->IsCrossContext());
    EXPECT_NE(child->Injection().GetShared<ads::IClock>("wall"),
              child->Injection().GetShared<ads::IClock>("wall"));
}

TEST_F(RuntimeBindingsTest, RejectedEntriesBindNothing) {
    struct Case {
        const char* entry;
        bool injectionError;  // else a binder error
    };
    // True marks types that cannot be found, do not fit or cannot be made; false marks a malformed
    // entry or bad options. ToName alone fails because no name follows it, and Options has to be a
    // list even for a single option.
    const std::vector<Case> cases = {
        {R"({"Bind": "ads::IAds", "To": "ads::Missing", "Options": []})", true},
        {R"({"Bind": "Missing", "To": "ads::RealAds"})", true},
        {R"({"Bind": "ads::IAds", "To": "ads::WallClock"})", true},  // does not implement it
        {R"({"Bind": "ads::IAds", "To": "ads::Abstract"})", true},   // cannot be made
        {R"({"Bind": "ads::IAds", "To": "ads::RealAds", "Options": ["Forever"]})", false},
        {R"({"Bind": "ads::IAds", "To": "ads::RealAds", "Options": ["ToName"]})", false},
        {R"({"Bind": "ads::IAds", "To": "ads::RealAds", "Options": "ToSingleton"})", false},
        {R"({"To": "ads::RealAds"})", false},
        {R"("ads::IAds")", false},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("[") + c.entry + "]";
        if (c.injectionError) {
            EXPECT_THROW(root->Injection().ConsumeBindings(text), ioc::InjectionError) << c.entry;
        } else {
            EXPECT_THROW(root->Injection().ConsumeBindings(text), ioc::BinderError) << c.entry;
        }
        // A refused entry must leave IAds unbound, which also lets the next row start from the
        // same state in this one root context.
        EXPECT_EQ(root->Injection().GetBinding<ads::IAds>(), nullptr) << c.entry;
    }
    // Text that is broken as JSON counts as a binder error as well.
    EXPECT_THROW(root->Injection().ConsumeBindings("[{"), ioc::BinderError);
}

TEST_F(RuntimeBindingsTest, AnEntryForABoundKeyIsAConflict) {
    root->Injection().Bind<ads::IAds>().To<ads::RealAds>().CrossContext();
    // The entry asks for CrossContext, and the shared store already holds this key from the root.
    EXPECT_THROW(
        child->Injection().ConsumeBindings(
            R"([{"Bind": "ads::IAds", "To": "ads::RealAds", "Options": ["CrossContext"]}])"),
        ioc::BinderError);
    // In the context's own store the same key only hides the shared binding.
    EXPECT_NO_THROW(
        child->Injection().ConsumeBindings(R"([{"Bind": "ads::IAds", "To": "ads::RealAds"}])"));
    EXPECT_FALSE(child->Injection().GetBinding<ads::IAds>()->IsCrossContext());
}

}  // namespace
