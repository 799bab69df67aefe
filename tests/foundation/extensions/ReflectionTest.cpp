/*
 * Checks finding and creating registered types by their simple name across modules, where a type's
 * module is its outermost namespace. The types reuse the names Gear and Bolt with different bases
 * and constructors, so each lookup has to choose by registration order, by base or by whether the
 * type can be built. The fixture fills a registry of its own, which is passed to each lookup.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/extensions/ReflectionUtils.h"
#include "meta/TypeBuilder.h"

// Three modules, registered in the order alpha, beta, delta.
namespace alpha {
struct IPart {
    virtual ~IPart() = default;
    virtual std::string Origin() const = 0;
};
struct Gear : IPart {
    std::string Origin() const override { return "alpha"; }
};
// The int constructor takes away the default one, so this type can be registered and found but not
// built without arguments.
struct Bolt {
    explicit Bolt(int) {}
};
namespace inner {
// Shares its simple name with alpha::Gear and belongs to the same module, so a name search must
// leave it out in favour of the earlier one.
struct Gear : IPart {
    std::string Origin() const override { return "alpha::inner"; }
};
}  // namespace inner
}  // namespace alpha

namespace beta {
struct Bolt {
    std::string origin = "beta";
};
// Has the right name but no IPart base, which is what tells the plain search from the one with a
// base.
struct Gear {};
}  // namespace beta

namespace delta {
struct Gear : alpha::IPart {
    std::string Origin() const override { return "delta"; }
};
struct Spring {
    explicit Spring(int) {}
};
}  // namespace delta

namespace {

using namespace foundation;

class ReflectionUtilsTest : public ::testing::Test {
protected:
    // The registration order is part of what is tested, because results follow it. GoogleTest
    // builds a new fixture for each test, so no registration carries over.
    ReflectionUtilsTest() {
        registry.Type<alpha::IPart>();
        registry.Type<alpha::Bolt>();
        registry.Type<alpha::Gear>().Implements<alpha::IPart>();
        registry.Type<beta::Bolt>();
        // Comes after a beta type on purpose: alpha's types are not adjacent, yet this one must
        // still count as alpha's second Gear.
        registry.Type<alpha::inner::Gear>().Implements<alpha::IPart>();
        registry.Type<beta::Gear>();
        registry.Type<delta::Gear>().Implements<alpha::IPart>();
        registry.Type<delta::Spring>();
    }
    // Turns type pointers into full names, so a failed comparison prints readable text instead of
    // addresses.
    static std::vector<std::string> Names(const std::vector<const meta::TypeInfo*>& types) {
        std::vector<std::string> names;
        for (const auto* type : types) names.push_back(type->FullName());
        return names;
    }
    meta::Registry registry;
};

TEST_F(ReflectionUtilsTest, FindTypesGivesEachModulesFirstTypeOfTheName) {
    EXPECT_EQ(Names(ReflectionUtils::FindTypes("Gear", registry)),
              (std::vector<std::string>{"alpha::Gear", "beta::Gear", "delta::Gear"}));
    // Only types that derive from the base count, and the base itself never does.
    EXPECT_EQ(Names(ReflectionUtils::FindTypes<alpha::IPart>("Gear", registry)),
              (std::vector<std::string>{"alpha::Gear", "delta::Gear"}));
    EXPECT_TRUE(ReflectionUtils::FindTypes<alpha::IPart>("IPart", registry).empty());
    EXPECT_TRUE(ReflectionUtils::FindTypes("Nothing", registry).empty());
    EXPECT_EQ(ReflectionUtils::ModuleOf(*registry.Find<alpha::inner::Gear>()), "alpha");
}

TEST_F(ReflectionUtilsTest, CreateBuildsTheFirstBuildableTypeOfTheName) {
    // alpha's Bolt needs an argument, so beta's is made.
    const auto bolt =
        std::static_pointer_cast<beta::Bolt>(ReflectionUtils::Create("Bolt", registry));
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->origin, "beta");

    // With a base given, the result comes back as that type, so the virtual call shows which Gear
    // was built.
    const auto part = ReflectionUtils::Create<alpha::IPart>("Gear", registry);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->Origin(), "alpha");

    // Spring is registered, but its only constructor needs an int. With no other Spring to try,
    // the result is null, just as for an unknown name.
    EXPECT_EQ(ReflectionUtils::Create("Spring", registry), nullptr);
    EXPECT_EQ(ReflectionUtils::Create("Nothing", registry), nullptr);
    // A name from data cannot make a type that is not of the asked kind.
    EXPECT_EQ(ReflectionUtils::Create<alpha::IPart>("Bolt", registry), nullptr);
}

}  // namespace
