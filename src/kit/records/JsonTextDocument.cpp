/*
 * Parses the owner's text once and hands out the same mutable document until Reset; while it is
 * held, the text argument is ignored.
 */
#include "kit/records/JsonTextDocument.h"

#include "engine/Console.h"
#include "meta/Json.h"

namespace kit {

JsonTextDocument::JsonTextDocument(std::string owner)
    : owner_(std::move(owner)), document_(std::make_unique<meta::Json>()) {}

JsonTextDocument::~JsonTextDocument() = default;

meta::Json& JsonTextDocument::Of(const std::string& text) {
    meta::Json& document = *document_;
    if (parsed_) return document;
    // Set before parsing, so unusable text is parsed and warned about once, not on every call.
    parsed_ = true;
    document = meta::Json::object();
    if (text.empty()) return document;
    meta::Json parsed;
    std::string error;
    if (meta::ParseJson(text, parsed, &error) && parsed.is_object()) {
        document = std::move(parsed);
    } else {
        eng::Console::LogWarning(owner_ + ": SaveStr is not a JSON object (" +
                                 (error.empty() ? std::string("another value") : error) +
                                 "), the document starts empty");
    }
    return document;
}

}  // namespace kit
