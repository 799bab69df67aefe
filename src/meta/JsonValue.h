#pragma once
// A JSON value held as a record's field, boxed so that the record's header does not bring in the
// JSON library: it copies, compares and maps to JSON as the value itself (null included, so a
// field of null reads and writes null). A new or moved-from box holds null.
#include <memory>

#include "meta/JsonTraits.h"

namespace meta {

class JsonValue {
public:
    JsonValue();
    // Implicit, so that a field is set from a value as it was before it was boxed.
    JsonValue(const Json& json);
    JsonValue(Json&& json);
    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(const JsonValue& other);
    JsonValue& operator=(JsonValue&& other) noexcept;
    ~JsonValue();

    // The value; null when none was set.
    const Json& Get() const;
    Json& Get();

    bool operator==(const JsonValue& other) const;

private:
    std::unique_ptr<Json> json_;  // null: the JSON null, so that an empty box allocates nothing
};

template <>
struct JsonTraits<JsonValue> {
    static constexpr bool kReadsNull = true;
    static void Read(const Json& json, JsonValue& value, ReadContext& context);
    static Json Write(const JsonValue& value);
};

}  // namespace meta
