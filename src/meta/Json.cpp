#include "meta/Json.h"

#include <algorithm>
#include <charconv>

namespace meta {

namespace detail {

double WidenFloat(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double wide = 0;
    std::from_chars(text, end, wide);
    return wide;
}

bool KeyFromText(const std::string& text, std::int64_t& key) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, key);
    return ec == std::errc() && ptr == end;
}

FieldReader::FieldReader(const Json& object, ReadContext& context)
    : object_(object), context_(context) {}

void FieldReader::ReportUnknownKeys() {
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        const std::string& key = it.key();
        if (std::find(names_.begin(), names_.end(), key) != names_.end()) continue;
        ReadContext::Segment segment(context_, key);
        context_.Error("unknown field");
    }
}

}  // namespace detail

std::string DumpJson(const Json& json) {
    // Invalid UTF-8 in a text value must not turn a save into an exception.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool ParseJson(std::string_view text, Json& json, std::string* error) {
    try {
        json = Json::parse(text.begin(), text.end());
        return true;
    } catch (const Json::parse_error& e) {
        if (error) *error = std::string("not valid JSON: ") + e.what();
        json = nullptr;
        return false;
    }
}

}  // namespace meta
