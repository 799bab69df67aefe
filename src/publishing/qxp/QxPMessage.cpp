/*
 * Parses callback text once into an object, then reads single fields with a strict kind check and
 * no conversion.
 */
#include "publishing/qxp/QxPMessage.h"

#include "meta/Json.h"

namespace publishing {

std::optional<nlohmann::json> ParseMessageObject(const std::string& text) {
    // Through the nesting-capped parser: whatever walks the message later stays within the stack.
    meta::Json parsed;
    if (!meta::ParseJson(text, parsed) || !parsed.is_object()) return std::nullopt;
    // Parentheses matter: with braces nlohmann may wrap the object in a one-element array.
    return nlohmann::json(parsed);
}

std::optional<bool> BoolField(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_boolean()) return std::nullopt;
    return found->get<bool>();
}

std::optional<std::string> TextField(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

// Only numbers written as integers count: 5 is read, while 5.0 (held as a float) and "5" give
// nothing.
std::optional<int64_t> IntField(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer()) return std::nullopt;
    return found->get<int64_t>();
}

}  // namespace publishing
