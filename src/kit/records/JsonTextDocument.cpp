#include "kit/records/JsonTextDocument.h"

#include "engine/Console.h"

namespace kit {

meta::Json& JsonTextDocument::Of(const std::string& text) {
    if (parsed_) return document_;
    parsed_ = true;
    document_ = meta::Json::object();
    if (text.empty()) return document_;
    meta::Json parsed;
    std::string error;
    if (meta::ParseJson(text, parsed, &error) && parsed.is_object()) {
        document_ = std::move(parsed);
    } else {
        eng::Console::LogWarning(owner_ + ": SaveStr is not a JSON object (" +
                                 (error.empty() ? std::string("another value") : error) +
                                 "), the document starts empty");
    }
    return document_;
}

}  // namespace kit
