#pragma once
// Operations over indexable lists: removal from the end, a random element from the engine's
// shared generator (so seeded runs repeat), and a shuffled copy.
#include <cstddef>
#include <stdexcept>

#include "engine/Random.h"
#include "foundation/extensions/ListUtils.h"

namespace foundation::IListExtensions {

// Tests positions from the last down to the first, so the predicate sees every element once and a
// removal never shifts an element still to be tested.
template <class L, class P>
void RemoveAll(L& list, P&& predicate) {
    for (std::size_t i = list.size(); i-- > 0;) {
        if (predicate(list[i])) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

template <class L>
decltype(auto) GetRandomItem(L& list) {
    if (list.empty()) throw std::out_of_range("no random item of an empty list");
    return list[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(list.size())))];
}

// A shuffled copy; the given list is unchanged.
template <class L>
L Shuffle(const L& list) {
    L copy = list;
    ListUtils::Shuffle(copy);
    return copy;
}

}  // namespace foundation::IListExtensions
