#pragma once
// The rules documents hold scores, points, votes, levels and star counts, all far inside
// ±kGLDValueLimit. The arithmetic on them runs in 64 bits and saturates to the result's type, so
// a value beyond that (a content slip) gives extreme but defined results; the document that holds
// one is warned about when it is loaded.
#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/text/Format.h"

namespace game {

inline constexpr int64_t kGLDValueLimit = 1'000'000;

// The result as a 32-bit number, held at the bounds.
constexpr int32_t GLDSaturate(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// A real result rounded to the nearest whole number (halves to the even neighbour) as a 32-bit
// number, held at the bounds; 0 for a result that is no number.
int32_t GLDSaturateRound(double value);

namespace detail {
// Walks a record's fields, nested records and lists included, for the first number beyond the
// limit; other kinds of field are left alone.
class GLDRangeVisitor {
public:
    template <class F>
    void operator()(std::string_view name, F& field) {
        if (found.empty()) Visit(name, field);
    }

    std::string found;  // "Name value" of the first number beyond the limit

private:
    template <class F>
    void Visit(std::string_view name, F& field) {
        if constexpr (std::same_as<F, int32_t> || std::same_as<F, float>) {
            if (!(std::abs(static_cast<double>(field)) <= static_cast<double>(kGLDValueLimit)))
                found = foundation::Format("{0} {1}", name, field);
        } else if constexpr (requires { field.Fields(*this); }) {
            field.Fields(*this);
        } else if constexpr (!std::same_as<F, std::string> && requires { field.begin(); }) {
            for (auto& element : field) {
                if (found.empty()) Visit(name, element);
            }
        }
    }
};
}  // namespace detail

// "Name value" of the record's first number beyond the limit; empty when all are in range.
template <class T>
std::string GLDValueOutOfRange(T& record) {
    detail::GLDRangeVisitor visitor;
    record.Fields(visitor);
    return visitor.found;
}

}  // namespace game
