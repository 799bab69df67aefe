#pragma once
// The server's error object: the "error" member of an answer that contains {"error":{, whatever
// its HTTP status. Code 17 asks for a client update (message is its address), 401 means the token
// expired.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace online {

struct ServerErrorData {
    std::string message;
    std::string type;
    int32_t code = 0;
    std::string title;
    std::string when;

    template <class V>
    void Fields(V& v) {
        v("message", message);
        v("type", type);
        v("code", code);
        v("title", title);
        v("when", when);
    }

    // "ServerErrorData: message=... type=... code=... title=... when=..."
    std::string ToString() const;
    // The error object of an answer text; nothing when the text is no JSON object with an
    // "error" object that reads as this record.
    static std::optional<ServerErrorData> FromAnswer(std::string_view answer);
};

}  // namespace online
