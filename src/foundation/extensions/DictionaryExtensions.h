#pragma once
// Operations over dictionaries.
namespace foundation::DictionaryExtensions {

// Every entry of a whose key is not a key of b, in a's order; b's values play no part. The result
// is of a's kind and keeps what a carries besides its entries (such as a default value).
template <class Map>
Map Minus(const Map& a, const Map& b) {
    Map result = a;
    result.clear();
    for (const auto& [key, value] : a) {
        if (!b.contains(key)) result.emplace(key, value);
    }
    return result;
}

}  // namespace foundation::DictionaryExtensions
