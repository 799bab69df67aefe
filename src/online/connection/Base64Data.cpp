/*
 * Converts bytes to padded Base64 text and back, and wraps or unwraps a record's text with that
 * pair. Encoding can't fail, while decoding is strict about length, alphabet and padding and gives
 * nothing on the first violation.
 */
#include "online/connection/Base64Data.h"

#include <array>
#include <cstdint>

namespace online {

namespace {
// A character's position here is its six-bit value, used for both directions.
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int DigitValue(char c) {
    const auto at = kAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}
}  // namespace

// Packs up to three bytes into 24 bits and cuts them into four six-bit digits. "Hi" is 0x48 0x69,
// giving the group 0x486900, the digits 18, 6 and 36, and so "SGk=".
std::string Base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // The cast to uint8_t keeps bytes from 0x80 up from being sign-extended into the other
        // bits of the group.
        uint32_t group = static_cast<uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) group |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) group |= static_cast<uint8_t>(bytes[i + 2]);
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(group >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[group & 63] : '=';
    }
    return out;
}

// Empty text is valid and decodes to an empty string, which differs from the nothing returned for
// bad text.
std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        std::array<int, 4> d{};
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Padding is accepted only in the last two places of the final group; elsewhere '='
            // reaches DigitValue, which has no value for it.
            if (c == '=' && last && k >= 2) {
                ++padding;
                d[k] = 0;
                continue;
            }
            if (padding > 0) return std::nullopt;  // a digit after padding
            d[k] = DigitValue(c);
            if (d[k] < 0) return std::nullopt;
        }
        const uint32_t group = (d[0] << 18) | (d[1] << 12) | (d[2] << 6) | d[3];
        out += static_cast<char>((group >> 16) & 0xFF);
        // One '=' leaves two bytes and two leave one; the spare low bits of the last digit are
        // ignored.
        if (padding < 2) out += static_cast<char>((group >> 8) & 0xFF);
        if (padding < 1) out += static_cast<char>(group & 0xFF);
    }
    return out;
}

Base64Data Base64Data::Wrap(std::string_view jsonText) {
    return Base64Data{Base64Encode(jsonText)};
}

std::optional<std::string> Base64Data::Unwrap() const { return Base64Decode(data); }

}  // namespace online
