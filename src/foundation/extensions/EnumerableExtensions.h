#pragma once
// Operations over sequences (anything that can be enumerated once, in order): folds, searches,
// sums and maxima with fixed answers for empty sequences, a stable combined hash, and distinct
// selection by key. Sums wrap around at 32 bits rather than overflow.
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <ranges>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "foundation/DefaultingDictionary.h"
#include "foundation/extensions/Hash.h"

namespace foundation::EnumerableExtensions {

template <std::ranges::input_range S, class F>
void ForEach(S&& sequence, F&& action) {
    for (auto&& element : sequence) action(element);
}

// acc = function(acc, element) over the elements in order, starting from the seed.
template <std::ranges::input_range S, class A, class F>
A Aggregate(S&& sequence, A seed, F&& function) {
    for (auto&& element : sequence) seed = function(std::move(seed), element);
    return seed;
}

// h = h * 31 + hash(element) from h = 0, in signed 32-bit arithmetic with wrap-around; a null
// element adds 0. The integers 1, 2, 3 give 1026.
template <std::ranges::input_range S>
int32_t CalculateHash(S&& sequence) {
    uint32_t h = 0;
    for (const auto& element : sequence) h = h * 31u + static_cast<uint32_t>(HashOf(element));
    return static_cast<int32_t>(h);
}

// The position of the first element for which the predicate holds, -1 when none; enumeration
// stops at the match.
template <std::ranges::input_range S, class P>
int FirstIndex(S&& sequence, P&& predicate) {
    int index = 0;
    for (auto&& element : sequence) {
        if (predicate(element)) return index;
        ++index;
    }
    return -1;
}

// For every distinct key, the first element that has it, in the order the keys first occur.
template <std::ranges::input_range S, class K>
auto SelectDistinct(S&& sequence, K&& key) {
    using T = std::ranges::range_value_t<S>;
    using Key = std::decay_t<std::invoke_result_t<K&, const T&>>;
    std::vector<T> kept;
    std::unordered_set<Key> seen;
    for (auto&& element : sequence) {
        if (seen.insert(key(std::as_const(element))).second) kept.push_back(element);
    }
    return kept;
}

// dictionary[key(element)] = value(element) for every element in order; a later element with the
// same key replaces the earlier value in its place. Missing keys read as defaultValue.
template <std::ranges::input_range S, class K, class F,
          class V = std::decay_t<std::invoke_result_t<F&, const std::ranges::range_value_t<S>&>>>
requires std::invocable < F&, const std::ranges::range_value_t<S>
& > auto ToDefaultingDictionary(S&& sequence, K&& key, F&& value,
                                std::type_identity_t<V> defaultValue = V()) {
    using T = std::ranges::range_value_t<S>;
    using Key = std::decay_t<std::invoke_result_t<K&, const T&>>;
    DefaultingDictionary<Key, V> dictionary(std::move(defaultValue));
    for (auto&& element : sequence)
        dictionary.SetItem(key(std::as_const(element)), value(std::as_const(element)));
    return dictionary;
}

// The same with the elements themselves as the values.
template <std::ranges::input_range S, class K, class T = std::ranges::range_value_t<S>>
auto ToDefaultingDictionary(S&& sequence, K&& key, std::type_identity_t<T> defaultValue = T()) {
    return ToDefaultingDictionary(
        sequence, key, [](const T& element) { return element; }, std::move(defaultValue));
}

template <std::ranges::input_range S, class F>
int32_t Sum(S&& sequence, F&& value) {
    uint32_t sum = 0;
    for (auto&& element : sequence)
        sum += static_cast<uint32_t>(static_cast<int32_t>(value(element)));
    return static_cast<int32_t>(sum);
}

template <std::ranges::input_range S>
requires std::integral<std::ranges::range_value_t<S>> int32_t Sum(S&& sequence) {
    return Sum(sequence, [](auto v) { return v; });
}

// The largest value; the smallest 32-bit integer for an empty sequence.
template <std::ranges::input_range S, class F>
int32_t Max(S&& sequence, F&& value) {
    int32_t max = std::numeric_limits<int32_t>::min();
    for (auto&& element : sequence) {
        const auto v = static_cast<int32_t>(value(element));
        if (v > max) max = v;
    }
    return max;
}

template <std::ranges::input_range S>
requires std::integral<std::ranges::range_value_t<S>> int32_t Max(S&& sequence) {
    return Max(sequence, [](auto v) { return v; });
}

// The largest value; the most negative finite double (not minus infinity) for an empty sequence.
template <std::ranges::input_range S>
requires std::floating_point<std::ranges::range_value_t<S>>
double Max(S&& sequence) {
    double max = std::numeric_limits<double>::lowest();
    for (const double v : sequence) {
        if (v > max) max = v;
    }
    return max;
}

}  // namespace foundation::EnumerableExtensions
