#pragma once
// The blob wrapper: a record's JSON text travelling as standard Base64 (padded) under the one key
// "data".
#include <optional>
#include <string>
#include <string_view>

namespace online {

struct Base64Data {
    std::string data;

    template <class V>
    void Fields(V& v) {
        v("data", data);
    }

    static Base64Data Wrap(std::string_view jsonText);
    // The wrapped text; nothing when `data` is no valid Base64.
    std::optional<std::string> Unwrap() const;
};

std::string Base64Encode(std::string_view bytes);
// Nothing for text outside the alphabet or with wrong padding.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace online
