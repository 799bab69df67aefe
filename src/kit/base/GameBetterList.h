#pragma once
// A growable list whose backing array is reused: Clear only resets the count, so a list filled
// again and again allocates only when it grows (to twice its length, at least 32). Indexing
// reaches the backing array directly, so slots between `size` and the array's length give stale
// or empty values; a position past the array is a caller's bug and asserts.
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "foundation/log/Debugger.h"

namespace kit {

template <class T>
class GameBetterList {
public:
    std::size_t size = 0;
    std::vector<T> buffer;  // its length is the list's capacity

    void Add(T item) {
        if (size == buffer.size()) AllocateMore();
        buffer[size++] = std::move(item);
    }
    void Clear() { size = 0; }
    T& operator[](std::size_t i) {
        CheckPosition(i);
        return buffer[i];
    }
    const T& operator[](std::size_t i) const {
        CheckPosition(i);
        return buffer[i];
    }

private:
    void AllocateMore() { buffer.resize(std::max<std::size_t>(32, buffer.size() * 2)); }
    void CheckPosition(std::size_t i) const {
        if (i < buffer.size()) return;  // the text is made only for the failure
        foundation::Debugger::Assert(false, "GameBetterList: position " + std::to_string(i) +
                                                " is past the buffer of " +
                                                std::to_string(buffer.size()));
    }
};

}  // namespace kit
