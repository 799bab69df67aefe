#pragma once
// A record of two texts, as editors fill arrays of pairs (a scene-name mapping, for instance).
#include <cstdint>
#include <string>

namespace foundation {

struct StringPair {
    std::string First;
    std::string Second;

    StringPair() = default;
    StringPair(std::string first, std::string second)
        : First(std::move(first)), Second(std::move(second)) {}

    template <class V>
    void Fields(V& v) {
        v("First", First);
        v("Second", Second);
    }

    // The hash of First exclusive-or the hash of Second.
    int32_t GetHashCode() const;
    friend bool operator==(const StringPair&, const StringPair&) = default;
};

}  // namespace foundation
