#pragma once
// The JSON value type by name only, for headers that pass it by reference or declare functions
// that return it; meta/Json.h has the mappings and the full library.
#include <nlohmann/json_fwd.hpp>

namespace meta {

// Object keys keep their insertion order, so written records list fields in declaration order.
using Json = nlohmann::ordered_json;

}  // namespace meta
