#pragma once
// Immutable tuples of one to eight items with structural equality, ordering, hashing and a text
// form. The eight-item form holds seven items and a further tuple, `Rest`, so longer tuples nest;
// Tuple<>::Create of eight items makes one with a one-item rest.
//
// An item may be absent (an empty std::optional, a null pointer): absent items are equal to each
// other, order before present ones, hash as 0 and print as nothing. ITuple is the untyped face:
// comparing with a tuple of another shape through it is an std::invalid_argument ("other").
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "foundation/extensions/Hash.h"
#include "foundation/text/Format.h"

namespace foundation {

template <class... T>
class Tuple;

template <class T>
inline constexpr bool IsTuple = false;
template <class... T>
inline constexpr bool IsTuple<Tuple<T...>> = true;

// Item equality and hash: the items' own.
struct DefaultEqualityComparer {
    template <class T>
    bool Equals(const T& a, const T& b) const {
        return a == b;
    }
    template <class T>
    int32_t GetHashCode(const T& value) const {
        return HashOf(value);
    }
};

// Item order: the items' own, absent first (std::optional orders so itself).
struct DefaultOrderingComparer {
    template <class T>
    int Compare(const T& a, const T& b) const {
        return a < b ? -1 : b < a ? 1 : 0;
    }
};

class ITuple {
public:
    virtual ~ITuple() = default;
    // The items' text forms joined by ", ", without parentheses; a nested rest prints flat.
    virtual std::string ItemsText() const = 0;
    // "(" + ItemsText() + ")".
    virtual std::string ToString() const { return "(" + ItemsText() + ")"; }
    // False for null and for a tuple of another shape.
    virtual bool Equals(const ITuple* other) const = 0;
    // 1 for null; std::invalid_argument("other") for a tuple of another shape.
    virtual int CompareTo(const ITuple* other) const = 0;
};

namespace detail {

template <class T>
bool IsAbsent(const T& value) {
    if constexpr (PointerLike<T>) {
        return !value;
    } else {
        (void)value;
        return false;
    }
}

// c(x, y) = (x * 33) ^ y with 32-bit wrap-around.
constexpr int32_t CombineHash(int32_t x, int32_t y) {
    const auto ux = static_cast<uint32_t>(x);
    return static_cast<int32_t>(((ux << 5) + ux) ^ static_cast<uint32_t>(y));
}

// Up to four hashes, paired as ((h0, h1), (h2, h3)).
constexpr int32_t CombineFour(const int32_t* h, std::size_t n) {
    switch (n) {
        case 1:
            return h[0];
        case 2:
            return CombineHash(h[0], h[1]);
        case 3:
            return CombineHash(CombineHash(h[0], h[1]), h[2]);
        default:
            return CombineHash(CombineHash(h[0], h[1]), CombineHash(h[2], h[3]));
    }
}

}  // namespace detail

template <class... T>
class Tuple : public ITuple {
    static constexpr std::size_t N = sizeof...(T);
    static_assert(N >= 1 && N <= 8, "a tuple holds one to eight items");
    static_assert(N < 8 || IsTuple<std::tuple_element_t<N - 1, std::tuple<T...>>>,
                  "The last element of an eight element tuple must be a Tuple.");

public:
    explicit Tuple(T... items) : items_(std::move(items)...) {}

    const auto& Item1() const { return std::get<0>(items_); }
    const auto& Item2() const requires(N >= 2) { return std::get<1>(items_); }
    const auto& Item3() const requires(N >= 3) { return std::get<2>(items_); }
    const auto& Item4() const requires(N >= 4) { return std::get<3>(items_); }
    const auto& Item5() const requires(N >= 5) { return std::get<4>(items_); }
    const auto& Item6() const requires(N >= 6) { return std::get<5>(items_); }
    const auto& Item7() const requires(N >= 7) { return std::get<6>(items_); }
    const auto& Rest() const requires(N == 8) { return std::get<7>(items_); }

