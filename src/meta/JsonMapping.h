#pragma once
// A type's JSON mapping with the type erased, for templates in headers that read and write
// records: the header names the mapping, and the work is done in source files. The mapping of a
// type is defined in meta/Json.h, so a source file that includes it instantiates the mapping of
// the types that the templates it uses are given; a source file that owns such a type (its
// model's, or its layer's registration) instantiates it for the files that do not:
//   template struct meta::JsonMappingOf<SettingsStateData>;
// A type used without either fails to link.
#include <string>
#include <string_view>
#include <utility>

#include "meta/JsonTraits.h"
#include "meta/JsonValue.h"

namespace meta {

namespace detail {
class FieldReader;
class FieldWriter;
}  // namespace detail

// A record: it lists its fields once (see meta/Json.h).
template <class T>
concept HasFields = requires(T& t, detail::FieldReader& reader, detail::FieldWriter& writer) {
    t.Fields(reader);
    t.Fields(writer);
};

struct JsonMapping {
    // As meta::ReadJson and meta::WriteJson, on a value of the mapped type.
    void (*read)(const Json& json, void* value, ReadContext& context);
    Json (*write)(const void* value);
};

template <class T>
struct JsonMappingOf {
    static const JsonMapping& Get();
};

// The JSON text of a value, as meta::ToJsonText.
std::string WriteJsonText(const JsonMapping& mapping, const void* value);
// Reads the text into the value; true when it parsed and read without an error, which otherwise
// goes to `error` (as meta::FromJsonText). The value may be partly read when it fails.
[[nodiscard]] bool ReadJsonText(std::string_view text, const JsonMapping& mapping, void* value,
                                std::string* error);
// The same for text that must hold a JSON object; no error text.
[[nodiscard]] bool ReadJsonObjectText(std::string_view text, const JsonMapping& mapping,
                                      void* value);
JsonValue WriteJsonValue(const JsonMapping& mapping, const void* value);

template <class T>
std::string WriteJsonText(const T& value) {
    return WriteJsonText(JsonMappingOf<T>::Get(), &value);
}

// All or nothing, as meta::FromJsonText: the value changes only when the whole read succeeds.
template <class T>
[[nodiscard]] bool ReadJsonText(std::string_view text, T& value, std::string* error = nullptr) {
    T result = value;
    if (!ReadJsonText(text, JsonMappingOf<T>::Get(), &result, error)) return false;
    value = std::move(result);
    return true;
}

template <class T>
JsonValue WriteJsonValue(const T& value) {
    return WriteJsonValue(JsonMappingOf<T>::Get(), &value);
}

}  // namespace meta
