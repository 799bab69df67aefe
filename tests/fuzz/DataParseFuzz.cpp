// Feeds arbitrary bytes to DataElement::Parse. Besides crashes and sanitizer reports it stops on:
// - a verdict (accepted or refused) that differs from nlohmann-json's, unless the refusal is one
//   of the model's own limits (nesting depth, number range, no document);
// - a parsed object or array whose text form is not the input text;
// - written text that does not read back to the same written text, or whose values differ from
//   what nlohmann-json reads from the input (after dropping nulls inside arrays, which the model
//   does not keep).
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "foundation/json/DataElement.h"
#include "foundation/json/DataErrors.h"

namespace {

using Json = nlohmann::ordered_json;

bool IsOwnLimit(std::string_view message) {
    return message.find("nesting deeper than") != std::string_view::npos ||
           message.find("number out of range") != std::string_view::npos ||
           message.find("no document") != std::string_view::npos;
}

void DropArrayNulls(Json& value) {
    if (value.is_array()) {
        Json kept = Json::array();
        for (auto& item : value) {
            if (item.is_null()) continue;
            DropArrayNulls(item);
            kept.push_back(std::move(item));
        }
        value = std::move(kept);
    } else if (value.is_object()) {
        for (auto& [key, member] : value.items()) DropArrayNulls(member);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    // nlohmann-json takes a NUL byte for the end of the text; in JSON it is never valid raw.
    const bool reference =
        text.find('\0') == std::string_view::npos && Json::accept(text.begin(), text.end());
    foundation::json::DataElementPtr doc;
    try {
        doc = foundation::json::DataElement::Parse(text);
    } catch (const foundation::json::JsonParseError& error) {
        if (reference && !IsOwnLimit(error.what())) std::abort();
        return 0;
    }
    if (!reference) std::abort();

    const auto type = doc->DataType();
    if ((type == foundation::json::DataType::Object || type == foundation::json::DataType::Array) &&
        doc->ToString() != text) {
        std::abort();
    }
    std::string once;
    doc->Save(once);
    std::string twice;
    foundation::json::DataElement::Parse(once)->Save(twice);
    if (once != twice) std::abort();

    Json expected = Json::parse(text.begin(), text.end());
    DropArrayNulls(expected);
    if (Json::parse(once) != expected) std::abort();
    return 0;
}
