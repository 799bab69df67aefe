/*
 * Checks how ReflectiveFactory turns type registrations into objects: by class name, by type, or
 * by taking the first registered class that can be made. Small greeter classes return text that
 * reveals both the class chosen and the constructor used. Tests without parameters use the global
 * registry, filled by Register before each test, while those with parameters build local
 * registries with explicit constructors. The live greeter covers providers that already exist in
 * the scene, which FindProvider prefers over making a new one.
 */
#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "kernel/KernelFixture.h"
#include "kernel/services/ReflectiveFactory.h"
#include "meta/TypeBuilder.h"

namespace kernel::test {
namespace {

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Hello() const = 0;
};
class English : public IGreeter {
public:
    English() = default;
    // The space is stored with the name, so the default constructor gives "hello" and the name
    // "Ann" gives "hello Ann" with no branch in Hello.
    explicit English(const std::string& name) : name_(" " + name) {}
    std::string Hello() const override { return "hello" + name_; }

private:
    std::string name_;
};
class French : public IGreeter {
public:
    French() = default;
    explicit French(const std::string& name) : name_(" " + name) {}
    // The repeat count makes this constructor visible in the text: "Ann" with 2 gives "bonjour
    // Ann!!", while the one-argument form has no exclamation marks.
    French(const std::string& name, int times) : name_(" " + name + std::string(times, '!')) {}
    std::string Hello() const override { return "bonjour" + name_; }

private:
    std::string name_;
};
// An interface that extends the one asked for: an implementor that cannot be made.
class IPoliteGreeter : public IGreeter {};
// Implements the interface through a registered base.
class Canadian : public French {};
// Registered with the interface but cannot be made.
class Abstract : public IGreeter {
public:
    // Declaring this constructor removes the implicit default one. The class is therefore listed
    // as an implementor but cannot be made without parameters.
    Abstract(int) {}
    std::string Hello() const override { return ""; }
};
// It is both a scene component and a greeter, so it can be found in the world through the
// interface.
class LiveGreeter : public eng::Behaviour, public IGreeter {
public:
    std::string Hello() const override { return "live"; }
};

// The order of these calls matters: the implementor list follows it, and an unnamed request takes
// the first class that can be made. Abstract comes first so that the factory has something to
// skip.
void Register() {
    meta::Registry& r = meta::Registry::Global();
    r.Type<Abstract>("test::Abstract").Implements<IGreeter>();
    r.Type<English>("test::English").Implements<IGreeter>();
    r.Type<French>("test::French").Implements<IGreeter>();
    r.Type<Canadian>("test::Canadian").Base<French>();
    r.Type<LiveGreeter>("test::LiveGreeter").Base<eng::Behaviour>().Implements<IGreeter>();
}

class ReflectiveFactoryTest : public KernelFixture {
protected:
    // This runs before each test, so the same types may be registered repeatedly in one process.
    // The exact list expected below leaves no room for duplicate entries.
    ReflectiveFactoryTest() { Register(); }
};

TEST_F(ReflectiveFactoryTest, PicksByNameOrFirstThatCanBeMade) {
    using Factory = ReflectiveFactory<IGreeter>;
    std::vector<std::string> names;
    for (const meta::TypeInfo* type : Factory::Implementors()) names.push_back(type->ShortName());
    // Canadian is listed although it was registered only with French as its base, so implementors
    // are found through registered bases too. ShortName drops the "test::" prefix.
    EXPECT_EQ(names, (std::vector<std::string>{"Abstract", "English", "French", "Canadian",
                                               "LiveGreeter"}));
    EXPECT_EQ(Factory::CreateProvider("French")->Hello(), "bonjour");
    EXPECT_EQ(Factory::CreateProvider("Canadian")->Hello(), "bonjour");
    EXPECT_EQ(Factory::CreateProvider("Abstract"), nullptr);  // named: no other class is tried
    EXPECT_EQ(Factory::CreateProvider("std::string"), nullptr);
    // With no name given, Abstract is passed over for lack of a default constructor and English,
    // next in order, is made.
    EXPECT_EQ(Factory::CreateProvider()->Hello(), "hello");
    EXPECT_EQ(Factory::FindProvider()->Hello(), "hello");
    // FindProvider made an English while no live greeter existed. Once this component is in the
    // scene, the same call returns it instead.
    eng::SceneObject::Create("live")->AddComponent<LiveGreeter>();
    EXPECT_EQ(Factory::FindProvider()->Hello(), "live");
}

TEST_F(ReflectiveFactoryTest, AFoundLiveProviderReadsEmptyOnceTheWorldFreesIt) {
    auto* live = eng::SceneObject::Create("live")->AddComponent<LiveGreeter>();
    const ServiceRef<IGreeter> found = ReflectiveFactory<IGreeter>::FindProvider();
    ASSERT_TRUE(found);
    // The owner is destroyed and a frame is run before the check. The reference then tests false,
    // so holders must test it again rather than keep the raw pointer.
    eng::SceneObject::Destroy(live->Owner());
    engine.RunFrames(1);
    EXPECT_FALSE(found);
}

TEST_F(ReflectiveFactoryTest, ParametersChooseTheConstructorByTheirTypes) {
    using Factory = ReflectiveFactory<IGreeter>;
    using Parameters = Factory::Parameters;
    // A local registry keeps these constructor registrations out of the global one. Canadian is
    // deliberately absent, so asking for it by type gives null here although the global registry
    // knows it.
    meta::Registry registry;
    registry.Type<IPoliteGreeter>("test::IPoliteGreeter").Implements<IGreeter>();
    registry.Type<English>("test::English").Implements<IGreeter>().Constructor<std::string>();
    registry.Type<French>("test::French")
        .Implements<IGreeter>()
        .Constructor<std::string>()
        .Constructor<std::string, int>();
    // This must be a std::string and not a literal: parameters are matched by their exact type,
    // and a literal would be stored as a character pointer.
    const std::string ann = "Ann";
    // Maps a null result to the text "null", so rows that expect failure can be compared in the
    // same way as the others.
    auto hello = [](const std::shared_ptr<IGreeter>& greeter) {
        return greeter ? greeter->Hello() : "null";
    };
    struct Case {
        const char* what;
        // The objects are made while the array is being initialised, so all the factory calls have
        // finished before the first comparison runs.
        std::shared_ptr<IGreeter> made;
        const char* expected;
    } cases[] = {
        {"the named class although the first would take the same",
         Factory::CreateProvider("French", {ann}, registry), "bonjour Ann"},
        {"two parameters", Factory::CreateProvider("French", {ann, 2}, registry), "bonjour Ann!!"},
        {"named class without that constructor, although another has it",
         Factory::CreateProvider("English", {ann, 2}, registry), "null"},
        {"no parameters take the default constructor",
         Factory::CreateProvider("English", {}, registry), "hello"},
        {"first that fits, skipping the interface",
         Factory::CreateProvider(Parameters{ann}, registry), "hello Ann"},
        {"first that fits two parameters", Factory::CreateProvider(Parameters{ann, 2}, registry),
         "bonjour Ann!!"},
        {"types must match exactly", Factory::CreateProvider(Parameters{ann, 2.0}, registry),
         "null"},
        {"an empty parameter fits nothing",
         Factory::CreateProvider(Parameters{std::any()}, registry), "null"},
        {"by type", Factory::CreateProvider(typeid(French), {ann}, registry), "bonjour Ann"},
        {"by type without that constructor",
         Factory::CreateProvider(typeid(English), {ann, 2}, registry), "null"},
        {"by type that is not registered", Factory::CreateProvider(typeid(Canadian), {}, registry),
         "null"},
    };
    for (const Case& c : cases) EXPECT_EQ(hello(c.made), c.expected) << c.what;
}

TEST_F(ReflectiveFactoryTest, EachRegistryHasItsOwnImplementors) {
    using Factory = ReflectiveFactory<IGreeter>;
    // The two registries hold different classes for the same interface. Identical requests must
    // give "hello" from one and "bonjour" from the other, which would fail if the implementor list
    // were cached per interface alone.
    meta::Registry first;
    first.Type<English>("test::English").Implements<IGreeter>();
    meta::Registry second;
    second.Type<French>("test::French").Implements<IGreeter>();
    EXPECT_EQ(Factory::CreateProvider({}, first)->Hello(), "hello");
    EXPECT_EQ(Factory::CreateProvider({}, second)->Hello(), "bonjour");
    ASSERT_EQ(Factory::Implementors(second).size(), 1u);
    EXPECT_EQ(Factory::Implementors(second)[0]->ShortName(), "French");
}

}  // namespace
}  // namespace kernel::test
