#pragma once
// Operations over the framework's dictionaries (Dictionary, DefaultingDictionary).
namespace foundation::DictionaryExtensions {

// Every entry of a whose key is not a key of b, in a's order; b's values play no part. The result
// is a new dictionary of a's kind that keeps what a carries besides its entries (its default).
template <class Map>
Map Minus(const Map& a, const Map& b) {
    Map result = a;
    result.Clear();
    for (const auto& [key, value] : a) {
        if (!b.ContainsKey(key)) result.Set(key, value);
    }
    return result;
}

}  // namespace foundation::DictionaryExtensions