    template <class Comparer>
    bool Equals(const Tuple& other, const Comparer& comparer) const {
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return (comparer.Equals(std::get<I>(items_), std::get<I>(other.items_)) && ...);
        }
        (std::make_index_sequence<N>());
    }
    bool Equals(const ITuple* other) const override {
        const auto* same = dynamic_cast<const Tuple*>(other);
        return same && Equals(*same, DefaultEqualityComparer());
    }

    template <class Comparer>
    int CompareTo(const Tuple& other, const Comparer& comparer) const {
        int result = 0;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (void)(((result = comparer.Compare(std::get<I>(items_), std::get<I>(other.items_))) ==
                    0) &&
                   ...);
        }
        (std::make_index_sequence<N>());
        return result;
    }
    int CompareTo(const Tuple& other) const { return CompareTo(other, DefaultOrderingComparer()); }
    int CompareTo(const ITuple* other) const override {
        if (!other) return 1;
        const auto* same = dynamic_cast<const Tuple*>(other);
        if (!same) throw std::invalid_argument("other");
        return CompareTo(*same);
    }

    template <class Comparer>
    int32_t GetHashCode(const Comparer& comparer) const {
        const auto h = [&]<std::size_t... I>(std::index_sequence<I...>) {
            return std::array<int32_t, N>{comparer.GetHashCode(std::get<I>(items_))...};
        }
        (std::make_index_sequence<N>());
        if (N <= 4) return detail::CombineFour(h.data(), N);
        return detail::CombineHash(detail::CombineFour(h.data(), 4),
                                   detail::CombineFour(h.data() + 4, N - 4));
    }
    int32_t GetHashCode() const { return GetHashCode(DefaultEqualityComparer()); }

    std::string ItemsText() const override {
        std::string text;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            ((text += (I ? ", " : ""), text += ItemText<I>()), ...);
        }
        (std::make_index_sequence<N>());
        return text;
    }

    friend bool operator==(const Tuple& a, const Tuple& b) {
        return a.Equals(b, DefaultEqualityComparer());
    }
    friend bool operator<(const Tuple& a, const Tuple& b) { return a.CompareTo(b) < 0; }

private:
    // The rest of an eight-item tuple prints flat, as if its items were this tuple's own.
    template <std::size_t I>
    std::string ItemText() const {
        const auto& item = std::get<I>(items_);
        if constexpr (N == 8 && I == 7) {
            return item.ItemsText();
        } else {
            return detail::IsAbsent(item) ? std::string() : Format("{0}", item);
        }
    }

    std::tuple<T...> items_;
};

// The factory of tuples: Tuple<>::Create(1, "a"). Text literals are kept as std::string.
template <>
class Tuple<> {
    template <class T>
    using Item =
        std::conditional_t<std::is_convertible_v<T, const char*>, std::string, std::decay_t<T>>;

public:
    template <class... T>
    requires(sizeof...(T) >= 1 && sizeof...(T) <= 7) static Tuple<Item<T>...> Create(T&&... items) {
        return Tuple<Item<T>...>(Item<T>(std::forward<T>(items))...);
    }
    template <class T1, class T2, class T3, class T4, class T5, class T6, class T7, class T8>
    static auto Create(T1&& i1, T2&& i2, T3&& i3, T4&& i4, T5&& i5, T6&& i6, T7&& i7, T8&& i8) {
        using Rest = Tuple<Item<T8>>;
        return Tuple<Item<T1>, Item<T2>, Item<T3>, Item<T4>, Item<T5>, Item<T6>, Item<T7>, Rest>(
            Item<T1>(std::forward<T1>(i1)), Item<T2>(std::forward<T2>(i2)),
            Item<T3>(std::forward<T3>(i3)), Item<T4>(std::forward<T4>(i4)),
            Item<T5>(std::forward<T5>(i5)), Item<T6>(std::forward<T6>(i6)),
            Item<T7>(std::forward<T7>(i7)), Rest(Item<T8>(std::forward<T8>(i8))));
    }
};

}  // namespace foundation
