#pragma once
// Configuration lists with one entry per level hold level 1 first: a level past the end reads the
// last entry, one below 1 the first.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

// Null for an empty list.
// Owned by entries; valid while the list is unchanged.
template <class T>
const T* GLDLevelEntry(const std::vector<T>& entries, int32_t level) {
    if (entries.empty()) return nullptr;
    if (level < 1) return &entries.front();
    const auto index = static_cast<std::size_t>(level - 1);
    return index < entries.size() ? &entries[index] : &entries.back();
}

}  // namespace game
