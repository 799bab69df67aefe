#pragma once
// The library's event parser building the document, with the depth limit and the error place of
// ParseJson: what ParseJson falls back on for text that the quick parser refuses, to say where
// and why it is wrong. Slower; the benchmarks compare it with the quick path.
#include <string_view>

#include "meta/JsonFwd.h"

namespace meta {

struct JsonSyntaxError;

namespace detail {
[[nodiscard]] bool ParseJsonByEvents(std::string_view text, Json& json, JsonSyntaxError& error);
}  // namespace detail

}  // namespace meta
