#pragma once
// Reading the JSON objects that native callbacks carry. Text that is not a JSON object, or a key
// that is missing or of another kind, gives nothing: the caller logs and drops the message. Text
// nested deeper than the rest of the tree parses (meta::kMaxJsonDepth) is not a JSON object here.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace publishing {

// The object, or nothing when the text is not a JSON object.
std::optional<nlohmann::json> ParseMessageObject(const std::string& text);
std::optional<bool> BoolField(const nlohmann::json& object, const char* key);
std::optional<std::string> TextField(const nlohmann::json& object, const char* key);
std::optional<int64_t> IntField(const nlohmann::json& object, const char* key);

}  // namespace publishing
