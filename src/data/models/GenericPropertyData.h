#pragma once
// A named, typed value kept as text in lists inside records (settings, economy configs, teams).
// A plain value: copying it copies all three fields.
#include <cstdint>
#include <string>

namespace data {

enum class PropertyType : int32_t {
    Bool = 0,
    Float = 1,
    Image = 2,
    Int = 3,
    Prefab = 4,
    String = 5
};

// The enumerator's name, e.g. "Bool"; the number for a value without one.
std::string PropertyTypeName(PropertyType type);

struct GenericPropertyData {
    std::string id;
    PropertyType type = PropertyType::Bool;
    std::string value;

    GenericPropertyData() = default;
    GenericPropertyData(std::string id, PropertyType type, std::string value)
        : id(std::move(id)), type(type), value(std::move(value)) {}

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("type", type);
        v("value", value);
    }

    // "[GenericPropertyData: Id=..., Type=Bool, Value=...]"
    std::string ToString() const;
};

}  // namespace data
