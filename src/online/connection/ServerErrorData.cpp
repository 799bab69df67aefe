/*
 * Picks the error object out of a server answer and formats it for logs.
 */
#include "online/connection/ServerErrorData.h"

#include "meta/Json.h"

namespace online {

std::string ServerErrorData::ToString() const {
    return "ServerErrorData: message=" + message + " type=" + type +
           " code=" + std::to_string(code) + " title=" + title + " when=" + when;
}

std::optional<ServerErrorData> ServerErrorData::FromAnswer(std::string_view answer) {
    meta::Json json;
    // Each failed step returns nothing rather than throwing, so plain text, a JSON array or
    // {"error":"x"} all count as no error object.
    if (!meta::ParseJson(answer, json) || !json.is_object()) return std::nullopt;
    const auto error = json.find("error");
    if (error == json.end() || !error->is_object()) return std::nullopt;
    ServerErrorData data;
    if (!meta::FromJson(*error, data)) return std::nullopt;
    return data;
}

}  // namespace online
