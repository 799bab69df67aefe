/*
 * Checks which values IsNumber accepts: directly, inside an optional and inside a std::any. Plain
 * values are judged by their static type, while an any is judged by the type it holds at run time.
 * A user-defined decimal type therefore needs two steps, a specialised constant for direct use and
 * a registration call before an any holding it counts.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/extensions/ObjectExtensions.h"

namespace {

struct Money {
    long long cents = 0;
};

}  // namespace

// The unnamed namespace is closed around this because a specialisation has to stand in a namespace
// that encloses the primary template. It also has to come before the first use with Money.
template <>
inline constexpr bool foundation::ObjectExtensions::IsDecimalType<Money> = true;

namespace {

using foundation::ObjectExtensions::IsNumber;

TEST(ObjectExtensions, TellsNumbersFromOtherValues) {
    EXPECT_TRUE(IsNumber(3));
    EXPECT_TRUE(IsNumber(3.5));
    EXPECT_TRUE(IsNumber(3.5f));
    EXPECT_TRUE(IsNumber(uint64_t{7}));
    EXPECT_TRUE(IsNumber(int8_t{1}));
    EXPECT_TRUE(IsNumber(uint16_t{1}));
    EXPECT_TRUE(IsNumber(std::optional<int>(2)));
    EXPECT_TRUE(IsNumber(1.0L));

    // bool and char are integral types in C++, yet they do not count as numbers here.
    EXPECT_FALSE(IsNumber(true));
    EXPECT_FALSE(IsNumber('c'));
    EXPECT_FALSE(IsNumber(std::string("3")));
    EXPECT_FALSE(IsNumber("3"));
    EXPECT_FALSE(IsNumber(static_cast<void*>(nullptr)));  // pointer-sized handles are no numbers
    EXPECT_FALSE(IsNumber(nullptr));
    // An empty optional is no number, although its type could hold one.
    EXPECT_FALSE(IsNumber(std::optional<int>()));
    EXPECT_FALSE(IsNumber(std::optional<bool>(true)));

    for (const auto& [value, number] : {std::pair<std::any, bool>{std::any(3), true},
                                        {std::any(2.5f), true},
                                        {std::any(uint64_t{1}), true},
                                        {std::any(true), false},
                                        {std::any('x'), false},
                                        {std::any(std::string("1")), false},
                                        {std::any(), false}}) {
        EXPECT_EQ(IsNumber(value), number) << value.type().name();
    }
}

TEST(ObjectExtensions, ADecimalTypeIsANumberAlsoInsideAnAny) {
    struct Plain {};
    EXPECT_TRUE(IsNumber(Money{}));
    EXPECT_TRUE(IsNumber(std::optional<Money>(Money{})));
    EXPECT_FALSE(IsNumber(Plain{}));
    EXPECT_FALSE(IsNumber(std::any(Money{})));  // not named yet
    // An any hides its type from the compiler, so the constant above cannot help and the type is
    // made known at run time. The order matters: the check before this call has to see the
    // unregistered state.
    EXPECT_TRUE(foundation::ObjectExtensions::RegisterDecimalType<Money>());
    EXPECT_TRUE(IsNumber(std::any(Money{})));
    EXPECT_FALSE(IsNumber(std::any(Plain{})));
}

TEST(ObjectExtensions, PointersAreNoNumbers) {
    // Only the address is used. Pointing at an int does not make the pointer a number, directly or
    // inside an any.
    int target = 0;
    EXPECT_FALSE(IsNumber(&target));
    EXPECT_FALSE(IsNumber(std::any(&target)));
    EXPECT_FALSE(IsNumber(std::any(static_cast<void*>(&target))));
    EXPECT_FALSE(IsNumber(std::any(nullptr)));
}

}  // namespace
