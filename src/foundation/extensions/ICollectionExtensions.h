#pragma once
// Operations over collections (sequences with a count): projection, filtering by type, element
// copies and the bracketed list text that record log lines use.
#include <memory>
#include <ranges>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/extensions/TextForm.h"

namespace foundation::ICollectionExtensions {

// One result per element, in order; nothing is filtered.
template <std::ranges::input_range C, class F>
auto Select(const C& collection, F&& function) {
    using R = std::decay_t<std::invoke_result_t<F&, std::ranges::range_reference_t<const C>>>;
    std::vector<R> results;
    if constexpr (std::ranges::sized_range<const C>) results.reserve(std::ranges::size(collection));
    for (const auto& element : collection) results.push_back(function(element));
    return results;
}

// The elements that are an R (or derive from it), in order, as R pointers of the collection's
// kind: raw pointers give R*, shared pointers give shared_ptr<R>. Null elements are no R.
template <class R, std::ranges::input_range C>
auto OfType(const C& collection) {
    using E = std::ranges::range_value_t<const C>;
    if constexpr (std::is_pointer_v<E>) {
        std::vector<R*> found;
        for (const E element : collection) {
            if (auto* r = dynamic_cast<R*>(element)) found.push_back(r);
        }
        return found;
    } else {
        std::vector<std::shared_ptr<R>> found;
        for (const E& element : collection) {
            if (auto r = std::dynamic_pointer_cast<R>(element)) found.push_back(std::move(r));
        }
        return found;
    }
}

namespace detail {
template <class T>
concept HasClone = requires(const T& t) {
    t.Clone();
};

template <class T>
auto CopyOf(const T& element) {
    if constexpr (HasClone<T>) {
        return element.Clone();
    } else if constexpr (PointerLike<T>) {
        if (!element) throw std::invalid_argument("a missing element cannot be copied");
        return CopyOf(*element);
    } else {
        return T(element);
    }
}
}  // namespace detail

// Every element's own copy, in order: Clone() where the element (or its pointee) has one,
// otherwise its copy constructor. A missing element is an invalid argument.
template <std::ranges::input_range C>
auto Clone(const C& collection) {
    return Select(collection, [](const auto& element) { return detail::CopyOf(element); });
}

// "[a,b]" for the elements a and b, "[]" for none; elements print unquoted in their own text form.
template <std::ranges::input_range C>
std::string ArrayString(const C& collection) {
    return foundation::detail::BracketedText(collection);
}

// The one operation that accepts a missing collection: it prints as "null".
template <std::ranges::input_range C>
std::string ArrayString(const C* collection) {
    return collection ? ArrayString(*collection) : "null";
}

}  // namespace foundation::ICollectionExtensions
