#pragma once
// A growable list whose backing array is reused: Clear only resets the count, so a list filled
// again and again allocates only when it grows (to twice its length, at least 32). Indexing
// reaches the backing array directly; callers stay below `size`.
#include <cstddef>
#include <utility>
#include <vector>

namespace kit {

template <class T>
class GameBetterList {
public:
    std::size_t size = 0;

    void Add(T item) {
        if (size == buffer_.size()) buffer_.resize(std::max<std::size_t>(32, buffer_.size() * 2));
        buffer_[size++] = std::move(item);
    }
    void Clear() { size = 0; }
    T& operator[](std::size_t i) { return buffer_[i]; }
    const T& operator[](std::size_t i) const { return buffer_[i]; }
    [[nodiscard]] std::size_t Capacity() const { return buffer_.size(); }

private:
    std::vector<T> buffer_;
};

}  // namespace kit
