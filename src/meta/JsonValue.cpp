#include "meta/JsonValue.h"

#include "meta/Json.h"

namespace meta {

namespace {
const Json& Null() {
    static const Json null;
    return null;
}
}  // namespace

JsonValue::JsonValue() = default;
JsonValue::JsonValue(const Json& json) : json_(std::make_unique<Json>(json)) {}
JsonValue::JsonValue(Json&& json) : json_(std::make_unique<Json>(std::move(json))) {}
JsonValue::JsonValue(const JsonValue& other)
    : json_(other.json_ ? std::make_unique<Json>(*other.json_) : nullptr) {}
JsonValue::JsonValue(JsonValue&& other) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue& other) {
    if (this != &other) json_ = other.json_ ? std::make_unique<Json>(*other.json_) : nullptr;
    return *this;
}
JsonValue& JsonValue::operator=(JsonValue&& other) noexcept = default;
JsonValue::~JsonValue() = default;

const Json& JsonValue::Get() const { return json_ ? *json_ : Null(); }

Json& JsonValue::Get() {
    if (!json_) json_ = std::make_unique<Json>();
    return *json_;
}

bool JsonValue::operator==(const JsonValue& other) const { return Get() == other.Get(); }

void JsonTraits<JsonValue>::Read(const Json& json, JsonValue& value, ReadContext&) { value = json; }

Json JsonTraits<JsonValue>::Write(const JsonValue& value) { return value.Get(); }

}  // namespace meta
