#include "kernel/services/ReflectiveFactory.h"

#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "kernel/KernelFixture.h"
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
    std::string Hello() const override { return "hello"; }
};
class French : public IGreeter {
public:
    std::string Hello() const override { return "bonjour"; }
};
// Implements the interface through a registered base.
class Canadian : public French {};
// Registered with the interface but cannot be made.
class Abstract : public IGreeter {
public:
    Abstract(int) {}
    std::string Hello() const override { return ""; }
};
class LiveGreeter : public eng::Behaviour, public IGreeter {
public:
    std::string Hello() const override { return "live"; }
};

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
    ReflectiveFactoryTest() { Register(); }
};

TEST_F(ReflectiveFactoryTest, PicksByNameOrFirstThatCanBeMade) {
    using Factory = ReflectiveFactory<IGreeter>;
    std::vector<std::string> names;
    for (const meta::TypeInfo* type : Factory::Implementors()) names.push_back(type->ShortName());
    EXPECT_EQ(names, (std::vector<std::string>{"Abstract", "English", "French", "Canadian", "LiveGreeter"}));
    EXPECT_EQ(Factory::CreateProvider("French")->Hello(), "bonjour");
    EXPECT_EQ(Factory::CreateProvider("Canadian")->Hello(), "bonjour");
    EXPECT_EQ(Factory::CreateProvider("Abstract"), nullptr);  // named: no other class is tried
    EXPECT_EQ(Factory::CreateProvider("std::string"), nullptr);
    EXPECT_EQ(Factory::CreateProvider()->Hello(), "hello");
    EXPECT_EQ(Factory::FindProvider()->Hello(), "hello");
    eng::SceneObject::Create("live")->AddComponent<LiveGreeter>();
    EXPECT_EQ(Factory::FindProvider()->Hello(), "live");
}

}  // namespace
}  // namespace kernel::test
