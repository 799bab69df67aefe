#include "meta/JsonMapping.h"

#include "meta/Json.h"

namespace meta {

std::string WriteJsonText(const JsonMapping& mapping, const void* value) {
    return DumpJson(mapping.write(value));
}

bool ReadJsonText(std::string_view text, const JsonMapping& mapping, void* value,
                  std::string* error) {
    Json json;
    if (!ParseJson(text, json, error)) return false;
    ReadContext context;
    mapping.read(json, value, context);
    if (!context.Failed()) return true;
    if (error) *error = context.FirstErrorText();
    return false;
}

bool ReadJsonObjectText(std::string_view text, const JsonMapping& mapping, void* value) {
    Json json;
    if (!ParseJson(text, json) || !json.is_object()) return false;
    ReadContext context;
    mapping.read(json, value, context);
    return !context.Failed();
}

JsonValue WriteJsonValue(const JsonMapping& mapping, const void* value) {
    return JsonValue(mapping.write(value));
}

}  // namespace meta
